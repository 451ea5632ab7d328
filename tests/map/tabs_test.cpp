// The per-sheet table: every column names a variable of the kind the column stands for.
#include "map_fixture.h"

using Tabs = MapTest;

namespace {

bool perChannel(int id) {
    for (int ch = 0; ch < MAP_CHANNELS; ++ch)
        if (!MAP_Exist(id, ch)) return false;
    return true;
}

bool channelZeroOnly(int id) {
    return MAP_Exist(id, 0) && !MAP_Exist(id, 1);
}

bool amplitudeClass(int check) {
    return check == CHECK_DC_VOLTAGE || check == CHECK_DIP_VOLTAGE || check == CHECK_AC_VOLTAGE;
}

// A group variable reads a stored lead outside 0..5 as the channel itself.
bool isGroup(int id) {
    int lead = 9;
    MAP_SetVariable(MAP_USER, id, 4, &lead);
    int read = -1;
    MAP_GetVariable(MAP_USER, id, 4, &read);
    return read == 4;
}

}  // namespace

TEST_F(Tabs, EachColumnHoldsItsKindOfVariable) {
    for (const MapTabBlock& b : MAP_TAB_BLOCKS) {
        SCOPED_TRACE(b.tab);
        EXPECT_TRUE(perChannel(b.amplitude));
        EXPECT_TRUE(amplitudeClass(MAP_GetCheck(b.amplitude, 0)));
        EXPECT_TRUE(perChannel(b.on));
        EXPECT_TRUE(MAP_IsIntVariable(b.on));
        EXPECT_FALSE(isGroup(b.on));
        EXPECT_TRUE(perChannel(b.group));
        EXPECT_TRUE(isGroup(b.group));
        if (b.tab == TAB_DC) {
            EXPECT_EQ(b.phase, MAP_NO_VARIABLE);
            EXPECT_EQ(b.frequency, MAP_NO_VARIABLE);
        } else {
            EXPECT_TRUE(perChannel(b.phase));
            EXPECT_EQ(MAP_GetCheck(b.phase, 0), CHECK_PHASE);
            EXPECT_TRUE(channelZeroOnly(b.frequency));
            EXPECT_EQ(MAP_GetCheck(b.frequency, 0), CHECK_FREQUENCY);
        }
        if (b.frequency2 != MAP_NO_VARIABLE) {
            EXPECT_TRUE(channelZeroOnly(b.frequency2));
            EXPECT_FALSE(MAP_IsIntVariable(b.frequency2));
        }
    }
}

TEST_F(Tabs, NoTwoSheetsShareABlockExceptHarmonicAndFlicker) {
    for (int a = 0; a < MAP_TABS; ++a) {
        for (int b = a + 1; b < MAP_TABS; ++b) {
            const bool shared = a == TAB_HARMONIC && b == TAB_FLICKER;
            EXPECT_EQ(MAP_TAB_BLOCKS[a].amplitude == MAP_TAB_BLOCKS[b].amplitude, shared) << a << " " << b;
            EXPECT_EQ(MAP_TAB_BLOCKS[a].on == MAP_TAB_BLOCKS[b].on, shared) << a << " " << b;
            EXPECT_EQ(MAP_TAB_BLOCKS[a].group == MAP_TAB_BLOCKS[b].group, shared) << a << " " << b;
        }
    }
}
