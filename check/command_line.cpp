// The check from the command line: no panels, messages on the error stream.
#include "check/command_line.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>

#include "check/check.h"
#include "config/config.h"
#include "i18n/message.h"
#include "i18n/text.h"
#include "instrument/instrument.h"

namespace {

// The argument after option `name`; *missing when the option is the last word.
const char* argumentOf(int argc, char* argv[], const char* name, bool* missing) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) != name) continue;
        if (i + 1 < argc) return argv[i + 1];
        *missing = true;
    }
    return nullptr;
}

// In the stored language; English before one was chosen.
const char* text(int textId) {
    const char* chosen = GetText(textId);
    return *chosen ? chosen : GetTextIn(LANGUAGE_ENGLISH, textId);
}

void printMessage(int textId, const std::string& extra) {
    std::fprintf(stderr, "orvanta: %s%s\n", text(textId), extra.c_str());
}

}  // namespace

bool CheckRequested(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == CHECK_OPTION) return true;
    return false;
}

int CheckFromCommandLine(int argc, char* argv[]) {
    bool missing = false;
    const char* report = argumentOf(argc, argv, CHECK_REPORT_OPTION, &missing);
    const char* gpib = argumentOf(argc, argv, CHECK_GPIB_OPTION, &missing);
    const char* rs232 = argumentOf(argc, argv, CHECK_RS232_OPTION, &missing);
    if (missing || !report || (gpib && rs232)) {
        std::fprintf(stderr, "orvanta: %s %s FILE [%s ADDRESS | %s PORT,BAUD]\n", CHECK_OPTION,
                     CHECK_REPORT_OPTION, CHECK_GPIB_OPTION, CHECK_RS232_OPTION);
        return CHECK_EXIT_USAGE;
    }
    LoadConfig();
    const MessageSink sinkBefore = SetMessageSink(printMessage);
    InstrumentHooks hooks;
    hooks.delay = [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); };
    const InstrumentHooks hooksBefore = SetInstrumentHooks(hooks);
    int type = config.interfaceType;
    std::string connection = type == INTERFACE_GPIB
                                 ? std::to_string(config.gpibAddress)
                                 : std::to_string(config.comPort) + "," + std::to_string(config.baudRate);
    if (gpib) {
        type = INTERFACE_GPIB;
        connection = gpib;
    } else if (rs232) {
        type = INTERFACE_RS232;
        connection = rs232;
    }
    std::string written;
    const CheckOutcome outcome = CheckInstrument(type, connection, report, &written);
    if (outcome == CHECK_REPORT_WRITTEN)
        std::printf("%s%s\n", text(TEXT_CHECK_REPORT_WRITTEN), written.c_str());
    SetInstrumentHooks(hooksBefore);
    SetMessageSink(sinkBefore);
    return outcome;
}
