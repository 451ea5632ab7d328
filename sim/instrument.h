#pragma once
// A simulated three-phase power calibrator as the program sees it over GPIB or RS-232: the command
// language of one model, the state behind it, fitted units and options, an error queue, a log of
// every message received, and faults that act on the answers a Link delivers.
// All members are thread-safe: a pty or TCP endpoint may serve the instrument while a test looks on.
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace sim {

// A fault acts on what the instrument's Links deliver. One-shot faults act once and are gone; persistent ones
// act on every answer (or, for Disconnect, once) until clearFaults().
struct Fault {
    enum class Kind {
        Delay,       // the answer arrives delayMs after the query
        NoAnswer,    // a query is executed but its answer never comes
        LateAnswer,  // like Delay, meant to outlast the controller's time-out: it waits for the next read
        Garbage,     // the answer is replaced by bytes (default: NUL, 0xFF and random bytes, then "\n")
        Cut,         // the first half of the answer, no terminator
        Endless,     // bytes keep coming, without terminator, until the controller sends again
        Disconnect,  // the line dies once afterCommands more messages were executed (0: at once)
        Refuse,      // a set is not executed and an execution error is queued; the line stays quiet
    };
    Kind kind = Kind::Delay;
    int delayMs = 0;        // Delay, LateAnswer
    std::string bytes;      // Garbage: the bytes to send instead of the answer (empty: the default)
    int afterCommands = 0;  // Disconnect: messages still executed before the line goes dead
    bool persistent = false;
    std::string message;  // acts only on this message (exactly as received); empty: on the next one

    static Fault delay(int ms) { return Make(Kind::Delay, ms); }
    static Fault late(int ms) { return Make(Kind::LateAnswer, ms); }
    static Fault noAnswer() { return Make(Kind::NoAnswer); }
    static Fault garbage(std::string bytes = {}) {
        Fault f = Make(Kind::Garbage);
        f.bytes = std::move(bytes);
        return f;
    }
    static Fault cut() { return Make(Kind::Cut); }
    static Fault endless() { return Make(Kind::Endless); }
    static Fault refuse() { return Make(Kind::Refuse); }
    static Fault disconnectAfter(int messages) {
        Fault f = Make(Kind::Disconnect);
        f.afterCommands = messages;
        return f;
    }
    // The same fault on every answer until cleared.
    Fault always() const {
        Fault f = *this;
        f.persistent = true;
        return f;
    }
    // The fault waits for this message (a query for the faults on answers, a set for Refuse).
    Fault on(std::string target) const {
        Fault f = *this;
        f.message = std::move(target);
        return f;
    }
    bool actsOn(const std::string& received) const { return message.empty() || message == received; }

private:
    static Fault Make(Kind kind, int ms = 0) {
        Fault f;
        f.kind = kind;
        f.delayMs = ms;
        return f;
    }
};

class Instrument {
public:
    // "Q417", "F6003", "F6100" or "F6105"; nullptr for anything else.
    static std::shared_ptr<Instrument> Create(const std::string& model);
    static std::vector<std::string> Models();

    ~Instrument();
    Instrument(const Instrument&) = delete;
    Instrument& operator=(const Instrument&) = delete;

    const std::string& model() const { return model_; }
    int harmonicCount() const { return harmonics_; }

    // One complete program message without its terminator: executes it and returns the answer of a
    // query (without terminator), or nothing for a set or a message in error. Faults are not applied
    // here; a Link applies them. Everything received is logged.
    std::optional<std::string> execute(const std::string& message);

    // Fitted output units per phase 0..2 (voltage and current of a phase go together); all fitted
    // by default. A message addressed to an absent unit queues -241 and changes nothing.
    void setPhaseFitted(int phase, bool fitted);
    bool phaseFitted(int phase) const;
    // Option words of a 6100/6105 in *OPT? order: P1 V, P1 I, P2 V, P2 I, P3 V, P3 I, N V, N I
    // (bit 0: 80 A option, bit 6: 50 A option on a current unit).
    void setOptions(const std::array<int, 8>& options);
    std::array<int, 8> options() const;

    // A 6100/6105 lists the single harmonic sets HARMonic<n>:AMPLitude and :PANGle as queries only: a
    // strict instrument refuses them as the real one would (-113). Strict by default; off takes them.
    void setStrict(bool strict);

    // Makes the instrument forget a command (its header in any spelling, without "?"), as a model
    // or firmware without it would: the set form, the query form or both are then refused as an
    // undefined header (-113, a command error), and the query gets no answer. False when the
    // instrument has no such command.
    bool removeCommand(const std::string& header, bool set = true, bool query = true);

    // Every message received, in order, exactly as sent (terminator stripped).
    std::vector<std::string> log() const;
    void clearLog();

    // State behind the commands, by property name (see docs/instruments/); for tests.
    std::optional<double> number(const std::string& property) const;
    std::optional<std::string> text(const std::string& property) const;
    // Every property with its answer text, to compare a whole state.
    std::map<std::string, std::string> snapshot() const;
    // The SCPI error queue as SYST:ERR? would answer it, oldest first; not consumed.
    std::vector<std::string> errors() const;
    // Not 0 when the harmonic content of a fitted channel is beyond what the output can produce.
    int harmonicOverRange() const;
    // Back to the power-on state (*RST plus an empty error queue); fitted units, options, log and
    // faults stay.
    void reset();

    void injectFault(const Fault& fault);
    void clearFaults();
    // The line is dead: a Disconnect fault fired. reconnect() plugs the instrument back in.
    bool disconnected() const;
    void reconnect();

    // For Links. admitMessage() is asked before each message: false once the line is dead (a
    // Disconnect fault ran out; that message is not executed). refuses() is asked next: true when a
    // Refuse fault takes the message (a set), which is then logged, not executed, and answered by an
    // execution error in the queue. takeAnswerFault() gives the fault that acts on the answer to the
    // message just executed. Both consume a one-shot fault.
    bool admitMessage();
    bool refuses(const std::string& message);
    std::optional<Fault> takeAnswerFault(const std::string& message);

private:
    Instrument(std::string model, int harmonics);
    struct State;
    std::unique_ptr<State> s_;
    mutable std::mutex mutex_;
    std::string model_;
    int harmonics_;
};

// The in-process bench: the instruments that answer at a GPIB address or a COM port number (one
// table for both), shared by the driver's built-in transport and the tests. An address is served on
// first use by a fresh instrument of the bench model (F6100 unless set).
std::shared_ptr<Instrument> BenchShared(int address);
Instrument& Bench(int address);
// Puts a fresh instrument of this model at the address; an unknown model leaves the address as it was
// and returns the instrument there.
Instrument& PlaceOnBench(int address, const std::string& model);
void SetBenchModel(const std::string& model);
// Empties the bench and sets the bench model back to F6100.
void ResetBench();

}  // namespace sim
