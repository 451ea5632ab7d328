// The combined dip/swell lines a unit has accepted in the running update cycle.
#include <set>
#include <string>
#include <utility>

#include "instrument/instrument_internal.h"

namespace {

int cycles = 0;  // living OncePerCycle scopes
std::set<std::pair<int, std::string>> accepted;

}  // namespace

OncePerCycle::OncePerCycle() {
    ++cycles;
}

OncePerCycle::~OncePerCycle() {
    if (--cycles == 0) accepted.clear();
}

bool SentThisCycle(int command, const std::string& text) {
    return cycles > 0 && accepted.count({command, text}) != 0;
}

void NoteSentThisCycle(int command, const std::string& text) {
    if (cycles > 0) accepted.insert({command, text});
}
