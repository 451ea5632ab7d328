// Numbers to and from the instrument: decimal text with a point whatever the locale.
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

#include "instrument/instrument_internal.h"

std::string NumberText(double value) {
    if (!std::isfinite(value)) value = 0;  // the map never holds one; the instrument must never see one
    if (value == 0) value = 0;             // -0 goes out as 0
    // Shortest round-trip form, plain (never an exponent) so that every model's parser takes it. The
    // longest is a tiny value: "-0." and 323 zeros before its 17 digits, or 309 digits for the
    // largest; the buffer holds either.
    char text[512];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return std::string(text, result.ptr);
}

namespace {

// Where the number starts: leading blanks skipped; an optional '+' that from_chars refuses.
const char* numberStart(const char* text, const char* end) {
    while (text < end && (*text == ' ' || *text == '\t')) ++text;
    if (text < end && *text == '+' && text + 1 < end && *(text + 1) != '-') ++text;
    return text;
}

bool endsCleanly(const char* p, const char* end) {
    return p == end || *p == '\0' || *p == ',' || *p == ';' || std::isspace(static_cast<unsigned char>(*p));
}

const char* boundedEnd(const char* text, std::size_t size) {
    const void* nul = std::memchr(text, '\0', size);
    return nul ? static_cast<const char*>(nul) : text + size;
}

}  // namespace

bool ParseNumber(const char* text, std::size_t size, double* value) {
    if (!text || size == 0) return false;
    const char* end = boundedEnd(text, size);
    const char* p = numberStart(text, end);
    double parsed = 0;
    const auto result = std::from_chars(p, end, parsed, std::chars_format::general);
    if (result.ec != std::errc{} || !endsCleanly(result.ptr, end) || !std::isfinite(parsed)) return false;
    *value = parsed;
    return true;
}

bool BeginsWith(const char* text, const char* prefix) {
    for (; *prefix; ++text, ++prefix) {
        if (std::toupper(static_cast<unsigned char>(*text)) !=
            std::toupper(static_cast<unsigned char>(*prefix)))
            return false;
    }
    return true;
}
