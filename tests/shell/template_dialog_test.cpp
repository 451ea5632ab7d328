// The template dialog driven as the operator would: a template chosen, nominals typed (a decimal
// comma too), the file saved and loadable; a nominal that is no number and a file that cannot be
// written each get their message with the dialog still open; Cancel writes nothing.
#include "shell/template_dialog.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "i18n/message.h"
#include "i18n/text_ids.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/uitest.h"
#include "resources/orvanta_uir.h"
#include "sequence/sequence.h"
#include "templates/templates.h"
#include "tests/view/sheet_fixture.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::pair<int, std::string>> g_messages;

class TemplateDialog : public sheettest::Sheets {
protected:
    void SetUp() override {
        Sheets::SetUp();
        g_messages.clear();
        oldSink_ =
            SetMessageSink([](int id, const std::string& extra) { g_messages.emplace_back(id, extra); });
    }
    void TearDown() override {
        Sheets::TearDown();
        SetMessageSink(oldSink_);
    }
    // The index of the template `name` in the dialog's ring (the templates in name order).
    static int indexOf(const std::string& name) {
        int i = 0;
        for (const TemplateInfo& t : TPL_List((fs::path(GetProjectDir()) / TPL_FOLDER).string())) {
            if (t.name == name) return i;
            ++i;
        }
        return -1;
    }
    MessageSink oldSink_ = nullptr;
};

// Model ring items: any model, then the Q417, the 6003 and the 6100.
constexpr int kModelQ417 = 1, kModel6100 = 3;

TEST_F(TemplateDialog, SavesTheSequenceForWhatWasTyped) {
    const std::string chosen = (fs::current_path() / "current").string();
    UiTest_QueueSelect(TEMPLATE, TEMPLATE_RING_NAME, indexOf("current_magnitude"));
    UiTest_QueueText(TEMPLATE, TEMPLATE_STR_UDIN, "120");
    UiTest_QueueSelect(TEMPLATE, TEMPLATE_RING_FNOM, 1);
    UiTest_QueueText(TEMPLATE, TEMPLATE_STR_INOM, "2,5");
    UiTest_QueueSelect(TEMPLATE, TEMPLATE_RING_CLASS, 1);
    UiTest_QueueSelect(TEMPLATE, TEMPLATE_RING_MODEL, kModel6100);
    UiTest_QueueCommit(TEMPLATE, TEMPLATE_CMD_SAVE);
    UiTest_QueueFile(chosen);
    std::string path;
    ASSERT_EQ(NewSequenceFromTemplate(&path), 1);
    EXPECT_EQ(path, chosen + ".json");
    EXPECT_TRUE(g_messages.empty());
    Sequence s;
    SequenceProblem problem;
    ASSERT_TRUE(SEQ_Load(path, fs::current_path().string(), &s, &problem)) << SEQ_ProblemText(problem);
    EXPECT_EQ(s.procedure, "Current magnitude, Class S");
    EXPECT_EQ(s.model, MODEL_F6100);
    ASSERT_EQ(s.nominals.size(), 3u);
    EXPECT_EQ(s.nominals[0].value, 120);
    EXPECT_EQ(s.nominals[1].value, 60);
    EXPECT_EQ(s.nominals[2].value, 2.5);
    EXPECT_EQ(s.points.at(0).readings.at(0).nominal.value, 0.25);
}

TEST_F(TemplateDialog, AFaultIsToldAndTheDialogStaysOpen) {
    const std::string chosen = (fs::current_path() / "dips.json").string();
    UiTest_QueueSelect(TEMPLATE, TEMPLATE_RING_NAME, indexOf("dips_swells"));
    UiTest_QueueText(TEMPLATE, TEMPLATE_STR_UDIN, "two hundred");
    UiTest_QueueCommit(TEMPLATE, TEMPLATE_CMD_SAVE);
    UiTest_QueueText(TEMPLATE, TEMPLATE_STR_UDIN, "230");
    UiTest_QueueSelect(TEMPLATE, TEMPLATE_RING_MODEL, kModelQ417);
    UiTest_QueueCommit(TEMPLATE, TEMPLATE_CMD_SAVE);
    UiTest_QueueFile((fs::current_path() / "missing" / "dips.json").string());
    UiTest_QueueCommit(TEMPLATE, TEMPLATE_CMD_SAVE);
    UiTest_QueueFile(chosen);
    std::string path;
    ASSERT_EQ(NewSequenceFromTemplate(&path), 1);
    EXPECT_EQ(path, chosen);
    const std::vector<std::pair<int, std::string>> expected = {
        {TEXT_TEMPLATE_BAD_NOMINAL, "Udin=twohundred"},
        {TEXT_CANNOT_CREATE, (fs::current_path() / "missing" / "dips.json").string()},
        {TEXT_TEMPLATE_SAVED_LEFT_OUT, "12"},  // the Q417's swells above 280 V and its interruptions
    };
    EXPECT_EQ(g_messages, expected);
    EXPECT_TRUE(fs::exists(chosen));
}

TEST_F(TemplateDialog, CancelWritesNothing) {
    UiTest_QueueCommit(TEMPLATE, TEMPLATE_CMD_CANCEL);
    std::string path;
    EXPECT_EQ(NewSequenceFromTemplate(&path), 0);
    EXPECT_TRUE(path.empty());
    EXPECT_TRUE(g_messages.empty());
}

}  // namespace
