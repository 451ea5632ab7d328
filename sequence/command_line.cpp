// The sequence run from the command line: no panels, messages on the error stream, Ctrl-C aborts
// with the outputs switched off.
#include "sequence/command_line.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include "config/config.h"
#include "i18n/message.h"
#include "instrument/instrument.h"
#include "map/map.h"
#include "sequence/report.h"
#include "sequence/runner.h"
#include "sequence/sequence_internal.h"

namespace {

// Turns the command-line words into a sequence run and its outcome into an exit status. The entry
// function parses the words, swaps in a message sink, a delay hook and a Ctrl-C handler, and
// restores the earlier ones once the run is over. In between, the input files are loaded before
// the interface is opened, then the runner is started and ticked until it stops, and the report is
// written before the interface is closed. The Ctrl-C handler only sets the flag below; the tick
// loop reads it and aborts.
volatile std::sig_atomic_t interrupted = 0;

constexpr double kTickSeconds = 0.1;  // the longest sleep between two ticks

// Seconds on a clock that never jumps with the wall time. The runner gets this same function as
// its clock, so its phaseEnd can be compared with the values taken here.
double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void printMessage(int textId, const std::string& extra) {
    std::fprintf(stderr, "orvanta: %s%s\n", SEQ_Text(textId), extra.c_str());
}

struct Arguments {
    const char* sequence = nullptr;
    const char* readings = nullptr;
    const char* report = nullptr;
    bool resume = false;
    bool usable = true;
};

// The result points into argv, so argv must outlive it. When an option is repeated the last one
// counts, and the word after a value option is taken as its value even if it starts with dashes.
// Plain words that follow no option are passed over.
Arguments readArguments(int argc, char* argv[]) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        const char** target = word == SEQ_RUN_OPTION        ? &a.sequence
                              : word == SEQ_READINGS_OPTION ? &a.readings
                              : word == SEQ_REPORT_OPTION   ? &a.report
                                                            : nullptr;
        if (target) {
            if (i + 1 >= argc)
                a.usable = false;
            else
                *target = argv[++i];
        } else if (word == SEQ_RESUME_OPTION) {
            a.resume = true;
        } else if (word.rfind("--", 0) == 0) {
            a.usable = false;
        }
    }
    if (!a.sequence || !a.report) a.usable = false;
    return a;
}

// The run, ticked on the steady clock until it stops.
void play(Runner* r) {
    while (!SEQ_Stopped(r->state)) {
        // Checked before each tick, so an interrupt that came during loading aborts before the
        // first tick.
        if (interrupted) {
            SEQ_Abort(r);
            break;
        }
        const double now = steadySeconds();
        SEQ_Tick(r, now);
        // Nobody types at a headless run: a reading the table does not give is not read.
        if (r->state == RUN_READING)
            for (std::size_t i = 0; i < r->submitted.size(); ++i)
                if (!r->submitted[i]) SEQ_SkipReading(r, static_cast<int>(i), now);
        if (SEQ_Stopped(r->state)) break;
        // Sleeps up to the phase's end but at most kTickSeconds, so that Ctrl-C is soon seen: 3 s
        // left sleeps 0.1 s, 0.04 s left sleeps 0.04 s. A phase end already past gives a negative
        // wait, which the clamp turns into 0.
        const double wait = r->phaseEnd - steadySeconds();
        std::this_thread::sleep_for(std::chrono::duration<double>(std::clamp(wait, 0.0, kTickSeconds)));
    }
}

int run(const Arguments& a) {
    const std::string dataFolder = std::filesystem::current_path().string();
    Sequence sequence;
    SequenceProblem problem;
    if (!SEQ_Load(a.sequence, dataFolder, &sequence, &problem)) {
        std::fprintf(stderr, "orvanta: %s\n", SEQ_ProblemText(problem).c_str());
        return SEQ_EXIT_UNUSABLE;
    }
    ReadingsTable readings;
    if (a.readings && !SEQ_LoadReadings(a.readings, &readings, &problem)) {
        std::fprintf(stderr, "orvanta: %s\n", SEQ_ProblemText(problem).c_str());
        return SEQ_EXIT_UNUSABLE;
    }
    const std::string journalPath = (std::filesystem::path(a.report) / SEQ_JOURNAL_NAME).string();
    Journal journal;
    if (a.resume && !SEQ_JournalRead(journalPath, sequence, &journal, &problem)) {
        std::fprintf(stderr, "orvanta: %s\n", SEQ_ProblemText(problem).c_str());
        return SEQ_EXIT_UNUSABLE;
    }
    const int type = config.interfaceType;
    // A serial connection is passed as port and baud rate, so port 3 at 9600 gives "3,9600".
    const std::string connection =
        type == INTERFACE_GPIB ? std::to_string(config.gpibAddress)
                               : std::to_string(config.comPort) + "," + std::to_string(config.baudRate);
    // Once this has succeeded, every return must close the interface first.
    if (!OpenInterface(type, connection.c_str(), SYNC_RESET)) return SEQ_EXIT_NOT_FOUND;
    SequencePlan plan;
    if (!SEQ_Plan(sequence, &plan, &problem)) {
        std::fprintf(stderr, "orvanta: %s\n", SEQ_ProblemText(problem).c_str());
        CloseInterface();
        return SEQ_EXIT_UNUSABLE;
    }
    std::error_code ec;
    // The journal lies in this folder, so it must exist before the runner starts. The error_code
    // overload keeps a failure from throwing.
    std::filesystem::create_directories(a.report, ec);
    RunnerOptions options;
    options.journalPath = journalPath;
    options.readings = a.readings ? &readings : nullptr;
    options.clock = steadySeconds;
    Runner runner;
    const bool started =
        a.resume ? SEQ_StartFromJournal(&runner, sequence, plan, options, journal, steadySeconds())
                 : SEQ_Start(&runner, sequence, plan, options, steadySeconds());
    if (started) play(&runner);
    if (runner.stopText) printMessage(runner.stopText, runner.stopDetail);
    int status = runner.state == RUN_FINISHED
                     ? (SEQ_AllPass(runner.results) ? SEQ_EXIT_PASSED : SEQ_EXIT_FAILED)
                     : SEQ_EXIT_STOPPED;
    std::string failed;
    if (runner.state != RUN_IDLE) {
        if (SEQ_WriteReport(a.report, SEQ_MakeReport(runner, sequence), config.language, &failed)) {
            std::printf("%s%s\n", SEQ_Text(TEXT_SEQ_REPORT_WRITTEN), a.report);
        } else {
            printMessage(TEXT_SEQ_REPORT_UNWRITABLE, failed);
            // Takes the place of the verdict, so a passed run without its report does not exit
            // with 0.
            status = SEQ_EXIT_NO_REPORT;
        }
    }
    CloseInterface();
    return status;
}

}  // namespace

bool SequenceRunRequested(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == SEQ_RUN_OPTION) return true;
    return false;
}

int SequenceRunFromCommandLine(int argc, char* argv[]) {
    const Arguments a = readArguments(argc, argv);
    if (!a.usable) {
        std::fprintf(stderr, "orvanta: %s FILE [%s CSV] [%s] %s DIR\n", SEQ_RUN_OPTION, SEQ_READINGS_OPTION,
                     SEQ_RESUME_OPTION, SEQ_REPORT_OPTION);
        return SEQ_EXIT_USAGE;
    }
    LoadConfig();
    const MessageSink sinkBefore = SetMessageSink(printMessage);
    InstrumentHooks hooks;
    hooks.delay = [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); };
    const InstrumentHooks hooksBefore = SetInstrumentHooks(hooks);
    MAP_ResetStructure(MAP_USER);
    SWAP_Init();
    MAP_Copy(MAP_USER, MAP_DEVICE);
    // Cleared before the handler is installed; the other way round could wipe out a Ctrl-C that
    // had just arrived.
    interrupted = 0;
    const auto handlerBefore = std::signal(SIGINT, [](int) { interrupted = 1; });
    const int status = run(a);
    std::signal(SIGINT, handlerBefore);
    SetInstrumentHooks(hooksBefore);
    SetMessageSink(sinkBefore);
    return status;
}
