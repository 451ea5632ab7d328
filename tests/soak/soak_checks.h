#pragma once
// What must hold after every operator action, whatever the action was: the map within the connected
// model's limits, the harmonic content of every channel adding up to 100 %, every editing group
// carrying its lead's values. Each check returns "" when it holds, else what it found.
#include <string>

namespace soak {

// Channels (bit 0 = U1 .. bit 5 = I3) whose output units the instrument lacks: they take nothing,
// so the agreement and group checks pass them by (offline the program counts every unit fitted).
void SetAbsentChannels(unsigned mask);

// A MAP_CheckAll of `user` and of `device` changes no value.
std::string CheckWithinLimits();
// While the harmonic editor is open, for every channel of the edited group the fundamental is
// sqrt(10000 - sum of the other harmonics squared), or 0 when that sum is above 10000.
std::string CheckHarmonicContent();
// Every member of an editor's group holds the lead's values, and every lead leads itself.
std::string CheckEditorGroups();
// `user` and `device` hold the same value for every variable (after a clean update cycle), but
// for a value the instrument refused, which stays different.
std::string CheckUserAgreesWithDevice();
// What the instrument answers for every variable is what `device` holds. Reads everything through
// the program's read path, then puts `user` and `device` back as they were.
std::string CheckInstrumentAgreesWithDevice();

}  // namespace soak
