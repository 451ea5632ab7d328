// The check report: HTML for a reader, CSV for a spreadsheet.
#include <cstdio>
#include <string>
#include <vector>

#include "check/check.h"
#include "platform/fileio/file_text.h"

namespace {

const char* verdictWord(SurveyVerdict v) {
    switch (v) {
        case SurveyVerdict::Accepted:
            return "accepted";
        case SurveyVerdict::Refused:
            return "refused";
        case SurveyVerdict::NoAnswer:
            return "no answer";
        case SurveyVerdict::NotSent:
            return "not sent";
    }
    return "";
}

std::string milliseconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", seconds * 1000.0);
    return text;
}

// The header lines both forms begin with.
struct Field {
    const char* name;
    std::string value;
};
std::vector<Field> fieldsOf(const Survey& s, const CheckContext& c) {
    int counts[4] = {0, 0, 0, 0};
    for (const SurveyRow& r : s.rows) ++counts[static_cast<int>(r.verdict)];
    std::string tally;
    for (SurveyVerdict v :
         {SurveyVerdict::Accepted, SurveyVerdict::Refused, SurveyVerdict::NoAnswer, SurveyVerdict::NotSent})
        tally +=
            (tally.empty() ? "" : ", ") + std::to_string(counts[static_cast<int>(v)]) + " " + verdictWord(v);
    return {
        {"Program", std::string("Orvanta ") + CheckProgramVersion()},
        {"Checked", c.when},
        {"Connection", c.connection},
        {"Identification", s.identification},
        {"Options", s.options},
        {"Command file", s.commandFile},
        {"SHA-256", s.checksum},
        {"Status probe", s.probe.empty() ? "none" : s.probe},
        {"Commands", tally},
    };
}

constexpr const char* kColumns[] = {"No.", "form", "sent", "answer", "result", "error", "time (ms)"};

std::vector<std::string> cellsOf(const SurveyRow& r) {
    return {std::to_string(r.command),
            r.query ? "query" : "set",
            r.sent,
            r.answer,
            verdictWord(r.verdict),
            r.error,
            r.verdict == SurveyVerdict::NotSent ? "" : milliseconds(r.seconds)};
}

std::string csvLine(const std::vector<std::string>& cells) {
    std::string line;
    for (const std::string& cell : cells) line += (line.empty() ? "" : ",") + CsvField(cell);
    return line + "\r\n";
}

}  // namespace

std::string CheckReportHtml(const Survey& s, const CheckContext& c) {
    std::string out =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Orvanta: instrument check</title>\n"
        "<style>body{font-family:sans-serif}table{border-collapse:collapse}td,th{border:1px solid #999;"
        "padding:2px 6px;text-align:left;vertical-align:top}tr.refused{background:#fdd}"
        "tr.no-answer{background:#fed}tr.not-sent{color:#777}</style></head><body>\n"
        "<h1>Instrument check</h1>\n<table>\n";
    for (const Field& f : fieldsOf(s, c))
        out += "<tr><th>" + HtmlText(f.name) + "</th><td>" + HtmlText(f.value) + "</td></tr>\n";
    out += "</table>\n<h2>Commands</h2>\n<table>\n<tr>";
    for (const char* column : kColumns) out += "<th>" + HtmlText(column) + "</th>";
    out += "</tr>\n";
    for (const SurveyRow& r : s.rows) {
        std::string kind = verdictWord(r.verdict);
        for (char& ch : kind)
            if (ch == ' ') ch = '-';
        out += "<tr class=\"" + kind + "\">";
        for (const std::string& cell : cellsOf(r)) out += "<td>" + HtmlText(cell) + "</td>";
        out += "</tr>\n";
    }
    return out + "</table>\n</body></html>\n";
}

std::string CheckReportCsv(const Survey& s, const CheckContext& c) {
    std::string out;
    for (const Field& f : fieldsOf(s, c)) out += csvLine({f.name, f.value});
    out += "\r\n";
    out += csvLine(std::vector<std::string>(std::begin(kColumns), std::end(kColumns)));
    for (const SurveyRow& r : s.rows) out += csvLine(cellsOf(r));
    return out;
}
