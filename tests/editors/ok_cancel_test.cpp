// OK and Cancel of every editor against the Q417 and the 6100: OK sends what changed for every
// member of the group and closes; Cancel after another edit drops it.
#include <cmath>
#include <vector>

#include "editors/editor_numbers.h"
#include "editors/flicker.h"
#include "editors/harmonic.h"
#include "editors/interharmonic.h"
#include "editors/modulation.h"
#include "editors/ramp.h"
#include "editors_fixture.h"
#include "platform/ui/easytab.h"

namespace {

using edtest::Editors;
using edtest::messages;
using Log = std::vector<std::string>;

struct ModelTraffic {
    const char* model;
    Log traffic;  // what OK sends
};

struct OkCancelCase {
    int editor;
    const char* name;
    void (*open)(int channel);
    int joins;  // the channel that joins U1's group before the edit
    void (*edit)(int panel);
    std::vector<ModelTraffic> models;
    void (*sent)();                // checks after OK
    void (*editAgain)(int panel);  // an edit after opening again, which Cancel drops
    void (*kept)();                // checks after Cancel
};

class OkCancel : public Editors {
protected:
    static void type(int panel, int control, const std::string& text) { typeInto(panel, control, text); }
};

TEST_F(OkCancel, OkSendsTheGroupsChangesAndCancelDropsTheNextEdit) {
    const OkCancelCase cases[] = {
        // The 6100/6105 is not sent command 34, which is the AC mode of U2 in its command file.
        {EDITOR_HARMONIC,
         "harmonic",
         EditHarmonic,
         1,
         [](int p) {
             ASSERT_EQ(UiTest_SelectIndex(p, EDITHARM_LST_HARMONIC, 3 - 1), 0);
             type(p, EDITHARM_STR_HARMONIC, "10");
             type(p, EDITHARM_STR_ANGLE, "30");
         },
         {{"Q417",
           {"SYST:REM", "PHAR:VOLT1:HARM3 10", "PHAR:VOLT1:HARM3?", "PHAR:VOLT2:HARM3 10",
            "PHAR:VOLT2:HARM3?", "PHAR:VOLT1:HARM3:PHAS 30", "PHAR:VOLT1:HARM3:PHAS?",
            "PHAR:VOLT2:HARM3:PHAS 30", "PHAR:VOLT2:HARM3:PHAS?", "OUTP:STAT?", "PHAR:LIM?"}},
          // Amplitude and phase as one pair, in volts of the defaults' 10 V.
          {"F6100",
           {"PHAS1:VOLT:MHAR:HARM3 1,30", "PHAS1:VOLT:MHAR:HARM3:AMPL?", "PHAS1:VOLT:FHAR:FLUC3 ON",
            "PHAS2:VOLT:MHAR:HARM3 1,30", "PHAS2:VOLT:MHAR:HARM3:AMPL?", "PHAS2:VOLT:FHAR:FLUC3 ON",
            "PHAS1:VOLT:MHAR:HARM3:PANG?", "PHAS2:VOLT:MHAR:HARM3:PANG?", "OUTP:STAT?", "SOUR:MHAR:LIM?"}}},
         [] {
             EXPECT_TRUE(messages.empty());
             EXPECT_EQ(device.harmonic[2][1], 10.0);
             EXPECT_EQ(device.harmonicPhase[2][1], 30.0);
         },
         [](int p) {
             ASSERT_EQ(UiTest_SelectIndex(p, EDITHARM_LST_HARMONIC, 3 - 1), 0);
             type(p, EDITHARM_STR_HARMONIC, "20");
         },
         [] { EXPECT_EQ(user.harmonic[2][0], 10.0); }},
        {EDITOR_MODULATION,
         "modulation",
         EditModulation,
         1,
         [](int p) {
             ASSERT_EQ(UiTest_SelectIndex(p, EDITMOD_RING_SHAPE, MOD_SHAPE_SINE), 0);
             type(p, EDITMOD_STR_DEPTH, "5");
         },
         {{"Q417",
           {"PHAR:VOLT1:MOD:SHAP SIN", "PHAR:VOLT1:MOD:SHAP?", "PHAR:VOLT2:MOD:SHAP SIN",
            "PHAR:VOLT2:MOD:SHAP?", "PHAR:VOLT1:MOD:DEPT 5", "PHAR:VOLT1:MOD:DEPT?", "PHAR:VOLT2:MOD:DEPT 5",
            "PHAR:VOLT2:MOD:DEPT?", "OUTP:STAT?"}}},
         [] { EXPECT_DOUBLE_EQ(userDouble(VAR_MOD_DEPTH, 1), 5.0); },
         [](int p) { type(p, EDITMOD_STR_DEPTH, "7"); },
         [] { EXPECT_DOUBLE_EQ(userDouble(VAR_MOD_DEPTH, 0), 5.0); }},
        {EDITOR_RAMP,
         "dip/swell",
         EditRamp,
         1,
         [](int p) {
             type(p, EDITRAMP_STR_AMPLITUDE2, "50");
             type(p, EDITRAMP_STR_TIME3, "0.25");
         },
         // The level goes out absolute: 50 % of the defaults' 10 V. The times travel together.
         {{"Q417",
           {"PDIP:VOLT1:LEV 5", "PDIP:VOLT1:LEV?", "PDIP:VOLT2:LEV 5", "PDIP:VOLT2:LEV?",
            "PDIP:TIME 1,1,0.25,1,1", "PDIP:TIME?", "OUTP:STAT?"}},
          // Each unit holds its level with T2..T5, and takes that line once.
          {"F6100",
           {"SOUR:PHAS1:VOLT:DIPS 50,1,0.25,1,1", "SOUR:PHAS1:VOLT:DIPS?",
            "SOUR:PHAS2:VOLT:DIPS 50,1,0.25,1,1", "SOUR:PHAS2:VOLT:DIPS?",
            "SOUR:PHAS3:VOLT:DIPS 100,1,0.25,1,1", "SOUR:PHAS1:CURR:DIPS 100,1,0.25,1,1",
            "SOUR:PHAS2:CURR:DIPS 100,1,0.25,1,1", "SOUR:PHAS3:CURR:DIPS 100,1,0.25,1,1",
            "SOUR:PHAS1:VOLT:DIPS? T3", "OUTP:STAT?"}}},
         [] {
             for (int ch : {0, 1}) EXPECT_EQ(MAP_Compare(VAR_DIP_AMPLITUDE2, ch), 1) << ch;
         },
         [](int p) { type(p, EDITRAMP_STR_AMPLITUDE2, "80"); },
         [] { EXPECT_EQ(userDouble(VAR_DIP_AMPLITUDE2, 0), 50); }},
        {EDITOR_INTER,
         "interharmonic",
         EditInter,
         1,
         [](int p) { type(p, EDITINTER_STR_AMPLITUDE2, "2"); },
         {{"Q417",
           {"PIH:VOLT1:IHAR 2", "PIH:VOLT1:IHAR?", "PIH:VOLT2:IHAR 2", "PIH:VOLT2:IHAR?", "OUTP:STAT?"}},
          // The interharmonic goes out with its state and frequency.
          {"F6100",
           {"SOUR:PHAS1:VOLT:IHAR ON,2,70", "SOUR:PHAS1:VOLT:IHAR? AMPL", "SOUR:PHAS2:VOLT:IHAR ON,2,70",
            "SOUR:PHAS2:VOLT:IHAR? AMPL", "OUTP:STAT?"}}},
         [] {},
         [](int p) { type(p, EDITINTER_STR_AMPLITUDE2, "1"); },
         [] { EXPECT_EQ(userDouble(VAR_INTER_AMPLITUDE2, 0), 2); }},
        {EDITOR_FLICKER,
         "flicker",
         EditFlick,
         2,
         [](int p) { type(p, EDITFLICK_STR_DEPTH, "1"); },
         // A 1 % change of the defaults' steady 10 V: amplitude 10 / 1.005 V and depth 100 / 199 %.
         {{"Q417",
           {"PHAR:VOLT1 9.950000000000001", "PHAR:VOLT1?", "PHAR:VOLT3 9.950000000000001", "PHAR:VOLT3?",
            "PHAR:VOLT1:MOD:DEPT 0.5025125628140703", "PHAR:VOLT1:MOD:DEPT?",
            "PHAR:VOLT3:MOD:DEPT 0.5025125628140703", "PHAR:VOLT3:MOD:DEPT?", "OUTP:STAT?"}},
          // The 6100 answers with fewer digits than were sent: the status probe after each read-back
          // finds no error, and the operator's copy takes the value as the calibrator has it.
          {"F6100",
           {"SOUR:PHAS1:VOLT:RANG 45,45",
            "SOUR:PHAS1:VOLT:MHAR:AMPL 9.950000000000001",
            "SOUR:PHAS1:VOLT:MHAR:AMPL?",
            "*OPC?",
            "*ESR?",
            "SOUR:PHAS1:VOLT:MHAR:AMPL?",
            "SOUR:PHAS3:VOLT:RANG 45,45",
            "SOUR:PHAS3:VOLT:MHAR:AMPL 9.950000000000001",
            "SOUR:PHAS3:VOLT:MHAR:AMPL?",
            "*OPC?",
            "*ESR?",
            "SOUR:PHAS3:VOLT:MHAR:AMPL?",
            "SOUR:PHAS1:VOLT:FHAR:MOD 0.5025125628140703,20",
            "SOUR:PHAS1:VOLT:FHAR:MOD?",
            "*OPC?",
            "*ESR?",
            "SOUR:PHAS1:VOLT:FHAR:MOD?",
            "SOUR:PHAS3:VOLT:FHAR:MOD 0.5025125628140703,20",
            "SOUR:PHAS3:VOLT:FHAR:MOD?",
            "*OPC?",
            "*ESR?",
            "SOUR:PHAS3:VOLT:FHAR:MOD?",
            "OUTP:STAT?"}}},
         [] {},
         [](int p) { type(p, EDITFLICK_STR_DEPTH, "2"); },
         [] { EXPECT_NEAR(userDouble(VAR_MOD_DEPTH, 0), 100.0 / 199, 1e-9); }},
    };
    for (const OkCancelCase& e : cases) {
        const int p = EditorPanel(e.editor);
        const EditorFrame& frame = *EditorRulesOf(e.editor).frame;
        for (const ModelTraffic& m : e.models) {
            SCOPED_TRACE(std::string(e.name) + " on " + m.model);
            model = MODEL_NONE;            // the defaults of no model in particular
            MAP_ResetStructure(MAP_USER);  // the last case's edits gone from both copies
            MAP_Copy(MAP_USER, MAP_DEVICE);
            connect(m.model);
            toSheetOf(e.editor);
            instrument().clearLog();
            e.open(0);
            ASSERT_TRUE(visible(e.editor));
            UiTest_Click(p, frame.group);
            UiTest_Click(p, frame.toggles[e.joins]);
            e.edit(p);
            EXPECT_TRUE(traffic().empty());
            UiTest_Click(p, frame.ok);
            EXPECT_EQ(traffic(), m.traffic);
            EXPECT_FALSE(visible(e.editor));
            e.sent();

            e.open(0);
            e.editAgain(p);
            UiTest_Click(p, frame.cancel);
            EXPECT_FALSE(visible(e.editor));
            e.kept();
            CloseInterface();
        }
    }
}

// An open editor whose unsent changes another action would replace (another editor's Cancel, a
// connection, a recalled preset) is closed as Cancel closes it, and the operator is told once. One
// without changes of its own closes silently, or stays open where nothing under it changes.
TEST_F(OkCancel, WhatReplacesTheMapClosesTheOpenEditorsAndSaysSo) {
    struct Replacement {
        const char* name;
        void (*act)();
    };
    const Replacement replacements[] = {
        {"modulation editor's Cancel",
         [] {
             EditModulation(1);
             UiTest_Click(EditorPanel(EDITOR_MODULATION), EDITMOD_CMD_CANCEL);
         }},
        {"connection",
         [] {
             sim::PlaceOnBench(edtest::kAddress, "Q417");
             OpenInterface(INTERFACE_GPIB, std::to_string(edtest::kAddress).c_str(), SYNC_CALIBRATOR);
         }},
        {"recalled preset", [] { MAP_LoadFile("recalled.pst", 0); }},
    };
    toSheetOf(EDITOR_HARMONIC);
    ASSERT_EQ(MAP_SaveFile("recalled.pst"), 1);
    const int p = EditorPanel(EDITOR_HARMONIC);
    for (const Replacement& r : replacements) {
        SCOPED_TRACE(r.name);
        EditHarmonic(0);
        ASSERT_EQ(UiTest_SelectIndex(p, EDITHARM_LST_HARMONIC, 3 - 1), 0);
        type(p, EDITHARM_STR_HARMONIC, "10");
        messages.clear();
        r.act();
        EXPECT_FALSE(visible(EDITOR_HARMONIC));
        EXPECT_EQ(messages, (std::vector<int>{TEXT_EDITOR_CHANGES_DROPPED}));
        EXPECT_DOUBLE_EQ(user.harmonic[2][0], 0.0);
        CloseInterface();
    }
    // Nothing unsent of its own: another editor's Cancel leaves it open, even when that one drops
    // changes of its own; a recall closes it without a word.
    EditHarmonic(0);
    messages.clear();
    replacements[0].act();
    EXPECT_TRUE(visible(EDITOR_HARMONIC));
    EditModulation(1);
    ASSERT_EQ(UiTest_SelectIndex(EditorPanel(EDITOR_MODULATION), EDITMOD_RING_SHAPE, 1), 0);
    ASSERT_EQ(MAP_Compare(VAR_MOD_SHAPE, 1), 2);
    UiTest_Click(EditorPanel(EDITOR_MODULATION), EDITMOD_CMD_CANCEL);
    EXPECT_TRUE(visible(EDITOR_HARMONIC));
    replacements[2].act();
    EXPECT_FALSE(visible(EDITOR_HARMONIC));
    EXPECT_TRUE(messages.empty());
}

}  // namespace
