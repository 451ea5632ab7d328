#include "shell/presets.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "i18n/text.h"
#include "shell/main_keys.h"

namespace fs = std::filesystem;

namespace {

using shelltest::Dialogs;
using shelltest::messages;
using Log = std::vector<std::string>;

constexpr char kColumn[] = "\033p60l";

TEST(PresetNames, SlotAndNickMakeTheFileAndTheRow) {
    EXPECT_EQ(GetFileFromNick(42, "Mains"), "042_Mains.pst");
    EXPECT_EQ(GetFileFromNick(7, "Mains"), "007_Mains.pst");
    EXPECT_EQ(GetFileFromNick(0, "a b"), "000_a b.pst");
    EXPECT_EQ(GetLabelFromNick(42, "Mains"), std::string("42.") + kColumn + "Mains");
    EXPECT_EQ(GetLabelFromNick(0, "x"), std::string("0.") + kColumn + "x");
}

TEST(PresetNames, OnlyTheSchemeNamesASlot) {
    const struct {
        const char* file;
        int index;
        const char* nick;
    } cases[] = {
        {"010_Test.pst", 10, "Test"},
        {"099_Last.pst", 99, "Last"},
        {"000_a b.pst", 0, "a b"},
        {"042_042_x.pst", 42, "042_x"},
        {"123_Big.pst", -1, nullptr},
        {"5_x.pst", -1, nullptr},
        {"42_Mains.pst", -1, nullptr},   // would be rebuilt as 042_Mains.pst
        {"0042_x.pst", -1, nullptr},     // would be rebuilt as 042_x.pst
        {"042_Mains.PST", -1, nullptr},  // would be rebuilt with ".pst"
        {"042_.pst", -1, nullptr},       // no nick
        {"042-Mains.pst", -1, nullptr},
        {"04a_x.pst", -1, nullptr},
        {"042_x.pst.bak", -1, nullptr},
        {"042_--- Empty ---.pst", -1, nullptr},  // reads as an empty slot
        {"042_a\\b.pst", -1, nullptr},
        {".pst", -1, nullptr},
        {"", -1, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetIndexFromFile(c.file), c.index) << c.file;
        std::string nick = "untouched";
        EXPECT_EQ(GetNickFromFile(c.file, nick), c.nick != nullptr) << c.file;
        EXPECT_EQ(nick, c.nick != nullptr ? c.nick : "untouched") << c.file;
    }
}

TEST(PresetNames, EmptyRowsHoldNoNickInAnyLetterCase) {
    const ConfigRecord saved = config;
    for (int language : {LANGUAGE_ENGLISH, LANGUAGE_CZECH, LANGUAGE_CHINESE}) {
        config.language = language;
        const std::string empty = GetText(TEXT_PRESET_EMPTY);
        std::string nick = "x";
        EXPECT_EQ(GetNickFromLabel(GetLabelFromNick(3, empty), nick), 0) << language;
        EXPECT_EQ(nick, "");
        nick = "x";
        EXPECT_EQ(GetNickFromLabel(GetLabelFromNick(3, "Mains"), nick), 1) << language;
        EXPECT_EQ(nick, "Mains");
    }
    config.language = LANGUAGE_ENGLISH;
    std::string nick = "x";
    EXPECT_EQ(GetNickFromLabel(GetLabelFromNick(3, "--- EMPTY ---"), nick), 0);
    EXPECT_EQ(nick, "");
    nick = "x";
    EXPECT_EQ(GetNickFromLabel("3.Mains", nick), 0);  // no column code
    EXPECT_EQ(nick, "");
    config = saved;
}

TEST(PresetNames, TypedNicksAreTrimmedCutAndRefusedWhenTheyNameNoFileHere) {
    const ConfigRecord saved = config;
    config.language = LANGUAGE_ENGLISH;
    const std::string long70(70, 'x');
    const struct {
        std::string typed;
        int refusal;
        std::string nick;  // after the call
    } cases[] = {
        {"  Mains\t ", 0, "Mains"},
        {"a.b", 0, "a.b"},
        {"Síť 230 V", 0, "Síť 230 V"},
        {long70, 0, std::string(PRESET_NICK_MAX, 'x')},
        {std::string(63, 'x') + "ěš", 0, std::string(63, 'x') + "ě"},  // characters, not bytes
        {"   ", 0, ""},
        {"../x", TEXT_PRESET_NAME_UNUSABLE, "../x"},
        {"a/b", TEXT_PRESET_NAME_UNUSABLE, "a/b"},
        {"a\\b", TEXT_PRESET_NAME_UNUSABLE, "a\\b"},
        {"C:x", TEXT_PRESET_NAME_UNUSABLE, "C:x"},
        {"a\x01"
         "b",
         TEXT_PRESET_NAME_UNUSABLE,
         "a\x01"
         "b"},
        {"a\nb", TEXT_PRESET_NAME_UNUSABLE, "a\nb"},
        {".", TEXT_PRESET_NAME_UNUSABLE, "."},
        {" .. ", TEXT_PRESET_NAME_UNUSABLE, ".."},
        {"--- Empty ---", TEXT_PRESET_NAME_RESERVED, "--- Empty ---"},
        {"--- eMPTY ---", TEXT_PRESET_NAME_RESERVED, "--- eMPTY ---"},
        {"--- Nepoužito ---", TEXT_PRESET_NAME_RESERVED, "--- Nepoužito ---"},  // Czech empty slot
    };
    for (const auto& c : cases) {
        std::string nick = c.typed;
        EXPECT_EQ(CheckPresetNick(nick), c.refusal) << c.typed;
        EXPECT_EQ(nick, c.nick) << c.typed;
    }
    config = saved;
}

TEST(PresetNames, TheRefusalsSayWhyInEveryLanguage) {
    for (int id : {TEXT_PRESET_NAME_UNUSABLE, TEXT_PRESET_NAME_RESERVED})
        for (int language : {LANGUAGE_ENGLISH, LANGUAGE_CZECH, LANGUAGE_CHINESE})
            EXPECT_STRNE(GetTextIn(language, id), "") << id << "/" << language;
}

class Presets : public Dialogs {
protected:
    // The .pst files of the folder, sorted.
    static std::vector<std::string> presetFiles() {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator("."))
            if (e.path().extension() == ".pst") out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Every row of a freshly opened dialog as "N.|nick".
    static std::vector<std::string> rows() {
        const int panel = LoadPresetPanel();
        std::vector<std::string> out;
        int count = 0;
        GetNumListItems(panel, PRESET_LST_PRESET, &count);
        for (int i = 0; i < count; ++i) {
            const std::vector<UiTestColumn> columns = UiTest_ListRow(panel, PRESET_LST_PRESET, i);
            std::string row;
            for (const UiTestColumn& column : columns)
                row +=
                    (column.position != 0 ? "|" + std::to_string(column.position) + ":" : "") + column.text;
            out.push_back(row);
        }
        DiscardPanel(panel);
        return out;
    }
    static std::string emptyRow(int index) { return std::to_string(index) + ".|60:--- Empty ---"; }
    static void touch(const std::string& name) { std::ofstream(name) << "x"; }

    static void queueSave(int row, const std::string& typed) {
        UiTest_QueueSelect(PRESET, PRESET_LST_PRESET, row);
        UiTest_QueueCommit(PRESET, PRESET_CMD_SAVE);
        UiTest_QueueText(INPUT, INPUT_STR_INPUT, typed);
        UiTest_QueueCommit(INPUT, INPUT_CMD_OK);
    }
};

TEST_F(Presets, SaveIntoSlot42WritesTheFileAndTheRowShowsIt) {
    queueSave(42, "  Mains ");
    UiTest_Click(mainHandle, MAIN_CMD_PRESET);
    EXPECT_EQ(UiTest_QueuedSteps(), 0);
    EXPECT_EQ(presetFiles(), Log{"042_Mains.pst"});
    EXPECT_EQ(fs::file_size("042_Mains.pst"), static_cast<std::uintmax_t>(MAP_FILE_SIZE));
    const std::vector<std::string> list = rows();
    ASSERT_EQ(list.size(), static_cast<std::size_t>(PRESET_SLOTS));
    for (int i = 0; i < PRESET_SLOTS; ++i)
        EXPECT_EQ(list[static_cast<std::size_t>(i)], i == 42 ? "42.|60:Mains" : emptyRow(i));
    EXPECT_TRUE(messages.empty());
}

TEST_F(Presets, OverwritingAPresetAsksFirst) {
    setUser(VAR_AC_AMPLITUDE, 0, 42.0);
    MAP_SaveFile("042_Mains.pst");
    setUser(VAR_AC_AMPLITUDE, 0, 50.0);
    UiTest_QueueSelect(PRESET, PRESET_LST_PRESET, 42);
    UiTest_QueueCommit(PRESET, PRESET_CMD_SAVE);
    UiTest_QueueCommit(CONFIRM, CONFIRM_CMD_CANCEL);
    UiTest_QueueCommit(PRESET, PRESET_CMD_SAVE);
    UiTest_QueueCommit(CONFIRM, CONFIRM_CMD_OK);
    UiTest_Click(mainHandle, MAIN_CMD_PRESET);
    EXPECT_EQ(UiTest_QueuedSteps(), 0);
    EXPECT_EQ(presetFiles(), Log{"042_Mains.pst"});
    setUser(VAR_AC_AMPLITUDE, 0, 60.0);
    MAP_LoadFile("042_Mains.pst", 0);
    EXPECT_EQ(userDouble(VAR_AC_AMPLITUDE, 0), 50.0);
}

// Ctrl+R recalls and Ctrl+S saves the selected row, as the buttons do, with the list in focus.
TEST_F(Presets, CtrlRRecallsAndCtrlSSavesTheSelectedRow) {
    setUser(VAR_AC_AMPLITUDE, 0, 42.0);
    MAP_SaveFile("042_Mains.pst");
    setUser(VAR_AC_AMPLITUDE, 0, 50.0);
    UiTest_QueueSelect(PRESET, PRESET_LST_PRESET, 42);
    UiTest_QueueKey(PRESET, PRESET_LST_PRESET, PRESET_KEY_RECALL);
    UiTest_Click(mainHandle, MAIN_CMD_PRESET);
    EXPECT_EQ(UiTest_QueuedSteps(), 0);
    EXPECT_EQ(userDouble(VAR_AC_AMPLITUDE, 0), 42.0);

    setUser(VAR_AC_AMPLITUDE, 0, 60.0);
    UiTest_QueueSelect(PRESET, PRESET_LST_PRESET, 42);
    UiTest_QueueKey(PRESET, PRESET_LST_PRESET, PRESET_KEY_SAVE);
    UiTest_QueueCommit(CONFIRM, CONFIRM_CMD_OK);
    UiTest_Click(mainHandle, MAIN_CMD_PRESET);
    EXPECT_EQ(UiTest_QueuedSteps(), 0);
    setUser(VAR_AC_AMPLITUDE, 0, 0.0);
    MAP_LoadFile("042_Mains.pst", 0);
    EXPECT_EQ(userDouble(VAR_AC_AMPLITUDE, 0), 60.0);
}

TEST_F(Presets, RefusedNamesSaveNothingAndKeepTheDialogOpen) {
    const struct {
        const char* typed;
        int refusal;
    } cases[] = {
        {"../x", TEXT_PRESET_NAME_UNUSABLE},          {"a/b", TEXT_PRESET_NAME_UNUSABLE},
        {"a\\b", TEXT_PRESET_NAME_UNUSABLE},          {"C:x", TEXT_PRESET_NAME_UNUSABLE},
        {"a\tb\x1f", TEXT_PRESET_NAME_UNUSABLE},      {"..", TEXT_PRESET_NAME_UNUSABLE},
        {"--- empty ---", TEXT_PRESET_NAME_RESERVED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        queueSave(42, c.typed);
        UiTest_QueueCommit(PRESET, PRESET_CMD_CANCEL);
        UiTest_Click(mainHandle, MAIN_CMD_PRESET);
        EXPECT_EQ(UiTest_QueuedSteps(), 0);
        EXPECT_EQ(messages, std::vector<int>{c.refusal});
        EXPECT_TRUE(presetFiles().empty());
    }
    EXPECT_FALSE(fs::exists("../x.pst"));
    EXPECT_FALSE(fs::exists("042_...pst"));
}

TEST_F(Presets, ACancelledOrBlankNameSavesNothing) {
    UiTest_QueueSelect(PRESET, PRESET_LST_PRESET, 42);
    UiTest_QueueCommit(PRESET, PRESET_CMD_SAVE);
    UiTest_QueueText(INPUT, INPUT_STR_INPUT, "Mains");
    UiTest_QueueCommit(INPUT, INPUT_CMD_CANCEL);
    queueSave(42, "   ");
    UiTest_QueueCommit(PRESET, PRESET_CMD_CANCEL);
    UiTest_Click(mainHandle, MAIN_CMD_PRESET);
    EXPECT_EQ(UiTest_QueuedSteps(), 0);
    EXPECT_TRUE(presetFiles().empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(Presets, RecallWhileConnectedResetsTheInstrumentAndSendsExactlyTheDifferences) {
    UiTest_ClickTab(mainHandle, tabCtrl, TAB_AC);
    setUser(VAR_AC_AMPLITUDE, 0, 42.0);
    MAP_SaveFile("005_Test.pst");
    place("Q417");
    ASSERT_EQ(OpenInterface(INTERFACE_GPIB, "7", SYNC_RESET), 1);
    EXPECT_EQ(userDouble(VAR_AC_AMPLITUDE, 0), 10.0);
    instrument().clearLog();

    UiTest_QueueSelect(PRESET, PRESET_LST_PRESET, 5);
    UiTest_QueueCommit(PRESET, PRESET_CMD_RECALL);
    UiTest_Click(mainHandle, MAIN_CMD_PRESET);
    EXPECT_EQ(UiTest_QueuedSteps(), 0);
    // The reset, the one setting that differs from the defaults and the cycle's look at the output;
    // then, as at a connection, the sheet's activation: the outputs checked off, the AC amplitude
    // that puts a Q417 into the sheet's mode.
    EXPECT_EQ(traffic(), (Log{"*RST", "*CLS", "PAC:VOLT1 42", "PAC:VOLT1?", "OUTP:STAT?", "OUTP:STAT?",
                              "PAC:VOLT1 42"}));
    EXPECT_EQ(userDouble(VAR_AC_AMPLITUDE, 0), 42.0);
    EXPECT_EQ(deviceDouble(VAR_AC_AMPLITUDE, 0), 42.0);
    EXPECT_EQ(UiTest_CursorShape(), VAL_DEFAULT_CURSOR);
    EXPECT_TRUE(messages.empty());
}

// A recall while connected ends as a connection does: after the reset the units are enabled again
// and the instrument is put into the mode of the sheet on show, so that the lamps' flicker is the
// instrument's too.
TEST_F(Presets, RecallWhileConnectedPutsTheInstrumentIntoTheModeOfTheSheet) {
    place("F6100");
    ASSERT_EQ(OpenInterface(INTERFACE_GPIB, "7", SYNC_RESET), 1);
    UiTest_ClickTab(mainHandle, tabCtrl, TAB_FLICKER);
    ASSERT_EQ(MAP_SaveFile("005_Flicker.pst"), 1);
    instrument().clearLog();

    UiTest_QueueSelect(PRESET, PRESET_LST_PRESET, 5);
    UiTest_QueueCommit(PRESET, PRESET_CMD_RECALL);
    UiTest_Click(mainHandle, MAIN_CMD_PRESET);
    EXPECT_EQ(UiTest_QueuedSteps(), 0);

    const Log log = traffic();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "*RST");
    const auto sentAfterReset = [&](const std::string& message) {
        return std::find(log.begin(), log.end(), message) != log.end();
    };
    // The recalled flicker sheet holds no harmonic, so there is nothing to fluctuate: each unit is
    // enabled and gets the harmonic sheet's mode (fluctuation on would be refused).
    for (const char* unit :
         {"PHAS1:VOLT", "PHAS2:VOLT", "PHAS3:VOLT", "PHAS1:CURR", "PHAS2:CURR", "PHAS3:CURR"}) {
        const std::string u = std::string("SOUR:") + unit;
        EXPECT_TRUE(sentAfterReset(u + ":ENAB ON")) << unit;
        EXPECT_TRUE(sentAfterReset(u + ":FHAR:STAT OFF;:" + u + ":IHAR:STAT OFF;:" + u + ":MHAR:STAT ON"))
            << unit;
    }
    EXPECT_TRUE(messages.empty());
    for (const std::string& e : instrument().errors()) EXPECT_EQ(e.rfind("0,", 0), 0u) << e;
}

TEST_F(Presets, RecallOfAnEmptyRowWarnsAndKeepsTheDialogOpen) {
    setUser(VAR_AC_AMPLITUDE, 0, 42.0);
    UiTest_QueueSelect(PRESET, PRESET_LST_PRESET, 3);
    UiTest_QueueCommit(PRESET, PRESET_CMD_RECALL);
    UiTest_QueueCommit(PRESET, PRESET_CMD_CANCEL);
    UiTest_Click(mainHandle, MAIN_CMD_PRESET);
    EXPECT_EQ(UiTest_QueuedSteps(), 0);
    EXPECT_EQ(messages, std::vector<int>{TEXT_PRESET_MISSING});
    EXPECT_EQ(userDouble(VAR_AC_AMPLITUDE, 0), 42.0);
}

TEST_F(Presets, FileFailuresNameThePresetInFull) {
    const std::string folder = fs::current_path().string();
    std::ofstream("005_Short.pst") << "not a parameter file";
    fs::create_directory("042_Mains.pst");  // a folder: not listed, and no file can be written there
    UiTest_QueueSelect(PRESET, PRESET_LST_PRESET, 5);
    UiTest_QueueCommit(PRESET, PRESET_CMD_RECALL);
    UiTest_Click(mainHandle, MAIN_CMD_PRESET);
    queueSave(42, "Mains");
    UiTest_Click(mainHandle, MAIN_CMD_PRESET);
    EXPECT_EQ(UiTest_QueuedSteps(), 0);
    EXPECT_EQ(messages, (std::vector<int>{TEXT_CANNOT_OPEN, TEXT_CANNOT_CREATE}));
    EXPECT_EQ(shelltest::messageExtras, (Log{(fs::path(folder) / "005_Short.pst").string(),
                                             (fs::path(folder) / "042_Mains.pst").string()}));
}

TEST_F(Presets, RemoveAsksDeletesAndEmptiesTheRow) {
    MAP_SaveFile("010_Test.pst");
    MAP_SaveFile("011_Keep.pst");
    // An empty row: nothing to ask. A preset: asked, kept on Cancel, deleted on OK.
    UiTest_QueueSelect(PRESET, PRESET_LST_PRESET, 12);
    UiTest_QueueCommit(PRESET, PRESET_CMD_REMOVE);
    UiTest_QueueSelect(PRESET, PRESET_LST_PRESET, 10);
    UiTest_QueueCommit(PRESET, PRESET_CMD_REMOVE);
    UiTest_QueueCommit(CONFIRM, CONFIRM_CMD_CANCEL);
    UiTest_QueueCommit(PRESET, PRESET_CMD_REMOVE);
    UiTest_QueueCommit(CONFIRM, CONFIRM_CMD_OK);
    UiTest_QueueCommit(PRESET, PRESET_CMD_CANCEL);
    UiTest_Click(mainHandle, MAIN_CMD_PRESET);
    EXPECT_EQ(UiTest_QueuedSteps(), 0);
    EXPECT_EQ(presetFiles(), Log{"011_Keep.pst"});
    const std::vector<std::string> list = rows();
    EXPECT_EQ(list[10], emptyRow(10));
    EXPECT_EQ(list[11], "11.|60:Keep");
    EXPECT_TRUE(messages.empty());
}

TEST_F(Presets, OnlyFilesOfTheSchemeAreListed) {
    for (const char* name : {"010_Test.pst", "099_Last.pst", "123_Big.pst", "5_x.pst", "42_Mains.pst",
                             "0042_x.pst", "007_a.PST", "008_.pst", "notes.txt", "020_a.pst", "020_b.pst"})
        touch(name);
    fs::create_directory("011_dir.pst");
    const std::vector<std::string> list = rows();
    ASSERT_EQ(list.size(), static_cast<std::size_t>(PRESET_SLOTS));
    for (int i = 0; i < PRESET_SLOTS; ++i) {
        std::string expected = emptyRow(i);
        if (i == 10) expected = "10.|60:Test";
        if (i == 20) expected = "20.|60:b";  // of two files for one slot, the last by name
        if (i == 99) expected = "99.|60:Last";
        EXPECT_EQ(list[static_cast<std::size_t>(i)], expected);
    }
}

}  // namespace
