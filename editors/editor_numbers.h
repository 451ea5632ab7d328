#pragma once
// The numbers behind the harmonic and modulation editors, apart from the screen so that tests and
// benchmarks reach them directly. Standard C++ only.
#include <string>

#include "map/map_ids.h"
#include "map/map_record.h"
#include "map/models.h"

// The harmonics of a channel are percentages whose squares add up to 100 % squared.
inline constexpr double HARMONIC_SQUARE_SUM = 10000.0;
// The lowest fundamental an edit may leave, per model (indexed by MapModel): the 6100/6105 take
// almost any, the others half.
inline constexpr double FUNDAMENTAL_MIN[MAP_MODELS] = {50.0, 50.0, 50.0, 0.1};
// Below this an amplitude counts as no harmonic at all.
inline constexpr double HARMONIC_ZERO = 1e-5;

// Spectrum entries: index n is harmonic n (1..MAP_HARMONICS), index 0 stays 0.
inline constexpr int SPECTRUM_POINTS = MAP_HARMONICS + 1;
// One period of the fundamental in the waveform preview.
inline constexpr int PREVIEW_POINTS = 1024;
// One modulation period in the envelope picture.
inline constexpr int ENVELOPE_POINTS = 1000;

// The fundamental of `channel` in `map` from harmonics 2..count: sqrt(10000 - sum of squares), or 0
// when the squares exceed 10000. *sum (may be null) gets the plain sum of those amplitudes.
double HarmonicFundamental(const MapStructure& map, int channel, int count, double* sum);
// The smallest fundamental the connected model takes.
double FundamentalMinimum(int model);

// One period of the waveform: sample[i] = sum over n = 1..count of
// harmonica[n] * sin(2 pi i n / 1024 + phase[n] / 360 * 2 pi), in percent. harmonica and phase
// hold SPECTRUM_POINTS entries, sample PREVIEW_POINTS.
// The plain loop, one single-precision sine per point and harmonic: the reference.
void HarmonicPreviewPlain(const float* harmonica, const double* phase, int count, float* sample);
// The same from a table of one period, summed over a quarter period and unfolded by symmetry.
void HarmonicPreview(const float* harmonica, const double* phase, int count, float* sample);

// The list row of harmonic n: "n." then the amplitude right-aligned at pixel 60 and, from harmonic
// 2 on, the phase right-aligned at pixel 110, both with three decimals.
std::string FormatHarmonicRow(int n, double amplitude, double phase);

// Modulation shapes as stored in VAR_MOD_SHAPE.
enum ModulationShape : int {
    MOD_SHAPE_OFF = 0,  // a square on the 6100/6105
    MOD_SHAPE_SINE = 1,
    MOD_SHAPE_RECTANGLE = 2,
};
inline constexpr double ENVELOPE_LEVEL = 100.0;  // the unmodulated amplitude, percent

// The upper envelope of one modulation period (ENVELOPE_POINTS entries), percent of the amplitude.
void ModulationEnvelope(int shape, double depth, double duty, int model, float* envelope);
// Which of the depth (bit 0) and duty (bit 1) fields the shape uses on this model.
int ModulationFields(int shape, int model);

// The time axis of one modulation period at `frequency`: the text id of its name and the gain that
// labels the ENVELOPE_POINTS points from 0 to one period in that unit.
struct TimeAxis {
    int nameText;
    double gain;
};
TimeAxis ModulationTimeAxis(double frequency);
