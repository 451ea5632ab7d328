#include "shell/language.h"

#include <iterator>
#include <span>

#include "config/config.h"
#include "editors/flicker.h"
#include "i18n/text.h"
#include "map/map.h"
#include "platform/ui/deferred.h"
#include "platform/ui/easytab.h"
#include "resources/editor_frame.h"
#include "resources/orvanta_uir.h"
#include "resources/pwr_table.h"
#include "shell/model_controls.h"
#include "shell/sequence_panel.h"
#include "shell/shell.h"
#include "view/refresh.h"
#include "view/sheet_table.h"

namespace {

constexpr const char* kUir = "Orvanta.uir";

// A control's label (a button's face, a field's caption, a text message's text) and its text id.
struct CtrlText {
    int control;
    int text;
};

// A ring item: its text and the value it carries.
struct ItemText {
    int text;
    int value;
};

struct RingTexts {
    int control;
    int label;
    std::span<const ItemText> items;
};

struct PanelTexts {
    int title;
    std::span<const CtrlText> labels;
    std::span<const RingTexts> rings = {};
};

// ---- Fonts and character sets -----------------------------------------------------------------

struct LanguageFont {
    int language;
    const char* family;  // one that has every glyph of the language
    int charset;
};

// The platform's Latin fonts cover Czech; Chinese needs the installed CJK font.
constexpr LanguageFont kLanguageFonts[] = {
    {LANGUAGE_CZECH, "Arial CE", VAL_DEFAULT_CHARSET},
    {LANGUAGE_CHINESE, "WenQuanYi Zen Hei", VAL_GB2312_CHARSET},
};
constexpr LanguageFont kDefaultFont = {LANGUAGE_ENGLISH, "Arial", VAL_DEFAULT_CHARSET};

const LanguageFont& fontOf(int language) {
    for (const LanguageFont& f : kLanguageFonts)
        if (f.language == language) return f;
    return kDefaultFont;
}

void setCharset(int panel) {
    const int charset = fontOf(config.language).charset;
    SetPanelAttribute(panel, ATTR_CHARSET, charset);
    SetPanelAttribute(panel, ATTR_TITLE_CHARSET, charset);
}

// ---- Applying a table ---------------------------------------------------------------------------

// Replaces a ring's items (`insertItems` puts in the new ones) and keeps the value it showed where
// an item still carries it.
void refillRing(int panel, int ring, const auto& insertItems) {
    int value = 0;
    const bool hadValue = GetCtrlVal(panel, ring, &value) >= 0;
    ClearListCtrl(panel, ring);
    insertItems();
    if (hadValue) SetCtrlVal(panel, ring, value);
}

void setRingItems(int panel, int ring, std::span<const ItemText> items) {
    refillRing(panel, ring, [&] {
        for (const ItemText& item : items) InsertListItem(panel, ring, -1, PanelText(item.text), item.value);
    });
}

void applyTexts(int panel, const PanelTexts& texts) {
    SetPanelAttribute(panel, ATTR_TITLE, PanelText(texts.title));
    for (const CtrlText& label : texts.labels)
        SetCtrlAttribute(panel, label.control, ATTR_LABEL_TEXT, PanelText(label.text));
    for (const RingTexts& ring : texts.rings) {
        SetCtrlAttribute(panel, ring.control, ATTR_LABEL_TEXT, PanelText(ring.label));
        setRingItems(panel, ring.control, ring.items);
    }
}

// ---- The choice at the first start --------------------------------------------------------------

// Each language is offered under its own name, so that an operator who reads only that one finds
// it before any language is set.
struct LanguageButton {
    int button;
    int language;
    int name;
};
constexpr LanguageButton kLanguageButtons[] = {
    {LANGUAGE_CMD_ENGLISH, LANGUAGE_ENGLISH, TEXT_LANGUAGE_ENGLISH},
    {LANGUAGE_CMD_CHINESE, LANGUAGE_CHINESE, TEXT_LANGUAGE_CHINESE},
    {LANGUAGE_CMD_CZECH, LANGUAGE_CZECH, TEXT_LANGUAGE_CZECH},
};

// ---- The main panel -----------------------------------------------------------------------------

constexpr CtrlText kMainTexts[] = {
    {MAIN_CMD_QUIT, TEXT_MAIN_QUIT},           {MAIN_CMD_PRESET, TEXT_MAIN_PRESET},
    {MAIN_CMD_OPTIONS, TEXT_MAIN_OPTIONS},     {MAIN_CMD_HELP, TEXT_MAIN_HELP},
    {MAIN_CMD_OUTPUT_ON, TEXT_MAIN_OUTPUT_ON}, {MAIN_CMD_OUTPUT_OFF, TEXT_MAIN_OUTPUT_OFF},
    {MAIN_LBL_OUTPUT, TEXT_MAIN_OUTPUT},       {MAIN_CMD_SEQUENCE, TEXT_MAIN_SEQUENCE},
};

// ---- The tab sheets -----------------------------------------------------------------------------

// By channel index, as PWR_CHANNEL_CTRLS.
constexpr int kChannelCaptions[] = {TEXT_SHEET_VOLTAGE_L1, TEXT_SHEET_VOLTAGE_L2, TEXT_SHEET_VOLTAGE_L3,
                                    TEXT_SHEET_CURRENT_L1, TEXT_SHEET_CURRENT_L2, TEXT_SHEET_CURRENT_L3};
static_assert(std::size(kChannelCaptions) == std::size(PWR_CHANNEL_CTRLS));
// By phase, as PWR_PHASE_CTRLS.
constexpr int kPhaseCaptions[] = {TEXT_SHEET_POWER_L1, TEXT_SHEET_POWER_L2, TEXT_SHEET_POWER_L3};
static_assert(std::size(kPhaseCaptions) == std::size(PWR_PHASE_CTRLS));

constexpr CtrlText kSheetTexts[] = {
    {PWR_LBL_P, TEXT_SHEET_TOTAL_POWER},       {PWR_STR_FREQ, TEXT_SHEET_FREQUENCY},
    {PWR_CMD_TRIGGER, TEXT_SHEET_TRIGGER},     {PWR_LBL_UNBALANCE, TEXT_UNBALANCE},
    {PWR_CMD_TAKE_OVER, TEXT_SHEET_TAKE_OVER}, {PWR_CMD_EXPORT, TEXT_SHEET_EXPORT},
};

// ---- The editors --------------------------------------------------------------------------------

constexpr ItemText kOffOn[] = {{TEXT_CHOICE_OFF, 0}, {TEXT_CHOICE_ON, 1}};
constexpr ItemText kShapes[] = {{TEXT_CHOICE_OFF, 0}, {TEXT_SHAPE_SINE, 1}, {TEXT_SHAPE_RECTANGLE, 2}};
// The 6100/6105 names these differently and has a third; the model's controls put that back.
constexpr ItemText kTriggerInputs[] = {{TEXT_CHOICE_OFF, 0}, {TEXT_DIP_INPUT_IN3, 1}};

constexpr CtrlText kHarmonicTexts[] = {{EDITHARM_LBL_OVER, TEXT_HARMONIC_OVER_RANGE}};
constexpr CtrlText kModulationTexts[] = {
    {EDITMOD_STR_DEPTH, TEXT_MODULATION_DEPTH},
    {EDITMOD_STR_DUTY, TEXT_MODULATION_DUTY},
};
constexpr RingTexts kModulationRings[] = {{EDITMOD_RING_SHAPE, TEXT_MODULATION_SHAPE, kShapes}};
constexpr CtrlText kInterharmonicTexts[] = {
    {EDITINTER_STR_AMPLITUDE1, TEXT_EDITOR_AMPLITUDE},
    {EDITINTER_STR_AMPLITUDE2, TEXT_INTERHARMONIC_AMPLITUDE},
};
constexpr CtrlText kRampTexts[] = {
    {EDITRAMP_STR_AMPLITUDE1, TEXT_EDITOR_AMPLITUDE},
    {EDITRAMP_STR_AMPLITUDE2, TEXT_DIP_LEVEL},
    {EDITRAMP_STR_REPETITIONS, TEXT_DIP_REPETITIONS},
    {EDITRAMP_STR_TIME1, TEXT_DIP_TIME1},
    {EDITRAMP_STR_TIME2, TEXT_DIP_TIME2},
    {EDITRAMP_STR_TIME3, TEXT_DIP_TIME3},
    {EDITRAMP_STR_TIME4, TEXT_DIP_TIME4},
    {EDITRAMP_STR_TIME5, TEXT_DIP_TIME5},
    {EDITRAMP_STR_ANGLE, TEXT_DIP_START_ANGLE},
    {EDITRAMP_LBL_GLOBAL, TEXT_DIP_GLOBAL_SETTING},
};
constexpr RingTexts kRampRings[] = {
    {EDITRAMP_RING_SYNC, TEXT_SYNCHRONIZATION, kOffOn},
    {EDITRAMP_RING_INPUT, TEXT_DIP_TRIGGER_INPUT, kTriggerInputs},
    {EDITRAMP_RING_REPEAT, TEXT_DIP_REPETITION, kOffOn},
};
constexpr CtrlText kFlickerTexts[] = {
    {EDITFLICK_STR_AMPLITUDE, TEXT_EDITOR_AMPLITUDE},
    {EDITFLICK_STR_FLICKER, TEXT_FLICKER_PST},
    {EDITFLICK_STR_EDITION, TEXT_FLICKER_TABLE},
};

struct EditorTexts {
    int* handle;
    int resourceId;  // finds the editor's row in EDITOR_FRAMES
    PanelTexts texts;
};

const EditorTexts kEditorTexts[] = {
    {&editharmHandle, EDITHARM, {TEXT_HARMONIC_TITLE, kHarmonicTexts}},
    {&editmodHandle, EDITMOD, {TEXT_MODULATION_TITLE, kModulationTexts, kModulationRings}},
    {&editinterHandle, EDITINTER, {TEXT_INTERHARMONIC_TITLE, kInterharmonicTexts}},
    {&editrampHandle, EDITRAMP, {TEXT_DIP_TITLE, kRampTexts, kRampRings}},
    {&editflickHandle, EDITFLICK, {TEXT_FLICKER_TITLE, kFlickerTexts}},
};

// The texts of the frame every editor shares.
struct FrameText {
    int EditorFrame::*control;
    int text;
};
constexpr FrameText kFrameTexts[] = {
    {&EditorFrame::caption, TEXT_EDITOR_CHANNEL_SETTING},
    {&EditorFrame::reset, TEXT_EDITOR_RESET},
    {&EditorFrame::ok, TEXT_OK},
    {&EditorFrame::cancel, TEXT_CANCEL},
    {&EditorFrame::group, TEXT_EDITOR_GROUP},
    {&EditorFrame::reachCaption, TEXT_EDITOR_REACH},
};

void setEditorTexts(const EditorTexts& editor) {
    const int panel = *editor.handle;
    applyTexts(panel, editor.texts);
    if (const EditorFrame* frame = EditorFrameOf(editor.resourceId)) {
        for (const FrameText& f : kFrameTexts)
            SetCtrlAttribute(panel, frame->*f.control, ATTR_LABEL_TEXT, PanelText(f.text));
    }
}

// The editors' rings show the operator's settings; a language switch must not change them.
struct RingValue {
    int* handle;
    int ring;
    int value;
    bool known;
};

// ---- The dialogs --------------------------------------------------------------------------------

constexpr CtrlText kOptionsTexts[] = {
    {OPTIONS_LBL_COLORS, TEXT_OPTIONS_CHANNEL_COLORS},
    {OPTIONS_COLOR_GRID, TEXT_OPTIONS_GRID_COLOR},
    {OPTIONS_RING_LANGUAGE, TEXT_OPTIONS_LANGUAGE},
    {OPTIONS_LBL_POWER, TEXT_OPTIONS_POWER_UNIT},
    {OPTIONS_LBL_PHASE, TEXT_OPTIONS_PHASE_UNIT},
    {OPTIONS_RING_FLICKER, TEXT_OPTIONS_FLICKER_TABLE},
    {OPTIONS_CMD_OK, TEXT_OK},
    {OPTIONS_CMD_CANCEL, TEXT_CANCEL},
};
constexpr ItemText kPlotStyles[] = {{TEXT_PLOT_THIN_LINE, VAL_THIN_LINE}, {TEXT_PLOT_FAT_LINE, VAL_FAT_LINE}};
constexpr RingTexts kOptionsRings[] = {{OPTIONS_RING_PLOT, TEXT_OPTIONS_PLOT_STYLE, kPlotStyles}};

constexpr CtrlText kInterfaceTexts[] = {
    {INTERFACE_RING_TYPE, TEXT_CONNECTION_INTERFACE},
    {INTERFACE_RING_COM, TEXT_CONNECTION_PORT},
    {INTERFACE_RING_ADDRESS, TEXT_CONNECTION_ADDRESS},
    {INTERFACE_RING_BAUDRATE, TEXT_CONNECTION_BAUDRATE},
    {INTERFACE_CMD_OK, TEXT_OK},
    {INTERFACE_CMD_CANCEL, TEXT_CANCEL},
    {INTERFACE_CMD_CHECK, TEXT_CHECK_INSTRUMENT},
};
constexpr ItemText kSyncModes[] = {{TEXT_SYNC_RESET, 0}, {TEXT_SYNC_CALIBRATOR, 1}, {TEXT_SYNC_COMPUTER, 2}};
constexpr RingTexts kInterfaceRings[] = {{INTERFACE_RING_SYNC, TEXT_SYNCHRONIZATION, kSyncModes}};

constexpr CtrlText kPresetTexts[] = {
    {PRESET_CMD_SAVE, TEXT_PRESET_SAVE},
    {PRESET_CMD_REMOVE, TEXT_PRESET_REMOVE},
    {PRESET_CMD_RECALL, TEXT_PRESET_RECALL},
    {PRESET_CMD_CANCEL, TEXT_CANCEL},
};
constexpr CtrlText kInputTexts[] = {{INPUT_CMD_OK, TEXT_OK}, {INPUT_CMD_CANCEL, TEXT_CANCEL}};
constexpr CtrlText kMessageTexts[] = {{MESSAGE_CMD_OK, TEXT_OK}};
constexpr CtrlText kConfirmTexts[] = {{CONFIRM_CMD_OK, TEXT_OK}, {CONFIRM_CMD_CANCEL, TEXT_CANCEL}};
constexpr CtrlText kSequenceTexts[] = {
    {SEQUENCE_CMD_OPEN, TEXT_RUN_OPEN},
    {SEQUENCE_CMD_TEMPLATE, TEXT_RUN_FROM_TEMPLATE},
    {SEQUENCE_CMD_READINGS, TEXT_RUN_READINGS_FILE},
    {SEQUENCE_CMD_JOURNAL, TEXT_RUN_JOURNAL},
    {SEQUENCE_CMD_REPORT_DIR, TEXT_RUN_REPORT_FOLDER},
    {SEQUENCE_LST_POINTS, TEXT_RUN_POINTS},
    {SEQUENCE_STR_LABORATORY, TEXT_RUN_LABORATORY},
    {SEQUENCE_STR_CUSTOMER, TEXT_RUN_CUSTOMER},
    {SEQUENCE_STR_UNIT, TEXT_RUN_UNIT},
    {SEQUENCE_STR_UNIT_ID, TEXT_RUN_UNIT_ID},
    {SEQUENCE_STR_ENVIRONMENT, TEXT_RUN_ENVIRONMENT},
    {SEQUENCE_STR_OPERATOR, TEXT_RUN_OPERATOR},
    {SEQUENCE_SLIDE_PROGRESS, TEXT_RUN_PROGRESS},
    {SEQUENCE_CMD_START, TEXT_RUN_START},
    {SEQUENCE_CMD_PAUSE, TEXT_RUN_PAUSE},
    {SEQUENCE_CMD_RESUME, TEXT_RUN_RESUME},
    {SEQUENCE_CMD_ABORT, TEXT_RUN_ABORT},
    {SEQUENCE_STR_FROM, TEXT_RUN_FROM_POINT},
    {SEQUENCE_CMD_RUN_FROM, TEXT_RUN_RUN_FROM},
    {SEQUENCE_CMD_CLOSE, TEXT_RUN_CLOSE},
};
constexpr CtrlText kReadingTexts[] = {
    {READING_STR_VALUE, TEXT_READING_VALUE},
    {READING_CMD_OK, TEXT_OK},
    {READING_CMD_SKIP, TEXT_READING_SKIP},
    {READING_CMD_ABORT, TEXT_READING_ABORT},
};

constexpr CtrlText kTemplateTexts[] = {
    {TEMPLATE_RING_NAME, TEXT_TEMPLATE_NAME},   {TEMPLATE_RING_CLASS, TEXT_TEMPLATE_CLASS},
    {TEMPLATE_RING_MODEL, TEXT_TEMPLATE_MODEL}, {TEMPLATE_CMD_SAVE, TEXT_TEMPLATE_SAVE},
    {TEMPLATE_CMD_CANCEL, TEXT_CANCEL},
};

struct DialogTexts {
    int kind;
    PanelTexts texts;
};

constexpr DialogTexts kDialogTexts[] = {
    {DIALOG_OPTIONS, {TEXT_OPTIONS_TITLE, kOptionsTexts, kOptionsRings}},
    {DIALOG_INTERFACE, {TEXT_CONNECTION_TITLE, kInterfaceTexts, kInterfaceRings}},
    {DIALOG_PRESET, {TEXT_PRESETS_TITLE, kPresetTexts}},
    {DIALOG_INPUT, {TEXT_INPUT_TITLE, kInputTexts}},
    {DIALOG_MESSAGE, {TEXT_WARNING, kMessageTexts}},
    {DIALOG_CONFIRM, {TEXT_WARNING, kConfirmTexts}},
    {DIALOG_SEQUENCE, {TEXT_RUN_TITLE, kSequenceTexts}},
    {DIALOG_READING, {TEXT_READING_TITLE, kReadingTexts}},
    {DIALOG_TEMPLATE, {TEXT_TEMPLATE_TITLE, kTemplateTexts}},
};

}  // namespace

bool LanguageKnown(int language) {
    return language == LANGUAGE_CZECH || language == LANGUAGE_ENGLISH || language == LANGUAGE_CHINESE;
}

const char* LanguageName(int language) {
    for (const LanguageButton& b : kLanguageButtons)
        if (b.language == language) return GetTextIn(language, b.name);
    return "";
}

void SetLanguageItems(int panel, int ring) {
    refillRing(panel, ring, [&] {
        for (const LanguageButton& b : kLanguageButtons)
            InsertListItem(panel, ring, -1, LanguageName(b.language), b.language);
    });
}

const char* PanelText(int id) {
    return LanguageKnown(config.language) ? GetText(id) : GetTextIn(LANGUAGE_ENGLISH, id);
}

int LoadLanguagePanel() {
    const int panel = LoadPanel(0, kUir, LANGUAGE);
    if (panel < 0) return panel;
    for (const LanguageButton& b : kLanguageButtons)
        SetCtrlAttribute(panel, b.button, ATTR_LABEL_TEXT, LanguageName(b.language));
    return panel;
}

int SelectLanguage() {
    if (LanguageKnown(config.language)) return 1;
    const int panel = LoadLanguagePanel();
    if (panel < 0) {
        // Nothing to ask with: start in English rather than not at all.
        config.language = LANGUAGE_ENGLISH;
        return 1;
    }
    InstallPopup(panel);
    int result = -1;
    while (result < 0) {
        int eventPanel = 0, control = 0;
        if (GetUserEvent(1, &eventPanel, &control) != EVENT_COMMIT || eventPanel != panel) continue;
        if (control == LANGUAGE_CMD_QUIT) result = 0;
        for (const LanguageButton& b : kLanguageButtons) {
            if (control == b.button) {
                config.language = b.language;
                result = 1;
            }
        }
    }
    RemovePopup(panel);
    DiscardPanel(panel);
    return result;
}

void SetFont() {
    const LanguageFont& font = fontOf(config.language);
    CreateMetaFontWithCharacterSet(LANGUAGE_TAB_FONT, font.family, LANGUAGE_TAB_FONT_SIZE, 1, 0, 0, 0,
                                   font.charset);
    EasyTab_SetAttribute(mainHandle, tabCtrl, ATTR_EASY_TAB_LABEL_FONT, LANGUAGE_TAB_FONT);
}

void SetPowerTexts(int tab) {
    if (!MapIsTab(tab)) return;
    const int panel = SheetHandle(tab);
    setCharset(panel);  // the panel's own: kept even before its controls are built
    if (PanelControlsBuilt(panel) != 1) return;
    const SheetTexts& sheet = SHEET_TEXTS[tab];
    for (const SheetFeatureCtrl& f : SHEET_FEATURE_CTRLS)
        if ((sheet.shown & f.feature) == 0) SetCtrlAttribute(panel, f.control, ATTR_VISIBLE, 0);

    for (std::size_t ch = 0; ch < std::size(PWR_CHANNEL_CTRLS); ++ch) {
        const PwrChannelCtrls& row = PWR_CHANNEL_CTRLS[ch];
        SetCtrlAttribute(panel, row.caption, ATTR_LABEL_TEXT, PanelText(kChannelCaptions[ch]));
        SetCtrlAttribute(panel, row.upper, ATTR_LABEL_TEXT, PanelText(sheet.upperButton));
        SetCtrlAttribute(panel, row.lower, ATTR_LABEL_TEXT, PanelText(sheet.lowerButton));
    }
    for (std::size_t p = 0; p < std::size(PWR_PHASE_CTRLS); ++p)
        SetCtrlAttribute(panel, PWR_PHASE_CTRLS[p].caption, ATTR_LABEL_TEXT, PanelText(kPhaseCaptions[p]));
    for (const CtrlText& label : kSheetTexts)
        SetCtrlAttribute(panel, label.control, ATTR_LABEL_TEXT, PanelText(label.text));
    SetCtrlAttribute(panel, PWR_STR_FREQ2, ATTR_LABEL_TEXT, PanelText(sheet.frequency2));

    SetCtrlAttribute(panel, PWR_GRAPH_ALL, ATTR_XNAME, PanelText(TEXT_SHEET_AXIS_PHASE));
    SetCtrlAttribute(panel, PWR_GRAPH_ALL, ATTR_ACTIVE_YAXIS, VAL_RIGHT_YAXIS);
    SetCtrlAttribute(panel, PWR_GRAPH_ALL, ATTR_YNAME, PanelText(TEXT_AXIS_CURRENT));
    SetCtrlAttribute(panel, PWR_GRAPH_ALL, ATTR_ACTIVE_YAXIS, VAL_LEFT_YAXIS);
    SetCtrlAttribute(panel, PWR_GRAPH_ALL, ATTR_YNAME, PanelText(TEXT_AXIS_VOLTAGE));
}

void SetLanguage() {
    RingValue rings[] = {
        {&editmodHandle, EDITMOD_RING_SHAPE, 0, false},
        {&editrampHandle, EDITRAMP_RING_SYNC, 0, false},
        {&editrampHandle, EDITRAMP_RING_INPUT, 0, false},
        {&editrampHandle, EDITRAMP_RING_REPEAT, 0, false},
    };
    for (RingValue& r : rings) r.known = GetCtrlVal(*r.handle, r.ring, &r.value) >= 0;

    SetFont();
    setCharset(mainHandle);
    for (const EditorTexts& editor : kEditorTexts) setCharset(*editor.handle);
    for (int tab = 0; tab < MAP_TABS; ++tab) SetPowerTexts(tab);

    SetPanelAttribute(mainHandle, ATTR_TITLE, PanelText(TEXT_MAIN_TITLE));
    for (const CtrlText& label : kMainTexts)
        SetCtrlAttribute(mainHandle, label.control, ATTR_LABEL_TEXT, PanelText(label.text));
    SetCtrlAttribute(mainHandle, MAIN_CMD_OPEN, ATTR_LABEL_TEXT,
                     PanelText(online ? TEXT_DISCONNECT : TEXT_CONNECT));
    ShowConnectionState();
    static_assert(std::size(TEXT_TAB_LABELS) == MAP_TABS);
    for (int tab = 0; tab < MAP_TABS; ++tab) {
        EasyTab_SetTabAttribute(mainHandle, tabCtrl, SheetHandle(tab), ATTR_EASY_TAB_LABEL_TEXT,
                                PanelText(TEXT_TAB_LABELS[tab]));
    }

    for (const EditorTexts& editor : kEditorTexts) setEditorTexts(editor);
    FLICK_ShowTexts();
    SetCtrlAttribute(editmodHandle, EDITMOD_GRAPH, ATTR_YNAME, PanelText(TEXT_AXIS_MODULATION));

    // The items just set are those of the other models; the connected model's own come back here.
    ShowModelControls();
    RefreshModLabel();
    for (const RingValue& r : rings)
        if (r.known) SetCtrlVal(*r.handle, r.ring, r.value);
    SetSequenceLanguage();
}

void SetPanelLanguage(int kind, int panel) {
    setCharset(panel);
    for (const DialogTexts& dialog : kDialogTexts)
        if (dialog.kind == kind) applyTexts(panel, dialog.texts);
}
