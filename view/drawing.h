#pragma once
// The waveform graph and the phasor diagram of an AC tab sheet. This file only hands numbers to the
// graph and the canvas; the numbers themselves come from drawing_numbers.h.
#include <cstddef>

// The phasor diagram of tab sheet 1..5 on its canvas.
void DrawVectors(int tab);
// One period of the waveforms of tab sheet 1..5 in its graph.
void DrawWaves(int tab);

// The operator's colour of channel 0..5 (0xRRGGBB), 0 for any other index. The sheets' frames,
// the editors' toggles and every drawing of a channel use it.
int GetChannelColor(int channel);
// The name of channel 0..5 ("U1" .. "I3") in the current language, cut to the buffer; the buffer
// is left as it is for any other index.
void GetChannelLabel(int channel, char* buffer, std::size_t size);
template <std::size_t N>
void GetChannelLabel(int channel, char (&buffer)[N]) {
    GetChannelLabel(channel, buffer, N);
}
