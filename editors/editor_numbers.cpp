#include "editors/editor_numbers.h"

#include <array>
#include <cmath>
#include <numbers>

#include "i18n/text_ids.h"
#include "view/format.h"

namespace {

constexpr float kTwoPiF = 2.0f * std::numbers::pi_v<float>;

// sin and cos of 2 pi k / PREVIEW_POINTS, computed once in double precision.
struct PeriodTable {
    std::array<float, PREVIEW_POINTS> sine, cosine;
    PeriodTable() {
        for (int k = 0; k < PREVIEW_POINTS; ++k) {
            const double x = 2.0 * std::numbers::pi * k / PREVIEW_POINTS;
            sine[k] = static_cast<float>(std::sin(x));
            cosine[k] = static_cast<float>(std::cos(x));
        }
    }
};
static_assert((PREVIEW_POINTS & (PREVIEW_POINTS - 1)) == 0 && PREVIEW_POINTS >= 4,
              "the table wraps by masking, and a quarter period is a whole number of points");

// The phase offset in radians, rounded to single precision as the plain loop does.
float phaseOffset(double degrees) {
    return static_cast<float>(degrees / 360.0 * 2.0 * std::numbers::pi);
}

}  // namespace

double HarmonicFundamental(const MapStructure& map, int channel, int count, double* sum) {
    double squares = 0.0, plain = 0.0;
    if (channel >= 0 && channel < MAP_CHANNELS) {
        for (int n = 2; n <= count && n <= MAP_HARMONICS; ++n) {
            const double a = map.harmonic[n - 1][channel];
            squares += a * a;
            plain += a;
        }
    }
    if (sum != nullptr) *sum = plain;
    return squares <= HARMONIC_SQUARE_SUM ? std::sqrt(HARMONIC_SQUARE_SUM - squares) : 0.0;
}

double FundamentalMinimum(int model) {
    return FUNDAMENTAL_MIN[MAP_ModelRow(model).model];
}

void HarmonicPreviewPlain(const float* harmonica, const double* phase, int count, float* sample) {
    for (int i = 0; i < PREVIEW_POINTS; ++i) sample[i] = 0.0f;
    for (int n = 1; n <= count && n < SPECTRUM_POINTS; ++n) {
        const float offset = phaseOffset(phase[n]);
        for (int i = 0; i < PREVIEW_POINTS; ++i) {
            const float x = static_cast<float>(i) * static_cast<float>(n) * kTwoPiF / PREVIEW_POINTS;
            sample[i] += harmonica[n] * std::sin(x + offset);
        }
    }
}

void HarmonicPreview(const float* harmonica, const double* phase, int count, float* sample) {
    static const PeriodTable table;
    constexpr int kHalf = PREVIEW_POINTS / 2;
    constexpr int kQuarter = PREVIEW_POINTS / 4;
    // sin(x + p) = sin x cos p + cos x sin p, with x = 2 pi i n / 1024 running through the table n
    // entries at a time. Only the first quarter period is summed: the other three follow from it by
    // the symmetries of sine and cosine, which differ for even and odd harmonics. Per parity:
    // sine part `a` and cosine part `b`.
    float a[2][kQuarter + 1] = {}, b[2][kQuarter + 1] = {};
    for (int n = 1; n <= count && n < SPECTRUM_POINTS; ++n) {
        if (harmonica[n] == 0.0f) continue;
        const float offset = phaseOffset(phase[n]);
        const float c = harmonica[n] * std::cos(offset);
        const float s = harmonica[n] * std::sin(offset);
        float* sineSum = a[n & 1];
        float* cosineSum = b[n & 1];
        int k = 0;
        for (int i = 0; i <= kQuarter; ++i) {
            sineSum[i] += c * table.sine[k];
            cosineSum[i] += s * table.cosine[k];
            k = (k + n) & (PREVIEW_POINTS - 1);
        }
    }
    for (int i = 0; i <= kQuarter; ++i) {
        const float ae = a[0][i], ao = a[1][i], be = b[0][i], bo = b[1][i];
        sample[i] = ae + ao + be + bo;
        // Half a period on: odd harmonics change sign.
        sample[kHalf + i] = ae + be - ao - bo;
        if (i == 0 || i == kQuarter) continue;
        // Mirrored about half a period and about a whole one.
        sample[kHalf - i] = -ae + be + ao - bo;
        sample[PREVIEW_POINTS - i] = -ae - ao + be + bo;
    }
}

std::string FormatHarmonicRow(int n, double amplitude, double phase) {
    std::string number;
    FormatDouble(amplitude, number, 3);
    std::string row = std::to_string(n) + ".\033p60r" + number;
    if (n > 1) {
        FormatDouble(phase, number, 3);
        row += "\033p110r" + number;
    }
    return row;
}

int ModulationFields(int shape, int model) {
    switch (shape) {
        case MOD_SHAPE_OFF:
            return MAP_ModelRow(model).modShapeZeroSquare ? 1 : 0;
        case MOD_SHAPE_SINE:
            return 1;
        case MOD_SHAPE_RECTANGLE:
            return 3;
        default:
            return 0;
    }
}

void ModulationEnvelope(int shape, double depth, double duty, int model, float* envelope) {
    const auto high = static_cast<float>(ENVELOPE_LEVEL + depth);
    const auto low = static_cast<float>(ENVELOPE_LEVEL - depth);
    // The number of high points of a rectangle, cut toward zero.
    int highPoints = ENVELOPE_POINTS;
    const bool square = shape == MOD_SHAPE_OFF && MAP_ModelRow(model).modShapeZeroSquare;
    if (square) {
        highPoints = ENVELOPE_POINTS / 2;
    } else if (shape == MOD_SHAPE_RECTANGLE) {
        const double k = duty * ENVELOPE_POINTS / 100.0;
        highPoints = k <= 0 ? 0 : k >= ENVELOPE_POINTS ? ENVELOPE_POINTS : static_cast<int>(k);
    }
    for (int i = 0; i < ENVELOPE_POINTS; ++i) {
        if (shape == MOD_SHAPE_SINE) {
            const float x = static_cast<float>(i) * kTwoPiF / ENVELOPE_POINTS;
            envelope[i] = static_cast<float>(ENVELOPE_LEVEL + depth * std::sin(x));
        } else if (square || shape == MOD_SHAPE_RECTANGLE) {
            envelope[i] = i < highPoints ? high : low;
        } else {
            envelope[i] = static_cast<float>(ENVELOPE_LEVEL);
        }
    }
}

TimeAxis ModulationTimeAxis(double frequency) {
    // A frequency of zero has no period; draw one second rather than nothing.
    double period = frequency > 0.0 ? 1.0 / frequency : 1.0;
    int text = TEXT_AXIS_TIME;
    if (period < 0.01) {
        period *= 1000000.0;
        text = TEXT_AXIS_TIME_MICRO;
    } else if (period < 1.0) {
        period *= 1000.0;
        text = TEXT_AXIS_TIME_MILLI;
    }
    return {text, period / ENVELOPE_POINTS};
}
