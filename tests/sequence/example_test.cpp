// The example of docs/sequences.md loads and plans on every model it names; a data folder's
// presets are found inside it.
#include <gtest/gtest.h>

#include <filesystem>

#include "map/map.h"
#include "tests/sequence/sequence_fixture.h"

namespace {

using seqtest::SequenceBench;

std::string exampleText() {
    // The tests run in the build's bin folder: the source tree is three levels up.
    for (const char* up : {"../../../docs/sequence-example.json", "../../docs/sequence-example.json"})
        if (std::filesystem::exists(up)) return seqtest::Slurp(up);
    return {};
}

TEST_F(SequenceBench, TheDocumentedExamplePlansOnEveryModel) {
    const std::string text = exampleText();
    ASSERT_FALSE(text.empty());
    for (const char* m : {"Q417", "F6003", "F6100"}) {
        SCOPED_TRACE(m);
        reset();
        connect(m);
        Sequence s;
        SequencePlan plan;
        load("example.json", text, &s, &plan);
        EXPECT_EQ(s.points.size(), 6u);
        EXPECT_EQ(plan.total, 2 + 10 + 2 + 10 + 2 + 20 + 2 + 10 + 1 + 5 + 120 + 600);
    }
}

// Every sheet of the example is applied and taken by each simulated model, to the end.
TEST_F(SequenceBench, TheDocumentedExampleRunsOnEveryModel) {
    const std::string text = exampleText();
    for (const char* m : {"Q417", "F6003", "F6100"}) {
        SCOPED_TRACE(m);
        reset();
        connect(m);
        Sequence s;
        SequencePlan plan;
        ASSERT_NO_FATAL_FAILURE(load("example.json", text, &s, &plan));
        const ReadingsTable none;
        RunnerOptions options;
        options.readings = &none;
        Runner r;
        ASSERT_TRUE(SEQ_Start(&r, s, plan, options, 0)) << r.stopText << r.stopDetail;
        double t = 0;
        for (int guard = 0; guard < 10000 && !SEQ_Stopped(r.state); ++guard) SEQ_Tick(&r, t += 1);
        EXPECT_EQ(r.state, RUN_FINISHED) << r.stopText << " " << r.stopDetail;
        EXPECT_EQ(r.results.size(), 6u);
        EXPECT_EQ(MAP_GetInt(MAP_DEVICE, VAR_OUTPUT, 0), 0);
    }
}

// A preset is the base of its point's sheet; the point's own settings go over it.
TEST_F(SequenceBench, APresetIsTheBaseAndThePointOverridesIt) {
    connect("Q417");
    double amplitude = 57.7, frequency = 60;
    MAP_SetVariable(MAP_USER, VAR_AC_AMPLITUDE, 1, &amplitude);
    MAP_SetVariable(MAP_USER, VAR_AC_FREQUENCY, 0, &frequency);
    std::filesystem::create_directories(folder() + "/presets");
    ASSERT_EQ(MAP_SaveFile((folder() + "/presets/base.bin").c_str()), 1);
    MAP_ResetStructure(MAP_USER);
    SWAP_Init();
    Sequence s;
    SequencePlan plan;
    ASSERT_NO_FATAL_FAILURE(
        load("preset.json",
             R"({"procedure": "p", "points": [{"name": "a", "sheet": "AC", "preset": "presets/base.bin",
              "channels": {"U1": {"amplitude": 100}}}]})",
             &s, &plan));
    const auto valueOf = [&](int id, int ch) {
        double last = -1;
        for (const PlannedWrite& w : plan.points[0].writes)
            if (w.id == id && w.channel == ch) last = w.value;
        return last;
    };
    EXPECT_EQ(valueOf(VAR_AC_AMPLITUDE, 1), 57.7);
    EXPECT_EQ(valueOf(VAR_AC_FREQUENCY, 0), 60);
    EXPECT_EQ(valueOf(VAR_AC_AMPLITUDE, 0), 100);
    // The plan left the operator's settings as they were.
    EXPECT_EQ(MAP_GetDouble(MAP_USER, VAR_AC_AMPLITUDE, 1), MAP_GetDouble(MAP_DEVICE, VAR_AC_AMPLITUDE, 1));
}

}  // namespace
