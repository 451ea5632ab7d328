// Connection: open the line, identify the model, set it up and bring map and instrument into
// agreement; close; reset.
#include <charconv>
#include <cstring>
#include <string>

#include "i18n/message.h"
#include "instrument/commands.h"
#include "instrument/driver_problems.h"
#include "instrument/instrument_internal.h"
#include "instrument/models.h"
#include "platform/ddriver/ddriver.h"

namespace {
std::string openedConnection;  // the connection string of the last line opened
}  // namespace

namespace {

// Integers separated by commas (blanks allowed around them). False unless all `count` were read.
bool readInts(const char* text, int* values, int count) {
    const char* end = text + std::strlen(text);
    const char* p = text;
    for (int i = 0; i < count; ++i) {
        while (p < end && (*p == ' ' || *p == '\t')) ++p;
        if (p < end && *p == '+') ++p;
        const auto result = std::from_chars(p, end, values[i]);
        if (result.ec != std::errc{}) return false;
        p = result.ptr;
        while (p < end && (*p == ' ' || *p == '\t')) ++p;
        if (i + 1 < count) {
            if (p >= end || *p != ',') return false;
            ++p;
        }
    }
    return true;
}

int queryInts(int command, int* values, int count) {
    char answer[kSetupAnswerSize];
    answer[0] = '\0';
    if (DD_get(instrumentHandle, command, answer, sizeof answer) != 0) return 0;
    return readInts(answer, values, count) ? 1 : 0;
}

void setUnitsOfPhases(const int* phases) {
    for (int p = 0; p < MAP_PHASES; ++p)
        enabledUnits[p] = enabledUnits[p + MAP_PHASES] = phases[p] != 0 ? 1 : 0;
}

void readOptions() {
    int options[MAP_FLUKE_OPTIONS];
    if (queryInts(CMD_FITTED, options, MAP_FLUKE_OPTIONS)) {
        static constexpr int order[MAP_FLUKE_OPTIONS] = {0, 3, 1, 4, 2, 5, 6, 7};
        for (int i = 0; i < MAP_FLUKE_OPTIONS; ++i) flukeOptions[order[i]] = options[i];
    }
}

void readFittedUnits(FittedQuery how) {
    switch (how) {
        case FittedQuery::AllFitted:
            for (int& unit : enabledUnits) unit = 1;
            break;
        case FittedQuery::PhaseFlags: {
            // An answer that cannot be read leaves every unit taken as fitted.
            int phases[MAP_PHASES];
            if (queryInts(CMD_FITTED, phases, MAP_PHASES)) setUnitsOfPhases(phases);
            break;
        }
        case FittedQuery::PhaseQueries: {
            int phases[MAP_PHASES] = {1, 1, 1};
            for (int p = 0; p < MAP_PHASES; ++p) {
                int fitted = 1;
                if (queryInts(CMD_PHASE_FITTED + p, &fitted, 1)) phases[p] = fitted;
            }
            setUnitsOfPhases(phases);
            break;
        }
    }
}

void setUp(const InstrumentModelRow& row) {
    DD_driver_file(row.commandFile);
    if (!MAP_ModelRow(row.model).dcSheet && Hooks().dimTab) Hooks().dimTab(TAB_DC, 1);
    if (row.remote) DD_set(instrumentHandle, CMD_REMOTE, nullptr);
    DD_set(instrumentHandle, CMD_CLEAR_AT_CONNECT, nullptr);
    int overRange = 0;
    if (row.overRangeQuery && queryInts(CMD_HARMONIC_OVER_RANGE, &overRange, 1) && overRange != 0)
        enableHarmonicPhase = 0;
    readFittedUnits(row.fitted);
    if (row.optionWords) readOptions();
}

bool names(const InstrumentModelRow& row, const InstrumentIdentity& id) {
    for (const char* token : row.tokens)
        if (IdentityNames(id, token)) return true;
    return false;
}

// Finds the model by the fields of the identification answer; -1 when it names none we know.
int identify(const char* answer) {
    const InstrumentIdentity id = ParseIdentity(answer);
    for (const InstrumentModelRow& row : INSTRUMENT_MODEL_ROWS) {
        if (!names(row, id)) continue;
        model = row.model;
        harmonic_count = MAP_ModelRow(row.model).harmonicCount;
        enableHarmonicPhase = 1;
        NoteIdentity(id);
        setUp(row);
        return 0;
    }
    return -1;
}

int open(int type, const char* connection) {
    int numbers[2] = {0, 0};
    if (!connection) return -1;
    if (type == INTERFACE_GPIB) {
        if (!readInts(connection, numbers, 1)) return -1;
        return DD_init_gpib(numbers[0], &instrumentHandle);
    }
    if (type == INTERFACE_RS232) {
        if (!readInts(connection, numbers, 2)) return -1;
        return DD_init_rs232(numbers[0], numbers[1], 1.0, 0, 8, 1, 0, 0, 0, &instrumentHandle);
    }
    return -1;
}

// The instrument keeps no editing groups, and what it holds may differ from channel to channel:
// after its settings were taken every channel leads its own group, so that no group claims a
// content its members do not share.
void leadOwnGroups() {
    for (int id :
         {VAR_DC_GROUP, VAR_AC_GROUP, VAR_HARM_GROUP, VAR_INTER_GROUP, VAR_DIP_GROUP, VAR_MOD_GROUP}) {
        for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
            int own = ch;
            MAP_SetVariable(MAP_USER, id, ch, &own);
            own = ch;
            MAP_SetVariable(MAP_DEVICE, id, ch, &own);
        }
    }
}

void selectTab(int tab) {
    if (Hooks().selectTab) {
        Hooks().selectTab(tab);
        return;
    }
    activeTab = tab;
    MAP_Activate(tab);
}

// A reset leaves the units disabled and the instrument in no sheet's mode: the end of a
// connection and of a recall while connected.
void enableUnitsAndActivate() {
    ForgetSilence();
    if (InstrumentModelOf(model).unitRemote)
        for (int k = 0; k < MAP_CHANNELS && !InstrumentSilent(); ++k)
            if (ChannelFitted(k)) NoteStatus(DD_set(instrumentHandle, CMD_UNIT_REMOTE + k, "ON"));
    if (Hooks().showModelControls) Hooks().showModelControls();
    if (!MAP_ModelRow(model).dcSheet && activeTab == TAB_DC)
        selectTab(TAB_AC);
    else
        MAP_Activate(activeTab);
}

// Offline, nothing reaches the calibrator any more: outputs left on would stay live behind a
// screen that shows them off. They are switched off while the line is still open, alone and in
// the forms of the model still connected; nothing else is sent. False when the instrument did not
// answer: then they may still be live, and the screen must say so.
bool switchOffBeforeClosing() {
    if (!online || !OutputsMayBeOn()) return true;
    ForgetSilence();
    int off = 0;
    MAP_SetVariable(MAP_USER, VAR_OUTPUT, 0, &off);
    SwitchOutput();
    if (!InstrumentSilent()) return true;
    SetOutputsUnknown(true);
    Message(LineLost() ? TEXT_LINE_LOST : TEXT_CALIBRATOR_NOT_FOUND);
    return false;
}

void closeLine(bool answering) {
    if (online && answering && interfaceType == INTERFACE_RS232) DD_set(instrumentHandle, CMD_LOCAL, "");
    if (instrumentHandle >= 0) DD_close(instrumentHandle);
    instrumentHandle = -1;
    online = 0;
}

// Switches live outputs off and closes the line. The mirror then becomes the operator's copy,
// converted as the model still connected keeps it; unless the line was found lost: then what the
// operator set is kept, for the next connection to send.
void letGo() {
    const bool answering = switchOffBeforeClosing();
    const bool lost = LineLost();
    closeLine(answering);
    ForgetLostLine();
    if (!lost) MAP_Copy(MAP_DEVICE, MAP_USER);
}

// The screen offline, and the offline cycle that mirrors `user` again.
void showOffline() {
    const InstrumentHooks& hooks = Hooks();
    if (hooks.connectLed) hooks.connectLed(CONNECT_LAMP_OFF);
    for (int& unit : enabledUnits) unit = 1;
    if (hooks.disableControls) hooks.disableControls();
    if (hooks.setColors) hooks.setColors();
    if (hooks.refreshModLabel) hooks.refreshModLabel();
    MAP_Activate(activeTab);
}

}  // namespace

int OpenLine(int type, const char* connection) {
    return open(type, connection);
}

int IdentifiedModel(const char* answer) {
    const InstrumentIdentity id = ParseIdentity(answer);
    for (const InstrumentModelRow& row : INSTRUMENT_MODEL_ROWS)
        if (names(row, id)) return row.model;
    return MODEL_NONE;
}

int OpenInterface(int type, const char* connection, int sync) {
    // The old connection is let go in the forms and conventions of its own model; the screen then
    // shows no model.
    letGo();
    model = MODEL_NONE;
    ForgetIdentity();
    ForgetRefusals();
    ForgetUnitLevels();
    showOffline();
    const InstrumentHooks& hooks = Hooks();

    int status = open(type, connection);
    // A file of the driver's that cannot be used is the failure the operator is told of, not a
    // calibrator that was not found.
    bool told = ReportDriverProblems() != 0;
    if (status == 0) {
        InstrumentDelay(1.0);
        interfaceType = type;
        openedConnection = connection != nullptr ? connection : "";
        DD_driver_file(INSTRUMENT_IDENTIFY_FILE);
        told = ReportDriverProblems() != 0;
        if (type == INTERFACE_RS232) DD_set(instrumentHandle, CMD_IDENTIFY, "");
        char answer[kSetupAnswerSize];
        answer[0] = '\0';
        status = told ? -1 : DD_get(instrumentHandle, CMD_IDENTIFY, answer, sizeof answer);
        if (status == 0) {
            status = identify(answer);
            if (status == 0 && ReportDriverProblems() != 0) {
                status = ForgetModel();
                told = true;
            }
            if (hooks.setupHarmonicCount) hooks.setupHarmonicCount();
            // Every model names the first modulation shape its own way, and not every model has DC
            // power: the label and the DC sheet must not keep what an earlier model left.
            if (hooks.refreshModLabel) hooks.refreshModLabel();
            if (status == 0 && MAP_ModelRow(model).dcSheet && hooks.dimTab) hooks.dimTab(TAB_DC, 0);
        }
    }
    // Fold the swap store back first: while the flicker sheet is active, or was the last of the two
    // sharing sheets on show, the shared stretch holds the flicker contents, and rebuilding the
    // store from it would overwrite the parked harmonics.
    SWAP_Close();
    MAP_CheckAll(MAP_USER);
    SWAP_Init();

    if (model != MODEL_NONE) {  // a row named the instrument
        if (hooks.disableControls) hooks.disableControls();
        if (hooks.setColors) hooks.setColors();
        online = 1;
        ForgetLostLine();
        NoteLineOpened();
        // The activation below switches the outputs off and reads them back.
        SetOutputsUnknown(false);
        if (hooks.connectLed) hooks.connectLed(CONNECT_LAMP_ON);
        switch (sync) {
            case SYNC_RESET:
                MAP_ResetDevice();
                MAP_Copy(MAP_DEVICE, MAP_USER);
                SWAP_Init();
                break;
            case SYNC_CALIBRATOR:
                MAP_ResetStructure(MAP_DEVICE);
                MAP_ReadDeviceAll();
                leadOwnGroups();
                // On the flicker sheet the instrument's harmonic block holds the flicker settings:
                // they are the flicker contents, and the parked harmonic contents stay as they were.
                if (activeTab == TAB_FLICKER) SWAP_Close();
                SWAP_Init();
                if (InstrumentModelOf(model).unitCopies) MAP_Unite();
                break;
            case SYNC_PC:
                MAP_ResetDevice();
                MAP_UpdateDevice();
                break;
            default:
                break;
        }
        if (online) enableUnitsAndActivate();
        // A line lost while setting up has taken the program offline and told the operator.
        if (!online) {
            status = -1;
            told = true;
        }
    }
    if (status != 0 && !told) Message(TEXT_CALIBRATOR_NOT_FOUND);
    return status == 0 ? 1 : 0;
}

void CloseInterface() {
    letGo();
    showOffline();
}

void LeaveLostLine() {
    // Nothing more goes out on the dead line, and what the operator set stays in `user`.
    closeLine(false);
    ForgetLostLine();
    showOffline();
}

void MAP_UpdateAfterReset() {
    MAP_UpdateDevice();
    if (online) enableUnitsAndActivate();
}

void MAP_ResetDevice() {
    DD_set(instrumentHandle, CMD_RESET, "");
    ForgetUnitLevels();
    InstrumentDelay(1.0);
    DD_set(instrumentHandle, CMD_CLEAR_AFTER_RESET, "");
    if (const char* depth = InstrumentModelOf(model).resetModDepth)
        for (int k = 0; k < MAP_CHANNELS; ++k)
            if (ChannelFitted(k)) DD_set(instrumentHandle, CMD_MOD_DEPTH + k, depth);
    MAP_ResetStructure(MAP_DEVICE);
    // A model without DC outputs holds no DC settings for a reset to change: the mirror keeps the
    // operator's, or they would differ for ever with nothing to send them to.
    if (!MAP_ModelRow(model).dcSheet) device.dc = user.dc;
}

const std::string& InstrumentConnection() {
    return openedConnection;
}
