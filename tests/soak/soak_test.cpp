// The whole program driven as an operator's hands would drive it, for thousands of random actions
// against each simulated model in turn, with the simulator misbehaving on some stretches. After
// every action the program must have come back within its time-outs with a sound map; after every
// stretch one clean update cycle must bring screen, mirror and instrument into agreement.
//
// ORVANTA_SOAK_SEED sets the seed (printed on every failure), ORVANTA_SOAK_ACTIONS the actions per
// model: a longer run is e.g. ORVANTA_SOAK_ACTIONS=200000 bin/soak_tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "config/config.h"
#include "editors/frame.h"
#include "i18n/message.h"
#include "i18n/text_ids.h"
#include "instrument/instrument.h"
#include "map/map.h"
#include "platform/ddriver/settings.h"
#include "platform/ui/uitest.h"
#include "resources/orvanta_uir.h"
#include "resources/pwr_table.h"
#include "shell/connect.h"
#include "shell/presets.h"
#include "shell/shell.h"
#include "sim/instrument.h"
#include "soak_checks.h"
#include "soak_text.h"
#include "tests/program_folder.h"
#include "view/format.h"

// A sanitizer report ends the run at once, with the seed on the line before it.
extern "C" const char* __ubsan_default_options() {
    return "halt_on_error=1:print_stacktrace=1";
}

namespace {

namespace fs = std::filesystem;

constexpr int kAddress = 7;  // GPIB address and COM port of the simulated calibrator
constexpr unsigned kDefaultSeed = 20261216;
constexpr int kDefaultActions = 6000;  // per model
constexpr int kStretch = 250;          // actions per stretch; every third one is under faults
constexpr int kFaultEvery = 3;
constexpr double kFaultChance = 0.2;  // per action of a fault stretch
// Faults that make the driver wait out its time-out (1 s, 30 s on the output switch): a few per
// stretch keep the run within its minutes.
constexpr int kWaitingFaultsPerStretch = 3;
constexpr int kLateMs = 1500;  // beyond the 1 s time-out of an ordinary exchange
// The program pauses 1 s after opening the line, after a reset and after each output switch; no
// action takes more than a connection with a reset and two switches.
constexpr double kMaxPauseSeconds = 4.0;
// An action that has not returned after this long hangs: the longest time-out in force is 30 s.
constexpr auto kHangAfter = std::chrono::seconds(120);

// Option ring positions of the dialogs.
constexpr int kLanguages = 3;
constexpr int kPlotStyles = 2;
constexpr int kBaudRates = 5;

struct SoakModel {
    const char* name;
    const char* simModel;
    int absentPhase;  // phase 0..2 without output units, -1 for a full instrument
    unsigned seed;    // the model's own seed when none is given; 0: the default seed
};
// Test listings show the model's name rather than the parameter's bytes.
void PrintTo(const SoakModel& m, std::ostream* os) {
    *os << m.name;
}
// Seed 7 once found a refused set whose lost read-back the mirror took as held (a phase typed as
// 1e-320, written out longer than the instrument takes a number): that model keeps it.
const SoakModel kModels[] = {
    {"Q417", "Q417", -1, 0},
    {"F6003", "F6003", -1, 0},
    {"F6100", "F6100", -1, 0},
    {"Q417_without_phase_2", "Q417", 1, 7},
};

enum Action {
    ACT_SHEET_TEXT,
    ACT_SHEET_CHECK,
    ACT_TAB,
    ACT_OPEN_EDITOR,
    ACT_EDITOR_TEXT,
    ACT_EDITOR_TOGGLE,
    ACT_EDITOR_RING,
    ACT_EDITOR_BUTTON,
    ACT_HARMONIC_LIST,
    ACT_HARMONIC_KEY,
    ACT_OUTPUT,
    ACT_TRIGGER,
    ACT_CONNECTION,
    ACT_PRESET,
    ACT_OPTIONS_DIALOG,
    ACTION_KINDS,
};
struct ActionKind {
    const char* name;
    int weight;
    bool waitsSafely;  // a fault that waits out a time-out here costs 1 s, never the output switch's 30 s
};
constexpr ActionKind kActions[ACTION_KINDS] = {
    {"sheet text", 30, true},  {"sheet check box", 6, true}, {"tab", 5, false},
    {"open editor", 8, false}, {"editor text", 22, true},    {"editor toggle", 8, true},
    {"editor ring", 4, true},  {"editor button", 8, false},  {"harmonic list", 3, true},
    {"harmonic key", 8, true}, {"output", 3, false},         {"trigger", 1, true},
    {"connection", 1, false},  {"preset", 1, false},         {"options", 1, false},
};

enum FaultKind {
    FAULT_DELAY,
    FAULT_GARBAGE,
    FAULT_DISCONNECT,
    FAULT_NO_ANSWER,
    FAULT_LATE,
    FAULT_CUT,
    FAULT_ENDLESS,
    FAULT_KINDS
};
struct FaultSpec {
    const char* name;
    int weight;
    bool waits;  // the driver waits out its time-out
};
constexpr FaultSpec kFaults[FAULT_KINDS] = {
    {"delay", 4, false},      {"garbage", 4, false},   {"disconnect", 1, false},    {"no answer", 1, true},
    {"late answer", 1, true}, {"cut answer", 1, true}, {"endless answer", 1, true},
};

// The controls of each editor the soak acts on, beyond the shared frame.
struct EditorControls {
    std::vector<int> texts;
    std::vector<int> rings;
    std::vector<int> buttons;  // the editor's own, besides Reset, OK and Cancel
};
const EditorControls kEditorControls[EDITOR_COUNT] = {
    {{EDITHARM_STR_HARMONIC, EDITHARM_STR_ANGLE}, {}, {EDITHARM_CMD_PREV, EDITHARM_CMD_NEXT}},
    {{EDITMOD_STR_DEPTH, EDITMOD_STR_DUTY}, {EDITMOD_RING_SHAPE}, {}},
    {{EDITRAMP_STR_AMPLITUDE1, EDITRAMP_STR_AMPLITUDE2, EDITRAMP_STR_TIME1, EDITRAMP_STR_TIME2,
      EDITRAMP_STR_TIME3, EDITRAMP_STR_TIME4, EDITRAMP_STR_TIME5, EDITRAMP_STR_REPETITIONS,
      EDITRAMP_STR_ANGLE},
     {EDITRAMP_RING_REPEAT, EDITRAMP_RING_SYNC, EDITRAMP_RING_INPUT},
     {}},
    {{EDITINTER_STR_AMPLITUDE1, EDITINTER_STR_AMPLITUDE2}, {}, {}},
    {{EDITFLICK_STR_AMPLITUDE, EDITFLICK_STR_FLICKER, EDITFLICK_STR_DEPTH}, {}, {}},
};
constexpr int kHarmonicKeys[] = {0x600, 0x700, 0x800, 0x900, '0', '5', '9', 'x', 0x0D};
constexpr int kPresetRows[] = {0, 1, 7, 42, 99};

int envInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    return static_cast<int>(std::strtoul(text, nullptr, 10));
}

std::vector<int> messages;  // text ids the program showed the operator during the action

// A failed connection attempt keeps the dialog open for another try; the operator gives up.
void onMessage(int id, const std::string&) {
    messages.push_back(id);
    if (id == TEXT_CALIBRATOR_NOT_FOUND && interfaceHandle >= 0 && online == 0)
        UiTest_QueueCommit(INTERFACE, INTERFACE_CMD_CANCEL);
}

// Aborts with the seed when one action does not come back.
class Watchdog {
public:
    explicit Watchdog(std::string what) : what_(std::move(what)), thread_([this] { run(); }) {}
    ~Watchdog() {
        stop_ = true;
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    void start(int action) {
        action_ = action;
        since_ = Clock::now().time_since_epoch().count();
    }
    void done() { since_ = 0; }

private:
    using Clock = std::chrono::steady_clock;
    void run() {
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const auto since = since_.load();
            if (since != 0 && Clock::now().time_since_epoch().count() - since >
                                  std::chrono::duration_cast<Clock::duration>(kHangAfter).count()) {
                std::fprintf(stderr, "soak: %s: action %d hangs\n", what_.c_str(), action_.load());
                std::abort();
            }
        }
    }
    std::string what_;
    std::atomic<bool> stop_{false};
    std::atomic<int> action_{0};
    std::atomic<Clock::rep> since_{0};
    std::thread thread_;
};

class Soak : public ::testing::TestWithParam<SoakModel>, protected testsupport::ProgramFolder {
protected:
    void SetUp() override {
        UiTest_Reset();
        enterProgramFolder(std::string("soak_") + GetParam().name);
        online = 0;
        activeTab = TAB_DC;
        ASSERT_EQ(startProgram(), 1);
        oldSink_ = SetMessageSink(onMessage);
        sim::Instrument& bench = sim::PlaceOnBench(kAddress, GetParam().simModel);
        const int absentPhase = GetParam().absentPhase;
        if (absentPhase >= 0) bench.setPhaseFitted(absentPhase, false);
        soak::SetAbsentChannels(absentPhase >= 0 ? (1u << absentPhase | 1u << (absentPhase + 3)) : 0u);
    }
    void TearDown() override {
        CloseInterface();
        SetMessageSink(oldSink_);
        model = MODEL_NONE;
        harmonic_count = MAP_HARMONICS;
        for (int& unit : enabledUnits) unit = 1;
        leaveProgramFolder();
        sim::ResetBench();
    }

    static sim::Instrument& instrument() { return sim::Bench(kAddress); }

    // The run's figures, printed at its end.
    struct Figures {
        int actions[ACTION_KINDS] = {};
        int refused = 0;  // the control could not take the input (hidden or dimmed)
        int refusedOf[ACTION_KINDS] = {};
        double secondsOf[ACTION_KINDS] = {};
        int faults[FAULT_KINDS] = {};
        int stretches = 0, faultStretches = 0, reconnections = 0;
        int refusedValues = 0;  // stretches that ended with a value the instrument refused
        double maxPause = 0, maxSeconds = 0;
    };

    std::mt19937 rng_;
    Figures figures_;
    std::deque<std::string> trail_;  // the last actions, for a failure report
    std::string label_;              // "model, seed"
    int waitingFaultsLeft_ = 0;
    bool lineLost_ = false;  // a disconnect fault took the program's line
    MessageSink oldSink_ = nullptr;

    int pick(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    template <typename T, std::size_t N>
    const T& pickOf(const T (&items)[N]) {
        return items[pick(static_cast<int>(N))];
    }

    void note(const std::string& what) {
        if (std::getenv("ORVANTA_SOAK_TRACE"))
            std::fprintf(stderr, "soak: %s (queued %d)\n", what.c_str(), UiTest_QueuedSteps());
        trail_.push_back(what);
        if (trail_.size() > 12) trail_.pop_front();
    }
    std::string trail() const {
        std::string out;
        for (const std::string& s : trail_) out += "\n  " + s;
        return out;
    }

    static int sheet() { return SheetHandle(activeTab); }
    static bool harmonicOpen() {
        int visible = 0;
        GetPanelAttribute(EditorPanel(EDITOR_HARMONIC), ATTR_VISIBLE, &visible);
        return visible != 0;
    }
    static std::vector<int> openEditors() {
        std::vector<int> open;
        for (int e = 0; e < EDITOR_COUNT; ++e) {
            int visible = 0;
            GetPanelAttribute(EditorPanel(e), ATTR_VISIBLE, &visible);
            if (visible) open.push_back(e);
        }
        return open;
    }

    int kind_ = 0;
    int editor_ = -1;  // the editor the last editor action went to
    // Left open: an editor's Cancel, a disconnection, a connection or a recalled preset copies the
    // mirror over `user` while the harmonic editor stays open, so the harmonic contents it shows
    // (and any unsent edit in it) give way to the instrument's, fundamental 100 % included. The
    // contents are checked again once the editor has been opened anew.
    bool harmonicFromMirror_ = false;
    void counted(int status) {
        if (status < 0) ++figures_.refused, ++figures_.refusedOf[kind_];
    }

    // ---- Actions -------------------------------------------------------------------------------
    // Types into a tab sheet field and presses Enter, answering the unit question where the program
    // asks it (a current above 0.3 typed while the field shows milliamperes).
    void sheetText() {
        static constexpr int kSingles[] = {PWR_STR_FREQ, PWR_STR_FREQ2};
        const PwrChannelCtrls& row = PWR_CHANNEL_CTRLS[pick(MAP_CHANNELS)];
        const int roll = pick(10);
        const int control = roll < 5 ? row.amplitude : roll < 8 ? row.phase : pickOf(kSingles);
        const std::string text = soak::RandomText(rng_);
        note("type \"" + soak::Printable(text) + "\" into control " + std::to_string(control) + " of tab " +
             std::to_string(activeTab));
        const int status = UiTest_Type(sheet(), control, text);
        counted(status);
        if (status < 0) return;
        if (asksForPrefix(control)) UiTest_QueueCommit(PREFIX, chance(0.5) ? PREFIX_CMD_MA : PREFIX_CMD_A);
        UiTest_Commit(sheet(), control);
    }
    static bool asksForPrefix(int control) {
        if (model == MODEL_F6100) return false;
        for (int ch = 3; ch < MAP_CHANNELS; ++ch) {
            if (PWR_CHANNEL_CTRLS[ch].amplitude != control) continue;
            std::string typed;
            GetCtrlVal(sheet(), control, typed);
            if (!(std::fabs(GetNumberFromString(typed)) > 0.3)) return false;
            const std::string unit = UiTest_Text(sheet(), PWR_CHANNEL_CTRLS[ch].amplitudeUnit);
            return !unit.empty() && unit[0] == 'm';
        }
        return false;
    }

    void sheetCheck() {
        const int control = PWR_CHANNEL_CTRLS[pick(MAP_CHANNELS)].check;
        note("click check box " + std::to_string(control) + " of tab " + std::to_string(activeTab));
        counted(UiTest_Click(sheet(), control));
    }

    void tab() {
        const int to = pick(MAP_TABS);
        note("click tab " + std::to_string(to));
        counted(UiTest_ClickTab(mainHandle, tabCtrl, to));
    }

    void openEditor() {
        const PwrChannelCtrls& row = PWR_CHANNEL_CTRLS[pick(MAP_CHANNELS)];
        const int control = chance(0.7) ? row.upper : row.lower;
        note("click editor button " + std::to_string(control) + " of tab " + std::to_string(activeTab));
        counted(UiTest_Click(sheet(), control));
    }

    void editorAction(int kind, int editor) {
        const int panel = EditorPanel(editor);
        const EditorFrame& frame = *EditorRulesOf(editor).frame;
        const EditorControls& own = kEditorControls[editor];
        const std::string in = " of editor " + std::to_string(editor);
        editor_ = editor;
        switch (kind) {
            case ACT_EDITOR_TEXT: {
                const int control =
                    own.texts[static_cast<std::size_t>(pick(static_cast<int>(own.texts.size())))];
                const std::string text = soak::RandomText(rng_);
                note("type \"" + soak::Printable(text) + "\" into control " + std::to_string(control) + in);
                counted(UiTest_TypeAndCommit(panel, control, text));
                break;
            }
            case ACT_EDITOR_TOGGLE: {
                const int control = chance(0.3) ? frame.group : frame.toggles[pick(MAP_CHANNELS)];
                note("click toggle " + std::to_string(control) + in);
                counted(UiTest_Click(panel, control));
                break;
            }
            case ACT_EDITOR_RING: {
                if (own.rings.empty()) return editorAction(ACT_EDITOR_TEXT, editor);
                const int control =
                    own.rings[static_cast<std::size_t>(pick(static_cast<int>(own.rings.size())))];
                int items = 0;
                GetNumListItems(panel, control, &items);
                const int index = pick(items);
                note("choose item " + std::to_string(index) + " of ring " + std::to_string(control) + in);
                counted(UiTest_SelectIndex(panel, control, index));
                break;
            }
            case ACT_EDITOR_BUTTON: {
                std::vector<int> buttons = own.buttons;
                buttons.insert(buttons.end(), {frame.reset, frame.ok, frame.ok, frame.cancel, frame.cancel});
                const int control = buttons[static_cast<std::size_t>(pick(static_cast<int>(buttons.size())))];
                note("click button " + std::to_string(control) + in);
                counted(UiTest_Click(panel, control));
                break;
            }
            default:
                break;
        }
    }

    void harmonicList() {
        int items = 0;
        GetNumListItems(editharmHandle, EDITHARM_LST_HARMONIC, &items);
        const int index = pick(items);
        note("choose harmonic row " + std::to_string(index));
        counted(UiTest_SelectIndex(editharmHandle, EDITHARM_LST_HARMONIC, index));
    }

    void harmonicKey() {
        if (chance(0.2)) UiTest_Focus(editharmHandle, EDITHARM_GRAPH_HARMONIC);
        const int key = pickOf(kHarmonicKeys);
        note("press key " + std::to_string(key) + " on the spectrum");
        counted(UiTest_Key(editharmHandle, EDITHARM_GRAPH_HARMONIC, key));
    }

    void output() {
        const int control = chance(0.5) ? MAIN_CMD_OUTPUT_ON : MAIN_CMD_OUTPUT_OFF;
        note("click output " + std::string(control == MAIN_CMD_OUTPUT_ON ? "ON" : "OFF"));
        counted(UiTest_Click(mainHandle, control));
    }

    void trigger() {
        note("click trigger on tab " + std::to_string(activeTab));
        counted(UiTest_Click(sheet(), PWR_CMD_TRIGGER));
    }

    // Connected: the button disconnects. Offline: the dialog with random choices; a failed
    // attempt is given up (onMessage).
    void connection(int sync) {
        if (online) {
            note("click Disconnect");
            counted(UiTest_Click(mainHandle, MAIN_CMD_OPEN));
            return;
        }
        const int type = chance(0.5) ? INTERFACE_GPIB : INTERFACE_RS232;
        note("connect over " + std::string(type == INTERFACE_GPIB ? "GPIB" : "RS-232") + ", sync " +
             std::to_string(sync));
        UiTest_QueueSelect(INTERFACE, INTERFACE_RING_TYPE, type);
        if (type == INTERFACE_GPIB) {
            UiTest_QueueSelect(INTERFACE, INTERFACE_RING_ADDRESS, kAddress);
        } else {
            UiTest_QueueSelect(INTERFACE, INTERFACE_RING_COM, kAddress - 1);  // COM1 is the first item
            UiTest_QueueSelect(INTERFACE, INTERFACE_RING_BAUDRATE, pick(kBaudRates));
        }
        UiTest_QueueSelect(INTERFACE, INTERFACE_RING_SYNC, sync);
        UiTest_QueueCommit(INTERFACE, INTERFACE_CMD_OK);
        counted(UiTest_Click(mainHandle, MAIN_CMD_OPEN));
        if (online) lineLost_ = false;
        ++figures_.reconnections;
    }

    // Whether a slot of the presets dialog holds a preset, as the folder says.
    static bool holdsPreset(int row) {
        for (const auto& entry : fs::directory_iterator("."))
            if (GetIndexFromFile(entry.path().filename().string()) == row) return true;
        return false;
    }

    // Save, recall or remove, with the answers the dialogs will ask for; a dialog still open at the
    // end is cancelled.
    void preset() {
        const int row = pickOf(kPresetRows);
        const bool holds = holdsPreset(row);
        UiTest_QueueSelect(PRESET, PRESET_LST_PRESET, row);
        bool closes = false;
        const int what = pick(3);
        if (what == 0) {
            UiTest_QueueCommit(PRESET, PRESET_CMD_SAVE);
            if (holds) {
                closes = chance(0.7);
                UiTest_QueueCommit(CONFIRM, closes ? CONFIRM_CMD_OK : CONFIRM_CMD_CANCEL);
                note("save over preset " + std::to_string(row) + (closes ? "" : ", cancelled"));
            } else {
                const std::string nick = soak::RandomNick(rng_);
                const bool ok = chance(0.8);
                UiTest_QueueText(INPUT, INPUT_STR_INPUT, nick);
                UiTest_QueueCommit(INPUT, ok ? INPUT_CMD_OK : INPUT_CMD_CANCEL);
                std::string checked = nick;
                closes = ok && CheckPresetNick(checked) == 0 && !checked.empty();
                note("save preset " + std::to_string(row) + " as \"" + soak::Printable(nick) + "\"" +
                     (ok ? "" : ", cancelled"));
            }
        } else if (what == 1) {
            UiTest_QueueCommit(PRESET, PRESET_CMD_RECALL);
            closes = holds;
            note("recall preset " + std::to_string(row));
        } else {
            UiTest_QueueCommit(PRESET, PRESET_CMD_REMOVE);
            if (holds) UiTest_QueueCommit(CONFIRM, chance(0.5) ? CONFIRM_CMD_OK : CONFIRM_CMD_CANCEL);
            note("remove preset " + std::to_string(row));
        }
        if (!closes) UiTest_QueueCommit(PRESET, PRESET_CMD_CANCEL);
        counted(UiTest_Click(mainHandle, MAIN_CMD_PRESET));
    }

    void options() {
        static constexpr int kPhaseUnits[] = {OPTIONS_CHK_UNIT_DEG, OPTIONS_CHK_UNIT_COS};
        static constexpr int kPowerUnits[] = {OPTIONS_CHK_UNIT_W, OPTIONS_CHK_UNIT_VA, OPTIONS_CHK_UNIT_VAR};
        const int language = pick(kLanguages);
        const bool ok = chance(0.8);
        UiTest_QueueSelect(OPTIONS, OPTIONS_RING_LANGUAGE, language);
        UiTest_QueueSelect(OPTIONS, OPTIONS_RING_PLOT, pick(kPlotStyles));
        UiTest_QueueCommit(OPTIONS, pickOf(kPhaseUnits));
        UiTest_QueueCommit(OPTIONS, pickOf(kPowerUnits));
        UiTest_QueueCommit(OPTIONS, ok ? OPTIONS_CMD_OK : OPTIONS_CMD_CANCEL);
        note("options: language " + std::to_string(language) + (ok ? ", OK" : ", Cancel"));
        counted(UiTest_Click(mainHandle, MAIN_CMD_OPTIONS));
    }

    int chooseAction() {
        if (!online && chance(0.05)) return ACT_CONNECTION;
        int total = 0;
        for (const ActionKind& k : kActions) total += k.weight;
        int roll = pick(total);
        int kind = 0;
        while (roll >= kActions[kind].weight) roll -= kActions[kind++].weight;
        const std::vector<int> open = openEditors();
        const bool harmonicOpen = std::find(open.begin(), open.end(), EDITOR_HARMONIC) != open.end();
        if ((kind == ACT_HARMONIC_LIST || kind == ACT_HARMONIC_KEY) && !harmonicOpen) kind = ACT_EDITOR_TEXT;
        if (kind >= ACT_EDITOR_TEXT && kind <= ACT_EDITOR_BUTTON && open.empty()) kind = ACT_OPEN_EDITOR;
        return kind;
    }

    void act(int kind) {
        switch (kind) {
            case ACT_SHEET_TEXT:
                return sheetText();
            case ACT_SHEET_CHECK:
                return sheetCheck();
            case ACT_TAB:
                return tab();
            case ACT_OPEN_EDITOR:
                return openEditor();
            case ACT_EDITOR_TEXT:
            case ACT_EDITOR_TOGGLE:
            case ACT_EDITOR_RING:
            case ACT_EDITOR_BUTTON: {
                const std::vector<int> open = openEditors();
                return editorAction(kind,
                                    open[static_cast<std::size_t>(pick(static_cast<int>(open.size())))]);
            }
            case ACT_HARMONIC_LIST:
                return harmonicList();
            case ACT_HARMONIC_KEY:
                return harmonicKey();
            case ACT_OUTPUT:
                return output();
            case ACT_TRIGGER:
                return trigger();
            case ACT_CONNECTION:
                return connection(pick(4));
            case ACT_PRESET:
                return preset();
            case ACT_OPTIONS_DIALOG:
                return options();
            default:
                return;
        }
    }

    // ---- Faults --------------------------------------------------------------------------------
    void injectFault(int kind) {
        int fault = 0;
        do {
            int total = 0;
            for (const FaultSpec& f : kFaults) total += f.weight;
            int roll = pick(total);
            fault = 0;
            while (roll >= kFaults[fault].weight) roll -= kFaults[fault++].weight;
        } while (kFaults[fault].waits &&
                 !(waitingFaultsLeft_ > 0 && kActions[kind].waitsSafely && user.output == device.output));
        if (kFaults[fault].waits) --waitingFaultsLeft_;
        ++figures_.faults[fault];
        note(std::string("fault: ") + kFaults[fault].name);
        sim::Instrument& bench = instrument();
        switch (fault) {
            case FAULT_DELAY:
                bench.injectFault(sim::Fault::delay(pick(40)));
                break;
            case FAULT_GARBAGE:
                bench.injectFault(sim::Fault::garbage());
                break;
            case FAULT_DISCONNECT:
                bench.injectFault(sim::Fault::disconnectAfter(pick(30)));
                break;
            case FAULT_NO_ANSWER:
                bench.injectFault(sim::Fault::noAnswer());
                break;
            case FAULT_LATE:
                bench.injectFault(sim::Fault::late(kLateMs));
                break;
            case FAULT_CUT:
                bench.injectFault(sim::Fault::cut());
                break;
            case FAULT_ENDLESS:
                bench.injectFault(sim::Fault::endless());
                break;
            default:
                break;
        }
    }

    // The fault acts within its action only; a line that went dead is plugged back in, and the
    // program finds out at its next exchange.
    void endFault() {
        sim::Instrument& bench = instrument();
        bench.clearFaults();
        if (bench.disconnected()) {
            if (online) lineLost_ = true;
            bench.reconnect();
        }
    }

    // ---- Checks --------------------------------------------------------------------------------
    std::string checkAfterAction(double pause) {
        if (!(pause <= kMaxPauseSeconds)) return "the program paused " + std::to_string(pause) + " s";
        if (UiTest_QueuedSteps() != 0) return "a dialog the soak expected did not ask";
        if (std::string f = soak::CheckWithinLimits(); !f.empty()) return "limits: " + f;
        if (std::string f = harmonicFromMirror_ ? "" : soak::CheckHarmonicContent(); !f.empty())
            return "harmonic content: " + f;
        if (std::string f = soak::CheckEditorGroups(); !f.empty()) return "editor groups: " + f;
        return "";
    }

    // A 6100/6105 amplitude typed beyond every range (the program leaves them unclamped there) is
    // refused, and the operator told so, by whichever cycle first sends it whole: a fault may have
    // kept it from every cycle of the stretch, and then the clean cycle is the one.
    static bool holdsAnAmplitudeNoRangeCovers() {
        if (model != MODEL_F6100) return false;
        for (const int id : {VAR_AC_AMPLITUDE, VAR_HARM_AMPLITUDE, VAR_INTER_AMPLITUDE, VAR_DIP_AMPLITUDE})
            for (int ch = 0; ch < MAP_CHANNELS; ++ch)
                if (MAP_Exist(id, ch) &&
                    GetFlukeRange(MAP_GetDouble(MAP_USER, id, ch), ch, nullptr, nullptr, nullptr))
                    return true;
        return false;
    }

    // The end of a stretch: the operator reconnects a line that died, then one clean cycle must
    // leave `user`, `device` and the instrument agreeing.
    std::string checkAgreement() {
        if (lineLost_ && online) {
            note("reconnect after the lost line");
            harmonicFromMirror_ = true;
            counted(UiTest_Click(mainHandle, MAIN_CMD_OPEN));
            connection(SYNC_NONE);
            if (!online) return "reconnecting to a working instrument failed";
        }
        if (!online) return "";
        instrument().execute("*CLS");
        messages.clear();
        const bool unreachable = holdsAnAmplitudeNoRangeCovers();
        MAP_UpdateDevice();
        for (const int id : messages)
            if (!(id == TEXT_CALIBRATOR_REFUSED && unreachable))
                return "the clean cycle told the operator " + std::to_string(id);
        // A value the instrument refuses (a negative amplitude typed for a 6100, whose amplitudes
        // the program leaves unclamped) stays different and goes out again with every cycle.
        bool refused = false;
        for (const std::string& e : instrument().errors())
            refused = refused || e.rfind("-222", 0) == 0 || e.rfind("-221", 0) == 0;
        if (std::string f = soak::CheckUserAgreesWithDevice(); !f.empty()) {
            if (!refused) return "user and device: " + f;
            ++figures_.refusedValues;
            note("refused by the instrument: " + f);
        }
        if (std::string f = soak::CheckInstrumentAgreesWithDevice(); !f.empty())
            return "instrument and device: " + f;
        return "";
    }
};

TEST_P(Soak, RandomActionsLeaveTheProgramSound) {
    const int actions = envInt("ORVANTA_SOAK_ACTIONS", kDefaultActions);
    // Each model its own stream of actions, from the one seed (or the model's own).
    unsigned stream = 0;
    while (std::string(kModels[stream].name) != GetParam().name) ++stream;
    const unsigned seed = static_cast<unsigned>(
        envInt("ORVANTA_SOAK_SEED", static_cast<int>(GetParam().seed != 0 ? GetParam().seed : kDefaultSeed)));
    rng_.seed(seed + stream);
    label_ = std::string(GetParam().name) + ", ORVANTA_SOAK_SEED=" + std::to_string(seed) +
             " ORVANTA_SOAK_ACTIONS=" + std::to_string(actions);
    std::printf("soak: %s\n", label_.c_str());
    std::fflush(stdout);
    Watchdog watchdog(label_);
    const auto began = std::chrono::steady_clock::now();

    connection(SYNC_PC);
    ASSERT_EQ(online, 1) << label_;
    for (int i = 0; i < actions; ++i) {
        const int stretch = i / kStretch;
        const bool faulty = stretch % kFaultEvery == kFaultEvery - 1;
        if (i % kStretch == 0) {
            ++figures_.stretches;
            if (faulty) ++figures_.faultStretches;
            waitingFaultsLeft_ = kWaitingFaultsPerStretch;
        }
        const int kind = chooseAction();
        ++figures_.actions[kind];
        messages.clear();
        if (faulty && online && chance(kFaultChance)) injectFault(kind);

        watchdog.start(i);
        const double pausedBefore = UiTest_VirtualTime();
        const auto started = std::chrono::steady_clock::now();
        kind_ = kind;
        editor_ = -1;
        const bool harmonicWasOpen = harmonicOpen();
        act(kind);
        if (!harmonicWasOpen && harmonicOpen()) harmonicFromMirror_ = false;
        if ((kind == ACT_EDITOR_BUTTON && editor_ != EDITOR_HARMONIC) || kind == ACT_CONNECTION ||
            kind == ACT_PRESET)
            harmonicFromMirror_ = true;
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const double pause = UiTest_VirtualTime() - pausedBefore;
        watchdog.done();
        figures_.maxPause = std::max(figures_.maxPause, pause);
        figures_.maxSeconds = std::max(figures_.maxSeconds, seconds);
        figures_.secondsOf[kind] += seconds;
        if (faulty) endFault();
        instrument().clearLog();

        if (const std::string fault = checkAfterAction(pause); !fault.empty()) {
            FAIL() << label_ << "\naction " << i << ": " << fault << "\nlast actions:" << trail();
        }
        if ((i + 1) % kStretch == 0 || i + 1 == actions) {
            if (const std::string fault = checkAgreement(); !fault.empty())
                FAIL() << label_ << "\nafter action " << i << ": " << fault << "\nlast actions:" << trail();
        }
    }

    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf(
        "soak: %s: %d actions in %.1f s (%d refused by dimmed or hidden controls), %d stretches, %d under "
        "faults, %d connection attempts, %d ending with a value the instrument refused; longest action "
        "%.2f s, longest pause %.1f s\n",
        GetParam().name, actions, total, figures_.refused, figures_.stretches, figures_.faultStretches,
        figures_.reconnections, figures_.refusedValues, figures_.maxSeconds, figures_.maxPause);
    std::printf("soak: actions:");
    for (int k = 0; k < ACTION_KINDS; ++k)
        std::printf(" %s %d (%d refused, %.1f s),", kActions[k].name, figures_.actions[k],
                    figures_.refusedOf[k], figures_.secondsOf[k]);
    std::printf("\nsoak: faults:");
    for (int f = 0; f < FAULT_KINDS; ++f) std::printf(" %s %d,", kFaults[f].name, figures_.faults[f]);
    std::printf("\n");
}

INSTANTIATE_TEST_SUITE_P(EveryModel, Soak, ::testing::ValuesIn(kModels),
                         [](const ::testing::TestParamInfo<SoakModel>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
