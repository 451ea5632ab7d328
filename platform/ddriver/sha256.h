#pragma once
// The SHA-256 of some bytes, as 64 lower-case hex digits: names the exact command file a report was
// made with.
#include <string>
#include <string_view>

namespace ddriver {

std::string Sha256Hex(std::string_view bytes);

}  // namespace ddriver
