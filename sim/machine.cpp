/*
 * Interprets program messages against a table of dialogues and a table of named properties.
 * execute() splits a message into units; executeUnit() finds the dialogue for each header, then
 * calls its own handler or falls back on the property form, where assign() and parse() check and
 * store values and answer() formats them. Failures do not throw but go through error(), which
 * fills both the error queue and the event status bits that later queries read out. The tables
 * must be filled before messages arrive, and AddCommon() supplies the entries shared by the
 * models.
 */
#include "sim/machine.h"

#include <cmath>

namespace sim::detail {
namespace {

const char* ErrorText(int code) {
    switch (code) {
        case kCommandError:
            return "Command error";
        case kDataTypeError:
            return "Data type error";
        case kParameterNotAllowed:
            return "Parameter not allowed";
        case kMissingParameter:
            return "Missing parameter";
        case kUndefinedHeader:
            return "Undefined header";
        case kSettingsConflict:
            return "Settings conflict";
        case kDataOutOfRange:
            return "Data out of range";
        case kIllegalParameterValue:
            return "Illegal parameter value";
        case kHardwareMissing:
            return "Hardware missing";
        case kQueueOverflow:
            return "Queue overflow";
        default:
            return "Device-specific error";
    }
}

// Once this many errors wait, error() overwrites the newest entry instead of adding one.
constexpr std::size_t kErrorQueueSize = 20;

// The class of an error is its hundreds: -1xx command, -2xx execution, -3xx device, -4xx query.
int EventStatusBitOf(int code) {
    // The bounds put -100 itself in this class, so -113 gives the command bit and -222 the
    // execution bit. Whatever matches no range, such as -350, falls through to the device bit.
    if (code <= -100 && code > -200) return kCommandErrorBit;
    if (code <= -200 && code > -300) return kExecutionErrorBit;
    if (code <= -400 && code > -500) return kQueryErrorBit;
    return kDeviceErrorBit;
}

std::string ErrorString(const std::pair<int, std::string>& e) {
    return std::to_string(e.first) + ",\"" + e.second + "\"";
}

}  // namespace

// Channels 0 to 2 are voltages and 3 to 5 currents, each in phase order: channel 4 gives "I" and 4
// % 3 + 1 = 2, so "I2".
std::string ChannelName(int channel) {
    return std::string(channel < 3 ? "U" : "I") + std::to_string(channel % 3 + 1);
}

Property Real(double def, double min, double max) {
    Property p;
    p.type = Property::Type::Real;
    p.value = p.def = def;
    p.min = min;
    p.max = max;
    return p;
}

Property Integer(double def, double min, double max) {
    Property p = Real(def, min, max);
    p.type = Property::Type::Integer;
    return p;
}

// Stored as 0 or 1 in the same double as the other types, so reset and value() need no special
// case.
Property Bool(bool def) {
    Property p = Real(def ? 1 : 0, 0, 1);
    p.type = Property::Type::Bool;
    return p;
}

Property Word(std::vector<std::string> words, int def) {
    // The value is an index, so three words give the limits 0 to 2. The size must be read before
    // the vector is moved from below.
    Property p = Real(def, 0, static_cast<double>(words.size()) - 1);
    p.type = Property::Type::Word;
    p.words = std::move(words);
    return p;
}

// Adding a name again replaces the earlier property. The returned reference lets a builder adjust
// the stored copy.
Property& Machine::add(const std::string& name, Property p) {
    return props[name] = std::move(p);
}

// Registering a header again replaces its dialogue, so a model can call AddCommon() first and then
// put its own form of a common command in place.
Dialogue& Machine::dialogue(const std::string& header, Dialogue d) {
    return dialogues[header] = std::move(d);
}

void Machine::error(int code) {
    // The bit is set even when the queue is full and the error's own entry is lost.
    eventStatus_ |= EventStatusBitOf(code);
    // On overflow the oldest entries survive and the last one becomes the overflow notice: with 20
    // queued, a 21st error turns the 20th into -350, and further ones leave it so.
    std::pair<int, std::string> e{code, ErrorText(code)};
    if (errors_.size() < kErrorQueueSize)
        errors_.push_back(std::move(e));
    else
        errors_.back() = {kQueueOverflow, ErrorText(kQueueOverflow)};
}

int Machine::takeEventStatus() {
    const int bits = eventStatus_;
    eventStatus_ = 0;
    return bits;
}

std::optional<std::string> Machine::popError() {
    if (errors_.empty()) return std::nullopt;
    std::string text = ErrorString(errors_.front());
    errors_.pop_front();
    return text;
}

std::vector<std::string> Machine::errorTexts() const {
    std::vector<std::string> out;
    for (const auto& e : errors_) out.push_back(ErrorString(e));
    return out;
}

// Only values go back to their defaults; limits, the error queue and the event status stay as they
// are.
void Machine::resetProperties() {
    for (auto& [name, p] : props) p.value = p.def;
}

// An unknown name reads as 0 and queues no error, so a mistyped name in a builder goes unnoticed
// here.
double Machine::value(const std::string& prop) const {
    auto it = props.find(prop);
    return it == props.end() ? 0 : it->second.value;
}

// Returns 1 as soon as one fitted channel's harmonic sum exceeds harmonicSumLimit, else 0. A sum
// equal to the limit still passes.
int Machine::harmonicOverRange() const {
    for (int ch = 0; ch < 6; ++ch) {
        if (!unitFitted(ch)) continue;
        const std::string name = ChannelName(ch);
        double sum = 0;
        if (harmonicsAbsolute) {
            // Percent of the level, which is harmonic 1 itself.
            const double level = value("amp." + name);
            // The fundamental counts as 100 and the others are converted to percent of it: a level
            // of 120 with one harmonic of 30 gives 100 + 25 = 125. A level of 0 skips the loop,
            // which avoids dividing by zero and leaves the sum at 100.
            sum = 100;
            for (int n = 0; n <= harmonics && level > 0; ++n)
                if (n != 1) sum += value("harmonic." + name + "." + std::to_string(n)) / level * 100;
        } else {
            // Here the values are percentages already, and the sum starts at harmonic 1, leaving
            // out the DC part at 0.
            for (int n = 1; n <= harmonics; ++n) sum += value("harmonic." + name + "." + std::to_string(n));
        }
        if (sum > harmonicSumLimit) return 1;
    }
    return 0;
}

// Only checks and converts; storing is left to the caller, so several parameters can be checked
// before one of them changes. Each failure queues exactly one error.
std::optional<double> Machine::parse(const std::string& name, const std::string& text) {
    auto it = props.find(name);
    if (it == props.end()) {
        error(kUndefinedHeader);
        return std::nullopt;
    }
    const Property& p = it->second;
    switch (p.type) {
        case Property::Type::Bool: {
            std::string word = scpi::Upper(text);
            if (word == "ON" || word == "1") return 1.0;
            if (word == "OFF" || word == "0") return 0.0;
            error(kIllegalParameterValue);
            return std::nullopt;
        }
        case Property::Type::Word: {
            // A word may come in its long form ("RECTangular").
            const std::string word = scpi::Upper(text);
            // The text matches either as written or by its short form. The test for '*' keeps a
            // word that starts like a common command from matching by its short form.
            const std::optional<std::string> shortForm = scpi::CanonicalHeader(word);
            for (std::size_t i = 0; i < p.words.size(); ++i)
                if (p.words[i] == word || (shortForm && word[0] != '*' && p.words[i] == *shortForm))
                    return static_cast<double>(i);
            error(kIllegalParameterValue);
            return std::nullopt;
        }
        case Property::Type::Real:
        case Property::Type::Integer: {
            auto v = scpi::ParseNumber(text);
            // An integer may be written with a fraction or exponent as long as the value is whole;
            // 2.5 is a type error, not a range error.
            if (!v || (p.type == Property::Type::Integer && *v != std::floor(*v))) {
                error(kDataTypeError);
                return std::nullopt;
            }
            // A linked limit follows the current value of the other property: a range of 360 with
            // a factor of 0.3 allows up to 108. It is worked out at each check, so changing the
            // range does not itself correct a value stored earlier.
            double max = p.maxFrom.empty() ? p.max : value(p.maxFrom) * p.maxFactor;
            // The limits themselves are allowed. With a dead zone above 0, zero is refused too.
            if (*v < p.min || *v > max || std::fabs(*v) < p.deadZone) {
                error(kDataOutOfRange);
                return std::nullopt;
            }
            return v;
        }
    }
    return std::nullopt;
}

// The counts must match exactly, and names and texts pair up by position. The first parameter that
// fails ends the check, so one call queues at most one error.
bool Machine::assign(const std::vector<std::string>& names, const std::vector<std::string>& texts) {
    if (texts.size() < names.size()) {
        error(kMissingParameter);
        return false;
    }
    if (texts.size() > names.size()) {
        error(kParameterNotAllowed);
        return false;
    }
    // Values are collected first and stored only when all have passed. A limit taken from another
    // property therefore uses its old value, even if the same command sets that property.
    std::vector<double> values;
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto v = parse(names[i], texts[i]);
        if (!v) return false;
        values.push_back(*v);
    }
    for (std::size_t i = 0; i < names.size(); ++i) props[names[i]].value = values[i];
    return true;
}

std::string Machine::answer(const std::string& name) const {
    auto it = props.find(name);
    if (it == props.end()) return {};
    const Property& p = it->second;
    switch (p.type) {
        case Property::Type::Real:
            return number(p.value);
        case Property::Type::Integer:
            // Without the cast, to_string would print the double with six decimals.
            return std::to_string(static_cast<long long>(p.value));
        case Property::Type::Bool:
            if (boolWords) return p.value != 0 ? "ON" : "OFF";
            return p.value != 0 ? "1" : "0";
        case Property::Type::Word:
            // The stored value must be a valid index; at() throws if a handler has written one out
            // of range.
            return p.words.at(static_cast<std::size_t>(p.value));
    }
    return {};
}

// A unit that fails queues its error and gives no answer, but the units after it still run.
// Nothing is returned when no unit answers, which differs from an answer that is an empty string.
std::optional<std::string> Machine::execute(const std::string& message) {
    std::optional<std::string> answers;
    for (const std::string& unit : scpi::SplitUnits(message)) {
        auto a = executeUnit(unit);
        if (!a) continue;
        answers = answers ? *answers + ";" + *a : *a;
    }
    return answers;
}

std::optional<std::string> Machine::executeUnit(const std::string& unit) {
    std::string_view text = scpi::Trim(unit);
    // Empty units, as left by a trailing separator, are skipped without an error.
    if (text.empty()) return std::nullopt;
    // The header ends at the first blank or tab. With neither, the position is npos, so the header
    // takes the whole text and the parameters are empty.
    auto blank = text.find_first_of(" \t");
    std::string_view header = text.substr(0, blank);
    std::string_view rest = blank == std::string_view::npos ? std::string_view{} : text.substr(blank + 1);
    bool query = !header.empty() && header.back() == '?';
    // The question mark must go before the lookup, since set and query share one entry under the
    // bare header.
    if (query) header.remove_suffix(1);
    auto canonical = scpi::CanonicalHeader(header);
    if (!canonical) {
        error(kCommandError);
        return std::nullopt;
    }
    // Drops the five characters of the leading node, so "SOUR:FREQ" and "FREQ" reach the same
    // entry. Models that set this flag must register their headers without the node.
    if (optionalSource && canonical->rfind("SOUR:", 0) == 0) canonical->erase(0, 5);
    auto it = dialogues.find(*canonical);
    // A known header used in a form it lacks gets the same error as an unknown one.
    if (it == dialogues.end() || (query ? !it->second.queryable : !it->second.settable)) {
        error(kUndefinedHeader);
        return std::nullopt;
    }
    const Dialogue& d = it->second;
    // Tested after the lookup, so an unknown header is reported as such even for a channel that is
    // not fitted. A unit of -1 belongs to no channel and passes.
    if (!unitFitted(d.unit)) {
        error(kHardwareMissing);
        return std::nullopt;
    }
    auto params = scpi::SplitParameters(rest);
    if (!query) {
        // A custom handler takes over the parameter checks as well; assign() is what tests the
        // count and limits otherwise.
        if (d.set)
            d.set(*this, params);
        else
            assign(d.props, params);
        return std::nullopt;
    }
    if (d.query) return d.query(*this, params);
    if (params.empty()) {
        std::string out;
        // Values follow the order of the property list, the same order in which a set takes them.
        for (const auto& p : d.props) out += (out.empty() ? "" : ",") + answer(p);
        return out;
    }
    if (params.size() > 1 || d.selectors.empty()) {
        error(kParameterNotAllowed);
        return std::nullopt;
    }
    auto selector = scpi::CanonicalHeader(params[0]);
    // Selectors and properties pair up by index, so the list of selectors must not be longer than
    // that of properties. A parameter with no canonical form skips the loop and ends in the error
    // below.
    for (std::size_t i = 0; selector && i < d.selectors.size(); ++i)
        if (d.selectors[i] == *selector) return answer(d.props.at(i));
    error(kIllegalParameterValue);
    return std::nullopt;
}

// Needs to run before a model registers its own variants, because a later registration under the
// same header wins. Handlers get the machine as an argument rather than capturing it.
void AddCommon(Machine& m) {
    Dialogue idn;
    idn.settable = false;
    idn.query = [](Machine& m, const std::vector<std::string>&) { return std::optional(m.identification); };
    m.dialogue("*IDN", idn);

    Dialogue rst;
    rst.queryable = false;
    rst.set = [](Machine& m, const std::vector<std::string>&) { m.resetProperties(); };
    m.dialogue("*RST", rst);

    Dialogue cls;
    cls.queryable = false;
    cls.set = [](Machine& m, const std::vector<std::string>&) { m.clearErrors(); };
    m.dialogue("*CLS", cls);

    // Every command completes before the next is read, so the operation is always complete.
    Dialogue opc;
    opc.set = [](Machine&, const std::vector<std::string>&) {};
    opc.query = [](Machine&, const std::vector<std::string>&) { return std::optional<std::string>("1"); };
    m.dialogue("*OPC", opc);
    Dialogue wai;
    wai.queryable = false;
    wai.set = opc.set;
    m.dialogue("*WAI", wai);

    Dialogue opt;
    opt.settable = false;
    opt.query = [](Machine& m, const std::vector<std::string>&) {
        std::string out;
        // The options are listed in array order with zeros included, so the position of a number
        // tells which option it is.
        for (int o : m.options) out += (out.empty() ? "" : ",") + std::to_string(o);
        return std::optional(out);
    };
    m.dialogue("*OPT", opt);

    Dialogue esr;
    esr.settable = false;
    esr.query = [](Machine& m, const std::vector<std::string>&) {
        // Reading clears the register, so a second query answers 0 unless an error came in
        // between. The error queue is not touched.
        return std::optional(std::to_string(m.takeEventStatus()));
    };
    m.dialogue("*ESR", esr);

    Dialogue tst;
    tst.settable = false;
    tst.query = [](Machine&, const std::vector<std::string>&) { return std::optional<std::string>("0"); };
    m.dialogue("*TST", tst);

    Dialogue err;
    err.settable = false;
    err.query = [](Machine& m, const std::vector<std::string>&) {
        // Each query removes the oldest error, so a controller can repeat it until code 0 comes
        // back. The event status bits remain set.
        auto e = m.popError();
        return std::optional(e ? *e : std::string("0,\"No error\""));
    };
    m.dialogue("SYST:ERR", err);
    m.dialogue("SYST:ERR:NEXT", err);

    // Kept as a property so that the two handlers below share it; as such it also returns to false
    // with *RST.
    m.add("remote", Bool(false));
    Dialogue rem;
    rem.queryable = false;
    rem.set = [](Machine& m, const std::vector<std::string>& args) {
        if (!args.empty()) return m.error(kParameterNotAllowed);
        m.props["remote"].value = 1;
    };
    m.dialogue("SYST:REM", rem);
    // The copy keeps the set-only form, and just the handler is replaced.
    Dialogue loc = rem;
    loc.set = [](Machine& m, const std::vector<std::string>& args) {
        if (!args.empty()) return m.error(kParameterNotAllowed);
        m.props["remote"].value = 0;
    };
    m.dialogue("SYST:LOC", loc);
}

}  // namespace sim::detail
