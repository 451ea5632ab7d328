/*
 * Draws random field texts and preset names from a generator the caller owns, and makes a text
 * readable for a report. No state is kept between calls, so the same seed and sequence of calls
 * replay the same texts in one build. A weighted roll picks where a field text comes from.
 */
#include "soak_text.h"

#include <cmath>
#include <cstdio>
#include <iterator>

namespace soak {

namespace {

constexpr const char* kOdd[] = {
    "",     " ",        "1e308",   "-1e308", "1e-320", "-0",     "nan",     "NaN",   "inf",
    "-inf", "0",        "1,5",     "1.5.5",  "12abc",  "abc",    "++1",     "--2",   "0x1F",
    ".",    "-",        "1e",      "1e+",    "  42  ", "1 000",  "1,000.5", "0.8le", "0,5 LA",
    "1 le", "0.99LE",   "-0.7 la", "le",     "0.0001", "999999", "\t7",     "5%",    "příliš žluťoučký kůň",
    "电压", "三相功率", "3,14 Ω",
};

std::string number(std::mt19937& rng) {
    // The exponent is drawn rather than the value, so each decade from 0.001 to 1000 is equally
    // likely.
    std::uniform_real_distribution<double> magnitude(-3, 3);
    std::uniform_int_distribution<int> digits(0, 6);
    const double value = std::pow(10.0, magnitude(rng)) * (rng() % 4 == 0 ? -1 : 1);
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits(rng), value);
    std::string out = text;
    if (rng() % 3 == 0)
        for (char& c : out)
            if (c == '.') c = ',';
    return out;
}

// Gives 200 nines or, half the time, a 1, 99 nines, a point and 99 nines.
std::string longText(std::mt19937& rng) {
    std::string out(200, '9');
    if (rng() % 2 == 0) out[0] = '1', out[100] = '.';
    return out;
}

}  // namespace

std::string RandomText(std::mt19937& rng) {
    // Of 20 rolls, 12 give a number, 7 an odd text and 1 a long one.
    const unsigned roll = rng() % 20;
    if (roll < 12) return number(rng);
    if (roll < 19) return kOdd[rng() % std::size(kOdd)];
    return longText(rng);
}

std::string RandomNick(std::mt19937& rng) {
    static constexpr const char* kNicks[] = {
        "Mains",
        "  Mains 2  ",
        "a/b",
        "..",
        ".",
        "CON",
        "x\\y",
        "a:b",
        "*?",
        "name.pst",
        "--- Empty ---",
        "Žluťoučký kůň",
        "三相电源",
        "",
        "   ",
        "tab\there",
        "50 Hz, 230 V",
        "0123456789012345678901234567890123456789012345678901234567890123456789",
    };
    return kNicks[rng() % std::size(kNicks)];
}

std::string Printable(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would count as control
        // characters without the cast.
        if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace soak
