// The model rows: each row is indexed by its model and sound on its own, so a new row works as
// soon as it is added.
#include "map_fixture.h"

class ModelRows : public MapTest, public ::testing::WithParamInterface<int> {};

TEST_P(ModelRows, AnAbsoluteLevelHasClampedAmplitudesToBeCheckedAgainst) {
    const MapModelRow& row = MAP_ModelRow(GetParam());
    EXPECT_EQ(row.model, GetParam());
    if (row.dipLevelAbsolute) {
        EXPECT_NE(row.limits.amplitudes, nullptr);
    }
}

// The defaults pass the row's own limits unchanged, in both copies.
TEST_P(ModelRows, TheDefaultsLieWithinTheLimits) {
    model = GetParam();
    for (int selector : {MAP_USER, MAP_DEVICE}) {
        SCOPED_TRACE(selector);
        MAP_ResetStructure(selector);
        const MapStructure before = selector == MAP_USER ? user : device;
        MAP_CheckAll(selector);
        const MapStructure& after = selector == MAP_USER ? user : device;
        EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModel, ModelRows, ::testing::Range(0, MAP_MODELS));

TEST(ModelRow, AnUnknownModelReadsAsNone) {
    EXPECT_EQ(&MAP_ModelRow(-1), &MAP_MODEL_ROWS[MODEL_NONE]);
    EXPECT_EQ(&MAP_ModelRow(MAP_MODELS), &MAP_MODEL_ROWS[MODEL_NONE]);
}
