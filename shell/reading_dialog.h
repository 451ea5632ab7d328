#pragma once
// The reading dialog: at the end of a point's dwell the operator types what the unit under test
// shows, one reading at a time, with the quantity, its nominal, tolerance and uncertainty in view.
#include <string>

enum ReadingAnswer : int {
    READING_ABORT = -1,    // the operator aborts the run (after confirming)
    READING_NOT_READ = 0,  // left out: the report says "not read"
    READING_TAKEN = 1,     // *value holds the reading
};

// What the dialog shows of one reading.
struct ReadingQuestion {
    std::string point;  // "3 of 20: 230 V 50 Hz"
    std::string quantity, unit;
    double nominal = 0;
    double limit = 0;               // the tolerance limit in the reading's unit
    double relativeTolerance = -1;  // percent of the nominal when the tolerance was typed so, else < 0
    double uncertainty = 0;         // expanded, k = 2
};

// The dialog's panel while it is open, else -1.
extern int readingHandle;

// A reading as an operator types it: blanks around it, a leading '+', and a decimal comma where no
// point is typed are taken; anything else, an empty field, infinity and NaN are refused.
bool ParseReading(const std::string& text, double* value);

// A number as the dialogs and the runner panel show it: up to seven significant digits, no
// exponent for the values a calibrator gives.
std::string ReadingNumberText(double value);

// The dialog loaded with the question, not yet shown (pictures and tests).
int LoadReadingPanel(const ReadingQuestion& question);

// Asks modally until the operator gives a number, leaves the reading out or aborts the run. A typed
// text that is no number gets a message and stays in the field to be corrected.
int AskReading(const ReadingQuestion& question, double* value);
