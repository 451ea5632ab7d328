#pragma once
// The parameter map: two copies of one record (`user`, edited by the operator, and `device`, the
// mirror of the instrument), the variable access every other subsystem goes through, the per-model
// limits, the factory defaults, copies and comparison, the harmonic/flicker swap store and the file
// image. Standard C++ only; single-threaded (user-interface thread).
#include "map/map_ids.h"
#include "map/map_record.h"
#include "map/models.h"
#include "map/tabs.h"
#include "map/variables.h"

// ---- Globals -------------------------------------------------------------------------------
extern MapStructure user;      // working copy, selector 1
extern MapStructure device;    // mirror of the instrument, any other selector
extern SwapStretch harmCopy;   // the Harmonic tab's shared stretch while parked
extern SwapStretch flickCopy;  // the Flicker tab's shared stretch while parked

extern int model;                            // MapModel; initially MODEL_NONE
extern int harmonic_count;                   // harmonics of the connected model; initially 100
extern int flukeOptions[MAP_FLUKE_OPTIONS];  // option flags of a 6100/6105; initially 0
extern int enabledUnits[MAP_CHANNELS];       // 1 when the channel's output unit is fitted; initially 1
extern int activeTab;                        // MapTab; initially TAB_DC
extern int enableHarmonicPhase;              // harmonic phases may be sent; initially 1
extern int online;                           // an instrument is connected; initially 0

// ---- Variable access -----------------------------------------------------------------------
// Reads variable `id` of `channel` from the copy chosen by `selector`. Returns the variable's own
// size (4 for an int variable, 8 for a double one), or 0 when the pair does not exist, in which
// case *value is left untouched. The value is converted to the pointer's type: ints exactly to
// double; doubles to int rounded to nearest, saturated, NaN as 0.
int MAP_GetVariable(int selector, int id, int channel, int* value);
int MAP_GetVariable(int selector, int id, int channel, double* value);

// The same read as a value: 0 when the pair does not exist.
double MAP_GetDouble(int selector, int id, int channel);
int MAP_GetInt(int selector, int id, int channel);

// Below this magnitude a double is stored as 0 (so is -0): no setting of any model resolves it.
inline constexpr double MAP_NEGLIGIBLE = 1e-12;

// Clamps *value in place to the connected model's limits (MAP_CheckLimit), then stores it. After
// the call *value holds exactly what was stored (converted back to the pointer's type). A global
// variable is stored whatever the channel; a per-channel one only for channels 0..5.
void MAP_SetVariable(int selector, int id, int channel, int* value);
void MAP_SetVariable(int selector, int id, int channel, double* value);

// 1 when (id, channel) exists (depends only on id, channel and harmonic_count), else 0.
int MAP_Exist(int id, int channel);

// 1 when the variable is stored as an int, 0 for a double or an id that does not exist.
int MAP_IsIntVariable(int id);

// ---- Limits --------------------------------------------------------------------------------
// The check class 0..23 (MapCheckClass) of a variable.
int MAP_GetCheck(int id, int channel);

// Replaces NaN by 0 and clamps *value in place for the connected `model`. Returns 1 when the value
// was replaced by a bound; for a 6100/6105's unclamped amplitudes, GetFlukeRange's overrange result.
// Classes 20 and 21 are int classes; the other overload converts as MAP_GetVariable does.
int MAP_CheckLimit(int selector, int id, int channel, double* value);
int MAP_CheckLimit(int selector, int id, int channel, int* value);

// Stores again the variable whose limit depends on `id` (VAR_DIP_AMPLITUDE2 for VAR_DIP_AMPLITUDE,
// VAR_INTER_AMPLITUDE2 for VAR_INTER_AMPLITUDE) on the same channel, so that its check runs against
// the new value. Call it after storing `id`; any other id does nothing.
void MAP_CheckPartner(int selector, int id, int channel);

// Output range of a 6100/6105 for an amplitude. Any pointer may be null. Returns 1 when the value
// is negative or above the chosen range. `suggested` gets 0.9 x range when value >= range, else
// the value (0 when negative); `decimals` the number of decimals shown in that range.
int GetFlukeRange(double value, int channel, double* suggested, double* range, int* decimals);

// ---- Defaults and consistency --------------------------------------------------------------
void MAP_ResetStructure(int selector);  // factory defaults for `model`, then MAP_CheckAll
void MAP_CheckAll(int selector);        // every reachable variable through the limit check once more

// ---- Copies and comparison -----------------------------------------------------------------
// Whole-record copy; where the model's level is absolute the dip/swell level is converted between the
// percent held in `user` and the absolute value held in `device`.
void MAP_Copy(int from, int to);
// The dip/swell level for the other copy, rounded to six decimals. fromUser != 0: percent ->
// absolute; 0: absolute -> percent (100 when amplitude <= 0). Unchanged where the level is not
// absolute (MapModelRow::dipLevelAbsolute).
double MAP_ConvertChange(double amplitude, double level, int fromUser);
// 0 when the variable does not exist, 1 when user and device hold the same bytes, 2 when not or
// when device's value is unconfirmed. VAR_HARMONIC (the fundamental) always gives 1.
int MAP_Compare(int id, int channel);

// ---- What the mirror stands behind ---------------------------------------------------------
// A read of the instrument that failed leaves `device` holding a value no answer confirmed (a
// default, or what was sent): until an answer confirms it, MAP_Compare finds it different from
// `user` whatever the two hold, so that the next update cycle writes and reads it again. Filling
// `device` without the instrument (MAP_Copy into it, MAP_ResetStructure of it) confirms every value.
void MAP_Unconfirm(int id, int channel);
void MAP_Confirm(int id, int channel);
int MAP_Confirmed(int id, int channel);  // 1 unless unconfirmed

// ---- Swap store (the Harmonic and Flicker tabs share one stretch of `user`) ----------------------
enum SwapDirection : int {
    SWAP_FLICKER_TO_USER = 0,   // user <- flickCopy: the flicker sheet comes in
    SWAP_HARMONIC_TO_USER = 1,  // user <- harmCopy: the harmonic sheet comes in
    SWAP_USER_TO_FLICKER = 2,   // flickCopy <- user: the flicker sheet is parked
    SWAP_USER_TO_HARMONIC = 3,  // harmCopy <- user: the harmonic sheet is parked
};
// Copies the shared stretch in one SwapDirection; any other value does nothing.
void SWAP_Copy(int direction);
void SWAP_Init();   // builds the store from a freshly loaded or checked `user`
void SWAP_Close();  // folds the store back into `user` (harmonic contents in the stretch)

// ---- Files ---------------------------------------------------------------------------------
// Calls out of the map into higher layers, installed by the shell. Null ones are skipped.
struct MapFileHooks {
    void (*resetDevice)() = nullptr;   // instrument and `device` back to defaults
    void (*updateDevice)() = nullptr;  // send every variable in which `user` differs from `device`
    void (*refresh)(int) = nullptr;    // rewrite the tab sheets from `device` (called with 0)
};
// Installs the hooks and returns the ones installed before.
MapFileHooks MAP_SetFileHooks(const MapFileHooks& hooks);

// Called just before `user` is replaced as a whole: by a copy of `device` over it (fromDevice 1) or
// by a file read into it (0). The editors use it to close what would change under them. Returns the
// watch installed before.
using UserReplaceWatch = void (*)(int fromDevice);
UserReplaceWatch MAP_SetUserReplaceWatch(UserReplaceWatch watch);
// Called just after a copy of `device` has replaced `user` (MAP_Copy; fromDevice is 1): the editors
// mend the groups the copy brought. Returns the watch installed before.
UserReplaceWatch MAP_SetUserReplacedWatch(UserReplaceWatch watch);

// Folds the swap store back, stamps `model` and writes `user` atomically. On failure shows
// TEXT_CANNOT_CREATE with the path appended and returns 0; returns 1 when written.
int MAP_SaveFile(const char* path);
// Reads a file of exactly MAP_FILE_SIZE bytes into `user`, fits it to the model and brings the
// instrument and screen into line. A file that cannot be used gives the defaults when fallBack is
// non-zero, else TEXT_CANNOT_OPEN with the path ("?" for none) and no change. Returns 1 when the
// file was read.
int MAP_LoadFile(const char* path, int fallBack);
