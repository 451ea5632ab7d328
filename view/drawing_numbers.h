#pragma once
// The numbers behind the drawings, in standard C++ so that tests and benchmarks call them directly:
// the waveform samples of one period per channel (with the harmonic content on the harmonic sheet)
// and the phasor tips and label positions on the canvas. drawing.cpp hands them to the graph and
// canvas. Empty until the drawings' own work lands.
