// The report's PDF: written on the manuals' page, every page with the report's identification,
// and a folder that cannot take it reported as a failure.
#include "resources/manual/report_pdf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

TEST(ReportPdf, TypesetsTheHtmlAsAPdf) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "orvanta_report_pdf_test.pdf";
    std::filesystem::remove(path);
    std::string rows;
    for (int i = 0; i < 200; ++i) rows += "<tr><td>" + std::to_string(i) + "</td><td>Vyhovuje 合格</td></tr>";
    const std::string html = "<html><body><p class=\"id\">Report P 2027-01-04</p><h1>Title</h1><table>" +
                             rows + "</table></body></html>";
    ASSERT_TRUE(TypesetReportPdf(html, path.string()));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
    // 200 rows do not fit one page: the page tree counts more.
    const std::size_t count = bytes.find("/Count ");
    ASSERT_NE(count, std::string::npos);
    EXPECT_GE(std::stoi(bytes.substr(count + 7, 4)), 2);
    std::filesystem::remove(path);
}

TEST(ReportPdf, AFolderThatIsNotThereIsAFailure) {
    EXPECT_FALSE(TypesetReportPdf("<p>x</p>", "/nonexistent-folder/report.pdf"));
}

}  // namespace
