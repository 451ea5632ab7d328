#include <cmath>
#include <cstring>

#include "map_fixture.h"

namespace {

bool stretchEquals(const MapStructure& m, const SwapStretch& s) {
    return std::memcmp(reinterpret_cast<const unsigned char*>(&m) + MAP_SWAP_OFFSET, &s, MAP_SWAP_SIZE) == 0;
}

SwapStretch stretchOf(const MapStructure& m) {
    SwapStretch s;
    std::memcpy(&s, reinterpret_cast<const unsigned char*>(&m) + MAP_SWAP_OFFSET, MAP_SWAP_SIZE);
    return s;
}

// What the tab sheets' callback does on a change of tab.
void ChangeTab(int to) {
    if (activeTab == TAB_HARMONIC) SWAP_Copy(SWAP_USER_TO_HARMONIC);
    if (activeTab == TAB_FLICKER) SWAP_Copy(SWAP_USER_TO_FLICKER);
    if (to == TAB_HARMONIC) SWAP_Copy(SWAP_HARMONIC_TO_USER);
    if (to == TAB_FLICKER) SWAP_Copy(SWAP_FLICKER_TO_USER);
    activeTab = to;
}

class Swap : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        model = MODEL_Q417;
        MAP_ResetStructure(MAP_USER);
        // Recognisable harmonic contents in the shared stretch, flicker contents in their fields.
        user.harm.amplitude[0] = 231;
        user.harmonic[4][1] = 7;
        user.harmonicPhase[4][1] = 45;
        user.modDepth[2] = 12;
        user.flick.amplitude[0] = 99;
        user.flick.group[5] = 4;
        user.flickDepth[2] = 21;
        user.flickFrequency = 8.8;
        user.flickGroup[1] = 3;
    }
};

}  // namespace

TEST_F(Swap, InitBuildsTheFlickerContents) {
    const SwapStretch harmonic = stretchOf(user);
    flickCopy.harmonicPhase[3][3] = 17;  // kept as it was
    SWAP_Init();
    EXPECT_EQ(std::memcmp(&harmCopy, &harmonic, sizeof harmonic), 0);
    EXPECT_TRUE(stretchEquals(user, harmonic));  // not on the flicker tab: user unchanged
    EXPECT_EQ(flickCopy.harm.amplitude[0], 99);
    EXPECT_EQ(flickCopy.harm.group[5], 4);
    EXPECT_EQ(flickCopy.modDepth[2], 21);
    EXPECT_EQ(flickCopy.modFrequency, 8.8);
    EXPECT_EQ(flickCopy.modGroup[1], 3);
    EXPECT_EQ(flickCopy.harmonicPhase[3][3], 17);
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        EXPECT_EQ(flickCopy.modShape[ch], 2);
        EXPECT_EQ(flickCopy.modDuty[ch], 50);
        // The fundamental alone, whole: no harmonic beside it.
        EXPECT_EQ(flickCopy.harmonic[0][ch], 100);
        for (int row = 1; row < MAP_HARMONICS; ++row) EXPECT_EQ(flickCopy.harmonic[row][ch], 0);
    }
}

// Offline the flicker sheet's contents become the mirror; on every model they must be contents the
// model takes, the fundamental included (the Q417 and 6003 take no fundamental below 50 %).
TEST_F(Swap, TheFlickerContentsKeepEveryModelsLimits) {
    for (int m = 0; m < MAP_MODELS; ++m) {
        SCOPED_TRACE(m);
        model = m;
        activeTab = TAB_FLICKER;
        MAP_ResetStructure(MAP_USER);
        SWAP_Init();
        const MapStructure before = user;
        MAP_CheckAll(MAP_USER);
        for (int ch = 0; ch < MAP_CHANNELS; ++ch)
            for (int row = 0; row < MAP_HARMONICS; ++row)
                EXPECT_EQ(user.harmonic[row][ch], before.harmonic[row][ch]) << "harmonic " << row + 1;
    }
}

TEST_F(Swap, InitOnTheFlickerTabShowsTheFlickerContentsAtOnce) {
    activeTab = TAB_FLICKER;
    SWAP_Init();
    EXPECT_TRUE(stretchEquals(user, flickCopy));
    EXPECT_EQ(user.harm.amplitude[0], 99);
}

TEST_F(Swap, InitFitsFlickerFieldsToTheModel) {
    user.flickDepth[0] = 80;  // a depth the Fluke took, too deep here
    user.flick.phase[1] = -90;
    user.flick.group[2] = 12;
    user.flickFrequency = NAN;
    SWAP_Init();
    EXPECT_EQ(flickCopy.modDepth[0], 30);
    EXPECT_EQ(flickCopy.harm.phase[1], 270);
    EXPECT_EQ(flickCopy.harm.group[2], 2);
    EXPECT_EQ(flickCopy.modFrequency, 0.001);
    EXPECT_EQ(user.harm.amplitude[0], 231);  // the harmonic contents are not touched
}

TEST_F(Swap, InitFitsTheParkedFlickerPhasesToTheModel) {
    flickCopy.harmonicPhase[4][1] = 300;  // parked while a model with phases 0..360 was connected
    flickCopy.harmonicPhase[0][5] = -200;
    model = 3;
    SWAP_Init();
    EXPECT_EQ(flickCopy.harmonicPhase[4][1], -60);
    EXPECT_EQ(flickCopy.harmonicPhase[0][5], -180);
    EXPECT_EQ(user.harmonicPhase[4][1], 45);  // the harmonic contents are not touched
}

TEST_F(Swap, HarmonicToFlickerAndBackKeepsBothContents) {
    activeTab = TAB_HARMONIC;
    SWAP_Init();
    const SwapStretch harmonic = stretchOf(user);

    ChangeTab(TAB_FLICKER);
    EXPECT_TRUE(stretchEquals(user, flickCopy));
    EXPECT_EQ(user.modDepth[2], 21);
    Set(MAP_USER, VAR_MOD_DEPTH, 2, 25);  // the flicker depth, edited on the flicker tab

    ChangeTab(TAB_HARMONIC);
    EXPECT_TRUE(stretchEquals(user, harmonic));

    ChangeTab(TAB_AC);
    ChangeTab(TAB_FLICKER);
    EXPECT_EQ(user.modDepth[2], 25);
    EXPECT_EQ(user.harm.amplitude[0], 99);
}

TEST_F(Swap, CloseFoldsTheFlickerContentsBack) {
    activeTab = TAB_HARMONIC;
    SWAP_Init();
    const SwapStretch harmonic = stretchOf(user);
    ChangeTab(TAB_FLICKER);
    Set(MAP_USER, VAR_MOD_DEPTH, 2, 25);
    Set(MAP_USER, VAR_MOD_FREQUENCY, 0, 4);
    Set(MAP_USER, VAR_HARM_AMPLITUDE, 0, 55);
    ChangeTab(TAB_AC);

    SWAP_Close();
    EXPECT_TRUE(stretchEquals(user, harmonic));
    EXPECT_EQ(user.flickDepth[2], 25);
    EXPECT_EQ(user.flickFrequency, 4);
    EXPECT_EQ(user.flick.amplitude[0], 55);
    EXPECT_EQ(user.flickGroup[1], 3);
}

TEST_F(Swap, CloseOnTheFlickerTabParksItsEditsFirst) {
    activeTab = TAB_FLICKER;
    SWAP_Init();
    Set(MAP_USER, VAR_MOD_DEPTH, 2, 26);
    SWAP_Close();
    EXPECT_EQ(user.flickDepth[2], 26);
    EXPECT_EQ(user.harm.amplitude[0], 231);
}

TEST_F(Swap, UnknownDirectionDoesNothing) {
    SWAP_Init();
    MapStructure before;
    std::memcpy(&before, &user, sizeof user);
    const SwapStretch h = harmCopy, f = flickCopy;
    for (int direction : {-1, 4, 99}) SWAP_Copy(direction);
    EXPECT_EQ(std::memcmp(&before, &user, sizeof user), 0);
    EXPECT_EQ(std::memcmp(&h, &harmCopy, sizeof h), 0);
    EXPECT_EQ(std::memcmp(&f, &flickCopy, sizeof f), 0);
}
