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
    void TearDown() override {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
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
    ASSERT_TRUE(WriteFileAtomic(file.string(), "old", 3));
    // A read-only folder stands for a full or protected disk: the temporary file cannot be made.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    if (std::ofstream(dir / "probe").good()) GTEST_SKIP() << "running with rights that ignore permissions";
    EXPECT_FALSE(WriteFileAtomic(file.string(), "new", 3));
    EXPECT_EQ(readAll(file), "old");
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
