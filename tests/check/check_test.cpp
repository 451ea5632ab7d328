// The check report and the check from the command line.
#include "check/check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "check/command_line.h"
#include "platform/ddriver/settings.h"
#include "sim/instrument.h"

namespace {

// A file that cannot be opened gives an empty string, so a search in it fails the test instead of
// throwing.
std::string contents(const std::string& path) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// One row of each kind the report must handle: an accepted query whose answer holds commas, quotes
// and markup, and a refused setting with an error text but no answer and no time.
Survey sample() {
    Survey s;
    s.found = true;
    s.identification = "Fluke,6100A,SIM6100,3.20";
    s.commandFile = "/opt/orvanta/DD_F6100.ini";
    s.checksum = "ab12";
    s.probe = "*ESR?";
    SurveyRow answered;
    answered.command = 25;
    answered.query = true;
    answered.sent = "*OPT?";
    answered.answer = "0,0,\"x\",<b>";
    answered.verdict = SurveyVerdict::Accepted;
    answered.seconds = 0.0123;
    SurveyRow refused;
    refused.command = 19;
    refused.sent = "SOUR:FREQ 50";
    refused.verdict = SurveyVerdict::Refused;
    refused.error = "*ESR? 32 (command error)";
    s.rows = {answered, refused};
    return s;
}

// The answer cell is wrapped in quotes with its inner quotes doubled, while the markup stays as it
// is in the CSV. The last column is in milliseconds: 0.0123 s appears as 12.
TEST(CheckReport, CsvQuotesWhatWouldBreakACellAndHtmlEscapesMarkup) {
    const CheckContext context{"GPIB 7", "2026-12-18 12:00:00"};
    const std::string csv = CheckReportCsv(sample(), context);
    EXPECT_NE(csv.find("25,query,*OPT?,\"0,0,\"\"x\"\",<b>\",accepted,,12\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("19,set,SOUR:FREQ 50,,refused,*ESR? 32 (command error),0\r\n"), std::string::npos)
        << csv;
    EXPECT_NE(csv.find("SHA-256,ab12\r\n"), std::string::npos);
    // The summary contains commas itself, so it has to be one quoted cell.
    EXPECT_NE(csv.find("Commands,\"1 accepted, 1 refused, 0 no answer, 0 not sent\""), std::string::npos)
        << csv;
    const std::string html = CheckReportHtml(sample(), context);
    EXPECT_NE(html.find("<td>0,0,&quot;x&quot;,&lt;b&gt;</td>"), std::string::npos) << html;
    EXPECT_NE(html.find("<tr class=\"refused\">"), std::string::npos);
    // No raw tag may be left anywhere in the page, not just in the cell checked above.
    EXPECT_EQ(html.find("<b>"), std::string::npos);
}

TEST(CheckReport, TheNameGivenBecomesAnHtmlAndACsvFile) {
    const struct {
        const char* given;
        const char* html;
        const char* csv;
    } cases[] = {
        {"lab", "lab.html", "lab.csv"},
        {"lab.html", "lab.html", "lab.csv"},
        {"dir/lab.CSV", "dir/lab.html", "dir/lab.csv"},
        {"lab.htm", "lab.html", "lab.csv"},
        {"lab.txt", "lab.txt.html", "lab.txt.csv"},
    };
    for (const auto& c : cases) {
        const CheckReportFiles files = CheckReportFilesFor(c.given);
        EXPECT_EQ(files.html, c.html) << c.given;
        EXPECT_EQ(files.csv, c.csv) << c.given;
    }
}

// Gives each test a simulated bench and an empty working folder of its own, and puts the
// process-wide settings and current directory back afterwards.
class CheckCommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        ddriver::UseSettingsText("[gpib]\ndefault = sim\n[rs232]\ndefault = sim\n");
        sim::ResetBench();
        // The test name keeps the folders of different tests apart; removing the folder first
        // clears what an aborted run may have left.
        folder_ =
            std::filesystem::temp_directory_path() /
            ("orvanta_check_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        before_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);  // config.bin is read from here
    }
    void TearDown() override {
        // The folder must be left before it is removed, as some platforms refuse to delete the
        // current directory.
        std::filesystem::current_path(before_);
        std::filesystem::remove_all(folder_);
        ddriver::UseSettingsText(std::nullopt);
        sim::ResetBench();
    }
    // argv points into the strings of words, so the program name is inserted before any pointer is
    // taken and the vector must not change after that.
    int run(std::vector<std::string> words) {
        words.insert(words.begin(), "orvanta");
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        return CheckFromCommandLine(static_cast<int>(argv.size()), argv.data());
    }
    std::filesystem::path folder_, before_;
};

TEST_F(CheckCommandLine, WritesBothFilesForTheCalibratorGiven) {
    // The address here has to match the "4" passed to the GPIB option below.
    sim::PlaceOnBench(4, "F6105");
    EXPECT_EQ(run({CHECK_OPTION, CHECK_REPORT_OPTION, "lab.html", CHECK_GPIB_OPTION, "4"}),
              CHECK_REPORT_WRITTEN);
    // The relative name resolves inside the test folder because SetUp made it the current
    // directory. Only the HTML name was given; lab.csv is derived from it.
    const std::string html = contents("lab.html");
    EXPECT_NE(html.find("Fluke,6105A"), std::string::npos);
    EXPECT_NE(html.find(std::string("Orvanta ") + CheckProgramVersion()), std::string::npos);
    EXPECT_NE(html.find("GPIB 4"), std::string::npos);
    EXPECT_NE(contents("lab.csv").find("*IDN?"), std::string::npos);
}

TEST_F(CheckCommandLine, UsageAndMissingCalibratorEndWithTheirOwnStatus) {
    // Three kinds of wrong usage: no report name option, the option without its value, and two
    // connections at once.
    EXPECT_EQ(run({CHECK_OPTION}), CHECK_EXIT_USAGE);
    EXPECT_EQ(run({CHECK_OPTION, CHECK_REPORT_OPTION}), CHECK_EXIT_USAGE);
    EXPECT_EQ(
        run({CHECK_OPTION, CHECK_REPORT_OPTION, "r", CHECK_GPIB_OPTION, "4", CHECK_RS232_OPTION, "1,9600"}),
        CHECK_EXIT_USAGE);
    // Replaces the text from SetUp, so GPIB no longer defaults to the simulator and address 4
    // finds nothing. A failed search must not leave a report behind.
    ddriver::UseSettingsText("[gpib]\n");  // real hardware that is not there
    EXPECT_EQ(run({CHECK_OPTION, CHECK_REPORT_OPTION, "r", CHECK_GPIB_OPTION, "4"}), CHECK_NOT_FOUND);
    EXPECT_FALSE(std::filesystem::exists("r.html"));
}

// The count passed includes the program name, as in main. The strings are not const because argv
// needs writable char pointers.
TEST(CheckRequested, OnlyTheCheckOptionAsksForIt) {
    std::string program = "orvanta", check = CHECK_OPTION, other = "--screenshot";
    char* withCheck[] = {program.data(), check.data()};
    char* without[] = {program.data(), other.data()};
    EXPECT_TRUE(CheckRequested(2, withCheck));
    EXPECT_FALSE(CheckRequested(2, without));
}

}  // namespace
