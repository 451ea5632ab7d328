#include "platform/fileio/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class AtomicFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("orvanta_fileio_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(AtomicFile, ReplacesWholeFileAndLeavesNoTemporary) {
    const auto file = dir / "state.bin";
    ASSERT_TRUE(WriteFileAtomic(file.string(), "old contents", 12));
    ASSERT_TRUE(WriteFileAtomic(file.string(), "new", 3));
    EXPECT_EQ(readAll(file), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(AtomicFile, FailedWriteKeepsOldFile) {
    const auto file = dir / "state.bin";
    const auto tmp = dir / "state.bin.tmp";
    // Ways a save fails that stop root too: the temporary file cannot be made (a folder is in its
    // place), or the disk fills while it is written (it leads to /dev/full).
    const struct {
        const char* name;
        void (*block)(const fs::path& tmp);
        bool tmpRemains;  // only the save's own temporary file is removed
    } cases[] = {
        {"cannot create", [](const fs::path& t) { fs::create_directory(t); }, true},
#ifndef _WIN32  // no /dev/full to link to
        {"disk full", [](const fs::path& t) { fs::create_symlink("/dev/full", t); }, false},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteFileAtomic(file.string(), "old", 3));
        c.block(tmp);
        EXPECT_FALSE(WriteFileAtomic(file.string(), "new", 3));
        ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << "not replaced by the temporary";
        EXPECT_EQ(readAll(file), "old");
        EXPECT_EQ(fs::exists(fs::symlink_status(tmp)), c.tmpRemains);
        fs::remove_all(tmp);
    }
}

TEST_F(AtomicFile, MissingFolderFails) {
    EXPECT_FALSE(WriteFileAtomic((dir / "no" / "such" / "file.bin").string(), "x", 1));
}

}  // namespace

namespace {

TEST_F(AtomicFile, FailedReplaceRemovesTemporary) {
    // The target cannot be replaced (it is a folder with contents): nothing of the attempt remains.
    const auto target = dir / "busy";
    fs::create_directories(target / "inside");
    EXPECT_FALSE(WriteFileAtomic(target.string(), "x", 1));
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    EXPECT_FALSE(fs::exists(dir / "busy.tmp"));
}

}  // namespace
