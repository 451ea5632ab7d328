#pragma once
// Talking to the calibrator: the command catalogue, the write and read paths of one variable, the
// update cycle, the per-tab mode switch and the connection with model detection. Everything goes
// through the DD_ functions; the screen is reached only through the hooks below.
// Single-threaded: every function runs on the user-interface thread.
#include <string>

// ---- Globals owned here --------------------------------------------------------------------------
// (model, online, harmonic_count, enableHarmonicPhase, enabledUnits and flukeOptions live in map/.)
extern int interfaceType;     // 0 GPIB, 1 RS-232: the interface of the last successful open
extern int instrumentHandle;  // driver handle; -1 while no connection is open

// Interface types of OpenInterface.
inline constexpr int INTERFACE_GPIB = 0;
inline constexpr int INTERFACE_RS232 = 1;

// States of the connect lamp (the lamp states of view/lamp.h).
inline constexpr int CONNECT_LAMP_OFF = 0;
inline constexpr int CONNECT_LAMP_ON = 2;  // green

// Synchronisation modes of OpenInterface.
inline constexpr int SYNC_RESET = 0;       // reset instrument and map to the defaults
inline constexpr int SYNC_CALIBRATOR = 1;  // take every setting from the instrument
inline constexpr int SYNC_PC = 2;          // reset the instrument, then send the program's settings
inline constexpr int SYNC_NONE = 3;        // leave both as they are

// ---- Hooks into the higher layers ------------------------------------------------------------------
// The shell installs these at start-up. A null hook is skipped, except where a fallback is named.
struct InstrumentHooks {
    void (*delay)(double seconds) = nullptr;         // a real pause; tests install an instant one
    void (*waitCursor)(int on) = nullptr;            // show (1) or remove (0) the wait cursor
    void (*progressVisible)(int visible) = nullptr;  // connect dialog's slide, only while it is open
    void (*progress)(int percent) = nullptr;         // set the slide and let the screen redraw
    void (*refresh)(int what) = nullptr;             // rewrite the tab sheets from `device` (0)
    void (*dimTab)(int tab, int dimmed) = nullptr;   // dim a tab sheet of the main panel
    void (*connectLed)(int state) = nullptr;         // the connect lamp: CONNECT_LAMP_OFF or _ON
    void (*disableControls)() = nullptr;             // dim the controls of absent units
    void (*setColors)() = nullptr;                   // channel colours
    void (*showModelControls)() = nullptr;           // model-dependent controls
    void (*setupHarmonicCount)() = nullptr;          // harmonic editor follows harmonic_count
    void (*refreshModLabel)() = nullptr;             // name of modulation shape 0 for `model`
    // Makes the tab sheet active as a tab change would (the shell's activation runs MAP_Activate).
    // Fallback when null: activeTab = tab and MAP_Activate(tab).
    void (*selectTab)(int tab) = nullptr;
    // An output switch has begun (1): the confirming query may take up to 30 s; or it ended (0).
    void (*outputSwitching)(int busy) = nullptr;
};

// Installs the hooks and returns the ones installed before.
InstrumentHooks SetInstrumentHooks(const InstrumentHooks& hooks);

// ---- Command catalogue and write path -------------------------------------------------------------
// The driver command of (id, ch) or -1; *type gets the argument type (0 whenever -1 is returned).
int MAP_GetCommand(int id, int ch, int* type);
// What became of one write.
enum class WriteOutcome {
    Sent,     // the instrument took it
    NotSent,  // nothing to send: no command, an absent unit, U1's fixed phase, the fundamental
    Failed,   // refused, or no answer
    Partial,  // it went to every fitted unit in turn and a refusal stopped it after some took it
    Held,     // held back on purpose, and `device` already holds the value (a synchronised T1)
    Refused,  // the instrument refused this command earlier in the connection: not sent again
};
// Sends (id, ch) of `user`.
WriteOutcome MAP_WriteDevice(int id, int ch);
// 1 when a refusal of the connected instrument left (id, ch) without a confirmed value: it stays
// different from `user` and is not sent again until the operator changes it (or reconnects).
int InstrumentRefusedValue(int id, int ch);

// ---- Read path ---------------------------------------------------------------------------------
// Queries (id, ch) and stores the answer in `device`. 1 when an answer was read and stored, else 0;
// an answer without the expected number leaves `device` as it was.
int MAP_ReadDevice(int id, int ch);
// Reads every variable from the instrument, then copies `device` to `user`.
void MAP_ReadDeviceAll();

// ---- Update cycle ------------------------------------------------------------------------------
// Sends every variable in which `user` differs from `device` and reads it back; offline, copies.
void MAP_UpdateDevice();
// The main panel's OFF: switches the outputs off and sends nothing else, so that an edit waiting in
// an open editor is not sent while they are live (offline, as MAP_UpdateDevice).
void MAP_SwitchOutputsOff();
// Switches the output off and puts the instrument into the mode of tab sheet `tab` (0..5).
void MAP_Activate(int tab);
// Sends the single-valued dip, modulation and interharmonic settings again (to every fitted unit).
void MAP_Unite();
// 1 when the connected model holds variable `id` as the map does. 0 for the amplitude, phase, on
// switch and frequency of a sheet other than the active one where the model keeps one block per
// unit: those are the operator's settings for that sheet, which the cycle mirrors without traffic
// and which go out when the sheet is activated.
int MAP_Live(int id);

// ---- Connection ----------------------------------------------------------------------------------
// type 0 GPIB ("address") or 1 RS-232 ("port,baud"); sync one of SYNC_*. 1 when a supported model
// answered and the connection is set up, else 0 (the operator is told with TEXT_CALIBRATOR_NOT_FOUND).
int OpenInterface(int type, const char* connection, int sync);
void CloseInterface();
// The four fields of the identification answer (maker, model, serial number, firmware), blanks
// around each removed. All empty until a connection identified a model.
struct InstrumentIdentity {
    std::string maker, model, serial, firmware;
};
// What the instrument of the last connection attempt said it is; empty when no model was identified.
const InstrumentIdentity& IdentifiedInstrument();
// Resets the instrument and `device` to the defaults.
void MAP_ResetDevice();
// After MAP_ResetDevice: sends every variable in which `user` differs from `device`, then enables
// the fitted units and puts the instrument into the active sheet's mode, as a connection ends.
void MAP_UpdateAfterReset();
// 1 while the outputs of the last instrument may be live though the program could not confirm
// them off (its line was lost, or it fell silent at the switch-off on disconnecting); the next
// connection switches them off and clears it. The screen must not show them as off meanwhile.
int OutputsUnknown();

// What the line to the calibrator did last, for the status bar.
enum InstrumentLine : int {
    INSTRUMENT_LINE_NONE = 0,       // offline, and no line was lost since the last connection
    INSTRUMENT_LINE_ANSWERING = 1,  // online, the last exchange was answered
    INSTRUMENT_LINE_SILENT = 2,     // online, the last exchange went unanswered
    INSTRUMENT_LINE_LOST = 3,       // offline because the line was lost
};
int InstrumentLineState();
// The connection string of the last line opened ("7", "3,9600"), with interfaceType its interface.
const std::string& InstrumentConnection();
