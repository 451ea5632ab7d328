// Settings that take one of a few values: the display units, the modulation shape and the editing
// groups. The operator picks them from rings and toggles; a file or any other source gets the same
// limits here.
#include "map/map_internal.h"

namespace {

struct Choice {
    int id;
    int lo, hi;  // the values a ring offers
    bool group;  // a value that names no channel makes the channel its own lead
};

constexpr Choice kChoices[] = {
    {VAR_PHASE_UNIT, 2, 3, false},  // degree, power factor (view's UNIT_DEGREE, UNIT_COS)
    {VAR_POWER_UNIT, 4, 6, false},  // W, VA, var (view's UNIT_WATT .. UNIT_VAR)
    {VAR_MOD_SHAPE, 0, 2, false},   // off (a square on the 6100/6105), sine, rectangle
    {VAR_DC_GROUP, 0, MAP_CHANNELS - 1, true},
    {VAR_AC_GROUP, 0, MAP_CHANNELS - 1, true},
    {VAR_HARM_GROUP, 0, MAP_CHANNELS - 1, true},
    {VAR_INTER_GROUP, 0, MAP_CHANNELS - 1, true},
    {VAR_DIP_GROUP, 0, MAP_CHANNELS - 1, true},
    {VAR_MOD_GROUP, 0, MAP_CHANNELS - 1, true},
};

const Choice* find(int id) {
    for (const Choice& c : kChoices)
        if (c.id == id) return &c;
    return nullptr;
}

}  // namespace

bool MapIsChoice(int id) {
    return find(id) != nullptr;
}

int MapCheckChoice(int id, int channel, int& value) {
    const Choice* c = find(id);
    if (!c || (value >= c->lo && value <= c->hi)) return 0;
    if (c->group)
        value = channel;
    else
        value = value < c->lo ? c->lo : c->hi;
    return 1;
}
