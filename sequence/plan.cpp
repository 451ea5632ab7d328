// The planner: each point's writes into `user`, every value checked against the connected model's
// own limits on a scratch copy of the map that is put back afterwards.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "map/map.h"
#include "sequence/sequence_internal.h"

namespace {

// What a preset gives a point besides its sheet's block: the sheet's own extra settings.
constexpr int kNone = MAP_NO_VARIABLE;
constexpr int kExtras[MAP_TABS][12] = {
    {kNone},
    {kNone},
    {VAR_MOD_SHAPE, VAR_MOD_DEPTH, VAR_MOD_DUTY, VAR_MOD_FREQUENCY, kNone},
    {VAR_INTER_AMPLITUDE2, VAR_INTER_FREQUENCY2, kNone},
    {VAR_DIP_AMPLITUDE2, VAR_DIP_ANGLE, VAR_DIP_TIME1, VAR_DIP_TIME2, VAR_DIP_TIME3, VAR_DIP_TIME4,
     VAR_DIP_TIME5, VAR_DIP_REPEAT, VAR_DIP_SYNC, VAR_DIP_INPUT, kNone},
    {VAR_MOD_SHAPE, VAR_MOD_DEPTH, VAR_MOD_DUTY, VAR_MOD_FREQUENCY, kNone},
};

// The map as it was before planning, put back however the planning ends.
struct ScratchMap {
    MapStructure savedUser = user;
    SwapStretch savedHarm = harmCopy, savedFlick = flickCopy;
    ~ScratchMap() {
        user = savedUser;
        harmCopy = savedHarm;
        flickCopy = savedFlick;
    }
};

void addVariable(std::vector<PlannedWrite>* writes, int id) {
    for (int ch = 0; ch < MAP_CHANNELS && MAP_Exist(id, ch); ++ch)
        writes->push_back({id, ch, MAP_GetDouble(MAP_USER, id, ch)});
}

// The preset's settings of `sheet`, read from its image as the sheet would show them.
bool presetWrites(const std::string& path, int sheet, std::vector<PlannedWrite>* writes) {
    MapStructure image;
    static_assert(sizeof image == MAP_FILE_SIZE);
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(&image), sizeof image)) return false;
    const MapStructure keep = user;
    const SwapStretch keepHarm = harmCopy, keepFlick = flickCopy;
    user = image;
    SWAP_Init();
    if (sheet == TAB_FLICKER) SWAP_Copy(SWAP_FLICKER_TO_USER);
    const MapTabBlock& b = MAP_TAB_BLOCKS[sheet];
    for (int id : {b.amplitude, b.phase, b.on, b.frequency})
        if (id != MAP_NO_VARIABLE) addVariable(writes, id);
    for (int id : kExtras[sheet]) {
        if (id == kNone) break;
        addVariable(writes, id);
    }
    if (sheet == TAB_HARMONIC)
        for (int n = 2; n <= MAP_HARMONICS; ++n) {
            addVariable(writes, VAR_HARMONIC + n - 1);
            addVariable(writes, VAR_HARMONIC_PHASE + n - 1);
        }
    user = keep;
    harmCopy = keepHarm;
    flickCopy = keepFlick;
    return true;
}

bool sameValue(double a, double b) {
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

bool fullTurnApart(int id, int ch, double a, double b) {
    if (MAP_GetCheck(id, ch) != CHECK_PHASE) return false;
    const double turns = (a - b) / 360.0;
    return std::fabs(turns - std::round(turns)) < 1e-9;
}

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

// The value the limit check would store for (id, ch), in the variable's own type.
double checked(int id, int ch, double value, int* replaced) {
    if (MAP_IsIntVariable(id)) {
        int v = static_cast<int>(std::lround(value));
        *replaced = MAP_CheckLimit(MAP_USER, id, ch, &v);
        return v;
    }
    double v = value;
    *replaced = MAP_CheckLimit(MAP_USER, id, ch, &v);
    return v;
}

void store(int id, int ch, double value) {
    if (MAP_IsIntVariable(id)) {
        int v = static_cast<int>(std::lround(value));
        MAP_SetVariable(MAP_USER, id, ch, &v);
    } else {
        MAP_SetVariable(MAP_USER, id, ch, &value);
    }
    MAP_CheckPartner(MAP_USER, id, ch);
}

}  // namespace

bool SEQ_Plan(const Sequence& sequence, SequencePlan* plan, SequenceProblem* problem) {
    *plan = SequencePlan{};
    if (sequence.model != MODEL_NONE && model != MODEL_NONE && model != sequence.model) {
        *problem = {sequence.path, 1, "model", TEXT_SEQ_OTHER_MODEL, SEQ_MODEL_NAMES[sequence.model]};
        return false;
    }
    const ScratchMap scratch;
    double start = 0;
    for (const SequencePoint& point : sequence.points) {
        // A sheet the connected model does not have, or an output it has not fitted, could only
        // stop the run as a setting not taken.
        if (point.sheet == TAB_DC && model != MODEL_NONE && !MAP_ModelRow(model).dcSheet) {
            *problem = {point.file, point.line, "sheet", TEXT_SEQ_OUT_OF_LIMITS, SEQ_SheetName(point.sheet)};
            return false;
        }
        for (const SequenceSetting& s : point.settings)
            if (online && MAP_Exist(s.id, 1) && !enabledUnits[s.channel]) {
                *problem = {point.file, s.line, s.field, TEXT_SEQ_OUT_OF_LIMITS,
                            SEQ_CHANNEL_NAMES[s.channel]};
                return false;
            }
        PlannedPoint planned;
        planned.sheet = point.sheet;
        planned.settle = point.settle;
        planned.dwell = point.dwell;
        planned.start = start;
        start += point.settle + point.dwell;
        // Where each write came from, for the message.
        std::vector<const SequenceSetting*> from;
        if (!point.preset.empty()) {
            if (!presetWrites(point.preset, point.sheet, &planned.writes)) {
                *problem = {point.file, point.line, "preset", TEXT_SEQ_PRESET_MISSING, point.preset};
                return false;
            }
            from.assign(planned.writes.size(), nullptr);
        }
        // A setting the point gives itself replaces the preset's, or an earlier one of its own.
        for (const SequenceSetting& s : point.settings) {
            std::size_t i = 0;
            while (i < planned.writes.size() &&
                   (planned.writes[i].id != s.id || planned.writes[i].channel != s.channel))
                ++i;
            if (i == planned.writes.size()) {
                planned.writes.push_back({s.id, s.channel, s.value});
                from.push_back(&s);
            } else {
                planned.writes[i].value = s.value;
                from[i] = &s;
            }
        }
        const auto fail = [&](std::size_t i, const std::string& detail) {
            const SequenceSetting* s = from[i];
            *problem = {point.file, s ? s->line : point.line, s ? s->field : "preset", TEXT_SEQ_OUT_OF_LIMITS,
                        detail};
            return false;
        };
        for (std::size_t i = 0; i < planned.writes.size(); ++i) {
            const PlannedWrite& w = planned.writes[i];
            if (!MAP_Exist(w.id, w.channel)) return fail(i, number(w.value) + " (-)");
            int replaced = 0;
            const double v = checked(w.id, w.channel, w.value, &replaced);
            // A phase the model counts in another range is the same phase a full turn away.
            if (!replaced && fullTurnApart(w.id, w.channel, v, w.value))
                planned.writes[i].value = v;
            else if (replaced || !sameValue(v, w.value))
                return fail(i, number(w.value) + " (" + number(v) + ")");
            store(w.id, w.channel, planned.writes[i].value);
        }
        // A later write may have moved the bound of an earlier one (a dip level and its amplitude).
        for (std::size_t i = 0; i < planned.writes.size(); ++i) {
            const PlannedWrite& w = planned.writes[i];
            const double now = MAP_GetDouble(MAP_USER, w.id, w.channel);
            if (!sameValue(now, w.value)) return fail(i, number(w.value) + " (" + number(now) + ")");
        }
        plan->points.push_back(std::move(planned));
    }
    plan->total = start;
    return true;
}

std::string SEQ_SettingsText(const SequencePoint& point) {
    std::string text = std::string("sheet ") + SEQ_SheetName(point.sheet);
    if (!point.preset.empty())
        text += "; preset " + point.preset.substr(point.preset.find_last_of("/\\") + 1);
    for (const SequenceSetting& s : point.settings) {
        std::string field = s.field;
        if (const std::size_t at = field.rfind("].");
            field.rfind("points[", 0) == 0 && at != std::string::npos)
            field.erase(0, at + 2);
        if (field.rfind("channels.", 0) == 0) field.erase(0, 9);
        text += "; " + field + " " + number(s.value);
    }
    return text;
}

std::string SEQ_ProblemText(const SequenceProblem& problem) {
    std::string text = problem.file;
    if (problem.line > 0) text += ":" + std::to_string(problem.line);
    text += ": ";
    if (!problem.field.empty()) text += problem.field + ": ";
    text += SEQ_Text(problem.textId);
    // A text that ends in a full-width colon or a blank takes the detail as it is.
    if (!problem.detail.empty() && text.back() != ' ' && static_cast<unsigned char>(text.back()) < 0x80)
        text += ' ';
    return text + problem.detail;
}
