#include "platform/ddriver/prologix.h"

#include <algorithm>
#include <map>

#include "platform/ddriver/serial_stream.h"
#include "platform/ddriver/status.h"
#include "platform/ddriver/tcp_stream.h"
#include "platform/ddriver/traffic_log.h"

namespace ddriver {

namespace {

constexpr int kDefaultTcpPort = 1234;
// The adapter gives up a read after this much silence; we ask again while our own time-out lasts.
constexpr int kAdapterReadTimeoutMs = 3000;

class Adapter {
public:
    explicit Adapter(std::unique_ptr<Stream> stream) : stream_(std::move(stream)) {}

    Stream& stream() { return *stream_; }
    bool lost() const { return lost_; }
    void markLost() { lost_ = true; }

    Io command(std::string_view text, Deadline deadline) {
        return stream_->write(std::string(text) + "\n", deadline);
    }

    // Addresses the instrument only when another one was addressed last.
    Io select(int address, Deadline deadline) {
        if (address == address_) return Io::Ok;
        const Io io = command("++addr " + std::to_string(address), deadline);
        address_ = io == Io::Ok ? address : -1;
        return io;
    }

    // Controller mode, no automatic reads, EOI with the last byte, no terminator added: we send
    // our own. The version query proves that an adapter is there at all.
    bool configure(Deadline deadline, std::string* error) {
        for (const char* text : {"++savecfg 0", "++mode 1", "++auto 0", "++eoi 1", "++eos 3"}) {
            if (command(text, deadline) != Io::Ok) {
                *error = "the adapter does not take commands";
                return false;
            }
        }
        if (command("++read_tmo_ms " + std::to_string(kAdapterReadTimeoutMs), deadline) != Io::Ok) {
            *error = "the adapter does not take commands";
            return false;
        }
        // Whatever an earlier session left in the adapter is not its version.
        stream_->discardInput();
        if (command("++ver", deadline) != Io::Ok) {
            *error = "the adapter does not take commands";
            return false;
        }
        std::string pending, version;
        bool overflow = false;
        if (ReadAnswer(*stream_, &pending, "\n", 256, deadline, &version, &overflow) != Io::Ok || overflow) {
            *error = "no Prologix-style adapter answers";
            return false;
        }
        return true;
    }

private:
    std::unique_ptr<Stream> stream_;
    int address_ = -1;
    bool lost_ = false;
};

std::map<std::string, std::weak_ptr<Adapter>>& adapters() {
    static auto* table = new std::map<std::string, std::weak_ptr<Adapter>>;
    return *table;
}

class PrologixDevice final : public StreamDevice {
public:
    PrologixDevice(std::shared_ptr<Adapter> adapter, int address)
        : adapter_(std::move(adapter)), address_(address) {}

    int send(std::string_view message, const std::string& terminator, Deadline deadline) override {
        return watch(StreamDevice::send(message, terminator, deadline));
    }
    int query(std::string_view message, const std::string& terminator, Deadline deadline,
              std::string* answer) override {
        return watch(StreamDevice::query(message, terminator, deadline, answer));
    }
    bool gone() const override { return StreamDevice::gone() || adapter_->lost(); }

protected:
    Stream& stream() override { return adapter_->stream(); }

    Io writeMessage(std::string_view bytes, Deadline deadline) override {
        if (adapter_->lost()) return Io::Gone;
        const Io io = adapter_->select(address_, deadline);
        if (io != Io::Ok) return io;
        return stream().write(PrologixEscape(bytes) + "\n", deadline);
    }

    Io requestAnswer(Deadline deadline) override { return adapter_->command("++read eoi", deadline); }

    Io readAnswer(std::string_view terminator, Deadline deadline, std::string* answer,
                  bool* overflow) override {
        for (;;) {
            const Deadline adapterGivesUp =
                std::min(deadline, Clock::now() + std::chrono::milliseconds(kAdapterReadTimeoutMs + 200));
            const Io io = StreamDevice::readAnswer(terminator, adapterGivesUp, answer, overflow);
            if (io != Io::Timeout || Clock::now() >= deadline) return io;
            // A slow instrument (an output switch takes seconds) outlasts the adapter's read.
            const Io again = adapter_->command("++read eoi", deadline);
            if (again != Io::Ok) return again;
        }
    }

    Io clearDevice(Deadline deadline) override {
        const Io io = adapter_->select(address_, deadline);
        return io == Io::Ok ? adapter_->command("++clr", deadline) : io;
    }
    bool hasDeviceClear() const override { return true; }

private:
    int watch(int status) {
        if (status == status::kLineLost) adapter_->markLost();
        return status;
    }

    std::shared_ptr<Adapter> adapter_;
    int address_;
};

bool splitHostPort(const std::string& target, std::string* host, int* port) {
    *host = target;
    *port = kDefaultTcpPort;
    const std::size_t colon = target.rfind(':');
    if (colon == std::string::npos) return !host->empty();
    *host = target.substr(0, colon);
    const std::string digits = target.substr(colon + 1);
    if (host->empty() || digits.empty() || digits.size() > 5 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    *port = std::stoi(digits);
    return *port > 0 && *port < 65536;
}

}  // namespace

std::string PrologixEscape(std::string_view data) {
    std::string out;
    out.reserve(data.size() + 4);
    for (const char c : data) {
        if (c == '\r' || c == '\n' || c == '\x1B' || c == '+') out += '\x1B';
        out += c;
    }
    return out;
}

std::unique_ptr<Device> OpenPrologixDevice(const Route& route, int address, Deadline deadline,
                                           std::string* error) {
    const bool tcp = route.kind == Route::Kind::PrologixTcp;
    const std::string key = (tcp ? "tcp:" : "serial:") + route.target;
    std::shared_ptr<Adapter> adapter = adapters()[key].lock();
    if (!adapter || adapter->lost()) {
        std::unique_ptr<Stream> stream;
        if (tcp) {
            std::string host;
            int port = 0;
            if (!splitHostPort(route.target, &host, &port)) {
                *error = "not a host[:port]: " + route.target;
                return nullptr;
            }
            stream =
                OpenTcpStream(host, port, deadline, "PROLOGIX " + host + ":" + std::to_string(port), error);
        } else {
            // A USB adapter ignores the rate; a real line behind one would not.
            stream = OpenSerialStream(SerialLine{route.target, 115200}, "PROLOGIX " + route.target, error);
        }
        if (!stream) return nullptr;
        adapter = std::make_shared<Adapter>(std::move(stream));
        if (!adapter->configure(deadline, error)) return nullptr;
        adapters()[key] = adapter;
    }
    return std::make_unique<PrologixDevice>(std::move(adapter), address);
}

}  // namespace ddriver
