#pragma once
// Text as it goes into the files the program writes for people and other programs: a CSV field and
// HTML text.
#include <string>

// A field with a comma, a quote or a line break is quoted, its quotes doubled; others stay as they are.
std::string CsvField(const std::string& text);

// &, <, > and " as character references, so that the text never becomes markup.
std::string HtmlText(const std::string& text);
