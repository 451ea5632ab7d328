// The runner panel and the reading dialog against the simulator: a sequence opened and run with
// typed readings, Pause and Resume, and every way a run can end early (Abort, OFF, quitting, a
// silent instrument, the watchdog) leaving the outputs off.
#include "shell/sequence_panel.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "i18n/message.h"
#include "i18n/text.h"
#include "platform/ddriver/ddriver.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/easytab.h"
#include "sequence/runner.h"
#include "sequence/sequence.h"
#include "shell/language.h"
#include "shell/reading_dialog.h"
#include "tests/view/sheet_fixture.h"

namespace {

namespace fs = std::filesystem;
using Log = std::vector<std::string>;

// Three points on the AC sheet, each with one reading; settle 2 s and dwell 3 s.
constexpr const char* kSequence = R"({
  "procedure": "Three points",
  "version": "2",
  "nominals": {"Udin": 230},
  "report": {"title": "Check", "laboratory": "Lab 1"},
  "points": [
    {"name": "First", "sheet": "AC", "channels": {"U1": {"amplitude": "Udin", "on": true}},
     "settle": 2, "dwell": 3,
     "readings": [{"quantity": "U1", "unit": "V", "nominal": "Udin", "tolerance_percent": 0.1, "uncertainty": 0.05}]},
    {"name": "Second", "sheet": "AC", "channels": {"U1": {"amplitude": 100}},
     "settle": 2, "dwell": 3,
     "readings": [{"quantity": "U1", "unit": "V", "nominal": 100, "tolerance": 0.1, "uncertainty": 0.02}]},
    {"name": "Third", "sheet": "AC", "channels": {"U1": {"amplitude": 50}},
     "settle": 2, "dwell": 3,
     "readings": [{"quantity": "U1", "unit": "V", "nominal": 50, "tolerance": 0.1, "uncertainty": 0.02}]}
  ]
})";

std::vector<std::pair<int, std::string>> g_messages;
std::string g_fieldAtMessage;        // what the reading field showed when a message came
std::vector<int> g_outputAtMessage;  // the output switch in `user` when each message came

void captureMessage(int id, const std::string& extra) {
    g_messages.emplace_back(id, extra);
    g_outputAtMessage.push_back(MAP_GetInt(MAP_USER, VAR_OUTPUT, 0));
    if (readingHandle > 0) g_fieldAtMessage = UiTest_Text(readingHandle, READING_STR_VALUE);
}

class SequencePanel : public sheettest::Sheets {
protected:
    void SetUp() override {
        Sheets::SetUp();
        g_messages.clear();
        g_fieldAtMessage.clear();
        g_outputAtMessage.clear();
        oldSink_ = SetMessageSink(captureMessage);
        write("three.json", kSequence);
        ASSERT_GT(LoadSequencePanel(), 0);
        ASSERT_EQ(SequenceOpen("three.json"), 1);
        fs::create_directories("report");
    }
    void TearDown() override {
        SequenceStop();
        Sheets::TearDown();  // what closing a silent line says goes to the capture, too
        SetMessageSink(oldSink_);
    }

    static void write(const std::string& file, const std::string& text) { std::ofstream(file) << text; }
    static int h() { return sequenceHandle; }

    // Connected to a calibrator of this model, the run started with the report folder chosen.
    void startOn(const std::string& simModel) {
        place(simModel);
        open(SYNC_RESET);
        // The folder is asked for once; a journal left there would be asked about.
        if (UiTest_Text(h(), SEQUENCE_LBL_REPORT_DIR) == "Report to: chosen at the start")
            UiTest_QueueFile(fs::absolute("report").string());
        fs::remove("report/journal.jsonl");
        ASSERT_EQ(UiTest_Click(h(), SEQUENCE_CMD_START), 0);
        ASSERT_EQ(SequenceRunning(), 1);
        ASSERT_FALSE(UiTest_Enabled(mainHandle, tabCtrl)) << "a run holds the sheets";
    }
    // Time passes on the screen's timer, half a second per tick.
    static void runFor(double seconds) {
        constexpr double kTick = 0.5;
        for (int tick = 0; tick * kTick < seconds; ++tick) {
            Delay(kTick);
            SequenceTick();
        }
    }
    static std::string state() { return UiTest_Text(h(), SEQUENCE_LBL_STATE); }
    static std::string status(int row) {
        const auto columns = UiTest_ListRow(h(), SEQUENCE_LST_POINTS, row);
        return columns.empty() ? std::string() : columns.back().text;
    }
    // A message of this text, by its id or within a problem's whole text.
    static bool messaged(int id) {
        for (const auto& [textId, extra] : g_messages)
            if (textId == id || extra.find(GetText(id)) != std::string::npos) return true;
        return false;
    }
    static void queueReading(const std::string& text) {
        UiTest_QueueText(READING, READING_STR_VALUE, text);
        UiTest_QueueCommit(READING, READING_CMD_OK);
    }
    static bool outputLive() {
        return userInt(VAR_OUTPUT, 0) != 0 || MAP_GetInt(MAP_DEVICE, VAR_OUTPUT, 0) != 0;
    }

private:
    MessageSink oldSink_ = nullptr;
};

}  // namespace

TEST(ReadingText, TakesWhatAnOperatorTypesAndRefusesTheRest) {
    const struct {
        const char* text;
        bool taken;
        double value;
    } cases[] = {
        {"230.05", true, 230.05}, {" 230,05 ", true, 230.05}, {"+1e-3", true, 0.001}, {"-0.5", true, -0.5},
        {"", false, 0},           {"  ", false, 0},           {"abc", false, 0},      {"230 V", false, 0},
        {"1.2.3", false, 0},      {"1,2.3", false, 0},        {"inf", false, 0},      {"nan", false, 0},
    };
    for (const auto& c : cases) {
        double value = -99;
        EXPECT_EQ(ParseReading(c.text, &value), c.taken) << '"' << c.text << '"';
        if (c.taken) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        } else {
            EXPECT_EQ(value, -99) << "a refused text leaves the value alone: " << c.text;
        }
    }
}

TEST_F(SequencePanel, ALoadedSequenceListsItsPointsAndTheReportFields) {
    EXPECT_EQ(UiTest_Text(h(), SEQUENCE_LBL_FILE), "Three points 2  (three.json)");
    int rows = 0;
    GetNumListItems(h(), SEQUENCE_LST_POINTS, &rows);
    ASSERT_EQ(rows, 3);
    const auto row = UiTest_ListRow(h(), SEQUENCE_LST_POINTS, 1);
    std::vector<std::string> texts;
    for (const auto& column : row) texts.push_back(column.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"2", "Second", "AC", "5 s", "waiting"}));
    EXPECT_EQ(UiTest_Text(h(), SEQUENCE_STR_LABORATORY), "Lab 1");
    EXPECT_EQ(UiTest_Text(h(), SEQUENCE_LBL_REMAINING), "Remaining 0:00:15");
    EXPECT_TRUE(UiTest_Enabled(h(), SEQUENCE_CMD_START));
    EXPECT_FALSE(UiTest_Enabled(h(), SEQUENCE_CMD_PAUSE));
    EXPECT_FALSE(UiTest_Enabled(h(), SEQUENCE_CMD_ABORT));
}

// "From template..." opens the template dialog, and the sequence it saves is the one the runner
// then holds.
TEST_F(SequencePanel, FromTemplateOpensTheSequenceTheDialogMade) {
    UiTest_QueueCommit(TEMPLATE, TEMPLATE_CMD_SAVE);  // the first template, 230 V at 50 Hz
    UiTest_QueueFile((fs::current_path() / "made").string());
    UiTest_Click(h(), SEQUENCE_CMD_TEMPLATE);
    EXPECT_TRUE(fs::exists("made.json"));
    const std::string file = UiTest_Text(h(), SEQUENCE_LBL_FILE);
    EXPECT_NE(file.find("(made.json)"), std::string::npos) << file;
    EXPECT_TRUE(g_messages.empty());
}

// A file that cannot be used names the file, line and field, and the sequence loaded before stays.
TEST_F(SequencePanel, AFaultyFileIsReportedAndTheLoadedSequenceStays) {
    write("bad.json", R"({"procedure": "x", "points": [{"name": "p", "sheet": "AC", "colour": 1}]})");
    EXPECT_EQ(SequenceOpen("bad.json"), 0);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_NE(g_messages[0].second.find("bad.json:1"), std::string::npos) << g_messages[0].second;
    EXPECT_NE(g_messages[0].second.find("colour"), std::string::npos) << g_messages[0].second;
    EXPECT_EQ(UiTest_Text(h(), SEQUENCE_LBL_FILE), "Three points 2  (three.json)");
}

TEST_F(SequencePanel, StartingOfflineSendsNothingAndSaysWhy) {
    place("Q417");
    ASSERT_EQ(UiTest_Click(h(), SEQUENCE_CMD_START), 0);
    EXPECT_TRUE(messaged(TEXT_SEQ_OFFLINE));
    EXPECT_EQ(SequenceRunning(), 0);
    EXPECT_TRUE(traffic().empty());
}

// The whole run: the point's values on its sheet, a reading typed wrong and corrected, every point
// done, the outputs off after the last one and the report in the folder.
TEST_F(SequencePanel, ARunWithTypedReadingsEndsWithOutputsOffAndItsReport) {
    startOn("Q417");
    EXPECT_EQ(activeTab, TAB_AC);
    EXPECT_EQ(amplitude(0), "230.000");
    EXPECT_FALSE(UiTest_Enabled(mainHandle, MAIN_CMD_OPEN)) << "the main panel is held during the run";
    EXPECT_FALSE(UiTest_Enabled(mainHandle, MAIN_CMD_OUTPUT_ON));
    EXPECT_TRUE(UiTest_Enabled(mainHandle, MAIN_CMD_OUTPUT_OFF));
    EXPECT_EQ(userInt(VAR_OUTPUT, 0), 1);
    EXPECT_EQ(status(0), "running");
    runFor(1);
    EXPECT_EQ(state().rfind("Settling: 1/3 First", 0), 0u) << state();

    queueReading("abc");
    queueReading("230,05");
    runFor(5);
    EXPECT_TRUE(messaged(TEXT_READING_NOT_A_NUMBER));
    EXPECT_EQ(g_fieldAtMessage, "abc") << "the text typed stays to be corrected";
    EXPECT_EQ(status(0), "Pass");
    EXPECT_EQ(status(1), "running");

    queueReading("100.2");  // outside the tolerance by more than the uncertainty
    runFor(5);
    UiTest_QueueCommit(READING, READING_CMD_SKIP);
    instrument().clearLog();
    runFor(5);
    EXPECT_EQ(status(1), "Fail");
    EXPECT_EQ(status(2), "Not read");
    EXPECT_EQ(state(), "Finished");
    EXPECT_EQ(SequenceRunning(), 0);
    EXPECT_FALSE(outputLive());
    const Log sent = traffic();
    ASSERT_FALSE(sent.empty());
    EXPECT_NE(std::find(sent.begin(), sent.end(), "OUTP:STAT OFF"), sent.end());
    EXPECT_TRUE(fs::exists("report/results.csv"));
    EXPECT_TRUE(fs::exists("report/journal.jsonl"));
    EXPECT_TRUE(UiTest_Enabled(mainHandle, MAIN_CMD_OPEN)) << "the main panel is given back";
    EXPECT_EQ(UiTest_QueuedSteps(), 0);
}

// Every way a run ends early switches the outputs off at once, and nothing switches them on again.
TEST_F(SequencePanel, EveryEarlyEndLeavesTheOutputsOff) {
    const struct {
        const char* name;
        void (*end)();
        const char* state;
        int message;  // 0: none
    } ends[] = {
        {"Abort", [] { UiTest_Click(sequenceHandle, SEQUENCE_CMD_ABORT); }, "Aborted, outputs off", 0},
        {"OFF", [] { UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_OFF); }, "Aborted, outputs off", 0},
        {"quit", [] { ShutDown(); }, "Aborted, outputs off", 0},
        {"watchdog",
         [] {
             Delay(SEQ_WATCHDOG + 1);  // no tick reached the runner meanwhile
             SequenceWatch();
         },
         nullptr, TEXT_SEQ_WATCHDOG},
    };
    const struct {
        const char* model;
        Log off;
    } models[] = {
        {"Q417", {"OUTP:STAT OFF", "OUTP:STAT?"}},
        {"F6100", {"OUTP:STAT OFF", "OUTP:STAT?"}},
    };
    for (const auto& m : models) {
        for (const auto& e : ends) {
            SCOPED_TRACE(std::string(m.model) + " " + e.name);
            g_messages.clear();
            startOn(m.model);
            runFor(3);
            ASSERT_EQ(state().rfind("Dwelling", 0), 0u) << state();
            instrument().clearLog();
            e.end();
            const Log sent = traffic();
            ASSERT_GE(sent.size(), m.off.size());
            EXPECT_EQ(Log(sent.begin(), sent.begin() + static_cast<long>(m.off.size())), m.off);
            EXPECT_FALSE(outputLive());
            EXPECT_EQ(SequenceRunning(), 0);
            if (e.state != nullptr) {
                EXPECT_EQ(state(), e.state);
            }
            if (e.message != 0) {
                EXPECT_TRUE(messaged(e.message));
            }
            EXPECT_TRUE(fs::exists("report/results.csv"));
            EXPECT_TRUE(UiTest_Enabled(mainHandle, MAIN_CMD_OPEN));
            EXPECT_TRUE(UiTest_Enabled(mainHandle, tabCtrl)) << "the sheets are given back";
            if (!online) continue;  // quitting closed the connection
            int dcDimmed = 0;
            EasyTab_GetTabAttribute(mainHandle, tabCtrl, powerdcHandle, ATTR_EASY_TAB_DIMMED, &dcDimmed);
            EXPECT_EQ(dcDimmed, std::string(m.model) == "F6100" ? 1 : 0)
                << "a 6100 has no DC sheet, before and after";
            instrument().clearLog();
            runFor(10);
            EXPECT_TRUE(traffic().empty()) << "a stopped run sends nothing more";
            CloseInterface();
        }
    }
}

// The calibrator falls silent while the run applies its next point: the run stops within one
// time-out, says so, and gives the main panel back.
TEST_F(SequencePanel, ASilentInstrumentStopsTheRun) {
    startOn("Q417");
    DD_timeout(10);  // the program's own time-out would only make the test slower
    runFor(3);
    instrument().injectFault(sim::Fault::noAnswer().always());
    instrument().clearLog();
    queueReading("230");
    runFor(2.5);
    // The next point's setting meets silence; the switch-off goes out at once.
    EXPECT_EQ(traffic(), (Log{"PAC:VOLT1 100", "PAC:VOLT1?", "OUTP:STAT OFF", "OUTP:STAT?"}));
    EXPECT_EQ(SequenceRunning(), 0);
    EXPECT_TRUE(messaged(TEXT_SEQ_INSTRUMENT_SILENT));
    // What the instrument layer said while the point was applied waited for the outputs to go off.
    ASSERT_GE(g_messages.size(), 2u);
    for (int output : g_outputAtMessage) EXPECT_EQ(output, 0);
    EXPECT_EQ(state().rfind("Stopped, outputs off: ", 0), 0u) << state();
    EXPECT_TRUE(UiTest_Enabled(mainHandle, MAIN_CMD_OPEN));
    EXPECT_TRUE(fs::exists("report/results.csv"));
    EXPECT_EQ(userInt(VAR_OUTPUT, 0), 0);
    instrument().clearFaults();  // so that disconnecting afterwards costs no long time-out
}

TEST_F(SequencePanel, PauseSwitchesOffAndResumeAppliesThePointAgain) {
    startOn("Q417");
    runFor(3);
    instrument().clearLog();
    ASSERT_EQ(UiTest_Click(h(), SEQUENCE_CMD_PAUSE), 0);
    EXPECT_EQ(traffic(), (Log{"OUTP:STAT OFF", "OUTP:STAT?"}));
    EXPECT_EQ(state(), "Paused, outputs off");
    EXPECT_TRUE(UiTest_Enabled(h(), SEQUENCE_CMD_RESUME));
    EXPECT_FALSE(UiTest_Enabled(h(), SEQUENCE_CMD_PAUSE));
    EXPECT_FALSE(UiTest_Enabled(mainHandle, MAIN_CMD_OPEN)) << "a paused run still holds the instrument";
    instrument().clearLog();
    runFor(20);
    EXPECT_TRUE(traffic().empty()) << "a paused run waits";
    ASSERT_EQ(UiTest_Click(h(), SEQUENCE_CMD_RESUME), 0);
    const Log sent = traffic();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "OUTP:STAT ON"), sent.end());
    EXPECT_EQ(state().rfind("Settling: 1/3", 0), 0u) << state();
}

TEST_F(SequencePanel, RunFromAPointTypedStartsThereAndRefusesNoPoint) {
    place("Q417");
    open(SYNC_RESET);
    for (const char* bad : {"0", "4", "1.5", "x"}) {
        g_messages.clear();
        UiTest_TypeAndCommit(h(), SEQUENCE_STR_FROM, bad);
        UiTest_Click(h(), SEQUENCE_CMD_RUN_FROM);
        EXPECT_TRUE(messaged(TEXT_RUN_NO_SUCH_POINT)) << bad;
        EXPECT_EQ(SequenceRunning(), 0) << bad;
    }
    EXPECT_TRUE(traffic().empty());
    UiTest_TypeAndCommit(h(), SEQUENCE_STR_FROM, "3");
    UiTest_QueueFile(fs::absolute("report").string());
    UiTest_Click(h(), SEQUENCE_CMD_RUN_FROM);
    EXPECT_EQ(SequenceRunning(), 1);
    EXPECT_EQ(status(0), "waiting");
    EXPECT_EQ(status(2), "running");
    EXPECT_EQ(amplitude(0), "50.000");
}

// Resumed from the journal of a run cut short, the run goes on at its first unfinished point; the
// journal of a sequence changed since is refused and nothing is sent.
TEST_F(SequencePanel, AJournalResumesAtTheFirstUnfinishedPoint) {
    startOn("Q417");
    queueReading("230");
    runFor(5);
    UiTest_Click(h(), SEQUENCE_CMD_ABORT);
    ASSERT_EQ(status(0), "Pass");
    const std::string journal = fs::absolute("report/journal.jsonl").string();

    write("three.json", std::string(kSequence) + "\n");  // the file changed since the journal began
    ASSERT_EQ(SequenceOpen("three.json"), 1);
    instrument().clearLog();
    UiTest_QueueFile(journal);
    UiTest_Click(h(), SEQUENCE_CMD_JOURNAL);
    EXPECT_TRUE(messaged(TEXT_SEQ_CHANGED_SINCE_JOURNAL));
    EXPECT_EQ(SequenceRunning(), 0);
    EXPECT_TRUE(traffic().empty());

    write("three.json", kSequence);
    ASSERT_EQ(SequenceOpen("three.json"), 1);
    UiTest_QueueFile(journal);
    UiTest_Click(h(), SEQUENCE_CMD_JOURNAL);
    EXPECT_EQ(SequenceRunning(), 1);
    EXPECT_EQ(status(0), "Pass");
    EXPECT_EQ(status(1), "running");
}

TEST_F(SequencePanel, TheReadingDialogShowsWhatTheReadingIsAbout) {
    ReadingQuestion q;
    q.point = "1/3: First";
    q.quantity = "U1";
    q.unit = "V";
    q.nominal = 230;
    q.limit = 0.23;
    q.relativeTolerance = 0.1;
    q.uncertainty = 0.05;
    const int panel = LoadReadingPanel(q);
    ASSERT_GT(panel, 0);
    EXPECT_EQ(UiTest_Text(panel, READING_LBL_POINT), "1/3: First");
    EXPECT_EQ(UiTest_Text(panel, READING_LBL_QUANTITY), "Quantity: U1 [V]");
    EXPECT_EQ(UiTest_Text(panel, READING_LBL_NOMINAL), "Nominal: 230 V");
    EXPECT_EQ(UiTest_Text(panel, READING_LBL_TOLERANCE), "Tolerance: ± 0.23 V (0.1 %)");
    EXPECT_EQ(UiTest_Text(panel, READING_LBL_UNCERTAINTY), "Expanded uncertainty (k = 2): 0.05 V");
    DiscardPanel(panel);
}

// The example the manual describes comes with the program and runs on every calibrator with
// an AC and a harmonic sheet.
TEST_F(SequencePanel, TheShippedExampleOpensAndPlansOnEveryModel) {
    const std::string example = GetProjectDir() + "/examples/mains_check.json";
    ASSERT_EQ(SequenceOpen(example), 1);
    EXPECT_EQ(UiTest_Text(h(), SEQUENCE_LBL_FILE), "Power meter, mains check 1.0  (mains_check.json)");
    for (const char* simModel : {"Q417", "F6003", "F6100", "F6105"}) {
        SCOPED_TRACE(simModel);
        Sequence sequence;
        SequenceProblem problem;
        ASSERT_TRUE(SEQ_Load(example, fs::current_path().string(), &sequence, &problem));
        place(simModel);
        open(SYNC_RESET);
        SequencePlan plan;
        EXPECT_TRUE(SEQ_Plan(sequence, &plan, &problem)) << SEQ_ProblemText(problem);
        EXPECT_EQ(plan.points.size(), 4u);
        CloseInterface();
    }
}

TEST_F(SequencePanel, TheRunnerTextsFitInEveryLanguage) {
    for (int language : {LANGUAGE_ENGLISH, LANGUAGE_CZECH, LANGUAGE_CHINESE}) {
        config.language = language;
        SetLanguage();
        SCOPED_TRACE(language);
        EXPECT_TRUE(UiTest_TextFits(mainHandle, MAIN_CMD_SEQUENCE))
            << UiTest_Text(mainHandle, MAIN_CMD_SEQUENCE);
        for (int control :
             {SEQUENCE_CMD_OPEN, SEQUENCE_CMD_TEMPLATE, SEQUENCE_CMD_READINGS, SEQUENCE_CMD_JOURNAL,
              SEQUENCE_CMD_REPORT_DIR, SEQUENCE_CMD_START, SEQUENCE_CMD_PAUSE, SEQUENCE_CMD_RESUME,
              SEQUENCE_CMD_ABORT, SEQUENCE_CMD_RUN_FROM, SEQUENCE_CMD_CLOSE, SEQUENCE_LBL_STATE,
              SEQUENCE_LBL_READINGS})
            EXPECT_TRUE(UiTest_TextFits(h(), control)) << UiTest_Text(h(), control);
    }
    config.language = LANGUAGE_ENGLISH;
    SetLanguage();
}

// An unattended run takes its readings from the table and asks nothing; Cancel in the file dialog
// goes back to typed readings.
TEST_F(SequencePanel, AReadingsTableAnswersForTheOperator) {
    write("readings.csv", "point,quantity,value\nFirst,U1,230.01\n2,U1,100.05\n");
    UiTest_QueueFile(fs::absolute("readings.csv").string());
    UiTest_Click(h(), SEQUENCE_CMD_READINGS);
    EXPECT_EQ(UiTest_Text(h(), SEQUENCE_LBL_READINGS), "Readings from: readings.csv");
    startOn("Q417");
    runFor(16);
    EXPECT_EQ(state(), "Finished");
    EXPECT_EQ(status(0), "Pass");
    EXPECT_EQ(status(1), "Pass");
    EXPECT_EQ(status(2), "Not read") << "the table has no reading for it";
    EXPECT_EQ(UiTest_QueuedSteps(), 0);
    UiTest_QueueFile("");
    UiTest_Click(h(), SEQUENCE_CMD_READINGS);
    EXPECT_EQ(UiTest_Text(h(), SEQUENCE_LBL_READINGS), "Readings: typed at the end of each dwell");
}

// Quit during a run asks first; Cancel leaves the run going with nothing sent.
TEST_F(SequencePanel, QuitDuringARunAsksFirst) {
    startOn("Q417");
    runFor(3);
    instrument().clearLog();
    UiTest_QueueCommit(CONFIRM, CONFIRM_CMD_CANCEL);
    ASSERT_EQ(UiTest_Click(mainHandle, MAIN_CMD_QUIT), 0);
    EXPECT_EQ(UiTest_QueuedSteps(), 0);
    EXPECT_EQ(SequenceRunning(), 1);
    EXPECT_TRUE(traffic().empty());
    UiTest_QueueCommit(CONFIRM, CONFIRM_CMD_OK);
    ASSERT_EQ(UiTest_Click(mainHandle, MAIN_CMD_QUIT), 0);
    EXPECT_EQ(UiTest_QueuedSteps(), 0);
    ShutDown();  // what follows the event loop's end
    EXPECT_EQ(state(), "Aborted, outputs off");
    EXPECT_FALSE(outputLive());
}
