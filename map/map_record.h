#pragma once
// The parameter map record. Its byte image is the state and preset file format, so the layout is
// pinned field by field below; change nothing here without changing the file format on purpose.
#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(sizeof(int) == 4, "the record stores 32-bit integers");
static_assert(sizeof(double) == 8, "the record stores IEEE 754 binary64 doubles");
static_assert(std::endian::native == std::endian::little, "files are little-endian byte images");

inline constexpr int MAP_CHANNELS = 6;     // U1, U2, U3, I1, I2, I3
inline constexpr int MAP_PHASES = 3;       // phase p is the pair of channels p and p + MAP_PHASES
inline constexpr int MAP_HARMONICS = 100;  // rows of the harmonic tables, whatever the model
inline constexpr int MAP_DIP_TIMES = 5;    // T1..T5
inline constexpr int MAP_FLUKE_OPTIONS = 8;
inline constexpr std::size_t MAP_FILE_SIZE = 10960;

// Channels below MAP_PHASES are voltages, the others currents.
constexpr bool MapIsVoltage(int channel) {
    return channel < MAP_PHASES;
}

// Selectors of the two copies: 1 is `user`, any other value `device`.
inline constexpr int MAP_DEVICE = 0;
inline constexpr int MAP_USER = 1;

struct PowerBlock {
    int group[MAP_CHANNELS];  // lead channel of the editing group
    int on[MAP_CHANNELS];
    double amplitude[MAP_CHANNELS];
    double phase[MAP_CHANNELS];
    double frequency;
};

// The DC tab has no phase and no frequency.
struct DcBlock {
    int group[MAP_CHANNELS];
    int on[MAP_CHANNELS];
    double amplitude[MAP_CHANNELS];
};

struct MapStructure {
    int modelId;
    int output;
    int phaseUnit;
    int powerUnit;
    DcBlock dc;
    PowerBlock ac;
    // From `harm` up to and including `reserved`: the stretch shared by the Harmonic and Flicker tabs.
    PowerBlock harm;
    int modShape[MAP_CHANNELS];
    double modDepth[MAP_CHANNELS];
    double modDuty[MAP_CHANNELS];
    double modFrequency;
    double harmonic[MAP_HARMONICS][MAP_CHANNELS];  // [harmonic n - 1][channel]
    double harmonicPhase[MAP_HARMONICS][MAP_CHANNELS];
    int modGroup[MAP_CHANNELS];
    double reserved[MAP_CHANNELS];
    PowerBlock inter;
    double interAmplitude2[MAP_CHANNELS];
    double interFrequency2;
    PowerBlock dip;
    double dipAmplitude2[MAP_CHANNELS];  // user: percent of dip amplitude; device: absolute (not 6100/6105)
    double dipTime[MAP_DIP_TIMES];
    int dipRepeat;
    int dipSync;
    int dipInput;
    int unused;  // keeps dipAngle on an 8-byte boundary; written as held, ignored on reading
    double dipAngle[MAP_CHANNELS];
    PowerBlock flick;  // the flicker tab's contents while they are not swapped in
    double flickDepth[MAP_CHANNELS];
    double flickFrequency;
    int flickGroup[MAP_CHANNELS];
};

// The same layout as the shared stretch of MapStructure (`harm` .. `reserved`).
struct SwapStretch {
    PowerBlock harm;
    int modShape[MAP_CHANNELS];
    double modDepth[MAP_CHANNELS];
    double modDuty[MAP_CHANNELS];
    double modFrequency;
    double harmonic[MAP_HARMONICS][MAP_CHANNELS];
    double harmonicPhase[MAP_HARMONICS][MAP_CHANNELS];
    int modGroup[MAP_CHANNELS];
    double reserved[MAP_CHANNELS];
};

static_assert(sizeof(PowerBlock) == 152);
static_assert(offsetof(PowerBlock, group) == 0);
static_assert(offsetof(PowerBlock, on) == 24);
static_assert(offsetof(PowerBlock, amplitude) == 48);
static_assert(offsetof(PowerBlock, phase) == 96);
static_assert(offsetof(PowerBlock, frequency) == 144);
static_assert(sizeof(DcBlock) == 96);

static_assert(sizeof(MapStructure) == MAP_FILE_SIZE);
static_assert(offsetof(MapStructure, modelId) == 0);
static_assert(offsetof(MapStructure, output) == 4);
static_assert(offsetof(MapStructure, phaseUnit) == 8);
static_assert(offsetof(MapStructure, powerUnit) == 12);
static_assert(offsetof(MapStructure, dc) + offsetof(DcBlock, group) == 16);
static_assert(offsetof(MapStructure, dc) + offsetof(DcBlock, on) == 40);
static_assert(offsetof(MapStructure, dc) + offsetof(DcBlock, amplitude) == 64);
static_assert(offsetof(MapStructure, ac) == 112);
static_assert(offsetof(MapStructure, harm) == 264);
static_assert(offsetof(MapStructure, modShape) == 416);
static_assert(offsetof(MapStructure, modDepth) == 440);
static_assert(offsetof(MapStructure, modDuty) == 488);
static_assert(offsetof(MapStructure, modFrequency) == 536);
static_assert(offsetof(MapStructure, harmonic) == 544);
static_assert(offsetof(MapStructure, harmonicPhase) == 5344);
static_assert(offsetof(MapStructure, modGroup) == 10144);
static_assert(offsetof(MapStructure, reserved) == 10168);
static_assert(offsetof(MapStructure, inter) == 10216);
static_assert(offsetof(MapStructure, interAmplitude2) == 10368);
static_assert(offsetof(MapStructure, interFrequency2) == 10416);
static_assert(offsetof(MapStructure, dip) == 10424);
static_assert(offsetof(MapStructure, dipAmplitude2) == 10576);
static_assert(offsetof(MapStructure, dipTime) == 10624);
static_assert(offsetof(MapStructure, dipRepeat) == 10664);
static_assert(offsetof(MapStructure, dipSync) == 10668);
static_assert(offsetof(MapStructure, dipInput) == 10672);
static_assert(offsetof(MapStructure, unused) == 10676);
static_assert(offsetof(MapStructure, dipAngle) == 10680);
static_assert(offsetof(MapStructure, flick) == 10728);
static_assert(offsetof(MapStructure, flickDepth) == 10880);
static_assert(offsetof(MapStructure, flickFrequency) == 10928);
static_assert(offsetof(MapStructure, flickGroup) == 10936);

inline constexpr std::size_t MAP_SWAP_OFFSET = offsetof(MapStructure, harm);
inline constexpr std::size_t MAP_SWAP_SIZE = offsetof(MapStructure, inter) - offsetof(MapStructure, harm);
static_assert(MAP_SWAP_OFFSET == 264 && MAP_SWAP_SIZE == 9952);
static_assert(sizeof(SwapStretch) == MAP_SWAP_SIZE);
static_assert(offsetof(SwapStretch, modShape) == offsetof(MapStructure, modShape) - MAP_SWAP_OFFSET);
static_assert(offsetof(SwapStretch, modFrequency) == offsetof(MapStructure, modFrequency) - MAP_SWAP_OFFSET);
static_assert(offsetof(SwapStretch, harmonic) == offsetof(MapStructure, harmonic) - MAP_SWAP_OFFSET);
static_assert(offsetof(SwapStretch, harmonicPhase) ==
              offsetof(MapStructure, harmonicPhase) - MAP_SWAP_OFFSET);
static_assert(offsetof(SwapStretch, modGroup) == offsetof(MapStructure, modGroup) - MAP_SWAP_OFFSET);
static_assert(offsetof(SwapStretch, reserved) == offsetof(MapStructure, reserved) - MAP_SWAP_OFFSET);
