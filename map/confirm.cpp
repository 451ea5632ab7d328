// Which values of `device` an answer of the instrument stands behind. A read that failed leaves the
// mirror holding a value no one confirmed (a default, or what was sent); it must not pass for the
// instrument's, or a `user` equal to it would never be sent again.
#include <algorithm>

#include "map/map_internal.h"

namespace {

bool unconfirmed[MAP_LAST_ID + 1][MAP_CHANNELS] = {};

bool* slot(int id, int channel) {
    if (id < MAP_FIRST_ID || id > MAP_LAST_ID || channel < 0 || channel >= MAP_CHANNELS) return nullptr;
    return &unconfirmed[id][channel];
}

}  // namespace

void MAP_Unconfirm(int id, int channel) {
    if (bool* s = slot(id, channel)) *s = true;
}

void MAP_Confirm(int id, int channel) {
    if (bool* s = slot(id, channel)) *s = false;
}

int MAP_Confirmed(int id, int channel) {
    const bool* s = slot(id, channel);
    return (s && *s) ? 0 : 1;
}

void MapConfirmAll() {
    std::fill(&unconfirmed[0][0], &unconfirmed[0][0] + sizeof unconfirmed / sizeof unconfirmed[0][0], false);
}
