// The Q417 and the Fluke 6003: one family of SCPI-style commands, a subsystem per kind of output
// (PDC, PAC, PHAR, PIH, PDIP) and the channel as VOLT1..3 / CURR1..3.
#include <string>

#include "sim/machine.h"

namespace sim::detail {
namespace {

// Channels 0 to 2 are the voltages and 3 to 5 the currents, both numbered from 1 in the command:
// ch 4 gives "CURR" and 4 % 3 + 1 = 2, so CURR2.
std::string Key(int ch) {
    return std::string(ch < 3 ? "VOLT" : "CURR") + std::to_string(ch % 3 + 1);
}

// Ties a command to properties by name, with no handlers of its own. The unit is the channel; it
// stays at -1 for commands that belong to no single channel, such as PAC:FREQ.
Dialogue On(const std::vector<std::string>& props, int unit = -1) {
    Dialogue d;
    d.props = props;
    d.unit = unit;
    return d;
}

// A command that can only be sent, not asked. Arguments are refused before fn runs, so fn has no
// effect on a malformed command. The lambda holds a copy of fn because the Dialogue outlives this
// call.
Dialogue Action(SetFn fn) {
    Dialogue d;
    d.queryable = false;
    d.set = [fn](Machine& m, const std::vector<std::string>& args) {
        if (!args.empty()) return m.error(kParameterNotAllowed);
        fn(m, args);
    };
    return d;
}

// Unlike Action, this passes the arguments on unchecked, so each query handler has to refuse
// unwanted ones itself.
Dialogue Query(QueryFn fn) {
    Dialogue d;
    d.settable = false;
    d.query = std::move(fn);
    return d;
}

// Amplitude limits of the AC, harmonic and interharmonic outputs.
Property Amplitude(int ch) {
    return ch < 3 ? Real(10, 1, 600) : Real(1, 0.008, 30);
}
// The three phases start 120 degrees apart, and ch % 3 gives a current the same angle as the
// voltage of its phase: channels 1 and 4 both start at 120.
Property Phase(int ch) {
    return Real((ch % 3) * 120.0, 0, 360);
}
Property Frequency() {
    return Real(50, 15, 1000);
}

}  // namespace

// Any model string other than "Q417" gets the second set of values. The channel loop below reads
// m.harmonics, so that must be set before the loop runs.
void BuildPowerModel(Machine& m, const std::string& model) {
    const bool q417 = model == "Q417";
    m.model = model;
    m.identification = q417 ? "Orvanta,Q417,SIM0417,1.04" : "FLUKE,6003A,SIM6003,2.10";
    m.harmonics = q417 ? 50 : 63;
    m.numbers = q417 ? scpi::NumberStyle::Plain : scpi::NumberStyle::Nr3;
    m.boolWords = q417;
    AddCommon(m);

    for (int ch = 0; ch < 6; ++ch) {
        const std::string n = ChannelName(ch);
        const std::string k = Key(ch);
        const bool volt = ch < 3;
        // One block per kind of output: amplitude, phase, on.
        struct Block {
            const char* sys;
            const char* prefix;
        };
        // Each pass adds three properties and their commands. For PAC and ch 1 these are
        // PAC:VOLT2, PAC:VOLT2:PHAS and PAC:VOLT2:STAT, stored under the "ac" names.
        for (Block b :
             {Block{"PAC", "ac"}, Block{"PHAR", "harm"}, Block{"PIH", "inter"}, Block{"PDIP", "dip"}}) {
            std::string sys = std::string(b.sys) + ":" + k;
            std::string pre = b.prefix;
            // A dip has its own limits: a voltage runs from 0.1 to 280 instead of 1 to 600, and a
            // current may go down to 0.001 instead of 0.008.
            Property amp = pre == "dip" ? (volt ? Real(10, 0.1, 280) : Real(1, 0.001, 30)) : Amplitude(ch);
            m.add(pre + ".amp." + n, amp);
            m.add(pre + ".phase." + n, Phase(ch));
            m.add(pre + ".on." + n, Bool(true));
            m.dialogue(sys, On({pre + ".amp." + n}, ch));
            m.dialogue(sys + ":PHAS", On({pre + ".phase." + n}, ch));
            m.dialogue(sys + ":STAT", On({pre + ".on." + n}, ch));
        }
        // The level is stored apart from dip.amp and shares its limits, so the two expressions
        // have to be changed together.
        m.add("dip.level." + n, volt ? Real(10, 0.1, 280) : Real(1, 0.001, 30));
        m.dialogue("PDIP:" + k + ":LEV", On({"dip.level." + n}, ch));
        m.add("dip.angle." + n, Real(0, 0, 360));
        m.dialogue("PDIP:" + k + ":ANGL", On({"dip.angle." + n}, ch));

        // The fixed maximum of 0 is a placeholder: the limit is 0.3 times this channel's
        // inter.amp, which is 3 while that amplitude is 10. The link is by name, so it must match
        // the property added in the loop above.
        Property iamp = Real(0, 0, 0);
        iamp.maxFrom = "inter.amp." + n;
        iamp.maxFactor = 0.3;
        m.add("inter.iamp." + n, iamp);
        m.dialogue("PIH:" + k + ":IHAR", On({"inter.iamp." + n}, ch));

        Property dc = volt ? Real(10, -600, 600) : Real(1, -30, 30);
        // The range runs through zero, so its lower limit cannot express a smallest magnitude. The
        // dead zone carries it instead, with the same 1 and 0.008 that Amplitude uses as minimum.
        dc.deadZone = volt ? 1 : 0.008;
        m.add("dc.amp." + n, dc);
        m.add("dc.on." + n, Bool(true));
        m.dialogue("PDC:" + k, On({"dc.amp." + n}, ch));
        m.dialogue("PDC:" + k + ":STAT", On({"dc.on." + n}, ch));

        m.add("mod.shape." + n, Word({"OFF", "SIN", "RECT"}, 0));
        m.add("mod.depth." + n, Real(0, 0, 30));
        m.add("mod.duty." + n, Real(50, 1, 99));
        m.dialogue("PHAR:" + k + ":MOD:SHAP", On({"mod.shape." + n}, ch));
        m.dialogue("PHAR:" + k + ":MOD:DEPT", On({"mod.depth." + n}, ch));
        m.dialogue("PHAR:" + k + ":MOD:DUTY", On({"mod.duty." + n}, ch));

        // Order 1 is the fundamental: it starts at 100 and stays within 50 to 150, while the
        // higher orders start at 0 and may reach 100. With 50 orders, the six channels get 300
        // amplitudes and 300 phases.
        for (int h = 1; h <= m.harmonics; ++h) {
            const std::string amp = "harmonic." + n + "." + std::to_string(h);
            const std::string pha = "harmonicphase." + n + "." + std::to_string(h);
            m.add(amp, h == 1 ? Real(100, 50, 150) : Real(0, 0, 100));
            m.add(pha, Real(0, 0, 360));
            const std::string head = "PHAR:" + k + ":HARM" + std::to_string(h);
            m.dialogue(head, On({amp}, ch));
            m.dialogue(head + ":PHAS", On({pha}, ch));
        }
    }

    // Frequency exists once per kind of output and is shared by its six channels, hence no unit.
    for (const char* sys : {"PAC", "PHAR", "PIH", "PDIP"}) {
        // These prefixes must agree with the Block table above. The conversion to std::string
        // makes == compare the text and not the pointers.
        std::string prefix = std::string(sys) == "PAC"    ? "ac"
                             : std::string(sys) == "PHAR" ? "harm"
                             : std::string(sys) == "PIH"  ? "inter"
                                                          : "dip";
        m.add(prefix + ".freq", Frequency());
        m.dialogue(std::string(sys) + ":FREQ", On({prefix + ".freq"}));
    }
    m.add("mod.freq", Real(20, 0.001, 50));
    m.dialogue("PHAR:MOD:FREQ", On({"mod.freq"}));
    m.add("inter.ifreq", Real(70, 15, 1000));
    m.dialogue("PIH:IHAR:FREQ", On({"inter.ifreq"}));

    // The five times of a dip travel together; T1 and T5 together must leave the output time to settle.
    const double mins[5] = {0, 0.0001, 0.002, 0.0001, 0};
    std::vector<std::string> times;
    // The vector keeps T1 to T5 in the order PDIP:TIME sends them, and mins[t] is the lower limit
    // of each, for example 0.002 for T3.
    for (int t = 0; t < 5; ++t) {
        times.push_back("dip.t" + std::to_string(t + 1));
        m.add(times.back(), Real(1, mins[t], 60));
    }
    Dialogue time = On(times);
    // The sum is checked before anything is assigned, so a refused message leaves the old times in
    // place. T1 = 0.0015 with T5 = 0.0004 gives 0.0019 and is a conflict; 0 with 0.002 passes. A
    // different count or an unreadable number goes on to m.assign.
    time.set = [times](Machine& m, const std::vector<std::string>& args) {
        if (args.size() == 5) {
            auto t1 = scpi::ParseNumber(args[0]);
            auto t5 = scpi::ParseNumber(args[4]);
            if (t1 && t5 && *t1 + *t5 < 0.002) return m.error(kSettingsConflict);
        }
        m.assign(times, args);
    };
    m.dialogue("PDIP:TIME", time);
    m.add("dip.input", Word({"OFF", "IN3"}, 0));
    m.dialogue("PDIP:INP", On({"dip.input"}));
    m.add("dip.sync", Bool(false));
    m.dialogue("PDIP:SYNC", On({"dip.sync"}));
    m.add("dip.repeat", Word({"ONE", "REP"}, 0));
    m.dialogue("PDIP:REP", On({"dip.repeat"}));
    m.add("dip.triggers", Integer(0, 0, 1e9));
    // The trigger leaves its trace in dip.triggers, which gets no command of its own here.
    m.dialogue("PDIP:TRIG", Action([](Machine& m, const std::vector<std::string>&) {
                   m.props["dip.triggers"].value += 1;
               }));

    // The per-channel "on" flags start true, but this common switch starts false.
    m.add("output", Bool(false));
    m.dialogue("OUTP:STAT", On({"output"}));
    m.dialogue("PHAR:LIM",
               Query([](Machine& m, const std::vector<std::string>& args) -> std::optional<std::string> {
                   if (!args.empty()) {
                       m.error(kParameterNotAllowed);
                       return std::nullopt;
                   }
                   return std::to_string(m.harmonicOverRange());
               }));
    // Only this model gets the command. The flags are joined in order, with a comma before each
    // one but the first: true, true, false becomes "1,1,0".
    if (q417) {
        m.dialogue("SYST:UNIT",
                   Query([](Machine& m, const std::vector<std::string>& args) -> std::optional<std::string> {
                       if (!args.empty()) {
                           m.error(kParameterNotAllowed);
                           return std::nullopt;
                       }
                       std::string out;
                       for (bool f : m.fitted) out += std::string(out.empty() ? "" : ",") + (f ? "1" : "0");
                       return out;
                   }));
    }
}

}  // namespace sim::detail
