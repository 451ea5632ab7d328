#include "sim/instrument.h"

#include <gtest/gtest.h>

#include "sim/link.h"

namespace sim {
namespace {

std::string Ask(Instrument& i, const std::string& query) {
    return i.execute(query).value_or("<none>");
}

// The program takes the first of these tokens found in the identification (as a word: see
// tests/instrument/connection_test.cpp).
std::string ModelByIdentification(const std::string& idn) {
    for (auto [token, model] : {std::pair{"Q417", "Q417"}, std::pair{"6003", "F6003"},
                                std::pair{"Fluke,6100", "F6100"}, std::pair{"Fluke,6105", "F6100"}})
        if (idn.find(token) != std::string::npos) return model;
    return "none";
}

TEST(Identification, EachModelIsFoundByItsToken) {
    for (auto [model, found] : {std::pair{"Q417", "Q417"}, std::pair{"F6003", "F6003"},
                                std::pair{"F6100", "F6100"}, std::pair{"F6105", "F6100"}}) {
        auto i = Instrument::Create(model);
        ASSERT_TRUE(i);
        EXPECT_EQ(ModelByIdentification(Ask(*i, "*IDN?")), found) << model;
    }
    EXPECT_NE(Ask(*Instrument::Create("F6105"), "*IDN?").find("Fluke,6105"), std::string::npos);
    EXPECT_FALSE(Instrument::Create("F6104"));
}

TEST(SetUp, Q417ReportsAnAbsentPhaseAndRefusesIt) {
    auto i = Instrument::Create("Q417");
    i->setPhaseFitted(1, false);
    EXPECT_EQ(Ask(*i, "SYST:UNIT?"), "1,0,1");
    auto before = i->snapshot();
    i->execute("PAC:CURR2 5");
    i->execute("PHAR:VOLT2:HARM3 10");
    EXPECT_EQ(i->snapshot(), before);
    EXPECT_EQ(i->errors(),
              (std::vector<std::string>{"-241,\"Hardware missing\"", "-241,\"Hardware missing\""}));
    EXPECT_EQ(Ask(*i, "PHAR:LIM?"), "0");
}

TEST(SetUp, FlukeReportsFittedPhasesAndOptions) {
    auto i = Instrument::Create("F6100");
    i->setPhaseFitted(2, false);
    EXPECT_EQ(Ask(*i, "SOUR:PHAS1:FITT?") + Ask(*i, "SOUR:PHAS2:FITT?") + Ask(*i, "SOUR:PHAS3:FITT?"), "110");
    EXPECT_EQ(Ask(*i, "SOUR:PHAS2:MODel?;SOURce:PHASe1:SERial?"), "\"6100A\";\"SIM6100\"");
    EXPECT_EQ(Ask(*Instrument::Create("F6105"), "PHAS1:MOD?"), "\"6105A\"");
    // As the manual prints it, with a blank in front.
    EXPECT_EQ(Ask(*i, "*OPT?"), " 0,0,0,0,0,0,0,0");
    // 80 A on phase 1's current unit, 50 A on phase 2's.
    i->execute("SOUR:PHAS1:CURR:RANG 70,80");
    EXPECT_EQ(i->errors(), std::vector<std::string>{"-222,\"Data out of range\""});
    i->setOptions({0, 0x01, 0, 0x40, 0, 0, 0, 0});
    EXPECT_EQ(Ask(*i, "*OPT?"), " 0,1,0,64,0,0,0,0");
    i->execute("*CLS;SOUR:PHAS1:CURR:RANG 70,80;SOUR:PHAS2:CURR:RANG 45,50;SOUR:PHAS2:CURR:RANG 45,80");
    EXPECT_EQ(Ask(*i, "SOUR:PHAS1:CURR:RANG?;SOUR:PHAS2:CURR:RANG?"), "8.0E0,8.0E1;5.0E0,5.0E1");
    EXPECT_EQ(i->errors(), std::vector<std::string>{"-222,\"Data out of range\""});
}

// RANGe takes the lower and upper limit the range must cover; the unit picks the narrowest that does.
TEST(SetUp, FlukeRangeIsTheNarrowestThatCoversBothLimits) {
    struct Case {
        const char* limits;
        const char* unit;
        const char* answer;  // RANG?, or the error
    } cases[] = {
        {"23.5,90", "PHAS2:VOLT", "0.0E0,9.0E1"},
        {"10,100", "PHAS1:VOLT", "0.0E0,1.8E2"},
        {"0.5,1", "PHAS1:CURR", "1.0E-1,1.0E0"},
        {"0.06,0.3", "PHAS3:CURR", "5.0E-2,5.0E-1"},
        {"0.05,0.25", "PHAS3:CURR", "5.0E-2,2.5E-1"},
        {"0.01,0.25", "PHAS3:CURR", "-222"},
        {"10,2000", "PHAS1:VOLT", "-222"},
        {"300,200", "PHAS1:VOLT", "-222"},
        {"5", "PHAS1:VOLT", "-109"},
    };
    for (const auto& c : cases) {
        auto i = Instrument::Create("F6100");
        const std::string unit = c.unit;
        i->execute("SOUR:" + unit + ":RANG " + c.limits);
        auto errors = i->errors();
        const std::string got = errors.empty() ? Ask(*i, unit + ":RANG?") : errors[0].substr(0, 4);
        EXPECT_EQ(got, c.answer) << c.limits;
    }
    // One limit alone; a smaller range brings the amplitude down into it.
    auto i = Instrument::Create("F6100");
    i->execute("PHAS1:CURR:RANG 0.2,2;PHAS1:VOLT:RANG 1,23");
    EXPECT_EQ(Ask(*i, "PHAS1:CURR:RANG? LOW;PHAS1:CURR:RANG? high;PHAS1:VOLT:AMPL?"), "2.0E-1;2.0E0;2.3E1");
    EXPECT_TRUE(i->errors().empty()) << i->errors().front();
}

// Each phenomenon has a STATe of its own. Fluctuation is refused while the unit has no harmonic
// but the fundamental (5-37, 5-45), whatever the harmonics' own state.
TEST(SetUp, FlukePhenomenaSwitchByTheirOwnStates) {
    auto i = Instrument::Create("F6105");
    i->execute("SOUR:PHAS1:VOLT:MHAR:STAT ON;:SOUR:PHAS1:VOLT:FHAR:STAT ON");
    EXPECT_EQ(i->errors(), std::vector<std::string>{"-221,\"Settings conflict\""});
    i->execute(
        "*CLS;SOUR:PHAS1:VOLT:MHAR:STAT OFF;:SOUR:PHAS1:VOLT:MHAR:HARM5 10,45;"
        ":SOUR:PHAS1:VOLT:FHAR:STAT ON;:SOUR:PHAS2:CURR:IHAR:STAT 1");
    EXPECT_EQ(
        Ask(*i, "PHAS1:VOLT:MHAR:STAT?;PHAS1:VOLT:FHAR:STAT?;PHAS2:CURR:IHAR:STAT?;PHAS2:CURR:IHAR? STAT"),
        "0;1;1;1");
    i->execute("PHAS1:VOLT:MHAR:CLE");
    EXPECT_EQ(Ask(*i, "PHAS1:VOLT:MHAR:HARM5?;PHAS1:VOLT:MHAR:HARM1:AMPL?"), "0.0E0,0.0E0;1.2E2");
    EXPECT_TRUE(i->errors().empty()) << i->errors().front();
}

// What the pages document beside the program's own texts: DC as harmonic 0, the ALL? lists, the
// clearing of fluctuation, the long shape words; the level scales the harmonics along.
TEST(SetUp, FlukeTakesWhatThePagesDocument) {
    auto i = Instrument::Create("F6100");
    i->execute("PHAS2:CURR:MHAR:HARM0 0.1,0;PHAS2:CURR:MHAR:HARM3 0.25,165;PHAS2:CURR:FHAR:FLUC3 ON");
    EXPECT_EQ(Ask(*i, "PHAS2:CURR:MHAR:ALL?"), "\"5.0E-1,0.0E0,0.0E0,0.0E0,2.5E-1,1.65E2\"");
    EXPECT_EQ(Ask(*i, "SOUR:PHASE2:CURRENT:MHARMONICS:ALL? AMPLITUDE"), "\"5.0E-1,0.0E0,2.5E-1\"");
    EXPECT_EQ(Ask(*i, "PHAS2:CURR:MHAR:ALL? PANG"), "\"0.0E0,0.0E0,1.65E2\"");
    EXPECT_EQ(Ask(*i, "PHAS2:CURR:FHAR:ALL?").substr(0, 6), "0,0,1,");
    i->execute("PHAS2:CURR:FHAR:CLE");
    EXPECT_EQ(Ask(*i, "PHAS2:CURR:FHAR:FLUC3?;PHAS2:CURR:MHAR:HARM0? AMPL"), "0;1.0E-1");
    for (auto [word, shortWord] :
         {std::pair{"RECTANGULAR", "RECT"}, std::pair{"sinusoidal", "SIN"}, std::pair{"Square", "SQU"}}) {
        i->execute(std::string("PHAS1:VOLT:FHAR:SHAP ") + word);
        EXPECT_EQ(Ask(*i, "PHAS1:VOLT:FHAR:SHAP?"), shortWord);
    }
    i->execute("PHAS2:CURR:MHAR:AMPL 1");
    EXPECT_EQ(Ask(*i, "PHAS2:CURR:MHAR:HARM3? AMPL;PHAS2:CURR:MHAR:HARM1? AMPL"), "5.0E-1;1.0E0");
    EXPECT_TRUE(i->errors().empty()) << i->errors().front();
    i->execute("PHAS2:CURR:MHAR:HARM0 0.1,30");  // DC has no phase
    EXPECT_EQ(i->errors(), std::vector<std::string>{"-222,\"Data out of range\""});
}

TEST(SetUp, HarmonicOverRangeFollowsTheContent) {
    struct Case {
        const char* model;
        const char* query;
        const char* high;  // makes the harmonic content too much for the output
        const char* low;   // brings it back
    } cases[] = {
        {"Q417", "PHAR:LIM?", "PHAR:VOLT3:HARM2 80;PHAR:VOLT3:HARM49 30", "PHAR:VOLT3:HARM49 0"},
        {"F6003", "PHAR:LIM?", "PHAR:CURR1:HARM63 100;PHAR:CURR1:HARM1 110", "PHAR:CURR1:HARM1 100"},
        // Amperes of the 0.5 A level: 60 % and 50 % beside the fundamental's 100 %.
        {"F6100", "SOUR:MHAR:LIM?", "PHAS2:CURR:MHAR:HARM99 0.3,0;PHAS2:CURR:MHAR:HARM3 0.25,90",
         "PHAS2:CURR:MHAR:HARM3 0.0,0.0"},
    };
    for (const auto& c : cases) {
        auto i = Instrument::Create(c.model);
        EXPECT_EQ(Ask(*i, c.query), "0") << c.model;
        i->execute(c.high);
        EXPECT_EQ(Ask(*i, c.query), "1") << c.model;
        i->execute(c.low);
        EXPECT_EQ(Ask(*i, c.query), "0") << c.model;
        EXPECT_TRUE(i->errors().empty()) << c.model << ": " << i->errors().front();
    }
}

TEST(Errors, AWrongMessageQueuesItsErrorAndChangesNothing) {
    struct Case {
        const char* model;
        std::string message;
        int code;
    } cases[] = {
        {"Q417", "PAC:VOLT1:FOO 5", -113},
        {"Q417", "PAC:VOLT1 abc", -104},
        {"Q417", "PAC:VOLT1 700", -222},
        {"Q417", "PAC:VOLT1", -109},
        {"Q417", "PAC:VOLT1 1,2", -108},
        {"Q417", "PAC:VOLT1:STAT MAYBE", -224},
        {"Q417", "PDC:VOLT1 0.5", -222},
        {"Q417", "PDIP:TIME 0.001,1,1,1,0", -221},
        {"Q417", "PDIP:TIME 1,1,1,1,x", -104},
        {"Q417", "PIH:VOLT1:IHAR 5", -222},  // more than 0.3 times the 10 V fundamental
        {"Q417", "*IDN", -113},
        {"F6003", "SYST:UNIT?", -113},
        {"F6003", std::string("\0\xff\x01", 3), -100},
        {"F6100", "PAC:VOLT1 5", -113},
        {"F6100", "SOUR:PHAS1:VOLT:PHAS 10", -222},
        {"F6100", "SOUR:PHAS1:VOLT:MHAR:AMPL 400", -222},  // beyond the 360 V range in use
        {"F6100", "SOUR:PHAS1:VOLT:AMPL 100", -113},       // the output amplitude is a query only
        {"F6100", "SOUR:PHAS2:CURR:AMPL 0.5", -113},
        {"F6100", "SOUR:PHAS1:VOLT:MODE SINE", -224},  // of our old MODE words only DIPS is left
        {"F6100", "SOUR:PHAS1:VOLT:MHAR:CLE?", -113},  // no query form
        {"F6100", "SOUR:PHAS1:VOLT:RANG 10,2000", -222},
        {"F6100", "SOUR:PHAS1:VOLT:RANG 400,360", -222},
        {"F6100", "SOUR:PHAS1:VOLT:DIPS:TRIG LATER,1", -224},
        {"F6100", "SOUR:PHAS1:VOLT:DIPS? T9", -224},
        {"F6100", "SOUR:PHAS1:VOLT:IHAR ON,200,100", -222},
        {"F6105", "PHAS1:VOLT:MHAR:HARM2 361,0", -222},    // beyond the 360 V range in use
        {"F6105", "PHAS1:VOLT:MHAR:HARM2:AMPL 10", -113},  // a query only
        {"F6105", "PHAS1:VOLT:MHAR:HARM0 1,90", -222},     // DC has no phase
        {"F6105", "PHAS1:VOLT:FHAR:STAT ON", -221},        // no harmonic to fluctuate
    };
    for (const auto& c : cases) {
        auto i = Instrument::Create(c.model);
        auto before = i->snapshot();
        EXPECT_FALSE(i->execute(c.message)) << c.message;
        EXPECT_EQ(i->snapshot(), before) << c.message;
        auto errors = i->errors();
        ASSERT_EQ(errors.size(), 1u) << c.message;
        EXPECT_EQ(errors[0].substr(0, errors[0].find(',')), std::to_string(c.code)) << c.message;
    }
}

TEST(Errors, TheQueueAnswersOldestFirstAndOverflows) {
    auto i = Instrument::Create("F6100");
    i->execute("BOGUS");
    i->execute("FREQ 5");
    EXPECT_EQ(Ask(*i, "SYST:ERR?"), "-113,\"Undefined header\"");
    EXPECT_EQ(Ask(*i, "SYST:ERR?"), "-222,\"Data out of range\"");
    EXPECT_EQ(Ask(*i, "SYST:ERR?"), "0,\"No error\"");
    for (int n = 0; n < 25; ++n) i->execute("BOGUS");
    auto errors = i->errors();
    ASSERT_EQ(errors.size(), 20u);
    EXPECT_EQ(errors.back(), "-350,\"Queue overflow\"");
    i->execute("*CLS");
    EXPECT_TRUE(i->errors().empty());
}

// The event status says which class of error happened since it was last read, and reading it
// clears it, as does *CLS.
TEST(Errors, TheEventStatusNamesTheClassOfErrorAndClearsOnRead) {
    const struct {
        const char* message;
        const char* status;
    } cases[] = {
        {"SOUR:PHAS1:VOLT:NOPE 1", "32"},         // unknown header: command error
        {"SOUR:PHAS1:VOLT:MHAR:AMPL 1e9", "16"},  // out of range: execution error
        {"*OPC?", "0"},
    };
    auto i = Instrument::Create("F6100");
    for (const auto& c : cases) {
        i->execute(c.message);
        EXPECT_EQ(Ask(*i, "*ESR?"), c.status) << c.message;
        EXPECT_EQ(Ask(*i, "*ESR?"), "0") << c.message;
    }
    i->execute("SOUR:NOPE 1");
    i->execute("*CLS");
    EXPECT_EQ(Ask(*i, "*ESR?"), "0");
}

// A command removed from the instrument is refused as an unknown header; the other form may stay.
TEST(Errors, ARemovedCommandIsAnUnknownHeader) {
    auto i = Instrument::Create("F6100");
    ASSERT_TRUE(i->removeCommand("SOURce:FREQuency", false, true));
    EXPECT_EQ(Ask(*i, "SOUR:FREQ?"), "<none>");
    EXPECT_EQ(Ask(*i, "*ESR?"), "32");
    i->execute("FREQ 55");
    EXPECT_EQ(i->number("freq"), 55.0);
    ASSERT_TRUE(i->removeCommand("FREQ"));
    i->execute("FREQ 60");
    EXPECT_EQ(i->number("freq"), 55.0);
    EXPECT_EQ(i->errors().back(), "-113,\"Undefined header\"");
    EXPECT_FALSE(i->removeCommand("SOUR:NOTHING"));
}

TEST(State, ResetGivesTheProgramsDefaults) {
    struct Case {
        const char* model;
        const char* change;
        const char* query;
        const char* answer;
    } cases[] = {
        {"Q417", "PAC:VOLT1 230", "PAC:VOLT1?;PAC:CURR3:PHAS?;PAC:FREQ?;PDIP:TIME?", "10;240;50;1,1,1,1,1"},
        {"F6100", "SOUR:PHAS1:VOLT:MHAR:AMPL 230;PHAS1:VOLT:MHAR:STAT ON",
         "PHAS1:VOLT:AMPL?;PHAS3:CURR:PHAS?;FREQ?;PHAS1:VOLT:DIPS?;PHAS1:VOLT:MHAR:STAT?",
         "1.2E2;-1.2E2;6.0E1;1.0E2,1.0E-4,1.0E-3,1.0E-4,0.0E0;0"},
    };
    for (const auto& c : cases) {
        auto i = Instrument::Create(c.model);
        i->execute(c.change);
        i->execute("*RST");
        EXPECT_EQ(Ask(*i, c.query), c.answer) << c.model;
    }
}

TEST(Log, HoldsEveryMessageExactly) {
    auto i = Instrument::Create("Q417");
    Link link(i);
    const std::string traffic = "*IDN?\nPAC:VOLT1 230\r\nNONSENSE\n";
    link.write(traffic.data(), traffic.size());
    EXPECT_EQ(i->log(), (std::vector<std::string>{"*IDN?", "PAC:VOLT1 230", "NONSENSE"}));
    i->clearLog();
    EXPECT_TRUE(i->log().empty());
}

TEST(TheBench, ServesOneInstrumentPerAddress) {
    ResetBench();
    EXPECT_EQ(Bench(2).model(), "F6100");
    EXPECT_EQ(&Bench(2), BenchShared(2).get());
    SetBenchModel("Q417");
    EXPECT_EQ(Bench(3).model(), "Q417");
    EXPECT_EQ(Bench(2).model(), "F6100");
    EXPECT_EQ(PlaceOnBench(2, "F6003").model(), "F6003");
    EXPECT_EQ(Bench(2).model(), "F6003");
    EXPECT_EQ(PlaceOnBench(2, "nonsense").model(), "F6003");
    ResetBench();
    EXPECT_EQ(Bench(3).model(), "F6100");
}

}  // namespace
}  // namespace sim
