#pragma once
// The waveform graph and the phasor diagram of an AC tab sheet. This file only hands numbers to the
// graph and the canvas; the numbers themselves come from drawing_numbers.h.

// The phasor diagram of tab sheet 1..5 on its canvas.
void DrawVectors(int tab);
// One period of the waveforms of tab sheet 1..5 in its graph.
void DrawWaves(int tab);
