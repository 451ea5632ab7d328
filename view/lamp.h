#pragma once
// The lamps of the main panel and the tab sheets: LEDs and text messages used as coloured lamps.

enum LampState : int {
    LAMP_OFF = 0,    // the face colour of the tab sheets' buttons
    LAMP_RED = 1,    // a dip, harmonic, interharmonic, modulation or flicker is set
    LAMP_GREEN = 2,  // the output is on: a calibrator answered so
    // Amber with stripes: no calibrator confirms it. Offline, an output switched on that nothing
    // was sent for; after a lost line, outputs that may still be live.
    LAMP_UNCONFIRMED = 3,
};

inline constexpr int LAMP_NO_CHANNEL = -1;

// Paints a lamp in one of the four states (LAMP_UNCONFIRMED shows stripes on an LED only). A lamp
// of channel 0..5 whose output unit is absent stays off whatever it is given; `channel`
// LAMP_NO_CHANNEL belongs to no channel.
void BlinkLED(int panel, int control, int channel, int state);
