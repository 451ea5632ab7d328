// The command line: --help names every option the program takes, --help and --version answer
// without a display or a window, a mistake ends before anything starts.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "shell/shell.h"

namespace {

struct Case {
    const char* name;
    std::vector<std::string> args;  // after the program's name
    int status;                     // -1: the program starts
    std::vector<std::string> out;   // each appears in what is printed to stdout
    std::vector<std::string> err;   // each appears on stderr
    bool simulator;
    const char* screenshot;
};

const Case kCases[] = {
    {"help",
     {"--help"},
     0,
     {"Usage: orvanta", "--simulator", "--screenshot FILE", "--help", "--version"},
     {},
     false,
     nullptr},
    {"version", {"--version"}, 0, {"Orvanta " ORVANTA_VERSION "\n", "GPL-3.0-or-later"}, {}, false, nullptr},
    {"help before a mistake", {"y", "--help", "--no-such"}, 0, {"Usage: orvanta"}, {}, false, nullptr},
    {"unknown option", {"--no-such"}, EXIT_USAGE, {}, {"--no-such", "--help"}, false, nullptr},
    {"argument missing", {"--screenshot"}, EXIT_USAGE, {}, {"--screenshot needs FILE"}, false, nullptr},
    {"a start", {"-x", "--simulator", "--screenshot", "main.png", "y"}, -1, {}, {}, true, "main.png"},
    {"a plain start", {}, -1, {}, {}, false, nullptr},
};

TEST(CommandLine, EachOptionDoesWhatHelpSays) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"orvanta"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::ostringstream out, err;
        const ProgramStart start = ReadCommandLine(static_cast<int>(args.size()), argv.data(), out, err);
        EXPECT_EQ(start.exitStatus, c.status);
        for (const std::string& s : c.out) EXPECT_NE(out.str().find(s), std::string::npos) << s;
        for (const std::string& s : c.err) EXPECT_NE(err.str().find(s), std::string::npos) << s;
        if (c.out.empty()) {
            EXPECT_EQ(out.str(), "");
        }
        if (c.err.empty()) {
            EXPECT_EQ(err.str(), "");
        }
        EXPECT_EQ(start.simulator, c.simulator);
        EXPECT_STREQ(start.screenshot, c.screenshot);
    }
}

// The built program, on a platform that would need a display it does not have: --help and
// --version print and end before any window could be opened.
TEST(CommandLine, TheProgramAnswersHelpAndVersionWithoutADisplay) {
    const struct {
        const char* option;
        std::string printed;
    } cases[] = {{"--help", CommandLineHelp()}, {"--version", ProgramVersion() + "\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb ") +
                                    ORVANTA_PROGRAM + " " + c.option + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string printed;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) printed += buffer;
        const int status = pclose(pipe);
        EXPECT_EQ(status, 0) << printed;
        EXPECT_EQ(printed.substr(0, c.printed.size()), c.printed);
    }
}

}  // namespace
