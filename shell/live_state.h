#pragma once
// What the main panel says of the outputs and the line at a glance: the live frame round the
// sheets, the first field of the status bar, "LIVE" in the window title, and the status bar's
// fields on the connection. Everything follows what the calibrator answered.

enum LiveState : int {
    LIVE_OFF = 0,        // no output on, or no calibrator that could have one on
    LIVE_ON = 1,         // connected, and the calibrator reports its outputs on
    LIVE_UNKNOWN = 2,    // the line was lost while an output may have been on
    LIVE_SWITCHING = 3,  // an output switch is under way (its confirmation may take 30 s)
};
inline constexpr int LIVE_STATES = 4;

// The frame round the sheets, and the first status field's background, while live (0xRRGGBB).
inline constexpr int LIVE_COLOR_ON = 0xD01010;

int CurrentLiveState();
// Rewrites the frame, the title and the status bar. Installed as view/'s main-panel watch, so it
// follows every refresh and every change of language.
void ShowLiveState();
// The instrument's output-switch hook: the screen says so, and is drawn, before the long wait.
void ShowOutputSwitching(int busy);

// An action that may switch live outputs off behind the operator's back (a change of sheet, a
// recalled preset, disconnecting): taken before it, and told after it with the notice to give.
// The notice stays in the status bar until the outputs go on again or another notice replaces it.
struct OutputsOffWatch {
    bool wasLive = CurrentLiveState() == LIVE_ON;
    void after(int noticeText) const;
};
