#include "soak_checks.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "editors/frame.h"
#include "instrument/instrument.h"
#include "map/map.h"
#include "map/tabs.h"
#include "platform/ui/userint.h"

namespace soak {

namespace {

unsigned absentChannels = 0;
bool absent(int ch) {
    return (absentChannels >> ch & 1u) != 0;
}

constexpr double kFullContent = 10000.0;  // 100 % squared
// The fundamental is computed from the other harmonics in doubles; only rounding may differ.
constexpr double kContentTolerance = 1e-6;

std::string where(int id, int ch) {
    return "variable " + std::to_string(id) + " channel " + std::to_string(ch);
}

double valueOf(int selector, int id, int ch) {
    double v = 0;
    MAP_GetVariable(selector, id, ch, &v);
    return v;
}

MapStructure& copyOf(int selector) {
    return selector == MAP_USER ? user : device;
}

// U1 is a 6100/6105's phase reference: a phase typed for it stays in `user` and never goes out.
bool referencePhase(int id, int ch) {
    if (model != MODEL_F6100 || ch != 0) return false;
    for (const MapTabBlock& b : MAP_TAB_BLOCKS)
        if (id == b.phase) return true;
    return false;
}

// The instrument answers at its own resolution: a value typed or computed with more digits stays
// different in its last digits and goes out again with every cycle.
constexpr double kRelativeResolution = 1e-5;
constexpr double kAbsoluteResolution = 1e-6;
bool withinResolution(double a, double b) {
    return std::fabs(a - b) <=
           kRelativeResolution * std::max(std::fabs(a), std::fabs(b)) + kAbsoluteResolution;
}

// 0 and 360 degrees are one phase: the instrument may answer either for the angle it was sent.
bool sameAngle(int id, double a, double b) {
    bool phase = id >= VAR_HARMONIC_PHASE && id < VAR_HARMONIC_PHASE + MAP_HARMONICS;
    for (const MapTabBlock& block : MAP_TAB_BLOCKS) phase = phase || id == block.phase;
    return phase && withinResolution(std::fmod(std::fabs(a - b), 360.0), 0.0);
}

// The first variable whose value differs between two states of one copy.
using Skip = bool (*)(int id, int ch);
bool skipNothing(int, int) {
    return false;
}
bool skipHarmonicRows(int id, int) {
    return id >= VAR_HARMONIC && id < VAR_HARMONIC + MAP_HARMONICS;
}

std::string firstChange(int selector, const MapStructure& before, const MapStructure& after,
                        Skip skip = skipNothing, bool exact = true) {
    MapStructure& record = copyOf(selector);
    const MapStructure present = record;
    std::string found;
    for (int id = MAP_FIRST_ID; id <= MAP_LAST_ID && found.empty(); ++id) {
        for (int ch = 0; ch < MAP_CHANNELS && MAP_Exist(id, ch); ++ch) {
            if (skip(id, ch)) continue;
            record = before;
            const double was = valueOf(selector, id, ch);
            record = after;
            const double is = valueOf(selector, id, ch);
            if (!(was == is) && !(std::isnan(was) && std::isnan(is)) &&
                (exact || !(withinResolution(was, is) || sameAngle(id, was, is)))) {
                found = where(id, ch) + ": " + std::to_string(was) + " became " + std::to_string(is);
                break;
            }
        }
    }
    record = present;
    return found;
}

// The stretch of `user` the harmonic and flicker sheets share.
unsigned char* stretchOf(MapStructure& record) {
    return reinterpret_cast<unsigned char*>(&record) + MAP_SWAP_OFFSET;
}

// Which contents an editor's group variables and values live in.
enum class Contents { Record, Harmonic, Flicker };

// Puts the wanted contents into the shared stretch of `user` (where they may be parked).
void bringIn(Contents contents) {
    if (contents == Contents::Harmonic && activeTab != TAB_HARMONIC)
        std::memcpy(stretchOf(user), &harmCopy, MAP_SWAP_SIZE);
    if (contents == Contents::Flicker && activeTab != TAB_FLICKER)
        std::memcpy(stretchOf(user), &flickCopy, MAP_SWAP_SIZE);
}

// The variables of the flicker contents that the swap store checks.
constexpr int kFlickerIds[] = {VAR_HARM_GROUP,     VAR_HARM_ON,   VAR_HARM_AMPLITUDE, VAR_HARM_PHASE,
                               VAR_HARM_FREQUENCY, VAR_MOD_DEPTH, VAR_MOD_FREQUENCY};

// Reads every channel of a variable of `user` and stores it again through the limit check.
void recheck(int id) {
    for (int ch = 0; ch < MAP_CHANNELS && MAP_Exist(id, ch); ++ch) {
        double v = valueOf(MAP_USER, id, ch);
        if (MAP_IsIntVariable(id)) {
            int i = 0;
            MAP_GetVariable(MAP_USER, id, ch, &i);
            MAP_SetVariable(MAP_USER, id, ch, &i);
        } else {
            MAP_SetVariable(MAP_USER, id, ch, &v);
        }
    }
}

// An absent unit answers nothing.
bool notMirrored(int id, int ch) {
    (void)id;
    return absent(ch);
}

// A 6100/6105 keeps an amplitude typed outside its ranges as it is and shows it over range; it
// never goes out, so the mirror keeps the instrument's.
bool overRangeAmplitude(int id, int ch) {
    if (model != MODEL_F6100) return false;
    bool amplitude = id == VAR_INTER_AMPLITUDE2 || id == VAR_DIP_AMPLITUDE2;
    for (const MapTabBlock& b : MAP_TAB_BLOCKS) amplitude = amplitude || id == b.amplitude;
    return amplitude && GetFlukeRange(valueOf(MAP_USER, id, ch), ch, nullptr, nullptr, nullptr) != 0;
}

struct GroupRule {
    int editor;
    Contents contents;
    // Joined values a tab sheet also writes, for the typed channel alone: a member's amplitude
    // typed on the dip, interharmonic or flicker sheet is that channel's, as the operator asked.
    std::span<const int> sheetWritten;
};
constexpr int kRampSheet[] = {VAR_DIP_AMPLITUDE, VAR_DIP_AMPLITUDE2};
constexpr int kInterSheet[] = {VAR_INTER_AMPLITUDE, VAR_INTER_AMPLITUDE2};
constexpr int kFlickerSheet[] = {VAR_HARM_AMPLITUDE, VAR_MOD_DEPTH};
constexpr GroupRule kGroupRules[] = {
    {EDITOR_HARMONIC, Contents::Harmonic, {}},          {EDITOR_MODULATION, Contents::Harmonic, {}},
    {EDITOR_RAMP, Contents::Record, kRampSheet},        {EDITOR_INTER, Contents::Record, kInterSheet},
    {EDITOR_FLICKER, Contents::Flicker, kFlickerSheet},
};

std::string groupFault(const GroupRule& rule) {
    const EditorRules& rules = EditorRulesOf(rule.editor);
    for (int c = 0; c < MAP_CHANNELS; ++c) {
        const int lead = FRAME_Lead(rule.editor, c);
        if (FRAME_Lead(rule.editor, lead) != lead)
            return "editor " + std::to_string(rule.editor) + ": lead " + std::to_string(lead) +
                   " of channel " + std::to_string(c) + " is in another group";
        // An absent unit takes nothing: its mirror keeps what it had, and a Cancel brings that back.
        if (lead == c || absent(c)) continue;
        for (int id : rules.joinVariables) {
            if (std::find(rule.sheetWritten.begin(), rule.sheetWritten.end(), id) != rule.sheetWritten.end())
                continue;
            if (!MAP_Exist(id, c)) continue;
            const double member = valueOf(MAP_USER, id, c), leader = valueOf(MAP_USER, id, lead);
            if (!(member == leader))
                return "editor " + std::to_string(rule.editor) + ": " + where(id, c) + " holds " +
                       std::to_string(member) + ", its lead " + std::to_string(lead) + " " +
                       std::to_string(leader);
        }
    }
    return "";
}

}  // namespace

void SetAbsentChannels(unsigned mask) {
    absentChannels = mask;
}

std::string CheckWithinLimits() {
    const MapStructure savedUser = user, savedDevice = device;
    std::string found;
    // `user` as the program checks it: with the harmonic contents in the shared stretch.
    bringIn(Contents::Harmonic);
    MapStructure before = user;
    MAP_CheckAll(MAP_USER);
    if (std::memcmp(&before, &user, sizeof before) != 0) found = firstChange(MAP_USER, before, user);
    if (!found.empty()) found = "user " + found;
    user = savedUser;
    // The flicker contents, through the checks the swap store gives them.
    if (found.empty()) {
        bringIn(Contents::Flicker);
        before = user;
        for (int id : kFlickerIds) recheck(id);
        for (int n = 0; n < MAP_HARMONICS; ++n) recheck(VAR_HARMONIC_PHASE + n);
        if (std::memcmp(&before, &user, sizeof before) != 0) found = firstChange(MAP_USER, before, user);
        if (!found.empty()) found = "user, flicker contents " + found;
        user = savedUser;
    }
    // The mirror holds in its stretch what the sheet on show sent: harmonic rows are the harmonic
    // sheet's, all 0 for the flicker sheet's.
    if (found.empty()) {
        before = device;
        MAP_CheckAll(MAP_DEVICE);
        if (std::memcmp(&before, &device, sizeof before) != 0)
            found = firstChange(MAP_DEVICE, before, device,
                                activeTab != TAB_HARMONIC ? skipHarmonicRows : skipNothing);
        if (!found.empty()) found = "device " + found;
        device = savedDevice;
    }
    return found;
}

std::string CheckHarmonicContent() {
    // The instrument keeps the fundamental at 100 % and is never sent it: a copy of the mirror (an
    // editor's Cancel, a disconnection, the settings taken from the instrument) brings that back,
    // and the editor computes the fundamental again for the group it opens on. That group is
    // checked while the editor is open.
    int open = 0;
    GetPanelAttribute(EditorPanel(EDITOR_HARMONIC), ATTR_VISIBLE, &open);
    if (!open) return "";
    const auto& rows = activeTab == TAB_HARMONIC ? user.harmonic : harmCopy.harmonic;
    const int count = std::clamp(harmonic_count, 1, MAP_HARMONICS);
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        if (FRAME_Lead(EDITOR_HARMONIC, ch) != selectedHarmChannel) continue;
        double squares = 0;
        for (int n = 1; n < count; ++n) squares += rows[n][ch] * rows[n][ch];
        const double expected = squares <= kFullContent ? std::sqrt(kFullContent - squares) : 0.0;
        if (!(std::fabs(rows[0][ch] - expected) <= kContentTolerance))
            return "channel " + std::to_string(ch) + ": fundamental " + std::to_string(rows[0][ch]) +
                   ", the other harmonics leave " + std::to_string(expected);
    }
    return "";
}

std::string CheckEditorGroups() {
    const MapStructure saved = user;
    std::string found;
    for (const GroupRule& rule : kGroupRules) {
        bringIn(rule.contents);
        found = groupFault(rule);
        user = saved;
        if (!found.empty()) break;
    }
    return found;
}

std::string CheckUserAgreesWithDevice() {
    for (int id = MAP_FIRST_ID; id <= MAP_LAST_ID; ++id)
        for (int ch = 0; ch < MAP_CHANNELS && MAP_Exist(id, ch); ++ch)
            if (!absent(ch) && !overRangeAmplitude(id, ch) && !referencePhase(id, ch) &&
                !InstrumentRefusedValue(id, ch) && MAP_Compare(id, ch) == 2 &&
                !withinResolution(valueOf(MAP_USER, id, ch), valueOf(MAP_DEVICE, id, ch)))
                return where(id, ch) + ": user " + std::to_string(valueOf(MAP_USER, id, ch)) + ", device " +
                       std::to_string(valueOf(MAP_DEVICE, id, ch));
    return "";
}

std::string CheckInstrumentAgreesWithDevice() {
    // Where a unit keeps one block for every sheet, the full read reads the live sheet's block and
    // mirrors the others from `user`: they are the operator's settings for those sheets.
    const MapStructure savedUser = user, savedDevice = device;
    MAP_ReadDeviceAll();
    const MapStructure read = device;
    std::string found;
    if (std::memcmp(&read, &savedDevice, sizeof read) != 0)
        // A value whose read-back failed was mirrored as sent, with more digits than the
        // instrument keeps.
        found = firstChange(MAP_DEVICE, savedDevice, read, notMirrored, false);
    user = savedUser;
    device = savedDevice;
    return found;
}

}  // namespace soak
