// Expansion without an instrument: the nominals as typed, the class's tolerances and the ones the
// lab sets, and every bad input refused with its message and exit status.
#include "templates/templates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "config/config.h"
#include "i18n/text.h"
#include "map/map_ids.h"
#include "templates/command_line.h"

namespace {

namespace fs = std::filesystem;

TEST(TemplateNominals, AreReadOrRefusedByName) {
    struct Case {
        const char* text;
        bool ok;
    };
    // A number that parses can still be refused: 55 is not an accepted frequency, -5 and 0 are not
    // above zero, and 1e9 is too large. The other refused rows break the syntax or the names: a
    // value missing or not a number, a name given twice, an unknown name, an empty text, a
    // trailing comma, characters after the number.
    constexpr Case cases[] = {
        {"Udin=230,fnom=50", true},
        {"Udin=120,fnom=60,Inom=5", true},
        {"Udin=230,fnom=55", false},
        {"Udin=abc,fnom=50", false},
        {"Udin", false},
        {"Udin=230,Udin=231", false},
        {"Ufoo=1", false},
        {"Udin=-5", false},
        {"Udin=230,Inom=0", false},
        {"", false},
        {"Udin=230,", false},
        {"Udin=1e9", false},
        {"Udin=230x,fnom=50", false},
    };
    for (const Case& c : cases) {
        std::vector<SequenceNominal> n;
        TemplateProblem problem;
        EXPECT_EQ(TPL_ParseNominals(c.text, &n, &problem), c.ok) << c.text;
        if (!c.ok) EXPECT_EQ(problem.textId, TEXT_TEMPLATE_BAD_NOMINAL) << c.text;
    }
    std::vector<SequenceNominal> n;
    TemplateProblem problem;
    ASSERT_TRUE(TPL_ParseNominals("Udin=120,fnom=60,Inom=5", &n, &problem));
    ASSERT_EQ(n.size(), 3u);
    EXPECT_EQ(n[0].name, "Udin");
    EXPECT_EQ(n[0].value, 120);
    EXPECT_EQ(n[2].value, 5);
}

// ASSERT macros need a function that returns void, so a refusal is only recorded here and the
// parse still runs on whatever text the expansion holds. The model defaults to the 6100, so a test
// of another model's angles has to name it.
nlohmann::json expandJson(const char* name, const char* nominals, int accuracyClass, int m = MODEL_F6100) {
    TemplateRequest request;
    request.name = name;
    request.model = m;
    request.accuracyClass = accuracyClass;
    TemplateProblem problem;
    EXPECT_TRUE(TPL_ParseNominals(nominals, &request.nominals, &problem));
    TemplateExpansion out;
    EXPECT_TRUE(TPL_Expand(TPL_FOLDER, request, &out, &problem)) << TPL_ProblemText(problem);
    return nlohmann::json::parse(out.json);
}

// Class A gives the magnitude its ±0.1 % of Udin; class S has no public figure: the reading is left
// out and the file says the lab is to set it.
TEST(TemplateClass, GivesItsToleranceOrLeavesItToTheLab) {
    const nlohmann::json a = expandJson("supply_voltage", "Udin=230,fnom=50", TPL_CLASS_A);
    const nlohmann::json& first = a["points"][0];
    EXPECT_EQ(first["readings"].size(), 3u);
    // 230 × 0.001 = 0.23, an absolute figure. The comparison is exact, so a rounding tail in the
    // file would fail.
    EXPECT_EQ(first["readings"][0]["tolerance"], 0.23);
    EXPECT_EQ(a["procedure"], "Supply voltage magnitude, Class A");
    EXPECT_EQ(a["model"], "6100");
    EXPECT_EQ(a["nominals"]["Udin"], 230);

    const nlohmann::json s = expandJson("supply_voltage", "Udin=230,fnom=50", TPL_CLASS_S);
    int labLines = 0;
    // rfind from position 0 can match only at the start, so this counts the notes that begin with
    // the message, whatever follows it; each comparison adds 0 or 1.
    for (const auto& n : s["notes"])
        labLines +=
            n.get<std::string>().rfind(GetTextIn(LANGUAGE_ENGLISH, TEXT_TEMPLATE_LAB_TOLERANCE), 0) == 0;
    EXPECT_EQ(s["points"][0]["readings"].size(), 0u);
    // Each point has lost its three readings and each loss has its own note: 4 points would give
    // 12 notes.
    EXPECT_EQ(labLines, static_cast<int>(3 * s["points"].size()));

    // Class S of the current magnitude has its own figure, 0.5 % of the reading.
    const nlohmann::json i = expandJson("current_magnitude", "Udin=230,fnom=50,Inom=5", TPL_CLASS_S);
    // This limit scales with the reading, so it stands under a key of its own: 0.5 here is a
    // percentage, not an absolute tolerance.
    EXPECT_EQ(i["points"][0]["readings"][0]["tolerance_percent"], 0.5);
}

// The test states that depend on the nominal frequency take its own values, and the angles are
// written as the model keeps them (a Q417 from 0 to 360 degrees, a 6100 from -180 to 180).
TEST(TemplateValues, FollowTheNominalFrequencyAndTheModel) {
    struct Case {
        const char* nominals;
        int model;
        double f1, u3Phase;
    };
    // The first point lies at 85 % of the nominal frequency: 0.85 × 50 = 42.5 and 0.85 × 60 = 51.
    // The last row repeats the first on the other model, so only the angle changes: -120 + 360 =
    // 240.
    constexpr Case cases[] = {
        {"Udin=230,fnom=50", MODEL_F6100, 42.5, -120},
        {"Udin=120,fnom=60", MODEL_F6100, 51, -120},
        {"Udin=230,fnom=50", MODEL_Q417, 42.5, 240},
    };
    for (const Case& c : cases) {
        const nlohmann::json f = expandJson("power_frequency", c.nominals, TPL_CLASS_A, c.model);
        EXPECT_EQ(f["points"][0]["frequency"], c.f1) << c.nominals;
        EXPECT_EQ(f["points"][0]["channels"]["U3"]["phase"], c.u3Phase) << c.nominals;
        EXPECT_EQ(f["points"][0]["readings"][0]["nominal"], c.f1) << c.nominals;
    }
    // Flicker points refer to the lamp of the nominal voltage.
    EXPECT_EQ(expandJson("flicker", "Udin=120,fnom=60", TPL_CLASS_A)["points"][0]["flicker_lamp"], 120);
    EXPECT_EQ(expandJson("flicker", "Udin=230,fnom=50", TPL_CLASS_A)["points"][0]["flicker_lamp"], 230);
    // A harmonic point sets every order of the template, so an earlier point's order goes off.
    const nlohmann::json h = expandJson("voltage_harmonics", "Udin=230,fnom=50", TPL_CLASS_A);
    EXPECT_EQ(h["points"][1]["channels"]["U1"]["harmonics"]["2"]["amplitude"], 0);
    EXPECT_EQ(h["points"][1]["channels"]["U1"]["harmonics"]["3"]["amplitude"], 10);
    EXPECT_EQ(h["points"][0]["channels"]["U1"]["harmonics"].size(), 99u) << "the first clears every order";
}

// A shipped template's title is the catalogue's, in the operator's language; a lab's own keeps the
// title of its file (the command-line fixture's templates below).
TEST(TemplateTitles, AreInTheOperatorsLanguage) {
    // The language is a global, and other tests here expect English titles, so it has to be put
    // back. The checks before the restore are EXPECTs because a failed ASSERT would return without
    // reaching it.
    const int before = config.language;
    config.language = LANGUAGE_CZECH;
    std::string title;
    for (const TemplateInfo& t : TPL_List(TPL_FOLDER))
        if (t.name == "unbalance") title = t.title;
    EXPECT_EQ(title, "Nesymetrie");
    EXPECT_EQ(expandJson("unbalance", "Udin=230,fnom=50", TPL_CLASS_A)["procedure"], "Nesymetrie, Třída A");
    config.language = before;
}

// Gives each test a fresh folder to run the command in, with one working template, one cut short
// and one whose only point has no name. The two faulty ones separate what the listing rejects from
// what only the expansion rejects.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / "orvanta_make_sequence";
        fs::remove_all(folder_);
        fs::create_directories(folder_ / TPL_FOLDER);
        // TPL_FOLDER is relative: here it names the shipped templates from the working directory,
        // and below folder_ the copy. The tests must therefore be started where the shipped folder
        // can be found.
        fs::copy_file(fs::path(TPL_FOLDER) / "unbalance.json", folder_ / TPL_FOLDER / "unbalance.json");
        std::ofstream(folder_ / TPL_FOLDER / "broken.json") << "{\"title\": \"Broken\", \"points\": [";
        std::ofstream(folder_ / TPL_FOLDER / "no_name.json")
            << R"({"title": "No name", "nominals": ["Udin", "fnom"], "points": [{"sheet": "AC"}]})";
    }
    void TearDown() override { fs::remove_all(folder_); }
    // Takes the words by value because argv needs writable characters. The program name goes in
    // first: argv keeps pointers into the strings, and a later insert could invalidate them.
    int run(std::vector<std::string> words) {
        words.insert(words.begin(), "orvanta");
        std::vector<char*> argv;
        argv.reserve(words.size());
        for (std::string& w : words) argv.push_back(w.data());
        return TemplateFromCommandLine(static_cast<int>(argv.size()), argv.data(), folder_.string());
    }
    std::string out() const { return (folder_ / "out.json").string(); }
    fs::path folder_;
};

TEST_F(CommandLine, WritesTheSequenceOrSaysWhyNot) {
    struct Case {
        std::vector<std::string> words;
        int status;
    };
    const std::string file = out();
    // The usage status covers a request that is wrong in itself: an unknown model or class, a
    // missing nominal or output, a template name that is not in the folder or that holds a path.
    // The not-written status is for a template that exists but is faulty, and for an output folder
    // that does not exist.
    const Case cases[] = {
        {{"--make-sequence", "unbalance", "--nominal", "Udin=230,fnom=50", "--out", file}, TPL_EXIT_WRITTEN},
        {{"--make-sequence", "unbalance", "--nominal", "Udin=230,fnom=50", "--model", "f6105", "--class", "S",
          "--out", file},
         TPL_EXIT_WRITTEN},
        {{"--make-sequence", "unbalance", "--nominal", "Udin=230,fnom=50"}, TPL_EXIT_USAGE},
        {{"--make-sequence", "unbalance", "--nominal", "Udin=230,fnom=50", "--out"}, TPL_EXIT_USAGE},
        {{"--make-sequence", "unbalance", "--nominal", "Udin=230,fnom=55", "--out", file}, TPL_EXIT_USAGE},
        {{"--make-sequence", "unbalance", "--nominal", "Udin=230,fnom=50", "--class", "B", "--out", file},
         TPL_EXIT_USAGE},
        {{"--make-sequence", "unbalance", "--nominal", "Udin=230,fnom=50", "--model", "6200", "--out", file},
         TPL_EXIT_USAGE},
        {{"--make-sequence", "nothing", "--nominal", "Udin=230,fnom=50", "--out", file}, TPL_EXIT_USAGE},
        {{"--make-sequence", "../templates/unbalance", "--nominal", "Udin=230,fnom=50", "--out", file},
         TPL_EXIT_USAGE},
        {{"--make-sequence", "unbalance", "--nominal", "Udin=230", "--out", file}, TPL_EXIT_USAGE},
        {{"--make-sequence", "broken", "--nominal", "Udin=230,fnom=50", "--out", file}, TPL_EXIT_NOT_WRITTEN},
        {{"--make-sequence", "no_name", "--nominal", "Udin=230,fnom=50", "--out", file},
         TPL_EXIT_NOT_WRITTEN},
        {{"--make-sequence", "unbalance", "--nominal", "Udin=230,fnom=50", "--out",
          (folder_ / "missing" / "out.json").string()},
         TPL_EXIT_NOT_WRITTEN},
    };
    // The listing skips broken.json, yet asking for it by name gives the not-written status and
    // not the one for an unknown name. no_name.json is listed, since its fault lies in a point and
    // not in its title.
    std::vector<std::string> titles;
    for (const TemplateInfo& t : TPL_List((folder_ / TPL_FOLDER).string())) titles.push_back(t.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"No name", "Unbalance"})) << "broken.json is no template";
    for (const Case& c : cases) {
        // A file left by an earlier row would otherwise be taken for this row's output.
        fs::remove(file);
        std::string line;
        for (const std::string& w : c.words) line += w + " ";
        EXPECT_EQ(run(c.words), c.status) << line;
        EXPECT_EQ(fs::exists(file), c.status == TPL_EXIT_WRITTEN) << line;
        if (c.status != TPL_EXIT_WRITTEN) continue;
        Sequence s;
        SequenceProblem p;
        // The file must be readable by the sequence loader, not just present. Both rows that write
        // keep all four points, so neither the model nor the class drops one here.
        EXPECT_TRUE(SEQ_Load(file, folder_.string(), &s, &p)) << SEQ_ProblemText(p);
        EXPECT_EQ(s.points.size(), 4u);
        EXPECT_FALSE(s.notes.empty());
    }
}

}  // namespace
