// The update cycle and the per-tab mode switch against the simulated calibrators.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench_fixture.h"
#include "instrument/commands.h"

namespace {

using insttest::Bench;
using Log = std::vector<std::string>;

class Cycle : public Bench {};
using CycleOnEveryModel = insttest::EveryModel;

TEST_F(Cycle, OfflineAnEditChangesBothCopiesAndSendsNothing) {
    place("Q417");
    setUser(VAR_AC_AMPLITUDE, 0, 42.0);
    MAP_UpdateDevice();
    EXPECT_EQ(deviceDouble(VAR_AC_AMPLITUDE, 0), 42.0);
    EXPECT_TRUE(traffic().empty());
}

TEST_P(CycleOnEveryModel, OutputSwitchWaitsForTheInstrument) {
    // One file per model: CTest runs the models side by side in separate processes.
    const std::filesystem::path logPath =
        std::filesystem::temp_directory_path() / ("orvanta_instr_output_" + std::string(simModel()) + ".log");
    std::filesystem::remove(logPath);
    connect(simModel());
    ASSERT_EQ(DD_log(logPath.string().c_str()), 0);
    // The switch takes longer than the usual 1 s time-out; the confirming query must wait for it.
    instrument().injectFault(sim::Fault::delay(1500));
    setUser(VAR_OUTPUT, 0, 1);
    insttest::pauses = 0;
    MAP_UpdateDevice();
    DD_log(nullptr);
    EXPECT_EQ(traffic(), (Log{"OUTP:STAT ON", "*OPC?", "OUTP:STAT?", "OUTP:STAT?"}));
    EXPECT_EQ(insttest::pauses, 10);
    EXPECT_EQ(deviceInt(VAR_OUTPUT, 0), 1);
    EXPECT_EQ(MAP_Compare(VAR_OUTPUT, 0), 1);
    std::stringstream log;
    log << std::ifstream(logPath).rdbuf();
    EXPECT_EQ(log.str().find("time-out"), std::string::npos) << log.str();
    // Afterwards the time-out is the usual one again.
    instrument().injectFault(sim::Fault::delay(1500));
    char answer[100];
    EXPECT_NE(DD_get(instrumentHandle, CMD_OUTPUT, answer, sizeof answer), 0);
    std::filesystem::remove(logPath);
}

TEST_F(Cycle, ActivateOutsideF6100WritesTheSheetsAmplitude) {
    connect("Q417");
    const char* expected[MAP_TABS] = {"PDC:VOLT1 10", "PAC:VOLT1 10",  "PHAR:VOLT1 10",
                                      "PIH:VOLT1 10", "PDIP:VOLT1 10", "PHAR:VOLT1 10"};
    for (int tab = 0; tab < MAP_TABS; ++tab) {
        instrument().clearLog();
        activeTab = tab;
        MAP_Activate(tab);
        EXPECT_EQ(traffic(), (Log{"OUTP:STAT?", expected[tab]})) << tab;
    }
    // A switched-on output goes off first.
    setUser(VAR_OUTPUT, 0, 1);
    MAP_UpdateDevice();
    instrument().clearLog();
    MAP_Activate(TAB_AC);
    EXPECT_EQ(traffic(), (Log{"OUTP:STAT OFF", "*OPC?", "OUTP:STAT?", "OUTP:STAT?", "PAC:VOLT1 10"}));
    expectNoErrors();
}

// A 6100 with phase 1 only (U1 and I1 fitted), so that the per-unit lists stay short.
TEST_F(Cycle, ActivateOnF6100SetsTheModeAndSendsTheSheetsSettings) {
    place("F6100").setPhaseFitted(1, false);
    instrument().setPhaseFitted(2, false);
    open(SYNC_RESET);
    // Each tab's mode, as the phenomena's own states of one unit.
    const char* modes[MAP_TABS] = {"",
                                   "FHAR:STAT OFF;:{u}:IHAR:STAT OFF;:{u}:MHAR:STAT OFF",
                                   "FHAR:STAT OFF;:{u}:IHAR:STAT OFF;:{u}:MHAR:STAT ON",
                                   "FHAR:STAT OFF;:{u}:MHAR:STAT OFF;:{u}:IHAR:STAT ON",
                                   "FHAR:STAT OFF;:{u}:IHAR:STAT OFF;:{u}:MHAR:STAT OFF;:{u}:MODE DIPS",
                                   "IHAR:STAT OFF;:{u}:MHAR:STAT ON;:{u}:FHAR:STAT ON"};
    auto modeOf = [&](int tab, const std::string& unit) {
        std::string text = unit + ":" + modes[tab];
        for (auto at = text.find("{u}"); at != std::string::npos; at = text.find("{u}"))
            text.replace(at, 3, unit);
        return text;
    };
    for (int tab = 0; tab < MAP_TABS; ++tab) {
        SCOPED_TRACE(tab);
        instrument().clearLog();
        activeTab = tab;
        MAP_Activate(tab);
        Log expected = {"OUTP:STAT?"};
        if (tab != TAB_DC) {
            // The harmonic sheet leaves the phase adjustment on.
            const bool adjustOff = tab != TAB_HARMONIC;
            // No unit holds a harmonic: on the flicker sheet there is nothing to fluctuate, which
            // the instrument refuses, so the units get the harmonic sheet's mode.
            const int mode = tab == TAB_FLICKER ? TAB_HARMONIC : tab;
            expected.insert(expected.end(), {modeOf(mode, "SOUR:PHAS1:VOLT"), modeOf(mode, "SOUR:PHAS1:CURR"),
                                             "SOUR:PHAS1:VOLT:RANG 360,360", "SOUR:PHAS1:VOLT:MHAR:AMPL 120",
                                             "SOUR:PHAS1:VOLT:MHAR:AMPL?", "SOUR:PHAS1:CURR:RANG 1,1",
                                             "SOUR:PHAS1:CURR:MHAR:AMPL 0.5", "SOUR:PHAS1:CURR:AMPL?",
                                             "SOUR:PHAS1:VOLT:PHAS?", "SOUR:PHAS1:CURR:PHAS:ADJ ON",
                                             "SOUR:PHAS1:CURR:PHAS 0"});
            if (adjustOff) expected.push_back("SOUR:PHAS1:CURR:PHAS:ADJ OFF");
            expected.insert(expected.end(), {"SOUR:PHAS1:CURR:PHAS?", "SOUR:PHAS1:VOLT:STAT OFF",
                                             "SOUR:PHAS1:VOLT:STAT?", "SOUR:PHAS1:CURR:STAT OFF",
                                             "SOUR:PHAS1:CURR:STAT?", "SOUR:FREQ 60", "SOUR:FREQ?"});
        }
        EXPECT_EQ(traffic(), expected);
    }
    expectNoErrors();
}

// Fluctuation is refused while a unit has no harmonic: on the flicker sheet the harmonics go out
// before the mode commands, a unit without one gets the harmonic sheet's mode, and one that gains a
// harmonic later gets the flicker sheet's mode after it. The instrument refuses nothing.
TEST_F(Cycle, OnF6100TheFlickerSheetSwitchesFluctuationOnlyWhereAHarmonicIs) {
    place("F6100").setPhaseFitted(1, false);
    instrument().setPhaseFitted(2, false);
    open(SYNC_RESET);
    activeTab = TAB_HARMONIC;
    SWAP_Copy(SWAP_USER_TO_HARMONIC);
    activeTab = TAB_FLICKER;
    SWAP_Copy(SWAP_FLICKER_TO_USER);
    setUser(VAR_HARMONIC + 3, 0, 5.0);  // U1 fluctuates its 4th harmonic, I1 nothing yet
    instrument().clearLog();
    MAP_Activate(TAB_FLICKER);
    const Log sent = traffic();
    const auto at = [&](const std::string& text) {
        return std::find(sent.begin(), sent.end(), text) - sent.begin();
    };
    const std::string u1Flicker =
        "SOUR:PHAS1:VOLT:IHAR:STAT OFF;:SOUR:PHAS1:VOLT:MHAR:STAT ON;:SOUR:PHAS1:VOLT:FHAR:STAT ON";
    const std::string i1Harmonic =
        "SOUR:PHAS1:CURR:FHAR:STAT OFF;:SOUR:PHAS1:CURR:IHAR:STAT OFF;:SOUR:PHAS1:CURR:MHAR:STAT ON";
    ASSERT_LT(at(u1Flicker), static_cast<long>(sent.size())) << ::testing::PrintToString(sent);
    EXPECT_LT(at("PHAS1:VOLT:MHAR:HARM4 6,0"), at(u1Flicker));
    EXPECT_LT(at(i1Harmonic), static_cast<long>(sent.size())) << ::testing::PrintToString(sent);
    EXPECT_EQ(instrument().execute("SOUR:PHAS1:VOLT:FHAR:STAT?;SOUR:PHAS1:CURR:FHAR:STAT?"), "1;0");
    expectNoErrors();

    // The flicker editor gives I1 a harmonic: fluctuation goes on after it.
    instrument().clearLog();
    setUser(VAR_HARMONIC + 1, 3, 10.0);
    MAP_UpdateDevice();
    EXPECT_EQ(
        traffic(),
        (Log{"PHAS1:CURR:MHAR:HARM2 0.05,0", "PHAS1:CURR:MHAR:HARM2:AMPL?", "PHAS1:CURR:FHAR:FLUC2 ON",
             "SOUR:PHAS1:CURR:IHAR:STAT OFF;:SOUR:PHAS1:CURR:MHAR:STAT ON;:SOUR:PHAS1:CURR:FHAR:STAT ON",
             "OUTP:STAT?"}));
    EXPECT_EQ(instrument().execute("SOUR:PHAS1:CURR:FHAR:STAT?"), "1");
    // Another edit of a unit that fluctuates already sends no mode command.
    instrument().clearLog();
    setUser(VAR_HARMONIC + 1, 3, 12.0);
    MAP_UpdateDevice();
    EXPECT_EQ(traffic(), (Log{"PHAS1:CURR:MHAR:HARM2 0.06,0", "PHAS1:CURR:MHAR:HARM2:AMPL?",
                              "PHAS1:CURR:FHAR:FLUC2 ON", "OUTP:STAT?"}));
    expectNoErrors();
}

// A 6100/6105 keeps one amplitude, phase, on switch and frequency per unit for every kind of
// output: a cycle sends only the active sheet's, the other sheets' stay the operator's settings
// (mirrored without traffic) and go out when their sheet is activated. A preset's recall, which
// resets the instrument and sends every difference, sends only the live block too.
TEST_F(Cycle, OnF6100OnlyTheActiveSheetsBlockIsLive) {
    place("F6100").setPhaseFitted(1, false);
    instrument().setPhaseFitted(2, false);
    open(SYNC_RESET);
    setUser(VAR_DIP_AMPLITUDE, 0, 50.0);
    setUser(VAR_HARM_ON, 3, 1);
    setUser(VAR_INTER_FREQUENCY, 0, 55.0);
    setUser(VAR_AC_AMPLITUDE, 0, 100.0);
    MAP_UpdateDevice();
    EXPECT_EQ(traffic(), (Log{"SOUR:PHAS1:VOLT:RANG 360,360", "SOUR:PHAS1:VOLT:MHAR:AMPL 100",
                              "SOUR:PHAS1:VOLT:MHAR:AMPL?", "OUTP:STAT?"}));
    EXPECT_TRUE(differences().empty()) << ::testing::PrintToString(differences());
    EXPECT_EQ(deviceDouble(VAR_DIP_AMPLITUDE, 0), 50.0);  // the operator's, for the dip sheet
    EXPECT_EQ(instrument().number("amp.U1"), 100.0);
    EXPECT_EQ(instrument().number("freq"), 60.0);

    // The sheet's activation sends its block; the AC block stays what it was.
    instrument().clearLog();
    activeTab = TAB_DIP_SWELL;
    MAP_Activate(TAB_DIP_SWELL);
    EXPECT_EQ(instrument().number("amp.U1"), 50.0);
    EXPECT_EQ(deviceDouble(VAR_AC_AMPLITUDE, 0), 100.0);
    EXPECT_TRUE(differences().empty()) << ::testing::PrintToString(differences());
    instrument().clearLog();
    MAP_UpdateDevice();
    EXPECT_EQ(traffic(), Log{"OUTP:STAT?"});

    // After a reset every difference goes out, the live block's alone among the blocks.
    MAP_ResetDevice();
    instrument().clearLog();
    MAP_UpdateDevice();
    for (const std::string& m : traffic()) {
        EXPECT_EQ(m.find("STAT 1"), std::string::npos) << m;  // no other sheet's on switch
        EXPECT_EQ(m.find("FREQ 55"), std::string::npos) << m;
    }
    EXPECT_EQ(instrument().number("amp.U1"), 50.0);
    EXPECT_TRUE(differences().empty()) << ::testing::PrintToString(differences());
    expectNoErrors();
}

TEST_F(Cycle, UniteResendsTheSingleValuedSettings) {
    connect("Q417");
    MAP_Unite();
    const std::string times = "PDIP:TIME 1,1,1,1,1";
    EXPECT_EQ(traffic(), (Log{times, times, times, times, times, "PDIP:REP ONE", "PDIP:SYNC OFF",
                              "PDIP:INP OFF", "PHAR:MOD:FREQ 20", "PIH:IHAR:FREQ 70"}));
    expectNoErrors();
}

// After a cycle that met a fault the map still tells what the instrument holds, and the next clean
// cycle brings every variable back into agreement.
TEST_P(CycleOnEveryModel, FaultsAreRepairedByTheNextCleanCycle) {
    struct Case {
        const char* name;
        sim::Fault fault;
    } cases[] = {
        {"no answer", sim::Fault::noAnswer()},
        {"garbage", sim::Fault::garbage()},
        {"garbage always", sim::Fault::garbage().always()},
        {"cut", sim::Fault::cut()},
        {"late", sim::Fault::late(400)},
        {"disconnect", sim::Fault::disconnectAfter(3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        connect(simModel());
        DD_timeout(2);  // the faults cost a time-out each; keep it short
        for (int ch = 0; ch < 3; ++ch) setUser(VAR_AC_AMPLITUDE, ch, 20.0 + ch);
        setUser(VAR_AC_FREQUENCY, 0, 55.0);
        instrument().injectFault(c.fault);
        MAP_UpdateDevice();
        instrument().clearFaults();
        // A dead line took the program offline with the operator's settings kept: a new
        // connection with the program's settings sends them.
        if (instrument().disconnected()) {
            EXPECT_EQ(online, 0);
            instrument().reconnect();
            ASSERT_EQ(OpenInterface(INTERFACE_GPIB, "7", SYNC_PC), 1);
        }
        MAP_UpdateDevice();
        EXPECT_TRUE(differences().empty()) << ::testing::PrintToString(differences());
        EXPECT_EQ(deviceDouble(VAR_AC_AMPLITUDE, 2), 22.0);
        EXPECT_EQ(deviceDouble(VAR_AC_FREQUENCY, 0), 55.0);
    }
}

// The driver's time-outs while `run` runs, counted in its traffic log.
template <typename Run>
int timeOutsDuring(Run run) {
    // One file per test: CTest runs the tests of this file side by side in separate processes.
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("orvanta_timeouts_" + name + ".log");
    std::filesystem::remove(path);
    EXPECT_EQ(DD_log(path.string().c_str()), 0);
    run();
    DD_log(nullptr);
    int count = 0;
    {
        std::ifstream log(path);
        for (std::string line; std::getline(log, line);)
            if (line.find("time-out") != std::string::npos) ++count;
    }  // closed first: Windows removes no file that is open
    std::filesystem::remove(path);
    return count;
}

// An instrument that stops answering stops the cycle at the first exchange it leaves unanswered: at
// most one time-out (and one for the status probe that tells it from a refusal, where the model has
// one), one message. After a time-out what was not sent stays different for the next
// cycle; a lost line takes the program offline with the operator's settings kept, for the next
// connection with the program's settings to send.
TEST_F(Cycle, AnInstrumentThatStopsAnsweringStopsTheCycle) {
    struct Case {
        const char* model;
        sim::Fault fault;
        Log traffic;  // up to the exchange that failed
        int timeOuts;
    } cases[] = {
        {"Q417", sim::Fault::noAnswer().always(), {"PAC:VOLT1 20", "PAC:VOLT1?"}, 1},
        {"F6100",
         sim::Fault::noAnswer().always(),
         {"SOUR:PHAS1:VOLT:RANG 45,45", "SOUR:PHAS1:VOLT:MHAR:AMPL 20", "SOUR:PHAS1:VOLT:MHAR:AMPL?",
          "*OPC?"},
         2},
        {"Q417", sim::Fault::disconnectAfter(1), {"PAC:VOLT1 20"}, 0},
        {"F6100",
         sim::Fault::disconnectAfter(2),
         {"SOUR:PHAS1:VOLT:RANG 45,45", "SOUR:PHAS1:VOLT:MHAR:AMPL 20"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.traffic.back());
        reset();
        connect(c.model);
        DD_timeout(2);
        for (int ch = 0; ch < 3; ++ch) setUser(VAR_AC_AMPLITUDE, ch, 20.0 + ch);
        setUser(VAR_AC_FREQUENCY, 0, 55.0);
        const double before = deviceDouble(VAR_AC_AMPLITUDE, 2);
        instrument().injectFault(c.fault);
        EXPECT_EQ(timeOutsDuring([] { MAP_UpdateDevice(); }), c.timeOuts);
        EXPECT_EQ(traffic(), c.traffic);
        const bool lost = instrument().disconnected();
        EXPECT_EQ(insttest::messages, std::vector<int>{lost ? TEXT_LINE_LOST : TEXT_CALIBRATOR_NOT_FOUND});
        EXPECT_EQ(online, lost ? 0 : 1);
        EXPECT_EQ(userDouble(VAR_AC_AMPLITUDE, 2), 22.0);
        EXPECT_EQ(userDouble(VAR_AC_FREQUENCY, 0), 55.0);
        if (!lost) {
            EXPECT_EQ(MAP_Compare(VAR_AC_AMPLITUDE, 2), 2);
            EXPECT_EQ(MAP_Compare(VAR_AC_FREQUENCY, 0), 2);
            EXPECT_EQ(deviceDouble(VAR_AC_AMPLITUDE, 2), before);
        }

        // The next cycle: online it tries again; offline after the lost line it sends nothing and
        // says nothing more.
        insttest::messages.clear();
        instrument().clearLog();
        instrument().clearFaults();
        if (lost) {
            EXPECT_EQ(timeOutsDuring([] { MAP_UpdateDevice(); }), 0);
            EXPECT_TRUE(traffic().empty());
            EXPECT_TRUE(insttest::messages.empty());
            instrument().reconnect();
            ASSERT_EQ(OpenInterface(INTERFACE_GPIB, "7", SYNC_PC), 1);
        }
        MAP_UpdateDevice();
        EXPECT_TRUE(differences().empty()) << ::testing::PrintToString(differences());
        EXPECT_EQ(deviceDouble(VAR_AC_AMPLITUDE, 2), 22.0);
        EXPECT_EQ(deviceDouble(VAR_AC_FREQUENCY, 0), 55.0);
        EXPECT_TRUE(insttest::messages.empty());
        expectNoErrors();
    }
}

// Switching sheets on a silent instrument: the switch-off meets the silence once (its status probe
// too), and no mode command follows it.
TEST_F(Cycle, ActivatingOnASilentInstrumentWaitsOnce) {
    connect("F6100");
    DD_timeout(2);
    instrument().injectFault(sim::Fault::noAnswer().always());
    EXPECT_EQ(timeOutsDuring([] { MAP_Activate(2); }), 2);
    EXPECT_EQ(traffic(), (Log{"OUTP:STAT?", "*OPC?"}));
    EXPECT_EQ(insttest::messages, std::vector<int>{14});
}

// A command the driver refuses while the instrument answers is no reason to stop: the rest goes
// out, the refused variable stays different, and the operator is not told.
TEST_F(Cycle, ARefusedCommandDoesNotStopTheCycle) {
    connect("Q417");
    refuseCommand("DD_Q417.ini", 2);  // PAC:VOLT2
    for (int ch = 0; ch < 3; ++ch) setUser(VAR_AC_AMPLITUDE, ch, 20.0 + ch);
    setUser(VAR_AC_FREQUENCY, 0, 55.0);
    MAP_UpdateDevice();
    EXPECT_EQ(traffic(), (Log{"PAC:VOLT1 20", "PAC:VOLT1?", "PAC:VOLT2?", "PAC:VOLT3 22", "PAC:VOLT3?",
                              "PAC:FREQ 55", "PAC:FREQ?", "OUTP:STAT?"}));
    EXPECT_EQ(differences(), std::vector<std::string>{"20/1"});
    EXPECT_TRUE(insttest::messages.empty());
    expectNoErrors();
}

// Values with few digits, as an operator types them; the instruments answer with ten digits.
double shortValue(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return std::stod(text);
}

// Every variable edited at once: one cycle brings them all into agreement, the next sends nothing.
// The modulation editor's groups have no command either: the mirror takes them, so that an
// editor's Cancel (the mirror copied over `user`) keeps the groups the operator set.
TEST_F(Cycle, TheMirrorTakesTheModulationGroups) {
    connect("Q417");
    setUser(VAR_MOD_GROUP, 2, 2);  // U3 leaves U1's group
    MAP_UpdateDevice();
    EXPECT_EQ(traffic(), Log{"OUTP:STAT?"});
    EXPECT_TRUE(differences().empty()) << ::testing::PrintToString(differences());
    MAP_Copy(MAP_DEVICE, MAP_USER);
    EXPECT_EQ(userInt(VAR_MOD_GROUP, 2), 2);
}

// The display units have no command: connecting with the program's settings, which resets the
// instrument and its mirror first, keeps the units the operator chose.
TEST_F(Cycle, ConnectingWithTheProgramsSettingsKeepsTheDisplayUnits) {
    constexpr int kPowerFactor = 3, kVoltAmperes = 5;  // phase and power units, not the defaults
    setUser(VAR_PHASE_UNIT, 0, kPowerFactor);
    setUser(VAR_POWER_UNIT, 0, kVoltAmperes);
    MAP_UpdateDevice();
    connect("Q417", SYNC_PC);
    EXPECT_EQ(deviceInt(VAR_PHASE_UNIT, 0), kPowerFactor);
    EXPECT_EQ(deviceInt(VAR_POWER_UNIT, 0), kVoltAmperes);
    EXPECT_TRUE(differences().empty()) << ::testing::PrintToString(differences());
}

TEST_P(CycleOnEveryModel, EveryEditedVariableAgreesAfterOneCycle) {
    connect(simModel(), SYNC_RESET);
    for (int id = MAP_FIRST_ID; id < VAR_OUTPUT; ++id) {
        for (int ch = 0; ch < MAP_CHANNELS && MAP_Exist(id, ch); ++ch) {
            if (MAP_GetCommand(id, ch, nullptr) < 0 || id == VAR_HARMONIC_PHASE) continue;
            // A model may have no DC output, and U1 may be its phase reference.
            const bool phase =
                id == VAR_AC_PHASE || id == VAR_DIP_PHASE || id == VAR_HARM_PHASE || id == VAR_INTER_PHASE;
            const MapModelRow& row = MAP_ModelRow(model);
            if ((!row.dcSheet && (id == VAR_DC_ON || id == VAR_DC_AMPLITUDE)) ||
                (row.u1PhaseFixed && phase && ch == 0))
                continue;
            if (MAP_IsIntVariable(id)) {
                int v = 0;
                MAP_GetVariable(MAP_USER, id, ch, &v);
                setUser(id, ch, v == 0 ? 1 : 0);
            } else if (id >= VAR_HARMONIC && id < VAR_HARMONIC_PHASE) {
                setUser(id, ch, shortValue(1 + (id % 10) * 0.1));
            } else {
                double v = 0;
                MAP_GetVariable(MAP_USER, id, ch, &v);
                setUser(id, ch, shortValue(v * 0.75 + 0.5 + ch * 0.25));
            }
        }
    }
    ASSERT_GT(differences().size(), 500u);
    MAP_UpdateDevice();
    EXPECT_TRUE(differences().empty()) << ::testing::PrintToString(differences());
    expectNoErrors();
    instrument().clearLog();
    MAP_UpdateDevice();
    EXPECT_EQ(traffic(), Log{"OUTP:STAT?"});
}

INSTANTIATE_TEST_SUITE_P(EveryModel, CycleOnEveryModel, ::testing::ValuesIn(insttest::kSimModels),
                         insttest::SimModelName);

}  // namespace
