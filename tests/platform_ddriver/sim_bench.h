#pragma once
// Puts a simulated Fluke 6100 behind one of the driver's transports and opens a handle to it:
// in-process (as a GPIB address or as a COM port), on a pseudo-terminal through QSerialPort, behind
// the Prologix-style LAN adapter, or behind a resource of the stand-in VISA library (ORVANTA_FAKE_VISA
// names its file).
#include <filesystem>
#include <memory>
#include <string>

#include "platform/ddriver/ddriver.h"
#include "platform/ddriver/settings.h"
#include "sim/instrument.h"
#ifdef ORVANTA_WITH_ENDPOINTS  // the pty and LAN endpoints need Qt
#include "sim/endpoints/prologix_endpoint.h"
#include "sim/endpoints/pty_endpoint.h"
#endif
#include "sim_visa_peer.h"

namespace ddtest {

enum class Transport { InProcess, InProcessSerial, Pty, PrologixLan, Visa };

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
        case Transport::Visa:
            return "Visa";
    }
    return "?";
}

class SimBench {
public:
    // logPath: the endpoint's own traffic log (pty and LAN only).
    explicit SimBench(Transport transport, const std::string& tag, std::string logPath = {})
        : transport_(transport) {
        sim::ResetBench();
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
#ifdef ORVANTA_WITH_ENDPOINTS
            case Transport::Pty: {
                sim::EndpointOptions options;
                options.logPath = logPath;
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
            case Transport::PrologixLan: {
                sim::EndpointOptions options;
                options.logPath = logPath;
                instrument_ = sim::Instrument::Create("F6100");
                lan_ = sim::PrologixEndpoint::Start(instrument_, 0, options, &error);
                if (!lan_) break;
                ddriver::UseSettingsText("[gpib]\n" + std::to_string(kAddress) +
                                         " = prologix-tcp 127.0.0.1:" + std::to_string(lan_->port()) + "\n");
                status_ = DD_init_gpib(kAddress, &handle_);
                break;
            }
#else
            case Transport::Pty:
            case Transport::PrologixLan:
                (void)tag;
                (void)logPath;
                error = "no pty or LAN endpoints in this build";
                break;
#endif
            case Transport::Visa:
#ifdef ORVANTA_FAKE_VISA
                instrument_ = sim::Instrument::Create("F6100");
                visa_ = std::make_unique<SimVisaPeer>(
                    ORVANTA_FAKE_VISA, "GPIB0::" + std::to_string(kAddress) + "::INSTR", instrument_);
                error = visa_->error();
                if (!visa_->attached()) break;
                // The library named in the settings, the address's own resource.
                ddriver::UseSettingsText(std::string("[driver]\nvisa = ") + ORVANTA_FAKE_VISA + "\n[gpib]\n" +
                                         std::to_string(kAddress) + " = visa\n");
                status_ = DD_init_gpib(kAddress, &handle_);
#else
                error = "no stand-in VISA library in this build";
#endif
                break;
        }
        error_ = error;
        DD_driver_file("DD_F6100.ini");
    }

    ~SimBench() {
        DD_close(handle_);
        DD_timeout(10);
#ifdef ORVANTA_WITH_ENDPOINTS
        pty_.reset();
        lan_.reset();
#endif
        visa_.reset();
        ddriver::UseSettingsText(std::nullopt);
        sim::ResetBench();
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    bool open() const {
        return status_ == 0 && handle_ >= 0;
    }
    int status() const {
        return status_;
    }
    const std::string& error() const {
        return error_;
    }
    int handle() const {
        return handle_;
    }
    sim::Instrument& instrument() {
        return *instrument_;
    }
#ifdef ORVANTA_WITH_ENDPOINTS
    sim::PtyEndpoint* pty() {
        return pty_.get();
    }
    sim::PrologixEndpoint* lan() {
        return lan_.get();
    }
#endif
    SimVisaPeer* visa() {
        return visa_.get();
    }

    static constexpr int kAddress = 5;

private:
    Transport transport_;
    std::shared_ptr<sim::Instrument> instrument_;
#ifdef ORVANTA_WITH_ENDPOINTS
    std::unique_ptr<sim::PtyEndpoint> pty_;
    std::unique_ptr<sim::PrologixEndpoint> lan_;
#endif
    std::unique_ptr<SimVisaPeer> visa_;
    std::filesystem::path dir_;
    int handle_ = -1;
    int status_ = -1;
    std::string error_;
};

}  // namespace ddtest
