#pragma once
// The numbers behind the drawings, in standard C++ so that tests and benchmarks call them directly:
// the waveform samples of one period per channel (with the harmonic content on the harmonic sheet)
// and the phasor tips and label positions on the canvas. drawing.cpp hands them to the graph and
// canvas.

// ---- Waveforms -----------------------------------------------------------------------------------
inline constexpr int WAVE_POINTS = 1024;            // samples of one period
inline constexpr double WAVE_RMS_TO_PEAK = 1.4142;  // sine peak of an RMS value
// Percent of an RMS value to a peak value.
inline constexpr double WAVE_PERCENT_TO_PEAK = 0.014142;

// The phase of a channel in periods as its waveform uses it. Every model holds a positive angle as a
// lag behind U1, as the power factor field ("LA") and the clockwise phasors show it, so the wave
// starts that much later.
double WaveTurns(double phase);

// One period of a sine of RMS `amplitude` starting at `turns` periods.
void FundamentalWave(double amplitude, double turns, float* sample);

// One period of a channel with harmonic content: `percent[h - 1]` and `phase[h - 1]` (degrees) are
// harmonic h's share of `amplitude` and its own phase for h = 1..count. Harmonic 1 starts at `turns`;
// harmonic h >= 2 at h * turns + phase[h - 1] / 360. The phase of harmonic 1 is not used.
// The sum is taken through a 1024-point transform rather than 1024 sines per harmonic.
void HarmonicWave(double amplitude, double turns, const double* percent, const double* phase, int count,
                  float* sample);

// The samples of channel `ch` (0..5) on tab sheet `tab` (TAB_AC..TAB_FLICKER) as the graph shows
// them: the block of the sheet in `device`, and on the harmonic sheet the harmonic content of
// `user` (up to `harmonic_count`).
void ChannelWave(int tab, int ch, float* sample);

// 1 when channel `ch` of tab sheet `tab` is drawn: it is on in `device` and its unit is fitted.
// 0 for a channel that is not, and for the DC sheet or any other tab.
int ChannelDrawn(int tab, int ch);

// ---- Phasor diagram ------------------------------------------------------------------------------
inline constexpr int PHASOR_DISC_COLOR = 0x000000;  // the disc the phasors are drawn on
inline constexpr int PHASOR_CENTRE = 105;           // x and y of the centre on the canvas
inline constexpr int PHASOR_RADIUS = 100;           // of the disc
inline constexpr int PHASOR_LABEL_BOX = 15;         // side of a channel's label square
inline constexpr int PHASOR_LABEL_HALF = 7;         // from the label square's corner to its centre
inline constexpr int PHASOR_TIP_WIDTH = 2;          // pen width of a phasor line
// Every phasor is this long, whatever its amplitude: its wide pen stays off the rim.
inline constexpr int PHASOR_LENGTH = 90;
// Label centres: a voltage's square stays inside the rim at any angle (its half diagonal is below
// 11), a current's lies one square and a gap further in, so that the two of a phase never overlap.
inline constexpr int PHASOR_VOLTAGE_LABEL_RADIUS = 86;
inline constexpr int PHASOR_CURRENT_LABEL_RADIUS = PHASOR_VOLTAGE_LABEL_RADIUS - PHASOR_LABEL_BOX - 2;

struct PhasorPoint {
    int x, y;
};

// The tip of a phasor of `phase` degrees: 0 points up and the angle grows clockwise.
PhasorPoint PhasorTip(double phase);

// The centre of channel `ch`'s label square for a phasor of `phase` degrees: voltages sit further
// out than currents, so that the labels of one phase do not overlap.
PhasorPoint PhasorLabelCentre(int ch, double phase);
