// The swap store: the Harmonic and Flicker tabs take turns in one stretch of `user`.
#include <cstring>

#include "map/map_internal.h"

namespace {

constexpr double kWhole = 100;  // percent: the fundamental of a flicker

// The flicker fields have no variable ids, so the consistency pass never reaches them; values
// from a file or from another model get the limits they will meet in the shared stretch.
void checkFlickerFields() {
    SwapStretch harmonic;
    std::memcpy(&harmonic, MapStretchOf(user), MAP_SWAP_SIZE);
    user.harm = user.flick;
    std::memcpy(user.modDepth, user.flickDepth, sizeof user.modDepth);
    user.modFrequency = user.flickFrequency;
    std::memcpy(user.modGroup, user.flickGroup, sizeof user.modGroup);
    static constexpr int kIds[] = {VAR_HARM_GROUP,     VAR_HARM_ON,   VAR_HARM_AMPLITUDE, VAR_HARM_PHASE,
                                   VAR_HARM_FREQUENCY, VAR_MOD_DEPTH, VAR_MOD_FREQUENCY,  VAR_MOD_GROUP};
    for (int id : kIds) MapRecheck(MAP_USER, id);
    user.flick = user.harm;
    std::memcpy(user.flickDepth, user.modDepth, sizeof user.flickDepth);
    user.flickFrequency = user.modFrequency;
    std::memcpy(user.flickGroup, user.modGroup, sizeof user.flickGroup);
    // The harmonic phases the flicker sheet keeps parked, perhaps set while another model was
    // connected.
    std::memcpy(user.harmonicPhase, flickCopy.harmonicPhase, sizeof user.harmonicPhase);
    for (int n = 0; n < MAP_HARMONICS; ++n) MapRecheck(MAP_USER, VAR_HARMONIC_PHASE + n);
    std::memcpy(flickCopy.harmonicPhase, user.harmonicPhase, sizeof flickCopy.harmonicPhase);
    std::memcpy(MapStretchOf(user), &harmonic, MAP_SWAP_SIZE);
}

}  // namespace

void SWAP_Copy(int direction) {
    switch (direction) {
        case SWAP_FLICKER_TO_USER:
            std::memcpy(MapStretchOf(user), &flickCopy, MAP_SWAP_SIZE);
            break;
        case SWAP_HARMONIC_TO_USER:
            std::memcpy(MapStretchOf(user), &harmCopy, MAP_SWAP_SIZE);
            break;
        case SWAP_USER_TO_FLICKER:
            std::memcpy(&flickCopy, MapStretchOf(user), MAP_SWAP_SIZE);
            break;
        case SWAP_USER_TO_HARMONIC:
            std::memcpy(&harmCopy, MapStretchOf(user), MAP_SWAP_SIZE);
            break;
        default:
            break;
    }
}

void SWAP_Init() {
    checkFlickerFields();
    SWAP_Copy(SWAP_USER_TO_HARMONIC);
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        // A flicker is the fundamental alone: it is the whole amplitude, as the instrument holds it
        // (and 0 % would be below the fundamental's minimum on some models), no harmonic beside it.
        for (int row = 0; row < MAP_HARMONICS; ++row) flickCopy.harmonic[row][ch] = row == 0 ? kWhole : 0;
        flickCopy.modShape[ch] = 2;  // rectangular fluctuation
        flickCopy.modDuty[ch] = 50;
        flickCopy.modDepth[ch] = user.flickDepth[ch];
        flickCopy.modGroup[ch] = user.flickGroup[ch];
    }
    flickCopy.modFrequency = user.flickFrequency;
    flickCopy.harm = user.flick;
    if (activeTab == TAB_FLICKER) SWAP_Copy(SWAP_FLICKER_TO_USER);
}

void SWAP_Close() {
    if (activeTab == TAB_FLICKER) SWAP_Copy(SWAP_USER_TO_FLICKER);
    if (activeTab != TAB_HARMONIC) SWAP_Copy(SWAP_HARMONIC_TO_USER);
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        user.flickDepth[ch] = flickCopy.modDepth[ch];
        user.flickGroup[ch] = flickCopy.modGroup[ch];
    }
    user.flickFrequency = flickCopy.modFrequency;
    user.flick = flickCopy.harm;
}
