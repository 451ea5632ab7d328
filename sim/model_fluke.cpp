// The Fluke 6100 and 6105: SOURce:PHASe<p>:VOLTage|CURRent:... per output unit, numbers answered in
// scientific form (2.3E2), booleans as 1/0. One amplitude, phase and state per channel serve all kinds
// of output; MODE chooses which phenomenon the channel produces.
#include <cmath>
#include <string>

#include "sim/machine.h"

namespace sim::detail {
namespace {

Dialogue On(std::vector<std::string> props, int unit, std::vector<std::string> selectors = {}) {
    Dialogue d;
    d.props = std::move(props);
    d.selectors = std::move(selectors);
    d.unit = unit;
    return d;
}

std::optional<std::string> NoParameters(Machine& m, const std::vector<std::string>& args) {
    if (args.empty()) return std::string();
    m.error(kParameterNotAllowed);
    return std::nullopt;
}

// Output ranges a unit offers; the 50 A and 80 A current ranges need their option.
bool ValidRange(const Machine& m, int ch, double range) {
    static const double volts[] = {23, 45, 90, 180, 360, 1008};
    static const double amps[] = {0.25, 0.5, 1, 2, 5, 10, 21};
    if (ch < 3) {
        for (double r : volts)
            if (r == range) return true;
        return false;
    }
    for (double r : amps)
        if (r == range) return true;
    int option = m.options[static_cast<std::size_t>(2 * (ch % 3) + 1)];
    return (range == 50 && (option & 0x40)) || (range == 80 && (option & 0x01));
}

}  // namespace

void BuildFlukeModel(Machine& m, const std::string& model) {
    m.model = model;
    m.identification = model == "F6105" ? "Fluke,6105A,SIM6105,3.20" : "Fluke,6100A,SIM6100,3.20";
    m.harmonics = 100;
    m.numbers = scpi::NumberStyle::Fluke;
    m.boolWords = false;
    m.optionalSource = true;
    AddCommon(m);

    for (int ch = 0; ch < 6; ++ch) {
        const std::string n = ChannelName(ch);
        const bool volt = ch < 3;
        const std::string head = "PHAS" + std::to_string(ch % 3 + 1) + (volt ? ":VOLT" : ":CURR");

        m.add("range." + n, Real(volt ? 360 : 1, 0, 1008));
        Property amp = Real(volt ? 120 : 0.5, 0, 0);
        amp.maxFrom = "range." + n;
        m.add("amp." + n, amp);
        m.dialogue(head + ":AMPL", On({"amp." + n}, ch));
        // Phase 1 voltage is the reference of all other phases.
        m.add("phase." + n, ch == 0 ? Real(0, 0, 0) : Real(ch % 3 == 2 ? -120 : ch % 3 * 120.0, -180, 180));
        m.dialogue(head + ":PHAS", On({"phase." + n}, ch));
        m.add("on." + n, Bool(false));
        m.dialogue(head + ":STAT", On({"on." + n}, ch));
        m.add("mode." + n, Word({"SINE", "MHAR", "IHAR", "DIPS", "FHAR"}, 0));
        m.dialogue(head + ":MODE", On({"mode." + n}, ch));
        m.add("enable." + n, Bool(false));
        m.dialogue(head + ":ENAB", On({"enable." + n}, ch));
        m.add("adjust." + n, Bool(false));
        m.dialogue(head + ":PHAS:ADJ", On({"adjust." + n}, ch));

        // RANGe <amplitude>,<range>: selects the range and the amplitude to hold in it.
        Dialogue range = On({"range." + n}, ch);
        range.set = [ch, n](Machine& m, const std::vector<std::string>& args) {
            if (args.size() != 2) return m.error(args.size() < 2 ? kMissingParameter : kParameterNotAllowed);
            auto value = scpi::ParseNumber(args[0]);
            auto r = scpi::ParseNumber(args[1]);
            if (!value || !r) return m.error(kDataTypeError);
            if (!ValidRange(m, ch, *r)) return m.error(kIllegalParameterValue);
            if (*value < 0 || *value > *r) return m.error(kDataOutOfRange);
            m.props["range." + n].value = *r;
            m.props["amp." + n].value = *value;
        };
        m.dialogue(head + ":RANG", range);

        for (int h = 1; h <= m.harmonics; ++h) {
            const std::string a = "harmonic." + n + "." + std::to_string(h);
            const std::string p = "harmonicphase." + n + "." + std::to_string(h);
            const std::string f = "fluctuate." + n + "." + std::to_string(h);
            m.add(a, h == 1 ? Real(100, 0, 150) : Real(0, 0, 100));
            m.add(p, Real(0, -180, 180));
            m.add(f, Bool(false));
            const std::string harm = head + ":MHAR:HARM" + std::to_string(h);
            m.dialogue(harm, On({a, p}, ch, {"AMPL", "PANG"}));
            m.dialogue(harm + ":AMPL", On({a}, ch));
            m.dialogue(harm + ":PANG", On({p}, ch));
            m.dialogue(head + ":FHAR:FLUC" + std::to_string(h), On({f}, ch));
        }

        m.add("fhar.depth." + n, Real(0, 0, 100));
        m.add("fhar.freq." + n, Real(10, 0.008, 30));
        m.dialogue(head + ":FHAR:MOD", On({"fhar.depth." + n, "fhar.freq." + n}, ch, {"DEPT", "FREQ"}));
        m.add("fhar.shape." + n, Word({"SIN", "RECT", "SQU"}, 0));
        m.dialogue(head + ":FHAR:SHAP", On({"fhar.shape." + n}, ch));
        m.add("fhar.duty." + n, Real(50, 0.01, 99.99));
        m.dialogue(head + ":FHAR:DUTY", On({"fhar.duty." + n}, ch));

        m.add("ihar.on." + n, Bool(false));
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

    for (int p = 1; p <= 3; ++p) {
        Dialogue fitted;
        fitted.settable = false;
        fitted.query = [p](Machine& m, const std::vector<std::string>& args) -> std::optional<std::string> {
            if (!NoParameters(m, args)) return std::nullopt;
            return m.fitted[static_cast<std::size_t>(p - 1)] ? "1" : "0";
        };
        m.dialogue("PHAS" + std::to_string(p) + ":FITT", fitted);
    }

    m.add("freq", Real(60, 16, 850));
    m.dialogue("FREQ", On({"freq"}, -1));
    m.add("output", Bool(false));
    m.dialogue("OUTP:STAT", On({"output"}, -1));

    Dialogue limit;
    limit.settable = false;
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
