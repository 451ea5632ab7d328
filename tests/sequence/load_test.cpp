// Loading and planning: every fault names the file, the line and the field, and a sequence that
// loads gives the settings it says.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "config/config.h"
#include "editors/flicker_tables.h"
#include "i18n/text_ids.h"
#include "map/map.h"
#include "sequence/report.h"
#include "sequence/runner.h"
#include "tests/sequence/sequence_fixture.h"

namespace {

using seqtest::SequenceBench;

// A valid file whose second point is replaced by each case's text.
std::string withPoint(const std::string& point) {
    return "{\n"
           "  \"procedure\": \"PQ magnitude\",\n"
           "  \"nominals\": {\"Udin\": 230, \"fnom\": 50},\n"
           "  \"points\": [\n"
           "    {\"name\": \"first\", \"sheet\": \"AC\"},\n" +
           point +
           "\n  ]\n"
           "}\n";
}

TEST_F(SequenceBench, AFaultNamesTheFileTheLineAndTheField) {
    // The expected line is where the faulty key or value stands; for a missing field it is the
    // line of the object that lacks it. For a key given twice it is the line of the second one.
    // Text that is not JSON has no field to name, so its field is empty.
    struct Case {
        const char* what;
        std::string text;
        int line;
        const char* field;
        int textId;
    } cases[] = {
        {"not JSON", withPoint("    {\"name\": \"b\", \"sheet\": \"AC\",,}"), 6, "", TEXT_SEQ_MALFORMED},
        {"unknown key in a point",
         withPoint("    {\"name\": \"b\",\n     \"sheet\": \"AC\",\n     \"setle\": 2}"), 8,
         "points[1].setle", TEXT_SEQ_UNKNOWN_KEY},
        {"unknown top-level key", "{\"procedure\": \"p\",\n \"point\": []}", 2, "point",
         TEXT_SEQ_UNKNOWN_KEY},
        {"unknown channel",
         withPoint(
             "    {\"name\": \"b\", \"sheet\": \"AC\",\n     \"channels\": {\"U4\": {\"amplitude\": 1}}}"),
         7, "points[1].channels.U4", TEXT_SEQ_UNKNOWN_KEY},
        {"a field of another sheet",
         withPoint(
             "    {\"name\": \"b\", \"sheet\": \"AC\",\n     \"channels\": {\"U1\": {\"harmonics\": {}}}}"),
         7, "points[1].channels.U1.harmonics", TEXT_SEQ_UNKNOWN_KEY},
        {"missing name", withPoint("    {\"sheet\": \"AC\"}"), 6, "points[1].name", TEXT_SEQ_MISSING_FIELD},
        {"unknown sheet", withPoint("    {\"name\": \"b\", \"sheet\": \"ACX\"}"), 6, "points[1].sheet",
         TEXT_SEQ_BAD_VALUE},
        {"text for a number", withPoint("    {\"name\": \"b\", \"sheet\": \"AC\",\n     \"dwell\": true}"), 7,
         "points[1].dwell", TEXT_SEQ_BAD_VALUE},
        {"negative settle", withPoint("    {\"name\": \"b\", \"sheet\": \"AC\", \"settle\": -1}"), 6,
         "points[1].settle", TEXT_SEQ_BAD_VALUE},
        {"bad expression",
         withPoint(
             "    {\"name\": \"b\", \"sheet\": \"AC\",\n     \"channels\": {\"U1\":\n       {\"amplitude\": "
             "\"0.8 * Unom\"}}}"),
         8, "points[1].channels.U1.amplitude", TEXT_SEQ_BAD_EXPRESSION},
        {"reading without tolerance",
         withPoint("    {\"name\": \"b\", \"sheet\": \"AC\", \"readings\": [\n      {\"quantity\": \"U\", "
                   "\"nominal\": \"Udin\"}]}"),
         7, "points[1].readings[0].tolerance", TEXT_SEQ_MISSING_FIELD},
        {"key given twice", withPoint("    {\"name\": \"b\", \"sheet\": \"AC\",\n     \"sheet\": \"DC\"}"), 7,
         "points[1].sheet", TEXT_SEQ_BAD_VALUE},
        {"missing preset", withPoint("    {\"name\": \"b\", \"sheet\": \"AC\", \"preset\": \"nothing.bin\"}"),
         6, "points[1].preset", TEXT_SEQ_PRESET_MISSING},
        {"preset outside the data folder",
         withPoint("    {\"name\": \"b\", \"sheet\": \"AC\", \"preset\": \"../outside.bin\"}"), 6,
         "points[1].preset", TEXT_SEQ_PRESET_OUTSIDE},
        {"absolute preset path",
         withPoint("    {\"name\": \"b\", \"sheet\": \"AC\", \"preset\": \"/etc/passwd\"}"), 6,
         "points[1].preset", TEXT_SEQ_PRESET_OUTSIDE},
        {"no points", "{\"procedure\": \"p\", \"points\": []}", 1, "points", TEXT_SEQ_MISSING_FIELD},
    };
    // The data folder is data/; a preset beside it, of the right size: only the path keeps it out.
    const std::string data = folder() + "/data";
    std::filesystem::create_directories(data);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before any case is loaded.
    std::ofstream(folder() + "/outside.bin") << std::string(MAP_FILE_SIZE, '\0');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = write("bad.json", c.text);
        Sequence sequence;
        SequenceProblem problem;
        // The folder given for presets is data, one level below folder(), so "../outside.bin"
        // taken from there leads to the file just written.
        ASSERT_FALSE(SEQ_Load(path, data, &sequence, &problem));
        EXPECT_EQ(problem.file, path);
        EXPECT_EQ(problem.line, c.line);
        EXPECT_EQ(problem.field, c.field);
        EXPECT_EQ(problem.textId, c.textId);
        // The message the operator reads starts with the file and line.
        EXPECT_EQ(SEQ_ProblemText(problem).rfind(path + ":" + std::to_string(c.line) + ": ", 0), 0u)
            << SEQ_ProblemText(problem);
    }
}

TEST_F(SequenceBench, AFileThatCannotBeReadSaysSo) {
    Sequence sequence;
    SequenceProblem problem;
    // No file of this name is written here. With nothing to parse there is no line or field to
    // compare, so only the kind of problem is checked.
    EXPECT_FALSE(SEQ_Load(folder() + "/none.json", folder(), &sequence, &problem));
    EXPECT_EQ(problem.textId, TEXT_SEQ_CANNOT_READ);
}

// The settings of a point reach the map variables of its sheet; nominals work in every number.
TEST_F(SequenceBench, APointGivesTheSettingsOfItsSheet) {
    Sequence s;
    SequenceProblem problem;
    // The text is passed directly and "mem.json" is only the name it goes by; no such file is
    // written.
    ASSERT_TRUE(SEQ_LoadText(R"({"procedure": "p", "nominals": {"Udin": 230, "fnom": 50},
      "points": [
        {"name": "h", "sheet": "harmonic", "frequency": "fnom", "modulation_frequency": 2,
         "channels": {"U2": {"amplitude": "Udin", "phase": -120, "on": false,
                              "harmonics": {"3": {"amplitude": 10, "phase": 180}},
                              "modulation": {"shape": "sine", "depth": 10, "duty": 50}}}},
        {"name": "d", "sheet": "dip", "dip": {"t1": 1, "repeat": 2, "sync": true},
         "channels": {"I1": {"amplitude": 5, "dip": {"level": 20, "angle": 90}}}},
        {"name": "f", "sheet": "flicker", "flicker_rate": 110, "channels": {"U1": {"flicker": {"pst": 1}}}}
      ]})",
                             "mem.json", folder(), &s, &problem))
        << SEQ_ProblemText(problem);
    ASSERT_EQ(s.points.size(), 3u);
    // Reduces each setting to id, channel and value. The vectors are then compared element by
    // element, so the order of the settings is checked as well as their values.
    const auto settings = [](const SequencePoint& p) {
        std::vector<std::tuple<int, int, double>> out;
        for (const SequenceSetting& x : p.settings) out.emplace_back(x.id, x.channel, x.value);
        return out;
    };
    // Settings of the whole sheet come first, on channel 0, then those of the channel, where U2 is
    // channel 1. Harmonic n is stored at offset n - 1, so "3" lands at VAR_HARMONIC + 2. Words and
    // booleans become numbers: "sine" is 1 and false is 0.
    const std::vector<std::tuple<int, int, double>> harmonic = {
        {VAR_HARM_FREQUENCY, 0, 50},
        {VAR_MOD_FREQUENCY, 0, 2},
        {VAR_HARM_AMPLITUDE, 1, 230},
        {VAR_HARM_PHASE, 1, -120},
        {VAR_HARM_ON, 1, 0},
        {VAR_HARMONIC + 2, 1, 10},
        {VAR_HARMONIC_PHASE + 2, 1, 180},
        {VAR_MOD_SHAPE, 1, 1},
        {VAR_MOD_DEPTH, 1, 10},
        {VAR_MOD_DUTY, 1, 50},
    };
    EXPECT_EQ(settings(s.points[0]), harmonic);
    // I1 is channel 3, as the voltage channels come before the currents. The dip's level goes to
    // the second amplitude, and sync true is stored as 1.
    const std::vector<std::tuple<int, int, double>> dip = {
        {VAR_DIP_TIME1, 0, 1},     {VAR_DIP_REPEAT, 0, 2},      {VAR_DIP_SYNC, 0, 1},
        {VAR_DIP_AMPLITUDE, 3, 5}, {VAR_DIP_AMPLITUDE2, 3, 20}, {VAR_DIP_ANGLE, 3, 90},
    };
    EXPECT_EQ(settings(s.points[1]), dip);
    // Pst 1 at 110 changes a minute on the 230 V lamp: the table's 0.725 % relative change.
    ASSERT_EQ(s.points[2].settings.size(), 2u);
    EXPECT_EQ(s.points[2].settings[0].id, VAR_MOD_FREQUENCY);
    // One modulation period holds two changes, so changes a minute are divided by 2 * 60: 110 a
    // minute gives about 0.917 Hz.
    EXPECT_DOUBLE_EQ(s.points[2].settings[0].value, 110.0 / 120.0);
    EXPECT_EQ(s.points[2].settings[1].id, VAR_MOD_DEPTH);
    // Turns the depth back into a relative change. With depth d in percent the level swings
    // between 100 - d and 100 + d, and the swing 2d is taken relative to the upper level. A depth
    // of about 0.3638 gives 72.76 / 100.3638, which is 0.725.
    const double d = s.points[2].settings[1].value;
    EXPECT_NEAR(200 * d / (100 + d), 0.725, 1e-9);
}

// A Pst is taken from the table chosen in Options: at 230 V, 50 Hz and 39 changes a minute, Pst 1 is
// a relative change of 0.906 % by the default table and 0.894 % by edition 2.
TEST_F(SequenceBench, APstFollowsTheChosenFlickerTable) {
    // The edition lives in the global config, so it is kept here and put back after the loop;
    // otherwise later loads would take their Pst from the last edition tried.
    const int chosen = config.flickerEdition;
    for (const auto& [edition, relative] :
         {std::pair{FLICK_EDITION_1_A1, 0.906}, std::pair{FLICK_EDITION_2, 0.894}}) {
        SCOPED_TRACE(edition);
        // Must come before the load: the depth is worked out while the text is loaded and is
        // already among the point's settings, with no plan made.
        config.flickerEdition = edition;
        Sequence s;
        SequenceProblem problem;
        ASSERT_TRUE(SEQ_LoadText(R"({"procedure": "p", "nominals": {"fnom": 50},
          "points": [{"name": "f", "sheet": "flicker", "flicker_rate": 39,
                      "channels": {"U1": {"flicker": {"pst": 1}}}}]})",
                                 "mem.json", folder(), &s, &problem))
            << SEQ_ProblemText(problem);
        ASSERT_EQ(s.points.at(0).settings.size(), 2u);
        const double d = s.points[0].settings[1].value;
        EXPECT_NEAR(200 * d / (100 + d), relative, 1e-9);
        // A default Runner is enough, as the name of the table does not depend on a run. The
        // report is made while this edition is still the chosen one.
        EXPECT_NE(SEQ_MakeReport(Runner{}, s).pstTable.find(FLICK_EditionName(edition)), std::string::npos);
    }
    config.flickerEdition = chosen;
}

// A point table: one row per point, columns named as the fields; a fault names the row's line.
TEST_F(SequenceBench, APointTableGivesOnePointPerRow) {
    // Dots in a column name step into an object or, with a number, into a list, so
    // readings.0.nominal is the nominal of the first reading. Cells take expressions like the JSON
    // fields do. The second row also has a comma inside a quoted name and an empty frequency cell,
    // and both must load.
    write("table.csv",
          "name,sheet,settle,dwell,frequency,channels.U1.amplitude,readings.0.quantity,readings.0.nominal,"
          "readings.0.tolerance_percent\n"
          "U 10 %,AC,1,2,fnom,0.1*Udin,U1,0.1*Udin,0.1\n"
          "\"U 100 %, 50 Hz\",AC,1,2,,Udin,U1,Udin,0.1\n");
    Sequence s;
    SequenceProblem problem;
    ASSERT_TRUE(SEQ_LoadText(R"({"procedure": "p", "nominals": {"Udin": 230, "fnom": 50},
                               "points": [{"name": "zero", "sheet": "AC"}], "point_table": "table.csv"})",
                             folder() + "/seq.json", folder(), &s, &problem))
        << SEQ_ProblemText(problem);
    // One point from the JSON and two from the table; the JSON's own point comes first, so the
    // rows start at index 1.
    ASSERT_EQ(s.points.size(), 3u);
    EXPECT_EQ(s.points[1].name, "U 10 %");
    EXPECT_EQ(s.points[2].name, "U 100 %, 50 Hz");
    EXPECT_EQ(s.points[2].line, 3);
    ASSERT_EQ(s.points[1].settings.size(), 2u);
    // The frequency column comes before the amplitude, so index 1 is the amplitude: 0.1 * 230 =
    // 23.
    EXPECT_DOUBLE_EQ(s.points[1].settings[1].value, 23.0);
    ASSERT_EQ(s.points[2].readings.size(), 1u);
    // The percentage is turned into a limit in the reading's unit: 0.1 % of the nominal 230 is
    // 0.23.
    EXPECT_DOUBLE_EQ(SEQ_ToleranceLimit(s.points[2].readings[0]), 0.23);

    // The misspelt column makes the fault lie in the table while the JSON that names it stays
    // valid.
    write("table.csv", "name,sheet,channels.U1.amplitud\nA,AC,1\n");
    ASSERT_FALSE(SEQ_LoadText(R"({"procedure": "p", "point_table": "table.csv"})", folder() + "/seq.json",
                              folder(), &s, &problem));
    // The problem names the table and not the sequence file, and the line is that of the row using
    // the column, not of the header. The field is the column's name as written, without a
    // points[...] prefix.
    EXPECT_EQ(problem.file, folder() + "/table.csv");
    EXPECT_EQ(problem.line, 2);
    EXPECT_EQ(problem.field, "channels.U1.amplitud");
    EXPECT_EQ(problem.textId, TEXT_SEQ_UNKNOWN_KEY);
}

// The model's own limit check decides; nothing is sent for a sequence that does not plan.
TEST_F(SequenceBench, AValueOutsideTheModelsLimitsIsRefusedAndNothingIsSent) {
    for (const char* m : {"Q417", "F6100"}) {
        SCOPED_TRACE(m);
        reset();
        connect(m);
        // Taken after connecting, so that the comparison below covers only what planning does to
        // the operator's settings.
        const MapStructure before = user;
        Sequence s;
        SequenceProblem problem;
        // Loading succeeds, because 10 * 230 = 2300 is a sound number in itself. Only the plan,
        // which knows the connected model, can find it too high.
        ASSERT_TRUE(
            SEQ_LoadText(withPoint("    {\"name\": \"b\", \"sheet\": \"AC\",\n     \"channels\": {\"U1\": "
                                   "{\"amplitude\": \"10 * Udin\"}}}"),
                         "limits.json", folder(), &s, &problem));
        SequencePlan plan;
        EXPECT_FALSE(SEQ_Plan(s, &plan, &problem));
        EXPECT_EQ(problem.textId, TEXT_SEQ_OUT_OF_LIMITS);
        EXPECT_EQ(problem.line, 7);
        EXPECT_EQ(problem.field, "points[1].channels.U1.amplitude");
        // Compares the whole structure byte for byte, so a trial value left behind in a variable
        // of another sheet or channel would show too.
        EXPECT_EQ(std::memcmp(&before, &user, sizeof user), 0);
        // Empty traffic also means that the limits are checked without asking the instrument
        // anything.
        EXPECT_TRUE(traffic().empty());
    }
}

// A phase the model counts in another range is the same phase: it plans, and the wrapped value goes.
TEST_F(SequenceBench, APhaseAFullTurnAwayIsTheSamePhase) {
    for (const char* m : {"Q417", "F6100"}) {
        SCOPED_TRACE(m);
        reset();
        connect(m);
        Sequence s;
        SequencePlan plan;
        // The fixture's load fills both the sequence and the plan, so the planned values can be
        // read straight after it.
        load(
            "phases.json",
            withPoint(
                R"(    {"name": "b", "sheet": "AC", "channels": {"U2": {"phase": -120}, "U3": {"phase": 240}}})"),
            &s, &plan);
        ASSERT_EQ(plan.points[1].writes.size(), 2u);
        const double u2 = plan.points[1].writes[0].value, u3 = plan.points[1].writes[1].value;
        // fmod keeps the sign of its dividend, so two turns are added first to make it positive. A
        // planned -120 gives 600 and then 240; a planned 240 gives 960 and then 240. Either way of
        // counting passes, as long as the phase is the same.
        EXPECT_EQ(std::fmod(u2 + 720, 360), 240);
        EXPECT_EQ(std::fmod(u3 + 720, 360), 240);
    }
}

// What the connected calibrator lacks is refused before the run: the 6100's missing DC sheet, an
// output a Q417 has not fitted.
TEST_F(SequenceBench, WhatTheCalibratorLacksIsRefused) {
    struct Case {
        const char* sim;
        int absentPhase;  // the simulator's phase index (2: U3 and I3); 0: all fitted
        const char* point;
        const char* field;
    } cases[] = {
        {"F6100", 0, R"(    {"name": "b", "sheet": "DC", "channels": {"U1": {"amplitude": 10}}})", "sheet"},
        {"Q417", 2, R"(    {"name": "b", "sheet": "AC", "channels": {"U3": {"amplitude": 10}}})",
         "points[1].channels.U3.amplitude"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sim);
        reset();
        // The instrument is placed and opened here step by step instead of through connect(),
        // because the phase has to be removed before the interface is opened.
        sim::Instrument& i = sim::PlaceOnBench(seqtest::kAddress, c.sim);
        if (c.absentPhase) i.setPhaseFitted(c.absentPhase, false);
        ASSERT_EQ(OpenInterface(INTERFACE_GPIB, "7", SYNC_RESET), 1);
        Sequence s;
        SequenceProblem problem;
        // The file is valid on its own and must load; what the calibrator lacks comes out only
        // when the sequence is planned.
        ASSERT_TRUE(SEQ_LoadText(withPoint(c.point), "lacks.json", folder(), &s, &problem));
        SequencePlan plan;
        EXPECT_FALSE(SEQ_Plan(s, &plan, &problem));
        EXPECT_EQ(problem.textId, TEXT_SEQ_OUT_OF_LIMITS);
        EXPECT_EQ(problem.line, 6);
        // A missing sheet is reported as plain "sheet", a missing output with its full path. The
        // line, 6, points to the offending point in both cases.
        EXPECT_EQ(problem.field, c.field);
    }
}

TEST_F(SequenceBench, ASequenceForAnotherModelIsRefused) {
    connect("Q417");
    Sequence s;
    SequenceProblem problem;
    ASSERT_TRUE(
        SEQ_LoadText("{\"procedure\": \"p\", \"model\": \"6100\", \"points\": [{\"name\": \"a\", \"sheet\": "
                     "\"AC\"}]}",
                     "m.json", folder(), &s, &problem));
    SequencePlan plan;
    // The text loaded although it names a 6100 and a Q417 is connected, since the model is
    // compared only here, in planning.
    EXPECT_FALSE(SEQ_Plan(s, &plan, &problem));
    EXPECT_EQ(problem.textId, TEXT_SEQ_OTHER_MODEL);
}

}  // namespace

namespace {

// 0.52 * 230 is 119.60000000000001 in binary; the calibrator reads back 119.6, and the point
// would stop as a setting not taken. An expression's value keeps twelve significant digits.
TEST_F(SequenceBench, AnExpressionsValueCarriesNoBinaryNoise) {
    connect("Q417");
    Sequence s;
    SequencePlan plan;
    load("noise.json",
         R"({"procedure": "p", "nominals": {"Udin": 230},
             "points": [{"name": "a", "sheet": "AC", "channels": {"U1": {"amplitude": "0.52 * Udin"}}}]})",
         &s, &plan);
    // Compared exactly, because a near comparison would also accept 119.60000000000001.
    EXPECT_EQ(s.points[0].settings[0].value, 119.6);
    Runner r;
    ASSERT_TRUE(SEQ_Start(&r, s, plan, {}, 0)) << r.stopText;
    // No tick has been made: SEQ_Start itself applies the first point, so settling here means that
    // the amplitude was accepted on read-back.
    EXPECT_EQ(r.state, RUN_SETTLING);
}

}  // namespace
