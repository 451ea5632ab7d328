#include <memory>
#include <string>

#include "platform/ddriver/device.h"
#include "platform/ddriver/traffic_log.h"

#ifdef ORVANTA_WITH_SIM
#include "sim/instrument.h"
#include "sim/link.h"
#endif

namespace ddriver {

#ifdef ORVANTA_WITH_SIM

namespace {

// The simulated instrument's end of the line, in this process.
class SimStream final : public Stream {
public:
    SimStream(std::shared_ptr<sim::Instrument> instrument, bool gpib, std::string logName)
        : link_(std::move(instrument)), gpib_(gpib), logName_(std::move(logName)) {}

    Io write(std::string_view bytes, Deadline) override {
        if (!link_.write(bytes.data(), bytes.size())) return lost();
        LogTraffic(logName_, Direction::Sent, bytes);
        // Every write is one whole message; on GPIB its last byte carries EOI.
        if (gpib_) link_.endOfMessage();
        return Io::Ok;
    }

    Io readSome(std::string* out, Deadline deadline) override {
        if (link_.disconnected()) return lost();
        std::string bytes = link_.read(RemainingMs(deadline));
        if (bytes.empty()) return link_.disconnected() ? lost() : Io::Timeout;
        out->append(bytes);
        return Io::Ok;
    }

    void discardInput() override {
        std::size_t dropped = 0;
        for (int i = 0; i < 64 && !link_.disconnected(); ++i) {
            const std::string bytes = link_.read(0);
            if (bytes.empty()) break;
            dropped += bytes.size();
        }
        if (dropped > 0)
            LogTraffic(logName_, Direction::Event, "dropped " + std::to_string(dropped) + " bytes");
    }

    std::string name() const override { return logName_; }

    bool gpib() const { return gpib_; }
    void clearDevice() {
        LogTraffic(logName_, Direction::Event, "device clear");
        link_.clear();
    }

private:
    Io lost() {
        if (!lost_) LogTraffic(logName_, Direction::Event, "simulated instrument went away");
        lost_ = true;
        return Io::Gone;
    }

    sim::Link link_;
    bool gpib_;
    std::string logName_;
    bool lost_ = false;
};

// On GPIB the simulated instrument takes a device clear as a real one does: it forgets the
// answers it still owes.
class SimDevice final : public StreamDevice {
public:
    explicit SimDevice(std::unique_ptr<SimStream> stream) : stream_(std::move(stream)) {}

protected:
    Stream& stream() override { return *stream_; }
    Io clearDevice(Deadline) override {
        if (stream_->gpib()) stream_->clearDevice();
        return Io::Ok;
    }
    bool hasDeviceClear() const override { return stream_->gpib(); }

private:
    std::unique_ptr<SimStream> stream_;
};

}  // namespace

std::unique_ptr<Device> OpenSimDevice(int address, const std::string& model, bool gpib, std::string* error) {
    std::shared_ptr<sim::Instrument> instrument = sim::BenchShared(address);
    // A named model is what the settings promise at this address; a bare "sim" leaves the bench
    // as a test arranged it.
    if (!model.empty() && (!instrument || instrument->model() != model)) {
        sim::PlaceOnBench(address, model);
        instrument = sim::BenchShared(address);
        if (!instrument || instrument->model() != model) {
            *error = "unknown simulated model " + model;
            return nullptr;
        }
    }
    if (!instrument || instrument->disconnected()) {
        *error = "the simulated instrument is unplugged";
        return nullptr;
    }
    const std::string name = (gpib ? "SIM-GPIB" : "SIM-COM") + std::to_string(address);
    return std::make_unique<SimDevice>(std::make_unique<SimStream>(std::move(instrument), gpib, name));
}

#else

std::unique_ptr<Device> OpenSimDevice(int, const std::string&, bool, std::string* error) {
    *error = "this build has no built-in simulator";
    return nullptr;
}

#endif

}  // namespace ddriver
