#pragma once
// A model's command file: per command number the text DD_set sends and the text DD_get sends, and
// the terminator that ends every message and every answer.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ddriver {

class CommandFile {
public:
    // Parses the file's text; false (and the file left empty) when it is malformed or holds no
    // command, with "line N: what is wrong" (or just what, for the file as a whole) in *error.
    bool parse(std::string_view text, std::string* error = nullptr);

    // The message for DD_set: the set text with the argument put in place of %s, or appended after
    // one blank when there is no %s. Empty when the command cannot be sent.
    std::optional<std::string> setText(int command, std::string_view argument) const;
    // The message for DD_get; empty when the command cannot be queried.
    std::optional<std::string> queryText(int command) const;

    // The first command number above `after`, or nothing past the last.
    std::optional<int> nextCommand(int after) const;
    // The set and query texts as written (empty when absent); false when there is no such command.
    bool texts(int command, std::string* set, std::string* query) const;

    const std::string& terminator() const { return terminator_; }
    bool empty() const { return commands_.empty(); }

private:
    struct Command {
        std::optional<std::string> set;
        std::optional<std::string> query;
    };
    std::map<int, Command> commands_;
    std::string terminator_ = "\n";
};

}  // namespace ddriver
