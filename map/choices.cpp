// Settings that take one of a few values: the display units, the modulation shape and the editing
// groups. The operator picks them from rings and toggles; a file or any other source gets the same
// limits here, from the variable table.
#include "map/map_internal.h"

bool MapIsChoice(int id) {
    const MapVariableRow* row = MapVariableOf(id);
    return row && row->choice != MapChoice::None;
}

int MapCheckChoice(int id, int channel, int& value) {
    const MapVariableRow* row = MapVariableOf(id);
    if (!row || row->choice == MapChoice::None || (value >= row->lo && value <= row->hi)) return 0;
    if (row->choice == MapChoice::Clamp)
        value = value < row->lo ? row->lo : row->hi;
    else
        value = channel;
    return 1;
}
