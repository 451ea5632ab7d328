#include "shell/command_line.h"

#include <algorithm>
#include <cstring>

#include "shell/shell.h"

namespace {

enum class After { Start, Help, Version };

// One option: its name, the name of its argument (nullptr: it takes none), one line of help, and
// what it asks of the start.
struct ProgramOption {
    const char* name;
    const char* argument;
    const char* help;
    After after;
    void (*apply)(ProgramStart& start, const char* value);
};

// One row per option, in the order --help lists them; a new option is a new row.
constexpr ProgramOption kOptions[] = {
    {"--simulator", nullptr,
     "when the data folder has no ddriver.ini yet, put one there that serves every GPIB address and "
     "COM port with the built-in simulator of a Fluke 6100, then start",
     After::Start, [](ProgramStart& s, const char*) { s.simulator = true; }},
    {SCREENSHOT_OPTION, "FILE",
     "start as usual, write the main panel to FILE (PNG; a relative name is taken in the data folder) "
     "and quit as the Quit button does",
     After::Start, [](ProgramStart& s, const char* file) { s.screenshot = file; }},
    {"--help", nullptr, "print this help and exit", After::Help, nullptr},
    {"--version", nullptr, "print the version and the licence and exit", After::Version, nullptr},
};

constexpr const char* kUsage =
    "Usage: orvanta [OPTION]...\n"
    "Sets and reads back three-phase power calibrators (Q417, Fluke 6003, 6100 and 6105).\n"
    "The working directory is the data folder: device.bin, config.bin, the presets and ddriver.ini.\n"
    "Installed, the launcher /usr/bin/orvanta starts the program in $XDG_DATA_HOME/orvanta\n"
    "(~/.local/share/orvanta when that is not set), creating it.\n";

constexpr const char* kLicence =
    "Copyright (C) 2026 the Orvanta developers\n"
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// Column of the help lines after the longest option with its argument.
constexpr std::size_t kHelpColumn = 22;

const ProgramOption* findOption(const char* name) {
    for (const ProgramOption& o : kOptions)
        if (std::strcmp(o.name, name) == 0) return &o;
    return nullptr;
}

}  // namespace

std::string ProgramVersion() {
    return std::string("Orvanta ") + ORVANTA_VERSION;
}

std::string CommandLineHelp() {
    std::string text = kUsage;
    text += "\nOptions:\n";
    for (const ProgramOption& o : kOptions) {
        std::string head = std::string("  ") + o.name;
        if (o.argument != nullptr) head += std::string(" ") + o.argument;
        head.resize(std::max(head.size() + 2, kHelpColumn), ' ');
        text += head + o.help + "\n";
    }
    text +=
        "\nThe operator's manual is Orvanta_EN.pdf (Czech _CZ, Chinese _CH) beside the program,\n"
        "/usr/lib/orvanta when installed; also man orvanta.\n";
    return text;
}

ProgramStart ReadCommandLine(int argc, char* argv[], std::ostream& out, std::ostream& err) {
    ProgramStart start;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--", 2) != 0) continue;
        const ProgramOption* option = findOption(argv[i]);
        if (option == nullptr) {
            err << "orvanta: unknown option " << argv[i] << " (see orvanta --help)\n";
            start.exitStatus = EXIT_USAGE;
            return start;
        }
        const char* value = nullptr;
        if (option->argument != nullptr) {
            if (i + 1 >= argc) {
                err << "orvanta: " << option->name << " needs " << option->argument << "\n";
                start.exitStatus = EXIT_USAGE;
                return start;
            }
            value = argv[++i];
        }
        if (option->after == After::Help) {
            out << CommandLineHelp();
            start.exitStatus = 0;
            return start;
        }
        if (option->after == After::Version) {
            out << ProgramVersion() << "\n" << kLicence;
            start.exitStatus = 0;
            return start;
        }
        option->apply(start, value);
    }
    return start;
}
