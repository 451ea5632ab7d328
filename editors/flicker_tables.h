#pragma once
// The short-term flicker severity of a rectangular voltage fluctuation: the Pst = 1 levels of the
// 120 V and 230 V lamps at the rectangular-change test points, interpolated logarithmically in the
// rate and linearly in the voltage. Standard C++ only; pure functions.

// y0 + (y1 - y0) (x - x0) / (x1 - x0): linear, extended beyond x0..x1.
double FLICK_Interpolate(double x, double x0, double x1, double y0, double y1);
// The same in log10 x: logarithmic in x, linear in y. x, x0 and x1 must be positive.
double FLICK_InterpolateLog(double x, double x0, double x1, double y0, double y1);

// The relative change dV/V in percent that gives Pst = 1 at `cpm` changes per minute and a lamp
// supply of `voltage` volts, by the program's default table (FLICK_EDITION_1_A1); never below
// FLICK_LEVEL_FLOOR. No changes at all (cpm <= 0) never reaches Pst = 1: infinity.
double FLICK_Find(double cpm, double voltage);

// Pst of a fluctuation of `relative` percent dV/V at `cpm` changes per minute on a `voltage` supply.
double FLICK_Severity(double relative, double cpm, double voltage);

// The editions of IEC 61000-4-15 whose rectangular-change Pst = 1 table the program carries. The
// number is what config.bin keeps (ConfigRecord::flickerEdition); 0, the default, is the table
// every earlier file was used with.
enum FlickEdition : int {
    FLICK_EDITION_1_A1 = 0,  // Ed. 1 with amendment 1 (2003): 120 V at 60 Hz, 230 V at 50 Hz
    FLICK_EDITION_2 = 1,     // Ed. 2 (2010): 120 V and 230 V, each at 50 Hz and at 60 Hz
    FLICK_EDITIONS = 2,
};
// A stored edition number as an edition: anything unknown is the default table.
int FLICK_Edition(int stored);
// The edition's name as a report or a panel writes it ("IEC 61000-4-15 Ed. 2 (2010)"); the same in
// every language.
const char* FLICK_EditionName(int edition);

// FLICK_Find by the table of `edition`, for lamps on a `frequency` Hz supply: each lamp's column is
// the one of the table's mains frequency nearest `frequency` (the default table has one per lamp).
double FLICK_FindIn(int edition, double frequency, double cpm, double voltage);
double FLICK_SeverityIn(int edition, double frequency, double relative, double cpm, double voltage);

// The inverse of the severity: the relative change dV/V in percent that gives `pst` at `cpm`
// changes per minute on a `voltage` supply, into *relative. FLICK_TARGET_IN_TABLE when the rate and
// voltage lie within the table; FLICK_TARGET_EXTENDED when either lies beyond it and the table's
// lines were extended to reach them; FLICK_TARGET_UNREACHABLE (and *relative untouched) for a
// target that is no positive number, no changes at all, or a change of FLICK_RELATIVE_LIMIT or more.
enum FlickTarget : int {
    FLICK_TARGET_IN_TABLE = 0,
    FLICK_TARGET_EXTENDED = 1,
    FLICK_TARGET_UNREACHABLE = 2,
};
int FLICK_RelativeForPst(int edition, double frequency, double pst, double cpm, double voltage,
                         double* relative);

inline constexpr double FLICK_LEVEL_FLOOR = 0.001;  // percent: keeps the severity's divisor positive

// The two lamps of the table, and the rate points; the last point differs per lamp.
inline constexpr double FLICK_LAMP_120 = 120.0;
inline constexpr double FLICK_LAMP_230 = 230.0;
struct FlickPoint {
    double cpm;
    double level;  // dV/V in percent for Pst = 1
};
inline constexpr int FLICK_POINTS = 7;
inline constexpr FlickPoint FLICK_TABLE_120[FLICK_POINTS] = {
    {1, 3.166}, {2, 2.568}, {7, 1.695}, {39, 1.044}, {110, 0.841}, {1620, 0.547}, {4800, 4.834},
};
inline constexpr FlickPoint FLICK_TABLE_230[FLICK_POINTS] = {
    {1, 2.724}, {2, 2.211}, {7, 1.459}, {39, 0.906}, {110, 0.725}, {1620, 0.402}, {4000, 2.400},
};

// One column of a table: a lamp on a mains frequency.
struct FlickColumn {
    double lamp;       // V
    double frequency;  // Hz
    const FlickPoint* points;
};
inline constexpr int FLICK_MAX_COLUMNS = 4;
struct FlickTable {
    const char* name;
    int columns;
    FlickColumn column[FLICK_MAX_COLUMNS];
};

// IEC 61000-4-15 Ed. 2 (2010) Table 5, rectangular changes giving Pst = 1.000; the last point is
// 4000 changes per minute at 50 Hz and 4800 at 60 Hz.
inline constexpr FlickPoint FLICK_TABLE_ED2_120_50[FLICK_POINTS] = {
    {1, 3.178}, {2, 2.561}, {7, 1.694}, {39, 1.045}, {110, 0.844}, {1620, 0.545}, {4000, 3.426},
};
inline constexpr FlickPoint FLICK_TABLE_ED2_120_60[FLICK_POINTS] = {
    {1, 3.181}, {2, 2.564}, {7, 1.694}, {39, 1.040}, {110, 0.844}, {1620, 0.548}, {4800, 4.837},
};
inline constexpr FlickPoint FLICK_TABLE_ED2_230_50[FLICK_POINTS] = {
    {1, 2.715}, {2, 2.191}, {7, 1.450}, {39, 0.894}, {110, 0.722}, {1620, 0.407}, {4000, 2.343},
};
inline constexpr FlickPoint FLICK_TABLE_ED2_230_60[FLICK_POINTS] = {
    {1, 2.719}, {2, 2.194}, {7, 1.450}, {39, 0.895}, {110, 0.723}, {1620, 0.409}, {4800, 3.263},
};

// By FlickEdition. The first table is IEC 61000-4-15 Ed. 1 with amendment 1 (2003) Table 5.
inline constexpr FlickTable FLICK_TABLES[FLICK_EDITIONS] = {
    {"IEC 61000-4-15 Ed. 1 + A1 (2003)",
     2,
     {{FLICK_LAMP_120, 60, FLICK_TABLE_120}, {FLICK_LAMP_230, 50, FLICK_TABLE_230}}},
    {"IEC 61000-4-15 Ed. 2 (2010)",
     4,
     {{FLICK_LAMP_120, 50, FLICK_TABLE_ED2_120_50},
      {FLICK_LAMP_120, 60, FLICK_TABLE_ED2_120_60},
      {FLICK_LAMP_230, 50, FLICK_TABLE_ED2_230_50},
      {FLICK_LAMP_230, 60, FLICK_TABLE_ED2_230_60}}},
};

// The flicker quantities of a channel from its stored amplitude A and modulation depth d (percent):
// the peak-to-peak change 2 A d / 100, the upper amplitude A + change / 2 and the relative change
// 100 change / upper, which depends on d alone (200 d / (100 + d)).
struct FlickShape {
    double change;
    double upper;
    double relative;
};
FlickShape FLICK_Shape(double amplitude, double depth);
// Two changes per modulation period.
double FLICK_ChangesPerMinute(double modFrequency);
// The mean amplitude that puts the upper amplitude at `upper` with depth d: upper / (1 + d / 100).
double FLICK_AmplitudeForUpper(double upper, double depth);

// A typed upper amplitude (mode FLICK_BY_UPPER; the relative change stays) or relative change
// (FLICK_BY_RELATIVE; the upper amplitude stays) turned into the amplitude and depth to store, from
// the present ones. A value that cannot be turned (an upper amplitude <= 0, a relative change
// outside 0 <= rel < 200, no number) gives 0 and leaves the outputs alone; else 1.
inline constexpr int FLICK_BY_UPPER = 0;
inline constexpr int FLICK_BY_RELATIVE = 1;
inline constexpr double FLICK_RELATIVE_LIMIT = 200.0;  // percent: the amplitude would swing to 0
int FLICK_Split(double value, int mode, double amplitude, double depth, double* newAmplitude,
                double* newDepth);
