// The check run: survey, then the report's two files.
#include "check/check.h"

#include <chrono>
#include <string>

#include "i18n/message.h"
#include "instrument/instrument.h"
#include "platform/fileio/atomic_file.h"
#include "platform/fileio/local_time.h"

namespace {

bool endsWith(const std::string& text, const std::string& end) {
    if (text.size() < end.size()) return false;
    for (std::size_t i = 0; i < end.size(); ++i) {
        char a = text[text.size() - end.size() + i];
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
        if (a != end[i]) return false;
    }
    return true;
}

bool writeText(const std::string& path, const std::string& text) {
    return WriteFileAtomic(path, text.data(), text.size());
}

}  // namespace

const char* CheckProgramVersion() {
    return ORVANTA_VERSION;
}

CheckReportFiles CheckReportFilesFor(const std::string& name) {
    std::string base = name;
    for (const char* extension : {".html", ".htm", ".csv"}) {
        if (endsWith(base, extension)) {
            base.erase(base.size() - std::string(extension).size());
            break;
        }
    }
    return {base + ".html", base + ".csv"};
}

std::string CheckReportName() {
    return "orvanta-check-" + LocalTimeText(std::chrono::system_clock::now(), "%Y%m%d-%H%M%S");
}

std::string CheckConnectionText(int type, const std::string& connection) {
    if (type == INTERFACE_GPIB) return "GPIB " + connection;
    const std::size_t comma = connection.find(',');
    if (comma == std::string::npos) return "RS-232 COM" + connection;
    return "RS-232 COM" + connection.substr(0, comma) + ", " + connection.substr(comma + 1) + " baud";
}

CheckOutcome CheckInstrument(int type, const std::string& connection, const std::string& name,
                             std::string* written) {
    const CheckContext context{CheckConnectionText(type, connection),
                               LocalTimeText(std::chrono::system_clock::now(), "%Y-%m-%d %H:%M:%S")};
    const Survey survey = SurveyInstrument(type, connection.c_str());
    if (!survey.found) {
        Message(TEXT_CALIBRATOR_NOT_FOUND);
        return CHECK_NOT_FOUND;
    }
    const CheckReportFiles files = CheckReportFilesFor(name);
    for (const auto& [path, text] : {std::pair{files.html, CheckReportHtml(survey, context)},
                                     std::pair{files.csv, CheckReportCsv(survey, context)}}) {
        if (!writeText(path, text)) {
            Message(TEXT_CHECK_REPORT_UNWRITABLE, path);
            return CHECK_REPORT_UNWRITABLE;
        }
    }
    if (written) *written = files.html + ", " + files.csv;
    return CHECK_REPORT_WRITTEN;
}
