// The numbers behind the drawings (drawing_numbers.h).
#include "view/drawing_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

#include "map/map.h"
#include "map/tabs.h"

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr int kLog2Points = 10;
static_assert(1 << kLog2Points == WAVE_POINTS, "the transform works on a power of two");

// Bit-reversed order and the roots of unity of the 1024-point transform, computed once.
struct TransformTables {
    std::uint16_t reversed[WAVE_POINTS];
    double cosine[WAVE_POINTS / 2];
    double sine[WAVE_POINTS / 2];

    TransformTables() {
        for (int i = 0; i < WAVE_POINTS; ++i) {
            int r = 0;
            for (int b = 0; b < kLog2Points; ++b) r |= ((i >> b) & 1) << (kLog2Points - 1 - b);
            reversed[i] = static_cast<std::uint16_t>(r);
        }
        for (int j = 0; j < WAVE_POINTS / 2; ++j) {
            cosine[j] = std::cos(kTwoPi * j / WAVE_POINTS);
            sine[j] = std::sin(kTwoPi * j / WAVE_POINTS);
        }
    }
};

const TransformTables& Tables() {
    static const TransformTables tables;
    return tables;
}

// x[k] := sum over j of z[j] * e^(+i 2 pi j k / N), in place (radix 2, decimation in time).
void InverseTransform(double* re, double* im) {
    const TransformTables& t = Tables();
    for (int i = 0; i < WAVE_POINTS; ++i) {
        const int r = t.reversed[i];
        if (r > i) {
            std::swap(re[i], re[r]);
            std::swap(im[i], im[r]);
        }
    }
    for (int len = 2; len <= WAVE_POINTS; len <<= 1) {
        const int half = len / 2;
        const int step = WAVE_POINTS / len;
        for (int start = 0; start < WAVE_POINTS; start += len) {
            for (int j = 0; j < half; ++j) {
                const std::size_t root = static_cast<std::size_t>(j) * static_cast<std::size_t>(step);
                const double wr = t.cosine[root], wi = t.sine[root];
                const int a = start + j, b = a + half;
                const double xr = re[b] * wr - im[b] * wi;
                const double xi = re[b] * wi + im[b] * wr;
                re[b] = re[a] - xr;
                im[b] = im[a] - xi;
                re[a] += xr;
                im[a] += xi;
            }
        }
    }
}

// The angle of `turns` periods, reduced first so that many periods lose no precision.
double Angle(double turns) {
    return kTwoPi * (turns - std::floor(turns));
}

double Get(int selector, int id, int ch) {
    double value = 0;
    MAP_GetVariable(selector, id, ch, &value);
    return value;
}

bool WaveTab(int tab) {
    return tab >= TAB_AC && tab < MAP_TABS;
}

}  // namespace

double WaveTurns(double phase) {
    return -phase / 360.0;
}

void FundamentalWave(double amplitude, double turns, float* sample) {
    const double peak = amplitude * WAVE_RMS_TO_PEAK;
    const double start = Angle(turns);
    for (int k = 0; k < WAVE_POINTS; ++k)
        sample[k] = static_cast<float>(peak * std::sin(start + kTwoPi * k / WAVE_POINTS));
}

void HarmonicWave(double amplitude, double turns, const double* percent, const double* phase, int count,
                  float* sample) {
    // sum of c_h sin(2 pi h k / N + a_h) is the imaginary part of the inverse transform of the
    // spectrum c_h e^(i a_h): one transform instead of N sines per harmonic.
    double re[WAVE_POINTS] = {};
    double im[WAVE_POINTS] = {};
    for (int h = 1; h <= count; ++h) {
        const double size = percent[h - 1] * amplitude * WAVE_PERCENT_TO_PEAK;
        const double angle = Angle(h == 1 ? turns : h * turns + phase[h - 1] / 360.0);
        const int bin = h % WAVE_POINTS;  // a harmonic past the sampling rate aliases as sampled
        re[bin] += size * std::cos(angle);
        im[bin] += size * std::sin(angle);
    }
    InverseTransform(re, im);
    for (int k = 0; k < WAVE_POINTS; ++k) sample[k] = static_cast<float>(im[k]);
}

void ChannelWave(int tab, int ch, float* sample) {
    if (!WaveTab(tab) || ch < 0 || ch >= MAP_CHANNELS) {
        std::fill(sample, sample + WAVE_POINTS, 0.0f);
        return;
    }
    const MapTabBlock& block = MAP_TAB_BLOCKS[tab];
    const double amplitude = Get(MAP_DEVICE, block.amplitude, ch);
    const double turns = WaveTurns(Get(MAP_DEVICE, block.phase, ch));
    if (tab != TAB_HARMONIC) {
        FundamentalWave(amplitude, turns, sample);
        return;
    }
    // The block comes from the instrument's copy, the harmonic content from the operator's: the two
    // agree whenever no editor holds unsent changes.
    const int count = std::clamp(harmonic_count, 0, MAP_HARMONICS);
    double percent[MAP_HARMONICS] = {};
    double phase[MAP_HARMONICS] = {};
    for (int h = 1; h <= count; ++h) {
        percent[h - 1] = Get(MAP_USER, VAR_HARMONIC + h - 1, ch);
        phase[h - 1] = Get(MAP_USER, VAR_HARMONIC_PHASE + h - 1, ch);
    }
    HarmonicWave(amplitude, turns, percent, phase, count, sample);
}

int ChannelDrawn(int tab, int ch) {
    if (!WaveTab(tab) || ch < 0 || ch >= MAP_CHANNELS || enabledUnits[ch] == 0) return 0;
    int on = 0;
    MAP_GetVariable(MAP_DEVICE, MAP_TAB_BLOCKS[tab].on, ch, &on);
    return on != 0 ? 1 : 0;
}

PhasorPoint PhasorTip(double phase) {
    const double theta = kTwoPi * phase / 360.0 - std::numbers::pi / 2;
    return {static_cast<int>(PHASOR_CENTRE + PHASOR_LENGTH * std::cos(theta)),
            static_cast<int>(PHASOR_CENTRE + PHASOR_LENGTH * std::sin(theta))};
}

PhasorPoint PhasorLabelCentre(int ch, double phase) {
    const double r = ch < MAP_PHASES ? PHASOR_VOLTAGE_LABEL_RADIUS : PHASOR_CURRENT_LABEL_RADIUS;
    const double theta = kTwoPi * phase / 360.0 - std::numbers::pi / 2;
    return {static_cast<int>(PHASOR_CENTRE + r * std::cos(theta)),
            static_cast<int>(PHASOR_CENTRE + r * std::sin(theta))};
}
