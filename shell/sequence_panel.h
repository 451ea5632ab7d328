#pragma once
// The runner panel: a verification sequence opened from the main panel, its points run on the
// connected calibrator while the screen stays live, the readings taken (typed at each point or
// from a readings table), and the report written to the folder the operator picks. The runner
// (sequence/) is ticked from a timer, never from a blocking wait; outputs go off on every way a
// run can end other than its last point.
#include <string>

// The runner panel's handle while it is loaded, else -1.
extern int sequenceHandle;

// The commits of the runner panel and of the main panel's Sequences button.
int SequenceCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);

// Loads the panel (once) in the present language; returns its handle. Not shown.
int LoadSequencePanel();
// Reads the sequence at `path` into the panel (as "Open sequence..." after the file dialog). A file
// that cannot be used is reported and the sequence loaded before stays. 1 when loaded.
int SequenceOpen(const std::string& path);

// 1 while a run is under way: settling, dwelling, waiting for readings, or paused.
int SequenceRunning();
// Ends a run that is under way: outputs off, the run aborted, its report written. Quitting the
// program and the main panel's OFF button during a run come here. Nothing happens without a run.
void SequenceStop();

// 1 when the program may quit: no run is under way, or the operator confirmed that quitting ends
// it (the run goes on meanwhile; the question holds the reading dialog back).
int SequenceMayQuit();

// The timers' work, also for tests: one tick of the runner (and the reading dialog when the
// runner waits for readings), and the watchdog's look, which hands the runner a tick when none
// reached it for a while, so that a run held up anywhere still meets the runner's watchdog.
void SequenceTick();
void SequenceWatch();

// The panel's texts in the present language, after a language switch.
void SetSequenceLanguage();
