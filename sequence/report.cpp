// The report of a run: CSV for spreadsheets (English words, fixed columns), HTML in the operator's
// language, PDF through the typesetter the program installs.
#include "sequence/report.h"

#include <cstdio>
#include <filesystem>

#include "config/config.h"
#include "editors/flicker_tables.h"
#include "i18n/text.h"
#include "instrument/instrument.h"
#include "map/map.h"
#include "platform/fileio/atomic_file.h"
#include "platform/fileio/file_text.h"
#include "platform/fileio/local_time.h"
#include "sequence/sequence_internal.h"

namespace {

// Null until SEQ_SetPdfWriter installs a typesetter. SEQ_WriteReport tests it before the call, so
// a program without one still gets its CSV and HTML and the write counts as a success.
ReportPdfWriter pdfWriter = nullptr;

// Indexed by the verdict number, as kVerdictTexts is, so both must keep the order of the verdict
// enum. These words stay English in the CSV whatever the operator's language, while the HTML takes
// its words from kVerdictTexts.
constexpr const char* kVerdictWords[] = {"Pass", "Conditional Pass", "Conditional Fail", "Fail", "Not read"};
constexpr int kVerdictTexts[] = {TEXT_VERDICT_PASS, TEXT_VERDICT_CONDITIONAL_PASS,
                                 TEXT_VERDICT_CONDITIONAL_FAIL, TEXT_VERDICT_FAIL, TEXT_VERDICT_NOT_READ};
// Indexed by SequenceOutcome: entry 2 is the aborted text because SEQ_OUTCOME_ABORTED is 2.
constexpr int kOutcomeTexts[] = {TEXT_OUTCOME_PASSED, TEXT_OUTCOME_FAILED, TEXT_OUTCOME_ABORTED,
                                 TEXT_OUTCOME_INCOMPLETE};
constexpr int kRuleTexts[] = {TEXT_RULE_SIMPLE, TEXT_RULE_GUARDED};
// These stop the build when an enum gains a last value without a matching entry here. They compare
// lengths only, so two swapped entries would still compile and print the wrong word.
static_assert(std::size(kVerdictWords) == SEQ_NOT_READ + 1 && std::size(kVerdictTexts) == SEQ_NOT_READ + 1);
static_assert(std::size(kOutcomeTexts) == SEQ_OUTCOME_INCOMPLETE + 1 &&
              std::size(kRuleTexts) == SEQ_RULE_GUARDED + 1);

// The header line of the CSV. SEQ_ReportCsv fills its cells by position, so a column added or
// moved here needs the same change in the cells array there.
constexpr const char* kCsvColumns[] = {"point",       "name",    "quantity", "unit",
                                       "nominal",     "reading", "error",    "tolerance",
                                       "uncertainty", "verdict", "settings", "finished"};

// Twelve significant digits without trailing zeros: 0.1 gives "0.1" and a third gives
// "0.333333333333". From 1e12 upwards %g changes to an exponent, "1e+12". The longest result, with
// sign, point and exponent, fits the 32 characters.
std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.12g", v);
    return text;
}

// The edition chosen in Options, by name, and the points of its columns.
std::string pstTableText() {
    // Read from the current configuration when the report is made, not from anything stored in the
    // run.
    const FlickTable& table = FLICK_TABLES[FLICK_Edition(config.flickerEdition)];
    std::string text = std::string(table.name) + ", Pst = 1, dV/V %: ";
    for (int c = 0; c < table.columns; ++c) {
        const FlickColumn& column = table.column[c];
        // Columns are parted by "; " and the points inside a column by ",". The first of each gets
        // no separator, so one column reads as its lamp voltage and frequency, a colon, then pairs
        // such as "1 cpm" followed by the level.
        text += std::string(c ? "; " : "") + number(column.lamp) + " V lamp at " + number(column.frequency) +
                " Hz:";
        for (int i = 0; i < FLICK_POINTS; ++i)
            text += std::string(i ? "," : "") + " " + number(column.points[i].cpm) + " cpm " +
                    number(column.points[i].level);
    }
    return text;
}

// The four parts joined by commas, in the order maker, model, serial, firmware. When maker and
// model are both empty the result is an empty string instead of a row of bare commas; one of them
// alone is enough for the full form.
std::string identification() {
    const InstrumentIdentity& id = IdentifiedInstrument();
    if (id.maker.empty() && id.model.empty()) return {};
    return id.maker + "," + id.model + "," + id.serial + "," + id.firmware;
}

// Options are numbered from 1 while the array counts from 0: flags set at indexes 0 and 2 give
// "options 1 3". The options part is left out when no flag is set, but the word "units" stays even
// with no channel enabled.
std::string optionsText() {
    std::string units, options;
    for (int ch = 0; ch < MAP_CHANNELS; ++ch)
        if (enabledUnits[ch]) units += std::string(units.empty() ? "" : " ") + SEQ_CHANNEL_NAMES[ch];
    for (int i = 0; i < MAP_FLUKE_OPTIONS; ++i)
        if (flukeOptions[i]) options += (options.empty() ? "" : " ") + std::to_string(i + 1);
    return "units " + units + (options.empty() ? "" : "; options " + options);
}

}  // namespace

// Hands back the writer that was installed before, so that a caller can put it back later. Passing
// null takes the typesetter out and SEQ_WriteReport then makes no PDF.
ReportPdfWriter SEQ_SetPdfWriter(ReportPdfWriter writer) {
    const ReportPdfWriter before = pdfWriter;
    pdfWriter = writer;
    return before;
}

// Gathers everything the two writers need into one value, so that SEQ_ReportCsv and SEQ_ReportHtml
// work from the same data. The identity, options and flicker table are those in force at this
// call, and the issue time is the present, so a second call for the same run can differ in these.
SequenceReport SEQ_MakeReport(const Runner& runner, const Sequence& sequence) {
    SequenceReport r;
    r.fields = sequence.report;
    r.calibratorIdn = identification();
    r.calibratorOptions = optionsText();
    r.procedure = sequence.procedure;
    r.procedureVersion = sequence.version;
    r.procedurePath = sequence.path;
    r.procedureSha256 = sequence.sha256;
    r.pointTable = sequence.pointTable;
    r.pointTableSha256 = sequence.pointTableSha256;
    r.started = runner.startedText;
    r.finished = runner.finishedText;
    r.issued = LocalTimeText(std::chrono::system_clock::now(), "%Y-%m-%d %H:%M:%S");
    r.decisionRule = sequence.decisionRule;
    r.programVersion = std::string("Orvanta ") + ORVANTA_VERSION;
    r.pstTable = pstTableText();
    r.results = runner.results;
    r.notes = sequence.notes;
    // Point numbers count from 1, as in the CSV and the HTML headings, so the note of points[0]
    // begins with "1 ". Points without a note add no line.
    for (std::size_t p = 0; p < sequence.points.size(); ++p)
        if (!sequence.points[p].note.empty())
            r.notes.push_back(std::to_string(p + 1) + " " + sequence.points[p].name + ": " +
                              sequence.points[p].note);
    r.stopText = runner.stopText;
    r.stopDetail = runner.stopDetail;
    // Only a finished run is judged by its readings. Every state other than finished or aborted
    // gives incomplete, and that includes a run still going on or paused when the report is made.
    if (runner.state == RUN_FINISHED)
        r.outcome = SEQ_AllPass(runner.results) ? SEQ_OUTCOME_PASSED : SEQ_OUTCOME_FAILED;
    else
        r.outcome = runner.state == RUN_ABORTED ? SEQ_OUTCOME_ABORTED : SEQ_OUTCOME_INCOMPLETE;
    return r;
}

std::string SEQ_ReportCsv(const SequenceReport& report) {
    std::string out;
    for (const char* c : kCsvColumns) out += std::string(out.empty() ? "" : ",") + c;
    out += "\r\n";
    // One line per result, in the order the runner keeps them: by point, then by reading.
    for (const SequenceResult& row : report.results) {
        // The order must be that of kCsvColumns. A reading that was not taken leaves its value and
        // error cells empty, so that a spreadsheet does not take a zero for a measurement;
        // nominal, tolerance and uncertainty are still given.
        const std::string cells[] = {std::to_string(row.point + 1),
                                     row.pointName,
                                     row.quantity,
                                     row.unit,
                                     number(row.nominal),
                                     row.read ? number(row.value) : "",
                                     row.read ? number(row.error) : "",
                                     number(row.limit),
                                     number(row.uncertainty),
                                     kVerdictWords[row.verdict],
                                     row.settings,
                                     row.finished};
        std::string line;
        // An empty line marks the first cell, which gets no comma. That holds because the first
        // cell is the point number and so is never empty; an empty first cell would lose the
        // separator after it.
        for (const std::string& cell : cells) line += (line.empty() ? "" : ",") + CsvField(cell);
        out += line + "\r\n";
    }
    return out;
}

std::string SEQ_ReportHtml(const SequenceReport& report, int language) {
    // Looks a text up in the report's language and falls back to English when the translation is
    // empty. The result is already escaped for HTML, so it goes into the page as it is; a second
    // HtmlText would show the entities.
    const auto t = [language](int id) {
        const char* s = GetTextIn(language, id);
        return HtmlText(*s ? s : GetTextIn(LANGUAGE_ENGLISH, id));
    };
    const std::string title =
        report.fields.title.empty() ? t(TEXT_REPORT_TITLE) : HtmlText(report.fields.title);
    // Ties a printed page to its run: procedure, start time and the first 12 characters of the
    // procedure's hash. A shorter or empty hash is taken whole, since substr from 0 accepts it.
    const std::string pageId = t(TEXT_REPORT_PAGE_ID) + " " + HtmlText(report.procedure) + " " +
                               HtmlText(report.started) + " " +
                               HtmlText(report.procedureSha256.substr(0, 12));
    std::string out =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title +
        "</title>\n<style>body{font-family:sans-serif}table{border-collapse:collapse;margin-bottom:1em}"
        "td,th{border:1px solid #999;padding:2px 6px;text-align:left;vertical-align:top}"
        "td.n{text-align:right}tr.v1{background:#efe}tr.v2{background:#fed}tr.v3{background:#fdd}"
        "tr.v4{color:#777}tr.p th{background:#eee}tr.s "
        "td{font-size:small;color:#444}</style></head><body>\n<p class=\"id\">" +
        pageId + "</p>\n<h1>" + title + "</h1>\n<table>\n";
    std::string procedure = report.procedure;
    if (!report.procedureVersion.empty()) procedure += " " + report.procedureVersion;
    // Already escaped here, unlike the local `procedure` above, which stays raw until the header
    // table escapes it. The stop reason is added only when stopText is set, and a zero means there
    // is none.
    std::string outcome = t(kOutcomeTexts[report.outcome]);
    if (report.stopText) outcome += ": " + t(report.stopText) + HtmlText(report.stopDetail);
    // The values are finished HTML: each one is escaped here or comes from t(), and the loop below
    // writes them unchanged. A new row with text from outside needs its own HtmlText.
    const std::pair<int, std::string> header[] = {
        {TEXT_REPORT_LABORATORY, HtmlText(report.fields.laboratory)},
        {TEXT_REPORT_CUSTOMER, HtmlText(report.fields.customer)},
        {TEXT_REPORT_UNIT, HtmlText(report.fields.unit)},
        {TEXT_REPORT_UNIT_ID, HtmlText(report.fields.unitId)},
        {TEXT_REPORT_CALIBRATOR, HtmlText(report.calibratorIdn)},
        {TEXT_REPORT_OPTIONS, HtmlText(report.calibratorOptions)},
        {TEXT_REPORT_PROCEDURE, HtmlText(procedure + " (" + report.procedurePath + ")")},
        {TEXT_REPORT_HASH, HtmlText(report.procedureSha256 +
                                    (report.pointTableSha256.empty()
                                         ? ""
                                         : " (" + report.pointTable + ": " + report.pointTableSha256 + ")"))},
        {TEXT_REPORT_STARTED, HtmlText(report.started)},
        {TEXT_REPORT_FINISHED, HtmlText(report.finished)},
        {TEXT_REPORT_ISSUED, HtmlText(report.issued)},
        {TEXT_REPORT_ENVIRONMENT, HtmlText(report.fields.environment)},
        {TEXT_REPORT_DECISION_RULE, t(kRuleTexts[report.decisionRule])},
        {TEXT_REPORT_OPERATOR, HtmlText(report.fields.operatorName)},
        {TEXT_REPORT_PROGRAM, HtmlText(report.programVersion)},
        {TEXT_REPORT_PST_TABLE, HtmlText(report.pstTable)},
        {TEXT_REPORT_OUTCOME, outcome},
    };
    for (const auto& [id, value] : header) out += "<tr><th>" + t(id) + "</th><td>" + value + "</td></tr>\n";
    // The readings, point by point: a point's name and what was sent head its readings once (a
    // column of settings beside every reading made the table unreadably narrow on a page).
    constexpr int kColumns = 7;
    // The heading rows must reach across the whole table, so kColumns has to equal the number of
    // column headings listed just below.
    const std::string span = " colspan=\"" + std::to_string(kColumns) + "\"";
    out += "</table>\n<table width=\"100%\">\n<tr>";
    for (int id : {TEXT_COLUMN_QUANTITY, TEXT_COLUMN_NOMINAL, TEXT_COLUMN_READING, TEXT_COLUMN_ERROR,
                   TEXT_COLUMN_TOLERANCE, TEXT_COLUMN_UNCERTAINTY, TEXT_COLUMN_VERDICT})
        out += "<th>" + t(id) + "</th>";
    out += "</tr>\n";
    // Points count from 0, so -1 matches none and the first row opens a heading. A new heading
    // comes whenever the point changes, which gives one heading per point because the runner keeps
    // its results sorted by point.
    int shownPoint = -1;
    for (const SequenceResult& row : report.results) {
        if (row.point != shownPoint) {
            shownPoint = row.point;
            out += "<tr class=\"p\"><th" + span + ">" + t(TEXT_COLUMN_POINT) + " " +
                   std::to_string(row.point + 1) + ": " + HtmlText(row.pointName) +
                   "</th></tr>\n<tr class=\"s\"><td" + span + ">" + t(TEXT_COLUMN_SETTINGS) + ": " +
                   HtmlText(row.settings) + "</td></tr>\n";
        }
        const std::string unit = row.unit.empty() ? "" : " " + HtmlText(row.unit);
        // The class "v" with the verdict number picks the row's colour from the style block: a row
        // with verdict 3 is "v3" and gets the red tint. Verdict 0 has no rule there and stays
        // plain. Renumbering the verdicts would change the colours.
        out += "<tr class=\"v" + std::to_string(row.verdict) + "\"><td>" + HtmlText(row.quantity) +
               "</td><td class=\"n\">" + number(row.nominal) + unit + "</td><td class=\"n\">" +
               (row.read ? number(row.value) + unit : "") + "</td><td class=\"n\">" +
               (row.read ? number(row.error) + unit : "") + "</td><td class=\"n\">&plusmn;" +
               number(row.limit) + unit + "</td><td class=\"n\">" + number(row.uncertainty) + unit +
               "</td><td>" + t(kVerdictTexts[row.verdict]) + "</td></tr>\n";
    }
    out += "</table>\n";
    if (!report.notes.empty()) {
        out += "<ul>\n";
        for (const std::string& note : report.notes) out += "<li>" + HtmlText(note) + "</li>\n";
        out += "</ul>\n";
    }
    out +=
        "<p>" + t(TEXT_REPORT_ONLY_ITEM) + "</p>\n<p><b>" + t(TEXT_REPORT_END) + "</b></p>\n</body></html>\n";
    return out;
}

bool SEQ_WriteReport(const std::string& folder, const SequenceReport& report, int language,
                     std::string* failed) {
    std::error_code ec;
    // The error code keeps this call from throwing. It is not tested here: a folder that could not
    // be made shows up as a failed write of the first file.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path base(folder);
    const std::string csv = SEQ_ReportCsv(report), page = SEQ_ReportHtml(report, language);
    // The pairs point at the two strings above, which must live until the loop ends. The CSV goes
    // first and the loop stops at the first failure, so a failed HTML leaves the new CSV in place.
    const std::pair<std::string, const std::string*> files[] = {{(base / SEQ_REPORT_CSV).string(), &csv},
                                                                {(base / SEQ_REPORT_HTML).string(), &page}};
    for (const auto& [path, text] : files)
        if (!WriteFileAtomic(path, text->data(), text->size())) {
            if (failed) *failed = path;
            return false;
        }
    const std::string pdf = (base / SEQ_REPORT_PDF).string();
    // The PDF is set from the same page text that was written as HTML. It comes last, so when the
    // typesetter fails the other two files are already written although the result is false.
    if (pdfWriter && !pdfWriter(page, pdf)) {
        if (failed) *failed = pdf;
        return false;
    }
    return true;
}
