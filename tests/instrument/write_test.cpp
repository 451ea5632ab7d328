// The write path against the simulated calibrators: the exact texts each variable goes out as.
#include <string>
#include <vector>

#include "bench_fixture.h"
#include "instrument/commands.h"
#include "instrument/instrument_internal.h"

namespace {

using insttest::Bench;
using Log = std::vector<std::string>;

class Write : public Bench {};

TEST_F(Write, AnEditSendsOneWriteAndOneReadBackOnEveryModel) {
    struct Case {
        const char* model;
        int id, ch;
        double value;
        Log traffic;
    } cases[] = {
        {"Q417", VAR_AC_AMPLITUDE, 1, 123.456789, {"PAC:VOLT2 123.456789", "PAC:VOLT2?", "OUTP:STAT?"}},
        {"F6003", VAR_DC_AMPLITUDE, 4, -2.5, {"PDC:CURR2 -2.5", "PDC:CURR2?", "OUTP:STAT?"}},
        {"F6100",
         VAR_AC_AMPLITUDE,
         1,
         23.5,
         {"SOUR:PHAS2:VOLT:RANG 90,90", "SOUR:PHAS2:VOLT:MHAR:AMPL 23.5", "SOUR:PHAS2:VOLT:MHAR:AMPL?",
          "OUTP:STAT?"}},
        {"F6105", VAR_AC_FREQUENCY, 0, 400.25, {"SOUR:FREQ 400.25", "SOUR:FREQ?", "OUTP:STAT?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        reset();
        connect(c.model);
        setUser(c.id, c.ch, c.value);
        MAP_UpdateDevice();
        EXPECT_EQ(traffic(), c.traffic);
        EXPECT_EQ(MAP_Compare(c.id, c.ch), 1);
        EXPECT_EQ(deviceDouble(c.id, c.ch), c.value);
        expectNoErrors();
        // The value read back equals what was sent: the next cycle has nothing to send.
        instrument().clearLog();
        MAP_UpdateDevice();
        EXPECT_EQ(traffic(), Log{"OUTP:STAT?"});
    }
}

TEST_F(Write, DipTimesTravelTogetherOutsideF6100) {
    for (const char* m : {"Q417", "F6003"}) {
        SCOPED_TRACE(m);
        reset();
        connect(m);
        setUser(VAR_DIP_TIME3, 0, 0.5);
        MAP_UpdateDevice();
        EXPECT_EQ(traffic(), (Log{"PDIP:TIME 1,1,0.5,1,1", "PDIP:TIME?", "OUTP:STAT?"}));
        EXPECT_EQ(MAP_Compare(VAR_DIP_TIME3, 0), 1);
        expectNoErrors();
    }
}

TEST_F(Write, TypeTextsOutsideF6100) {
    connect("Q417");
    setUser(VAR_DIP_AMPLITUDE, 0, 200.0);
    struct Case {
        int id, ch, value;
        const char* text;
    } cases[] = {
        {VAR_DC_ON, 0, 0, "PDC:VOLT1:STAT OFF"},
        {VAR_AC_ON, 5, 1, "PAC:CURR3:STAT ON"},
        {VAR_DIP_REPEAT, 0, 1, "PDIP:REP REP"},
        {VAR_DIP_REPEAT, 0, 0, "PDIP:REP ONE"},
        {VAR_DIP_INPUT, 0, 1, "PDIP:INP IN3"},
        {VAR_DIP_SYNC, 0, 1, "PDIP:SYNC ON"},
        {VAR_MOD_SHAPE, 3, 2, "PHAR:CURR1:MOD:SHAP RECT"},
        {VAR_MOD_SHAPE, 3, 0, "PHAR:CURR1:MOD:SHAP OFF"},
        // The level is held in percent and sent as volts.
        {VAR_DIP_AMPLITUDE2, 0, 45, "PDIP:VOLT1:LEV 90"},
    };
    for (const Case& c : cases) {
        instrument().clearLog();
        if (MAP_IsIntVariable(c.id))
            setUser(c.id, c.ch, c.value);
        else
            setUser(c.id, c.ch, static_cast<double>(c.value));
        EXPECT_EQ(MAP_WriteDevice(c.id, c.ch), WriteOutcome::Sent) << c.text;
        EXPECT_EQ(traffic(), Log{c.text});
    }
    expectNoErrors();
}

TEST_F(Write, F6100SendsCombinedTextsToEveryFittedUnit) {
    place("F6100").setPhaseFitted(1, false);
    open(SYNC_RESET);
    ASSERT_EQ(enabledUnits[1], 0);
    setUser(VAR_MOD_DEPTH, 0, 5.0);
    setUser(VAR_MOD_DEPTH, 2, 7.0);
    setUser(VAR_INTER_AMPLITUDE2, 0, 1.5);
    setUser(VAR_DIP_AMPLITUDE2, 0, 80.0);
    setUser(VAR_DIP_ANGLE, 3, 90.0);
    struct Case {
        int id;
        double value;
        Log traffic;
    } cases[] = {
        {VAR_MOD_FREQUENCY,
         12.5,
         {"SOUR:PHAS1:VOLT:FHAR:MOD 5,12.5", "SOUR:PHAS3:VOLT:FHAR:MOD 7,12.5",
          "SOUR:PHAS1:CURR:FHAR:MOD 0,12.5", "SOUR:PHAS3:CURR:FHAR:MOD 0,12.5"}},
        {VAR_INTER_FREQUENCY2,
         400,
         {"SOUR:PHAS1:VOLT:IHAR ON,1.5,400", "SOUR:PHAS3:VOLT:IHAR ON,0,400", "SOUR:PHAS1:CURR:IHAR ON,0,400",
          "SOUR:PHAS3:CURR:IHAR ON,0,400"}},
        {VAR_DIP_TIME1,
         0.25,
         {"SOUR:PHAS1:VOLT:DIPS:TRIG DEL,0.25", "SOUR:PHAS3:VOLT:DIPS:TRIG DEL,0.25",
          "SOUR:PHAS1:CURR:DIPS:TRIG DEL,0.25", "SOUR:PHAS3:CURR:DIPS:TRIG DEL,0.25"}},
        {VAR_DIP_TIME3,
         0.02,
         {"SOUR:PHAS1:VOLT:DIPS 80,0.0001,0.02,0.0001,0", "SOUR:PHAS3:VOLT:DIPS 100,0.0001,0.02,0.0001,0",
          "SOUR:PHAS1:CURR:DIPS 100,0.0001,0.02,0.0001,0", "SOUR:PHAS3:CURR:DIPS 100,0.0001,0.02,0.0001,0"}},
        {VAR_DIP_SYNC,
         1,
         {"SOUR:PHAS1:VOLT:DIPS:TRIG PHAS,0", "SOUR:PHAS3:VOLT:DIPS:TRIG PHAS,0",
          "SOUR:PHAS1:CURR:DIPS:TRIG PHAS,90", "SOUR:PHAS3:CURR:DIPS:TRIG PHAS,0"}},
        {VAR_DIP_REPEAT,
         3,
         {"SOUR:PHAS1:VOLT:DIPS:REP 3", "SOUR:PHAS3:VOLT:DIPS:REP 3", "SOUR:PHAS1:CURR:DIPS:REP 3",
          "SOUR:PHAS3:CURR:DIPS:REP 3"}},
        {VAR_DIP_INPUT,
         2,
         {"SOUR:PHAS1:VOLT:DIPS:INP EREP", "SOUR:PHAS3:VOLT:DIPS:INP EREP", "SOUR:PHAS1:CURR:DIPS:INP EREP",
          "SOUR:PHAS3:CURR:DIPS:INP EREP"}},
    };
    for (const Case& c : cases) {
        instrument().clearLog();
        if (MAP_IsIntVariable(c.id))
            setUser(c.id, 0, static_cast<int>(c.value));
        else
            setUser(c.id, 0, c.value);
        EXPECT_EQ(MAP_WriteDevice(c.id, 0), WriteOutcome::Sent) << c.traffic.front();
        EXPECT_EQ(traffic(), c.traffic);
    }
    // Single texts that carry a second value.
    struct Single {
        int id, ch;
        double value;
        const char* text;
    } singles[] = {
        {VAR_MOD_DEPTH, 3, 4, "SOUR:PHAS1:CURR:FHAR:MOD 4,12.5"},
        {VAR_INTER_AMPLITUDE2, 2, 2, "SOUR:PHAS3:VOLT:IHAR ON,2,400"},
        {VAR_DIP_AMPLITUDE2, 5, 60, "SOUR:PHAS3:CURR:DIPS 60,0.0001,0.02,0.0001,0"},
        {VAR_DIP_ANGLE, 2, -45, "SOUR:PHAS3:VOLT:DIPS:TRIG PHAS,-45"},
    };
    for (const Single& s : singles) {
        instrument().clearLog();
        setUser(s.id, s.ch, s.value);
        EXPECT_EQ(MAP_WriteDevice(s.id, s.ch), WriteOutcome::Sent) << s.text;
        EXPECT_EQ(traffic(), Log{s.text});
    }
    expectNoErrors();
    // Nothing goes to the absent unit of phase 2.
    instrument().clearLog();
    EXPECT_EQ(MAP_WriteDevice(VAR_MOD_DEPTH, 1), WriteOutcome::NotSent);
    EXPECT_EQ(MAP_WriteDevice(VAR_DIP_ANGLE, 4), WriteOutcome::NotSent);
    EXPECT_TRUE(traffic().empty());
}

TEST_F(Write, NothingSingleValuedGoesOutWhenU1IsAbsent) {
    for (const char* m : {"Q417", "F6100"}) {
        SCOPED_TRACE(m);
        reset();
        place(m).setPhaseFitted(0, false);
        open();
        ASSERT_EQ(enabledUnits[0], 0);
        ASSERT_EQ(enabledUnits[3], 0);
        setUser(VAR_AC_FREQUENCY, 0, 55.0);
        setUser(VAR_DIP_TIME2, 0, 0.01);
        MAP_UpdateDevice();
        EXPECT_TRUE(traffic().empty());
        EXPECT_EQ(MAP_Compare(VAR_AC_FREQUENCY, 0), 2);  // tried again once the unit is back
    }
}

TEST_F(Write, F6100HarmonicBelowAndAtTheSmallestAmplitude) {
    connect("F6100", SYNC_RESET);
    activeTab = TAB_HARMONIC;
    const int third = VAR_HARMONIC + 2;
    const int thirdPhase = VAR_HARMONIC_PHASE + 2;
    setUser(third, 3, 5.0);
    setUser(thirdPhase, 3, 30.0);
    MAP_UpdateDevice();
    // Amplitude and phase travel as one pair, the amplitude in amperes of I1's 0.5 A: it goes once.
    EXPECT_EQ(traffic(), (Log{"PHAS1:CURR:MHAR:HARM3 0.025,30", "PHAS1:CURR:MHAR:HARM3:AMPL?",
                              "PHAS1:CURR:FHAR:FLUC3 ON", "PHAS1:CURR:MHAR:HARM3:PANG?", "OUTP:STAT?"}));
    EXPECT_EQ(MAP_Compare(third, 3), 1);
    EXPECT_EQ(MAP_Compare(thirdPhase, 3), 1);

    // Below 0.0001 the harmonic is switched off with its phase; the phase is then sent again.
    instrument().clearLog();
    setUser(third, 3, 0.00005);
    MAP_UpdateDevice();
    EXPECT_EQ(traffic(), (Log{"PHAS1:CURR:MHAR:HARM3 0.0,0.0", "PHAS1:CURR:MHAR:HARM3:AMPL?",
                              "PHAS1:CURR:MHAR:HARM3 0,30", "PHAS1:CURR:MHAR:HARM3:PANG?", "OUTP:STAT?"}));
    EXPECT_EQ(deviceDouble(third, 3), 0.0);

    // Exactly 0.0001 is an amplitude, but not above the smallest one: no fluctuation switch.
    instrument().clearLog();
    setUser(third, 3, 0.0001);
    MAP_UpdateDevice();
    EXPECT_EQ(traffic(),
              (Log{"PHAS1:CURR:MHAR:HARM3 0.0000005,30", "PHAS1:CURR:MHAR:HARM3:AMPL?", "OUTP:STAT?"}));
    EXPECT_EQ(MAP_Compare(third, 3), 1);
    expectNoErrors();
}

// The range goes out as the chosen range's own limits, which the instrument always covers: a
// current below the smallest range's lower limit of 0.05 A, zero included, is no longer refused.
TEST_F(Write, F6100RangeIsTheChosenRangesOwnLimits) {
    struct Case {
        int ch;
        double value;
        const char* range;
        double rangeTop;
    } cases[] = {
        {3, 0.0, "SOUR:PHAS1:CURR:RANG 0.25,0.25", 0.25}, {4, 0.01, "SOUR:PHAS2:CURR:RANG 0.25,0.25", 0.25},
        {5, 0.3, "SOUR:PHAS3:CURR:RANG 1,1", 1},          {0, 0.0, "SOUR:PHAS1:VOLT:RANG 23,23", 23},
        {1, 400, "SOUR:PHAS2:VOLT:RANG 1008,1008", 1008},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        reset();
        connect("F6100");
        setUser(VAR_AC_AMPLITUDE, c.ch, c.value);
        MAP_UpdateDevice();
        ASSERT_FALSE(traffic().empty());
        EXPECT_EQ(traffic()[0], c.range);
        expectNoErrors();
        const std::string unit =
            std::string(c.ch < MAP_PHASES ? "U" : "I") + std::to_string(PhaseNumber(c.ch));
        EXPECT_EQ(instrument().number("range." + unit), c.rangeTop);
        EXPECT_EQ(instrument().number("amp." + unit), c.value);
        EXPECT_EQ(MAP_Compare(VAR_AC_AMPLITUDE, c.ch), 1);
    }
}

// HARMonic<y>:AMPLitude and :PANGle are queries only: a harmonic goes out as its pair, the stored
// phase with an amplitude and the stored amplitude with a phase, the amplitude in volts or amperes
// of the live sheet's amplitude. The instrument holds what the operator set, and the map agrees.
TEST_F(Write, F6100HarmonicsTravelAsPairsInTheChannelsUnit) {
    struct Case {
        const char* edit;
        double percent, phase;  // what `user` holds afterwards
        Log traffic;
        double held, heldPhase;  // the instrument's harmonic 3 of U2
    } cases[] = {
        {"amplitude",
         10,
         0,
         {"PHAS2:VOLT:MHAR:HARM3 23,0", "PHAS2:VOLT:MHAR:HARM3:AMPL?", "PHAS2:VOLT:FHAR:FLUC3 ON"},
         23,
         0},
        {"phase", 10, -45, {"PHAS2:VOLT:MHAR:HARM3 23,-45", "PHAS2:VOLT:MHAR:HARM3:PANG?"}, 23, -45},
        {"both",
         2.5,
         90,
         {"PHAS2:VOLT:MHAR:HARM3 5.75,90", "PHAS2:VOLT:MHAR:HARM3:AMPL?", "PHAS2:VOLT:FHAR:FLUC3 ON",
          "PHAS2:VOLT:MHAR:HARM3:PANG?"},
         5.75,
         90},
    };
    connect("F6100", SYNC_RESET);
    activeTab = TAB_HARMONIC;
    setUser(VAR_HARM_AMPLITUDE, 1, 230.0);
    MAP_UpdateDevice();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        instrument().clearLog();
        setUser(VAR_HARMONIC + 2, 1, c.percent);
        setUser(VAR_HARMONIC_PHASE + 2, 1, c.phase);
        MAP_UpdateDevice();
        Log expected = c.traffic;
        expected.push_back("OUTP:STAT?");
        EXPECT_EQ(traffic(), expected);
        EXPECT_EQ(instrument().number("harmonic.U2.3"), c.held);
        EXPECT_EQ(instrument().number("harmonicphase.U2.3"), c.heldPhase);
        EXPECT_EQ(deviceDouble(VAR_HARMONIC + 2, 1), c.percent);
        EXPECT_EQ(deviceDouble(VAR_HARMONIC_PHASE + 2, 1), c.phase);
        EXPECT_TRUE(differences().empty()) << ::testing::PrintToString(differences());
        expectNoErrors();
    }
    // A new level scales the harmonics along in the instrument: the percentages stay, nothing else goes.
    instrument().clearLog();
    setUser(VAR_HARM_AMPLITUDE, 1, 115.0);
    MAP_UpdateDevice();
    EXPECT_EQ(instrument().number("harmonic.U2.3"), 2.875);
    EXPECT_EQ(traffic(), (Log{"SOUR:PHAS2:VOLT:RANG 360,360", "SOUR:PHAS2:VOLT:MHAR:AMPL 115",
                              "SOUR:PHAS2:VOLT:MHAR:AMPL?", "OUTP:STAT?"}));
}

// Without a fundamental the instrument's answer holds no percentage: the mirror keeps what the
// operator set, and the harmonic is not sent again and again.
TEST_F(Write, F6100HarmonicOfAChannelWithoutAmplitude) {
    connect("F6100", SYNC_RESET);
    activeTab = TAB_HARMONIC;
    setUser(VAR_HARM_AMPLITUDE, 0, 0.0);
    setUser(VAR_HARMONIC + 4, 0, 7.0);
    MAP_UpdateDevice();
    EXPECT_EQ(deviceDouble(VAR_HARMONIC + 4, 0), 7.0);
    instrument().clearLog();
    MAP_UpdateDevice();
    EXPECT_EQ(traffic(), Log{"OUTP:STAT?"});
    expectNoErrors();
}

TEST_F(Write, F6100HarmonicZeroedOnlyWhenTheInstrumentTookIt) {
    connect("F6100", SYNC_RESET);
    const int second = VAR_HARMONIC + 1;
    setUser(second, 0, 4.0);
    setUser(VAR_HARMONIC_PHASE + 1, 0, 10.0);
    MAP_UpdateDevice();
    ASSERT_EQ(deviceDouble(second, 0), 4.0);
    instrument().injectFault(sim::Fault::disconnectAfter(0));
    setUser(second, 0, 0.0);
    EXPECT_EQ(MAP_WriteDevice(second, 0), WriteOutcome::Failed);
    EXPECT_EQ(deviceDouble(second, 0), 4.0);
    EXPECT_EQ(deviceDouble(VAR_HARMONIC_PHASE + 1, 0), 10.0);
}

TEST_F(Write, F6100PhaseBracketAndTheReferencePhase) {
    struct Case {
        int tab, id, ch;
        Log traffic;
    } cases[] = {
        {TAB_AC,
         VAR_AC_PHASE,
         1,
         {"SOUR:PHAS2:VOLT:PHAS:ADJ ON", "SOUR:PHAS2:VOLT:PHAS 100", "SOUR:PHAS2:VOLT:PHAS:ADJ OFF",
          "SOUR:PHAS2:VOLT:PHAS?", "OUTP:STAT?"}},
        {TAB_HARMONIC,
         VAR_HARM_PHASE,
         4,
         {"SOUR:PHAS2:CURR:PHAS:ADJ ON", "SOUR:PHAS2:CURR:PHAS 100", "SOUR:PHAS2:CURR:PHAS?", "OUTP:STAT?"}},
        // U1 is the reference: never sent, on any sheet. The map holds 0 for it, so only a stale
        // mirror (a file, a connection that kept both sides) differs, and is read back.
        {TAB_HARMONIC, VAR_HARM_PHASE, 0, {"SOUR:PHAS1:VOLT:PHAS?", "OUTP:STAT?"}},
        {TAB_DIP_SWELL, VAR_DIP_PHASE, 0, {"SOUR:PHAS1:VOLT:PHAS?", "OUTP:STAT?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.traffic.front());
        reset();
        connect("F6100");
        activeTab = c.tab;
        setUser(c.id, c.ch, 100.0);
        if (c.ch == 0) {
            EXPECT_EQ(userDouble(c.id, 0), 0.0);
            model = MODEL_NONE;  // a mirror written before the model was known
            double stale = 100.0;
            MAP_SetVariable(MAP_DEVICE, c.id, 0, &stale);
            model = MODEL_F6100;
        }
        MAP_UpdateDevice();
        EXPECT_EQ(traffic(), c.traffic);
        EXPECT_EQ(MAP_Compare(c.id, c.ch), 1);
        expectNoErrors();
    }
}

TEST_F(Write, HarmonicPhasesOutsideF6100) {
    struct Case {
        int enablePhase, id;
        Log traffic;
    } cases[] = {
        {1, VAR_HARMONIC_PHASE + 1, {"PHAR:VOLT3:HARM2:PHAS 45", "PHAR:VOLT3:HARM2:PHAS?", "OUTP:STAT?"}},
        // The fundamental's phase is never written, but read back.
        {1, VAR_HARMONIC_PHASE, {"PHAR:VOLT3:HARM1:PHAS?", "OUTP:STAT?"}},
        {0, VAR_HARMONIC_PHASE + 1, {"OUTP:STAT?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.traffic.front());
        reset();
        connect("Q417");
        enableHarmonicPhase = c.enablePhase;
        setUser(c.id, 2, 45.0);
        MAP_UpdateDevice();
        EXPECT_EQ(traffic(), c.traffic);
    }
    reset();
    connect("Q417");
    setUser(VAR_HARMONIC + 4, 5, 2.5);
    MAP_UpdateDevice();
    EXPECT_EQ(traffic(), (Log{"PHAR:CURR3:HARM5 2.5", "PHAR:CURR3:HARM5?", "OUTP:STAT?"}));
    EXPECT_EQ(MAP_WriteDevice(VAR_HARMONIC, 0), WriteOutcome::NotSent);  // the fundamental
}

// A calibrator that has vanished costs one failing exchange per write: a write of several commands
// (phase adjustment on, the phase, adjustment off; the range, then the amplitude) stops at the first
// one that meets the silence.
TEST_F(Write, AVanishedF6100CostsOneExchangePerWrite) {
    struct Case {
        int id, ch;
        double value;
        int linesLeft;  // messages the line carries before it dies
        Log traffic;
    } cases[] = {
        {VAR_AC_PHASE, 1, 100.0, 0, {}},
        {VAR_AC_PHASE, 1, 100.0, 1, {"SOUR:PHAS2:VOLT:PHAS:ADJ ON"}},
        {VAR_AC_AMPLITUDE, 1, 23.5, 0, {}},
        {VAR_AC_AMPLITUDE, 1, 23.5, 1, {"SOUR:PHAS2:VOLT:RANG 90,90"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " after " + std::to_string(c.linesLeft));
        reset();
        connect("F6100");
        setUser(c.id, c.ch, c.value);
        instrument().injectFault(sim::Fault::disconnectAfter(c.linesLeft));
        const int before = SilentExchanges();
        EXPECT_EQ(MAP_WriteDevice(c.id, c.ch), WriteOutcome::Failed);
        EXPECT_EQ(SilentExchanges() - before, 1);
        EXPECT_EQ(traffic(), c.traffic);
    }
}

// A number however small goes out as plain decimal text on every model. The simulator refuses a
// number longer than 64 characters, so only the text on the wire is checked.
// The smallest value the map keeps goes out without an exponent; anything smaller is kept as 0,
// whose text the instrument takes (1e-70 written out was longer than it takes a number).
TEST_F(Write, TinyNumbersGoOutWithoutAnExponent) {
    const std::string tiny = "0." + std::string(11, '0') + "1";
    struct Case {
        const char* model;
        std::string text;
    } cases[] = {
        {"Q417", "PHAR:VOLT1:HARM2:PHAS "},
        {"F6003", "PHAR:VOLT1:HARM2:PHAS "},
        {"F6105", "PHAS1:VOLT:MHAR:HARM2 0,"},  // the pair, with the harmonic's amplitude
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        reset();
        connect(c.model);
        for (auto [value, text] : {std::pair{1e-12, tiny}, std::pair{1e-70, std::string("0")}}) {
            instrument().clearLog();
            setUser(VAR_HARMONIC_PHASE + 1, 0, value);
            EXPECT_EQ(MAP_WriteDevice(VAR_HARMONIC_PHASE + 1, 0), WriteOutcome::Sent);
            EXPECT_EQ(traffic(), Log{c.text + text});
        }
        expectNoErrors();
    }
}

// The outcome tells a write that some units took from one that went nowhere, and one held back.
TEST_F(Write, TheOutcomeTellsAPartialWriteAndAHeldOne) {
    connect("F6100");
    refuseCommand("DD_F6100.ini", CMD_MOD_DEPTH + 3);  // I1 refuses, U1..U3 take it
    setUser(VAR_MOD_FREQUENCY, 0, 12.5);
    EXPECT_EQ(MAP_WriteDevice(VAR_MOD_FREQUENCY, 0), WriteOutcome::Partial);
    refuseCommand("DD_F6100.ini", CMD_MOD_DEPTH);  // the first unit refuses
    EXPECT_EQ(MAP_WriteDevice(VAR_MOD_FREQUENCY, 0), WriteOutcome::Failed);
    ASSERT_EQ(DD_driver_file("DD_F6100.ini"), 0);
    setUser(VAR_DIP_SYNC, 0, 1);
    MAP_UpdateDevice();
    instrument().clearLog();
    setUser(VAR_DIP_TIME1, 0, 0.5);
    EXPECT_EQ(MAP_WriteDevice(VAR_DIP_TIME1, 0), WriteOutcome::Held);
    EXPECT_TRUE(traffic().empty());
    EXPECT_EQ(deviceDouble(VAR_DIP_TIME1, 0), 0.5);
}

}  // namespace
