#include "platform/ddriver/ini_text.h"

#include <fstream>
#include <iterator>

namespace ddriver {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::string_view stripComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == ';' && (i == 0 || isBlank(line[i - 1]))) return line.substr(0, i);
    }
    return line;
}

}  // namespace

std::string Unescape(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char next = value[i + 1];
            if (next == 'n' || next == 'r' || next == '\\') {
                out += next == 'n' ? '\n' : next == 'r' ? '\r' : '\\';
                ++i;
                continue;
            }
        }
        out += value[i];
    }
    return out;
}

bool ParseIni(std::string_view text, const std::function<void(const IniLine&)>& entry, int* badLine) {
    std::string section;
    int lineNo = 0;
    while (!text.empty()) {
        const std::size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        ++lineNo;
        if (lineNo == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
        line = trim(stripComment(line));
        if (line.empty()) continue;
        if (line.front() == '[') {
            if (line.back() != ']') {
                if (badLine) *badLine = lineNo;
                return false;
            }
            section = std::string(trim(line.substr(1, line.size() - 2)));
            entry(IniLine{lineNo, section, {}, {}, true});
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos || trim(line.substr(0, eq)).empty()) {
            if (badLine) *badLine = lineNo;
            return false;
        }
        entry(IniLine{lineNo, section, std::string(trim(line.substr(0, eq))),
                      Unescape(trim(line.substr(eq + 1))), false});
    }
    return true;
}

bool ReadTextFile(const std::string& path, std::string* text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text->assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

}  // namespace ddriver
