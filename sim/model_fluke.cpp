// The Fluke 6100 and 6105 as their published remote command set describes them (docs/instruments/F6100.md
// has the pages): SOURce:PHASe<p>:VOLTage|CURRent:... per output unit, numbers answered in scientific
// form (2.3E2), booleans as 1/0. A unit's level is set through its harmonics subsystem (MHARmonics:
// AMPLitude); VOLTage:AMPLitude? and CURRent:AMPLitude? only answer it. RANGe takes the two limits the
// range must cover. Each phenomenon has a STATe of its own. Where the pages say nothing (phase, unit
// on/off, frequency, dips and swells, output switch) the commands are those of our command file.
#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "sim/machine.h"

namespace sim::detail {
namespace {

// *OPT? bits on a current unit that open the two highest current ranges.
constexpr int kOption80A = 0x01;
constexpr int kOption50A = 0x40;

// An output range: the lowest and highest amplitude it covers, and the option it needs (0: none).
struct OutputRange {
    double low, high;
    int option;
};
// Current ranges as the manual's table gives them. The voltage ranges' lower limits are not known;
// they are taken as 0.
constexpr OutputRange kVoltageRanges[] = {{0, 23, 0},  {0, 45, 0},  {0, 90, 0},
                                          {0, 180, 0}, {0, 360, 0}, {0, 1008, 0}};
constexpr OutputRange kCurrentRanges[] = {{0.05, 0.25, 0}, {0.05, 0.5, 0},      {0.1, 1, 0},
                                          {0.2, 2, 0},     {0.5, 5, 0},         {1, 10, 0},
                                          {2, 21, 0},      {5, 50, kOption50A}, {8, 80, kOption80A}};

std::span<const OutputRange> RangesOf(int ch) {
    if (ch < 3) return kVoltageRanges;
    return kCurrentRanges;
}

// The narrowest range the unit has that covers both limits.
const OutputRange* Covering(const Machine& m, int ch, double lower, double upper) {
    const int options = ch < 3 ? 0 : m.options[static_cast<std::size_t>(2 * (ch % 3) + 1)];
    for (const OutputRange& r : RangesOf(ch))
        if ((r.option == 0 || (options & r.option)) && r.low <= lower && upper <= r.high) return &r;
    return nullptr;
}

Dialogue On(std::vector<std::string> props, int unit, std::vector<std::string> selectors = {}) {
    Dialogue d;
    d.props = std::move(props);
    d.selectors = std::move(selectors);
    d.unit = unit;
    return d;
}

Dialogue QueryOnly(Dialogue d) {
    d.settable = false;
    return d;
}

// Listed as a query only: refused unless the instrument was made lenient.
Dialogue ListedAsQuery(Dialogue d) {
    d.set = [props = d.props](Machine& m, const std::vector<std::string>& args) {
        if (m.strict) return m.error(kUndefinedHeader);
        m.assign(props, args);
    };
    return d;
}

std::string HarmonicName(const std::string& n, int h) {
    return "harmonic." + n + "." + std::to_string(h);
}
std::string HarmonicPhaseName(const std::string& n, int h) {
    return "harmonicphase." + n + "." + std::to_string(h);
}
// Harmonic 1 is the unit's level.
std::string HarmonicAmplitudeName(const std::string& n, int h) {
    return h == 1 ? "amp." + n : HarmonicName(n, h);
}

// Some harmonic other than the fundamental is active: fluctuation has something to fluctuate.
bool HoldsHarmonics(const Machine& m, const std::string& n) {
    for (int h = 0; h <= m.harmonics; ++h)
        if (h != 1 && m.value(HarmonicName(n, h)) != 0) return true;
    return false;
}

// The highest harmonic with an amplitude; at least the fundamental.
int HighestHarmonic(const Machine& m, const std::string& n) {
    int highest = 1;
    for (int h = 2; h <= m.harmonics; ++h)
        if (m.value(HarmonicName(n, h)) != 0) highest = h;
    return highest;
}

std::optional<std::string> NoParameters(Machine& m, const std::vector<std::string>& args) {
    if (args.empty()) return std::string();
    m.error(kParameterNotAllowed);
    return std::nullopt;
}

}  // namespace

void BuildFlukeModel(Machine& m, const std::string& model) {
    const bool f6105 = model == "F6105";
    m.model = model;
    m.identification = f6105 ? "Fluke,6105A,SIM6105,3.20" : "Fluke,6100A,SIM6100,3.20";
    m.harmonics = 100;
    m.harmonicsAbsolute = true;
    m.numbers = scpi::NumberStyle::Fluke;
    m.boolWords = false;
    m.optionalSource = true;
    AddCommon(m);

    // The manual's example answer starts with a blank.
    Dialogue opt = QueryOnly({});
    opt.query = [](Machine& m, const std::vector<std::string>& args) -> std::optional<std::string> {
        if (!NoParameters(m, args)) return std::nullopt;
        std::string out;
        for (int o : m.options) out += (out.empty() ? " " : ",") + std::to_string(o);
        return out;
    };
    m.dialogue("*OPT", opt);

    for (int ch = 0; ch < 6; ++ch) {
        const std::string n = ChannelName(ch);
        const bool volt = ch < 3;
        const std::string head = "PHAS" + std::to_string(ch % 3 + 1) + (volt ? ":VOLT" : ":CURR");

        // The range in use, by its upper limit.
        m.add("range." + n, Real(volt ? 360 : 1, 0, 1008));
        Property amp = Real(volt ? 120 : 0.5, 0, 0);
        amp.maxFrom = "range." + n;
        m.add("amp." + n, amp);
        m.dialogue(head + ":AMPL", QueryOnly(On({"amp." + n}, ch)));
        // The RMS of the waveshape: the harmonics are scaled along, so that the shape stays.
        Dialogue level = On({"amp." + n}, ch);
        level.set = [n](Machine& m, const std::vector<std::string>& args) {
            const double before = m.value("amp." + n);
            if (!m.assign({"amp." + n}, args) || before <= 0) return;
            const double factor = m.value("amp." + n) / before;
            for (int h = 0; h <= m.harmonics; ++h)
                if (h != 1) m.props[HarmonicName(n, h)].value *= factor;
        };
        m.dialogue(head + ":MHAR:AMPL", level);
        // Phase 1 voltage is the reference of all other phases.
        m.add("phase." + n, ch == 0 ? Real(0, 0, 0) : Real(ch % 3 == 2 ? -120 : ch % 3 * 120.0, -180, 180));
        m.dialogue(head + ":PHAS", On({"phase." + n}, ch));
        m.add("on." + n, Bool(false));
        m.dialogue(head + ":STAT", On({"on." + n}, ch));
        m.add("enable." + n, Bool(false));
        m.dialogue(head + ":ENAB", On({"enable." + n}, ch));
        m.add("adjust." + n, Bool(false));
        m.dialogue(head + ":PHAS:ADJ", On({"adjust." + n}, ch));
        // Selects the dip/swell phenomenon; the only word left of our own MODE command.
        m.add("mode." + n, Word({"DIPS"}, 0));
        m.dialogue(head + ":MODE", On({"mode." + n}, ch));

        // RANGe <lower>,<upper>: the narrowest range that covers both. An amplitude beyond the new range
        // is brought down to its upper limit (the manual does not say what the instrument does).
        Dialogue range = On({}, ch);
        range.set = [ch, n](Machine& m, const std::vector<std::string>& args) {
            if (args.size() != 2) return m.error(args.size() < 2 ? kMissingParameter : kParameterNotAllowed);
            auto lower = scpi::ParseNumber(args[0]);
            auto upper = scpi::ParseNumber(args[1]);
            if (!lower || !upper) return m.error(kDataTypeError);
            const OutputRange* r = *lower <= *upper ? Covering(m, ch, *lower, *upper) : nullptr;
            if (!r) return m.error(kDataOutOfRange);
            m.props["range." + n].value = r->high;
            double& a = m.props["amp." + n].value;
            a = std::min(a, r->high);
        };
        // RANGe? [LOW|HIGH]: the limits of the range in use.
        range.query = [ch, n](Machine& m,
                              const std::vector<std::string>& args) -> std::optional<std::string> {
            const double high = m.value("range." + n);
            double low = 0;
            for (const OutputRange& r : RangesOf(ch))
                if (r.high == high) low = r.low;
            const std::string limits[] = {m.number(low), m.number(high)};
            if (args.empty()) return limits[0] + "," + limits[1];
            if (args.size() > 1) {
                m.error(kParameterNotAllowed);
                return std::nullopt;
            }
            auto which = scpi::CanonicalHeader(args[0]);
            if (which == "LOW") return limits[0];
            if (which == "HIGH") return limits[1];
            m.error(kIllegalParameterValue);
            return std::nullopt;
        };
        m.dialogue(head + ":RANG", range);

        // Each phenomenon has its own state; fluctuation needs the harmonics applied.
        m.add("mhar.on." + n, Bool(false));
        m.dialogue(head + ":MHAR:STAT", On({"mhar.on." + n}, ch));
        m.add("fhar.on." + n, Bool(false));
        Dialogue fluctuation = On({"fhar.on." + n}, ch);
        fluctuation.set = [n](Machine& m, const std::vector<std::string>& args) {
            if (args.size() != 1) return m.error(args.empty() ? kMissingParameter : kParameterNotAllowed);
            auto on = m.parse("fhar.on." + n, args[0]);
            if (!on) return;
            if (*on != 0 && !HoldsHarmonics(m, n)) return m.error(kSettingsConflict);
            m.props["fhar.on." + n].value = *on;
        };
        m.dialogue(head + ":FHAR:STAT", fluctuation);

        // HARMonic<y> <amplitude>,<phase>, y 0..100, the amplitude in volts or amperes; 0 is DC,
        // whose phase must be 0.
        for (int h = 0; h <= m.harmonics; ++h) {
            const std::string a = HarmonicAmplitudeName(n, h);
            const std::string p = HarmonicPhaseName(n, h);
            if (h != 1) {
                Property harmonic = Real(0, 0, 0);
                harmonic.maxFrom = "range." + n;
                m.add(a, harmonic);
            }
            m.add(p, h == 0 ? Real(0, 0, 0) : Real(0, -180, 180));
            const std::string harm = head + ":MHAR:HARM" + std::to_string(h);
            m.dialogue(harm, On({a, p}, ch, {"AMPL", "PANG"}));
            m.dialogue(harm + ":AMPL", ListedAsQuery(On({a}, ch)));
            m.dialogue(harm + ":PANG", ListedAsQuery(On({p}, ch)));
            if (h == 0) continue;
            const std::string f = "fluctuate." + n + "." + std::to_string(h);
            m.add(f, Bool(false));
            m.dialogue(head + ":FHAR:FLUC" + std::to_string(h), On({f}, ch));
        }
        // ALL? [AMPL|PANG]: every harmonic up to the highest active one, quoted, as the pages print it.
        Dialogue all = QueryOnly(On({}, ch));
        all.query = [n](Machine& m, const std::vector<std::string>& args) -> std::optional<std::string> {
            std::optional<std::string> which;
            if (args.size() > 1) {
                m.error(kParameterNotAllowed);
                return std::nullopt;
            }
            if (!args.empty()) {
                which = scpi::CanonicalHeader(args[0]);
                if (which != "AMPL" && which != "PANG") {
                    m.error(kIllegalParameterValue);
                    return std::nullopt;
                }
            }
            std::string out;
            for (int h = 1; h <= HighestHarmonic(m, n); ++h) {
                if (which != "PANG") out += (out.empty() ? "" : ",") + m.answer(HarmonicAmplitudeName(n, h));
                if (which != "AMPL") out += (out.empty() ? "" : ",") + m.answer(HarmonicPhaseName(n, h));
            }
            return "\"" + out + "\"";
        };
        m.dialogue(head + ":MHAR:ALL", all);
        Dialogue clear = On({}, ch);
        clear.queryable = false;
        clear.set = [n](Machine& m, const std::vector<std::string>& args) {
            if (!args.empty()) return m.error(kParameterNotAllowed);
            for (int h = 0; h <= m.harmonics; ++h) {
                if (h == 1) continue;
                m.props[HarmonicName(n, h)].value = 0;
                m.props[HarmonicPhaseName(n, h)].value = 0;
            }
        };
        m.dialogue(head + ":MHAR:CLE", clear);

        // FHARmonics:ALL?: a fluctuation state per harmonic, 0 for inactive ones.
        Dialogue fluctuating = QueryOnly(On({}, ch));
        fluctuating.query = [n](Machine& m,
                                const std::vector<std::string>& args) -> std::optional<std::string> {
            if (!NoParameters(m, args)) return std::nullopt;
            std::string out;
            for (int h = 1; h <= m.harmonics; ++h) {
                const bool active = h == 1 || m.value(HarmonicName(n, h)) != 0;
                const bool on = active && m.value("fluctuate." + n + "." + std::to_string(h)) != 0;
                out += std::string(out.empty() ? "" : ",") + (on ? "1" : "0");
            }
            return out;
        };
        m.dialogue(head + ":FHAR:ALL", fluctuating);
        // FHARmonics:CLEar ends the fluctuation of every harmonic (no query form).
        Dialogue unfluctuate = On({}, ch);
        unfluctuate.queryable = false;
        unfluctuate.set = [n](Machine& m, const std::vector<std::string>& args) {
            if (!args.empty()) return m.error(kParameterNotAllowed);
            for (int h = 1; h <= m.harmonics; ++h)
                m.props["fluctuate." + n + "." + std::to_string(h)].value = 0;
        };
        m.dialogue(head + ":FHAR:CLE", unfluctuate);

        m.add("fhar.depth." + n, Real(0, 0, 100));
        m.add("fhar.freq." + n, Real(10, 0.008, 30));
        m.dialogue(head + ":FHAR:MOD", On({"fhar.depth." + n, "fhar.freq." + n}, ch, {"DEPT", "FREQ"}));
        m.add("fhar.shape." + n, Word({"SIN", "RECT", "SQU"}, 0));
        m.dialogue(head + ":FHAR:SHAP", On({"fhar.shape." + n}, ch));
        m.add("fhar.duty." + n, Real(50, 0.01, 99.99));
        m.dialogue(head + ":FHAR:DUTY", On({"fhar.duty." + n}, ch));

        m.add("ihar.on." + n, Bool(false));
        m.dialogue(head + ":IHAR:STAT", On({"ihar.on." + n}, ch));
        Property iamp = Real(0, 0, 0);
        iamp.maxFrom = "range." + n;
        iamp.maxFactor = 0.3;
        m.add("ihar.amp." + n, iamp);
        m.add("ihar.freq." + n, Real(375, 16, 9000));
        m.dialogue(head + ":IHAR",
                   On({"ihar.on." + n, "ihar.amp." + n, "ihar.freq." + n}, ch, {"STAT", "AMPL", "FREQ"}));

        m.add("dips.level." + n, Real(100, 0, 140));
        m.add("dips.t2." + n, Real(0.0001, 0.0001, 30));
        m.add("dips.t3." + n, Real(0.001, 0.0008, 60));
        m.add("dips.t4." + n, Real(0.0001, 0.0001, 30));
        m.add("dips.t5." + n, Real(0, 0, 60));
        m.dialogue(head + ":DIPS",
                   On({"dips.level." + n, "dips.t2." + n, "dips.t3." + n, "dips.t4." + n, "dips.t5." + n}, ch,
                      {"LEV", "T2", "T3", "T4", "T5"}));
        m.add("dips.rep." + n, Integer(0, 0, 1000));
        m.dialogue(head + ":DIPS:REP", On({"dips.rep." + n}, ch));
        m.add("dips.inp." + n, Word({"FREE", "EONE", "EREP"}, 0));
        m.dialogue(head + ":DIPS:INP", On({"dips.inp." + n}, ch));

        // TRIGger DEL,<t1> starts the dip t1 after the trigger; PHAS,<angle> at a phase angle.
        m.add("dips.sync." + n, Word({"DEL", "PHAS"}, 0));
        m.add("dips.t1." + n, Real(0, 0, 60));
        m.add("dips.angle." + n, Real(0, -180, 180));
        Dialogue trig = On({}, ch);
        trig.set = [n](Machine& m, const std::vector<std::string>& args) {
            if (args.size() != 2) return m.error(args.size() < 2 ? kMissingParameter : kParameterNotAllowed);
            auto how = m.parse("dips.sync." + n, args[0]);
            if (!how) return;
            auto target = *how == 0 ? "dips.t1." + n : "dips.angle." + n;
            auto v = m.parse(target, args[1]);
            if (!v) return;
            m.props["dips.sync." + n].value = *how;
            m.props[target].value = *v;
        };
        trig.query = [n](Machine& m, const std::vector<std::string>& args) -> std::optional<std::string> {
            if (!NoParameters(m, args)) return std::nullopt;
            bool phase = m.value("dips.sync." + n) != 0;
            return m.answer("dips.sync." + n) + "," + m.answer(phase ? "dips.angle." + n : "dips.t1." + n);
        };
        m.dialogue(head + ":DIPS:TRIG", trig);
    }

    // Per phase: fitted, model and serial number (quoted strings).
    for (int p = 1; p <= 3; ++p) {
        const std::string phase = "PHAS" + std::to_string(p);
        Dialogue fitted = QueryOnly({});
        fitted.query = [p](Machine& m, const std::vector<std::string>& args) -> std::optional<std::string> {
            if (!NoParameters(m, args)) return std::nullopt;
            return m.fitted[static_cast<std::size_t>(p - 1)] ? "1" : "0";
        };
        m.dialogue(phase + ":FITT", fitted);
        const std::pair<const char*, std::string> strings[] = {
            {":MOD", f6105 ? "\"6105A\"" : "\"6100A\""},
            {":SER", f6105 ? "\"SIM6105\"" : "\"SIM6100\""},
        };
        for (const auto& [node, answer] : strings) {
            Dialogue d = QueryOnly(On({}, p - 1));
            d.query = [text = answer](Machine& m,
                                      const std::vector<std::string>& args) -> std::optional<std::string> {
                if (!NoParameters(m, args)) return std::nullopt;
                return text;
            };
            m.dialogue(phase + node, d);
        }
    }

    m.add("freq", Real(60, 16, 850));
    m.dialogue("FREQ", On({"freq"}, -1));
    m.add("output", Bool(false));
    m.dialogue("OUTP:STAT", On({"output"}, -1));

    Dialogue limit = QueryOnly({});
    limit.query = [](Machine& m, const std::vector<std::string>& args) -> std::optional<std::string> {
        if (!NoParameters(m, args)) return std::nullopt;
        return std::to_string(m.harmonicOverRange());
    };
    m.dialogue("MHAR:LIM", limit);

    m.add("dips.triggers", Integer(0, 0, 1e9));
    Dialogue trg;
    trg.queryable = false;
    trg.set = [](Machine& m, const std::vector<std::string>& args) {
        if (!args.empty()) return m.error(kParameterNotAllowed);
        m.props["dips.triggers"].value += 1;
    };
    m.dialogue("*TRG", trg);
}

}  // namespace sim::detail
