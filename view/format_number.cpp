// Fixed-point text and the reader of typed numbers: the locale-free halves of the formatting.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

#include "view/format.h"

namespace {

// Enough for the integer digits of the largest double plus sign, point and decimals.
constexpr std::size_t kBuffer = 400;
// Extra decimals that tell an exact half from a value merely close to one; a non-tie double lies
// further than 10^-(2 * digits + 17) from the half, far above what these digits resolve.
constexpr int kTieDigits = 32;

std::string Fixed(double value, int digits) {
    char buf[kBuffer];
    const auto r = std::to_chars(buf, buf + kBuffer, value, std::chars_format::fixed, digits);
    if (r.ec != std::errc()) return {};
    return std::string(buf, r.ptr);
}

// to_chars rounds an exact half to even (0.125 -> "0.12"); a calibrator display rounds it away from
// zero. Only exact halves differ, so those alone are rewritten.
std::string FixedHalfAway(double value, int digits) {
    std::string text = Fixed(value, digits);
    if (!std::isfinite(value)) return text;
    std::string wide = Fixed(value, digits + kTieDigits);
    if (wide.size() < static_cast<std::size_t>(kTieDigits)) return text;
    const std::string_view tail(wide.data() + wide.size() - kTieDigits, kTieDigits);
    if (tail.front() != '5' || tail.find_first_not_of('0', 1) != std::string_view::npos) return text;

    std::string t = wide.substr(0, wide.size() - kTieDigits);
    if (t.back() == '.') t.pop_back();
    const std::size_t first = (t.front() == '-') ? 1 : 0;
    std::size_t i = t.size();
    while (i > first) {
        --i;
        if (t[i] == '.') continue;
        if (t[i] != '9') {
            ++t[i];
            return t;
        }
        t[i] = '0';
    }
    t.insert(first, 1, '1');
    return t;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::size_t SkipDigits(const std::string& s, std::size_t i) {
    while (i < s.size() && IsDigit(s[i])) ++i;
    return i;
}

}  // namespace

void FormatDouble(double value, std::string& text, int digits) {
    if (digits < 0 || digits > 9) return;
    text = FixedHalfAway(value, digits);
}

double GetNumberFromString(std::string& text) {
    std::replace(text.begin(), text.end(), ',', '.');

    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    const std::size_t start = i;
    std::size_t end = SkipDigits(text, i);
    bool anyDigit = end > start;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, end + 1);
        anyDigit = anyDigit || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!anyDigit) return 0.0;
    // An exponent counts only when digits follow it: "1e" and "2e+" read as 1 and 2.
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t e = end + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
        const std::size_t expEnd = SkipDigits(text, e);
        if (expEnd > e) end = expEnd;
    }

    double value = 0.0;
    const auto r = std::from_chars(text.data() + start, text.data() + end, value);
    // Too large for a double: no number the instrument could take, and never an infinity.
    if (r.ec != std::errc()) return 0.0;
    return negative ? -value : value;
}
