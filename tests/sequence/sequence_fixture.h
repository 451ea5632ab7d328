/*
 * Gives each test a known starting point and undoes it afterwards. SetUp puts in its own hooks,
 * message sink and driver settings, keeping the old hooks and sink for TearDown to restore. The
 * reset step runs at both ends, so changed globals do not leak into the next test. A test first
 * connects to a simulated instrument, then loads sequence text into a plan, and afterwards
 * compares the instrument's log and the captured messages.
 */
#pragma once
// A simulated calibrator on the in-process bench for the runner's tests: the program's globals at
// their start values, instant pauses, the operator's messages captured, a scratch data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "i18n/message.h"
#include "instrument/instrument.h"
#include "map/map.h"
#include "platform/ddriver/ddriver.h"
#include "platform/ddriver/settings.h"
#include "sequence/runner.h"
#include "sequence/sequence.h"
#include "sim/instrument.h"

namespace seqtest {

inline constexpr int kAddress = 7;
// Keeps message ids only, in the order they arrive; the text that comes with them is dropped.
inline std::vector<int> messages;

// Binary mode keeps line endings as stored. A file that cannot be opened reads as an empty string.
inline std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SequenceBench : public ::testing::Test {
protected:
    void SetUp() override {
        InstrumentHooks hooks;
        hooks.delay = [](double) {};
        oldHooks_ = SetInstrumentHooks(hooks);
        oldSink_ = SetMessageSink([](int id, const std::string&) { messages.push_back(id); });
        ddriver::UseSettingsText("[gpib]\ndefault = sim\n[rs232]\ndefault = sim\n");
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        folder_ = std::filesystem::temp_directory_path() / ("orvanta_sequence_" + name);
        // Clears what an aborted run of the same test may have left.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        reset();
    }
    void TearDown() override {
        reset();
        SetInstrumentHooks(oldHooks_);
        SetMessageSink(oldSink_);
        ddriver::UseSettingsText(std::nullopt);
        std::filesystem::remove_all(folder_);
    }
    void reset() {
        CloseInterface();
        DD_timeout(10);
        sim::ResetBench();
        messages.clear();
        model = MODEL_NONE;
        online = 0;
        activeTab = TAB_AC;
        harmonic_count = 100;
        enableHarmonicPhase = 1;
        for (int& u : enabledUnits) u = 1;
        for (int& o : flukeOptions) o = 0;
        MAP_ResetStructure(MAP_USER);
        SWAP_Init();
        // Comes after the user map is reset, since that map is the source of the copy.
        MAP_Copy(MAP_USER, MAP_DEVICE);
    }
    // A fresh calibrator of this model, connected with both sides at the defaults; no traffic yet.
    void connect(const std::string& simModel) {
        sim::PlaceOnBench(kAddress, simModel);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(OpenInterface(INTERFACE_GPIB, std::to_string(kAddress).c_str(), SYNC_RESET), 1);
        // Opening may itself cause traffic and messages, so both are emptied after it.
        instrument().clearLog();
        messages.clear();
    }
    sim::Instrument& instrument() { return sim::Bench(kAddress); }
    std::vector<std::string> traffic() const { return sim::Bench(kAddress).log(); }

    std::string folder() const { return folder_.string(); }
    std::string write(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = folder_ / name;
        // Lets the name contain subfolders, as in "sub/a.txt".
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    // Loads and plans `text` as the file `name`; fails the test on a problem.
    void load(const std::string& name, const std::string& text, Sequence* sequence, SequencePlan* plan) {
        SequenceProblem problem;
        ASSERT_TRUE(SEQ_Load(write(name, text), folder(), sequence, &problem)) << SEQ_ProblemText(problem);
        ASSERT_TRUE(SEQ_Plan(*sequence, plan, &problem)) << SEQ_ProblemText(problem);
    }

private:
    InstrumentHooks oldHooks_;
    MessageSink oldSink_ = nullptr;
    std::filesystem::path folder_;
};

}  // namespace seqtest
