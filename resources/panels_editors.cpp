// The five editor panels. Each opens with "Channel setting": six channel toggles in the channel
// colours and the group toggle, in a frame; the editor's own fields below; Reset to default at the
// bottom left, OK and Cancel at the bottom right.
#include "resources/orvanta_uir.h"
#include "resources/panels.h"

namespace uir_res {
namespace {

#define C(id) id, #id

constexpr int kToggleY = 36;
constexpr int ToggleX(int channel) {
    return 18 + channel * (kToggleW + 6);
}
constexpr int kGroupX = ToggleX(6) + 8;
constexpr int kGroupW = 80;

// The channel colour is the toggle's pressed colour only, so the program paints it at start-up; as a
// face colour in the resource it would make every toggle look pressed.
constexpr CtrlDef Toggle(int id, const char* name, int channel, const char* callback) {
    constexpr const char* kNames[] = {"U1", "U2", "U3", "I1", "I2", "I3"};
    return {id,       name, CtrlKind::Toggle, kNames[channel], ToggleX(channel), kToggleY, kToggleW, kToggleH,
            callback, {},   CF_BOLD};
}
constexpr CtrlDef GroupToggle(int id, const char* name, const char* callback) {
    return {id, name, CtrlKind::Toggle, "Group", kGroupX, kToggleY, kGroupW, kToggleH, callback};
}
constexpr int kCaptionY = 6, kCaptionH = 18;
constexpr CtrlDef ChannelCaption(int id, const char* name) {
    return {id, name,   CtrlKind::TextMsg, "Channel setting", 16, kCaptionY, 160, kCaptionH, nullptr,
            {}, CF_BOLD};
}
// On the caption's line: which channels the next edit changes, so that a group is never a surprise.
constexpr int kReachCaptionX = 176, kReachCaptionW = 124, kReachX = kReachCaptionX + kReachCaptionW + 4;
constexpr CtrlDef ReachCaption(int id, const char* name) {
    return {id,
            name,
            CtrlKind::TextMsg,
            "An edit changes:",
            kReachCaptionX,
            kCaptionY,
            kReachCaptionW,
            kCaptionH,
            nullptr,
            {},
            CF_RIGHT};
}
constexpr CtrlDef Reach(int id, const char* name, int panelW) {
    return {
        id, name,   CtrlKind::TextMsg, "U1", kReachX, kCaptionY, panelW - kReachX - 16, kCaptionH, nullptr,
        {}, CF_BOLD};
}
constexpr CtrlDef ChannelFrame(int id, const char* name, int panelW, int height) {
    return {id, name, CtrlKind::Frame, "", 8, 26, panelW - 16, height};
}
// Reset to default bottom left; OK and Cancel bottom right.
constexpr CtrlDef Button(int id, const char* name, const char* label, int x, int y, const char* callback) {
    return {id, name, CtrlKind::Command, label, x, y, kButtonW, kButtonH, callback};
}
constexpr int OkX(int panelW) {
    return panelW - 16 - 2 * kButtonW;
}
constexpr int CancelX(int panelW) {
    return panelW - 8 - kButtonW;
}
// A number field (right-aligned) with its label above; a ring likewise.
constexpr CtrlDef Field(int id, const char* name, const char* label, int x, int y, int w,
                        const char* callback, unsigned flags = CF_NONE) {
    return {id, name, CtrlKind::String, label, x, y, w, kFieldH, callback, {}, CF_RIGHT | flags};
}
constexpr CtrlDef RingField(int id, const char* name, const char* label, int x, int y, int w,
                            const char* callback, std::span<const ItemDef> items) {
    return {id, name, CtrlKind::Ring, label, x, y, w, kFieldH, callback, items};
}
constexpr CtrlDef Unit(int id, const char* name, const char* text, int x, int fieldY,
                       unsigned flags = CF_NONE) {
    return {id, name, CtrlKind::TextMsg, text, x, fieldY + 2, 40, 20, nullptr, {}, flags};
}

// ---- EDITHARM -------------------------------------------------------------------------------
constexpr int kHarmW = 860, kHarmH = 556;
constexpr const char* kHarmCB = "HarmonicCB";
constexpr int kHarmRowY = 338;
constexpr int kHarmButtonsY = 516;

// clang-format off
constexpr CtrlDef kHarmCtrls[] = {
    ChannelFrame(C(EDITHARM_DECORATION), kHarmW, 48),
    {C(EDITHARM_GRAPH_HARMONIC), CtrlKind::Graph, "", 8, 102, 600, 224, kHarmCB},
    {C(EDITHARM_LST_HARMONIC), CtrlKind::ListBox, "", 620, 86, 232, 414, "SelectHarmonicCB"},
    Field(C(EDITHARM_STR_ANGLE), "", 256, kHarmRowY, 90, kHarmCB),
    Field(C(EDITHARM_STR_HARMONIC), "", 138, kHarmRowY, 90, kHarmCB),
    {C(EDITHARM_CMD_PREV), CtrlKind::Command, "<", 8, kHarmRowY - 1, 36, 26, kHarmCB},
    {C(EDITHARM_CMD_NEXT), CtrlKind::Command, ">", 48, kHarmRowY - 1, 36, 26, kHarmCB},
    {C(EDITHARM_LED_OVER), CtrlKind::Led, "", 484, kHarmRowY + 3, 18, 18, nullptr, {}, CF_NONE, 0xFF0000},
    Button(C(EDITHARM_CMD_RESET), "Reset to default", 8, kHarmButtonsY, kHarmCB),
    Button(C(EDITHARM_CMD_OK), "OK", OkX(kHarmW), kHarmButtonsY, kHarmCB),
    Button(C(EDITHARM_CMD_CANCEL), "Cancel", CancelX(kHarmW), kHarmButtonsY, kHarmCB),
    Toggle(C(EDITHARM_TGL_U1), 0, kHarmCB),
    Toggle(C(EDITHARM_TGL_U2), 1, kHarmCB),
    Toggle(C(EDITHARM_TGL_U3), 2, kHarmCB),
    Toggle(C(EDITHARM_TGL_I1), 3, kHarmCB),
    Toggle(C(EDITHARM_TGL_I2), 4, kHarmCB),
    Toggle(C(EDITHARM_TGL_I3), 5, kHarmCB),
    GroupToggle(C(EDITHARM_TGL_GROUP), kHarmCB),
    {C(EDITHARM_GRAPH_SAMPLE), CtrlKind::Graph, "", 8, 374, 600, 126},
    ChannelCaption(C(EDITHARM_LBL_CHANNEL)),
    // The spectrum's y unit, just above the graph.
    {C(EDITHARM_LBL_PERC_2), CtrlKind::TextMsg, "%", 12, 84, 40, 18},
    {C(EDITHARM_LBL_FREQUENCY), CtrlKind::TextMsg, "(50 Hz)", 372, kHarmRowY + 2, 104, 20},
    {C(EDITHARM_LBL_PERC), CtrlKind::TextMsg, "%", 232, kHarmRowY + 2, 18, 20},
    {C(EDITHARM_LBL_HARMONIC), CtrlKind::TextMsg, "1.", 88, kHarmRowY + 2, 44, 20, nullptr, {}, CF_RIGHT | CF_BOLD},
    {C(EDITHARM_LBL_OVER), CtrlKind::TextMsg, "Over range", 508, kHarmRowY + 2, 100, 20},
    {C(EDITHARM_LBL_DEG), CtrlKind::TextMsg, "°", 350, kHarmRowY + 2, 18, 20},
    ReachCaption(C(EDITHARM_LBL_REACH_CAPTION)),
    Reach(C(EDITHARM_LBL_REACH), kHarmW),
};
// clang-format on

// ---- EDITMOD --------------------------------------------------------------------------------
constexpr int kModW = 640, kModH = 380;
constexpr const char* kModCB = "ModulationCB";
constexpr int kModButtonsY = 340;
constexpr ItemDef kShapeItems[] = {{"Off", 0}, {"Sinus", 1}, {"Rectangle", 2}};

// clang-format off
constexpr CtrlDef kModCtrls[] = {
    ChannelFrame(C(EDITMOD_DECORATION), kModW, 48),
    RingField(C(EDITMOD_RING_SHAPE), "Shape", 16, 104, 160, kModCB, kShapeItems),
    Field(C(EDITMOD_STR_DEPTH), "Depth", 16, 156, 110, kModCB),
    Field(C(EDITMOD_STR_DUTY), "Duty", 16, 208, 110, kModCB),
    Button(C(EDITMOD_CMD_RESET), "Reset to default", 8, kModButtonsY, kModCB),
    Button(C(EDITMOD_CMD_OK), "OK", OkX(kModW), kModButtonsY, kModCB),
    Button(C(EDITMOD_CMD_CANCEL), "Cancel", CancelX(kModW), kModButtonsY, kModCB),
    Toggle(C(EDITMOD_TGL_U1), 0, kModCB),
    Toggle(C(EDITMOD_TGL_U2), 1, kModCB),
    Toggle(C(EDITMOD_TGL_U3), 2, kModCB),
    Toggle(C(EDITMOD_TGL_I1), 3, kModCB),
    Toggle(C(EDITMOD_TGL_I2), 4, kModCB),
    Toggle(C(EDITMOD_TGL_I3), 5, kModCB),
    GroupToggle(C(EDITMOD_TGL_GROUP), kModCB),
    {C(EDITMOD_GRAPH), CtrlKind::Graph, "", 196, 86, kModW - 8 - 196, 242},
    ChannelCaption(C(EDITMOD_LBL_CHANNEL)),
    Unit(C(EDITMOD_LBL_UNIT_DEPTH), "%", 130, 156),
    Unit(C(EDITMOD_LBL_UNIT_DUTY), "%", 130, 208),
    ReachCaption(C(EDITMOD_LBL_REACH_CAPTION)),
    Reach(C(EDITMOD_LBL_REACH), kModW),
};
// clang-format on

// ---- EDITRAMP -------------------------------------------------------------------------------
constexpr int kRampW = 720, kRampH = 484;
constexpr const char* kRampCB = "RampCB";
constexpr int kRampChannelY = 100;  // per-channel fields, inside the channel frame
constexpr int kRampGlobalY = 166;   // frame of the fields common to all channels
constexpr int TimeY(int i) {
    return kRampGlobalY + 26 + i * 50;
}
constexpr int kRampRingX = 186, kRampRingW = 156;
constexpr int kRampButtonsY = 444;
constexpr ItemDef kOffOnItems[] = {{"Off", 0}, {"On", 1}};
constexpr ItemDef kInputItems[] = {{"Off", 0}, {"Input IN3", 1}};

// clang-format off
constexpr CtrlDef kRampCtrls[] = {
    ChannelFrame(C(EDITRAMP_DECORATION), kRampW, 112),
    {C(EDITRAMP_DECORATION_2), CtrlKind::Frame, "", 8, kRampGlobalY, 344, TimeY(4) + kFieldH + 12 - kRampGlobalY},
    Field(C(EDITRAMP_STR_AMPLITUDE1), "Amplitude", 18, kRampChannelY, 100, kRampCB),
    Field(C(EDITRAMP_STR_AMPLITUDE2), "Dip/Swell", 176, kRampChannelY, 100, kRampCB),
    // The rings sit beside t2..t4: the t1 and t5 labels run long in Czech.
    RingField(C(EDITRAMP_RING_REPEAT), "Repetition", kRampRingX, TimeY(1), kRampRingW, kRampCB, kOffOnItems),
    RingField(C(EDITRAMP_RING_SYNC), "Synchronization", kRampRingX, TimeY(2), kRampRingW, kRampCB, kOffOnItems),
    RingField(C(EDITRAMP_RING_INPUT), "Trigger input", kRampRingX, TimeY(3), kRampRingW, kRampCB, kInputItems),
    Field(C(EDITRAMP_STR_TIME1), "Trigger in delay [t1]", 18, TimeY(0), 90, kRampCB),
    // Shares the place of the repetition ring: only one of the two is shown for a model.
    Field(C(EDITRAMP_STR_REPETITIONS), "Repetitions", kRampRingX, TimeY(1), kRampRingW, kRampCB, CF_HIDDEN),
    Field(C(EDITRAMP_STR_ANGLE), "Start on Phase Angle", 334, kRampChannelY, 100, kRampCB, CF_HIDDEN),
    Field(C(EDITRAMP_STR_TIME2), "Ramp in [t2]", 18, TimeY(1), 90, kRampCB),
    Field(C(EDITRAMP_STR_TIME3), "Period [t3]", 18, TimeY(2), 90, kRampCB),
    Field(C(EDITRAMP_STR_TIME4), "Ramp out [t4]", 18, TimeY(3), 90, kRampCB),
    Field(C(EDITRAMP_STR_TIME5), "Trigger out delay [t5]", 18, TimeY(4), 90, kRampCB),
    Button(C(EDITRAMP_CMD_RESET), "Reset to default", 8, kRampButtonsY, kRampCB),
    Button(C(EDITRAMP_CMD_OK), "OK", OkX(kRampW), kRampButtonsY, kRampCB),
    Button(C(EDITRAMP_CMD_CANCEL), "Cancel", CancelX(kRampW), kRampButtonsY, kRampCB),
    Toggle(C(EDITRAMP_TGL_U1), 0, kRampCB),
    Toggle(C(EDITRAMP_TGL_U2), 1, kRampCB),
    Toggle(C(EDITRAMP_TGL_U3), 2, kRampCB),
    Toggle(C(EDITRAMP_TGL_I1), 3, kRampCB),
    Toggle(C(EDITRAMP_TGL_I2), 4, kRampCB),
    Toggle(C(EDITRAMP_TGL_I3), 5, kRampCB),
    GroupToggle(C(EDITRAMP_TGL_GROUP), kRampCB),
    {C(EDITRAMP_GRAPH), CtrlKind::Graph, "", 362, kRampGlobalY, kRampW - 8 - 362, TimeY(4) + kFieldH + 12 - kRampGlobalY},
    ChannelCaption(C(EDITRAMP_LBL_CHANNEL)),
    Unit(C(EDITRAMP_LBL_UNIT_AMPLITUDE1), "V", 122, kRampChannelY),
    Unit(C(EDITRAMP_LBL_UNIT_AMPLITUDE2), "%", 280, kRampChannelY),
    {C(EDITRAMP_LBL_GLOBAL), CtrlKind::TextMsg, "Global setting", 16, kRampGlobalY - 20, 240, 18, nullptr, {}, CF_BOLD},
    Unit(C(EDITRAMP_LBL_UNIT_T1), "s", 112, TimeY(0)),
    Unit(C(EDITRAMP_LBL_UNIT_T2), "s", 112, TimeY(1)),
    Unit(C(EDITRAMP_LBL_UNIT_T3), "s", 112, TimeY(2)),
    Unit(C(EDITRAMP_LBL_UNIT_T4), "s", 112, TimeY(3)),
    Unit(C(EDITRAMP_LBL_UNIT_T5), "s", 112, TimeY(4)),
    Unit(C(EDITRAMP_LBL_UNIT_ANGLE), "°", 438, kRampChannelY, CF_HIDDEN),
    ReachCaption(C(EDITRAMP_LBL_REACH_CAPTION)),
    Reach(C(EDITRAMP_LBL_REACH), kRampW),
};
// clang-format on

// ---- EDITINTER ------------------------------------------------------------------------------
constexpr int kInterW = 500, kInterH = 188;
constexpr const char* kInterCB = "InterharmonicCB";
constexpr int kInterButtonsY = 148;

// clang-format off
constexpr CtrlDef kInterCtrls[] = {
    ChannelFrame(C(EDITINTER_DECORATION), kInterW, 48),
    Field(C(EDITINTER_STR_AMPLITUDE1), "Amplitude", 16, 104, 110, kInterCB),
    Field(C(EDITINTER_STR_AMPLITUDE2), "Interharmonic", 190, 104, 110, kInterCB),
    Button(C(EDITINTER_CMD_RESET), "Reset to default", 8, kInterButtonsY, kInterCB),
    Button(C(EDITINTER_CMD_OK), "OK", OkX(kInterW), kInterButtonsY, kInterCB),
    Button(C(EDITINTER_CMD_CANCEL), "Cancel", CancelX(kInterW), kInterButtonsY, kInterCB),
    Toggle(C(EDITINTER_TGL_U1), 0, kInterCB),
    Toggle(C(EDITINTER_TGL_U2), 1, kInterCB),
    Toggle(C(EDITINTER_TGL_U3), 2, kInterCB),
    Toggle(C(EDITINTER_TGL_I1), 3, kInterCB),
    Toggle(C(EDITINTER_TGL_I2), 4, kInterCB),
    Toggle(C(EDITINTER_TGL_I3), 5, kInterCB),
    GroupToggle(C(EDITINTER_TGL_GROUP), kInterCB),
    ChannelCaption(C(EDITINTER_LBL_CHANNEL)),
    Unit(C(EDITINTER_LBL_UNIT_AMPLITUDE1), "V", 130, 104),
    Unit(C(EDITINTER_LBL_UNIT_AMPLITUDE2), "V", 304, 104),
    ReachCaption(C(EDITINTER_LBL_REACH_CAPTION)),
    Reach(C(EDITINTER_LBL_REACH), kInterW),
};
// clang-format on

// ---- EDITFLICK ------------------------------------------------------------------------------
constexpr int kFlickW = 500, kFlickH = 256;
constexpr const char* kFlickCB = "FlickerCB";
constexpr int kFlickButtonsY = 216;
constexpr int kFlickPstY = 156;

// clang-format off
constexpr CtrlDef kFlickCtrls[] = {
    ChannelFrame(C(EDITFLICK_DECORATION), kFlickW, 48),
    Field(C(EDITFLICK_STR_AMPLITUDE), "Amplitude", 16, 104, 110, kFlickCB),
    // Computed from the fluctuation; a typed Pst sets the relative change that gives it.
    Field(C(EDITFLICK_STR_FLICKER), "Flicker Severity [Pst]", 16, kFlickPstY, 110, kFlickCB),
    Field(C(EDITFLICK_STR_DEPTH), "V/V", 190, 104, 110, kFlickCB),
    Button(C(EDITFLICK_CMD_RESET), "Reset to default", 8, kFlickButtonsY, kFlickCB),
    Button(C(EDITFLICK_CMD_OK), "OK", OkX(kFlickW), kFlickButtonsY, kFlickCB),
    Button(C(EDITFLICK_CMD_CANCEL), "Cancel", CancelX(kFlickW), kFlickButtonsY, kFlickCB),
    Toggle(C(EDITFLICK_TGL_U1), 0, kFlickCB),
    Toggle(C(EDITFLICK_TGL_U2), 1, kFlickCB),
    Toggle(C(EDITFLICK_TGL_U3), 2, kFlickCB),
    Toggle(C(EDITFLICK_TGL_I1), 3, kFlickCB),
    Toggle(C(EDITFLICK_TGL_I2), 4, kFlickCB),
    Toggle(C(EDITFLICK_TGL_I3), 5, kFlickCB),
    GroupToggle(C(EDITFLICK_TGL_GROUP), kFlickCB),
    ChannelCaption(C(EDITFLICK_LBL_CHANNEL)),
    Unit(C(EDITFLICK_LBL_UNIT_AMPLITUDE1), "V", 130, 104),
    // The delta in front of the relative-change field's label (which reads V/V or A/A).
    {C(EDITFLICK_TEXTMSG), CtrlKind::TextMsg, "Δ", 180, 104 - kLabelGap, 10, 17},
    Unit(C(EDITFLICK_LBL_UNIT_AMPLITUDE2), "%", 304, 104),
    // What became of a typed Pst that the table does not cover.
    // Shown only while it has something to say (an empty text message would draw as a lamp).
    {C(EDITFLICK_LBL_PST_NOTE), CtrlKind::TextMsg, "Outside the table", 16, kFlickPstY + kFieldH + 6, kFlickW - 32, 18, nullptr, {}, CF_BOLD | CF_HIDDEN},
    {C(EDITFLICK_STR_EDITION), CtrlKind::String, "Pst table", 190, kFlickPstY, 294, kFieldH, nullptr, {}, CF_INDICATOR},
    ReachCaption(C(EDITFLICK_LBL_REACH_CAPTION)),
    Reach(C(EDITFLICK_LBL_REACH), kFlickW),
};
// clang-format on

#undef C

}  // namespace

PanelDef EditFlickPanel() {
    return {EDITFLICK, "EDITFLICK", "Flicker", kFlickW, kFlickH, nullptr, kFlickCtrls};
}
PanelDef EditHarmPanel() {
    return {EDITHARM, "EDITHARM", "Harmonic", kHarmW, kHarmH, nullptr, kHarmCtrls};
}
PanelDef EditInterPanel() {
    return {EDITINTER, "EDITINTER", "Interharmonic", kInterW, kInterH, nullptr, kInterCtrls};
}
PanelDef EditModPanel() {
    return {EDITMOD, "EDITMOD", "Modulation", kModW, kModH, nullptr, kModCtrls};
}
PanelDef EditRampPanel() {
    return {EDITRAMP, "EDITRAMP", "Dip/Swell", kRampW, kRampH, nullptr, kRampCtrls};
}

}  // namespace uir_res
