// Decision rules and result rows.
#include "sequence/verdict.h"

#include <cmath>

// Turns readings into result rows and judges them: SEQ_Result takes the limit from
// SEQ_ToleranceLimit, passes the signed error to SEQ_Verdict, which uses its magnitude, and
// SEQ_AllPass reduces the rows to one answer.
int SEQ_Verdict(int rule, double error, double limit, double uncertainty) {
    const double e = std::fabs(error);
    if (std::isnan(e)) return SEQ_FAIL;
    if (rule != SEQ_RULE_GUARDED) return e <= limit ? SEQ_PASS : SEQ_FAIL;
    const double w = std::fabs(uncertainty);
    // With limit 0.5 and uncertainty 0.2, errors up to 0.3 pass; an uncertainty above the limit
    // makes this bound negative, so even a zero error is at best conditional.
    if (e <= limit - w) return SEQ_PASS;
    if (e <= limit) return SEQ_CONDITIONAL_PASS;
    if (e <= limit + w) return SEQ_CONDITIONAL_FAIL;
    return SEQ_FAIL;
}

double SEQ_ToleranceLimit(const SequenceReading& reading) {
    // 0.1 percent of a nominal of -230 gives 0.23; a zero nominal gives a zero limit.
    if (reading.toleranceKind == SEQ_TOLERANCE_RELATIVE)
        return std::fabs(reading.nominal.value) * reading.tolerance / 100.0;
    return reading.tolerance;
}

SequenceResult SEQ_Result(const Sequence& sequence, int p, int r, const double* value) {
    const SequencePoint& point = sequence.points[static_cast<std::size_t>(p)];
    const SequenceReading& wanted = point.readings[static_cast<std::size_t>(r)];
    SequenceResult row;
    row.point = p;
    row.pointName = point.name;
    row.reading = r;
    row.quantity = wanted.quantity;
    row.unit = wanted.unit;
    row.nominal = wanted.nominal.value;
    row.limit = SEQ_ToleranceLimit(wanted);
    row.uncertainty = wanted.uncertainty;
    row.settings = SEQ_SettingsText(point);
    // A null value keeps the row's defaults, unread and SEQ_NOT_READ, which SEQ_AllPass counts as
    // not passed.
    if (value) {
        row.read = true;
        row.value = *value;
        row.error = *value - row.nominal;
        row.verdict = SEQ_Verdict(sequence.decisionRule, row.error, row.limit, row.uncertainty);
    }
    return row;
}

// An empty list returns true.
bool SEQ_AllPass(const std::vector<SequenceResult>& results) {
    for (const SequenceResult& r : results)
        if (r.verdict != SEQ_PASS && r.verdict != SEQ_CONDITIONAL_PASS) return false;
    return true;
}
