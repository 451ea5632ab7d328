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

bool CommandFile::parse(std::string_view text, std::string* error) {
    std::map<int, Command> commands;
    std::string terminator = "\n";
    std::string problem;
    int problemLine = 0;
    int section = -1;  // the command whose section we are in; -1 outside one
    auto fail = [&](int line, std::string what) {
        if (!problem.empty()) return;
        problem = std::move(what);
        problemLine = line;
    };
    int badLine = 0;
    if (!ParseIni(
            text,
            [&](const IniLine& l) {
                if (l.header) {
                    section = -1;
                    const auto number = commandNumber(l.section);
                    if (number) {
                        if (commands.count(*number)) fail(l.line, "command " + l.section + " given twice");
                        commands[*number];
                        section = *number;
                    } else if (!l.section.empty() && l.section[0] >= '0' && l.section[0] <= '9') {
                        // A damaged number would silently drop a command the program relies on.
                        fail(l.line, "\"" + l.section + "\" is not a command number");
                    }
                    return;
                }
                if (l.section == "device") {
                    if (l.key == "terminator") terminator = l.value;
                    // Without a terminator an answer could never be told complete.
                    if (l.key == "terminator" && l.value.empty()) fail(l.line, "empty terminator");
                    return;
                }
                if (section < 0) return;  // sections we do not know are someone else's notes
                Command& c = commands[section];
                std::optional<std::string>* slot = l.key == "set"     ? &c.set
                                                   : l.key == "query" ? &c.query
                                                                      : nullptr;
                if (!slot) {
                    fail(l.line, "unknown key \"" + l.key + "\" in command " + l.section);
                } else if (slot->has_value()) {
                    fail(l.line, l.key + " of command " + l.section + " given twice");
                } else {
                    *slot = l.value;
                }
            },
            &badLine))
        fail(badLine, "not a section or a key = value line");
    if (problem.empty() && commands.empty()) problem = "holds no commands";
    if (!problem.empty()) {
        if (error)
            *error = problemLine > 0 ? "line " + std::to_string(problemLine) + ": " + problem : problem;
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

std::optional<int> CommandFile::nextCommand(int after) const {
    const auto it = commands_.upper_bound(after);
    if (it == commands_.end()) return std::nullopt;
    return it->first;
}

bool CommandFile::texts(int command, std::string* set, std::string* query) const {
    const auto it = commands_.find(command);
    if (it == commands_.end()) return false;
    if (set) *set = it->second.set.value_or("");
    if (query) *query = it->second.query.value_or("");
    return true;
}

}  // namespace ddriver
