#pragma once
// What each tab sheet edits: the variables behind its channel rows, its frequency fields and its
// editing groups. The mode switch reads this table, and so do the refresh, the control events, the
// colours and the dimming, so that a sheet's variables are written down once.
#include "map/map_ids.h"
#include "map/models.h"

inline constexpr int MAP_NO_VARIABLE = -1;  // the sheet has no such field

struct MapTabBlock {
    int tab;         // MapTab; the row's index, checked below
    int amplitude;   // per channel
    int phase;       // per channel
    int on;          // per channel
    int frequency;   // channel 0 only
    int frequency2;  // the second frequency field, channel 0 only
    int group;       // per channel: the lead of the channel's editing group
};

// The flicker sheet edits the harmonic block: while it is active the shared stretch of `user`
// holds its contents (SWAP_Copy).
inline constexpr MapTabBlock MAP_TAB_BLOCKS[MAP_TABS] = {
    {TAB_DC, VAR_DC_AMPLITUDE, MAP_NO_VARIABLE, VAR_DC_ON, MAP_NO_VARIABLE, MAP_NO_VARIABLE, VAR_DC_GROUP},
    {TAB_AC, VAR_AC_AMPLITUDE, VAR_AC_PHASE, VAR_AC_ON, VAR_AC_FREQUENCY, MAP_NO_VARIABLE, VAR_AC_GROUP},
    {TAB_HARMONIC, VAR_HARM_AMPLITUDE, VAR_HARM_PHASE, VAR_HARM_ON, VAR_HARM_FREQUENCY, VAR_MOD_FREQUENCY,
     VAR_HARM_GROUP},
    {TAB_INTERHARMONIC, VAR_INTER_AMPLITUDE, VAR_INTER_PHASE, VAR_INTER_ON, VAR_INTER_FREQUENCY,
     VAR_INTER_FREQUENCY2, VAR_INTER_GROUP},
    {TAB_DIP_SWELL, VAR_DIP_AMPLITUDE, VAR_DIP_PHASE, VAR_DIP_ON, VAR_DIP_FREQUENCY, MAP_NO_VARIABLE,
     VAR_DIP_GROUP},
    {TAB_FLICKER, VAR_HARM_AMPLITUDE, VAR_HARM_PHASE, VAR_HARM_ON, VAR_HARM_FREQUENCY, VAR_MOD_FREQUENCY,
     VAR_HARM_GROUP},
};

constexpr bool MapTabBlocksInTabOrder() {
    for (int tab = 0; tab < MAP_TABS; ++tab)
        if (MAP_TAB_BLOCKS[tab].tab != tab) return false;
    return true;
}
static_assert(MapTabBlocksInTabOrder(), "MAP_TAB_BLOCKS is indexed by MapTab");

// The phase of a sheet's channel row that is the phase reference of model `m`: U1's, where U1 is the
// reference. The program never sends it, the instrument always reads 0 for it, and the map holds 0.
constexpr bool MAP_IsReferencePhase(int m, int id, int channel) {
    if (!MAP_ModelRow(m).u1PhaseFixed || channel != 0) return false;
    for (const MapTabBlock& b : MAP_TAB_BLOCKS)
        if (b.phase != MAP_NO_VARIABLE && b.phase == id) return true;
    return false;
}
