#pragma once
// Text rules of an IEEE 488.2 / SCPI instrument: headers with short and long mnemonics, parameter
// lists, and the number forms the models answer in.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim::scpi {

// "SOURce:PHASe1:VOLTage:AMPLitude" in any case, with or without a leading colon, becomes
// "SOUR:PHAS1:VOLT:AMPL"; common commands ("*idn") are upper-cased. Nothing when the header is not
// well formed (empty nodes, characters SCPI does not allow).
std::optional<std::string> CanonicalHeader(std::string_view header);

// "1.5, ON ,x" -> {"1.5", "ON", "x"}; an empty text gives no parameters.
std::vector<std::string> SplitParameters(std::string_view text);
// Splits a program message into its units at semicolons.
std::vector<std::string> SplitUnits(std::string_view message);

std::string_view Trim(std::string_view text);
std::string Upper(std::string_view text);

// A decimal number in any of the forms NR1, NR2, NR3; nothing for anything else, infinities and NaN.
std::optional<double> ParseNumber(std::string_view text);

enum class NumberStyle {
    Plain,  // 230, 0.008, 1.5
    Nr3,    // +2.300000000E+02
    Fluke,  // 2.3E2, 0.0E0, 2.5E-1
};
std::string FormatNumber(double value, NumberStyle style);

}  // namespace sim::scpi
