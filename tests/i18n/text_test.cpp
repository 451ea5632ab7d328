#include "i18n/text.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "config/config.h"

namespace {

bool IsValidUtf8(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        if (c >= 0x80) {
            if ((c & 0xE0) == 0xC0)
                extra = 1;
            else if ((c & 0xF0) == 0xE0)
                extra = 2;
            else if ((c & 0xF8) == 0xF0)
                extra = 3;
            else
                return false;
        }
        if (s.size() - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

TEST(TextCatalogue, IdsOutsideTheTableAndUnknownLanguagesGiveEmptyText) {
    for (int language : {0, 1, 2, 3, 9, 10, -1}) {
        for (int id : {0, 153, -1, 100000})
            EXPECT_STREQ(GetTextIn(language, id), "") << language << "/" << id;
    }
    for (int language : {0, 2, 4, 8}) {
        for (int id = 1; id <= TEXT_COUNT; ++id) EXPECT_STREQ(GetTextIn(language, id), "") << language;
    }
}

TEST(TextCatalogue, EveryTextExistsInEveryLanguageExceptTheDeliberateGaps) {
    for (int id = 1; id <= TEXT_COUNT; ++id) {
        const std::string en = GetTextIn(LANGUAGE_ENGLISH, id);
        const std::string cs = GetTextIn(LANGUAGE_CZECH, id);
        const std::string zh = GetTextIn(LANGUAGE_CHINESE, id);
        const bool hasEnglish = id != TEXT_INPUT_TITLE && id != TEXT_UNUSED_72 && id != TEXT_UNUSED_73;
        EXPECT_EQ(!en.empty(), hasEnglish) << id;
        EXPECT_EQ(!cs.empty(), hasEnglish) << id;
        EXPECT_EQ(!zh.empty(), (hasEnglish && id != TEXT_PRESET_EMPTY) || id == TEXT_INPUT_TITLE) << id;
        for (const std::string& s : {en, cs, zh}) EXPECT_TRUE(IsValidUtf8(s)) << id;
    }
}

TEST(TextCatalogue, TellingRowsAreExact) {
    struct Row {
        int id;  // the catalogue's numbering is fixed: these pin it
        const char* czech;
        const char* english;
        const char* chinese;
    };
    const Row rows[] = {
        {3, "POKLES / ZVÝŠENÍ", "DIP / SWELL", "骤降/骤升"},
        {14, "Kalibrátor výkonu nebyl nalezen!", "Power calibrator not found!", "未发现功率校准器！"},
        {19, "--- Nepoužito ---", "--- Empty ---", ""},
        {21, "Soubor nelze otevřít:", "Could not open the file:", "无法打开文件："},
        {29, "Četnost změn / min", "Change rate", "变化率"},
        {50, "Kalibrátor", "Calibrator", "校准器"},
        {51, "Řídící počítač", "Computer", "计算机"},
        {56, "", "", "输入值"},
        {68, "Fáze [°]", "Phase [°]", "相位 [°]"},
        {70, "Orvanta", "Orvanta", "Orvanta"},
        {84, "Pokles / zvýšení", "Dip / Swell", "骤降 / 骤升"},
        {109, "Míra flikru [Pst]", "Flicker Severity [Pst]", "闪变严重度 [Pst]"},
        {126, "°", "°", "°"},
        {148, "Stálé", "Free Run", "自由运行"},
        {152, "Některé harmonické nelze na přístroji nastavit", "Harmonic settings out of range",
         "谐波设置超出范围"},
        {TEXT_EDITOR_GROUP, "Skupina", "Group", "编组"},
        {TEXT_DIP_REPETITIONS, "Počet opakování", "Repetitions", "重复次数"},
    };
    for (const Row& r : rows) {
        EXPECT_STREQ(GetTextIn(LANGUAGE_CZECH, r.id), r.czech) << r.id;
        EXPECT_STREQ(GetTextIn(LANGUAGE_ENGLISH, r.id), r.english) << r.id;
        EXPECT_STREQ(GetTextIn(LANGUAGE_CHINESE, r.id), r.chinese) << r.id;
    }
}

// The names the program's messages and tab labels go by, against the English wording.
TEST(TextCatalogue, NamesSayWhatTheTextIs) {
    const std::pair<int, const char*> named[] = {
        {TEXT_CALIBRATOR_NOT_FOUND, "Power calibrator not found!"},
        {TEXT_CANNOT_OPEN, "Could not open the file:"},
        {TEXT_CANNOT_CREATE, "Could not create the file:"},
        {TEXT_HARMONIC_SETTINGS_REFUSED, "Harmonic settings out of range"},
        {TEXT_EDITOR_BUTTON_MODULATION, "MODULATION"},
        {TEXT_FREQUENCY2_CHANGE_RATE, "Change rate"},
        {TEXT_PREFIX_PICO, "p"},
        {TEXT_PREFIX_PETA, "P"},
        {TEXT_UNIT_AMPERE, "A"},
        {TEXT_UNIT_CPM, "CPM"},
        {TEXT_NONE, ""},
    };
    for (const auto& [id, english] : named) EXPECT_STREQ(GetTextIn(LANGUAGE_ENGLISH, id), english) << id;
    const char* tabs[] = {"Power DC", "Power AC", "Harmonic", "Interharmonic", "Dip / Swell", "Flicker"};
    ASSERT_EQ(std::size(TEXT_TAB_LABELS), std::size(tabs));
    for (std::size_t tab = 0; tab < std::size(tabs); ++tab)
        EXPECT_STREQ(GetTextIn(LANGUAGE_ENGLISH, TEXT_TAB_LABELS[tab]), tabs[tab]) << tab;
}

// The control events read prefixes, units and the LA/LE markers back from the screen, so these
// must not change with the language; the degree sign is the one the graphs' axes show.
TEST(TextCatalogue, SymbolsAreTheSameInEveryLanguage) {
    for (int id = TEXT_CHANNEL_U1; id <= TEXT_POWER_FACTOR_LEADING; ++id) {
        EXPECT_STREQ(GetTextIn(LANGUAGE_CZECH, id), GetTextIn(LANGUAGE_ENGLISH, id)) << id;
        EXPECT_STREQ(GetTextIn(LANGUAGE_CHINESE, id), GetTextIn(LANGUAGE_ENGLISH, id)) << id;
    }
    EXPECT_STREQ(GetTextIn(LANGUAGE_ENGLISH, TEXT_PREFIX_MILLI), "m");
    EXPECT_STREQ(GetTextIn(LANGUAGE_ENGLISH, TEXT_POWER_FACTOR_LAGGING), "LA");
}

// An English word in a Czech or Chinese panel is a text nobody translated. The few the languages
// share are named here.
TEST(TextCatalogue, NoEnglishWordIsLeftInTheOtherLanguages) {
    const auto hasWord = [](const std::string& text) {
        int run = 0;
        for (const char c : text) {
            run = (c >= 'a' && c <= 'z') ? run + 1 : 0;
            if (run == 3) return true;
        }
        return false;
    };
    const struct {
        int language;
        std::set<int> shared;
    } languages[] = {
        {LANGUAGE_CZECH,
         {TEXT_CONNECTION_PORT, TEXT_SYNC_RESET, TEXT_MAIN_TITLE, TEXT_SHAPE_SINE, TEXT_UNIT_COS}},
        {LANGUAGE_CHINESE, {TEXT_MAIN_TITLE, TEXT_UNIT_COS}},
    };
    std::vector<int> ids;
    for (int id = 1; id <= TEXT_COUNT; ++id) ids.push_back(id);
    for (int id = TEXT_OWN_FIRST; id <= TEXT_OWN_LAST; ++id) ids.push_back(id);
    for (const auto& l : languages) {
        for (int id : ids) {
            const std::string english = GetTextIn(LANGUAGE_ENGLISH, id);
            if (l.shared.count(id) != 0 || !hasWord(english)) continue;
            EXPECT_NE(GetTextIn(l.language, id), english) << l.language << "/" << id;
        }
    }
}

TEST(TextCatalogue, GetTextFollowsTheConfiguredLanguage) {
    const ConfigRecord saved = config;
    const struct {
        int language;
        const char* text35;
    } cases[] = {{LANGUAGE_CZECH, "Čeština"},
                 {LANGUAGE_ENGLISH, "Czech"},
                 {LANGUAGE_CHINESE, "捷克语"},
                 {0, ""},
                 {2, ""}};
    for (const auto& c : cases) {
        config.language = c.language;
        EXPECT_STREQ(GetText(TEXT_LANGUAGE_CZECH), c.text35) << c.language;
        EXPECT_STREQ(GetText(0), "");
        EXPECT_STREQ(GetText(153), "");
    }
    config = saved;
}

}  // namespace
