#pragma once
// Decision rules and the results of a run: one row per reading.
#include <string>
#include <vector>

#include "sequence/sequence.h"

enum SequenceVerdict : int {
    SEQ_PASS = 0,
    SEQ_CONDITIONAL_PASS = 1,  // within the tolerance, but by less than the uncertainty
    SEQ_CONDITIONAL_FAIL = 2,  // outside the tolerance, but by less than the uncertainty
    SEQ_FAIL = 3,
    SEQ_NOT_READ = 4,  // no reading was given (skipped, or absent from a readings table)
};

// The verdict of an error |reading - nominal| against the tolerance limit and the expanded
// uncertainty under `rule`. Simple acceptance: Pass up to the limit (inclusive). Guarded: Pass up to
// limit - uncertainty, Conditional Pass up to the limit, Conditional Fail up to limit + uncertainty,
// else Fail (the boundaries belong to the better verdict). A NaN error is Fail.
int SEQ_Verdict(int rule, double error, double limit, double uncertainty);

// One reading's row of the results.
struct SequenceResult {
    int point = 0;  // index into Sequence::points
    std::string pointName;
    int reading = 0;  // index into the point's readings
    std::string quantity, unit;
    double nominal = 0;
    bool read = false;
    double value = 0;        // the reading, when read
    double error = 0;        // value - nominal
    double limit = 0;        // tolerance limit, reading's unit
    double uncertainty = 0;  // expanded
    int verdict = SEQ_NOT_READ;
    std::string settings;  // SEQ_SettingsText of the point
    std::string finished;  // local time the point finished
};
// The row of reading `r` of point `p`, read (value given) or not.
SequenceResult SEQ_Result(const Sequence& sequence, int p, int r, const double* value);

// A run passes when every reading has SEQ_PASS or SEQ_CONDITIONAL_PASS.
bool SEQ_AllPass(const std::vector<SequenceResult>& results);
