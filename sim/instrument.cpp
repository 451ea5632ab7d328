/*
 * Guards one simulated machine with a mutex and adds what surrounds it: the message log and the
 * injected faults. For each message a Link is meant to ask admitMessage(), then refuses(), then
 * call execute() and at last takeAnswerFault(); each takes the lock by itself, so other callers
 * may come in between. The mutex is not recursive, which is why the methods work on s_ directly
 * and do not call one another. The model name and harmonic count are fixed at construction and
 * read without the lock.
 */
#include "sim/instrument.h"

#include "sim/machine.h"
#include "sim/scpi.h"

namespace sim {

struct Instrument::State {
    detail::Machine machine;
    std::vector<std::string> log;
    std::vector<Fault> faults;  // faults on answers, first one acts first
    int disconnectIn = -1;      // messages left before the line dies; -1: no such fault
    bool dead = false;
};

Instrument::Instrument(std::string model, int harmonics)
    : s_(std::make_unique<State>()), model_(std::move(model)), harmonics_(harmonics) {}

// Defined here, where State is complete, because the unique_ptr needs the whole type to delete it.
Instrument::~Instrument() = default;

std::vector<std::string> Instrument::Models() {
    return {"Q417", "F6003", "F6100", "F6105"};
}

std::shared_ptr<Instrument> Instrument::Create(const std::string& model) {
    // Built before the instrument, since the constructor takes the harmonic count that the model's
    // builder leaves in it.
    detail::Machine machine;
    if (model == "Q417" || model == "F6003")
        detail::BuildPowerModel(machine, model);
    else if (model == "F6100" || model == "F6105")
        detail::BuildFlukeModel(machine, model);
    else
        return nullptr;
    // The constructor is private, so make_shared could not reach it.
    std::shared_ptr<Instrument> instrument(new Instrument(model, machine.harmonics));
    instrument->s_->machine = std::move(machine);
    return instrument;
}

std::optional<std::string> Instrument::execute(const std::string& message) {
    std::lock_guard lock(mutex_);
    // Logged before it is executed, so a message in error appears in the log too.
    s_->log.push_back(message);
    return s_->machine.execute(message);
}

void Instrument::setPhaseFitted(int phase, bool fitted) {
    std::lock_guard lock(mutex_);
    // A phase outside 0..2 is ignored here, and phaseFitted() answers false for it.
    if (phase >= 0 && phase < 3) s_->machine.fitted[static_cast<std::size_t>(phase)] = fitted;
}

bool Instrument::phaseFitted(int phase) const {
    std::lock_guard lock(mutex_);
    return phase >= 0 && phase < 3 && s_->machine.fitted[static_cast<std::size_t>(phase)];
}

void Instrument::setOptions(const std::array<int, 8>& options) {
    std::lock_guard lock(mutex_);
    s_->machine.options = options;
}

std::array<int, 8> Instrument::options() const {
    std::lock_guard lock(mutex_);
    return s_->machine.options;
}

void Instrument::setStrict(bool strict) {
    std::lock_guard lock(mutex_);
    s_->machine.strict = strict;
}

bool Instrument::removeCommand(const std::string& header, bool set, bool query) {
    std::lock_guard lock(mutex_);
    auto canonical = scpi::CanonicalHeader(header);
    if (!canonical) return false;
    // Where the SOURce node is optional, the table is searched without it: "SOUR:X" loses its
    // first five characters and is looked up as "X".
    if (s_->machine.optionalSource && canonical->rfind("SOUR:", 0) == 0) canonical->erase(0, 5);
    const auto it = s_->machine.dialogues.find(*canonical);
    if (it == s_->machine.dialogues.end()) return false;
    // The entry stays in the table with its forms switched off, so removing the same command again
    // still returns true.
    if (set) it->second.settable = false;
    if (query) it->second.queryable = false;
    return true;
}

std::vector<std::string> Instrument::log() const {
    std::lock_guard lock(mutex_);
    return s_->log;
}

void Instrument::clearLog() {
    std::lock_guard lock(mutex_);
    s_->log.clear();
}

std::optional<double> Instrument::number(const std::string& property) const {
    std::lock_guard lock(mutex_);
    auto it = s_->machine.props.find(property);
    if (it == s_->machine.props.end()) return std::nullopt;
    return it->second.value;
}

std::optional<std::string> Instrument::text(const std::string& property) const {
    std::lock_guard lock(mutex_);
    if (s_->machine.props.count(property) == 0) return std::nullopt;
    return s_->machine.answer(property);
}

std::map<std::string, std::string> Instrument::snapshot() const {
    std::lock_guard lock(mutex_);
    std::map<std::string, std::string> out;
    // One lock covers the whole loop, so no message can change the state half-way through the
    // copy.
    for (const auto& [name, p] : s_->machine.props) out[name] = s_->machine.answer(name);
    return out;
}

std::vector<std::string> Instrument::errors() const {
    std::lock_guard lock(mutex_);
    return s_->machine.errorTexts();
}

int Instrument::harmonicOverRange() const {
    std::lock_guard lock(mutex_);
    return s_->machine.harmonicOverRange();
}

void Instrument::reset() {
    std::lock_guard lock(mutex_);
    s_->machine.resetProperties();
    s_->machine.clearErrors();
}

void Instrument::injectFault(const Fault& fault) {
    std::lock_guard lock(mutex_);
    if (fault.kind != Fault::Kind::Disconnect) {
        s_->faults.push_back(fault);
    } else if (fault.afterCommands <= 0) {
        s_->dead = true;
    } else {
        // A Disconnect fault is kept as this countdown and not in faults; a second one replaces
        // the count still running.
        s_->disconnectIn = fault.afterCommands;
    }
}

void Instrument::clearFaults() {
    std::lock_guard lock(mutex_);
    s_->faults.clear();
    // Stops a countdown but does not revive a line already dead; that takes reconnect(), which in
    // turn leaves the queued faults alone.
    s_->disconnectIn = -1;
}

bool Instrument::disconnected() const {
    std::lock_guard lock(mutex_);
    return s_->dead;
}

void Instrument::reconnect() {
    std::lock_guard lock(mutex_);
    s_->dead = false;
    s_->disconnectIn = -1;
}

bool Instrument::admitMessage() {
    std::lock_guard lock(mutex_);
    if (s_->dead) return false;
    // The line dies on the message after the last one allowed. With a count of 2, the first
    // message leaves 1, the second leaves 0, and the third finds 0 and is turned away. Until then
    // disconnected() is false; at -1 nothing is counted.
    if (s_->disconnectIn == 0) {
        s_->dead = true;
        s_->disconnectIn = -1;
        return false;
    }
    if (s_->disconnectIn > 0) --s_->disconnectIn;
    return true;
}

bool Instrument::refuses(const std::string& message) {
    std::lock_guard lock(mutex_);
    if (message.find('?') != std::string::npos) return false;  // a query is answered
    for (auto it = s_->faults.begin(); it != s_->faults.end(); ++it) {
        if (it->kind != Fault::Kind::Refuse || !it->actsOn(message)) continue;
        // The erase invalidates the iterator, which is harmless only because the function returns
        // without another step of the loop.
        if (!it->persistent) s_->faults.erase(it);
        // A refused message does not get as far as execute(), so its log entry is made here.
        s_->log.push_back(message);
        s_->machine.error(detail::kExecutionError);
        return true;
    }
    return false;
}

std::optional<Fault> Instrument::takeAnswerFault(const std::string& message) {
    std::lock_guard lock(mutex_);
    for (auto it = s_->faults.begin(); it != s_->faults.end(); ++it) {
        // Refuse faults are left for refuses(). The earliest match wins, so a persistent fault
        // without a message hides the answer faults queued after it.
        if (it->kind == Fault::Kind::Refuse || !it->actsOn(message)) continue;
        // Copied first, because the erase below destroys the original.
        Fault fault = *it;
        if (!fault.persistent) s_->faults.erase(it);
        return fault;
    }
    return std::nullopt;
}

}  // namespace sim
