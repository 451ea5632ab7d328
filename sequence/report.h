#pragma once
// The report of a run: the header a calibration report needs, one row per reading, written as CSV
// (stable column order, docs/sequences.md), HTML in the operator's language, and PDF through the
// typesetter the program installs (the PDF needs Qt, which this library does not use).
#include <string>
#include <vector>

#include "sequence/runner.h"
#include "sequence/sequence.h"
#include "sequence/verdict.h"

enum SequenceOutcome : int {
    SEQ_OUTCOME_PASSED = 0,      // every point done, every reading Pass or Conditional Pass
    SEQ_OUTCOME_FAILED = 1,      // every point done, some reading failed or was not read
    SEQ_OUTCOME_ABORTED = 2,     // the operator aborted
    SEQ_OUTCOME_INCOMPLETE = 3,  // an error stopped the run
};

struct SequenceReport {
    SequenceReportFields fields;  // title, laboratory, customer, unit and id, environment, operator
    std::string calibratorIdn;    // the *IDN? answer
    std::string calibratorOptions;
    std::string procedure, procedureVersion, procedurePath, procedureSha256;
    std::string pointTable, pointTableSha256;  // when the sequence has one
    std::string started, finished, issued;     // local times
    int decisionRule = SEQ_RULE_SIMPLE;
    std::string programVersion;
    std::string pstTable;  // which Pst = 1 table the flicker points used, and its points
    int outcome = SEQ_OUTCOME_INCOMPLETE;
    int stopText = 0;  // why it stopped, when aborted or incomplete
    std::string stopDetail;
    std::vector<SequenceResult> results;
    std::vector<std::string> notes;  // the sequence's notes, then "N name: note" of each point's
};

// The report of a runner's run (finished or not) of `sequence`.
SequenceReport SEQ_MakeReport(const Runner& runner, const Sequence& sequence);

// The CSV columns, in this order: point, name, quantity, unit, nominal, reading, error, tolerance,
// uncertainty, verdict, settings, finished. Numbers with a point and up to 12 significant digits;
// verdicts as the English words "Pass", "Conditional Pass", "Conditional Fail", "Fail", "Not read".
std::string SEQ_ReportCsv(const SequenceReport& report);
// The HTML page in `language` (LANGUAGE_... of config/config.h).
std::string SEQ_ReportHtml(const SequenceReport& report, int language);

// The PDF typesetter: HTML in, a PDF file out; true when written. Installed by the program.
using ReportPdfWriter = bool (*)(const std::string& html, const std::string& path);
ReportPdfWriter SEQ_SetPdfWriter(ReportPdfWriter writer);

inline constexpr const char* SEQ_REPORT_CSV = "results.csv";
inline constexpr const char* SEQ_REPORT_HTML = "report.html";
inline constexpr const char* SEQ_REPORT_PDF = "report.pdf";
// Writes the report's files into `folder` (created when missing): CSV, HTML, and the PDF when a
// typesetter is installed. False with the failing path in *failed.
bool SEQ_WriteReport(const std::string& folder, const SequenceReport& report, int language,
                     std::string* failed);
