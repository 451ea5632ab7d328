// Every shipped template, expanded for 230 V / 50 Hz and 120 V / 60 Hz, runs to its end on the
// simulated 6100 and Q417 without a refusal, each point's settings standing on the instrument; and
// the points each model cannot produce are the ones left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "config/config.h"
#include "i18n/text.h"
#include "sequence/journal.h"
#include "templates/templates.h"
#include "tests/sequence/sequence_fixture.h"

namespace {

using seqtest::SequenceBench;

constexpr const char* kTemplates[] = {
    "current_harmonics", "current_magnitude", "dips_swells", "flicker",           "interharmonics",
    "power_frequency",   "supply_voltage",    "unbalance",   "voltage_harmonics",
};

struct Nominals {
    const char* text;
    const char* label;
};
constexpr Nominals kNominals[] = {{"Udin=230,fnom=50,Inom=5", "230 V 50 Hz"},
                                  {"Udin=120,fnom=60,Inom=5", "120 V 60 Hz"}};

struct Model {
    const char* sim;
    int model;
};
constexpr Model kModels[] = {{"F6100", MODEL_F6100}, {"Q417", MODEL_Q417}};

bool same(double a, double b) {
    return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b));
}
// An angle a full turn away is the same angle (a Q417 keeps -120 as 240).
bool sameSetting(const SequenceSetting& s, double kept) {
    const bool angle = s.field.size() >= 5 && s.field.compare(s.field.size() - 5, 5, "phase") == 0;
    return angle ? same(std::remainder(kept - s.value, 360.0), 0) : same(kept, s.value);
}

TemplateExpansion expand(const char* name, const char* nominals, int m, int accuracyClass = TPL_CLASS_A) {
    TemplateRequest request;
    request.name = name;
    request.model = m;
    request.accuracyClass = accuracyClass;
    TemplateProblem problem;
    EXPECT_TRUE(TPL_ParseNominals(nominals, &request.nominals, &problem)) << TPL_ProblemText(problem);
    TemplateExpansion out;
    EXPECT_TRUE(TPL_Expand(TPL_FOLDER, request, &out, &problem)) << TPL_ProblemText(problem);
    return out;
}

class TemplateRun : public SequenceBench {
protected:
    // The current point's settings as the instrument took them: each value in `user` as the file
    // asked, the mirror read back from the instrument agreeing with it.
    static void expectPointStands(const SequencePoint& p) {
        for (const SequenceSetting& s : p.settings) {
            EXPECT_TRUE(sameSetting(s, MAP_GetDouble(MAP_USER, s.id, s.channel))) << p.name << " " << s.field;
            EXPECT_NE(MAP_Compare(s.id, s.channel), 2) << p.name << " " << s.field;
        }
    }
    // Runs to the end, giving each reading its nominal; checks every point once it is applied.
    void play(Runner* r, const Sequence& s) {
        double t = 0;
        int checked = -1;
        for (int guard = 0; guard < 200000 && !SEQ_Stopped(r->state); ++guard) {
            if (r->point != checked && r->state == RUN_DWELLING) {
                checked = r->point;
                expectPointStands(s.points[static_cast<std::size_t>(r->point)]);
            }
            if (r->state == RUN_READING) {
                const SequencePoint& p = s.points[static_cast<std::size_t>(r->point)];
                for (std::size_t i = 0; i < p.readings.size(); ++i)
                    if (!r->submitted[i])
                        SEQ_SubmitReading(r, static_cast<int>(i), p.readings[i].nominal.value, t);
            }
            t += 1;
            SEQ_Tick(r, t);
        }
    }
    // Expands `name` for `forModel`, runs it to its end on a fresh simulated `m`, and checks it.
    void runTemplate(const char* name, const Nominals& n, const Model& m, int forModel) {
        SCOPED_TRACE(std::string(name) + " " + n.label + " on " + m.sim +
                     (forModel ? "" : ", made for any model"));
        reset();
        connect(m.sim);
        const TemplateExpansion e = expand(name, n.text, forModel);
        ASSERT_GT(e.kept, 0);
        Sequence s;
        SequencePlan plan;
        load(std::string(name) + ".json", e.json, &s, &plan);
        ASSERT_EQ(s.points.size(), static_cast<std::size_t>(e.kept));
        RunnerOptions options;
        options.journalPath = folder() + "/" + SEQ_JOURNAL_NAME;
        Runner r;
        ASSERT_TRUE(SEQ_Start(&r, s, plan, options, 0))
            << GetTextIn(LANGUAGE_ENGLISH, r.stopText) << r.stopDetail;
        play(&r, s);
        ASSERT_EQ(r.state, RUN_FINISHED) << GetTextIn(LANGUAGE_ENGLISH, r.stopText) << r.stopDetail;
        for (const std::string& error : instrument().errors()) EXPECT_EQ(error.rfind("0,", 0), 0u) << error;
        // Every reading is judged, against a class A tolerance that is not zero.
        std::size_t readings = 0;
        for (const SequencePoint& p : s.points) {
            readings += p.readings.size();
            for (const SequenceReading& reading : p.readings)
                EXPECT_GT(SEQ_ToleranceLimit(reading), 0) << p.name << " " << reading.quantity;
        }
        EXPECT_EQ(r.results.size(), readings);
        EXPECT_TRUE(SEQ_AllPass(r.results));
    }
};

TEST_F(TemplateRun, EveryTemplateRunsOnTheSimulatorAtBothNominals) {
    std::vector<std::string> listed;
    for (const TemplateInfo& t : TPL_List(TPL_FOLDER)) listed.push_back(t.name);
    ASSERT_EQ(listed, std::vector<std::string>(std::begin(kTemplates), std::end(kTemplates)));
    for (const Model& m : kModels)
        for (const Nominals& n : kNominals)
            for (const char* name : kTemplates) runTemplate(name, n, m, m.model);
}

// A file made for no model in particular keeps only what every model produces, with the angles as
// the template has them: it runs on each calibrator as it is.
TEST_F(TemplateRun, AFileForAnyModelRunsOnEachCalibrator) {
    for (const Model& m : kModels)
        for (const char* name : kTemplates) runTemplate(name, kNominals[0], m, MODEL_NONE);
}

// What each model leaves out, by the names of the points: the map's own limits decide, so the same
// template keeps the 200 % swells on a Q417 at 120 V (240 V) and drops them at 230 V (460 V).
struct LeftOutCase {
    const char* name;
    int model;
    const char* nominals;
    std::vector<std::string> leftOut;
};

std::vector<std::string> swells200() {
    std::vector<std::string> out;
    for (const char* c : {"1", "1.5", "2.5", "10", "30", "150"})
        out.push_back(std::string("swell 200 % ") + c + " cycles");
    return out;
}
std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
const std::vector<std::string> kInterruptions = {"interruption U1", "interruption U2", "interruption U3"};
const std::vector<std::string> kPhaseSwells = {"swell U1 130 %", "swell U2 130 %", "swell U3 150 %"};

TEST(TemplateLeftOut, ThePointsAModelCannotProduceAreLeftOutWithTheReason) {
    const LeftOutCase cases[] = {
        {"dips_swells", MODEL_F6100, "Udin=230,fnom=50", plus(swells200(), {"swell U3 150 %"})},
        {"dips_swells", MODEL_Q417, "Udin=230,fnom=50",
         plus(plus(swells200(), kInterruptions), kPhaseSwells)},
        {"dips_swells", MODEL_Q417, "Udin=120,fnom=60", kInterruptions},
        {"dips_swells", MODEL_F6003, "Udin=230,fnom=50",
         plus(plus(swells200(), kInterruptions), kPhaseSwells)},
        {"interharmonics", MODEL_Q417, "Udin=230,fnom=50", {"49.5·f1 1 %"}},
        {"interharmonics", MODEL_F6100, "Udin=230,fnom=50", {}},
        {"flicker", MODEL_F6100, "Udin=230,fnom=50", {"Pst 1 at 4000 cpm (4800 at 60 Hz)"}},
        {"flicker", MODEL_Q417, "Udin=120,fnom=60", {}},
        // No model: a point stays only when every model produces it.
        {"interharmonics", MODEL_NONE, "Udin=230,fnom=50", {"49.5·f1 1 %"}},
        {"flicker", MODEL_NONE, "Udin=230,fnom=50", {"Pst 1 at 4000 cpm (4800 at 60 Hz)"}},
    };
    for (const LeftOutCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.model) + " " + c.nominals);
        const MapStructure userBefore = user;
        model = MODEL_NONE;
        const TemplateExpansion e = expand(c.name, c.nominals, c.model);
        EXPECT_EQ(model, MODEL_NONE);
        // Byte for byte, padding included: the record was copied back whole.
        // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
        EXPECT_EQ(std::memcmp(&user, &userBefore, sizeof user), 0) << "the map is as it was";
        const nlohmann::json file = nlohmann::json::parse(e.json);
        std::vector<std::string> names;
        for (const auto& p : file["points"]) names.push_back(p["name"]);
        std::vector<std::string> notes;
        for (const auto& n : file["notes"]) notes.push_back(n);
        std::string why;
        for (const std::string& w : e.leftOutWhy) why += w + "\n";
        EXPECT_EQ(e.leftOut, static_cast<int>(c.leftOut.size())) << why;
        for (const std::string& out : c.leftOut) {
            EXPECT_EQ(std::count(names.begin(), names.end(), out), 0) << out;
            const std::string line =
                GetTextIn(LANGUAGE_ENGLISH, TEXT_TEMPLATE_LEFT_OUT) + ("\"" + out + "\" (");
            EXPECT_EQ(std::count_if(notes.begin(), notes.end(),
                                    [&](const std::string& n) { return n.rfind(line, 0) == 0; }),
                      1)
                << out;
        }
    }
}

}  // namespace
