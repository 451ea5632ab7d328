// orvanta --run-sequence: the exit status says how the run ended, and the report folder holds
// what it did; a sequence that cannot be used sends nothing.
#include "sequence/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "sequence/report.h"
#include "tests/sequence/sequence_fixture.h"

namespace {

// Runs the command-line entry point inside the test process, against a simulated instrument at
// address 2, and checks exit status, report files and instrument log. The fixture makes the bench
// folder the working directory, so the relative names passed to each run resolve there. The test's
// steps share that folder and the instrument's log, so their order matters: later runs reuse the
// "out" folder left by earlier ones.
class Headless : public seqtest::SequenceBench {
protected:
    void SetUp() override {
        SequenceBench::SetUp();
        before_ = std::filesystem::current_path();
        std::filesystem::current_path(folder());  // the data folder: config.bin's defaults, GPIB 2
        sim::PlaceOnBench(2, "Q417");
        write("s.json", R"({"procedure": "p", "points": [
            {"name": "A", "sheet": "AC", "channels": {"U1": {"amplitude": 100}},
             "readings": [{"quantity": "U1", "nominal": 100, "tolerance": 0.1}]},
            {"name": "B", "sheet": "AC", "channels": {"U1": {"amplitude": 110}},
             "readings": [{"quantity": "U1", "nominal": 110, "tolerance": 0.1}]}]})");
    }
    void TearDown() override {
        // The working directory belongs to the whole process, so a test that kept it would shift
        // relative paths for those after it.
        std::filesystem::current_path(before_);
        SequenceBench::TearDown();
    }
    int run(std::vector<std::string> words) {
        words.insert(words.begin(), "orvanta");
        std::vector<char*> argv;
        // These pointers lead into the strings of words, which must not grow or be reassigned
        // until the call returns.
        for (std::string& w : words) argv.push_back(w.data());
        return SequenceRunFromCommandLine(static_cast<int>(argv.size()), argv.data());
    }
    std::filesystem::path before_;
};

TEST_F(Headless, TheExitStatusSaysHowTheRunEnded) {
    EXPECT_EQ(run({"--run-sequence", "s.json"}), SEQ_EXIT_USAGE);
    EXPECT_EQ(run({"--run-sequence", "s.json", "--report"}), SEQ_EXIT_USAGE);
    EXPECT_EQ(run({"--run-sequence", "s.json", "--report", "out", "--simulator"}), SEQ_EXIT_USAGE);

    write("bad.json", "{\"procedure\": \"p\", \"points\": [{\"name\": \"A\", \"sheet\": \"AC\", \"x\": 1}]}");
    EXPECT_EQ(run({"--run-sequence", "bad.json", "--report", "out"}), SEQ_EXIT_UNUSABLE);
    EXPECT_FALSE(std::filesystem::exists("out"));
    // Holds only while no earlier step has driven the instrument, so this case must come before
    // the passing run.
    EXPECT_TRUE(sim::Bench(2).log().empty());

    // Rows may give a point by name or by its number counted from 1: "2" is B. Both values lie
    // 0.05 from nominal, inside the tolerance.
    write("pass.csv", "point,quantity,value\nA,U1,100.05\n2,U1,109.95\n");
    EXPECT_EQ(run({"--run-sequence", "s.json", "--readings", "pass.csv", "--report", "out"}),
              SEQ_EXIT_PASSED);
    for (const char* file : {SEQ_REPORT_CSV, SEQ_REPORT_HTML, SEQ_JOURNAL_NAME})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path("out") / file)) << file;
    EXPECT_EQ(sim::Bench(2).log().back(), "OUTP:STAT?");  // after the closing switch-off

    // B has no row here, so it is reported as not read, and that alone fails the run although A
    // passes.
    write("fail.csv", "point,quantity,value\nA,U1,100.05\n");
    EXPECT_EQ(run({"--run-sequence", "s.json", "--readings", "fail.csv", "--report", "out"}),
              SEQ_EXIT_FAILED);
    EXPECT_NE(seqtest::Slurp("out/results.csv").find(",Not read,"), std::string::npos);

    // The journal of the finished run resumes to the end at once.
    EXPECT_EQ(run({"--run-sequence", "s.json", "--readings", "fail.csv", "--resume", "--report", "out"}),
              SEQ_EXIT_FAILED);
    // The journal in "out" was written for the former s.json, so resuming with changed content is
    // refused.
    write("s.json", "{\"procedure\": \"changed\", \"points\": [{\"name\": \"A\", \"sheet\": \"AC\"}]}");
    EXPECT_EQ(run({"--run-sequence", "s.json", "--resume", "--report", "out"}), SEQ_EXIT_UNUSABLE);
}

}  // namespace
