#pragma once
// Helpers shared by the instrument files; not part of the interface.
#include <cstddef>
#include <string>

#include "instrument/instrument.h"
#include "map/map.h"

// The installed hooks (never null pointers to the struct; members may be null).
const InstrumentHooks& Hooks();
// A pause the instrument needs (after an open, a reset, the output switch); instant when no delay
// hook is installed.
void InstrumentDelay(double seconds);
void InstrumentWaitCursor(int on);

// A double as plain decimal text with a point, whatever the locale, and the fewest digits that read
// back as the same double.
std::string NumberText(double value);
// The decimal number at the start of text (leading blanks skipped), read no further than `size`
// bytes. It must end at the end of the text or at a blank, comma or semicolon. False when there is
// none; *value is then untouched.
bool ParseNumber(const char* text, std::size_t size, double* value);
// 1 when text begins with prefix, compared without regard to case.
bool BeginsWith(const char* text, const char* prefix);

// Driver time-outs, in tenths of a second: the usual one, and the output switch's, which takes
// its time.
inline constexpr int kUsualTimeout = 10;
inline constexpr int kOutputSwitchTimeout = 300;

// Answer buffers: 1000 bytes for the read path and the update cycle, 200 for the connection.
inline constexpr std::size_t kAnswerSize = 1000;
inline constexpr std::size_t kSetupAnswerSize = 200;

// The identification answer split at its commas into maker, model, serial number and firmware
// (missing fields empty; a fourth comma and what follows stay in the firmware).
InstrumentIdentity ParseIdentity(const char* answer);
// A model row's token names the instrument: "Maker,Model" where the maker field is Maker and the
// model field is Model or Model with a letter variant after it ("Fluke,6100" takes 6100A and
// 6100B); a token without a comma asks the model field alone. Letter case does not count.
bool IdentityNames(const InstrumentIdentity& id, const char* token);
// Keeps the identified instrument for the screen and writes it to the traffic log.
void NoteIdentity(const InstrumentIdentity& id);
void ForgetIdentity();

// The channel's number inside its kind: U1..U3 and I1..I3 both give 1..3.
inline int PhaseNumber(int ch) {
    return MapIsVoltage(ch) ? ch + 1 : ch - MAP_PHASES + 1;
}
inline const char* KindWord(int ch) {
    return MapIsVoltage(ch) ? "VOLT" : "CURR";
}

// harmonic_count bounded to the rows the record has.
inline int HarmonicCount() {
    return harmonic_count < 0 ? 0 : harmonic_count > MAP_HARMONICS ? MAP_HARMONICS : harmonic_count;
}
// A channel index whose output unit is fitted.
bool ChannelFitted(int ch);

// Every status a DD_ call returns passes through NoteStatus. A time-out or a lost line means the
// instrument has stopped answering: the update cycle then stops sending (InstrumentSilent) rather
// than pay a time-out for every variable left. ForgetSilence starts a new cycle.
void NoteStatus(int status);
bool InstrumentSilent();
void ForgetSilence();
// Exchanges that met a silent instrument (a time-out or a lost line) since the start: what a
// vanished instrument has cost.
int SilentExchanges();
// The driver reported the line lost while online; it fails every exchange until the next open.
bool LineLost();
// A connection was made: a line lost before it is no longer news.
void NoteLineOpened();
void ForgetLostLine();
// After an operation that met the silence: a lost line takes the program offline (LeaveLostLine)
// with TEXT_LINE_LOST, a time-out is told with TEXT_CALIBRATOR_NOT_FOUND. Nothing when all answered.
void ReportSilence();
// Goes offline from a lost line: the line closed, the screen offline, the operator's settings kept
// in `user` (and mirrored, as offline).
void LeaveLostLine();
// The output is on, or being switched on, in either copy.
bool OutputsMayBeOn();
// Whether the last instrument may have live outputs that the program could not switch off.
void SetOutputsUnknown(bool unknown);

// The fundamental a harmonic's percentage is taken of where the model sets harmonics in the
// channel's unit: the live sheet's amplitude of channel ch as the instrument holds it.
double HarmonicFundamental(int ch);
// The whole of the fundamental, in the percent the map holds harmonic amplitudes in.
inline constexpr double kWholeFundamental = 100;

// The mirror takes the operator's setting of (id, ch) as it is, without traffic (a sheet that is
// not live on a model with one block per unit).
void MirrorUser(int id, int ch);

// Switches the outputs off as the main panel's OFF button does (user's VAR_OUTPUT to 0 and an
// update cycle).
void SwitchOutputsOff();

// While one lives (the update cycle), a combined dip/swell line that a unit has accepted is not sent
// to it again with the same text: the line carries several variables, and each of them that
// changed would otherwise send it once more.
struct OncePerCycle {
    OncePerCycle();
    ~OncePerCycle();
    OncePerCycle(const OncePerCycle&) = delete;
    OncePerCycle& operator=(const OncePerCycle&) = delete;
};
// True when `text` under `command` was accepted earlier in the living cycle; always false outside one.
bool SentThisCycle(int command, const std::string& text);
void NoteSentThisCycle(int command, const std::string& text);
// Opens the line as a connection does (instrumentHandle); the driver's status.
int OpenLine(int type, const char* connection);
// The model the identification answer names, MODEL_NONE for none; changes nothing.
int IdentifiedModel(const char* answer);

// ---- Refused commands -------------------------------------------------------------------------
// A model whose command file has a status query (CMD_STATUS) tells a command it refused from an
// instrument that has gone: after a time-out, or after a read-back that disagrees with what was
// sent, one probe asks. A refused command is not sent again until the next connection, and the
// operator hears of it once. A model without the query keeps taking a time-out for silence.
struct StatusProbe {
    bool answered = false;  // false: no status query, or the instrument was silent (noted as such)
    // The line is in step (the operation-complete query said 1) and the status read as one: only
    // then may a read-back taken after it count as the instrument's.
    bool inStep = false;
    int bits = 0;
    std::string answer;
};
StatusProbe ProbeStatus();
// A command is named by its text without argument: the command file's for a number, the program's
// own for the complete texts (harmonics). Empty when the command file has no such text.
std::string QueryName(int command);
std::string SetName(int command);
bool CommandRefused(const std::string& name);
// Whether this connection has refused any command: the names are looked up only then.
bool AnyCommandRefused();
// The name of the set that carries variable (id, ch); empty when it has none.
std::string VariableSetName(int id, int ch);
// A 6100/6105 amplitude in `user` that no range covers (the map leaves them unclamped there): the
// instrument refuses the value, whatever error it reports for its text (a number too long to read
// is a command error).
bool AmplitudeBeyondEveryRange(int id, int ch);
// The level a 6100/6105 unit was last given by this program in this connection, negative while
// unknown (another model, a new connection, a reset).
double UnitLevel(int ch);
// The levels the program gave the units are unknown again: a new connection, a reset.
void ForgetUnitLevels();
// Whether a refusal has touched (id, ch) in this connection.
bool RefusalTouched(int id, int ch);
// After a time-out of the query `name` (of variable (id, ch), -1 for none): probes. True when the
// status says the instrument refused it; false when it says nothing of an error (the answer was
// lost, the instrument is there), or the instrument is silent or the model has no probe: the
// time-out is then noted as silence.
bool RefusedAfterTimeout(const std::string& name, int id, int ch);
// Takes `name` as refused: written to the traffic log with the instrument's answer, told to the
// operator once per connection, and (id, ch) kept different from then on. A command the instrument
// did not know is not sent again (wholeCommand); one that refused a value goes out again with
// another one.
void NoteRefused(const std::string& name, const std::string& answer, int id, int ch,
                 bool wholeCommand = true);
// The value in `user` went out but cannot be confirmed (its read-back is refused, or the instrument
// refused the value): the cycle does not send it again until the operator changes it.
void HoldValue(int id, int ch);
bool HeldBack(int id, int ch);
// Every variable a refusal touched compares as different, whatever filled the mirror since.
void UnconfirmRefused();
// A new connection starts with no refusals.
void ForgetRefusals();

// Writes `user`'s VAR_OUTPUT alone, waits for the instrument to confirm the switch, and reads it
// back; stops at the first exchange that meets a silent instrument.
void SwitchOutput();
