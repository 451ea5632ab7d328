#pragma once
// "Check the instrument": the survey of the connected calibrator's command file (instrument/
// survey.h) written as a report, HTML to read and CSV to sort, that a lab sends us.
#include <string>

#include "instrument/survey.h"

// The outcome of CheckInstrument.
enum CheckOutcome : int {
    CHECK_REPORT_WRITTEN = 0,
    CHECK_NOT_FOUND = 1,          // no known calibrator answered; the operator has been told
    CHECK_REPORT_UNWRITABLE = 3,  // the survey ran, but a report file could not be written
};

// The report's two files for the name the operator gave: its extension (.html, .htm, .csv) is
// replaced by .html and .csv; a name without one gets both appended.
struct CheckReportFiles {
    std::string html;
    std::string csv;
};
CheckReportFiles CheckReportFilesFor(const std::string& name);
// The name a check from the connect dialog takes: in the working folder, named by the moment, so
// that no check overwrites another.
std::string CheckReportName();

// What the report says besides the survey: where the calibrator was reached.
struct CheckContext {
    std::string connection;  // "GPIB 7", "RS-232 COM1, 9600 baud"
    std::string when;        // local time of the check
};
std::string CheckReportHtml(const Survey& survey, const CheckContext& context);
std::string CheckReportCsv(const Survey& survey, const CheckContext& context);

// The connection as the report names it; type and connection as OpenInterface takes them.
std::string CheckConnectionText(int type, const std::string& connection);

// Surveys the calibrator at (type, connection) and writes the report's two files for `name`;
// *written gets their paths. The operator is told when no calibrator answers
// (TEXT_CALIBRATOR_NOT_FOUND) or a file cannot be written (TEXT_CHECK_REPORT_UNWRITABLE).
CheckOutcome CheckInstrument(int type, const std::string& connection, const std::string& name,
                             std::string* written);

// The program's version, as the report and the command line give it.
const char* CheckProgramVersion();
