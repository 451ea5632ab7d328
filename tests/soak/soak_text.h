#pragma once
// What an operator's fingers put into the fields: plausible numbers, decimal commas, power
// factors, numbers no field can hold, non-numbers, long texts and other scripts; and preset names.
#include <random>
#include <string>

namespace soak {

std::string RandomText(std::mt19937& rng);
std::string RandomNick(std::mt19937& rng);
// The text with control characters escaped, for a failure report.
std::string Printable(const std::string& text);

}  // namespace soak
