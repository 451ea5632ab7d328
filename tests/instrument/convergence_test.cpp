// The program's picture of the instrument stays true: after an edit, a refusal or a failed read-back,
// one clean cycle leaves `user`, `device` and the instrument in agreement, and the outputs go off
// whenever a sheet change says so.
#include <string>
#include <vector>

#include "bench_fixture.h"

namespace {

using insttest::Bench;
using Log = std::vector<std::string>;

class Convergence : public Bench {};

// Connecting without taking either side's settings while the instrument's outputs are live and the
// map says off: the activation that follows the connection switches them off all the same.
TEST_F(Convergence, ActivationSwitchesLiveOutputsOffWhateverTheMapBelieved) {
    for (const char* m : {"Q417", "F6100"}) {
        SCOPED_TRACE(m);
        reset();
        place(m).execute("OUTP:STAT ON");
        ASSERT_EQ(instrument().number("output"), 1.0);
        ASSERT_EQ(device.output, 0);
        open(SYNC_NONE);
        EXPECT_EQ(instrument().number("output"), 0.0);
        EXPECT_EQ(device.output, 0);
        EXPECT_EQ(user.output, 0);
        expectNoErrors();
    }
}

}  // namespace
