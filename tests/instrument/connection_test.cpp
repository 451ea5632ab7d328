// Connecting, identifying the model, the synchronisation modes and disconnecting.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "bench_fixture.h"
#include "instrument/models.h"

namespace {

using insttest::Bench;
using Log = std::vector<std::string>;

std::vector<int> dimmedTabs;

class Connection : public Bench {
protected:
    void SetUp() override {
        Bench::SetUp();
        dimmedTabs.clear();
        InstrumentHooks hooks = SetInstrumentHooks({});
        hooks.dimTab = [](int tab, int dimmed) {
            if (dimmed) dimmedTabs.push_back(tab);
        };
        SetInstrumentHooks(hooks);
    }

    // The operator's AC amplitude of U1, already mirrored as the offline program does.
    void editOffline() {
        setUser(VAR_AC_AMPLITUDE, 0, 42.0);
        MAP_UpdateDevice();
    }
};

const Log kQ417SetUp = {"*IDN?", "SYST:REM", "*CLS", "PHAR:LIM?", "SYST:UNIT?"};

Log concat(Log a, const Log& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(Connection, SynchronisationModes) {
    struct Case {
        int sync;
        Log traffic;
        int pauses;  // tenths of a second
        double amplitude;
    } cases[] = {
        {SYNC_RESET, concat(kQ417SetUp, {"*RST", "*CLS", "OUTP:STAT?", "PAC:VOLT1 10"}), 20, 10},
        {SYNC_PC,
         concat(kQ417SetUp,
                {"*RST", "*CLS", "PAC:VOLT1 42", "PAC:VOLT1?", "OUTP:STAT?", "OUTP:STAT?", "PAC:VOLT1 42"}),
         20, 42},
        {SYNC_NONE, concat(kQ417SetUp, {"OUTP:STAT?", "PAC:VOLT1 42"}), 10, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sync);
        reset();
        place("Q417");
        editOffline();
        EXPECT_EQ(OpenInterface(INTERFACE_GPIB, "7", c.sync), 1);
        EXPECT_EQ(traffic(), c.traffic);
        EXPECT_EQ(insttest::pauses, c.pauses);
        double amplitude = 0;
        MAP_GetVariable(MAP_USER, VAR_AC_AMPLITUDE, 0, &amplitude);
        EXPECT_EQ(amplitude, c.amplitude);
        EXPECT_TRUE(differences().empty());
        EXPECT_EQ(online, 1);
        EXPECT_TRUE(insttest::messages.empty());
        expectNoErrors();
    }
}

TEST_F(Connection, ConnectingOnTheFlickerSheetKeepsTheParkedHarmonics) {
    const int thirdHarmonic = VAR_HARMONIC + 2;
    activeTab = TAB_HARMONIC;
    setUser(thirdHarmonic, 0, 7.5);
    SWAP_Copy(SWAP_USER_TO_HARMONIC);  // leave the harmonic sheet
    SWAP_Copy(SWAP_FLICKER_TO_USER);   // enter the flicker sheet
    activeTab = TAB_FLICKER;
    MAP_Copy(MAP_USER, MAP_DEVICE);

    connect("Q417");

    SWAP_Copy(SWAP_USER_TO_FLICKER);   // leave the flicker sheet
    SWAP_Copy(SWAP_HARMONIC_TO_USER);  // enter the harmonic sheet
    double harmonic = 0;
    MAP_GetVariable(MAP_USER, thirdHarmonic, 0, &harmonic);
    EXPECT_EQ(harmonic, 7.5);
}

// Taking the settings from an instrument that runs the flicker sheet: what it holds in its harmonic
// block is the flicker contents, and the harmonic contents parked meanwhile are not touched.
TEST_F(Connection, TakingTheSettingsOnTheFlickerSheetKeepsTheTwoContentsApart) {
    const int thirdHarmonic = VAR_HARMONIC + 2;
    constexpr int kI1 = 3;
    activeTab = TAB_HARMONIC;
    setUser(thirdHarmonic, 0, 7.5);
    SWAP_Copy(SWAP_USER_TO_HARMONIC);
    SWAP_Copy(SWAP_FLICKER_TO_USER);
    activeTab = TAB_FLICKER;
    setUser(VAR_MOD_DEPTH, kI1, 0.5);  // the flicker depth of I1
    MAP_UpdateDevice();
    connect("Q417", SYNC_PC);
    ASSERT_EQ(instrument().number("mod.depth.I1"), 0.5);
    CloseInterface();

    open(SYNC_CALIBRATOR);

    EXPECT_EQ(userDouble(VAR_MOD_DEPTH, kI1), 0.5);
    EXPECT_EQ(harmCopy.modDepth[kI1], 0.0);
    EXPECT_EQ(harmCopy.harmonic[2][0], 7.5);
    SWAP_Copy(SWAP_USER_TO_FLICKER);  // leave the flicker sheet, and come back
    SWAP_Copy(SWAP_FLICKER_TO_USER);
    EXPECT_EQ(userDouble(VAR_MOD_DEPTH, kI1), 0.5);
}

// The instrument keeps no editing groups: once its settings are taken, channels whose contents
// differ no longer share a group, and every channel leads its own.
TEST_F(Connection, TakingTheSettingsLeavesEveryChannelLeadingItsOwnGroup) {
    const int thirdHarmonic = VAR_HARMONIC + 2;
    constexpr int kI1 = 3;
    activeTab = TAB_HARMONIC;
    setUser(thirdHarmonic, 0, 7.5);  // U1 only, while the groups say every channel follows U1
    MAP_UpdateDevice();
    connect("Q417", SYNC_PC);
    CloseInterface();

    open(SYNC_CALIBRATOR);

    EXPECT_EQ(userDouble(thirdHarmonic, 0), 7.5);
    EXPECT_EQ(userDouble(thirdHarmonic, kI1), 0.0);
    for (int id :
         {VAR_DC_GROUP, VAR_AC_GROUP, VAR_HARM_GROUP, VAR_INTER_GROUP, VAR_DIP_GROUP, VAR_MOD_GROUP}) {
        for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
            SCOPED_TRACE(std::to_string(id) + "/" + std::to_string(ch));
            EXPECT_EQ(userInt(id, ch), ch);
            EXPECT_EQ(deviceInt(id, ch), ch);
        }
    }
}

TEST_F(Connection, TakingTheSettingsFromTheInstrumentQueriesEveryVariableOnce) {
    place("Q417").execute("PAC:VOLT1 33");
    instrument().clearLog();
    editOffline();
    ASSERT_EQ(OpenInterface(INTERFACE_GPIB, "7", SYNC_CALIBRATOR), 1);
    const Log log = traffic();
    ASSERT_GT(log.size(), kQ417SetUp.size() + 2);
    EXPECT_EQ(Log(log.begin(), log.begin() + 5), kQ417SetUp);
    EXPECT_EQ(Log(log.end() - 2, log.end()), (Log{"OUTP:STAT?", "PAC:VOLT1 33"}));
    const Log reads(log.begin() + 5, log.end() - 2);
    int expected = 0;
    for (int id = MAP_FIRST_ID; id <= MAP_LAST_ID; ++id)
        for (int ch = 0; ch < MAP_CHANNELS && MAP_Exist(id, ch); ++ch)
            if (MAP_GetCommand(id, ch, nullptr) >= 0) ++expected;
    EXPECT_EQ(static_cast<int>(reads.size()), expected);
    for (const std::string& r : reads) EXPECT_EQ(r.back(), '?') << r;
    // Harmonic order 1 is read although it is never written.
    EXPECT_NE(std::find(reads.begin(), reads.end(), "PHAR:VOLT1:HARM1?"), reads.end());
    EXPECT_EQ(Log(reads.begin(), reads.begin() + 2), (Log{"PDC:VOLT1:STAT?", "PDC:VOLT2:STAT?"}));
}

TEST_F(Connection, Rs232SendsRemoteFirstAndLocalBeforeTheClose) {
    place("Q417");
    ASSERT_EQ(OpenInterface(INTERFACE_RS232, "7,115200", SYNC_NONE), 1);
    Log log = traffic();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(Log(log.begin(), log.begin() + 2), (Log{"SYST:REM", "*IDN?"}));
    EXPECT_EQ(interfaceType, INTERFACE_RS232);

    // Connecting again closes the old connection first.
    instrument().clearLog();
    ASSERT_EQ(OpenInterface(INTERFACE_RS232, "7,115200", SYNC_NONE), 1);
    log = traffic();
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(Log(log.begin(), log.begin() + 3), (Log{"SYST:LOC", "SYST:REM", "*IDN?"}));

    enabledUnits[4] = 0;
    instrument().clearLog();
    CloseInterface();
    EXPECT_EQ(traffic(), Log{"SYST:LOC"});
    EXPECT_EQ(instrumentHandle, -1);
    EXPECT_EQ(online, 0);
    EXPECT_EQ(model, MODEL_Q417);  // kept until the next connection
    EXPECT_EQ(enabledUnits[4], 1);
    CloseInterface();  // twice is harmless
    EXPECT_EQ(traffic(), Log{"SYST:LOC"});
}

// The answer's fields decide: maker and model compared without regard to case, the model field
// with a letter variant at most; a serial number, a firmware or another maker's model names nothing.
TEST_F(Connection, IdentificationDecidesTheModelByItsFields) {
    struct Case {
        const char* bench;
        const char* answer;  // empty: the simulator's own
        int result, model, harmonics;
        const char* identified;  // the model field the screen shows
    } cases[] = {
        {"Q417", "", 1, MODEL_Q417, 50, "Q417"},
        {"F6003", "", 1, MODEL_F6003, 63, "6003A"},
        {"F6100", "", 1, MODEL_F6100, 100, "6100A"},
        {"F6105", "", 1, MODEL_F6100, 100, "6105A"},
        {"F6100", "FLUKE,6100B,12345,4.01\n", 1, MODEL_F6100, 100, "6100B"},
        {"F6100", "fluke,6100A,1,1\n", 1, MODEL_F6100, 100, "6100A"},
        {"F6105", " Fluke , 6105A , 9 , 3.20 \n", 1, MODEL_F6100, 100, "6105A"},
        {"F6100", "Fluke,6100A\n", 1, MODEL_F6100, 100, "6100A"},
        {"F6003", "Fluke,6003a,SIM6003,2.10\n", 1, MODEL_F6003, 63, "6003a"},
        {"Q417", "orvanta,q417,SIM0417,1.04\n", 1, MODEL_Q417, 50, "q417"},
        // A serial number that holds another model's number names nothing.
        {"F6100", "Fluke,6100A,960031,3.20\n", 1, MODEL_F6100, 100, "6100A"},
        {"F6105", "Fluke,6105A,SIM6003,3.20\n", 1, MODEL_F6100, 100, "6105A"},
        {"F6100", "Fluke,6100A,Q417,3.20\n", 1, MODEL_F6100, 100, "6100A"},
        // Another maker's 6003, a 6003 that is no 6003A, a 6003 inside another field: no 6003A.
        {"F6003", "SIM,6003,Fluke,6100\n", 0, MODEL_NONE, 100, ""},
        {"F6003", "Acme,6003A,1,1\n", 0, MODEL_NONE, 100, ""},
        {"F6003", "FLUKE,6003,1,1\n", 0, MODEL_NONE, 100, ""},
        {"F6003", "FLUKE,NORMA 6003,1,1\n", 0, MODEL_NONE, 100, ""},
        {"F6003", "FLUKE 6003A SIM6003\n", 0, MODEL_NONE, 100, ""},
        {"F6003", "FLUKE,60031,SIM,2.10\n", 0, MODEL_NONE, 100, ""},
        {"F6100", "Keysight,6100A,1,1\n", 0, MODEL_NONE, 100, ""},
        {"F6100", "Fluke,61000,1,1\n", 0, MODEL_NONE, 100, ""},
        {"F6100", "Fluke,6100-2,1,1\n", 0, MODEL_NONE, 100, ""},
        {"Q417", "Orvanta,Q4170,SIM0417,1.04\n", 0, MODEL_NONE, 100, ""},
        {"Q417", "Orvanta,X1,Q417,1.04\n", 0, MODEL_NONE, 100, ""},
        {"F6100", "\n", 0, MODEL_NONE, 100, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bench) + " " + c.answer);
        reset();
        place(c.bench);
        if (*c.answer) instrument().injectFault(sim::Fault::garbage(c.answer));
        EXPECT_EQ(OpenInterface(INTERFACE_GPIB, "7", SYNC_NONE), c.result);
        EXPECT_EQ(model, c.model);
        EXPECT_EQ(harmonic_count, c.harmonics);
        EXPECT_EQ(online, c.result);
        EXPECT_EQ(IdentifiedInstrument().model, c.identified);
        EXPECT_EQ(insttest::messages,
                  c.result ? std::vector<int>{} : std::vector<int>{TEXT_CALIBRATOR_NOT_FOUND});
        if (c.result) expectNoErrors();
    }
}

// The traffic log says which instrument the program took the answer for.
TEST_F(Connection, TheIdentifiedInstrumentIsWrittenToTheTrafficLog) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "orvanta_identified.log";
    std::filesystem::remove(path);
    ASSERT_EQ(DD_log(path.string().c_str()), 0);
    place("F6105");
    instrument().injectFault(sim::Fault::garbage("FLUKE,6105A,SN 12,3.20\x01\n"));
    EXPECT_EQ(OpenInterface(INTERFACE_GPIB, "7", SYNC_NONE), 1);
    DD_log(nullptr);
    std::ifstream in(path);
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();  // Windows removes no file that is open
    EXPECT_NE(log.find("PROGRAM ! identified FLUKE 6105A, serial SN 12, firmware 3.20\\x01\n"),
              std::string::npos)
        << log;
    const InstrumentIdentity& id = IdentifiedInstrument();
    EXPECT_EQ(id.maker + "|" + id.model + "|" + id.serial + "|" + id.firmware, "FLUKE|6105A|SN 12|3.20\x01");
    std::filesystem::remove(path);
}

// Every model the program identifies has a simulated calibrator that the tests over every model
// drive, and each simulator is taken for its own model.
TEST(ModelRows, EveryIdentifiedModelHasASimulatedCalibrator) {
    for (const InstrumentModelRow& row : INSTRUMENT_MODEL_ROWS) {
        if (!row.tokens[0]) continue;
        bool simulated = false;
        for (const insttest::SimModel& s : insttest::kSimModels)
            simulated = simulated || s.model == row.model;
        EXPECT_TRUE(simulated) << row.commandFile;
    }
}

using ConnectionOnEveryModel = insttest::EveryModel;

TEST_P(ConnectionOnEveryModel, TheSimulatorIsTakenForItsModel) {
    connect(simModel());
    EXPECT_EQ(model, GetParam().model);
    EXPECT_EQ(harmonic_count, MAP_ModelRow(model).harmonicCount);
    expectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(EveryModel, ConnectionOnEveryModel, ::testing::ValuesIn(insttest::kSimModels),
                         insttest::SimModelName);

TEST_F(Connection, OpenFailuresAreReported) {
    struct Case {
        int type;
        const char* connection;
    } cases[] = {{INTERFACE_GPIB, "x"}, {INTERFACE_GPIB, "31"}, {INTERFACE_RS232, "7"}, {2, "7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.connection);
        reset();
        EXPECT_EQ(OpenInterface(c.type, c.connection, SYNC_NONE), 0);
        EXPECT_EQ(online, 0);
        EXPECT_EQ(instrumentHandle, -1);
        EXPECT_EQ(insttest::messages, std::vector<int>{TEXT_CALIBRATOR_NOT_FOUND});
    }
}

TEST_F(Connection, Q417ReportsItsUnitsAndTheHarmonicLimit) {
    sim::Instrument& q = place("Q417");
    q.setPhaseFitted(2, false);
    q.execute("PHAR:VOLT1:HARM2 100");
    q.execute("PHAR:VOLT1:HARM3 50");
    ASSERT_EQ(OpenInterface(INTERFACE_GPIB, "7", SYNC_NONE), 1);
    EXPECT_EQ(enableHarmonicPhase, 0);
    EXPECT_EQ(std::vector<int>(enabledUnits, enabledUnits + 6), (std::vector<int>{1, 1, 0, 1, 1, 0}));
}

TEST_F(Connection, F6100ReportsUnitsAndOptionsAndLeavesTheDcSheet) {
    sim::Instrument& f = place("F6100");
    f.setPhaseFitted(1, false);
    f.setOptions({1, 2, 3, 4, 5, 6, 7, 8});
    activeTab = TAB_DC;
    ASSERT_EQ(OpenInterface(INTERFACE_GPIB, "7", SYNC_RESET), 1);
    EXPECT_EQ(std::vector<int>(enabledUnits, enabledUnits + 6), (std::vector<int>{1, 0, 1, 1, 0, 1}));
    EXPECT_EQ(std::vector<int>(flukeOptions, flukeOptions + 8), (std::vector<int>{1, 3, 5, 2, 4, 6, 7, 8}));
    EXPECT_EQ(activeTab, TAB_AC);
    EXPECT_EQ(dimmedTabs, std::vector<int>{TAB_DC});
    const Log log = traffic();
    const Log setUp = {"*IDN?",
                       "*CLS",
                       "SOUR:PHAS1:FITT?",
                       "SOUR:PHAS2:FITT?",
                       "SOUR:PHAS3:FITT?",
                       "*OPT?",
                       "*RST",
                       "*CLS",
                       "SOUR:PHAS1:VOLT:FHAR:MOD 0.0,10.0",
                       "SOUR:PHAS3:VOLT:FHAR:MOD 0.0,10.0",
                       "SOUR:PHAS1:CURR:FHAR:MOD 0.0,10.0",
                       "SOUR:PHAS3:CURR:FHAR:MOD 0.0,10.0",
                       "SOUR:PHAS1:VOLT:ENAB ON",
                       "SOUR:PHAS3:VOLT:ENAB ON",
                       "SOUR:PHAS1:CURR:ENAB ON",
                       "SOUR:PHAS3:CURR:ENAB ON",
                       "OUTP:STAT?",
                       "SOUR:PHAS1:VOLT:FHAR:STAT OFF;:SOUR:PHAS1:VOLT:IHAR:STAT OFF;"
                       ":SOUR:PHAS1:VOLT:MHAR:STAT OFF"};
    ASSERT_GE(log.size(), setUp.size());
    EXPECT_EQ(Log(log.begin(), log.begin() + static_cast<long>(setUp.size())), setUp);
    expectNoErrors();
}

std::vector<int> cursor, slide, percent;

TEST_F(Connection, AFullReadShowsItsProgressAndTheWaitCursor) {
    cursor.clear();
    slide.clear();
    percent.clear();
    InstrumentHooks hooks = SetInstrumentHooks({});
    hooks.waitCursor = [](int on) { cursor.push_back(on); };
    hooks.progressVisible = [](int visible) { slide.push_back(visible); };
    hooks.progress = [](int p) { percent.push_back(p); };
    SetInstrumentHooks(hooks);
    place("Q417");
    ASSERT_EQ(OpenInterface(INTERFACE_GPIB, "7", SYNC_CALIBRATOR), 1);
    EXPECT_EQ(slide, (std::vector<int>{1, 0}));
    ASSERT_FALSE(cursor.empty());
    for (std::size_t i = 0; i < cursor.size(); ++i) EXPECT_EQ(cursor[i], i % 2 == 0 ? 1 : 0);
    ASSERT_FALSE(percent.empty());
    EXPECT_TRUE(std::is_sorted(percent.begin(), percent.begin() + MAP_LAST_ID + 1));
    EXPECT_EQ(percent[MAP_LAST_ID], 99);
}

}  // namespace

namespace {

std::vector<int> labelModels;                    // `model` at each relabelling of modulation shape 0
std::vector<std::pair<int, int>> dcSheetEvents;  // (tab, dimmed)

TEST_F(Connection, EveryIdentificationRelabelsTheModulationAndOnlyA6100LeavesTheDcSheetDimmed) {
    labelModels.clear();
    dcSheetEvents.clear();
    InstrumentHooks hooks = SetInstrumentHooks({});
    hooks.refreshModLabel = [] { labelModels.push_back(model); };
    hooks.dimTab = [](int tab, int dimmed) { dcSheetEvents.emplace_back(tab, dimmed); };
    SetInstrumentHooks(hooks);

    connect("F6100");
    EXPECT_EQ(labelModels, (std::vector<int>{MODEL_NONE, MODEL_F6100}));  // the close first, then the model
    EXPECT_EQ(dcSheetEvents, (std::vector<std::pair<int, int>>{{TAB_DC, 1}}));

    labelModels.clear();
    dcSheetEvents.clear();
    connect("Q417");
    EXPECT_EQ(labelModels, (std::vector<int>{MODEL_NONE, MODEL_Q417}));
    EXPECT_EQ(dcSheetEvents, (std::vector<std::pair<int, int>>{{TAB_DC, 0}}));

    dcSheetEvents.clear();
    connect("F6003");
    EXPECT_EQ(dcSheetEvents, (std::vector<std::pair<int, int>>{{TAB_DC, 0}}));

    labelModels.clear();
    CloseInterface();
    EXPECT_EQ(labelModels, (std::vector<int>{MODEL_F6003}));
}

// Offline nothing reaches the calibrator: outputs left on would stay live while the screen shows
// them off. Disconnecting (and Quit, which disconnects) switches them off first.
TEST_F(Connection, DisconnectingSwitchesLiveOutputsOffFirst) {
    const struct {
        const char* bench;
        int interface;
        Log traffic;
    } cases[] = {
        {"Q417", INTERFACE_GPIB, {"OUTP:STAT OFF", "*OPC?", "OUTP:STAT?"}},
        {"Q417", INTERFACE_RS232, {"OUTP:STAT OFF", "*OPC?", "OUTP:STAT?", "SYST:LOC"}},
        {"F6100", INTERFACE_GPIB, {"OUTP:STAT OFF", "*OPC?", "OUTP:STAT?"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bench) + " on " + std::to_string(c.interface));
        reset();
        place(c.bench);
        ASSERT_EQ(OpenInterface(c.interface, c.interface == INTERFACE_GPIB ? "7" : "7,115200", SYNC_RESET),
                  1);
        setUser(VAR_OUTPUT, 0, 1);
        MAP_UpdateDevice();
        ASSERT_EQ(instrument().number("output"), 1.0);
        instrument().clearLog();

        CloseInterface();
        EXPECT_EQ(instrument().number("output"), 0.0);
        EXPECT_EQ(traffic(), c.traffic);
        EXPECT_EQ(online, 0);
        EXPECT_TRUE(insttest::messages.empty());
    }
}

// A calibrator that has gone silent cannot be switched off: the operator is told once, the program
// still goes offline, and until the next connection its outputs count as unknown, not off.
TEST_F(Connection, DisconnectingFromASilentCalibratorTellsTheOperatorAndGoesOffline) {
    place("Q417");
    ASSERT_EQ(OpenInterface(INTERFACE_GPIB, "7", SYNC_RESET), 1);
    setUser(VAR_OUTPUT, 0, 1);
    MAP_UpdateDevice();
    ASSERT_EQ(OutputsUnknown(), 0);
    instrument().injectFault(sim::Fault::disconnectAfter(0));
    CloseInterface();
    EXPECT_EQ(online, 0);
    EXPECT_EQ(instrumentHandle, -1);
    EXPECT_EQ(insttest::messages, std::vector<int>{TEXT_LINE_LOST});
    EXPECT_EQ(OutputsUnknown(), 1);
    instrument().clearFaults();
    instrument().reconnect();
    ASSERT_EQ(OpenInterface(INTERFACE_GPIB, "7", SYNC_NONE), 1);
    EXPECT_EQ(OutputsUnknown(), 0);
    EXPECT_EQ(instrument().number("output"), 0.0);
}

}  // namespace

namespace {

using insttest::Bench;
using Log = std::vector<std::string>;

class Reconnection : public Bench {
protected:
    static bool sent(const Log& log, const std::string& message) {
        return std::find(log.begin(), log.end(), message) != log.end();
    }
};

// Connecting again while a 6100's outputs are on and an edit waits to be sent: the close switches
// the outputs off alone, in the 6100's own forms; the waiting edit neither goes out nor comes back
// as another value, so the new connection has nothing of it to send.
TEST_F(Reconnection, TheCloseSwitchesTheOutputsOffAloneInTheConnectedModelsForms) {
    connect("F6100", SYNC_RESET);
    setUser(VAR_OUTPUT, 0, 1);
    MAP_UpdateDevice();
    ASSERT_EQ(instrument().number("output"), 1.0);
    const double level = deviceDouble(VAR_DIP_AMPLITUDE2, 0);
    setUser(VAR_DIP_AMPLITUDE2, 0, 50.0);  // U1's dip level, typed into the editor and not sent
    instrument().clearLog();

    ASSERT_EQ(OpenInterface(INTERFACE_GPIB, "7", SYNC_PC), 1);

    const Log log = traffic();
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(Log(log.begin(), log.begin() + 4), (Log{"OUTP:STAT OFF", "*OPC?", "OUTP:STAT?", "*IDN?"}));
    for (const std::string& message : log) EXPECT_EQ(message.find("DIPS "), std::string::npos) << message;
    EXPECT_EQ(instrument().number("output"), 0.0);
    EXPECT_EQ(userDouble(VAR_DIP_AMPLITUDE2, 0), level);
    EXPECT_EQ(deviceDouble(VAR_DIP_AMPLITUDE2, 0), level);
    EXPECT_TRUE(differences().empty()) << ::testing::PrintToString(differences());
    EXPECT_TRUE(insttest::messages.empty());
    expectNoErrors();
}

std::vector<int> connectLamp;

// A lost line takes the program offline once: one message and the connection lamp dark; the
// operator's settings stay in `user`, later edits are the offline program's, and the next
// connection with the program's settings sends them.
TEST_F(Reconnection, ALostLineTakesTheProgramOfflineOnceAndKeepsTheOperatorsSettings) {
    connectLamp.clear();
    InstrumentHooks hooks = SetInstrumentHooks({});
    hooks.connectLed = [](int state) { connectLamp.push_back(state); };
    SetInstrumentHooks(hooks);
    connect("Q417", SYNC_RESET);
    connectLamp.clear();
    instrument().injectFault(sim::Fault::disconnectAfter(0));

    setUser(VAR_AC_AMPLITUDE, 0, 42.0);
    MAP_UpdateDevice();
    EXPECT_EQ(online, 0);
    EXPECT_EQ(instrumentHandle, -1);
    EXPECT_EQ(insttest::messages, std::vector<int>{TEXT_LINE_LOST});
    EXPECT_EQ(connectLamp, std::vector<int>{CONNECT_LAMP_OFF});
    EXPECT_EQ(userDouble(VAR_AC_AMPLITUDE, 0), 42.0);

    setUser(VAR_AC_AMPLITUDE, 1, 43.0);
    MAP_UpdateDevice();
    MAP_Activate(TAB_AC);
    EXPECT_EQ(insttest::messages, std::vector<int>{TEXT_LINE_LOST});
    EXPECT_EQ(userDouble(VAR_AC_AMPLITUDE, 0), 42.0);
    EXPECT_EQ(userDouble(VAR_AC_AMPLITUDE, 1), 43.0);

    instrument().clearFaults();
    instrument().reconnect();
    ASSERT_EQ(OpenInterface(INTERFACE_GPIB, "7", SYNC_PC), 1);
    const Log log = traffic();
    EXPECT_TRUE(sent(log, "PAC:VOLT1 42")) << ::testing::PrintToString(log);
    EXPECT_TRUE(sent(log, "PAC:VOLT2 43")) << ::testing::PrintToString(log);
    EXPECT_EQ(deviceDouble(VAR_AC_AMPLITUDE, 0), 42.0);
    EXPECT_TRUE(differences().empty()) << ::testing::PrintToString(differences());
    expectNoErrors();
}

// The program's settings sent to a calibrator without DC outputs: its reset has no DC settings to
// change, so the operator's stay and nothing is left different for ever.
TEST_F(Reconnection, TheProgramsSettingsSentToA6100LeaveNothingDifferent) {
    setUser(VAR_DC_AMPLITUDE, 0, 42.0);
    MAP_UpdateDevice();
    connect("F6100", SYNC_PC);
    EXPECT_TRUE(differences().empty()) << ::testing::PrintToString(differences());
    EXPECT_EQ(userDouble(VAR_DC_AMPLITUDE, 0), 42.0);
    expectNoErrors();
}

// ON pressed offline is the operator's wish for a calibrator to come: no connection switches an
// output on, whatever its synchronisation.
TEST_F(Reconnection, NoConnectionSendsAnOnPressedOffline) {
    for (int sync : {SYNC_RESET, SYNC_CALIBRATOR, SYNC_PC, SYNC_NONE}) {
        SCOPED_TRACE(sync);
        reset();
        place("Q417");
        setUser(VAR_OUTPUT, 0, 1);
        MAP_UpdateDevice();
        ASSERT_EQ(OpenInterface(INTERFACE_GPIB, "7", sync), 1);
        EXPECT_FALSE(sent(traffic(), "OUTP:STAT ON")) << ::testing::PrintToString(traffic());
        EXPECT_EQ(instrument().number("output"), 0.0);
        EXPECT_EQ(userInt(VAR_OUTPUT, 0), 0);
        EXPECT_EQ(deviceInt(VAR_OUTPUT, 0), 0);
    }
}

}  // namespace
