// Timers and the file dialogs as the program's code sees them under the test helpers.
#include "test_panels.h"

namespace {

// The test sets the two switches before the first tick and reads the counts afterwards. It lives
// on the test's stack and reaches the callback through the timer's data pointer.
struct Counter {
    int ticks = 0;
    int nestedTicks = 0;  // ticks that began while this callback was still running
    bool running = false;
    bool tickAgainInside = false;  // stands for a dialog's event loop opened from the callback
    bool discardSelf = false;
};

// The running flag goes up before anything that could tick again and comes down last, so a nested
// call would find it set and be counted.
void CountTick(int timer, void* data) {
    auto& c = *static_cast<Counter*>(data);
    if (c.running) ++c.nestedTicks;
    c.running = true;
    ++c.ticks;
    if (c.tickAgainInside) UiTest_TickTimers();
    if (c.discardSelf) DiscardTimer(timer);
    c.running = false;
}

}  // namespace

// One UiTest_TickTimers call ticks each live timer once whatever its interval: 0.1 s and 0.5 s
// both stand at 2 after two calls. After the first timer is discarded, the third call moves only
// the second one, to 3.
TEST_F(UiFixture, TimersTickTheirOwnCallbacksUntilDiscarded) {
    Counter a, b;
    const int ta = NewTimer(0.1, CountTick, &a);
    const int tb = NewTimer(0.5, CountTick, &b);
    ASSERT_GT(ta, 0);
    ASSERT_GT(tb, 0);
    EXPECT_NE(ta, tb);
    UiTest_TickTimers();
    UiTest_TickTimers();
    EXPECT_EQ(a.ticks, 2);
    EXPECT_EQ(b.ticks, 2);
    EXPECT_EQ(DiscardTimer(ta), 0);
    EXPECT_LT(DiscardTimer(ta), 0) << "a second discard is refused, and harmless";
    UiTest_TickTimers();
    EXPECT_EQ(a.ticks, 2);
    EXPECT_EQ(b.ticks, 3);
    EXPECT_LT(NewTimer(0, CountTick, &a), 0) << "no interval";
    EXPECT_LT(NewTimer(1, nullptr, &a), 0) << "no callback";
}

// If the inner UiTest_TickTimers call did reach this callback, it would call itself again without
// end, so a broken guard shows up as a runaway recursion as well as a wrong count.
TEST_F(UiFixture, ATickNeverRunsInsideItsOwnCallback) {
    Counter c;
    c.tickAgainInside = true;
    NewTimer(0.1, CountTick, &c);
    UiTest_TickTimers();
    EXPECT_EQ(c.ticks, 1);
    EXPECT_EQ(c.nestedTicks, 0);
}

// The timer must be gone as soon as the first round ends, and the second round must neither call
// it nor trip over its removed entry.
TEST_F(UiFixture, ATimerMayDiscardItselfFromItsCallback) {
    Counter c;
    c.discardSelf = true;
    NewTimer(0.1, CountTick, &c);
    UiTest_TickTimers();
    EXPECT_EQ(UiTest_LiveTimers(), 0);
    UiTest_TickTimers();
    EXPECT_EQ(c.ticks, 1);
}

// The answers are used up in the order they were queued, one per dialog, for file and folder
// dialogs alike. Whether the path exists decides between the existing and the new result, so even
// a folder counts as existing here.
TEST_F(UiFixture, FileDialogsTakeTheQueuedAnswers) {
    const std::string existing = ::testing::TempDir();
    UiTest_QueueFile(existing);
    UiTest_QueueFile(existing + "/no_such_file.json");
    UiTest_QueueFile("");
    UiTest_QueueFile(existing);
    std::string path = "kept";
    EXPECT_EQ(FileSelectPopup("", "", "Open", VAL_LOAD_BUTTON, path), VAL_EXISTING_FILE_SELECTED);
    EXPECT_EQ(path, existing);
    EXPECT_EQ(FileSelectPopup("", "", "Save", VAL_SAVE_BUTTON, path), VAL_NEW_FILE_SELECTED);
    EXPECT_EQ(path, existing + "/no_such_file.json");
    path = "kept";
    EXPECT_EQ(FileSelectPopup("", "", "Open", VAL_LOAD_BUTTON, path), VAL_NO_FILE_SELECTED);
    EXPECT_EQ(path, "kept") << "Cancel leaves the path alone";
    EXPECT_EQ(DirSelectPopup("", "Folder", path), VAL_DIRECTORY_SELECTED);
    EXPECT_EQ(path, existing);
}
