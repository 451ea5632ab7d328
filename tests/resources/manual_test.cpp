// The operator's manuals: each language's Markdown source has the title and chapters below, every
// picture it shows is a screenshot of its own language that exists, and the PDF typeset from it lies
// beside the program with its fonts (CJK for Chinese) and its pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kManualDir = fs::path(ORVANTA_SOURCE_DIR) / "docs" / "manual";

struct Manual {
    const char* code;     // Orvanta_<code>.md and .pdf
    const char* screens;  // its pictures: screens/<screens>/
    const char* title;
    std::vector<std::string> chapters;
};

void PrintTo(const Manual& manual, std::ostream* out) {
    *out << manual.code;
}

const std::vector<Manual>& Manuals() {
    static const std::vector<Manual> manuals = {
        {"EN",
         "en",
         "Orvanta — Operator's Manual",
         {"Getting started", "Connecting a calibrator", "The main window", "Entering values",
          "The tab sheets", "Lamps, powers and drawings", "The editors", "Presets", "Options",
          "Verification sequences", "Files the program keeps", "Safety and behaviour you can rely on",
          "Troubleshooting"}},
        {"CZ",
         "cz",
         "Orvanta — Příručka obsluhy",
         {"Začínáme", "Připojení kalibrátoru", "Hlavní okno", "Zadávání hodnot", "Záložky",
          "Kontrolky, výkony a grafy", "Editory", "Předvolby", "Možnosti", "Ověřovací sekvence",
          "Soubory, které program uchovává", "Bezpečnost a chování, na které se můžete spolehnout",
          "Řešení problémů"}},
        {"CH",
         "ch",
         "Orvanta — 操作手册",
         {"入门", "连接校准器", "主窗口", "输入数值", "选项卡", "指示灯、功率和图形", "编辑器", "预设",
          "选项", "验证序列", "程序保存的文件", "可靠的安全措施与行为", "故障排除"}},
    };
    return manuals;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a Markdown text shows: its headings by level and the paths of its pictures, outside fenced
// code blocks.
struct Outline {
    std::vector<std::pair<int, std::string>> headings;
    std::vector<std::string> pictures;
};

Outline OutlineOf(const std::string& markdown) {
    static const std::regex heading(R"(^(#{1,6})[ \t]+(.*?)[ \t#]*$)");
    static const std::regex picture(R"(!\[[^\]]*\]\(\s*([^)\s]+))");
    Outline outline;
    std::istringstream lines(markdown);
    std::string line, fence;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t indent = line.find_first_not_of(' ');
        const std::string trimmed = indent == std::string::npos ? "" : line.substr(indent);
        const std::string opener = trimmed.substr(0, 3);
        if (opener == "```" || opener == "~~~") {
            if (fence.empty())
                fence = opener;
            else if (opener == fence)
                fence.clear();
            continue;
        }
        if (!fence.empty()) continue;
        std::smatch m;
        if (std::regex_match(line, m, heading)) outline.headings.emplace_back(m[1].length(), m[2].str());
        for (auto it = std::sregex_iterator(line.begin(), line.end(), picture); it != std::sregex_iterator();
             ++it)
            outline.pictures.push_back((*it)[1].str());
    }
    return outline;
}

TEST(ManualOutline, ReadsHeadingsAndPicturesButNotInsideCode) {
    const Outline o = OutlineOf(
        "# Title\n"
        "Text ![A](screens/en/a.png) and ![B](screens/en/b.png \"tip\")\n"
        "## Chapter ##\n"
        "```\n"
        "# not a heading\n"
        "![not a picture](screens/en/c.png)\n"
        "```\n"
        "#no space is no heading\n"
        "### Section\r\n");
    const std::vector<std::pair<int, std::string>> headings = {{1, "Title"}, {2, "Chapter"}, {3, "Section"}};
    EXPECT_EQ(o.headings, headings);
    EXPECT_EQ(o.pictures, (std::vector<std::string>{"screens/en/a.png", "screens/en/b.png"}));
}

class EachManual : public ::testing::TestWithParam<Manual> {
protected:
    fs::path Source() const { return kManualDir / (std::string("Orvanta_") + GetParam().code + ".md"); }
    // Typeset at build time beside the program, where the tests run.
    fs::path Pdf() const { return fs::current_path() / (std::string("Orvanta_") + GetParam().code + ".pdf"); }
};

TEST_P(EachManual, HasItsTitleAndChapters) {
    ASSERT_TRUE(fs::exists(Source())) << Source();
    const Outline o = OutlineOf(ReadFile(Source()));
    std::vector<std::string> titles, chapters;
    for (const auto& [level, text] : o.headings) {
        if (level == 1) titles.push_back(text);
        if (level == 2) chapters.push_back(text);
    }
    EXPECT_EQ(titles, std::vector<std::string>{GetParam().title});
    EXPECT_EQ(chapters, GetParam().chapters);
}

TEST_P(EachManual, ShowsOnlyScreenshotsOfItsLanguageThatExist) {
    const Outline o = OutlineOf(ReadFile(Source()));
    EXPECT_FALSE(o.pictures.empty());
    const std::string folder = std::string("screens/") + GetParam().screens + "/";
    for (const std::string& picture : o.pictures) {
        EXPECT_EQ(picture.rfind(folder, 0), 0U) << picture;
        EXPECT_TRUE(fs::is_regular_file(kManualDir / picture)) << picture;
    }
}

TEST_P(EachManual, IsTypesetWithItsFontsAndPictures) {
    ASSERT_TRUE(fs::exists(Pdf())) << Pdf();
    const std::string pdf = ReadFile(Pdf());
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0U);
    EXPECT_NE(pdf.find("DejaVuSans"), std::string::npos);
    // Without a CJK font the Chinese text would print as empty boxes.
    if (std::string(GetParam().code) == "CH") {
        EXPECT_NE(pdf.find("WenQuanYi"), std::string::npos);
    }
    // Every picture is embedded once, however often it is shown.
    const Outline o = OutlineOf(ReadFile(Source()));
    const std::set<std::string> pictures(o.pictures.begin(), o.pictures.end());
    std::size_t images = 0;
    for (std::size_t at = pdf.find("/Subtype /Image"); at != std::string::npos;
         at = pdf.find("/Subtype /Image", at + 1))
        ++images;
    EXPECT_EQ(images, pictures.size());
}

INSTANTIATE_TEST_SUITE_P(Languages, EachManual, ::testing::ValuesIn(Manuals()),
                         [](const ::testing::TestParamInfo<Manual>& info) {
                             return std::string(info.param.code);
                         });

}  // namespace
