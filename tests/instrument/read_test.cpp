// The read path: answers read by type, strictly; and the full read of a connection.
#include <string>
#include <vector>

#include "bench_fixture.h"

namespace {

using insttest::Bench;

class Read : public Bench {
protected:
    void setDevice(int id, int ch, double v) {
        if (MAP_IsIntVariable(id)) {
            int i = static_cast<int>(v);
            MAP_SetVariable(MAP_DEVICE, id, ch, &i);
        } else {
            MAP_SetVariable(MAP_DEVICE, id, ch, &v);
        }
    }
};

TEST_F(Read, AnswersAreReadByTypeAndAnythingElseChangesNothing) {
    struct Case {
        const char* model;
        int id, ch;
        double before;
        const char* answer;
        int result;
        double after;
    } cases[] = {
        {"Q417", VAR_AC_AMPLITUDE, 0, 12, "", 0, 12},  // the simulator's default garbage: NUL, 0xFF, ...
        {"Q417", VAR_AC_AMPLITUDE, 0, 12, "12abc\n", 0, 12},
        {"Q417", VAR_AC_AMPLITUDE, 0, 12, "\n", 0, 12},
        {"Q417", VAR_AC_AMPLITUDE, 0, 12, "230.5\n", 1, 230.5},
        {"Q417", VAR_AC_ON, 0, 0, "on\n", 1, 1},
        {"Q417", VAR_AC_ON, 0, 1, "0\n", 1, 0},
        {"Q417", VAR_AC_ON, 0, 1, "OFF\n", 1, 0},
        {"Q417", VAR_AC_ON, 0, 1, "maybe\n", 0, 1},
        {"Q417", VAR_DIP_TIME4, 0, 1, "0.5,0.01,0.2\n", 0, 1},
        {"Q417", VAR_DIP_TIME3, 0, 1, "0.5,0.01,0.2,0.01,1\n", 1, 0.2},
        {"Q417", VAR_DIP_REPEAT, 0, 0, "rep\n", 1, 1},
        {"Q417", VAR_MOD_SHAPE, 2, 0, "RECT\n", 1, 2},
        {"F6003", VAR_OUTPUT, 0, 0, "1\n", 1, 1},
        {"F6003", VAR_HARMONIC + 62, 4, 0, "+3.500000000E+00\n", 1, 3.5},
        {"F6100", VAR_DIP_ANGLE, 1, 10, "DEL,0.0E0\n", 0, 10},
        {"F6100", VAR_DIP_ANGLE, 1, 10, "PHAS,4.5E1\n", 1, 45},
        {"F6100", VAR_DIP_TIME1, 0, 0.5, "PHAS,4.5E1\n", 0, 0.5},
        {"F6100", VAR_DIP_TIME1, 0, 0.5, "del,2.5E-1\n", 1, 0.25},
        {"F6100", VAR_DIP_TIME4, 0, 0.5, "1.0E-2\n", 1, 0.01},
        {"F6100", VAR_MOD_FREQUENCY, 0, 10, "0.0E0,1.2E1\n", 1, 12},
        {"F6100", VAR_DIP_SYNC, 0, 0, "PHAS,0.0E0\n", 1, 1},
        {"F6100", VAR_DIP_INPUT, 0, 0, "EREP\n", 1, 2},
        {"F6100", VAR_DIP_REPEAT, 0, 0, "7\n", 1, 7},
        {"F6100", VAR_DIP_REPEAT, 0, 3, "7.5\n", 0, 3},
        {"F6100", VAR_MOD_SHAPE, 0, 1, "SQU\n", 1, 0},
    };
    std::string connected;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + std::to_string(c.id) + " " + c.answer);
        if (connected != c.model) {
            reset();
            connect(c.model);
            connected = c.model;
        }
        setDevice(c.id, c.ch, c.before);
        instrument().injectFault(sim::Fault::garbage(c.answer));
        EXPECT_EQ(MAP_ReadDevice(c.id, c.ch), c.result);
        EXPECT_EQ(deviceDouble(c.id, c.ch), c.after);
    }
}

TEST_F(Read, NoAnswerOrADeadLineFailsAndKeepsTheValue) {
    connect("Q417");
    DD_timeout(2);
    double v = 12;
    MAP_SetVariable(MAP_DEVICE, VAR_AC_AMPLITUDE, 0, &v);
    instrument().injectFault(sim::Fault::noAnswer());
    EXPECT_EQ(MAP_ReadDevice(VAR_AC_AMPLITUDE, 0), 0);
    instrument().injectFault(sim::Fault::disconnectAfter(0));
    EXPECT_EQ(MAP_ReadDevice(VAR_AC_AMPLITUDE, 0), 0);
    EXPECT_EQ(deviceDouble(VAR_AC_AMPLITUDE, 0), 12);
}

// A full read takes every setting from the instrument into both copies.
TEST_F(Read, FullReadTakesTheInstrumentsState) {
    struct Setting {
        const char* command;
        int id, ch;
        double value;  // as `device` holds it
    };
    const std::vector<Setting> power = {
        {"PAC:VOLT1 42.5", VAR_AC_AMPLITUDE, 0, 42.5},
        {"PAC:CURR2:PHAS 200", VAR_AC_PHASE, 4, 200},
        {"PAC:VOLT3:STAT OFF", VAR_AC_ON, 2, 0},
        {"PAC:FREQ 60", VAR_AC_FREQUENCY, 0, 60},
        {"PDC:VOLT2 -12", VAR_DC_AMPLITUDE, 1, -12},
        {"PHAR:VOLT1:HARM5 3.5", VAR_HARMONIC + 4, 0, 3.5},
        {"PHAR:CURR3:HARM7:PHAS 90", VAR_HARMONIC_PHASE + 6, 5, 90},
        {"PDIP:TIME 0.5,0.01,0.2,0.01,1", VAR_DIP_TIME3, 0, 0.2},
        {"PDIP:REP REP", VAR_DIP_REPEAT, 0, 1},
        {"PDIP:SYNC ON", VAR_DIP_SYNC, 0, 1},
        {"PDIP:INP IN3", VAR_DIP_INPUT, 0, 1},
        {"PDIP:VOLT1:ANGL 45", VAR_DIP_ANGLE, 0, 45},
        {"PDIP:VOLT1:LEV 5", VAR_DIP_AMPLITUDE2, 0, 5},
        {"PHAR:VOLT2:MOD:SHAP SIN", VAR_MOD_SHAPE, 1, 1},
        {"PHAR:VOLT2:MOD:DEPT 12.5", VAR_MOD_DEPTH, 1, 12.5},
        {"PHAR:MOD:FREQ 2.5", VAR_MOD_FREQUENCY, 0, 2.5},
        {"PIH:VOLT1:IHAR 2", VAR_INTER_AMPLITUDE2, 0, 2},
        {"PIH:IHAR:FREQ 180", VAR_INTER_FREQUENCY2, 0, 180},
    };
    const std::vector<Setting> fluke = {
        {"PHAS1:VOLT:MHAR:AMPL 42.5", VAR_AC_AMPLITUDE, 0, 42.5},
        {"PHAS2:CURR:PHAS 100", VAR_AC_PHASE, 4, 100},
        {"PHAS3:VOLT:STAT 1", VAR_AC_ON, 2, 1},
        {"FREQ 55", VAR_AC_FREQUENCY, 0, 55},
        // Harmonics in volts and amperes: percent of the live sheet's 42.5 V and of I3's 0.5 A.
        {"PHAS1:VOLT:MHAR:HARM5 4.25,0", VAR_HARMONIC + 4, 0, 10},
        {"PHAS3:CURR:MHAR:HARM7 0.05,90", VAR_HARMONIC_PHASE + 6, 5, 90},
        {"PHAS3:CURR:MHAR:HARM8 0.1,0", VAR_HARMONIC + 7, 5, 20},
        {"PHAS1:VOLT:DIPS:TRIG DEL,0.5", VAR_DIP_TIME1, 0, 0.5},
        {"PHAS1:VOLT:DIPS 80,0.01,0.2,0.01,1", VAR_DIP_TIME3, 0, 0.2},
        {"PHAS2:VOLT:DIPS 70,0.0001,0.001,0.0001,0", VAR_DIP_AMPLITUDE2, 1, 70},
        {"PHAS1:VOLT:DIPS:REP 5", VAR_DIP_REPEAT, 0, 5},
        {"PHAS1:VOLT:DIPS:INP EONE", VAR_DIP_INPUT, 0, 1},
        {"PHAS3:VOLT:DIPS:TRIG PHAS,45", VAR_DIP_ANGLE, 2, 45},
        {"PHAS2:VOLT:FHAR:SHAP RECT", VAR_MOD_SHAPE, 1, 2},
        {"PHAS2:VOLT:FHAR:MOD 12.5,2.5", VAR_MOD_DEPTH, 1, 12.5},
        {"PHAS1:VOLT:FHAR:MOD 0,2.5", VAR_MOD_FREQUENCY, 0, 2.5},
        {"PHAS1:VOLT:IHAR ON,2,180", VAR_INTER_AMPLITUDE2, 0, 2},
        {"PHAS2:VOLT:IHAR ON,0,180", VAR_INTER_FREQUENCY2, 0, 180},
    };
    for (const char* m : {"Q417", "F6003", "F6100"}) {
        SCOPED_TRACE(m);
        reset();
        sim::Instrument& sim = place(m);
        const std::vector<Setting>& settings = std::string(m) == "F6100" ? fluke : power;
        for (const Setting& s : settings) sim.execute(s.command);
        expectNoErrors();

        ASSERT_EQ(OpenInterface(INTERFACE_GPIB, "7", SYNC_CALIBRATOR), 1);
        for (const Setting& s : settings) EXPECT_EQ(deviceDouble(s.id, s.ch), s.value) << s.command;
        EXPECT_TRUE(differences().empty()) << ::testing::PrintToString(differences());
        // The map now agrees with the instrument: a cycle has nothing to send.
        instrument().clearLog();
        MAP_UpdateDevice();
        EXPECT_EQ(traffic(), std::vector<std::string>{"OUTP:STAT?"});
        expectNoErrors();
    }
}

}  // namespace
