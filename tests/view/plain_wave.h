#pragma once
// The harmonic sheet's waveform as the plain loop computes it: one single-precision sine per
// harmonic and sample. The reference the transform in drawing_numbers.cpp is checked and timed
// against (tests/view and bench/view).
#include <cmath>
#include <numbers>

#include "view/drawing_numbers.h"

namespace plainwave {

inline void HarmonicWave(double amplitude, double turns, const double* percent, const double* phase,
                         int count, float* sample) {
    constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
    const float a = static_cast<float>(amplitude);
    const float phi = static_cast<float>(turns);
    for (int k = 0; k < WAVE_POINTS; ++k) sample[k] = 0.0f;
    for (int h = 1; h <= count; ++h) {
        const float size = static_cast<float>(percent[h - 1]) * a * static_cast<float>(WAVE_PERCENT_TO_PEAK);
        const float start =
            h == 1 ? kTwoPi * phi
                   : kTwoPi * (static_cast<float>(h) * phi + static_cast<float>(phase[h - 1]) / 360.0f);
        for (int k = 0; k < WAVE_POINTS; ++k) {
            const float x =
                kTwoPi * static_cast<float>(h) * static_cast<float>(k) / static_cast<float>(WAVE_POINTS);
            sample[k] += size * std::sin(x + start);
        }
    }
}

// A busy harmonic content: every harmonic present, falling with its order, phases spread round.
struct Content {
    double percent[100];
    double phase[100];
    Content() {
        for (int h = 1; h <= 100; ++h) {
            percent[h - 1] = h == 1 ? 100.0 : 30.0 / h + 0.5;
            phase[h - 1] = std::fmod(37.0 * h, 360.0) - 180.0;
        }
    }
};

}  // namespace plainwave
