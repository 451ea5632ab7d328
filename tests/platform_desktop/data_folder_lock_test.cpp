#include "platform/desktop/data_folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QThread>
#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

// The refused start's call reaches the holder through its event loop; this long is plenty.
constexpr int kEventRounds = 500;
constexpr int kEventRoundMs = 10;

class DataFolder : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char arg0[] = "platform_desktop_tests";
        static char* argv[] = {arg0, nullptr};
        if (QCoreApplication::instance() == nullptr) static QCoreApplication app(argc, argv);
    }
    void SetUp() override {
        dir_ =
            fs::temp_directory_path() /
            ("orvanta_lock_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string folder() const { return dir_.string(); }

    // Runs `child` in a process of its own and returns its exit status.
    static int inAnotherProcess(const std::function<int()>& child) {
        const pid_t pid = fork();
        if (pid == 0) _exit(child());
        int status = -1;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static bool waitFor(const int& count) {
        for (int i = 0; i < kEventRounds && count == 0; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(kEventRoundMs);
        }
        return count > 0;
    }

private:
    fs::path dir_;
};

TEST_F(DataFolder, TheFirstHoldsItAndASecondInThisProcessIsRefused) {
    DataFolderLock first(folder());
    ASSERT_TRUE(first.held());
    EXPECT_TRUE(fs::exists(fs::path(folder()) / DATA_FOLDER_LOCK_FILE));
    DataFolderLock second(folder());
    EXPECT_FALSE(second.held());
    EXPECT_FALSE(first.askHolderForward());  // the holder has nobody to call
}

TEST_F(DataFolder, ARefusedStartInAnotherProcessCallsTheHolderForward) {
    DataFolderLock holder(folder());
    ASSERT_TRUE(holder.held());
    int calledForward = 0;
    holder.onRefusedStart([&] { ++calledForward; });
    enum { kRefusedAndReached = 0, kHeld = 1, kRefusedUnreached = 2 };
    const int status = inAnotherProcess([&] {
        DataFolderLock refused(folder());
        if (refused.held()) return int(kHeld);
        return refused.askHolderForward() ? int(kRefusedAndReached) : int(kRefusedUnreached);
    });
    EXPECT_EQ(status, kRefusedAndReached);
    EXPECT_TRUE(waitFor(calledForward));
    EXPECT_EQ(calledForward, 1);
}

TEST_F(DataFolder, IsFreeAgainWhenTheHolderEnds) {
    { DataFolderLock holder(folder()); }
    EXPECT_FALSE(fs::exists(fs::path(folder()) / DATA_FOLDER_LOCK_FILE));
    DataFolderLock next(folder());
    EXPECT_TRUE(next.held());
}

// A holder that crashed leaves its lock file behind; the next start takes the folder over.
TEST_F(DataFolder, AHolderThatCrashedDoesNotKeepItForever) {
    const int status = inAnotherProcess([&] {
        auto* crashed = new DataFolderLock(folder());  // never released, as by a crash
        return crashed->held() ? 0 : 1;
    });
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(fs::exists(fs::path(folder()) / DATA_FOLDER_LOCK_FILE));
    DataFolderLock next(folder());
    EXPECT_TRUE(next.held());
}

// Folders are held apart: a start on another folder is not refused.
TEST_F(DataFolder, AnotherFolderIsNotHeld) {
    DataFolderLock first(folder());
    const fs::path other = fs::path(folder()) / "other";
    fs::create_directories(other);
    DataFolderLock second(other.string());
    EXPECT_TRUE(first.held());
    EXPECT_TRUE(second.held());
}

}  // namespace
