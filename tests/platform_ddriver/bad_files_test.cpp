// Files the driver reads or writes that cannot be used: a traffic log that is no regular file or is
// one of the program's own files, a command file or a settings file with a bad line. None may hang
// the driver or be written into; each is told through DD_problem with its path and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ddriver/command_file.h"
#include "platform/ddriver/ddriver.h"
#include "platform/ddriver/settings.h"
#include "platform/ddriver/status.h"
#include "platform/ddriver/traffic_log.h"
#include "sim/instrument.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

namespace fs = std::filesystem;
namespace status = ddriver::status;

constexpr int kAddress = 7;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A scratch folder entered for the test, as the program's data folder.
class Folder : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = fs::current_path();
        dir_ = fs::temp_directory_path() /
               ("orvanta_dd_bad_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
        sim::ResetBench();
    }
    void TearDown() override {
        ddriver::OpenTrafficLog("");
        ddriver::SetTrafficLogLimit(ddriver::kTrafficLogMaxBytes);
        ddriver::UseSettingsText(std::nullopt);
        while (DD_problem(nullptr, 0) != 0) {
        }
        fs::current_path(previous_);
        fs::remove_all(dir_);
    }
    static void write(const fs::path& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }

    // Opens the simulator at kAddress with these settings; the problems the open left, in order.
    static std::vector<std::pair<int, std::string>> openWith(const std::string& settings, int* openStatus) {
        ddriver::UseSettingsText(settings);
        int handle = -1;
        *openStatus = DD_init_gpib(kAddress, &handle);
        if (handle >= 0) DD_close(handle);
        std::vector<std::pair<int, std::string>> problems;
        char text[300];
        for (int s; (s = DD_problem(text, sizeof text)) != 0;) problems.emplace_back(s, text);
        return problems;
    }

    fs::path previous_, dir_;
};

// Each path is refused at once, with a reason, and whatever was there is left as it was.
TEST_F(Folder, TrafficLogTakesOnlyARegularFileOfItsOwn) {
    fs::create_directory("folder");
    write("ddriver.ini", "[gpib]\ndefault = sim\n");
    for (const char* own : {"config.bin", "device.bin", "050_Keep.pst", "DD_F6100.ini", "Device.BIN"})
        write(own, "keep");
    std::vector<std::string> paths = {"folder",     "no-such-folder/x.log", "ddriver.ini",  "config.bin",
                                      "device.bin", "050_Keep.pst",         "DD_F6100.ini", "Device.BIN"};
#ifndef _WIN32
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);  // no reader: opening it for writing would wait for good
    paths.emplace_back("fifo");
    paths.emplace_back("/dev/full");
    fs::create_symlink("device.bin", "link.log");
    paths.emplace_back("link.log");
#endif
    for (const std::string& path : paths) {
        std::string error;
        EXPECT_FALSE(ddriver::OpenTrafficLog(path, &error)) << path;
        EXPECT_FALSE(error.empty()) << path;
        EXPECT_FALSE(ddriver::TrafficLogOpen()) << path;
        ddriver::LogTraffic("GPIB7", ddriver::Direction::Sent, "*IDN?");
    }
    for (const char* own : {"config.bin", "device.bin", "050_Keep.pst", "DD_F6100.ini", "Device.BIN"})
        EXPECT_EQ(readFile(own), "keep") << own;
    EXPECT_EQ(readFile("ddriver.ini"), "[gpib]\ndefault = sim\n");
}

TEST_F(Folder, ALogThatCannotBeUsedIsReportedAndTheOpenGoesOn) {
#ifndef _WIN32
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
#endif
    sim::PlaceOnBench(kAddress, "F6100");
    const std::string route = "[gpib]\ndefault = sim\n";
    for (const std::string log : {"fifo", "config.bin", "no-such-folder/traffic.log"}) {
#ifdef _WIN32
        if (log == "fifo") continue;
#endif
        int opened = -1;
        const auto problems = openWith("[driver]\nlog = " + log + "\n" + route, &opened);
        EXPECT_EQ(opened, 0) << log;
        ASSERT_EQ(problems.size(), 1u) << log;
        EXPECT_EQ(problems[0].first, status::kLogUnusable);
        EXPECT_EQ(problems[0].second.rfind(log + ": ", 0), 0u) << problems[0].second;
    }
    int opened = -1;
    EXPECT_TRUE(openWith("[driver]\nlog = traffic.log\n" + route, &opened).empty());
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(ddriver::TrafficLogPath(), "traffic.log");
}

TEST_F(Folder, ALogPastItsSizeKeepsOneOlderFile) {
    ddriver::SetTrafficLogLimit(1000);
    ASSERT_TRUE(ddriver::OpenTrafficLog("traffic.log"));
    for (int i = 0; i < 100; ++i)
        ddriver::LogTraffic("GPIB7", ddriver::Direction::Sent, "SOUR:FREQ " + std::to_string(i));
    ddriver::OpenTrafficLog("");
    EXPECT_LT(fs::file_size("traffic.log"), 1000u);
    EXPECT_GE(fs::file_size("traffic.log.1"), 1000u);
    EXPECT_LT(fs::file_size("traffic.log.1"), 1100u);
    EXPECT_NE(readFile("traffic.log").find("SOUR:FREQ 99"), std::string::npos);
    EXPECT_FALSE(fs::exists("traffic.log.2"));
}

TEST_F(Folder, ASettingsFileWithABadLineNamesFileAndLine) {
    struct Case {
        const char* text;
        const char* expected;  // after "<path>, "
    } cases[] = {
        {"[driver]\nlog = x.log\n[gpib]\n7 = sim\nnot a line\n",
         "line 5: not a section or a key = value line"},
        {"[gpib]\n\n; note\n7 = tcp 10.0.0.1\n", "line 4: unknown transport \"tcp\" for a GPIB address"},
        {"[rs232]\n0 = sim\n", "line 2: [rs232] 0: not a COM port number (1..)"},
        {"[gpib\n", "line 1: not a section or a key = value line"},
    };
    for (const Case& c : cases) {
        write("ddriver.ini", c.text);
        int handle = -1;
        EXPECT_EQ(DD_init_gpib(kAddress, &handle), status::kSettings) << c.text;
        char text[300];
        EXPECT_EQ(DD_problem(text, sizeof text), status::kSettings);
        EXPECT_EQ(std::string(text), (dir_ / "ddriver.ini").string() + ", " + c.expected);
        EXPECT_EQ(DD_problem(text, sizeof text), 0);
    }
}

TEST_F(Folder, ACommandFileThatCannotBeUsedNamesFileAndLine) {
    struct Case {
        const char* text;  // nullptr: no file at all
        const char* expected;
    } cases[] = {
        {nullptr, "DD_TEST.ini: not found beside the program or in the working folder"},
        {"", "@: holds no commands"},
        {"; only words\n[device]\nterminator = \\n\n", "@: holds no commands"},
        {"[1]\nset = A\nB\n", "@, line 3: not a section or a key = value line"},
        {"[1]\nset = A\n[2x]\nset = B\n", "@, line 3: \"2x\" is not a command number"},
        {"[1]\nsett = A\n", "@, line 2: unknown key \"sett\" in command 1"},
        {"[1]\nset = A\nset = B\n", "@, line 3: set of command 1 given twice"},
        {"[1]\nset = A\n[1]\nquery = A?\n", "@, line 3: command 1 given twice"},
        {"[device]\nterminator =\n[1]\nset = A\n", "@, line 2: empty terminator"},
    };
    const std::string path = (dir_ / "DD_TEST.ini").string();
    for (const Case& c : cases) {
        fs::remove("DD_TEST.ini");
        if (c.text) write("DD_TEST.ini", c.text);
        EXPECT_EQ(DD_driver_file(path.c_str()), status::kFileError) << c.expected;
        EXPECT_EQ(DD_driver_file("DD_TEST.ini"), status::kFileError) << c.expected;
        for (int i = 0; i < 2; ++i) {
            char text[300];
            EXPECT_EQ(DD_problem(text, sizeof text), status::kFileError);
            std::string expected = c.expected;
            if (expected[0] == '@') expected.replace(0, 1, path);
            if (i == 0 && !c.text)
                expected = path + ": not found beside the program or in the working folder";
            EXPECT_EQ(std::string(text), expected);
        }
    }
    write("DD_TEST.ini", "[1]\nset = A\n[notes]\nanything = goes\n");
    EXPECT_EQ(DD_driver_file("DD_TEST.ini"), 0);
    EXPECT_EQ(DD_problem(nullptr, 0), 0);
}

TEST(CommandFiles, TheShippedOnesParse) {
    for (const char* name : {"DD_Q417.ini", "DD_F6003.ini", "DD_F6100.ini"}) {
        EXPECT_EQ(DD_driver_file(name), 0) << name;
        char text[300];
        EXPECT_EQ(DD_problem(text, sizeof text), 0) << text;
    }
}

}  // namespace
