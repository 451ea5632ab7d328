/*
 * Turns the text of program messages into pieces that a simulated instrument can look up, and
 * numbers back into reply text. A message is cut into units, a unit's header is reduced to one
 * canonical spelling, and its parameter text is split and read value by value. Malformed headers
 * and numbers come back as an empty optional, which leaves the choice of error to the caller. The
 * only shared state is a constant table of mnemonics, built on first use.
 */
#include "sim/scpi.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace sim::scpi {
namespace {

// Long mnemonics the simulated models accept besides the short forms.
const std::map<std::string, std::string, std::less<>>& LongForms() {
    // A word that is not listed keeps its own spelling in upper case, so a partial form such as
    // VOLTA is not shortened. MODEL and MODULATION both become MOD; the rest of the header has to
    // tell them apart.
    static const std::map<std::string, std::string, std::less<>> forms = {
        {"ADJUST", "ADJ"},     {"AMPLITUDE", "AMPL"},   {"ANGLE", "ANGL"},       {"CLEAR", "CLE"},
        {"CURRENT", "CURR"},   {"DELAY", "DEL"},        {"DEPTH", "DEPT"},       {"ENABLE", "ENAB"},
        {"ERROR", "ERR"},      {"FHARMONICS", "FHAR"},  {"FITTED", "FITT"},      {"FLUCTUATE", "FLUC"},
        {"FREQUENCY", "FREQ"}, {"HARMONIC", "HARM"},    {"IHARMONICS", "IHAR"},  {"INPUT", "INP"},
        {"LEVEL", "LEV"},      {"LIMIT", "LIM"},        {"LOCAL", "LOC"},        {"MHARMONICS", "MHAR"},
        {"MODULATION", "MOD"}, {"OUTPUT", "OUTP"},      {"PANGLE", "PANG"},      {"PHASE", "PHAS"},
        {"RANGE", "RANG"},     {"REMOTE", "REM"},       {"REPEAT", "REP"},       {"SHAPE", "SHAP"},
        {"SOURCE", "SOUR"},    {"STATE", "STAT"},       {"SYNCHRONIZE", "SYNC"}, {"SYSTEM", "SYST"},
        {"TRIGGER", "TRIG"},   {"UNITS", "UNIT"},       {"VOLTAGE", "VOLT"},     {"FHARMONIC", "FHAR"},
        {"MHARMONIC", "MHAR"}, {"IHARMONIC", "IHAR"},   {"IMMEDIATE", "IMM"},    {"MODEL", "MOD"},
        {"SERIAL", "SER"},     {"RECTANGULAR", "RECT"}, {"SINUSOIDAL", "SIN"},   {"SQUARE", "SQU"},
    };
    return forms;
}

// The cast matters: passing a negative char to the ctype functions is undefined behaviour.
bool IsAlpha(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

// The result is a view into the caller's text and must not outlive it. Text made of blanks alone
// gives an empty view.
std::string_view Trim(std::string_view text) {
    const char* blanks = " \t\r\n";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Each node must be letters followed by optional digits. The lookup uses the letters alone and the
// digits are put back after it: "phar:voltage2:harmonic3" becomes "PHAR:VOLT2:HARM3", the spelling
// the model tables register. A question mark is refused, so it has to be removed beforehand.
std::optional<std::string> CanonicalHeader(std::string_view header) {
    if (header.empty()) return std::nullopt;
    if (header[0] == '*') {
        if (header.size() < 2) return std::nullopt;
        for (char c : header.substr(1))
            if (!IsAlpha(c)) return std::nullopt;
        return Upper(header);
    }
    // One leading colon is dropped; a second one leaves an empty node and the header is refused.
    if (header[0] == ':') header.remove_prefix(1);
    std::string out;
    while (true) {
        auto colon = header.find(':');
        std::string_view node = header.substr(0, colon);
        std::size_t letters = 0;
        while (letters < node.size() && IsAlpha(node[letters])) ++letters;
        // Catches empty nodes, also the one after a trailing colon, and nodes that start with a
        // digit.
        if (letters == 0) return std::nullopt;
        for (std::size_t i = letters; i < node.size(); ++i)
            if (!IsDigit(node[i])) return std::nullopt;
        std::string word = Upper(node.substr(0, letters));
        auto it = LongForms().find(word);
        if (it != LongForms().end()) word = it->second;
        if (!out.empty()) out += ':';
        out += word;
        out += node.substr(letters);
        if (colon == std::string_view::npos) break;
        header.remove_prefix(colon + 1);
    }
    return out;
}

// Empty places are kept so that positions and count stay true: "1,,2" gives three parameters, the
// middle one empty.
std::vector<std::string> SplitParameters(std::string_view text) {
    std::vector<std::string> out;
    text = Trim(text);
    if (text.empty()) return out;
    while (true) {
        auto comma = text.find(',');
        out.emplace_back(Trim(text.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return out;
}

// A semicolon inside double quotes does not split. Units are not trimmed, and there is at least
// one: an empty message gives one empty unit, and "A;" gives "A" and an empty one.
std::vector<std::string> SplitUnits(std::string_view message) {
    std::vector<std::string> out;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message[i] == '"') quoted = !quoted;
        if (message[i] == ';' && !quoted) {
            out.emplace_back(message.substr(start, i - start));
            start = i + 1;
        }
    }
    out.emplace_back(message.substr(start));
    return out;
}

std::optional<double> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.empty() || text.size() > 64) return std::nullopt;
    // strtod also takes hex, "inf" and "nan", which no instrument does.
    for (char c : text)
        if (!IsDigit(c) && c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E') return std::nullopt;
    std::string copy(text);
    char* end = nullptr;
    double value = std::strtod(copy.c_str(), &end);
    // The character filter lets "1-2" through, but strtod stops after the 1, so the end pointer
    // exposes it. A value such as 1e999 overflows to infinity and is refused too.
    if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string FormatNumber(double value, NumberStyle style) {
    char buffer[64];
    switch (style) {
        case NumberStyle::Plain:
            std::snprintf(buffer, sizeof buffer, "%.10g", value);
            return buffer;
        case NumberStyle::Nr3:
            std::snprintf(buffer, sizeof buffer, "%+.9E", value);
            return buffer;
        case NumberStyle::Fluke: {
            // Negative zero also compares equal to 0.0, so it is answered without a sign.
            if (value == 0.0) return "0.0E0";
            std::snprintf(buffer, sizeof buffer, "%.9e", value);
            std::string text(buffer);
            auto e = text.find('e');
            std::string mantissa = text.substr(0, e);
            // atoi drops the plus sign and the leading zero of the exponent. For 200 the buffer
            // holds "2.000000000e+02"; the mantissa shrinks to "2.", gets one zero back, and the
            // answer is "2.0E2".
            int exponent = std::atoi(text.c_str() + e + 1);
            while (mantissa.back() == '0') mantissa.pop_back();
            if (mantissa.back() == '.') mantissa += '0';
            return mantissa + "E" + std::to_string(exponent);
        }
    }
    return {};
}

}  // namespace sim::scpi
