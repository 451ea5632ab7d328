#pragma once
// Helpers shared by the map's own files; not part of its interface.
#include "map/map.h"

// The copy a selector names: 1 is `user`, anything else `device`.
inline MapStructure& MapCopyOf(int selector) {
    return selector == MAP_USER ? user : device;
}

// harmonic_count bounded to the rows the record has, so a stray global can never index past them.
int MapHarmonicCount();

// Reads every existing channel of `id` and writes it straight back through the limit check.
void MapRecheck(int selector, int id);

// Variables that take one of a few values (units, shapes, groups) and their check: 1 when the
// value was replaced.
bool MapIsChoice(int id);
int MapCheckChoice(int id, int channel, int& value);

// Every value of `device` confirmed: the mirror was filled without the instrument (a copy of `user`,
// the defaults).
void MapConfirmAll();

// Round to nearest, saturate at the int range, NaN as 0.
int MapToInt(double value);

// The stretch of a record that the Harmonic and Flicker tabs share (MAP_SWAP_SIZE bytes).
inline unsigned char* MapStretchOf(MapStructure& m) {
    return reinterpret_cast<unsigned char*>(&m) + MAP_SWAP_OFFSET;
}

// Tells the installed UserReplaceWatch, if any, that `user` is about to be replaced.
void MapUserReplacing(int fromDevice);
// Tells the installed replaced-watch, if any, that `user` has just been replaced.
void MapUserReplaced(int fromDevice);
