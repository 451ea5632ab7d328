// Help: the manual of the language in use, and where it is when the desktop cannot show it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "i18n/message.h"
#include "platform/desktop/desktop.h"
#include "resources/orvanta_uir.h"
#include "shell/main_keys.h"
#include "shell_fixture.h"

namespace fs = std::filesystem;

namespace {

struct Told {
    int text;
    std::string extra;
};
std::vector<Told> g_told;
void Capture(int text, const std::string& extra) {
    g_told.push_back({text, extra});
}

// A desktop without the xdg tools: nothing on the search path can show a PDF.
class HelpWithoutViewer : public ShellFolder {
protected:
    void SetUp() override {
        ShellFolder::SetUp();
        if (const char* path = getenv("PATH")) savedPath_ = path;
        fs::create_directories(dir() / "empty");
        setenv("PATH", (dir() / "empty").c_str(), 1);
    }
    void TearDown() override {
        if (savedPath_) setenv("PATH", savedPath_->c_str(), 1);
        ShellFolder::TearDown();
    }

private:
    std::optional<std::string> savedPath_;
};

TEST_F(HelpWithoutViewer, SaysWhereTheManualOfTheLanguageIs) {
    const struct {
        int language;
        const char* manual;
    } cases[] = {{LANGUAGE_ENGLISH, "Orvanta_EN.pdf"},
                 {LANGUAGE_CZECH, "Orvanta_CZ.pdf"},
                 {LANGUAGE_CHINESE, "Orvanta_CH.pdf"}};
    StoreLanguage(LANGUAGE_ENGLISH);
    ASSERT_EQ(Start(), 1);
    const MessageSink previous = SetMessageSink(Capture);
    for (const auto& c : cases) {
        g_told.clear();
        config.language = c.language;
        HelpCB(mainHandle, MAIN_CMD_HELP, EVENT_COMMIT, nullptr, 0, 0);
        const std::string manual = GetProjectDir() + "/" + c.manual;
        ASSERT_TRUE(fs::exists(manual));
        ASSERT_EQ(g_told.size(), 1u) << c.manual;
        EXPECT_EQ(g_told[0].text, TEXT_MANUAL_NO_VIEWER);
        EXPECT_EQ(g_told[0].extra, manual);
    }
    SetMessageSink(previous);
}

// F1 is Help from a field of a sheet, as from anywhere in the program.
TEST_F(HelpWithoutViewer, F1OpensHelpFromATypingField) {
    StoreLanguage(LANGUAGE_ENGLISH);
    ASSERT_EQ(Start(), 1);
    const MessageSink previous = SetMessageSink(Capture);
    g_told.clear();
    UiTest_PressKey(powerdcHandle, PWR_STR_U1, MAIN_KEY_HELP);
    ASSERT_EQ(g_told.size(), 1u);
    EXPECT_EQ(g_told[0].text, TEXT_MANUAL_NO_VIEWER);
    SetMessageSink(previous);
}

}  // namespace
