#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/config.h"
#include "map/map.h"
#include "map/models.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/deferred.h"
#include "platform/ui/easytab.h"
#include "platform/ui/uitest.h"
#include "resources/orvanta_uir.h"
#include "resources/pwr_table.h"
#include "shell/colors.h"
#include "shell/language.h"
#include "shell/shell.h"
#include "tests/program_folder.h"
#include "view/panels.h"

namespace fs = std::filesystem;

namespace {

// Starts the program as the operator would, in a data folder of its own.
class Shell : public ::testing::Test {
protected:
    void SetUp() override {
        UiTest_Reset();
        previous = fs::current_path();
        dir =
            fs::temp_directory_path() /
            ("orvanta_shell_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::current_path(dir);
        activeTab = TAB_DC;
        char arg0[] = "orvanta";
        char* argv[] = {arg0, nullptr};
        UiTest_QueueCommit(LANGUAGE, LANGUAGE_CMD_ENGLISH);  // a first start asks for the language
        ASSERT_EQ(StartUp(1, argv), 1);
        ASSERT_EQ(UiTest_QueuedSteps(), 0);
    }
    void TearDown() override {
        fs::current_path(previous);
        fs::remove_all(dir);
    }
    fs::path previous, dir;
};

TEST_F(Shell, MainPanelShowsSixLabelledSheets) {
    const char* labels[] = {"Power DC", "Power AC", "Harmonic", "Interharmonic", "Dip / Swell", "Flicker"};
    int count = 0;
    EasyTab_GetAttribute(mainHandle, tabCtrl, ATTR_EASY_TAB_NUM_SHEETS, &count);
    ASSERT_EQ(count, MAP_TABS);
    for (int tab = 0; tab < MAP_TABS; ++tab) {
        EXPECT_EQ(GetTab(SheetHandle(tab)), tab);
        EXPECT_EQ(UiTest_TabLabel(mainHandle, tabCtrl, tab), labels[tab]);
    }
    EXPECT_EQ(UiTest_ActiveSheet(mainHandle, tabCtrl), TAB_DC);
    EXPECT_EQ(activeTab, TAB_DC);
}

TEST(Help, ManualFollowsTheLanguage) {
    EXPECT_STREQ(ManualFile(LANGUAGE_CZECH), "Orvanta_CZ.pdf");
    EXPECT_STREQ(ManualFile(LANGUAGE_CHINESE), "Orvanta_CH.pdf");
    EXPECT_STREQ(ManualFile(LANGUAGE_ENGLISH), "Orvanta_EN.pdf");
    EXPECT_STREQ(ManualFile(0), "Orvanta_EN.pdf");
    // The build puts every manual beside the program.
    for (const char* file : {"Orvanta_CZ.pdf", "Orvanta_CH.pdf", "Orvanta_EN.pdf"}) {
        EXPECT_GT(fs::file_size(fs::path(GetProjectDir()) / file), 1000u) << file;
    }
}

TEST_F(Shell, GetTabKnowsOnlyTheSheets) {
    EXPECT_EQ(GetTab(mainHandle), -1);
    EXPECT_EQ(GetTab(editharmHandle), -1);
    EXPECT_EQ(GetTab(-1), -1);
    EXPECT_EQ(GetTab(0), -1);
}

TEST_F(Shell, TabClicksFollowTheSheetAndIgnoreTheActiveOne) {
    UiTest_ClickTab(mainHandle, tabCtrl, TAB_INTERHARMONIC);
    EXPECT_EQ(activeTab, TAB_INTERHARMONIC);
    EXPECT_EQ(UiTest_ActiveSheet(mainHandle, tabCtrl), TAB_INTERHARMONIC);
    UiTest_ClickTab(mainHandle, tabCtrl, TAB_INTERHARMONIC);
    EXPECT_EQ(activeTab, TAB_INTERHARMONIC);
    UiTest_ClickTab(mainHandle, tabCtrl, TAB_DC);
    EXPECT_EQ(activeTab, TAB_DC);
}

// The window appears without paying for the sheets not on show; each is built when first needed.
TEST_F(Shell, OnlyTheSheetOnShowIsBuiltAtStart) {
    for (int tab = 0; tab < MAP_TABS; ++tab)
        EXPECT_EQ(PanelControlsBuilt(SheetHandle(tab)), tab == TAB_DC ? 1 : 0) << "tab " << tab;
}

// A sheet first shown after the language and the colours changed looks as one built at start would.
TEST_F(Shell, ASheetFirstShownLateTakesTheLanguageAndColoursOfThatMoment) {
    config.language = LANGUAGE_CZECH;
    SetLanguage();
    config.channelColor[0] = ConfigRgb(1, 2, 3);
    SetColors();
    const int sheet = SheetHandle(TAB_HARMONIC);
    ASSERT_EQ(PanelControlsBuilt(sheet), 0);
    UiTest_ClickTab(mainHandle, tabCtrl, TAB_HARMONIC);
    EXPECT_EQ(UiTest_Text(sheet, PWR_CMD_UPPER_U1), "HARMONICKÉ");
    EXPECT_EQ(UiTest_BackColor(sheet, PWR_FRAME_U1), ConfigRgb(1, 2, 3));
    EXPECT_FALSE(UiTest_Visible(sheet, PWR_STR_POWER)) << "the harmonic sheet shows no power";
}

TEST_F(Shell, HarmonicAndFlickerSheetsKeepTheirOwnContents) {
    const int thirdHarmonic = VAR_HARMONIC + 3 - 1;
    UiTest_ClickTab(mainHandle, tabCtrl, TAB_HARMONIC);
    double harmonic = 7.5;
    MAP_SetVariable(MAP_USER, thirdHarmonic, 0, &harmonic);

    UiTest_ClickTab(mainHandle, tabCtrl, TAB_FLICKER);
    // The flicker sheet's stretch holds no harmonics of its own.
    double flicker = -1;
    MAP_GetVariable(MAP_USER, thirdHarmonic, 0, &flicker);
    EXPECT_EQ(flicker, 0.0);
    double flickerEdit = 1.25;
    MAP_SetVariable(MAP_USER, thirdHarmonic, 0, &flickerEdit);

    UiTest_ClickTab(mainHandle, tabCtrl, TAB_INTERHARMONIC);
    UiTest_ClickTab(mainHandle, tabCtrl, TAB_HARMONIC);
    MAP_GetVariable(MAP_USER, thirdHarmonic, 0, &harmonic);
    EXPECT_EQ(harmonic, 7.5);

    UiTest_ClickTab(mainHandle, tabCtrl, TAB_FLICKER);
    MAP_GetVariable(MAP_USER, thirdHarmonic, 0, &flicker);
    EXPECT_EQ(flicker, flickerEdit);
}

// The sheet on show at exit is the one the next start opens on; a value naming no sheet opens the
// first.
TEST(LastSheet, TheProgramOpensOnTheSheetItWasClosedOn) {
    const fs::path previous = fs::current_path();
    const fs::path dir = fs::temp_directory_path() / "orvanta_shell_last_sheet";
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::current_path(dir);
    char arg0[] = "orvanta";
    char* argv[] = {arg0, nullptr};
    struct Case {
        int stored;  // written into config.bin before the start
        int opens;
        int closeOn;  // clicked before quitting
    };
    const Case cases[] = {
        {0, TAB_DC, TAB_FLICKER},  // what older files hold
        {TAB_FLICKER, TAB_FLICKER, TAB_DIP_SWELL},
        {TAB_DIP_SWELL, TAB_DIP_SWELL, TAB_HARMONIC},
        {MAP_TABS, TAB_DC, TAB_AC},
        {-1, TAB_DC, TAB_AC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        UiTest_Reset();
        activeTab = TAB_DC;
        config = ConfigDefaults();
        config.language = LANGUAGE_ENGLISH;
        config.lastSheet = c.stored;
        SaveConfig();
        ASSERT_EQ(StartUp(1, argv), 1);
        int active = -1;
        EasyTab_GetAttribute(mainHandle, tabCtrl, ATTR_EASY_TAB_ACTIVE_PANEL, &active);
        EXPECT_EQ(active, SheetHandle(c.opens));
        EXPECT_EQ(activeTab, c.opens);
        EXPECT_EQ(PanelControlsBuilt(SheetHandle(c.opens)), 1);
        if (c.opens == TAB_FLICKER) {
            // Entered as by a click: the stretch the harmonic and flicker sheets share holds the
            // flicker sheet's contents (its change rate), not the harmonic sheet's modulation.
            EXPECT_NE(MAP_GetDouble(MAP_USER, VAR_MOD_FREQUENCY, 0),
                      MAP_ModelRow(MODEL_NONE).defaults.modFrequency);
        }
        UiTest_ClickTab(mainHandle, tabCtrl, c.closeOn);
        ShutDown();
        config = ConfigDefaults();
        LoadConfig();
        EXPECT_EQ(config.lastSheet, c.closeOn);
    }
    fs::current_path(previous);
    fs::remove_all(dir);
}

TEST_F(Shell, QuitEndsTheLoopAndShutdownSavesStateAndConfiguration) {
    EXPECT_FALSE(fs::exists("device.bin"));
    UiTest_Click(mainHandle, MAIN_CMD_QUIT);
    EXPECT_EQ(RunUserInterface(), 0);
    ShutDown();
    EXPECT_EQ(fs::file_size("device.bin"), 10960u);
    EXPECT_EQ(fs::file_size("config.bin"), 64u);
}

// orvanta --screenshot FILE, as a check of an installed copy runs it: a data folder with a stored
// language, so that nothing waits for the operator.
struct ScreenshotCase {
    const char* name;
    std::vector<std::string> args;  // after the program's name; "@" stands for the data folder
    int status;
    bool picture;  // FILE holds a PNG of the main panel
    bool started;  // the program ran and shutdown saved the state and the configuration
};

const ScreenshotCase kScreenshotCases[] = {
    {"written", {"--screenshot", "@/main.png"}, 0, true, true},
    {"among other arguments", {"-x", "--screenshot", "@/main.png", "y"}, 0, true, true},
    {"unwritable", {"--screenshot", "@/no-such-folder/main.png"}, EXIT_SCREENSHOT_FAILED, false, true},
    {"file name missing", {"--screenshot"}, EXIT_USAGE, false, false},
};

// Width and height from a PNG's header, or {0, 0} when the file is not a PNG.
std::array<int, 2> PngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!in || !std::equal(std::begin(signature), std::end(signature), head.begin())) return {0, 0};
    auto be32 = [&](int at) {
        return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3];
    };
    return {be32(16), be32(20)};
}

TEST(ScreenshotOption, WritesTheMainPanelAndQuitsAsTheQuitButton) {
    const fs::path previous = fs::current_path();
    for (const ScreenshotCase& c : kScreenshotCases) {
        SCOPED_TRACE(c.name);
        UiTest_Reset();
        const fs::path dir = fs::temp_directory_path() / "orvanta_shell_screenshot";
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::current_path(dir);
        config = ConfigDefaults();
        config.language = LANGUAGE_ENGLISH;
        SaveConfig();
        fs::remove("device.bin");

        std::vector<std::string> args = {"orvanta"};
        for (std::string a : c.args) args.push_back(a[0] == '@' ? dir.string() + a.substr(1) : a);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        EXPECT_EQ(OrvantaMain(static_cast<int>(args.size()), argv.data()), c.status);

        const std::array<int, 2> size = PngSize(dir / "main.png");
        if (c.picture) {
            int width = 0, height = 0;
            GetPanelAttribute(mainHandle, ATTR_WIDTH, &width);
            GetPanelAttribute(mainHandle, ATTR_HEIGHT, &height);
            EXPECT_EQ(size, (std::array<int, 2>{width, height}));
            EXPECT_GT(width, 0);
        } else {
            EXPECT_FALSE(fs::exists(dir / "main.png"));
        }
        EXPECT_EQ(fs::exists("device.bin"), c.started);
        fs::current_path(previous);
        fs::remove_all(dir);
    }
}

}  // namespace

namespace {

// Files of another size are not overwritten at exit: start-up keeps each aside under a name that
// says so and tells the operator once, then starts from the defaults (the language, kept in the
// configuration, is asked again).
class UnreadableFiles : public ::testing::Test, protected testsupport::ProgramFolder {};

TEST_F(UnreadableFiles, AreKeptAsideAndToldAtStart) {
    UiTest_Reset();
    enterProgramFolder("unreadable_" + testName());
    const std::vector<unsigned char> configBytes(65, 0x11), stateBytes(10959, 0x22);
    auto write = [](const char* name, const std::vector<unsigned char>& bytes) {
        std::ofstream(name, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    auto read = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
    };
    write("config.bin", configBytes);
    write("device.bin", stateBytes);
    mainHandle = -1;
    UiTest_QueueCommit(MESSAGE, MESSAGE_CMD_OK);  // config.bin kept aside
    UiTest_QueueCommit(LANGUAGE, LANGUAGE_CMD_ENGLISH);
    UiTest_QueueCommit(MESSAGE, MESSAGE_CMD_OK);  // device.bin kept aside
    ASSERT_EQ(startProgram(), 1);
    EXPECT_EQ(UiTest_QueuedSteps(), 0);
    EXPECT_EQ(user.ac.frequency, 50);

    ShutDown();
    EXPECT_EQ(fs::file_size("config.bin"), 64u);
    EXPECT_EQ(fs::file_size("device.bin"), 10960u);
    int copies = 0;
    for (const auto& entry : fs::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("config.bin.unreadable-", 0) == 0) {
            EXPECT_EQ(read(entry.path()), configBytes);
            ++copies;
        }
        if (name.rfind("device.bin.unreadable-", 0) == 0) {
            EXPECT_EQ(read(entry.path()), stateBytes);
            ++copies;
        }
    }
    EXPECT_EQ(copies, 2);
    leaveProgramFolder();
}

}  // namespace
