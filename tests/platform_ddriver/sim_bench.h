#pragma once
// Puts a simulated Fluke 6100 behind one of the driver's transports and opens a handle to it:
// in-process (as a GPIB address or as a COM port), on a pseudo-terminal through QSerialPort, or
// behind the Prologix-style LAN adapter.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/ddriver/ddriver.h"
#include "platform/ddriver/settings.h"
#include "sim/endpoints/prologix_endpoint.h"
#include "sim/endpoints/pty_endpoint.h"
#include "sim/instrument.h"

namespace ddtest {

enum class Transport { InProcess, InProcessSerial, Pty, PrologixLan };

constexpr bool HavePseudoTerminals() {
#if defined(__unix__) || defined(__APPLE__)
    return true;
#else
    return false;
#endif
}

inline sim::Fault MakeFault(sim::Fault::Kind kind) {
    sim::Fault fault;
    fault.kind = kind;
    return fault;
}

inline const char* TransportName(Transport t) {
    switch (t) {
        case Transport::InProcess:
            return "InProcess";
        case Transport::InProcessSerial:
            return "InProcessSerial";
        case Transport::Pty:
            return "Pty";
        case Transport::PrologixLan:
            return "PrologixLan";
    }
    return "?";
}

class SimBench {
public:
    // logPath: the endpoint's own traffic log (pty and LAN only).
    explicit SimBench(Transport transport, const std::string& tag, std::string logPath = {})
        : transport_(transport) {
        sim::ResetBench();
        sim::EndpointOptions options;
        options.logPath = std::move(logPath);
        std::string error;
        switch (transport) {
            case Transport::InProcess:
                ddriver::UseSettingsText("[gpib]\ndefault = sim\n[rs232]\ndefault = sim\n");
                instrument_ = sim::BenchShared(kAddress);
                status_ = DD_init_gpib(kAddress, &handle_);
                break;
            case Transport::InProcessSerial:
                ddriver::UseSettingsText("[gpib]\ndefault = sim\n[rs232]\ndefault = sim\n");
                instrument_ = sim::BenchShared(kAddress);
                status_ = DD_init_rs232(kAddress, 115200, 1.0, 0, 8, 1, 0, 0, 0, &handle_);
                break;
            case Transport::Pty: {
                instrument_ = sim::Instrument::Create("F6100");
                dir_ = std::filesystem::temp_directory_path() / ("orvanta_dd_" + tag);
                std::filesystem::create_directories(dir_);
                const std::string path = (dir_ / "ttySIM").string();
                pty_ = sim::PtyEndpoint::Start(instrument_, path, options, &error);
                if (!pty_) break;
                ddriver::UseSettingsText("[rs232]\n" + std::to_string(kAddress) + " = serial " + path + "\n");
                status_ = DD_init_rs232(kAddress, 115200, 1.0, 0, 8, 1, 0, 0, 0, &handle_);
                break;
            }
            case Transport::PrologixLan:
                instrument_ = sim::Instrument::Create("F6100");
                lan_ = sim::PrologixEndpoint::Start(instrument_, 0, options, &error);
                if (!lan_) break;
                ddriver::UseSettingsText("[gpib]\n" + std::to_string(kAddress) +
                                         " = prologix-tcp 127.0.0.1:" + std::to_string(lan_->port()) + "\n");
                status_ = DD_init_gpib(kAddress, &handle_);
                break;
        }
        error_ = error;
        DD_driver_file("DD_F6100.ini");
    }

    ~SimBench() {
        DD_close(handle_);
        DD_timeout(10);
        pty_.reset();
        lan_.reset();
        ddriver::UseSettingsText(std::nullopt);
        sim::ResetBench();
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    bool open() const { return status_ == 0 && handle_ >= 0; }
    int status() const { return status_; }
    const std::string& error() const { return error_; }
    int handle() const { return handle_; }
    sim::Instrument& instrument() { return *instrument_; }
    sim::PtyEndpoint* pty() { return pty_.get(); }
    sim::PrologixEndpoint* lan() { return lan_.get(); }

    static constexpr int kAddress = 5;

private:
    Transport transport_;
    std::shared_ptr<sim::Instrument> instrument_;
    std::unique_ptr<sim::PtyEndpoint> pty_;
    std::unique_ptr<sim::PrologixEndpoint> lan_;
    std::filesystem::path dir_;
    int handle_ = -1;
    int status_ = -1;
    std::string error_;
};

}  // namespace ddtest
