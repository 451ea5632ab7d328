// A loaded file's fields meet the limits an operator's entry meets: units, modulation shapes and
// editing groups too, which the screen offers only as rings and toggles.
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "map_fixture.h"

namespace {

namespace fs = std::filesystem;

// One wild value per field, the variable that reaches it, and what the operator's entry of that
// value is stored as.
struct WildField {
    const char* name;
    std::size_t offset;  // in the file
    int id;
    int channel;
    int wild;
    int stored;
};

// Offsets are a block's start plus 4 bytes per channel: I2 is channel 4, so its DC group is at 16
// + 16 = 32. A group naming no channel falls back to its own channel, while units and shapes go to
// the nearest end, as power unit -1 becomes 4.
const WildField kWild[] = {
    {"phase unit", 8, VAR_PHASE_UNIT, 0, 7, 3},
    {"power unit", 12, VAR_POWER_UNIT, 0, -1, 4},
    {"DC group of I2", 16 + 4 * 4, VAR_DC_GROUP, 4, 1000, 4},
    {"AC group of I3", 112 + 4 * 5, VAR_AC_GROUP, 5, -1, 5},
    {"modulation shape of U1", 416, VAR_MOD_SHAPE, 0, 1000000, 2},
    {"modulation shape of U2", 416 + 4, VAR_MOD_SHAPE, 1, -5, 0},
    {"modulation group of U3", 10144 + 4 * 2, VAR_MOD_GROUP, 2, 99, 2},
    {"interharmonic group of U1", 10216, VAR_INTER_GROUP, 0, 6, 0},
    {"dip group of U2", 10424 + 4, VAR_DIP_GROUP, 1, INT_MIN, 1},
};

class LoadedLimits : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // The test's name is part of the path, so tests running side by side don't delete each
        // other's files.
        dir_ = fs::temp_directory_path() /
               ("orvanta_map_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted run may have left behind.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        MAP_ResetStructure(MAP_USER);
        MAP_Copy(MAP_USER, MAP_DEVICE);
        SWAP_Init();
    }
    void TearDown() override { fs::remove_all(dir_); }

    static std::vector<unsigned char> read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The caller must keep offset + 4 within bytes, as nothing is checked here; memcpy allows any
    // alignment.
    static int intAt(const std::vector<unsigned char>& bytes, std::size_t offset) {
        int v = 0;
        std::memcpy(&v, bytes.data() + offset, sizeof v);
        return v;
    }
    fs::path dir_;
};

TEST_F(LoadedLimits, AnOperatorsEntryOfAWildChoiceIsStoredWithinItsLimits) {
    for (const WildField& f : kWild) {
        int v = f.wild;
        MAP_SetVariable(MAP_USER, f.id, f.channel, &v);
        EXPECT_EQ(v, f.stored) << f.name;
        EXPECT_EQ(MAP_GetInt(MAP_USER, f.id, f.channel), f.stored) << f.name;
        // The int call has already overwritten v with the stored value, so the double entry starts
        // again from the wild one.
        double d = f.wild;
        MAP_SetVariable(MAP_USER, f.id, f.channel, &d);
        EXPECT_EQ(d, f.stored) << f.name;
    }
    int unit = 5;  // a value the ring offers stays as it is
    MAP_SetVariable(MAP_USER, VAR_POWER_UNIT, 0, &unit);
    EXPECT_EQ(unit, 5);
}

// Saves a valid file, overwrites chosen ints in its bytes, loads it, then saves again, so the
// limits are seen both in memory and in the written file.
TEST_F(LoadedLimits, AFileWithWildFieldsIsLoadedAndSavedWithinTheLimits) {
    const fs::path file = dir_ / "050_Wild.pst";
    ASSERT_EQ(MAP_SaveFile(file.string().c_str()), 1);
    std::vector<unsigned char> bytes = read(file);
    for (const WildField& f : kWild) std::memcpy(bytes.data() + f.offset, &f.wild, sizeof f.wild);
    const int wildFlickerGroup = 12345;
    // I1 is channel 3, so the expected repair is 3, the channel itself. This field has no row in
    // kWild and is checked only through the saved bytes.
    constexpr std::size_t kFlickGroupOfI1 = 10936 + 4 * 3;
    std::memcpy(bytes.data() + kFlickGroupOfI1, &wildFlickerGroup, sizeof wildFlickerGroup);
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // MAP_LoadFile opens the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    ASSERT_EQ(MAP_LoadFile(file.string().c_str(), 0), 1);
    for (const WildField& f : kWild) EXPECT_EQ(MAP_GetInt(MAP_USER, f.id, f.channel), f.stored) << f.name;

    const fs::path saved = dir_ / "device.bin";
    ASSERT_EQ(MAP_SaveFile(saved.string().c_str()), 1);
    const std::vector<unsigned char> back = read(saved);
    for (const WildField& f : kWild) EXPECT_EQ(intAt(back, f.offset), f.stored) << f.name;
    EXPECT_EQ(intAt(back, kFlickGroupOfI1), 3) << "flicker group of I1";
}

}  // namespace
