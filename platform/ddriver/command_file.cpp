#include "platform/ddriver/command_file.h"

#include <charconv>

#include "platform/ddriver/ini_text.h"

namespace ddriver {

namespace {

std::optional<int> commandNumber(const std::string& section) {
    int value = 0;
    const char* end = section.data() + section.size();
    const auto [ptr, ec] = std::from_chars(section.data(), end, value);
    if (ec != std::errc{} || ptr != end || value < 0) return std::nullopt;
    return value;
}

}  // namespace

bool CommandFile::parse(std::string_view text) {
    std::map<int, Command> commands;
    std::string terminator = "\n";
    bool ok =
        ParseIni(text, [&](const std::string& section, const std::string& key, const std::string& value) {
            if (section == "device") {
                if (key == "terminator") terminator = value;
                return;
            }
            const auto number = commandNumber(section);
            if (!number) return;  // sections we do not know are someone else's notes
            if (key == "set") commands[*number].set = value;
            if (key == "query") commands[*number].query = value;
        });
    // Without a terminator an answer could never be told complete.
    if (terminator.empty()) ok = false;
    if (!ok) {
        commands_.clear();
        terminator_ = "\n";
        return false;
    }
    commands_ = std::move(commands);
    terminator_ = std::move(terminator);
    return true;
}

std::optional<std::string> CommandFile::setText(int command, std::string_view argument) const {
    const auto it = commands_.find(command);
    if (it == commands_.end() || !it->second.set) return std::nullopt;
    std::string text = *it->second.set;
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) {
        text.replace(at, 2, argument);
    } else if (!argument.empty()) {
        text += ' ';
        text += argument;
    }
    return text;
}

std::optional<std::string> CommandFile::queryText(int command) const {
    const auto it = commands_.find(command);
    if (it == commands_.end() || !it->second.query) return std::nullopt;
    return it->second.query;
}

}  // namespace ddriver
