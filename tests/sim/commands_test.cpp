// Every command of each model's command file is understood by that model, and a set followed by its
// query gives back the value set.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>

#include "sim/instrument.h"
#include "sim/scpi.h"

namespace sim {
namespace {

struct Command {
    std::string set, query;
    bool hasSet = false, hasQuery = false;
};

// Cuts a comment: ';' at the start of a line or after a blank (a SCPI chain "A;:B" is no comment).
std::string StripComment(const std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == ';' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

// Reads the command file as the format describes it: [number], set = ..., query = ..., ';' comments.
std::map<int, Command> ReadCommandFile(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::map<int, Command> out;
    int current = -1;
    std::string line;
    while (std::getline(in, line)) {
        line = std::string(scpi::Trim(StripComment(line)));
        if (line.empty()) continue;
        if (line.front() == '[') {
            std::string name = line.substr(1, line.find(']') - 1);
            current = name == "device" ? -1 : std::stoi(name);
            if (current >= 0) out[current];
            continue;
        }
        auto eq = line.find('=');
        if (current < 0 || eq == std::string::npos) continue;
        std::string key(scpi::Trim(line.substr(0, eq)));
        std::string value(scpi::Trim(line.substr(eq + 1)));
        if (key == "set") out[current].set = value, out[current].hasSet = true;
        if (key == "query") out[current].query = value, out[current].hasQuery = true;
    }
    return out;
}

// What a command number is given and what its query must then answer.
struct Sample {
    int first, last;
    const char* arg;          // "" : sent without argument
    const char* expect = "";  // "" : the argument itself; for a query-only command nothing is checked
};

// Q417 and 6003 share one command family.
const std::vector<Sample> kPowerSamples = {
    {0, 0, ""},
    {1, 3, "230.5"},
    {4, 6, "2.5"},
    {7, 12, "45.5"},
    {13, 18, "OFF"},
    {19, 19, "60"},
    {22, 23, ""},
    {24, 24, "ON"},
    {25, 25, ""},
    {29, 31, ""},
    {32, 34, ""},
    {100, 102, "100"},
    {103, 105, "2"},
    {106, 111, "90"},
    {112, 117, "OFF"},
    {118, 120, "50"},
    {121, 123, "0.5"},
    {124, 124, "55"},
    {125, 125, "0.5,1,2,3,0.25"},
    {126, 126, "IN3"},
    {127, 127, "ON"},
    {128, 128, "REP"},
    {129, 129, ""},
    {130, 135, "30"},
    {200, 202, "230"},
    {203, 205, "5"},
    {206, 211, "10"},
    {212, 217, "OFF"},
    {218, 218, "51"},
    {219, 219, "2.5"},
    {220, 225, "RECT"},
    {226, 231, "20"},
    {232, 237, "25"},
    {300, 302, "100"},
    {303, 305, "0.5"},
    {306, 311, "15"},
    {312, 317, "OFF"},
    {318, 318, "65"},
    {319, 321, "25"},
    {322, 324, "0.1"},
    {325, 325, "150"},
    {401, 403, "-100"},
    {404, 406, "-1.5"},
    {407, 412, "OFF"},
};

const std::vector<Sample> kFlukeSamples = {
    {0, 0, ""},
    {1, 3, "230.5"},
    {4, 6, "0.75"},
    {7, 7, ""},
    {8, 12, "-45.5"},
    {13, 18, "ON"},
    {19, 19, "50"},
    {22, 23, ""},
    {24, 24, "ON"},
    {25, 25, ""},
    {29, 31, ""},
    {32, 62, ""},
    {100, 102, "120"},
    {103, 105, "0.5"},
    {106, 106, ""},
    {107, 111, "60"},
    {112, 117, "ON"},
    {118, 123, "80,0.01,0.02,0.01,0.5"},
    {124, 124, "61"},
    {126, 127, ""},
    {129, 129, ""},
    {130, 135, "PHAS,45"},
    {136, 141, "3"},
    {142, 145, ""},
    {146, 151, "EREP"},
    {200, 202, "100"},
    {203, 205, "0.3"},
    {206, 206, ""},
    {207, 211, "-30"},
    {212, 217, "OFF"},
    {218, 218, "62"},
    {219, 219, ""},
    {220, 225, "SQU"},
    {226, 231, "20,5"},
    {232, 237, "33.3"},
    {300, 302, "200"},
    {303, 305, "0.9"},
    {306, 306, ""},
    {307, 311, "100"},
    {312, 317, "ON"},
    {318, 318, "63"},
    {319, 321, "ON,50,1000", "50"},
    {322, 324, "ON,0.2,1000", "0.2"},
    {325, 325, ""},
    {600, 602, ""},
    // The limits the range must cover; the query answers the chosen range's own limits.
    {603, 605, "200,360", "0,360"},
    {606, 608, "2,5", "0.5,5"},
    {609, 620, "ON"},
};

const Sample* Find(const std::vector<Sample>& samples, int number) {
    for (const auto& s : samples)
        if (number >= s.first && number <= s.last) return &s;
    return nullptr;
}

// The answer matches what was set: numbers by value, ON/OFF also as 1/0, words exactly.
void ExpectAnswer(const std::string& expect, const std::string& answer, const std::string& what) {
    auto want = scpi::SplitParameters(expect);
    auto got = scpi::SplitParameters(answer);
    ASSERT_EQ(want.size(), got.size()) << what << " answered " << answer;
    for (std::size_t i = 0; i < want.size(); ++i) {
        auto w = scpi::ParseNumber(want[i]);
        auto g = scpi::ParseNumber(got[i]);
        if (w) {
            ASSERT_TRUE(g) << what << " answered " << answer;
            EXPECT_NEAR(*g, *w, 1e-9 * std::max(1.0, std::fabs(*w))) << what;
        } else if (want[i] == "ON" || want[i] == "OFF") {
            bool on = want[i] == "ON";
            EXPECT_TRUE(got[i] == (on ? "ON" : "OFF") || got[i] == (on ? "1" : "0"))
                << what << ": " << answer;
        } else {
            EXPECT_EQ(got[i], want[i]) << what;
        }
    }
}

struct FileCase {
    const char* model;
    const char* file;
    const std::vector<Sample>* samples;
};

void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.model;
}

class CommandFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(CommandFile, EveryCommandIsUnderstoodAndASetReadsBack) {
    const FileCase& c = GetParam();
    auto instrument = Instrument::Create(c.model);  // strict: the file uses no set the pages refuse
    auto commands = ReadCommandFile(c.file);
    ASSERT_GT(commands.size(), 100u);
    for (const auto& [number, command] : commands) {
        // The flicker sheet's mode switches fluctuation on, which a unit without a harmonic refuses
        // (the program sends it only to units with one): each unit gets one first.
        constexpr int kFlickerModeFirst = 57;
        if (c.samples == &kFlukeSamples && number == kFlickerModeFirst)
            for (const char* kind : {"VOLT", "CURR"})
                for (int p = 1; p <= 3; ++p)
                    instrument->execute("PHAS" + std::to_string(p) + ":" + kind + ":MHAR:HARM3 0.01,0");
        const std::string what = std::string(c.file) + " [" + std::to_string(number) + "]";
        const Sample* sample = Find(*c.samples, number);
        ASSERT_TRUE(sample) << what << " has no sample in this test";
        ASSERT_TRUE(command.hasSet || command.hasQuery) << what;
        if (command.hasSet) {
            std::string text = command.set;
            if (*sample->arg) text += std::string(" ") + sample->arg;
            EXPECT_FALSE(instrument->execute(text)) << what << " answered a set";
        }
        if (command.hasQuery) {
            auto answer = instrument->execute(command.query);
            ASSERT_TRUE(answer) << what << " gave no answer to " << command.query;
            EXPECT_FALSE(answer->empty()) << what;
            if (command.hasSet && *sample->arg)
                ExpectAnswer(*sample->expect ? sample->expect : sample->arg, *answer, what);
        }
        ASSERT_TRUE(instrument->errors().empty()) << what << ": " << instrument->errors().front();
    }
}

INSTANTIATE_TEST_SUITE_P(Models, CommandFile,
                         ::testing::Values(FileCase{"Q417", "DD_Q417.ini", &kPowerSamples},
                                           FileCase{"F6003", "DD_F6003.ini", &kPowerSamples},
                                           FileCase{"F6100", "DD_F6100.ini", &kFlukeSamples},
                                           FileCase{"F6105", "DD_F6100.ini", &kFlukeSamples}),
                         [](const auto& info) { return std::string(info.param.model); });

// The harmonic texts the program builds itself rather than taking them from the file.
TEST(CompleteTexts, HarmonicFormsOfEachModelReadBack) {
    struct Case {
        const char* model;
        const char* set;
        const char* query;
        const char* expect;
    } cases[] = {
        {"Q417", "PHAR:VOLT2:HARM3 12.5", "PHAR:VOLT2:HARM3?", "12.5"},
        {"Q417", "PHAR:CURR1:HARM50:PHAS 270", "PHAR:CURR1:HARM50:PHAS?", "270"},
        {"Q417", "", "PHAR:VOLT1:HARM1?", "100"},
        {"F6003", "PHAR:CURR3:HARM63 7", "PHAR:CURR3:HARM63?", "7"},
        {"F6100", "PHAS2:VOLT:MHAR:HARM7 3.5,0", "PHAS2:VOLT:MHAR:HARM7:AMPL?", "3.5"},
        {"F6100", "PHAS3:CURR:MHAR:HARM100 0.1,-90", "PHAS3:CURR:MHAR:HARM100:PANG?", "-90"},
        {"F6100", "PHAS1:VOLT:MHAR:HARM5 0.0,0.0", "PHAS1:VOLT:MHAR:HARM5?", "0,0"},
        // Harmonic 1 is the unit's level, in volts; harmonic 0 is DC.
        {"F6100", "", "PHAS1:VOLT:MHAR:HARM1:AMPL?", "120"},
        {"F6100", "PHAS1:VOLT:MHAR:HARM0 2.5,0", "PHAS1:VOLT:MHAR:HARM0? AMPL", "2.5"},
        {"F6105", "PHAS1:CURR:FHAR:FLUC9 ON", "PHAS1:CURR:FHAR:FLUC9?", "1"},
    };
    for (const auto& c : cases) {
        auto instrument = Instrument::Create(c.model);
        if (*c.set) {
            EXPECT_FALSE(instrument->execute(c.set));
        }
        auto answer = instrument->execute(c.query);
        ASSERT_TRUE(answer) << c.query;
        ExpectAnswer(c.expect, *answer, std::string(c.model) + " " + c.query);
        EXPECT_TRUE(instrument->errors().empty()) << c.model << " " << c.set;
    }
}

// The manual lists HARMonic<n>:AMPLitude and :PANGle as queries only: a 6100 refuses single sets of
// them unless made lenient, and takes the documented pair form.
TEST(CompleteTexts, A6100RefusesTheSetsListedAsQueriesUnlessMadeLenient) {
    auto lenient = Instrument::Create("F6100");
    lenient->setStrict(false);
    lenient->execute("PHAS2:VOLT:MHAR:HARM7:AMPL 3.5");
    EXPECT_EQ(lenient->execute("PHAS2:VOLT:MHAR:HARM7:AMPL?"), "3.5E0");
    EXPECT_TRUE(lenient->errors().empty());

    auto instrument = Instrument::Create("F6100");  // strict, as every simulator starts
    auto before = instrument->snapshot();
    instrument->execute("PHAS2:VOLT:MHAR:HARM7:AMPL 3.5");
    instrument->execute("PHAS3:CURR:MHAR:HARM100:PANG -90");
    EXPECT_EQ(instrument->snapshot(), before);
    EXPECT_EQ(instrument->errors(), std::vector<std::string>(2, "-113,\"Undefined header\""));
    instrument->execute("*CLS;PHAS2:VOLT:MHAR:HARM7 3.5,-90;PHAS1:CURR:FHAR:FLUC9 ON");
    EXPECT_EQ(
        instrument->execute("PHAS2:VOLT:MHAR:HARM7:AMPL?;PHAS2:VOLT:MHAR:HARM7:PANG?;PHAS1:CURR:FHAR:FLUC9?"),
        "3.5E0;-9.0E1;1");
    EXPECT_TRUE(instrument->errors().empty());
}

TEST(CompleteTexts, HarmonicOrdersStopAtTheModelsCount) {
    for (auto [model, beyond] :
         {std::pair{"Q417", "PHAR:VOLT1:HARM51 1"}, std::pair{"F6003", "PHAR:VOLT1:HARM64 1"},
          std::pair{"F6100", "PHAS1:VOLT:MHAR:HARM101:AMPL 1"}}) {
        auto instrument = Instrument::Create(model);
        instrument->execute(beyond);
        EXPECT_EQ(instrument->errors(), std::vector<std::string>{"-113,\"Undefined header\""}) << model;
    }
}

}  // namespace
}  // namespace sim
