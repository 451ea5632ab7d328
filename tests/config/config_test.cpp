#include "config/config.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "i18n/message.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

std::vector<std::pair<int, std::string>> g_messages;
void Capture(int textId, const std::string& extra) {
    g_messages.emplace_back(textId, extra);
}

using Bytes = std::vector<unsigned char>;

Bytes ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& p, const Bytes& bytes) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::int32_t FieldAt(const Bytes& b, int offset) {
    return static_cast<std::int32_t>(b[offset] | b[offset + 1] << 8 | b[offset + 2] << 16 |
                                     static_cast<std::uint32_t>(b[offset + 3]) << 24);
}

// A 64-byte image whose field i holds base + i, little-endian.
Bytes NumberedImage(std::int32_t base) {
    Bytes b(CONFIG_FILE_SIZE);
    for (int i = 0; i < 16; ++i) {
        const auto v = static_cast<std::uint32_t>(base + i);
        for (int k = 0; k < 4; ++k) b[i * 4 + k] = static_cast<unsigned char>(v >> (8 * k));
    }
    return b;
}

bool SameRecord(const ConfigRecord& a, const ConfigRecord& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Each test runs in a fresh working directory, since config.bin is a relative name.
class ConfigFile : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = fs::current_path();
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        dir_ = fs::temp_directory_path() /
               ("orvanta_config_" + test + "_" + std::to_string(std::random_device{}()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
        saved_ = config;
        g_messages.clear();
        oldSink_ = SetMessageSink(Capture);
    }
    void TearDown() override {
        SetMessageSink(oldSink_);
        config = saved_;
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    fs::path old_, dir_;
    ConfigRecord saved_{};
    MessageSink oldSink_ = nullptr;
};

TEST_F(ConfigFile, MissingFileGivesDefaultsSilently) {
    fs::remove("config.bin");
    config.language = 9;
    LoadConfig();
    EXPECT_TRUE(SameRecord(config, ConfigDefaults()));
    EXPECT_TRUE(g_messages.empty());
}

// The defaults apply, but the file is kept under a name that says so (it would be overwritten at
// exit), and the operator is told once: file, size found / expected, where the copy is.
TEST_F(ConfigFile, WronglySizedFileIsKeptAsideAndReported) {
    for (int size : {0, 63, 65}) {
        SCOPED_TRACE(size);
        for (const auto& e : fs::directory_iterator(".")) fs::remove(e.path());
        Bytes b = NumberedImage(1000);
        b.resize(static_cast<std::size_t>(size), 0x5A);
        WriteAll("config.bin", b);
        config.language = 9;
        g_messages.clear();
        LoadConfig();
        EXPECT_TRUE(SameRecord(config, ConfigDefaults()));
        EXPECT_FALSE(fs::exists("config.bin"));
        ASSERT_EQ(g_messages.size(), 1u);
        EXPECT_EQ(g_messages[0].first, TEXT_FILE_SET_ASIDE);
        const std::string prefix = "config.bin, " + std::to_string(size) + " / 64, config.bin.unreadable-";
        ASSERT_EQ(g_messages[0].second.rfind(prefix, 0), 0u) << g_messages[0].second;
        const std::string copy = g_messages[0].second.substr(prefix.size() - 22);
        EXPECT_EQ(copy.size(), std::string("config.bin.unreadable-20261216-201500").size()) << copy;
        EXPECT_EQ(ReadAll(copy), b);
        SaveConfig();
        EXPECT_EQ(ReadAll(copy), b);  // the save at exit leaves the copy alone
    }
}

TEST_F(ConfigFile, DefaultsAreTheFactoryValues) {
    const ConfigRecord d = ConfigDefaults();
    EXPECT_EQ(d.channelColor[0], 214 * 65536 + 48 * 256 + 48);
    EXPECT_EQ(d.channelColor[5], 40 * 65536 + 140 * 256 + 255);
    EXPECT_EQ(d.gridColor, 0x808080);
    EXPECT_EQ(d.language, 0);
    EXPECT_EQ(d.gpibAddress, 2);
    EXPECT_EQ(d.comPort, 1);
    EXPECT_EQ(d.baudRate, 9600);
}

TEST_F(ConfigFile, SixtyFourByteFileIsTakenUnchanged) {
    WriteAll("config.bin", NumberedImage(-8));  // negative and out-of-range values stay as they are
    LoadConfig();
    EXPECT_EQ(config.channelColor[0], -8);
    EXPECT_EQ(config.channelColor[5], -3);
    EXPECT_EQ(config.language, -2);
    EXPECT_EQ(config.plotStyle, 1);
    EXPECT_EQ(config.baudRate, 6);
    EXPECT_EQ(config.syncMode, 7);
    EXPECT_TRUE(g_messages.empty());
}

TEST_F(ConfigFile, SavedFileIsTheLittleEndianImage) {
    config = ConfigDefaults();
    config.language = LANGUAGE_CHINESE;
    config.flickerEdition = 1;
    config.lastSheet = 4;
    config.baudRate = 115200;
    config.syncMode = 3;
    SaveConfig();
    const Bytes b = ReadAll("config.bin");
    ASSERT_EQ(b.size(), 64u);
    EXPECT_EQ(FieldAt(b, 0), ConfigRgb(214, 48, 48));
    EXPECT_EQ(FieldAt(b, 24), 9);
    EXPECT_EQ(FieldAt(b, 28), 1);
    EXPECT_EQ(FieldAt(b, 32), 4);  // the sheet on show
    EXPECT_EQ(FieldAt(b, 40), ConfigRgb(128, 128, 128));
    EXPECT_EQ(FieldAt(b, 48), 2);
    EXPECT_EQ(FieldAt(b, 56), 115200);
    EXPECT_EQ(FieldAt(b, 60), 3);
    EXPECT_FALSE(fs::exists("config.bin.tmp"));
    EXPECT_TRUE(g_messages.empty());

    const ConfigRecord written = config;
    config = ConfigDefaults();
    LoadConfig();
    EXPECT_TRUE(SameRecord(config, written));
}

// The flicker table's edition sits at offset 28, which every older file holds as 0: such a file
// keeps the default table, and a chosen edition survives a save and a load.
TEST_F(ConfigFile, FlickerEditionIsKeptAtOffset28) {
    for (std::int32_t edition : {0, 1}) {
        SCOPED_TRACE(edition);
        Bytes b = NumberedImage(40);
        for (int k = 0; k < 4; ++k)
            b[28 + k] = static_cast<unsigned char>(static_cast<std::uint32_t>(edition) >> (8 * k));
        WriteAll("config.bin", b);
        LoadConfig();
        EXPECT_EQ(config.flickerEdition, edition);
        EXPECT_EQ(config.plotStyle, 49);  // the fields around it are where they were
        EXPECT_EQ(config.language, 46);
        SaveConfig();
        const Bytes saved = ReadAll("config.bin");
        EXPECT_EQ(FieldAt(saved, 28), edition);
    }
    EXPECT_EQ(ConfigDefaults().flickerEdition, 0);
}

TEST_F(ConfigFile, FailedSaveIsReportedAndKeepsThePreviousFile) {
    const Bytes previous = NumberedImage(500);
    WriteAll("config.bin", previous);
    // A directory in the place of the temporary file makes the write fail even for root.
    fs::create_directories("config.bin.tmp/keep");
    config.language = LANGUAGE_CZECH;
    SaveConfig();
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0], std::make_pair(int{TEXT_CANNOT_CREATE}, std::string("config.bin")));
    EXPECT_EQ(ReadAll("config.bin"), previous);
}

#ifndef _WIN32  // Windows has no limit on open files to lower
// While it lives, the process has no file handle left: every open fails, also for root.
class NoFreeFileHandles {
public:
    NoFreeFileHandles() {
        getrlimit(RLIMIT_NOFILE, &saved_);
        const int lowestFree = ::open("/dev/null", O_RDONLY);
        ::close(lowestFree);
        rlimit tight = saved_;
        tight.rlim_cur = static_cast<rlim_t>(lowestFree);
        setrlimit(RLIMIT_NOFILE, &tight);
    }
    ~NoFreeFileHandles() { setrlimit(RLIMIT_NOFILE, &saved_); }
    NoFreeFileHandles(const NoFreeFileHandles&) = delete;
    NoFreeFileHandles& operator=(const NoFreeFileHandles&) = delete;

private:
    rlimit saved_{};
};

TEST_F(ConfigFile, UnreadableFileIsReportedAndDefaultsApply) {
    WriteAll("config.bin", NumberedImage(1));
    config.language = 9;
    {
        NoFreeFileHandles exhausted;
        ASSERT_EQ(std::fopen("config.bin", "rb"), nullptr);
        LoadConfig();
    }
    EXPECT_TRUE(SameRecord(config, ConfigDefaults()));
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0], std::make_pair(int{TEXT_CANNOT_OPEN}, std::string("config.bin")));
}
#endif

}  // namespace
