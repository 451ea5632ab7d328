#include "editors/flicker_tables.h"

#include <cmath>
#include <initializer_list>
#include <limits>

double FLICK_Interpolate(double x, double x0, double x1, double y0, double y1) {
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

double FLICK_InterpolateLog(double x, double x0, double x1, double y0, double y1) {
    return y0 + (y1 - y0) * (std::log10(x) - std::log10(x0)) / (std::log10(x1) - std::log10(x0));
}

namespace {

// The segment of a column that serves `cpm`: the first one whose upper point reaches it, the
// outer ones extended beyond the table.
double column(const FlickPoint* table, double cpm) {
    int i = 1;
    while (i < FLICK_POINTS - 1 && cpm > table[i].cpm) ++i;
    return FLICK_InterpolateLog(cpm, table[i - 1].cpm, table[i].cpm, table[i - 1].level, table[i].level);
}

// The column of `lamp` whose mains frequency lies nearest `frequency`; the first on a tie or when
// the frequency is no number.
const FlickColumn& columnOf(const FlickTable& table, double lamp, double frequency) {
    // Every table has a column for both lamps (checked below); the first column stands in otherwise.
    const FlickColumn* best = &table.column[0];
    bool found = false;
    for (int i = 0; i < table.columns; ++i) {
        const FlickColumn& c = table.column[i];
        if (c.lamp != lamp) continue;
        if (!found || std::fabs(c.frequency - frequency) < std::fabs(best->frequency - frequency)) best = &c;
        found = true;
    }
    return *best;
}

constexpr bool EveryTableHasBothLamps() {
    for (const FlickTable& t : FLICK_TABLES) {
        bool has120 = false, has230 = false;
        for (int i = 0; i < t.columns; ++i) {
            has120 = has120 || t.column[i].lamp == FLICK_LAMP_120;
            has230 = has230 || t.column[i].lamp == FLICK_LAMP_230;
        }
        if (!has120 || !has230 || t.columns > FLICK_MAX_COLUMNS) return false;
    }
    return true;
}
static_assert(EveryTableHasBothLamps(), "a flicker table has a column for each lamp");

}  // namespace

int FLICK_Edition(int stored) {
    return stored >= 0 && stored < FLICK_EDITIONS ? stored : FLICK_EDITION_1_A1;
}

const char* FLICK_EditionName(int edition) {
    return FLICK_TABLES[FLICK_Edition(edition)].name;
}

double FLICK_FindIn(int edition, double frequency, double cpm, double voltage) {
    if (!(cpm > 0)) return std::numeric_limits<double>::infinity();
    const FlickTable& table = FLICK_TABLES[FLICK_Edition(edition)];
    const double c120 = column(columnOf(table, FLICK_LAMP_120, frequency).points, cpm);
    const double c230 = column(columnOf(table, FLICK_LAMP_230, frequency).points, cpm);
    const double r = FLICK_Interpolate(voltage, FLICK_LAMP_120, FLICK_LAMP_230, c120, c230);
    return r >= FLICK_LEVEL_FLOOR ? r : FLICK_LEVEL_FLOOR;  // also when r is no number
}

double FLICK_SeverityIn(int edition, double frequency, double relative, double cpm, double voltage) {
    return relative / FLICK_FindIn(edition, frequency, cpm, voltage);
}

double FLICK_Find(double cpm, double voltage) {
    return FLICK_FindIn(FLICK_EDITION_1_A1, 0, cpm, voltage);
}

double FLICK_Severity(double relative, double cpm, double voltage) {
    return FLICK_SeverityIn(FLICK_EDITION_1_A1, 0, relative, cpm, voltage);
}

int FLICK_RelativeForPst(int edition, double frequency, double pst, double cpm, double voltage,
                         double* relative) {
    if (!(pst > 0) || !(cpm > 0) || !std::isfinite(pst)) return FLICK_TARGET_UNREACHABLE;
    const double r = pst * FLICK_FindIn(edition, frequency, cpm, voltage);
    if (!(r < FLICK_RELATIVE_LIMIT)) return FLICK_TARGET_UNREACHABLE;
    *relative = r;
    // The rates and lamps the table spans; the last point is the column's own.
    const FlickTable& table = FLICK_TABLES[FLICK_Edition(edition)];
    double lastCpm = 0;
    for (const double lamp : {FLICK_LAMP_120, FLICK_LAMP_230}) {
        const double last = columnOf(table, lamp, frequency).points[FLICK_POINTS - 1].cpm;
        lastCpm = lastCpm == 0 || last < lastCpm ? last : lastCpm;
    }
    const bool inside = cpm >= FLICK_TABLE_120[0].cpm && cpm <= lastCpm && voltage >= FLICK_LAMP_120 &&
                        voltage <= FLICK_LAMP_230;
    return inside ? FLICK_TARGET_IN_TABLE : FLICK_TARGET_EXTENDED;
}

FlickShape FLICK_Shape(double amplitude, double depth) {
    FlickShape s;
    s.change = 2 * amplitude * depth / 100;
    s.upper = amplitude + s.change / 2;
    // The ratio cancels the amplitude; written from d alone it holds at amplitude 0 too.
    s.relative = 200 * depth / (100 + depth);
    return s;
}

double FLICK_ChangesPerMinute(double modFrequency) {
    return 120 * modFrequency;
}

double FLICK_AmplitudeForUpper(double upper, double depth) {
    return upper / (1 + depth / 100);
}

int FLICK_Split(double value, int mode, double amplitude, double depth, double* newAmplitude,
                double* newDepth) {
    const FlickShape present = FLICK_Shape(amplitude, depth);
    double upper = 0, relative = 0;
    if (mode == FLICK_BY_UPPER) {
        if (!(value > 0)) return 0;
        upper = value;
        relative = present.relative;
    } else if (mode == FLICK_BY_RELATIVE) {
        if (!(value >= 0 && value < FLICK_RELATIVE_LIMIT)) return 0;
        upper = present.upper;
        relative = value;
    } else {
        return 0;
    }
    // rel = 200 d / (100 + d) solved for d, which needs no amplitude.
    *newDepth = 100 * relative / (FLICK_RELATIVE_LIMIT - relative);
    *newAmplitude = FLICK_AmplitudeForUpper(upper, *newDepth);
    return 1;
}
