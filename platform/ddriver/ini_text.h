#pragma once
// The small INI dialect shared by the command files and the driver's settings file: [sections],
// key = value, comments from ';' at the start of a line or after a blank (so that a SCPI chain
// such as "OUTP ON;*OPC?" survives), values trimmed, escapes \n \r \\ in values.
#include <functional>
#include <string>
#include <string_view>

namespace ddriver {

// One section header or key line of a file, with its 1-based line number; a header has an empty key.
struct IniLine {
    int line = 0;
    std::string section;
    std::string key;
    std::string value;
    bool header = false;
};

// Calls entry for every section header and key line, in order. Returns false and the 1-based line
// number in *badLine when a line is neither blank, a comment, a section nor a key line.
bool ParseIni(std::string_view text, const std::function<void(const IniLine&)>& entry,
              int* badLine = nullptr);

// Replaces \n, \r and \\ by the characters they stand for; any other backslash stays as it is.
std::string Unescape(std::string_view value);

// Reads a whole file; false when it cannot be read.
bool ReadTextFile(const std::string& path, std::string* text);

}  // namespace ddriver
