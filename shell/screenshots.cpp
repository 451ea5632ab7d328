// orvanta-screenshots DIR: a PNG of every panel in every language, taken offscreen, for looking at
// the program without a display and for the manual. Runs the real start-up in a scratch folder; the
// tab sheets are taken connected to simulated calibrators (main_*: a 6100, q417_main_*: a Q417
// without its phase 2 units), main_line_lost a Q417 whose line was lost, and the main panel
// offline, online with the outputs off, switching and live (main_offline ... main_live).
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>

#include "config/config.h"
#include "editors/editor_numbers.h"
#include "editors/flicker.h"
#include "editors/flicker_tables.h"
#include "editors/harmonic.h"
#include "editors/interharmonic.h"
#include "editors/modulation.h"
#include "editors/ramp.h"
#include "instrument/instrument.h"
#include "map/map.h"
#include "map/map_ids.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/easytab.h"
#include "platform/ui/uir.h"
#include "platform/ui/uitest.h"
#include "resources/orvanta_uir.h"
#include "resources/pwr_table.h"
#include "shell/connect.h"
#include "shell/language.h"
#include "shell/message_dialogs.h"
#include "shell/options.h"
#include "shell/presets.h"
#include "shell/program_start.h"
#include "shell/reading_dialog.h"
#include "shell/sequence_panel.h"
#include "shell/shell.h"
#include "shell/template_dialog.h"
#include "sim/instrument.h"
#include "view/events.h"
#include "view/refresh.h"

namespace fs = std::filesystem;

namespace {

// The harmonic sheet's two editors with something to show: U1 to U3 linked with a rich spectrum and
// its 7th harmonic selected, and a rectangular modulation of the same three channels. The phases
// stay within the 6100's +-180 degrees, or the calibrator refuses them with a message.
void fillHarmonicEditors() {
    for (int c = 0; c < MAP_CHANNELS; ++c) {
        const int lead = MapIsVoltage(c) ? 0 : c;
        user.harm.group[c] = lead;
        user.modGroup[c] = lead;
    }
    const struct {
        int n;
        double amplitude, phase;
    } spectrum[] = {{3, 22.0, 30.0}, {5, 14.0, 180.0}, {7, 9.5, 90.0},   {9, 6.0, 150.0},
                    {11, 4.5, 0.0},  {13, 3.0, 45.0},  {17, 2.0, 120.0}, {19, 1.5, 170.0}};
    for (int c = 0; MapIsVoltage(c); ++c) {
        for (const auto& h : spectrum) {
            user.harmonic[h.n - 1][c] = h.amplitude;
            user.harmonicPhase[h.n - 1][c] = h.phase;
        }
        user.modShape[c] = MOD_SHAPE_RECTANGLE;
        user.modDepth[c] = 20.0;
        user.modDuty[c] = 30.0;
    }
    user.harm.frequency = 50.0;
    user.modFrequency = 8.8;
}

// Opened as the operator would, in the current language.
// The dip/swell, interharmonic and flicker editors with realistic settings for U1..U3 as one
// group: a dip to 50 % of 230 V with all five times, an interharmonic of 10 V, flicker of 1 % at
// 230 V and 20 changes per minute. The flicker contents take the shared stretch meanwhile.
void showOtherEditors() {
    auto set = [](int id, int ch, double v) { MAP_SetVariable(MAP_USER, id, ch, &v); };
    for (int c = 0; MapIsVoltage(c); ++c) {
        user.dip.group[c] = 0;
        user.inter.group[c] = 0;
        set(VAR_DIP_AMPLITUDE, c, 230.0);
        set(VAR_DIP_AMPLITUDE2, c, 50.0);
        set(VAR_INTER_AMPLITUDE, c, 230.0);
        set(VAR_INTER_AMPLITUDE2, c, 10.0);
    }
    const double times[] = {0.1, 0.02, 0.2, 0.02, 0.1};
    for (int i = 0; i < MAP_DIP_TIMES; ++i) set(VAR_DIP_TIME1 + i, 0, times[i]);
    SWAP_Copy(SWAP_USER_TO_HARMONIC);
    SWAP_Copy(SWAP_FLICKER_TO_USER);
    activeTab = TAB_FLICKER;
    for (int c = 0; MapIsVoltage(c); ++c) {
        user.harm.group[c] = 0;
        set(VAR_HARM_AMPLITUDE, c, 228.85);
        set(VAR_MOD_DEPTH, c, 100.0 / 199);
    }
    set(VAR_MOD_FREQUENCY, 0, 1.0 / 6);
    MAP_Copy(MAP_USER, MAP_DEVICE);
    EditRamp(0);
    EditInter(0);
    EditFlick(0);
}

void restoreHarmonicContents() {
    SWAP_Copy(SWAP_USER_TO_FLICKER);
    SWAP_Copy(SWAP_HARMONIC_TO_USER);
    activeTab = TAB_DC;
    MAP_Copy(MAP_USER, MAP_DEVICE);
}

void showHarmonicEditors() {
    EditHarmonic(0);
    HarmonicCB(editharmHandle, EDITHARM_GRAPH_HARMONIC, EVENT_GOT_FOCUS, nullptr, 0, 0);
    SetCtrlIndex(editharmHandle, EDITHARM_LST_HARMONIC, 6);
    SelectHarmonic(7);
    EditModulation(0);
}

// The tab sheets live: a simulated calibrator on the in-process bench, connected through the
// connect dialog, each sheet filled in by typing into its fields with the outputs on, so that the
// pictures show read-back values, lamps, powers, waves and phasors.

constexpr int kBenchAddress = 7;  // GPIB address the simulated calibrator answers at

struct Language {
    int code;
    const char* name;
};
constexpr Language kLanguages[] = {
    {LANGUAGE_ENGLISH, "en"}, {LANGUAGE_CZECH, "cz"}, {LANGUAGE_CHINESE, "ch"}};
constexpr const char* kSheetNames[MAP_TABS] = {"power_dc",      "power_ac",  "harmonic",
                                               "interharmonic", "dip_swell", "flicker"};

// A field of a tab sheet and what the operator types into it.
struct Typed {
    int control;
    const char* text;
};
constexpr int kMostTyped = 6;

// Three phases of 230 V and 5 A with the currents 30 degrees behind (about 1 kW each): the start of
// every AC sheet.
constexpr Typed kMains[] = {{PWR_STR_U1, "230"},       {PWR_STR_U2, "230"},      {PWR_STR_U3, "230"},
                            {PWR_STR_I1, "5"},         {PWR_STR_I2, "5"},        {PWR_STR_I3, "5"},
                            {PWR_STR_PHASE_I1, "-30"}, {PWR_STR_PHASE_I2, "90"}, {PWR_STR_PHASE_I3, "210"}};

// What each sheet gets: the mains (or not), its own fields typed in order, then what its editors
// would store (null: none).
struct SheetScene {
    bool mains;
    Typed typed[kMostTyped];
    void (*editors)();
};

void setUser(int id, int ch, double v) {
    MAP_SetVariable(MAP_USER, id, ch, &v);
}

// A rich spectrum on the voltages, a 5th and 7th on the currents, and a rectangular modulation of U1.
void harmonicContents() {
    fillHarmonicEditors();
    for (int c = 0; c < MAP_CHANNELS; ++c) user.modGroup[c] = c;
    for (int c = 3; c < MAP_CHANNELS; ++c) {
        setUser(VAR_HARMONIC + 4, c, 18.0);
        setUser(VAR_HARMONIC + 6, c, 9.0);
    }
    for (int c = 1; c < MAP_CHANNELS; ++c) setUser(VAR_MOD_DEPTH, c, 0.0);
}

// 10 V and 0.5 A interharmonics.
void interContents() {
    for (int c = 0; c < MAP_CHANNELS; ++c) setUser(VAR_INTER_AMPLITUDE2, c, MapIsVoltage(c) ? 10.0 : 0.5);
}

// A dip to 50 % on every voltage with all five times.
void dipContents() {
    const double times[] = {0.1, 0.02, 0.2, 0.02, 0.1};
    for (int i = 0; i < MAP_DIP_TIMES; ++i) setUser(VAR_DIP_TIME1 + i, 0, times[i]);
    for (int c = 0; MapIsVoltage(c); ++c) setUser(VAR_DIP_AMPLITUDE2, c, 50.0);
}

// 1 % flicker on the voltages: 228.85 V swinging to 230 V.
void flickerContents() {
    for (int c = 0; MapIsVoltage(c); ++c) {
        setUser(VAR_HARM_AMPLITUDE, c, 228.85);
        setUser(VAR_MOD_DEPTH, c, 100.0 / 199);
    }
}

constexpr SheetScene kScenes[MAP_TABS] = {
    // DC: phase 3 feeds back, so its power is negative.
    {false,
     {{PWR_STR_U1, "220"},
      {PWR_STR_U2, "110"},
      {PWR_STR_U3, "48"},
      {PWR_STR_I1, "2"},
      {PWR_STR_I2, "3"},
      {PWR_STR_I3, "-5"}},
     nullptr},
    {true, {{PWR_STR_FREQ, "50"}}, nullptr},
    {true, {{PWR_STR_FREQ, "50"}, {PWR_STR_FREQ2, "8.8"}}, harmonicContents},
    {true, {{PWR_STR_FREQ, "50"}, {PWR_STR_FREQ2, "175"}}, interContents},
    {true, {{PWR_STR_FREQ, "50"}}, dipContents},
    {true, {{PWR_STR_FREQ, "50"}, {PWR_STR_FREQ2, "20"}}, flickerContents},
};

// Connects to a fresh calibrator of this model (absentPhase: 0..2, that phase's units missing, -1
// none) as the operator does: Connect, OK in the dialog with GPIB at the bench address and Reset.
bool connectTo(const char* simModel, int absentPhase) {
    sim::Instrument& instrument = sim::PlaceOnBench(kBenchAddress, simModel);
    if (absentPhase >= 0) instrument.setPhaseFitted(absentPhase, false);
    config.interfaceType = INTERFACE_GPIB;
    config.gpibAddress = kBenchAddress;
    config.syncMode = SYNC_RESET;
    UiTest_QueueCommit(INTERFACE, INTERFACE_CMD_OK);
    UiTest_Click(mainHandle, MAIN_CMD_OPEN);
    return online != 0 && UiTest_QueuedSteps() == 0;
}

// The main panel as it stands, once per language, as <language>/<name>.png; the failures.
int saveMainInEveryLanguage(const fs::path& out, const std::string& name) {
    int failures = 0;
    for (const Language& language : kLanguages) {
        // As the options dialog switches the language: new texts, then the sheet drawn again.
        config.language = language.code;
        SetLanguage();
        MAP_Refresh(0);
        const fs::path dir = out / language.name;
        fs::create_directories(dir);
        const std::string path = (dir / (name + ".png")).string();
        if (SavePanelImage(mainHandle, path.c_str()) < 0) {
            std::fprintf(stderr, "could not save %s\n", path.c_str());
            ++failures;
        }
    }
    return failures;
}

// The sheets of a connected calibrator (tabs: a bit per tab), in every language, as
// out/<language>/<prefix><sheet>.png.
int saveLiveSheets(const fs::path& out, const std::string& prefix, unsigned tabs) {
    int failures = 0;
    for (int tab = 0; tab < MAP_TABS; ++tab) {
        if ((tabs & (1U << tab)) == 0) continue;
        config.language = LANGUAGE_ENGLISH;
        SetLanguage();
        UiTest_ClickTab(mainHandle, tabCtrl, tab);
        const int sheet = SheetHandle(tab);
        const SheetScene& scene = kScenes[tab];
        for (const PwrChannelCtrls& row : PWR_CHANNEL_CTRLS) {
            int on = 0;
            GetCtrlVal(sheet, row.check, &on);
            if (on == 0) UiTest_Click(sheet, row.check);
        }
        if (scene.mains)
            for (const Typed& t : kMains) UiTest_TypeAndCommit(sheet, t.control, t.text);
        for (const Typed& t : scene.typed)
            if (t.text != nullptr) UiTest_TypeAndCommit(sheet, t.control, t.text);
        if (scene.editors != nullptr) {
            // As an editor's OK: the contents go to the instrument and the sheet shows them.
            scene.editors();
            MAP_UpdateDevice();
            MAP_Refresh(0);
        }
        UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_ON);
        failures += saveMainInEveryLanguage(out, prefix + kSheetNames[tab]);
        UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_OFF);
    }
    return failures;
}

// The AC sheet of a Q417 whose line was lost with its outputs on, as main_line_lost.png: the
// program offline, its lamps saying that the outputs are unknown.
int saveLostLine(const fs::path& out) {
    if (!connectTo("Q417", -1)) {
        std::fprintf(stderr, "could not connect to the simulated Q417\n");
        return 1;
    }
    config.language = LANGUAGE_ENGLISH;
    SetLanguage();
    UiTest_ClickTab(mainHandle, tabCtrl, TAB_AC);
    const int sheet = SheetHandle(TAB_AC);
    for (const Typed& t : kMains) UiTest_TypeAndCommit(sheet, t.control, t.text);
    UiTest_TypeAndCommit(sheet, PWR_STR_FREQ, "50");
    UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_ON);
    sim::Bench(kBenchAddress).injectFault(sim::Fault::disconnectAfter(0));
    UiTest_QueueCommit(MESSAGE, MESSAGE_CMD_OK);  // the lost line is told once
    UiTest_TypeAndCommit(sheet, PWR_STR_U1, "231");
    int failures = online != 0 || UiTest_QueuedSteps() != 0 ? 1 : 0;
    if (failures != 0) std::fprintf(stderr, "the simulated Q417's line was not lost as expected\n");
    failures += saveMainInEveryLanguage(out, "main_line_lost");
    sim::Bench(kBenchAddress).clearFaults();
    sim::Bench(kBenchAddress).reconnect();
    return failures;
}

// The AC sheet of the connected calibrator with unequal voltages and the currents' phase order
// reversed, as main_power_ac_unbalance.png: the unbalance read-out with its warning.
int saveUnbalance(const fs::path& out) {
    config.language = LANGUAGE_ENGLISH;
    SetLanguage();
    UiTest_ClickTab(mainHandle, tabCtrl, TAB_AC);
    const int sheet = SheetHandle(TAB_AC);
    const Typed typed[] = {{PWR_STR_U1, "230"},        {PWR_STR_U2, "207"},        {PWR_STR_U3, "230"},
                           {PWR_STR_PHASE_U2, "122"},  {PWR_STR_PHASE_U3, "-118"}, {PWR_STR_PHASE_I1, "-30"},
                           {PWR_STR_PHASE_I2, "-150"}, {PWR_STR_PHASE_I3, "90"}};
    for (const Typed& t : typed) UiTest_TypeAndCommit(sheet, t.control, t.text);
    UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_ON);
    const int failures = saveMainInEveryLanguage(out, "main_power_ac_unbalance");
    UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_OFF);
    return failures;
}

// The main panel in its four states, in every language: offline (main_offline), a 6100 connected
// with its outputs off (main_online_off), the outputs switching (main_switching, taken during the
// pause after the switch's confirmation, as the operator sees it while waiting) and on (main_live),
// then in a larger window (main_large).
constexpr int kLargeWidth = 1600, kLargeHeight = 900;  // a full-HD screen's window, roughly

int saveMainStates(const fs::path& out) {
    config.language = LANGUAGE_ENGLISH;
    SetLanguage();
    UiTest_ClickTab(mainHandle, tabCtrl, TAB_AC);
    int failures = saveMainInEveryLanguage(out, "main_offline");
    if (!connectTo("F6100", -1)) {
        std::fprintf(stderr, "could not connect to the simulated 6100\n");
        return failures + 1;
    }
    config.language = LANGUAGE_ENGLISH;
    SetLanguage();
    const int sheet = SheetHandle(TAB_AC);
    for (const PwrChannelCtrls& row : PWR_CHANNEL_CTRLS) {
        int on = 0;
        GetCtrlVal(sheet, row.check, &on);
        if (on == 0) UiTest_Click(sheet, row.check);
    }
    for (const Typed& t : kMains) UiTest_TypeAndCommit(sheet, t.control, t.text);
    UiTest_TypeAndCommit(sheet, PWR_STR_FREQ, "50");
    failures += saveMainInEveryLanguage(out, "main_online_off");
    static const fs::path* switchingOut = nullptr;
    static int switchingFailures = 0;
    switchingOut = &out;
    switchingFailures = 0;
    const DelayHook before = SetDelayHook([](double) {
        if (switchingOut == nullptr) return;
        const fs::path* where = switchingOut;
        switchingOut = nullptr;  // once: the pictures' own refreshes pass no more waits
        switchingFailures += saveMainInEveryLanguage(*where, "main_switching");
    });
    UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_ON);
    SetDelayHook(before);
    failures += switchingFailures;
    failures += saveMainInEveryLanguage(out, "main_live");
    // The window enlarged (main_large): the drawings take the room.
    int width = 0, height = 0;
    GetPanelAttribute(mainHandle, ATTR_WIDTH, &width);
    GetPanelAttribute(mainHandle, ATTR_HEIGHT, &height);
    SetPanelAttribute(mainHandle, ATTR_WIDTH, kLargeWidth);
    SetPanelAttribute(mainHandle, ATTR_HEIGHT, kLargeHeight);
    failures += saveMainInEveryLanguage(out, "main_large");
    SetPanelAttribute(mainHandle, ATTR_WIDTH, width);
    SetPanelAttribute(mainHandle, ATTR_HEIGHT, height);
    UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_OFF);
    UiTest_Click(mainHandle, MAIN_CMD_OPEN);  // disconnects
    return failures;
}

// The example sequence shipped with the program, as the runner panel opens it.
std::string exampleSequence() {
    return GetProjectDir() + "/examples/mains_check.json";
}

// The example run on a Q417 with a clock of its own: the first point's reading typed, the second
// point dwelling; the runner panel and the main panel behind it, in every language, as
// sequence_running.png and main_sequence_running.png.
double g_sequenceClock = 0;
int saveSequenceRun(const fs::path& out) {
    if (!connectTo("Q417", -1)) {
        std::fprintf(stderr, "could not connect to the simulated Q417\n");
        return 1;
    }
    const ClockHook before = SetClockHook([] { return g_sequenceClock; });
    int failures = 0;
    fs::create_directories("report");
    UiTest_QueueFile(fs::absolute("report").string());
    if (SequenceOpen(exampleSequence()) != 1 || UiTest_Click(sequenceHandle, SEQUENCE_CMD_START) < 0 ||
        SequenceRunning() != 1) {
        std::fprintf(stderr, "the example sequence did not start\n");
        ++failures;
    }
    UiTest_QueueText(READING, READING_STR_VALUE, "230.04");
    UiTest_QueueCommit(READING, READING_CMD_OK);
    constexpr double kSecondPointDwelling = 23.0;  // settle 5 s, dwell 10 s, then 5 s settle and 3 s dwell
    constexpr double kTick = 0.5;
    for (int tick = 0; tick * kTick < kSecondPointDwelling; ++tick) {
        g_sequenceClock += kTick;
        SequenceTick();
    }
    for (const Language& language : kLanguages) {
        config.language = language.code;
        SetLanguage();
        MAP_Refresh(0);
        const fs::path dir = out / language.name;
        fs::create_directories(dir);
        for (const auto& [panel, name] : {std::pair{mainHandle, "main_sequence_running"},
                                          std::pair{sequenceHandle, "sequence_running"}}) {
            const std::string path = (dir / (std::string(name) + ".png")).string();
            if (SavePanelImage(panel, path.c_str()) < 0) {
                std::fprintf(stderr, "could not save %s\n", path.c_str());
                ++failures;
            }
        }
    }
    SequenceStop();
    SetClockHook(before);
    UiTest_Click(mainHandle, MAIN_CMD_OPEN);  // disconnects
    return failures;
}

// A 6100 (with the DC sheet of a 6003, as a 6100 has no DC power), then a Q417 without its phase 2
// units.
int saveLive(const fs::path& out) {
    SetDelayHook([](double) {});
    constexpr unsigned kEverySheet = (1U << MAP_TABS) - 1;
    constexpr unsigned kDcSheet = 1U << TAB_DC;
    const struct {
        const char* simModel;
        int absentPhase;
        const char* prefix;
        unsigned tabs;
    } sessions[] = {{"F6100", -1, "main_", kEverySheet & ~kDcSheet},
                    {"F6003", -1, "main_", kDcSheet},
                    {"Q417", 1, "q417_main_", kEverySheet}};
    int failures = saveMainStates(out);
    for (const auto& session : sessions) {
        if (!connectTo(session.simModel, session.absentPhase)) {
            std::fprintf(stderr, "could not connect to the simulated %s\n", session.simModel);
            ++failures;
            continue;
        }
        failures += saveLiveSheets(out, session.prefix, session.tabs);
        if (std::string(session.simModel) == "F6100") failures += saveUnbalance(out);
        UiTest_Click(mainHandle, MAIN_CMD_OPEN);  // disconnects
    }
    failures += saveLostLine(out);
    failures += saveSequenceRun(out);
    config.language = LANGUAGE_ENGLISH;
    SetLanguage();
    return failures;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path out = fs::absolute(argv[1]);
    EnterScratchFolder("screenshots");
    if (StartProgram() != 1) return 1;
    // A few presets for the presets dialog to list.
    for (const char* preset : {"000_Mains 230 V.pst", "001_Harmonics THD 5 %.pst", "007_Síť 50 Hz.pst",
                               "012_电网 220 V.pst", "042_Flicker Pst 1.0.pst"})
        MAP_SaveFile(preset);
    fillHarmonicEditors();

    int failures = 0;
    if (LoadSequencePanel() < 0 || SequenceOpen(exampleSequence()) != 1) {
        std::fprintf(stderr, "could not open %s\n", exampleSequence().c_str());
        ++failures;
    }
    for (const Language& language : kLanguages) {
        config.language = language.code;
        SetLanguage();
        const fs::path dir = out / language.name;
        fs::create_directories(dir);
        auto save = [&](int panel, const std::string& name) {
            const std::string path = (dir / (name + ".png")).string();
            if (SavePanelImage(panel, path.c_str()) < 0) {
                std::fprintf(stderr, "could not save %s\n", path.c_str());
                ++failures;
            }
        };
        EasyTab_SetAttribute(mainHandle, tabCtrl, ATTR_EASY_TAB_ACTIVE_PANEL, SheetHandle(TAB_DC));
        ActivateCB(SheetHandle(TAB_DC), EVENT_TAB_CHANGED, nullptr, 0, 0);
        const struct {
            int handle;
            const char* name;
        } editors[] = {{editharmHandle, "edit_harmonic"},
                       {editmodHandle, "edit_modulation"},
                       {editrampHandle, "edit_dip_swell"},
                       {editinterHandle, "edit_interharmonic"},
                       {editflickHandle, "edit_flicker"}};
        // The sheets' activations above moved the shared stretch; fill it again for the editors.
        fillHarmonicEditors();
        showHarmonicEditors();
        showOtherEditors();
        for (const auto& editor : editors) save(editor.handle, editor.name);
        // A target Pst typed by the table of edition 2: the relative change that gives it.
        config.flickerEdition = FLICK_EDITION_2;
        FLICK_ShowEdition();
        UiTest_TypeAndCommit(editflickHandle, EDITFLICK_STR_FLICKER, "1");
        save(editflickHandle, "edit_flicker_target");
        // Below the 120 V lamp the table's lines are extended, and the editor says so.
        UiTest_TypeAndCommit(editflickHandle, EDITFLICK_STR_AMPLITUDE, "100");
        UiTest_TypeAndCommit(editflickHandle, EDITFLICK_STR_FLICKER, "1");
        save(editflickHandle, "edit_flicker_note");
        config.flickerEdition = FLICK_EDITION_1_A1;
        restoreHarmonicContents();
        for (int handle : {editharmHandle, editmodHandle, editrampHandle, editinterHandle, editflickHandle})
            HidePanel(handle);
        // The message dialogs over the main panel, as the operator meets them, with the longest
        // texts they carry.
        const struct {
            int panel;
            const char* name;
        } messages[] = {
            {LoadMessagePanel(TEXT_CANNOT_OPEN, "device.bin"), "dialog_message"},
            {LoadMessagePanel(TEXT_HARMONIC_SETTINGS_REFUSED, {}), "dialog_message_long"},
            {LoadMessagePanel(TEXT_FILE_SET_ASIDE,
                              "device.bin, 10959 / 10960, device.bin.unreadable-20261216-201500"),
             "dialog_message_set_aside"},
            {LoadMessagePanel(TEXT_MANUAL_NO_VIEWER, "/usr/lib/orvanta/Orvanta_EN.pdf"),
             "dialog_message_no_viewer"},
            {LoadMessagePanel(TEXT_ALREADY_RUNNING, "/home/operator/.local/share/orvanta"),
             "dialog_message_already_running"},
            {LoadConfirmPanel(TEXT_CONFIRM_OVERWRITE_PRESET), "dialog_confirm"},
            {LoadConfirmPanel(TEXT_CHECK_CONFIRM), "dialog_check_confirm"},
            {LoadMessagePanel(TEXT_CALIBRATOR_REFUSED, "SOUR:FREQ? (*ESR? 32)"), "dialog_message_refused"},
            {LoadMessagePanel(TEXT_EXPORT_WRITTEN,
                              "\nexport-ac-20270104-143000.csv\nexport-ac-20270104-143000-waves.png"
                              "\nexport-ac-20270104-143000-waves.svg\nexport-ac-20270104-143000-phasors.png"
                              "\nexport-ac-20270104-143000-phasors.svg"),
             "dialog_message_export"},
            {LoadPromptPanel(TEXT_PRESET_NAME_PROMPT, "", 64, TEXT_PRESET_NAME_EXAMPLE), "dialog_input"},
        };
        for (const auto& m : messages) {
            DisplayPanel(m.panel);
            save(mainHandle, m.name);
            DiscardPanel(m.panel);
        }
        // The other dialogs, loaded as they are when the program opens them.
        for (const PanelDef& def : UirPanels()) {
            if (def.id == MAIN || def.id == PWR || def.id == EDITHARM || def.id == EDITMOD ||
                def.id == EDITRAMP || def.id == EDITINTER || def.id == EDITFLICK || def.id == MESSAGE ||
                def.id == CONFIRM || def.id == INPUT || def.id == INTERFACE || def.id == PRESET ||
                def.id == OPTIONS || def.id == LANGUAGE || def.id == PREFIX || def.id == SEQUENCE ||
                def.id == READING || def.id == TEMPLATE) {
                continue;
            }
            const int panel = LoadPanel(0, "Orvanta.uir", def.id);
            std::string name = def.name;
            for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            save(panel, "dialog_" + name);
            DiscardPanel(panel);
        }
        // The milliampere question as it asks about a current typed on the AC sheet.
        if (UiTest_Type(poweracHandle, PWR_STR_I1, "150") == 0) {
            const int question = LoadPrefixQuestion(poweracHandle, PWR_STR_I1);
            save(question, "dialog_prefix");
            DiscardPanel(question);
            MAP_Refresh(1);  // the field shows the stored current again
        }
        // The shell's own dialogs as they open, filled in.
        const struct {
            int type;
            const char* name;
        } interfaces[] = {{INTERFACE_GPIB, "dialog_interface_gpib"},
                          {INTERFACE_RS232, "dialog_interface_rs232"}};
        for (const auto& choice : interfaces) {
            config.interfaceType = choice.type;
            const int panel = LoadInterfacePanel();
            save(panel, choice.name);
            DiscardPanel(panel);
        }
        const struct {
            int (*load)();
            const char* name;
        } dialogs[] = {{LoadPresetPanel, "dialog_preset"},
                       {LoadOptionsPanel, "dialog_options"},
                       {LoadLanguagePanel, "dialog_language"}};
        for (const auto& dialog : dialogs) {
            const int panel = dialog.load();
            save(panel, dialog.name);
            DiscardPanel(panel);
        }
        // The runner with the example loaded, and the reading dialog of its first point.
        save(sequenceHandle, "sequence_loaded");
        ReadingQuestion question;
        question.point = "1/4: U 100 % at 50 Hz";
        question.quantity = "U1 rms";
        question.unit = "V";
        question.nominal = 230;
        question.limit = 0.23;
        question.relativeTolerance = 0.1;
        question.uncertainty = 0.05;
        const int reading = LoadReadingPanel(question);
        SetCtrlVal(reading, READING_STR_VALUE, "230.04");
        save(reading, "dialog_reading");
        DiscardPanel(reading);
        // A new sequence from a template, filled with the templates beside the program.
        const int fromTemplate = LoadTemplatePanel();
        save(fromTemplate, "dialog_template");
        DiscardPanel(fromTemplate);
    }
    failures += saveLive(out);
    LeaveScratchFolder(out, "screenshots");
    return failures == 0 ? 0 : 1;
}
