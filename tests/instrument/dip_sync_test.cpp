// A 6100/6105 starts a dip either after the delay T1 or at a phase angle, through one command. A T1
// edit while synchronised must leave the instrument synchronised, and must not go out again every
// cycle; the delay reaches the instrument when synchronisation is switched off.
#include <string>
#include <vector>

#include "bench_fixture.h"

namespace {

using insttest::Bench;
using Log = std::vector<std::string>;

class DipSync : public Bench {
protected:
    // The start mode of phase 1's units as the simulator holds it.
    std::vector<std::string> startModes() {
        std::vector<std::string> modes;
        for (const char* u : {"U1", "I1"})
            modes.push_back(instrument().text(std::string("dips.sync.") + u).value_or("?"));
        return modes;
    }
};

TEST_F(DipSync, DelayEditedWhileSynchronisedWaitsForTheSwitchOff) {
    place("F6100").setPhaseFitted(1, false);  // phase 1 alone keeps the traffic short
    instrument().setPhaseFitted(2, false);
    open();
    setUser(VAR_DIP_ANGLE, 0, 30.0);
    setUser(VAR_DIP_SYNC, 0, 1);
    MAP_UpdateDevice();
    ASSERT_EQ(startModes(), (std::vector<std::string>{"PHAS", "PHAS"}));

    instrument().clearLog();
    setUser(VAR_DIP_TIME1, 0, 0.5);
    MAP_UpdateDevice();
    EXPECT_EQ(traffic(), (Log{"OUTP:STAT?"}));
    EXPECT_EQ(startModes(), (std::vector<std::string>{"PHAS", "PHAS"}));
    EXPECT_EQ(deviceInt(VAR_DIP_SYNC, 0), 1);
    EXPECT_EQ(deviceDouble(VAR_DIP_TIME1, 0), 0.5);
    EXPECT_EQ(MAP_Compare(VAR_DIP_TIME1, 0), 1);
    EXPECT_EQ(MAP_Compare(VAR_DIP_SYNC, 0), 1);
    // The instrument, asked afresh, still says synchronised.
    ASSERT_EQ(MAP_ReadDevice(VAR_DIP_SYNC, 0), 1);
    EXPECT_EQ(deviceInt(VAR_DIP_SYNC, 0), 1);

    // Nothing is left to send.
    instrument().clearLog();
    MAP_UpdateDevice();
    EXPECT_EQ(traffic(), (Log{"OUTP:STAT?"}));

    // Switching synchronisation off carries the delay to every unit.
    instrument().clearLog();
    setUser(VAR_DIP_SYNC, 0, 0);
    MAP_UpdateDevice();
    EXPECT_EQ(traffic(), (Log{"SOUR:PHAS1:VOLT:DIPS:TRIG DEL,0.5", "SOUR:PHAS1:CURR:DIPS:TRIG DEL,0.5",
                              "SOUR:PHAS1:VOLT:DIPS:TRIG?", "OUTP:STAT?"}));
    EXPECT_EQ(instrument().number("dips.t1.U1"), 0.5);
    EXPECT_EQ(instrument().number("dips.t1.I1"), 0.5);
    EXPECT_EQ(startModes(), (std::vector<std::string>{"DEL", "DEL"}));
    EXPECT_EQ(MAP_Compare(VAR_DIP_TIME1, 0), 1);
    EXPECT_EQ(MAP_Compare(VAR_DIP_SYNC, 0), 1);

    // Unsynchronised, a delay goes out at once.
    instrument().clearLog();
    setUser(VAR_DIP_TIME1, 0, 0.25);
    MAP_UpdateDevice();
    EXPECT_EQ(traffic(), (Log{"SOUR:PHAS1:VOLT:DIPS:TRIG DEL,0.25", "SOUR:PHAS1:CURR:DIPS:TRIG DEL,0.25",
                              "SOUR:PHAS1:VOLT:DIPS:TRIG?", "OUTP:STAT?"}));
    expectNoErrors();
}

// The same the other way round: a phase angle edited while the dip starts after its delay must not
// switch the instrument to a synchronised start; it goes out with the switch to synchronisation.
TEST_F(DipSync, AngleEditedWhileUnsynchronisedWaitsForTheSwitchOn) {
    place("F6100").setPhaseFitted(1, false);
    instrument().setPhaseFitted(2, false);
    open();
    ASSERT_EQ(startModes(), (std::vector<std::string>{"DEL", "DEL"}));

    instrument().clearLog();
    setUser(VAR_DIP_ANGLE, 0, 30.0);
    setUser(VAR_DIP_ANGLE, 3, 45.0);
    MAP_UpdateDevice();
    EXPECT_EQ(traffic(), (Log{"OUTP:STAT?"}));
    EXPECT_EQ(startModes(), (std::vector<std::string>{"DEL", "DEL"}));
    EXPECT_EQ(deviceDouble(VAR_DIP_ANGLE, 0), 30.0);
    EXPECT_EQ(MAP_Compare(VAR_DIP_ANGLE, 0), 1);
    EXPECT_EQ(MAP_Compare(VAR_DIP_ANGLE, 3), 1);
    ASSERT_EQ(MAP_ReadDevice(VAR_DIP_SYNC, 0), 1);
    EXPECT_EQ(deviceInt(VAR_DIP_SYNC, 0), 0);

    // Switching synchronisation on carries each unit's angle.
    instrument().clearLog();
    setUser(VAR_DIP_SYNC, 0, 1);
    MAP_UpdateDevice();
    EXPECT_EQ(startModes(), (std::vector<std::string>{"PHAS", "PHAS"}));
    EXPECT_EQ(instrument().number("dips.angle.U1"), 30.0);
    EXPECT_EQ(instrument().number("dips.angle.I1"), 45.0);
    EXPECT_EQ(MAP_Compare(VAR_DIP_SYNC, 0), 1);
    EXPECT_EQ(MAP_Compare(VAR_DIP_ANGLE, 0), 1);
    expectNoErrors();
}

// The other models keep the delay in a command of its own, and send it as they always did.
TEST_F(DipSync, OtherModelsSendTheDelayWhileSynchronised) {
    connect("Q417");
    setUser(VAR_DIP_SYNC, 0, 1);
    MAP_UpdateDevice();
    instrument().clearLog();
    setUser(VAR_DIP_TIME1, 0, 0.5);
    MAP_UpdateDevice();
    EXPECT_EQ(traffic(), (Log{"PDIP:TIME 0.5,1,1,1,1", "PDIP:TIME?", "OUTP:STAT?"}));
    EXPECT_TRUE(differences().empty()) << ::testing::PrintToString(differences());
    expectNoErrors();
}

}  // namespace
