// The tab sheets rewritten from `device`: values with their units, check boxes, lamps and powers.
#include "view/refresh.h"

#include <string>

#include "sheet_fixture.h"

namespace {

using sheettest::kGreen;
using sheettest::kRed;
using sheettest::Sheets;

class Refresh : public Sheets {};

// In the language chosen at start-up.
std::string degree() {
    return UnitLabel(PREFIX_NONE, UNIT_DEGREE);
}

// Every sheet shows its own variables: amplitudes, phases, switches and frequencies.
TEST_F(Refresh, EverySheetShowsItsVariablesWithUnits) {
    struct Case {
        int tab;
        int amplitude, phase, on, frequency, frequency2;
        double frequency2Value;
        std::string frequency2Text, frequency2Unit;
    };
    const Case cases[] = {
        {TAB_DC, VAR_DC_AMPLITUDE, -1, VAR_DC_ON, -1, -1, 0, "", ""},
        {TAB_AC, VAR_AC_AMPLITUDE, VAR_AC_PHASE, VAR_AC_ON, VAR_AC_FREQUENCY, -1, 0, "", ""},
        {TAB_HARMONIC, VAR_HARM_AMPLITUDE, VAR_HARM_PHASE, VAR_HARM_ON, VAR_HARM_FREQUENCY, VAR_MOD_FREQUENCY,
         20, "20.000", "Hz"},
        {TAB_INTERHARMONIC, VAR_INTER_AMPLITUDE, VAR_INTER_PHASE, VAR_INTER_ON, VAR_INTER_FREQUENCY,
         VAR_INTER_FREQUENCY2, 70, "70.000", "Hz"},
        {TAB_DIP_SWELL, VAR_DIP_AMPLITUDE, VAR_DIP_PHASE, VAR_DIP_ON, VAR_DIP_FREQUENCY, -1, 0, "", ""},
        // Changes per minute: two per period of the modulation.
        {TAB_FLICKER, VAR_HARM_AMPLITUDE, VAR_HARM_PHASE, VAR_HARM_ON, VAR_HARM_FREQUENCY, VAR_MOD_FREQUENCY,
         0.5, "60.000", "CPM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        showTab(c.tab);
        ASSERT_EQ(activeTab, c.tab);
        setUser(c.amplitude, 0, 230.0);
        setUser(c.amplitude, 4, 0.2);
        setUser(c.on, 5, 0);
        if (c.phase >= 0) {
            setUser(c.phase, 2, 240.0);
            setUser(c.phase, 3, 30.0);
        }
        if (c.frequency >= 0) setUser(c.frequency, 0, 60.0);
        if (c.frequency2 >= 0) setUser(c.frequency2, 0, c.frequency2Value);
        sendAndShow();

        EXPECT_EQ(amplitude(0), "230.000");
        EXPECT_EQ(amplitudeUnit(0), "V");
        EXPECT_EQ(amplitude(4), "200.000");
        EXPECT_EQ(amplitudeUnit(4), "mA");
        int checked = -1;
        GetCtrlVal(sheet(), PWR_CHK_U1, &checked);
        EXPECT_EQ(checked, 1);
        GetCtrlVal(sheet(), PWR_CHK_I3, &checked);
        EXPECT_EQ(checked, 0);
        if (c.phase >= 0) {
            EXPECT_EQ(phase(2), "240.00");
            EXPECT_EQ(phaseUnit(2), degree());
            EXPECT_EQ(phase(3), "30.00");
            EXPECT_EQ(phaseUnit(3), degree());
        }
        if (c.frequency >= 0) {
            EXPECT_EQ(text(PWR_STR_FREQ), "60.000");
            EXPECT_EQ(text(PWR_LBL_UNIT_F), "Hz");
        }
        if (c.frequency2 >= 0) {
            EXPECT_EQ(text(PWR_STR_FREQ2), c.frequency2Text);
            EXPECT_EQ(text(PWR_LBL_UNIT_F2), c.frequency2Unit);
        }
    }
}

TEST_F(Refresh, OnlyTheSheetOnShowIsRewrittenUnlessAllAreAsked) {
    EXPECT_EQ(UiTest_Text(powerdcHandle, PWR_STR_U1), "10.0000");
    EXPECT_EQ(UiTest_Text(poweracHandle, PWR_STR_U1), "");
    MAP_Refresh(1);
    for (int tab = TAB_AC; tab < MAP_TABS; ++tab)
        EXPECT_EQ(UiTest_Text(SheetHandle(tab), PWR_STR_U1), "10.0000");
}

TEST_F(Refresh, HiddenControlsAreLeftAlone) {
    showTab(TAB_AC);
    SetCtrlAttribute(sheet(), PWR_STR_U1, ATTR_VISIBLE, 0);
    SetCtrlAttribute(sheet(), PWR_LBL_UNIT_I1, ATTR_VISIBLE, 0);
    SetCtrlAttribute(sheet(), PWR_STR_I1, ATTR_VISIBLE, 0);
    SetCtrlVal(sheet(), PWR_STR_U1, "as it was");
    SetCtrlVal(sheet(), PWR_LBL_UNIT_U1, "unit");
    setUser(VAR_AC_AMPLITUDE, 0, 230.0);
    setUser(VAR_AC_AMPLITUDE, 3, 0.2);
    sendAndShow();
    EXPECT_EQ(text(PWR_STR_U1), "as it was");
    EXPECT_EQ(text(PWR_LBL_UNIT_U1), "unit");  // a hidden field's label is not rewritten either
    EXPECT_EQ(amplitude(1), "10.0000");
}

// Green is what a calibrator answered: offline the lamps show no green (tests/shell/hooks_test.cpp).
TEST_F(Refresh, ChannelLampsNeedTheOutputAndTheChannel) {
    place("Q417");
    open(SYNC_RESET);
    showTab(TAB_AC);
    setUser(VAR_AC_ON, 1, 0);
    sendAndShow();
    for (int ch = 0; ch < MAP_CHANNELS; ++ch)
        EXPECT_EQ(lamp(PWR_CHANNEL_CTRLS[ch].led), buttonBackColor) << ch;
    EXPECT_EQ(UiTest_BackColor(mainHandle, MAIN_LED_OUTPUT), buttonBackColor);

    setUser(VAR_OUTPUT, 0, 1);
    sendAndShow();
    EXPECT_EQ(lamp(PWR_LED_U1), kGreen);
    EXPECT_EQ(lamp(PWR_LED_U2), buttonBackColor);
    EXPECT_EQ(lamp(PWR_LED_I3), kGreen);
    EXPECT_EQ(UiTest_BackColor(mainHandle, MAIN_LED_OUTPUT), kGreen);
}

TEST_F(Refresh, CurrentPhaseAsPowerFactorAgainstItsVoltage) {
    showTab(TAB_AC);
    setUser(VAR_PHASE_UNIT, 0, UNIT_COS);
    setUser(VAR_AC_PHASE, 0, 0.0);
    setUser(VAR_AC_PHASE, 3, 60.0);
    // On the 0..360 scale a current 60 degrees behind can read as 300 degrees ahead.
    setUser(VAR_AC_PHASE, 1, 300.0);
    setUser(VAR_AC_PHASE, 4, 0.0);
    setUser(VAR_AC_PHASE, 2, 0.0);
    setUser(VAR_AC_PHASE, 5, 330.0);
    sendAndShow();
    EXPECT_EQ(phase(3), "0.5000LA");
    EXPECT_EQ(phaseUnit(3), "cos");
    EXPECT_EQ(phase(4), "0.5000LA");
    EXPECT_EQ(phase(5), "0.8660LE");
    EXPECT_EQ(phase(0), "0.00");  // voltages keep degrees
    EXPECT_EQ(phaseUnit(0), degree());
}

TEST_F(Refresh, PowersInTheChosenUnit) {
    showTab(TAB_AC);
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) setUser(VAR_AC_AMPLITUDE, ch, ch < 3 ? 230.0 : 10.0);
    setUser(VAR_POWER_UNIT, 0, UNIT_VA);
    sendAndShow();
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(power(p), "2300.0") << p;
        EXPECT_EQ(powerUnit(p), "VA") << p;
    }
    EXPECT_EQ(text(PWR_STR_POWER), "6.900");
    EXPECT_EQ(text(PWR_LBL_UNIT_P), "kVA");

    setUser(VAR_AC_ON, 0, 0);
    setUser(VAR_AC_ON, 3, 0);
    sendAndShow();
    EXPECT_EQ(power(0), "0.000");
    EXPECT_EQ(text(PWR_STR_POWER), "4600.0");
    EXPECT_EQ(text(PWR_LBL_UNIT_P), "VA");

    // Phase 2's current 60 degrees behind its voltage.
    setUser(VAR_AC_PHASE, 4, 180.0);
    setUser(VAR_POWER_UNIT, 0, UNIT_WATT);
    sendAndShow();
    EXPECT_EQ(power(1), "1150.0");
    EXPECT_EQ(powerUnit(1), "W");
    EXPECT_EQ(text(PWR_STR_POWER), "3450.0");
    setUser(VAR_POWER_UNIT, 0, UNIT_VAR);
    sendAndShow();
    EXPECT_EQ(power(1), "1991.9");
    EXPECT_EQ(power(2), "0.000");
    EXPECT_EQ(powerUnit(2), "VAr");
    EXPECT_EQ(text(PWR_STR_POWER), "1991.9");
}

TEST_F(Refresh, DcPowersKeepTheirSignPerPhase) {
    setUser(VAR_DC_AMPLITUDE, 0, 10.0);
    setUser(VAR_DC_AMPLITUDE, 3, -1.0);
    setUser(VAR_DC_AMPLITUDE, 1, 10.0);
    setUser(VAR_DC_AMPLITUDE, 4, 1.0);
    setUser(VAR_DC_ON, 2, 0);
    setUser(VAR_POWER_UNIT, 0, UNIT_VA);  // DC power is always in watts
    sendAndShow();
    EXPECT_EQ(power(0), "-10.000");
    EXPECT_EQ(powerUnit(0), "W");
    EXPECT_EQ(power(1), "10.000");
    EXPECT_EQ(power(2), "0.000");
    EXPECT_EQ(text(PWR_STR_POWER), "20.000");
    EXPECT_EQ(text(PWR_LBL_UNIT_P), "W");
    EXPECT_EQ(amplitude(3), "-1.00000");
}

// The lamps beside the editor buttons say that something beyond the plain output is set.
TEST_F(Refresh, EditorLampsShowWhatIsSet) {
    struct Case {
        const char* what;
        int tab;
        int lampControl;
        int id;
        double off, on;
    };
    const Case cases[] = {
        {"third harmonic", TAB_HARMONIC, PWR_LED_UPPER_U1, VAR_HARMONIC + 2, 0, 5},
        {"interharmonic", TAB_INTERHARMONIC, PWR_LED_UPPER_U1, VAR_INTER_AMPLITUDE2, 0, 2},
        {"dip level", TAB_DIP_SWELL, PWR_LED_UPPER_U1, VAR_DIP_AMPLITUDE2, 100, 99.9},
        {"flicker depth", TAB_FLICKER, PWR_LED_UPPER_U1, VAR_MOD_DEPTH, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showTab(c.tab);
        setUser(c.id, 0, c.off);
        sendAndShow();
        EXPECT_EQ(lamp(c.lampControl), buttonBackColor);
        setUser(c.id, 0, c.on);
        sendAndShow();
        EXPECT_EQ(lamp(c.lampControl), kRed);
        EXPECT_EQ(lamp(PWR_LED_UPPER_U2), buttonBackColor);
    }
}

TEST_F(Refresh, ModulationLampNeedsAShapeOutsideThe6100) {
    showTab(TAB_HARMONIC);
    setUser(VAR_MOD_DEPTH, 0, 10.0);
    setUser(VAR_MOD_SHAPE, 0, 0);
    sendAndShow();
    EXPECT_EQ(lamp(PWR_LED_LOWER_U1), buttonBackColor);
    setUser(VAR_MOD_SHAPE, 0, 1);
    sendAndShow();
    EXPECT_EQ(lamp(PWR_LED_LOWER_U1), kRed);
    setUser(VAR_MOD_DEPTH, 0, 0.0);
    sendAndShow();
    EXPECT_EQ(lamp(PWR_LED_LOWER_U1), buttonBackColor);
}

TEST_F(Refresh, FlickerSheetShowsTheUpperAmplitude) {
    showTab(TAB_FLICKER);
    setUser(VAR_HARM_AMPLITUDE, 0, 100.0);
    setUser(VAR_MOD_DEPTH, 0, 10.0);
    sendAndShow();
    EXPECT_EQ(amplitude(0), "110.000");
    EXPECT_EQ(amplitudeUnit(0), "V");
    setUser(VAR_MOD_DEPTH, 0, 0.0);
    sendAndShow();
    EXPECT_EQ(amplitude(0), "100.000");
}

// A Q417 without its phase 2 unit: that phase's lamps stay dark and it adds no power.
TEST_F(Refresh, AbsentUnitsStayDarkAndAddNoPower) {
    place("Q417").setPhaseFitted(1, false);
    open(SYNC_RESET);
    showTab(TAB_AC);
    setUser(VAR_OUTPUT, 0, 1);
    sendAndShow();
    ASSERT_EQ(UiTest_BackColor(mainHandle, MAIN_LED_OUTPUT), kGreen);
    EXPECT_EQ(lamp(PWR_LED_U2), buttonBackColor);
    EXPECT_EQ(lamp(PWR_LED_I2), buttonBackColor);
    EXPECT_EQ(lamp(PWR_LED_U1), kGreen);
    EXPECT_EQ(lamp(PWR_LED_I3), kGreen);
    EXPECT_EQ(power(1), "0.000");
    EXPECT_EQ(power(0), "10.000");
    EXPECT_EQ(text(PWR_STR_POWER), "20.000");
}

// The output lamp belongs to no channel: without phase 1's unit it still shows the output (offline:
// switched on, not confirmed).
TEST_F(Refresh, OutputLampIgnoresPhaseOnesUnit) {
    setUser(VAR_OUTPUT, 0, 1);
    enabledUnits[0] = enabledUnits[3] = 0;
    sendAndShow();
    EXPECT_TRUE(UiTest_Striped(mainHandle, MAIN_LED_OUTPUT));
    EXPECT_EQ(lamp(PWR_LED_U1), buttonBackColor);
    EXPECT_FALSE(UiTest_Striped(sheet(), PWR_LED_U1));
    EXPECT_TRUE(UiTest_Striped(sheet(), PWR_LED_U2));
    enabledUnits[0] = enabledUnits[3] = 1;
}

// The unbalance read-out under the AC sheet's phasors: from `device`, like the powers, in the
// screen's phase convention; a reversed set shows no ratio and the warning. No other sheet has it.
TEST_F(Refresh, TheAcSheetShowsTheUnbalanceOfWhatTheInstrumentHolds) {
    showTab(TAB_AC);
    const double voltages[] = {100, 90, 100}, voltagePhases[] = {0, 122, -118};
    const double currents[] = {5, 5, 5}, currentPhases[] = {-30, 90, -150};
    for (int p = 0; p < 3; ++p) {
        for (int ch : {p, p + 3}) setUser(VAR_AC_ON, ch, 1.0);
        setUser(VAR_AC_AMPLITUDE, p, voltages[p]);
        setUser(VAR_AC_PHASE, p, voltagePhases[p]);
        setUser(VAR_AC_AMPLITUDE, p + 3, currents[p]);
        setUser(VAR_AC_PHASE, p + 3, currentPhases[p]);
    }
    sendAndShow();
    EXPECT_EQ(text(PWR_STR_UNBALANCE_U_NEGATIVE), "2.466 %");
    EXPECT_EQ(text(PWR_STR_UNBALANCE_U_ZERO), "4.523 %");
    EXPECT_EQ(text(PWR_STR_UNBALANCE_I_NEGATIVE), "0.000 %");
    EXPECT_EQ(text(PWR_STR_UNBALANCE_I_ZERO), "0.000 %");
    EXPECT_FALSE(UiTest_Visible(sheet(), PWR_LBL_UNBALANCE_REVERSED));
    EXPECT_EQ(text(PWR_LBL_UNBALANCE), "Unbalance");

    // An edit not yet in `device` changes nothing on the sheet.
    setUser(VAR_AC_AMPLITUDE, 1, 100.0);
    MAP_Refresh(0);
    EXPECT_EQ(text(PWR_STR_UNBALANCE_U_NEGATIVE), "2.466 %");

    // I2 and I3 swapped: the currents turn the other way.
    setUser(VAR_AC_PHASE, 4, -150.0);
    setUser(VAR_AC_PHASE, 5, 90.0);
    sendAndShow();
    EXPECT_EQ(text(PWR_STR_UNBALANCE_U_NEGATIVE), "1.164 %");  // U2 at 100 V now
    EXPECT_EQ(text(PWR_STR_UNBALANCE_I_NEGATIVE), "—");
    EXPECT_EQ(text(PWR_STR_UNBALANCE_I_ZERO), "—");
    EXPECT_EQ(text(PWR_LBL_UNBALANCE_REVERSED), "Phases reversed");
    EXPECT_TRUE(UiTest_TextFits(sheet(), PWR_LBL_UNBALANCE_REVERSED));
    EXPECT_TRUE(UiTest_Visible(sheet(), PWR_LBL_UNBALANCE_REVERSED));

    // One voltage alone: every sequence a third of it. Three nearly in step: past what is shown.
    for (int ch : {1, 2}) setUser(VAR_AC_ON, ch, 0.0);
    sendAndShow();
    EXPECT_EQ(text(PWR_STR_UNBALANCE_U_NEGATIVE), "100.000 %");
    EXPECT_TRUE(UiTest_TextFits(sheet(), PWR_STR_UNBALANCE_U_NEGATIVE));
    for (int ch : {1, 2}) {
        setUser(VAR_AC_ON, ch, 1.0);
        setUser(VAR_AC_PHASE, ch, 0.001 * ch);
    }
    sendAndShow();
    EXPECT_EQ(text(PWR_STR_UNBALANCE_U_ZERO), "> 9999.999 %");
    EXPECT_TRUE(UiTest_TextFits(sheet(), PWR_STR_UNBALANCE_U_ZERO));

    // Every output switched off: nothing to take a ratio of, and nothing reversed.
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) setUser(VAR_AC_ON, ch, 0.0);
    sendAndShow();
    EXPECT_EQ(text(PWR_STR_UNBALANCE_U_NEGATIVE), "—");
    EXPECT_FALSE(UiTest_Visible(sheet(), PWR_LBL_UNBALANCE_REVERSED));

    for (int tab = 0; tab < MAP_TABS; ++tab) {
        showTab(tab);
        SCOPED_TRACE(tab);
        EXPECT_EQ(UiTest_Visible(sheet(), PWR_STR_UNBALANCE_U_NEGATIVE), tab == TAB_AC);
        EXPECT_EQ(UiTest_Visible(sheet(), PWR_LBL_UNBALANCE), tab == TAB_AC);
    }
}

}  // namespace
