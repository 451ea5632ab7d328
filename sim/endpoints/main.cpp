// orvanta-sim: a simulated calibrator on a pseudo-terminal (opened by the program as a serial port)
// or behind a simulated Prologix GPIB-LAN adapter.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "sim/endpoints/prologix_endpoint.h"
#include "sim/endpoints/pty_endpoint.h"
#include "sim/instrument.h"

namespace {

// Set by the signal handler and polled by main, which then returns normally, so that the
// endpoint's destructor runs and the link at PATH is removed.
std::atomic<bool> quit{false};

void onSignal(int) {
    quit = true;
}

// Returns 2 so that main can end with the call itself; 1 is left for an endpoint that failed to
// start. A null message, as for --help, prints the usage text alone.
int usage(const char* message) {
    if (message) std::fprintf(stderr, "orvanta-sim: %s\n", message);
    std::fprintf(stderr,
                 "usage: orvanta-sim --model Q417|F6003|F6100|F6105 (--serial PATH | --tcp PORT) [--baud N] "
                 "[--log FILE]\n");
    return 2;
}

bool toInt(const std::string& text, int* value) {
    // At most nine digits keep atoi within int: 999999999 fits, a longer number might not. A sign
    // or a blank is refused too, so the result cannot be negative.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    *value = std::atoi(text.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string model, serialPath, log;
    // -1 stands for no --tcp. The option accepts 1..65535 only, so the check after the loop can go
    // by the sign.
    int tcpPort = -1;
    int baud = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") return usage(nullptr);
        if (i + 1 >= argc) return usage(("missing value after " + arg).c_str());
        const std::string value = argv[++i];
        if (arg == "--model") {
            model = value;
        } else if (arg == "--serial") {
            serialPath = value;
        } else if (arg == "--tcp") {
            if (!toInt(value, &tcpPort) || tcpPort < 1 || tcpPort > 65535)
                return usage("--tcp needs a port 1..65535");
        } else if (arg == "--baud") {
            if (!toInt(value, &baud) || baud < 1) return usage("--baud needs a positive rate");
        } else if (arg == "--log") {
            log = value;
        } else {
            return usage(("unknown option " + arg).c_str());
        }
    }
    // Equal means both absent or both given: with neither option it is true == true, with both it
    // is false == false.
    if (serialPath.empty() == (tcpPort < 0)) return usage("give exactly one of --serial and --tcp");
    auto instrument = sim::Instrument::Create(model);
    if (!instrument) return usage(("unknown model \"" + model + "\"").c_str());

    // Installed before the endpoint starts, so that Ctrl-C does not kill the process with the link
    // left behind.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    sim::EndpointOptions options;
    options.baud = baud;
    options.logPath = log;
    std::string error;
    std::unique_ptr<sim::PtyEndpoint> pty;
    std::unique_ptr<sim::PrologixEndpoint> lan;
    if (!serialPath.empty()) {
        pty = sim::PtyEndpoint::Start(instrument, serialPath, options, &error);
        if (pty)
            std::printf("orvanta-sim: %s on %s (%s)\n", model.c_str(), serialPath.c_str(),
                        pty->device().c_str());
    } else {
        lan = sim::PrologixEndpoint::Start(instrument, tcpPort, options, &error);
        if (lan)
            std::printf("orvanta-sim: %s behind a GPIB-LAN adapter on 127.0.0.1:%d\n", model.c_str(),
                        lan->port());
    }
    if (!pty && !lan) {
        std::fprintf(stderr, "orvanta-sim: %s\n", error.c_str());
        return 1;
    }
    // A pipe or file as stdout is buffered, and whoever waits for the start-up line would not see
    // it without the flush. The loop then ends on a signal or once the pty has finished; a TCP
    // endpoint runs until a signal.
    std::fflush(stdout);
    while (!quit && !(pty && pty->finished())) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return 0;
}
