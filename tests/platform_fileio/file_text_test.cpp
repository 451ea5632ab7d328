// A CSV field is quoted exactly when it must be; HTML text never becomes markup.
#include "platform/fileio/file_text.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(FileText, CsvFieldsAreQuotedWhenTheyMustBe) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"plain 230 V", "plain 230 V"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
    };
    for (const auto& [text, field] : cases) EXPECT_EQ(CsvField(text), field) << text;
}

TEST(FileText, HtmlTextNeverBecomesMarkup) {
    EXPECT_EQ(HtmlText("<b>Lab & \"A\"</b>"), "&lt;b&gt;Lab &amp; &quot;A&quot;&lt;/b&gt;");
    EXPECT_EQ(HtmlText("Vyhovuje 合格 ±0.1"), "Vyhovuje 合格 ±0.1");
}

}  // namespace
