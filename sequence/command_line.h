#pragma once
// "orvanta --run-sequence FILE [--readings CSV] [--resume] --report DIR": a sequence run without
// the user interface, on the connection stored in config.bin (the data folder's ddriver.ini says
// whether that is a real calibrator or the built-in simulator). Messages go to the error stream.

constexpr const char* SEQ_RUN_OPTION = "--run-sequence";
constexpr const char* SEQ_READINGS_OPTION = "--readings";
constexpr const char* SEQ_REPORT_OPTION = "--report";
constexpr const char* SEQ_RESUME_OPTION = "--resume";

// Exit statuses of the run.
enum SequenceExit : int {
    SEQ_EXIT_PASSED = 0,
    SEQ_EXIT_FAILED = 1,     // every point ran; a reading failed or was not read
    SEQ_EXIT_USAGE = 2,      // an option without its argument, no report folder, an unknown option
    SEQ_EXIT_STOPPED = 4,    // aborted (Ctrl-C) or stopped by an error; the outputs were switched off
    SEQ_EXIT_UNUSABLE = 5,   // the sequence, the readings table or the journal cannot be used; nothing sent
    SEQ_EXIT_NOT_FOUND = 6,  // no calibrator answered
    SEQ_EXIT_NO_REPORT = 7,  // the run ended but a report file cannot be written
};

// True when the command line asks for a sequence run.
bool SequenceRunRequested(int argc, char* argv[]);
// Runs it and returns the process's exit status (a SequenceExit).
int SequenceRunFromCommandLine(int argc, char* argv[]);
