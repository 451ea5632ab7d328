#pragma once
// A sequence report's HTML typeset as a PDF on the manuals' page (typeset.h), with the report's
// identification in every page's footer. Plain C++ header: the program installs it as the
// sequence library's PDF writer (SEQ_SetPdfWriter).
#include <string>

// True when `path` was written. Without a running Qt application one is made for the call, on the
// offscreen platform when no display platform was chosen.
bool TypesetReportPdf(const std::string& html, const std::string& path);
