// The report: the header a calibration report needs, in the operator's language, the CSV's quoting,
// and every file written or the one that failed named.
#include "sequence/report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "config/config.h"
#include "i18n/text.h"
#include "tests/sequence/sequence_fixture.h"

namespace {

// Builds a report with one row for each verdict, so that a single sample exercises every verdict
// text. Laboratory, notes and the first point's name carry characters that HTML or CSV must
// escape.
SequenceReport sampleReport() {
    SequenceReport r;
    r.fields.laboratory = "Lab <A&B>";
    r.fields.customer = "ACME";
    r.fields.unit = "PQ analyser";
    r.fields.unitId = "S/N 42";
    r.fields.environment = "23 °C";
    r.fields.operatorName = "J. Novák";
    r.calibratorIdn = "Fluke,6100A,1,2";
    r.procedure = "Magnitude";
    r.procedureSha256 = std::string(64, 'a');
    r.decisionRule = SEQ_RULE_GUARDED;
    r.programVersion = "Orvanta 0.1.0";
    r.pstTable = "Pst = 1 ...";
    r.outcome = SEQ_OUTCOME_FAILED;
    r.notes = {"3 P: tolerance <to be set>"};
    // The loop value serves as both verdict and point index. The verdicts run from 0 to 4, and the
    // CSV shows the points as 1 to 5.
    for (int v = SEQ_PASS; v <= SEQ_NOT_READ; ++v) {
        SequenceResult row;
        row.point = v;
        row.pointName = v == 0 ? "U 100 %, \"L1\"" : "P";
        row.quantity = "U1";
        row.unit = "V";
        row.nominal = 230;
        // The row that was not read still gets a value and an error below, so a writer that
        // ignored this flag would print 230.1 where the CSV must stay empty.
        row.read = v != SEQ_NOT_READ;
        row.value = 230.1;
        row.error = 0.1;
        row.limit = 0.23;
        row.uncertainty = 0.05;
        row.verdict = v;
        row.settings = "sheet AC; U1.amplitude 230";
        row.finished = "then";
        r.results.push_back(row);
    }
    return r;
}

// A point's settings head its readings once, however many readings it has.
TEST(Report, APointsSettingsStandOnceAboveItsReadings) {
    // The sample is cut to one row, which is then copied, so both readings belong to the same
    // point and differ only in quantity.
    SequenceReport r = sampleReport();
    r.results.resize(1);
    r.results.push_back(r.results[0]);
    r.results[1].quantity = "U2";
    const std::string html = SEQ_ReportHtml(r, LANGUAGE_ENGLISH);
    const std::string settings = "sheet AC; U1.amplitude 230";
    const std::size_t first = html.find(settings);
    ASSERT_NE(first, std::string::npos);
    // Searching from one character past the first match finds a second copy anywhere later in the
    // page.
    EXPECT_EQ(html.find(settings, first + 1), std::string::npos);
    EXPECT_LT(first, html.find("<td>U1</td>"));
    EXPECT_LT(html.find("<td>U1</td>"), html.find("<td>U2</td>"));
}

TEST(Report, TheHtmlCarriesTheHeaderAndTheVerdictsInTheOperatorsLanguage) {
    const SequenceReport r = sampleReport();
    for (int language : {LANGUAGE_ENGLISH, LANGUAGE_CZECH, LANGUAGE_CHINESE}) {
        SCOPED_TRACE(language);
        const std::string html = SEQ_ReportHtml(r, language);
        for (int id : {TEXT_REPORT_TITLE,
                       TEXT_REPORT_LABORATORY,
                       TEXT_REPORT_CUSTOMER,
                       TEXT_REPORT_UNIT,
                       TEXT_REPORT_UNIT_ID,
                       TEXT_REPORT_CALIBRATOR,
                       TEXT_REPORT_PROCEDURE,
                       TEXT_REPORT_HASH,
                       TEXT_REPORT_STARTED,
                       TEXT_REPORT_ISSUED,
                       TEXT_REPORT_ENVIRONMENT,
                       TEXT_REPORT_DECISION_RULE,
                       TEXT_REPORT_OPERATOR,
                       TEXT_REPORT_PROGRAM,
                       TEXT_REPORT_PST_TABLE,
                       TEXT_RULE_GUARDED,
                       TEXT_VERDICT_PASS,
                       TEXT_VERDICT_CONDITIONAL_PASS,
                       TEXT_VERDICT_CONDITIONAL_FAIL,
                       TEXT_VERDICT_FAIL,
                       TEXT_VERDICT_NOT_READ,
                       TEXT_OUTCOME_FAILED,
                       TEXT_REPORT_ONLY_ITEM,
                       TEXT_REPORT_END}) {
            const std::string text = GetTextIn(language, id);
            // An empty text would be found at position 0 of any string, so without this check a
            // missing translation would pass the search below.
            ASSERT_FALSE(text.empty()) << id;
            EXPECT_NE(html.find(text), std::string::npos) << text;
        }
        // What the operator typed is text, never markup.
        EXPECT_NE(html.find("Lab &lt;A&amp;B&gt;"), std::string::npos);
        // Complements the escaped form above: the raw text must not turn up anywhere else in the
        // page either.
        EXPECT_EQ(html.find("<A&B>"), std::string::npos);
        EXPECT_NE(html.find(r.procedureSha256), std::string::npos);
        EXPECT_NE(html.find("Orvanta 0.1.0"), std::string::npos);
        EXPECT_NE(html.find("<li>3 P: tolerance &lt;to be set&gt;</li>"), std::string::npos);
    }
}

TEST(Report, CsvCellsWithCommasAndQuotesAreQuoted) {
    const std::string csv = SEQ_ReportCsv(sampleReport());
    // The leading line break ties the match to the start of a row. The name holds a comma and
    // quotes, so it is wrapped in quotes and its own are doubled. The verdict is in English, as
    // the CSV is made without a language.
    EXPECT_NE(csv.find("\r\n1,\"U 100 %, \"\"L1\"\"\",U1,V,230,230.1,0.1,0.23,0.05,Pass,sheet AC; "
                       "U1.amplitude 230,then\r\n"),
              std::string::npos)
        << csv;
    // A reading not given leaves its reading and error empty.
    EXPECT_NE(csv.find("\r\n5,P,U1,V,230,,,0.23,0.05,Not read,"), std::string::npos) << csv;
}

std::string pdfSeen;
// Stands in for the PDF writer: it creates no file, keeps the HTML it was handed for comparison,
// and fails for a path containing "unwritable".
bool fakePdf(const std::string& html, const std::string& path) {
    pdfSeen = html;
    return path.find("unwritable") == std::string::npos;
}

TEST(Report, EveryFileIsWrittenOrTheFailingOneNamed) {
    // The random suffix keeps two test runs on one machine from sharing, and deleting, the same
    // folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("orvanta_report_test_" + std::to_string(std::random_device{}()));
    std::filesystem::remove_all(folder);
    const SequenceReport r = sampleReport();
    // Setting a writer returns the one in force before, which is put back at the end so that later
    // reports do not go to the fake.
    const ReportPdfWriter before = SEQ_SetPdfWriter(fakePdf);
    std::string failed;
    // The folder was removed just above, so this also shows that SEQ_WriteReport creates it.
    ASSERT_TRUE(SEQ_WriteReport(folder.string(), r, LANGUAGE_CZECH, &failed)) << failed;
    EXPECT_EQ(seqtest::Slurp(folder / SEQ_REPORT_CSV), SEQ_ReportCsv(r));
    EXPECT_EQ(seqtest::Slurp(folder / SEQ_REPORT_HTML), SEQ_ReportHtml(r, LANGUAGE_CZECH));
    EXPECT_EQ(pdfSeen, SEQ_ReportHtml(r, LANGUAGE_CZECH));
    // This folder can be created and its CSV and HTML written; only the fake writer refuses, so
    // the PDF is the file named.
    EXPECT_FALSE(SEQ_WriteReport((folder / "unwritable").string(), r, LANGUAGE_CZECH, &failed));
    EXPECT_EQ(failed, (folder / "unwritable" / SEQ_REPORT_PDF).string());
    // A folder that cannot be made: the CSV is the first file that fails.
    std::ofstream(folder / "file") << "x";
    // A regular file stands where the parent folder should be, so "sub" cannot be created beneath
    // it.
    EXPECT_FALSE(SEQ_WriteReport((folder / "file" / "sub").string(), r, LANGUAGE_CZECH, &failed));
    EXPECT_EQ(failed, (folder / "file" / "sub" / SEQ_REPORT_CSV).string());
    SEQ_SetPdfWriter(before);
    std::filesystem::remove_all(folder);
}

}  // namespace
