/*
 * Saves and loads the parameter record through real files in a temporary folder, then compares
 * bytes, globals, messages and hook calls. The file is a fixed image of 10960 bytes, the same as
 * user in memory. The harmonic and flicker tabs share one stretch of user, so activeTab decides
 * which contents that stretch holds, and saving or loading has to keep it in step with the swap
 * stores. StartUp brings record, mirror and stores into a consistent state for the tests that need
 * one.
 */
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "i18n/message.h"
#include "map_fixture.h"

namespace {

namespace fs = std::filesystem;

struct Shown {
    int textId;
    std::string extra;
};
// Kept at namespace scope because the sink is a plain function with no object of its own to store
// into.
std::vector<Shown> shown;
void captureMessage(int textId, const std::string& extra) {
    shown.push_back({textId, extra});
}

// The hooks append here as they run, so one comparison checks both which of them ran and in what
// order.
std::vector<std::string> hookCalls;

// A file that cannot be opened yields an empty vector, not an error. Binary mode keeps newline
// bytes as they are on every platform.
std::vector<unsigned char> readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const fs::path& p, const void* data, std::size_t size) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Copies the bytes out instead of casting the pointer, so the offset needs no alignment for T.
// Nothing checks the bounds: offset + sizeof(T) must lie within bytes.
template <typename T>
T at(const std::vector<unsigned char>& bytes, std::size_t offset) {
    T v;
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

// Gives each test a folder named after it, so tests do not meet each other's files, and routes
// messages into shown until TearDown puts the earlier sink back.
class Files : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        shown.clear();
        hookCalls.clear();
        previousSink = SetMessageSink(captureMessage);
        dir = fs::temp_directory_path() /
              ("orvanta_map_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short may have left its folder behind, and stray files would upset
        // the test that counts directory entries.
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = (dir / "device.bin").string();
    }
    void TearDown() override {
        SetMessageSink(previousSink);
        fs::remove_all(dir);
    }

    // A checked record as the program holds it after start-up with a file of defaults.
    static void StartUp(int withModel) {
        // The model comes first because the reset picks its defaults by it, and the record has to
        // be complete before it is copied to the mirror.
        model = withModel;
        MAP_ResetStructure(MAP_USER);
        MAP_Copy(MAP_USER, MAP_DEVICE);
        SWAP_Init();
    }

    MessageSink previousSink = nullptr;
    fs::path dir;
    std::string file;
};

}  // namespace

TEST_F(Files, FieldsLandAtTheirOffsets) {
    StartUp(3);
    activeTab = TAB_HARMONIC;  // the shared stretch holds the harmonic contents being edited
    user.output = 1;
    user.phaseUnit = 3;
    user.dc.amplitude[5] = -2.5;
    user.ac.frequency = 61;
    user.harm.group[1] = 4;
    user.harmonic[4][2] = 12.5;  // harmonic 5, channel 2
    user.harmonicPhase[99][5] = -33;
    user.modGroup[0] = 2;
    user.reserved[1] = 0.75;
    user.interFrequency2 = 440;
    user.dipAmplitude2[3] = 80;
    user.dipTime[4] = 0.5;
    user.dipInput = 2;
    user.unused = 0x11223344;
    user.dipAngle[5] = 90;
    flickCopy.harm.on[2] = 1;  // the flicker contents reach the file through the swap store
    flickCopy.modDepth[4] = 9;
    flickCopy.modFrequency = 2.5;
    flickCopy.modGroup[5] = 3;

    ASSERT_EQ(MAP_SaveFile(file.c_str()), 1);
    const auto bytes = readBytes(file);
    ASSERT_EQ(bytes.size(), 10960u);
    EXPECT_EQ(at<int32_t>(bytes, 0), 3);
    EXPECT_EQ(at<int32_t>(bytes, 4), 1);
    EXPECT_EQ(at<int32_t>(bytes, 8), 3);
    EXPECT_EQ(at<int32_t>(bytes, 12), 4);
    EXPECT_EQ(at<double>(bytes, 64 + 8 * 5), -2.5);
    // A PowerBlock keeps its frequency at 144 and takes 152 bytes, so the one at 112 ends where
    // harm begins, at 264.
    EXPECT_EQ(at<double>(bytes, 112 + 144), 61);
    EXPECT_EQ(at<int32_t>(bytes, 264 + 4), 4);
    // A harmonic row is six doubles, 48 bytes, so row 4 and channel 2 give 544 + 192 + 16 = 752. A
    // hundred rows take 4800 bytes, which puts the phases at 5344.
    EXPECT_EQ(at<double>(bytes, 544 + 48 * 4 + 8 * 2), 12.5);
    EXPECT_EQ(at<double>(bytes, 544), 100);
    EXPECT_EQ(at<double>(bytes, 5344 + 48 * 99 + 8 * 5), -33);
    EXPECT_EQ(at<int32_t>(bytes, 10144), 2);
    EXPECT_EQ(at<double>(bytes, 10168 + 8), 0.75);
    EXPECT_EQ(at<double>(bytes, 10416), 440);
    EXPECT_EQ(at<double>(bytes, 10424 + 144), 60);
    EXPECT_EQ(at<double>(bytes, 10576 + 24), 80);
    EXPECT_EQ(at<double>(bytes, 10624 + 32), 0.5);
    EXPECT_EQ(at<int32_t>(bytes, 10672), 2);
    EXPECT_EQ(at<uint32_t>(bytes, 10676), 0x11223344u);
    EXPECT_EQ(at<double>(bytes, 10680 + 40), 90);
    // The flicker block starts at 10728; 24 skips its six group numbers and 8 skips on[0] and
    // on[1].
    EXPECT_EQ(at<int32_t>(bytes, 10728 + 24 + 8), 1);
    EXPECT_EQ(at<double>(bytes, 10880 + 32), 9);
    EXPECT_EQ(at<double>(bytes, 10928), 2.5);
    EXPECT_EQ(at<int32_t>(bytes, 10936 + 20), 3);
    // The test wrote the flicker values to flickCopy alone, so a match over the whole image also
    // shows that the save put them into user's own flicker fields.
    EXPECT_EQ(std::memcmp(bytes.data(), &user, bytes.size()), 0);
    EXPECT_TRUE(shown.empty());
}

TEST_F(Files, WrittenAndReadBackIsByteIdentical) {
    for (int m : {0, 1, 3}) {
        SCOPED_TRACE(m);
        StartUp(m);
        activeTab = TAB_HARMONIC;
        Set(MAP_USER, VAR_AC_AMPLITUDE, 1, 123.456);
        Set(MAP_USER, VAR_HARMONIC + 6, 4, 3.25);
        Set(MAP_USER, VAR_DIP_AMPLITUDE2, 2, 70);
        user.unused = 5;
        ASSERT_EQ(MAP_SaveFile(file.c_str()), 1);
        // Taken after the save, because saving may itself bring the flicker fields of user up to
        // date.
        MapStructure saved;
        std::memcpy(&saved, &user, sizeof user);

        // The filler differs from the saved contents, so bytes the load fails to fill show up in
        // the comparison, the unused ones included.
        std::memset(&user, 0xA5, sizeof user);
        EXPECT_EQ(MAP_LoadFile(file.c_str(), 0), 1);
        EXPECT_EQ(std::memcmp(&saved, &user, sizeof user), 0);
        EXPECT_EQ(device.ac.amplitude[1], 123.456);  // offline: the mirror follows
    }
}

TEST_F(Files, FileOfAnyOtherSizeIsNotUsed) {
    StartUp(1);
    Set(MAP_USER, VAR_AC_FREQUENCY, 0, 55);
    MapStructure before;
    std::memcpy(&before, &user, sizeof user);
    // Holds the longest of the three sizes, so one buffer serves them all.
    std::vector<unsigned char> bytes(10961, 0);
    for (std::size_t size : {std::size_t{10959}, std::size_t{10961}, std::size_t{0}}) {
        SCOPED_TRACE(size);
        writeBytes(file, bytes.data(), size);
        shown.clear();
        // With fallBack 0 a refused file changes nothing: user keeps its 55 Hz and does not drop
        // to the defaults.
        EXPECT_EQ(MAP_LoadFile(file.c_str(), 0), 0);
        EXPECT_EQ(std::memcmp(&before, &user, sizeof user), 0);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].textId, TEXT_CANNOT_OPEN);
        EXPECT_EQ(shown[0].extra, file);
    }
    // Neither path has a name to show, so the message carries a question mark in its place.
    for (const char* path : {static_cast<const char*>(nullptr), ""}) {
        shown.clear();
        EXPECT_EQ(MAP_LoadFile(path, 0), 0);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].extra, "?");
    }
    shown.clear();
    EXPECT_EQ(MAP_LoadFile(dir.string().c_str(), 0), 0);  // a folder is no parameter file
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(std::memcmp(&before, &user, sizeof user), 0);
}

// The state would be overwritten at exit: a file of another size is kept under a name that says
// so, and the operator is told once (file, size found / expected, where the copy is). A missing
// file is a first start and says nothing.
TEST_F(Files, AtStartUpAWronglySizedFileIsKeptAsideAndTheDefaultsApply) {
    for (std::size_t size : {std::size_t{10959}, std::size_t{10961}, std::size_t{0}}) {
        SCOPED_TRACE(size);
        model = MODEL_Q417;
        shown.clear();
        std::vector<unsigned char> bytes(size, 0xFF);
        writeBytes(file, bytes.data(), bytes.size());
        // The result is 0 even though user now holds usable defaults: it tells whether the file
        // was read, not whether the record is valid.
        EXPECT_EQ(MAP_LoadFile(file.c_str(), 1), 0);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].textId, TEXT_FILE_SET_ASIDE);
        const std::string prefix = file + ", " + std::to_string(size) + " / 10960, ";
        ASSERT_EQ(shown[0].extra.rfind(prefix, 0), 0u) << shown[0].extra;
        const std::string copy = shown[0].extra.substr(prefix.size());
        EXPECT_EQ(copy.rfind(file + ".unreadable-", 0), 0u) << copy;
        EXPECT_EQ(readBytes(copy), bytes);
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(user.ac.frequency, 50);
        EXPECT_EQ(user.dipAmplitude2[0], 100);
        EXPECT_EQ(device.dipAmplitude2[0], 10);  // converted into the mirror
        ASSERT_EQ(MAP_SaveFile(file.c_str()), 1);
        EXPECT_EQ(readBytes(copy), bytes);  // the save at exit leaves the copy alone
        // Removes what the save has just written, so that each round leaves only its copy for the
        // count at the end.
        fs::remove(file);
    }
    shown.clear();
    EXPECT_EQ(MAP_LoadFile((dir / "missing.bin").string().c_str(), 1), 0);
    EXPECT_TRUE(shown.empty());
    // Two in the same second get names of their own.
    std::vector<unsigned char> bytes(5, 1);
    writeBytes(file, bytes.data(), bytes.size());
    MAP_LoadFile(file.c_str(), 1);
    writeBytes(file, bytes.data(), bytes.size());
    MAP_LoadFile(file.c_str(), 1);
    // Three copies from the loop and two from here. Each load moved the original away, and
    // missing.bin was never created.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 5);
}

TEST_F(Files, AllZeroFileIsReadAndClamped) {
    const std::vector<unsigned char> zeros(10960, 0);
    writeBytes(file, zeros.data(), zeros.size());
    // A record of the right size is accepted although its values are out of range. The limits then
    // lift each one to its minimum, such as the fundamental from 0 to 50 and the frequency from 0
    // to 15.
    EXPECT_EQ(MAP_LoadFile(file.c_str(), 0), 1);
    EXPECT_EQ(user.dc.amplitude[0], 1);
    EXPECT_EQ(user.dc.amplitude[3], 0.008);
    EXPECT_EQ(user.harmonic[0][2], 50);
    EXPECT_EQ(user.ac.frequency, 15);
    EXPECT_EQ(user.dipTime[2], 0.002);
    EXPECT_TRUE(shown.empty());
}

TEST_F(Files, RecordOfF6100IsFittedToTheConnectedModel) {
    StartUp(3);
    activeTab = TAB_HARMONIC;
    // 80 passes here because the model is still 3; the limit of 30 meets it only at the load
    // below.
    Set(MAP_USER, VAR_MOD_DEPTH, 0, 80);
    ASSERT_EQ(MAP_SaveFile(file.c_str()), 1);
    model = MODEL_NONE;
    // fallBack is 1, yet the record is fitted and not replaced by defaults: the depth drops to 30,
    // -120 becomes 240, and 120 V stays because it is within the limits.
    EXPECT_EQ(MAP_LoadFile(file.c_str(), 1), 1);
    EXPECT_EQ(user.modelId, 3);
    EXPECT_EQ(user.modDepth[0], 30);
    EXPECT_EQ(user.ac.phase[2], 240);
    EXPECT_EQ(user.ac.amplitude[0], 120);
}

TEST_F(Files, FailedSaveIsReportedAndLeavesTheOldFileWhole) {
    StartUp(1);
    const std::string missingDir = (dir / "no" / "such.pst").string();
    EXPECT_EQ(MAP_SaveFile(missingDir.c_str()), 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].textId, TEXT_CANNOT_CREATE);
    EXPECT_EQ(shown[0].extra, missingDir);

    ASSERT_EQ(MAP_SaveFile(file.c_str()), 1);
    const auto before = readBytes(file);
    fs::create_directories(file + ".tmp");  // the temporary file cannot be made
    // Makes the new image differ from the old file, so the byte comparison below would notice a
    // save that had touched it.
    user.ac.frequency = 60;
    shown.clear();
    EXPECT_EQ(MAP_SaveFile(file.c_str()), 0);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(readBytes(file), before);
}

TEST_F(Files, SaveOnTheFlickerTabKeepsBothContents) {
    StartUp(1);
    activeTab = TAB_HARMONIC;
    SWAP_Copy(SWAP_HARMONIC_TO_USER);
    Set(MAP_USER, VAR_HARMONIC + 2, 0, 11);
    // The edit has to reach the harmonic store before the next copy overwrites the shared stretch,
    // or the 11 would be lost.
    SWAP_Copy(SWAP_USER_TO_HARMONIC);  // leave the harmonic tab for the flicker tab
    SWAP_Copy(SWAP_FLICKER_TO_USER);
    activeTab = TAB_FLICKER;
    Set(MAP_USER, VAR_MOD_DEPTH, 1, 17);  // flicker depth

    ASSERT_EQ(MAP_SaveFile(file.c_str()), 1);
    const auto bytes = readBytes(file);
    EXPECT_EQ(at<double>(bytes, 544 + 48 * 2), 11);  // harmonic contents in the shared stretch
    // modDepth begins at 440 in the shared stretch, so a 0 here shows that the flicker depth of 17
    // did not leak into the harmonic contents.
    EXPECT_EQ(at<double>(bytes, 440 + 8), 0);
    EXPECT_EQ(at<double>(bytes, 10880 + 8), 17);  // flicker depth in its own field
    // The flicker tab goes on showing the flicker contents after the save.
    EXPECT_EQ(user.modDepth[1], 17);
    EXPECT_EQ(user.harmonic[2][0], 0);

    // Loading with the flicker tab active shows the same flicker contents...
    std::memset(&user, 0, sizeof user);
    EXPECT_EQ(MAP_LoadFile(file.c_str(), 0), 1);
    EXPECT_EQ(user.modDepth[1], 17);
    // Compares the entire shared stretch with the store, not just the one depth that was set.
    EXPECT_TRUE(std::memcmp(reinterpret_cast<unsigned char*>(&user) + MAP_SWAP_OFFSET, &flickCopy,
                            MAP_SWAP_SIZE) == 0);
    // ...and with the harmonic tab active the same harmonic contents.
    activeTab = TAB_HARMONIC;
    // The same file is read again; only the active tab differs, and it alone decides which
    // contents user shows.
    EXPECT_EQ(MAP_LoadFile(file.c_str(), 0), 1);
    EXPECT_EQ(user.harmonic[2][0], 11);
    EXPECT_EQ(user.modDepth[1], 0);
}

TEST_F(Files, LoadBringsTheInstrumentAndScreenIntoLine) {
    MapFileHooks hooks;
    hooks.resetDevice = [] { hookCalls.push_back("reset"); };
    hooks.updateDevice = [] {
        // The swap store is built by the time the differences are sent.
        hookCalls.push_back(flickCopy.modShape[0] == 2 ? "update" : "update before swap init");
    };
    hooks.refresh = [](int tab) { hookCalls.push_back("refresh " + std::to_string(tab)); };
    MAP_SetFileHooks(hooks);
    StartUp(1);
    ASSERT_EQ(MAP_SaveFile(file.c_str()), 1);

    struct Case {
        int online, fallBack;
        std::vector<std::string> calls;
    };
    // Only a load while online and without fallBack resets and updates the instrument. The screen
    // is refreshed in each case, and last.
    const Case cases[] = {
        {0, 0, {"refresh 0"}},
        {1, 1, {"refresh 0"}},
        {1, 0, {"reset", "update", "refresh 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "online " << c.online << " fallBack " << c.fallBack);
        online = c.online;
        hookCalls.clear();
        // Cleared so that a modShape[0] of 2 can only come from a store rebuilt during this load,
        // before updateDevice runs.
        std::memset(&flickCopy, 0, sizeof flickCopy);
        // A zeroed mirror tells the cases apart: 50 where the load copied the record into it, 0
        // where that was left to the device hooks, which only log here.
        std::memset(&device, 0, sizeof device);
        EXPECT_EQ(MAP_LoadFile(file.c_str(), c.fallBack), 1);
        EXPECT_EQ(hookCalls, c.calls);
        // Without an instrument to reset, the mirror takes the loaded record.
        EXPECT_EQ(device.ac.frequency, c.calls.size() == 1 ? 50 : 0);
    }
    // Installing new hooks hands back the old set. The lambdas capture nothing and convert to
    // plain function pointers, which is why they can be compared.
    const MapFileHooks previous = MAP_SetFileHooks({});
    EXPECT_EQ(previous.refresh, hooks.refresh);
}
