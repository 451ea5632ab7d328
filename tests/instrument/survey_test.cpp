// "Check the instrument": every command of the model's file once, against the simulated calibrators.
#include "instrument/survey.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "bench_fixture.h"
#include "instrument/commands.h"

namespace {

using insttest::Bench;

class SurveyOnEveryModel : public insttest::EveryModel {};
class SurveyTest : public Bench {};

std::string describe(const SurveyRow& r) {
    return std::to_string(r.command) + (r.query ? " query " : " set ") + r.sent + " -> " + r.answer + " " +
           r.error;
}

// The rows of one verdict, described, for a failure message that names them.
std::vector<std::string> rowsWith(const Survey& s, SurveyVerdict v) {
    std::vector<std::string> out;
    for (const SurveyRow& r : s.rows)
        if (r.verdict == v) out.push_back(describe(r));
    return out;
}

// The properties whose answers differ between two snapshots, as "name: before -> after".
std::vector<std::string> changed(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after) {
    std::vector<std::string> out;
    for (const auto& [name, value] : after) {
        const auto it = before.find(name);
        if (it == before.end() || it->second != value)
            out.push_back(name + ": " + (it == before.end() ? "-" : it->second) + " -> " + value);
    }
    return out;
}

const SurveyRow* rowOf(const Survey& s, int command, bool query) {
    for (const SurveyRow& r : s.rows)
        if (r.command == command && r.query == query) return &r;
    return nullptr;
}

// A strict calibrator accepts everything the survey sends, and is left as it was found, outputs off.
TEST_P(SurveyOnEveryModel, AStrictCalibratorGivesACleanReportAndIsLeftAsItWas) {
    sim::Instrument& calibrator = place(simModel());
    calibrator.setStrict(true);
    const auto before = calibrator.snapshot();
    const Survey s = SurveyInstrument(INTERFACE_GPIB, std::to_string(insttest::kAddress).c_str());
    ASSERT_TRUE(s.found);
    EXPECT_EQ(s.model, GetParam().model);
    EXPECT_FALSE(s.checksum.empty());
    EXPECT_NE(s.commandFile.find(".ini"), std::string::npos);
    EXPECT_TRUE(rowsWith(s, SurveyVerdict::Refused).empty())
        << ::testing::PrintToString(rowsWith(s, SurveyVerdict::Refused));
    EXPECT_TRUE(rowsWith(s, SurveyVerdict::NoAnswer).empty())
        << ::testing::PrintToString(rowsWith(s, SurveyVerdict::NoAnswer));
    // Every query was asked, and the sets went back with what the instrument reported.
    EXPECT_GT(rowsWith(s, SurveyVerdict::Accepted).size(), 40u);
    EXPECT_TRUE(changed(before, calibrator.snapshot()).empty())
        << ::testing::PrintToString(changed(before, calibrator.snapshot()));
    EXPECT_TRUE(calibrator.errors().empty()) << ::testing::PrintToString(calibrator.errors());
    EXPECT_EQ(instrumentHandle, -1);
    EXPECT_TRUE(insttest::messages.empty());
}
INSTANTIATE_TEST_SUITE_P(Models, SurveyOnEveryModel, ::testing::ValuesIn(insttest::kSimModels),
                         insttest::SimModelName);

TEST_F(SurveyTest, TheOutputsGoOffFirstAndStayOff) {
    place("F6100");
    instrument().execute("OUTP:STAT ON");
    const Survey s = SurveyInstrument(INTERFACE_GPIB, "7");
    ASSERT_FALSE(s.rows.empty());
    EXPECT_EQ(s.rows.front().sent, "OUTP:STAT OFF");
    // The first set the survey sends, right after the identification.
    const std::vector<std::string> log = instrument().log();
    const auto set = std::find_if(log.begin() + 1, log.end(),
                                  [](const std::string& m) { return m.find('?') == std::string::npos; });
    ASSERT_NE(set, log.end());
    EXPECT_EQ(*set, "OUTP:STAT OFF");
    EXPECT_EQ(instrument().number("output"), 0.0);
    EXPECT_EQ(rowOf(s, CMD_OUTPUT, true)->answer, "0");
}

// A command the calibrator does not know is named refused, with the status that said so.
TEST_F(SurveyTest, ARemovedCommandIsReportedRefused) {
    struct Case {
        const char* header;
        bool set, query;
        int command;
        bool refusedQuery;  // else the set is refused
    } cases[] = {
        {"SOUR:FREQ", false, true, CMD_AC_FREQUENCY, true},
        {"SOUR:PHAS2:VOLT:PHAS", true, false, CMD_AC_PHASE + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        reset();
        place("F6100").setStrict(true);
        ASSERT_TRUE(instrument().removeCommand(c.header, c.set, c.query));
        DD_timeout(2);
        const Survey s = SurveyInstrument(INTERFACE_GPIB, "7");
        const SurveyRow* row = rowOf(s, c.command, c.refusedQuery);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->verdict, SurveyVerdict::Refused);
        EXPECT_EQ(row->error, "*ESR? 32 (command error)");
        // The only refusals are the removed command's.
        for (const SurveyRow& r : s.rows) {
            if (r.verdict == SurveyVerdict::Refused) {
                EXPECT_EQ(r.sent.rfind(c.header, 0), 0u) << describe(r);
            }
        }
        EXPECT_TRUE(rowsWith(s, SurveyVerdict::NoAnswer).empty());
    }
}

TEST_F(SurveyTest, ACalibratorThatGoesAwayEndsTheSurveyAtOnce) {
    place("F6100");
    instrument().injectFault(sim::Fault::disconnectAfter(12));
    const Survey s = SurveyInstrument(INTERFACE_GPIB, "7");
    const auto silent = std::find_if(s.rows.begin(), s.rows.end(),
                                     [](const SurveyRow& r) { return r.verdict == SurveyVerdict::NoAnswer; });
    ASSERT_NE(silent, s.rows.end());
    // Nothing more was sent: every later row says why.
    for (auto r = silent + 1; r != s.rows.end(); ++r) EXPECT_EQ(r->error, SURVEY_GONE) << describe(*r);
    EXPECT_GT(s.rows.end() - silent, 100);
    EXPECT_EQ(instrumentHandle, -1);
}

TEST_F(SurveyTest, NoKnownCalibratorNoSurvey) {
    ddriver::UseSettingsText("[gpib]\n");  // real hardware that is not there
    const Survey s = SurveyInstrument(INTERFACE_GPIB, "7");
    EXPECT_FALSE(s.found);
    EXPECT_TRUE(s.rows.empty());
    EXPECT_EQ(instrumentHandle, -1);
}

}  // namespace
