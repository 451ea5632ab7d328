/*
 * Checks the panels' texts, fonts, character sets and visible controls in English, Czech and
 * Chinese. The first-start tests queue the operator's answer to the language question, start the
 * program and read back what the panels then say. The switching tests start in English, change
 * config.language and call SetLanguage(), which rewrites the panels already loaded. Dialogs take
 * another path: each is loaded from the resource file and given its texts by SetPanelLanguage().
 * The panel handles, config and online are globals shared with the program, so a test has to start
 * the program before it reads a handle.
 */
#include "shell/language.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "config/config.h"
#include "editors/flicker.h"
#include "map/map.h"
#include "platform/ui/easytab.h"
#include "platform/ui/uitest.h"
#include "resources/orvanta_uir.h"
#include "resources/pwr_table.h"
#include "shell/options.h"
#include "shell/shell.h"
#include "shell_fixture.h"

namespace fs = std::filesystem;

namespace {

// A title is an attribute of the panel, not of a control, so table rows with control 0 are read
// here and the others through caption().
std::string title(int panel) {
    std::string text;
    GetPanelAttribute(panel, ATTR_TITLE, text);
    return text;
}

// The caption of a field (string, ring, numeric), the face of a button, the text of a message.
std::string caption(int panel, int control) {
    std::string text;
    GetCtrlAttribute(panel, control, ATTR_LABEL_TEXT, text);
    return text;
}

// Asks for the count first, then reads the labels from index 0 upwards, so comparing the result
// with a list checks texts, order and number of items at once. An empty ring gives an empty
// vector.
std::vector<std::string> items(int panel, int ring) {
    int count = 0;
    GetNumListItems(panel, ring, &count);
    std::vector<std::string> labels(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) GetLabelFromIndex(panel, ring, i, labels[static_cast<std::size_t>(i)]);
    return labels;
}

// The X axis has a name attribute of its own, while the left and right Y axes share ATTR_YNAME.
std::string axisName(int panel, int graph, int axis) {
    std::string text;
    if (axis == VAL_XAXIS) {
        GetCtrlAttribute(panel, graph, ATTR_XNAME, text);
    } else {
        // ATTR_YNAME refers to the active Y axis, so the wanted one is made active first; without
        // this both Y axes would give the same name. The axis stays active after the call.
        SetCtrlAttribute(panel, graph, ATTR_ACTIVE_YAXIS, axis);
        GetCtrlAttribute(panel, graph, ATTR_YNAME, text);
    }
    return text;
}

// ---- First start --------------------------------------------------------------------------------

// A first start: no config.bin, or one whose language is none of the three.
class FirstStart : public ShellFolder, public ::testing::WithParamInterface<int> {
protected:
    // Parameter value for a start with nothing stored; other values are stored as the language.
    // The constant is protected, so the instantiation below, outside the class, has to write -1
    // itself.
    static constexpr int kNoFile = -1;
    // The value is stored after the base set-up and before the test body calls Start(), so that
    // start-up is what meets it.
    void SetUp() override {
        ShellFolder::SetUp();
        if (GetParam() != kNoFile) StoreLanguage(GetParam());
    }
};

// One expected text. The row holds the address of the handle variable, so the handle is read when
// the row is checked, not when the table is built.
struct Shown {
    int* panel;
    int control;  // 0: the panel's title
    const char* czech;
};

TEST_P(FirstStart, CzechAnswerMakesEveryPanelCzech) {
    // The question is asked inside Start(), so its answer has to be waiting in the queue
    // beforehand.
    UiTest_QueueCommit(LANGUAGE, LANGUAGE_CMD_CZECH);
    ASSERT_EQ(Start(), 1);
    // An empty queue proves that the question really came up and took the answer; had start-up
    // skipped it, the step would still be there.
    EXPECT_EQ(UiTest_QueuedSteps(), 0);
    EXPECT_EQ(config.language, LANGUAGE_CZECH);

    // The tab sheets share their control ids, so a caption depends on the sheet as well as the
    // control: PWR_STR_FREQ2 reads "Modulace" on the harmonic sheet, "Meziharmonická" on the
    // interharmonic one and "Četnost změn / min" on the flicker one. A row therefore needs both.
    const Shown texts[] = {
        {&mainHandle, MAIN_CMD_QUIT, "Konec"},
        {&mainHandle, MAIN_CMD_OPEN, "Připojit"},
        {&mainHandle, MAIN_CMD_PRESET, "Předvolby"},
        {&mainHandle, MAIN_CMD_OPTIONS, "Možnosti"},
        {&mainHandle, MAIN_CMD_HELP, "Nápověda"},
        {&mainHandle, MAIN_CMD_OUTPUT_ON, "ZAP"},
        {&mainHandle, MAIN_CMD_OUTPUT_OFF, "VYP"},
        {&mainHandle, MAIN_LBL_OUTPUT, "Výstup"},
        {&mainHandle, MAIN_LBL_STATUS, "Odpojeno"},
        {&powerdcHandle, PWR_LBL_U1, "Napětí L1"},
        {&powerdcHandle, PWR_LBL_I3, "Proud L3"},
        {&powerdcHandle, PWR_LBL_P2, "Výkon L2"},
        {&powerdcHandle, PWR_LBL_P, "Celkový výkon"},
        {&poweracHandle, PWR_STR_FREQ, "Frekvence"},
        {&harmonicHandle, PWR_CMD_UPPER_U1, "HARMONICKÉ"},
        {&harmonicHandle, PWR_CMD_LOWER_I2, "MODULACE"},
        {&harmonicHandle, PWR_STR_FREQ2, "Modulace"},
        {&interHandle, PWR_CMD_UPPER_U3, "MEZIHARMONICKÉ"},
        {&interHandle, PWR_STR_FREQ2, "Meziharmonická"},
        {&dipHandle, PWR_CMD_UPPER_I1, "POKLES / ZVÝŠENÍ"},
        {&dipHandle, PWR_CMD_TRIGGER, "Spustit"},
        {&dipHandle, PWR_CMD_TAKE_OVER, "Převzít z Výkonu AC"},
        {&flickHandle, PWR_CMD_UPPER_U2, "FLIKR"},
        {&flickHandle, PWR_STR_FREQ2, "Četnost změn / min"},
        {&editharmHandle, 0, "Harmonické"},
        {&editharmHandle, EDITHARM_LBL_OVER, "Mimo rozsah"},
        {&editharmHandle, EDITHARM_LBL_CHANNEL, "Nastavení kanálu"},
        {&editharmHandle, EDITHARM_CMD_RESET, "Obnovit výchozí"},
        {&editharmHandle, EDITHARM_CMD_CANCEL, "Zrušit"},
        {&editmodHandle, 0, "Modulace"},
        {&editmodHandle, EDITMOD_RING_SHAPE, "Tvar"},
        {&editmodHandle, EDITMOD_STR_DUTY, "Střída"},
        {&editrampHandle, 0, "Pokles / zvýšení"},
        {&editrampHandle, EDITRAMP_STR_AMPLITUDE2, "Úroveň poklesu / zvýšení"},
        {&editrampHandle, EDITRAMP_STR_REPETITIONS, "Počet opakování"},
        {&editrampHandle, EDITRAMP_STR_TIME5, "Zpoždění spouštěcího výstupu [t5]"},
        {&editrampHandle, EDITRAMP_RING_INPUT, "Spouštěcí vstup"},
        {&editrampHandle, EDITRAMP_LBL_GLOBAL, "Společné nastavení"},
        {&editrampHandle, EDITRAMP_CMD_OK, "OK"},
        {&editinterHandle, 0, "Meziharmonická"},
        {&editinterHandle, EDITINTER_STR_AMPLITUDE1, "Amplituda"},
        {&editflickHandle, 0, "Flikr"},
        {&editflickHandle, EDITFLICK_STR_FLICKER, "Míra flikru [Pst]"},
        {&editharmHandle, EDITHARM_TGL_GROUP, "Skupina"},
        {&editmodHandle, EDITMOD_TGL_GROUP, "Skupina"},
        {&editrampHandle, EDITRAMP_TGL_GROUP, "Skupina"},
        {&editinterHandle, EDITINTER_TGL_GROUP, "Skupina"},
        {&editflickHandle, EDITFLICK_TGL_GROUP, "Skupina"},
    };
    for (const Shown& t : texts) {
        SCOPED_TRACE(t.czech);
        EXPECT_EQ(t.control == 0 ? title(*t.panel) : caption(*t.panel, t.control), t.czech);
    }
    // Indexed by tab number, so the names stand in the order of the tabs, and a tab added to
    // MAP_TABS needs its name here too.
    const char* tabs[] = {"Výkon DC",       "Výkon AC",         "Harmonické",
                          "Meziharmonické", "Pokles / zvýšení", "Flikr"};
    for (int tab = 0; tab < MAP_TABS; ++tab) EXPECT_EQ(UiTest_TabLabel(mainHandle, tabCtrl, tab), tabs[tab]);
    EXPECT_EQ(axisName(poweracHandle, PWR_GRAPH_ALL, VAL_XAXIS), "Fáze [°]");
    EXPECT_EQ(axisName(poweracHandle, PWR_GRAPH_ALL, VAL_LEFT_YAXIS), "Napětí [V]");
    EXPECT_EQ(axisName(poweracHandle, PWR_GRAPH_ALL, VAL_RIGHT_YAXIS), "Proud [A]");
    EXPECT_EQ(items(editmodHandle, EDITMOD_RING_SHAPE),
              (std::vector<std::string>{"Vypnuto", "Sinus", "Obdélník"}));
    EXPECT_EQ(items(editrampHandle, EDITRAMP_RING_INPUT), (std::vector<std::string>{"Vypnuto", "Vstup IN3"}));
    EXPECT_EQ(items(editrampHandle, EDITRAMP_RING_SYNC), (std::vector<std::string>{"Vypnuto", "Zapnuto"}));

    // The dialogs take the language when they are opened.
    struct DialogText {
        // The resource id says which panel to load and the kind tells SetPanelLanguage() which
        // texts to put on it, so the two have to name the same dialog. Control 0 stands for the
        // title here as well.
        int resourceId;
        int kind;
        int control;
        const char* czech;
    };
    const DialogText dialogs[] = {
        {OPTIONS, DIALOG_OPTIONS, 0, "Nastavení"},
        {OPTIONS, DIALOG_OPTIONS, OPTIONS_LBL_COLORS, "Barvy kanálů"},
        {OPTIONS, DIALOG_OPTIONS, OPTIONS_RING_PLOT, "Styl grafu"},
        {OPTIONS, DIALOG_OPTIONS, OPTIONS_CMD_CANCEL, "Zrušit"},
        {INTERFACE, DIALOG_INTERFACE, 0, "Připojení"},
        {INTERFACE, DIALOG_INTERFACE, INTERFACE_RING_BAUDRATE, "Přenosová rychlost"},
        {INTERFACE, DIALOG_INTERFACE, INTERFACE_RING_SYNC, "Synchronizace"},
        {PRESET, DIALOG_PRESET, 0, "Předvolby"},
        {PRESET, DIALOG_PRESET, PRESET_CMD_RECALL, "Vyvolat"},
        {INPUT, DIALOG_INPUT, INPUT_CMD_CANCEL, "Zrušit"},
        {MESSAGE, DIALOG_MESSAGE, 0, "Upozornění"},
        {CONFIRM, DIALOG_CONFIRM, CONFIRM_CMD_CANCEL, "Zrušit"},
    };
    // Each row loads a fresh copy of its dialog, so no text can be left over from the row before.
    for (const DialogText& d : dialogs) {
        SCOPED_TRACE(d.czech);
        const int panel = LoadPanel(mainHandle, "Orvanta.uir", d.resourceId);
        SetPanelLanguage(d.kind, panel);
        // EXPECT, not ASSERT: after a wrong text the loop still discards the panel and goes on to
        // the remaining rows.
        EXPECT_EQ(d.control == 0 ? title(panel) : caption(panel, d.control), d.czech);
        DiscardPanel(panel);
    }
    // Loaded once more because the rows above compare a single text, while a ring needs its whole
    // list compared.
    const int iface = LoadPanel(mainHandle, "Orvanta.uir", INTERFACE);
    SetPanelLanguage(DIALOG_INTERFACE, iface);
    EXPECT_EQ(items(iface, INTERFACE_RING_SYNC),
              (std::vector<std::string>{"Reset", "Kalibrátor", "Řídící počítač"}));
    DiscardPanel(iface);
}

// -1 starts without a stored language; 0 and 2 are stored but match none of the three languages.
// The whole Czech check runs for each of them, so all three cases have to ask the question.
INSTANTIATE_TEST_SUITE_P(NoLanguageStored, FirstStart, ::testing::Values(-1, 0, 2));

// Runs the whole program through OrvantaMain() instead of Start(), because the exit code and what
// is left in the folder after the end are what count here.
TEST_F(ShellFolder, QuitAtTheLanguageQuestionEndsWithoutWritingFiles) {
    UiTest_QueueCommit(LANGUAGE, LANGUAGE_CMD_QUIT);
    char arg0[] = "orvanta";
    char* argv[] = {arg0, nullptr};
    EXPECT_EQ(OrvantaMain(1, argv), 0);
    EXPECT_EQ(UiTest_QueuedSteps(), 0);
    EXPECT_TRUE(fs::is_empty(dir()));  // neither device.bin nor config.bin
    // Still 0, one of the values for which FirstStart expects the question, so quitting has chosen
    // no language.
    EXPECT_EQ(config.language, 0);
}

TEST_F(ShellFolder, StoredLanguageIsNotAskedAgain) {
    StoreLanguage(LANGUAGE_CHINESE);
    // No answer is queued: a question would end the test.
    ASSERT_EQ(Start(), 1);
    EXPECT_EQ(config.language, LANGUAGE_CHINESE);
    // The stored number alone would not show that the texts were applied, so a caption is read as
    // well.
    EXPECT_EQ(caption(mainHandle, MAIN_CMD_QUIT), "退出");
}

// ---- Switching ----------------------------------------------------------------------------------

class LanguageSwitch : public ShellFolder {
protected:
    // English is stored before the start, so no question comes up and each test begins with
    // English panels. If the start fails, the ASSERT keeps the test body from running with
    // unusable handles.
    void SetUp() override {
        ShellFolder::SetUp();
        StoreLanguage(LANGUAGE_ENGLISH);
        ASSERT_EQ(Start(), 1);
    }
    // The order matters: SetLanguage() takes no argument and works from config.language, so the
    // new value has to be in place before the call.
    static void Switch(int language) {
        config.language = language;
        SetLanguage();
    }
    // The main panel, the five editors and the sheet of every tab. The list is built on each call
    // because the handles are valid only after the program has started.
    static std::vector<int> TextPanels() {
        std::vector<int> panels = {mainHandle,      editharmHandle, editmodHandle,
                                   editinterHandle, editrampHandle, editflickHandle};
        for (int tab = 0; tab < MAP_TABS; ++tab) panels.push_back(SheetHandle(tab));
        return panels;
    }
};

// The main panel's word on its lamps is said again in the new language at once.
TEST_F(LanguageSwitch, TheOfflineWordFollowsTheLanguage) {
    // No test of this fixture opens a connection, so the label holds the offline word from the
    // start.
    EXPECT_EQ(caption(mainHandle, MAIN_LBL_STATUS), "Offline");
    Switch(LANGUAGE_CHINESE);
    EXPECT_EQ(caption(mainHandle, MAIN_LBL_STATUS), "离线");
    Switch(LANGUAGE_CZECH);
    EXPECT_EQ(caption(mainHandle, MAIN_LBL_STATUS), "Odpojeno");
    EXPECT_TRUE(UiTest_TextFits(mainHandle, MAIN_LBL_STATUS));
}

// The first start's question and the options dialog offer each language under its own name, so
// that an operator finds the one they read whatever the language on show.
TEST_F(LanguageSwitch, LanguagesAreOfferedUnderTheirOwnNames) {
    // The order is part of the check: items() returns the ring from index 0, so the options dialog
    // has to list English, Chinese and Czech in this order under each language.
    const std::vector<std::string> names = {"English", "中文", "Čeština"};  // English, Chinese, Czech
    for (int language : {LANGUAGE_ENGLISH, LANGUAGE_CZECH, LANGUAGE_CHINESE}) {
        SCOPED_TRACE(language);
        Switch(language);
        // The question is only loaded here, not run, so no answer has to be queued.
        const int question = LoadLanguagePanel();
        EXPECT_EQ((std::vector<std::string>{caption(question, LANGUAGE_CMD_ENGLISH),
                                            caption(question, LANGUAGE_CMD_CHINESE),
                                            caption(question, LANGUAGE_CMD_CZECH)}),
                  names);
        DiscardPanel(question);
        const int options = LoadOptionsPanel();
        EXPECT_EQ(items(options, OPTIONS_RING_LANGUAGE), names);
        DiscardPanel(options);
    }
}

TEST_F(LanguageSwitch, ChineseToEnglishRestoresTheDefaultFontAndCharacterSet) {
    // The font of the English start serves as the reference for the way back, so the test need not
    // know the name of the default family.
    const UiTestFont english = UiTest_Font(mainHandle, tabCtrl);
    EXPECT_TRUE(english.bold);
    EXPECT_EQ(english.pixelSize, LANGUAGE_TAB_FONT_SIZE);

    Switch(LANGUAGE_CHINESE);
    const UiTestFont chinese = UiTest_Font(mainHandle, tabCtrl);
    EXPECT_EQ(chinese.family, "WenQuanYi Zen Hei");
    EXPECT_TRUE(chinese.bold);
    EXPECT_EQ(chinese.pixelSize, LANGUAGE_TAB_FONT_SIZE);
    // The panel and its title bar have separate character set attributes, and both have to change
    // or one of them would show Chinese text in the wrong set.
    for (int panel : TextPanels()) {
        int charset = 0, titleCharset = 0;
        GetPanelAttribute(panel, ATTR_CHARSET, &charset);
        GetPanelAttribute(panel, ATTR_TITLE_CHARSET, &titleCharset);
        EXPECT_EQ(charset, VAL_GB2312_CHARSET) << panel;
        EXPECT_EQ(titleCharset, VAL_GB2312_CHARSET) << panel;
    }
    EXPECT_EQ(UiTest_TabLabel(mainHandle, tabCtrl, TAB_DIP_SWELL), "骤降 / 骤升");

    Switch(LANGUAGE_ENGLISH);
    const UiTestFont back = UiTest_Font(mainHandle, tabCtrl);
    EXPECT_EQ(back.family, english.family);
    // Guards the comparison above: if the switch to Chinese had never changed the family, finding
    // the English one again would prove nothing.
    EXPECT_NE(back.family, chinese.family);
    EXPECT_TRUE(back.bold);
    EXPECT_EQ(back.pixelSize, LANGUAGE_TAB_FONT_SIZE);
    // A character set left on GB2312 would not show in the tab label, so every panel is asked
    // again after the return to English.
    for (int panel : TextPanels()) {
        int charset = 0, titleCharset = 0;
        GetPanelAttribute(panel, ATTR_CHARSET, &charset);
        GetPanelAttribute(panel, ATTR_TITLE_CHARSET, &titleCharset);
        EXPECT_EQ(charset, VAL_DEFAULT_CHARSET) << panel;
        EXPECT_EQ(titleCharset, VAL_DEFAULT_CHARSET) << panel;
    }
    EXPECT_EQ(UiTest_TabLabel(mainHandle, tabCtrl, TAB_DIP_SWELL), "Dip / Swell");
}

TEST_F(LanguageSwitch, ConnectButtonFollowsTheConnectionInEveryLanguage) {
    // The label depends on language and connection together: Czech gives "Odpojit" with online at
    // 1 and "Připojit" with online at 0.
    const struct {
        int language;
        int online;
        const char* label;
    } cases[] = {
        {LANGUAGE_ENGLISH, 1, "Disconnect"}, {LANGUAGE_CZECH, 1, "Odpojit"},  {LANGUAGE_CHINESE, 1, "断开"},
        {LANGUAGE_ENGLISH, 0, "Connect"},    {LANGUAGE_CZECH, 0, "Připojit"},
    };
    for (const auto& c : cases) {
        // The flag is set directly, without a simulated calibrator, because only the choice of
        // label is tested. The rows with 0 come last, so the loop does not leave the program
        // marked as connected.
        online = c.online;
        Switch(c.language);
        EXPECT_EQ(UiTest_Text(mainHandle, MAIN_CMD_OPEN), c.label);
    }
}

TEST_F(LanguageSwitch, EditorRingsKeepTheirChoiceAndTheirItemCount) {
    // Ring values count from 0, so 2 is the third shape, the square wave, which has to read
    // "Obdélník" at the end. None of the four choices is the first item, so a ring that fell back
    // to its start would be noticed.
    SetCtrlVal(editmodHandle, EDITMOD_RING_SHAPE, 2);
    SetCtrlVal(editrampHandle, EDITRAMP_RING_SYNC, 1);
    SetCtrlVal(editrampHandle, EDITRAMP_RING_INPUT, 1);
    SetCtrlVal(editrampHandle, EDITRAMP_RING_REPEAT, 1);
    for (int language : {LANGUAGE_CZECH, LANGUAGE_CHINESE, LANGUAGE_ENGLISH, LANGUAGE_CZECH})
        Switch(language);

    EXPECT_EQ(UiTest_Text(editmodHandle, EDITMOD_RING_SHAPE), "Obdélník");
    EXPECT_EQ(UiTest_Text(editrampHandle, EDITRAMP_RING_SYNC), "Zapnuto");
    EXPECT_EQ(UiTest_Text(editrampHandle, EDITRAMP_RING_INPUT), "Vstup IN3");
    EXPECT_EQ(UiTest_Text(editrampHandle, EDITRAMP_RING_REPEAT), "Zapnuto");
    // Catches a switch that adds the translated items instead of replacing the old ones: after the
    // four switches above, the shape ring would hold 15 items instead of 3.
    EXPECT_EQ(items(editmodHandle, EDITMOD_RING_SHAPE).size(), 3u);
    EXPECT_EQ(items(editrampHandle, EDITRAMP_RING_INPUT).size(), 2u);
}

TEST_F(LanguageSwitch, DialogTitlesFollowTheLanguage) {
    const struct {
        int language;
        int resourceId;
        int kind;
        const char* title;
    } cases[] = {
        // The input dialog's own title exists only in Chinese; elsewhere the question takes it.
        {LANGUAGE_ENGLISH, INPUT, DIALOG_INPUT, ""},
        {LANGUAGE_CZECH, INPUT, DIALOG_INPUT, ""},
        {LANGUAGE_CHINESE, INPUT, DIALOG_INPUT, "输入值"},
        {LANGUAGE_CHINESE, CONFIRM, DIALOG_CONFIRM, "警告"},
        {LANGUAGE_CHINESE, PRESET, DIALOG_PRESET, "预设"},
        {LANGUAGE_ENGLISH, OPTIONS, DIALOG_OPTIONS, "Settings"},
    };
    for (const auto& c : cases) {
        // SetLanguage() is not called, since only the panel loaded next is looked at and
        // SetPanelLanguage() works from config.language itself.
        config.language = c.language;
        const int panel = LoadPanel(mainHandle, "Orvanta.uir", c.resourceId);
        SetPanelLanguage(c.kind, panel);
        EXPECT_EQ(title(panel), c.title) << c.resourceId << " in " << c.language;
        int charset = 0;
        GetPanelAttribute(panel, ATTR_CHARSET, &charset);
        // Czech shares the default character set with English; only Chinese needs another. The
        // title and the character set have to change together in a dialog too.
        EXPECT_EQ(charset, c.language == LANGUAGE_CHINESE ? VAL_GB2312_CHARSET : VAL_DEFAULT_CHARSET);
        DiscardPanel(panel);
    }
}

// ---- What each tab sheet shows ------------------------------------------------------------------

// Groups of the sheet panel, each by a few of its controls.
struct Group {
    const char* name;
    std::vector<int> controls;
};

// Built on the first call and then shared. Each group lists samples from several channels or kinds
// of control, so a sheet that shows only part of a group is noticed.
const std::vector<Group>& Groups() {
    static const std::vector<Group> groups = {
        {"channels", {PWR_CHK_U1, PWR_LED_I2, PWR_STR_U3, PWR_LBL_UNIT_I1, PWR_LBL_U2, PWR_FRAME_I3}},
        {"phases", {PWR_STR_PHASE_U1, PWR_STR_PHASE_I3, PWR_LBL_UNIT_PHASEU2, PWR_LBL_UNIT_PHASEI3}},
        {"frequency", {PWR_STR_FREQ, PWR_LBL_UNIT_F}},
        {"frequency2", {PWR_STR_FREQ2, PWR_LBL_UNIT_F2}},
        {"trigger", {PWR_CMD_TRIGGER}},
        {"take over", {PWR_CMD_TAKE_OVER}},
        {"phasors", {PWR_CANVAS}},
        {"graph", {PWR_GRAPH_ALL}},
        {"upper", {PWR_CMD_UPPER_U1, PWR_CMD_UPPER_I3, PWR_LED_UPPER_U2, PWR_LED_UPPER_I1}},
        {"lower", {PWR_CMD_LOWER_U3, PWR_CMD_LOWER_I1, PWR_LED_LOWER_U1, PWR_LED_LOWER_I2}},
        {"power",
         {PWR_STR_P1, PWR_STR_P3, PWR_LBL_P2, PWR_LBL_UNIT_P3, PWR_STR_POWER, PWR_LBL_P, PWR_LBL_UNIT_P,
          PWR_FRAME_P}},
        {"unbalance",
         {PWR_LBL_UNBALANCE, PWR_LBL_UNBALANCE_NEGATIVE, PWR_LBL_UNBALANCE_ZERO, PWR_LBL_UNBALANCE_U,
          PWR_STR_UNBALANCE_U_NEGATIVE, PWR_STR_UNBALANCE_I_ZERO, PWR_LBL_UNBALANCE_ZERO_I}},
    };
    return groups;
}

TEST_F(LanguageSwitch, EachSheetShowsOnlyItsGroups) {
    const struct {
        int tab;
        // Matched as text with Group::name. A group not listed is expected to be hidden, so a
        // misspelt name turns the expectation round and the test fails.
        std::set<std::string> shown;
    } sheets[] = {
        {TAB_DC, {"channels", "power"}},
        {TAB_AC, {"channels", "power", "graph", "phasors", "frequency", "phases", "unbalance"}},
        {TAB_HARMONIC,
         {"channels", "upper", "lower", "graph", "phasors", "frequency", "frequency2", "phases",
          "take over"}},
        {TAB_INTERHARMONIC, {"channels", "upper", "graph", "phasors", "frequency", "frequency2", "phases"}},
        {TAB_DIP_SWELL,
         {"channels", "power", "upper", "graph", "phasors", "trigger", "frequency", "phases", "take over"}},
        {TAB_FLICKER,
         {"channels", "upper", "graph", "phasors", "frequency", "frequency2", "phases", "take over"}},
    };
    // Switching languages again shows nothing that a sheet hides.
    Switch(LANGUAGE_CHINESE);
    Switch(LANGUAGE_CZECH);
    for (const auto& sheet : sheets) {
        for (const Group& group : Groups()) {
            // Checked both ways: the DC sheet lists only "channels" and "power", so PWR_STR_P1 has
            // to be visible there and PWR_CANVAS hidden.
            const bool shown = sheet.shown.count(group.name) != 0;
            for (int control : group.controls) {
                EXPECT_EQ(UiTest_Visible(SheetHandle(sheet.tab), control), shown)
                    << "tab " << sheet.tab << ", " << group.name << " control " << control;
            }
        }
    }
}

// The flicker editor's note on a typed Pst is said again in the new language, and the unbalance
// caption follows the language too.
TEST_F(LanguageSwitch, TheFlickerNoteAndTheUnbalanceCaptionFollowTheLanguage) {
    // The note has to be on show before the language changes, so the flicker editor is opened and
    // given a Pst of 0, for which there is no relative change. The ASSERTs stop the test if the
    // English note never appeared.
    UiTest_ClickTab(mainHandle, tabCtrl, TAB_FLICKER);
    EditFlick(0);
    ASSERT_EQ(UiTest_TypeAndCommit(editflickHandle, EDITFLICK_STR_FLICKER, "0"), 0);
    ASSERT_EQ(UiTest_Text(editflickHandle, EDITFLICK_LBL_PST_NOTE), "No relative change gives this Pst");
    Switch(LANGUAGE_CZECH);
    EXPECT_EQ(UiTest_Text(editflickHandle, EDITFLICK_LBL_PST_NOTE),
              "Tuto hodnotu Pst nedává žádná relativní změna");
    EXPECT_TRUE(UiTest_TextFits(editflickHandle, EDITFLICK_LBL_PST_NOTE));
    EXPECT_EQ(caption(editflickHandle, EDITFLICK_STR_EDITION), "Tabulka Pst");
    // The AC sheet is the only one that shows the unbalance group, so its caption is read there.
    UiTest_ClickTab(mainHandle, tabCtrl, TAB_AC);
    EXPECT_EQ(caption(SheetHandle(TAB_AC), PWR_LBL_UNBALANCE), "Nesymetrie");
}

// The editor buttons of every sheet show their whole label in every language.
TEST_F(LanguageSwitch, EditorButtonLabelsFitTheirButtons) {
    for (int language : {LANGUAGE_ENGLISH, LANGUAGE_CZECH, LANGUAGE_CHINESE}) {
        Switch(language);
        for (int tab = 0; tab < MAP_TABS; ++tab) {
            for (const PwrChannelCtrls& row : PWR_CHANNEL_CTRLS) {
                for (int button : {row.upper, row.lower}) {
                    // Hidden buttons are passed over, since their labels are never seen: the DC
                    // sheet shows neither button, the interharmonic sheet only the upper one.
                    if (!UiTest_Visible(SheetHandle(tab), button)) continue;
                    EXPECT_TRUE(UiTest_TextFits(SheetHandle(tab), button))
                        << "language " << language << ", tab " << tab << ": "
                        << UiTest_Text(SheetHandle(tab), button);
                }
            }
        }
    }
}

// Goes further than the samples in Groups(): it walks through the whole range of control ids, so a
// control the DC sheet shows by mistake is found even if it belongs to no group.
TEST_F(LanguageSwitch, DcSheetKeepsOnlyChannelsAndPowers) {
    // The 17 controls for powers and boxes; the six channels add six each below. Whatever is not
    // in the set is expected to be hidden, so a new control meant for the DC sheet has to be
    // entered here.
    std::set<int> kept = {PWR_STR_P1,      PWR_STR_P2,     PWR_STR_P3,  PWR_LBL_UNIT_P1, PWR_LBL_UNIT_P2,
                          PWR_LBL_UNIT_P3, PWR_LBL_P1,     PWR_LBL_P2,  PWR_LBL_P3,      PWR_STR_POWER,
                          PWR_LBL_UNIT_P,  PWR_LBL_P,      PWR_FRAME_P, PWR_BOX_L1,      PWR_BOX_L2,
                          PWR_BOX_L3,      PWR_BOX_SUMMARY};
    const int channels[][6] = {
        {PWR_CHK_U1, PWR_LED_U1, PWR_STR_U1, PWR_LBL_UNIT_U1, PWR_FRAME_U1, PWR_LBL_U1},
        {PWR_CHK_U2, PWR_LED_U2, PWR_STR_U2, PWR_LBL_UNIT_U2, PWR_FRAME_U2, PWR_LBL_U2},
        {PWR_CHK_U3, PWR_LED_U3, PWR_STR_U3, PWR_LBL_UNIT_U3, PWR_FRAME_U3, PWR_LBL_U3},
        {PWR_CHK_I1, PWR_LED_I1, PWR_STR_I1, PWR_LBL_UNIT_I1, PWR_FRAME_I1, PWR_LBL_I1},
        {PWR_CHK_I2, PWR_LED_I2, PWR_STR_I2, PWR_LBL_UNIT_I2, PWR_FRAME_I2, PWR_LBL_I2},
        {PWR_CHK_I3, PWR_LED_I3, PWR_STR_I3, PWR_LBL_UNIT_I3, PWR_FRAME_I3, PWR_LBL_I3},
    };
    for (const auto& row : channels) kept.insert(std::begin(row), std::end(row));
    // Every control of the panel, first to last.
    for (int control = PWR_CHK_U1; control <= PWR_LBL_UNIT_U1; ++control)
        EXPECT_EQ(UiTest_Visible(powerdcHandle, control), kept.count(control) != 0) << "control " << control;
}

}  // namespace
