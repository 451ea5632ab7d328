#pragma once
// Inside of a simulated instrument: properties with a default, limits and a getter/setter form,
// the dialogues that reach them, and the error queue. One Machine per Instrument; the models'
// builders fill it. Not thread-safe by itself: the Instrument serialises access.
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "sim/scpi.h"

namespace sim::detail {

struct Property {
    enum class Type { Real, Integer, Bool, Word };
    Type type = Type::Real;
    double value = 0;
    double def = 0;
    double min = 0;
    double max = 0;
    // |value| below this is refused (a DC output has no setting between -1 V and +1 V).
    double deadZone = 0;
    // When set, the upper limit is factor times the value of that property (a range, an amplitude).
    std::string maxFrom;
    double maxFactor = 1;
    std::vector<std::string> words;  // Word: accepted words; the value is the index
};

class Machine;
using SetFn = std::function<void(Machine&, const std::vector<std::string>& args)>;
using QueryFn = std::function<std::optional<std::string>(Machine&, const std::vector<std::string>& args)>;

struct Dialogue {
    // Property form: a set takes one parameter per property, a query answers them comma-separated,
    // or, with a parameter naming one of `selectors`, just that one.
    std::vector<std::string> props;
    std::vector<std::string> selectors;
    SetFn set;      // replaces the property form of the set when given
    QueryFn query;  // replaces the property form of the query when given
    bool settable = true;
    bool queryable = true;
    int unit = -1;  // channel 0..5 whose output unit must be fitted
};

// SCPI error numbers used by the models.
enum Error {
    kUndefinedHeader = -113,
    kCommandError = -100,
    kExecutionError = -200,
    kDataTypeError = -104,
    kParameterNotAllowed = -108,
    kMissingParameter = -109,
    kSettingsConflict = -221,
    kDataOutOfRange = -222,
    kIllegalParameterValue = -224,
    kHardwareMissing = -241,
    kQueueOverflow = -350,
};

// Bits of the standard event status register (*ESR?) that an error of each class sets.
enum EventStatusBit {
    kQueryErrorBit = 4,
    kDeviceErrorBit = 8,
    kExecutionErrorBit = 16,
    kCommandErrorBit = 32,
};

class Machine {
public:
    std::string model;
    std::string identification;
    int harmonics = 0;
    scpi::NumberStyle numbers = scpi::NumberStyle::Plain;
    bool boolWords = true;        // booleans answer ON/OFF, else 1/0
    bool optionalSource = false;  // a leading SOURce node may be left out
    bool strict = true;           // refuses the sets the published pages list as queries only
    // Harmonic amplitudes in the output's own unit (volts, amperes), harmonic 1 being the unit's
    // level ("amp.<ch>"); otherwise in percent of the fundamental.
    bool harmonicsAbsolute = false;
    double harmonicSumLimit = 200;  // percent of the fundamental, summed over all orders
    std::array<bool, 3> fitted{true, true, true};
    std::array<int, 8> options{};

    std::map<std::string, Property> props;
    std::unordered_map<std::string, Dialogue> dialogues;

    // Executes one program message; the answer of its queries (joined by ';'), if any.
    std::optional<std::string> execute(const std::string& message);

    void error(int code);
    std::optional<std::string> popError();
    std::vector<std::string> errorTexts() const;
    void clearErrors() {
        errors_.clear();
        eventStatus_ = 0;
    }
    // The standard event status register as *ESR? answers it; the answer clears it.
    int takeEventStatus();

    void resetProperties();
    int harmonicOverRange() const;
    bool unitFitted(int channel) const { return channel < 0 || fitted[channel % 3]; }

    // Checks a parameter against a property's type and limits; queues the error and gives nothing
    // when it does not fit.
    std::optional<double> parse(const std::string& prop, const std::string& text);
    // Assigns all or nothing: every parameter is checked first.
    bool assign(const std::vector<std::string>& names, const std::vector<std::string>& texts);
    std::string answer(const std::string& prop) const;
    std::string number(double value) const { return scpi::FormatNumber(value, numbers); }
    double value(const std::string& prop) const;

    Property& add(const std::string& name, Property p);
    Dialogue& dialogue(const std::string& header, Dialogue d);

private:
    std::optional<std::string> executeUnit(const std::string& unit);
    std::deque<std::pair<int, std::string>> errors_;
    int eventStatus_ = 0;
};

// Building blocks for the models.
Property Real(double def, double min, double max);
Property Integer(double def, double min, double max);
Property Bool(bool def);
Property Word(std::vector<std::string> words, int def);

// Channel 0..5 as the models name it: "U1".."U3", "I1".."I3".
std::string ChannelName(int channel);

// The IEEE 488.2 common commands and the SYSTem subsystem every model answers.
void AddCommon(Machine& m);

void BuildPowerModel(Machine& m, const std::string& model);  // Q417, F6003
void BuildFlukeModel(Machine& m, const std::string& model);  // F6100, F6105

}  // namespace sim::detail
