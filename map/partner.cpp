// Limits that depend on another variable are checked when their own variable is stored. Once the
// variable they depend on changes, they are stored again, so a level the new amplitude forbids is
// never kept (and sent, and refused, every cycle).
#include "map/map.h"

namespace {

struct Partner {
    int amplitude;  // the variable written
    int dependent;  // the variable whose limit reads it, on the same channel
};
constexpr Partner kPartners[] = {
    {VAR_DIP_AMPLITUDE, VAR_DIP_AMPLITUDE2},
    {VAR_INTER_AMPLITUDE, VAR_INTER_AMPLITUDE2},
};

}  // namespace

void MAP_CheckPartner(int selector, int id, int channel) {
    for (const Partner& p : kPartners) {
        if (p.amplitude != id) continue;
        double value = 0;
        if (MAP_GetVariable(selector, p.dependent, channel, &value) == 0) return;
        MAP_SetVariable(selector, p.dependent, channel, &value);
    }
}
