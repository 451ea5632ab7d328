#include "platform/ddriver/device.h"

#include <algorithm>

#include "platform/ddriver/status.h"
#include "platform/ddriver/traffic_log.h"

namespace ddriver {

namespace {

// How long a line must stay silent to count as drained, at most.
constexpr int kQuietMs = 100;

class PlainStreamDevice final : public StreamDevice {
public:
    explicit PlainStreamDevice(std::unique_ptr<Stream> stream) : stream_(std::move(stream)) {}

protected:
    Stream& stream() override { return *stream_; }

private:
    std::unique_ptr<Stream> stream_;
};

}  // namespace

std::unique_ptr<Device> MakeStreamDevice(std::unique_ptr<Stream> stream) {
    return std::make_unique<PlainStreamDevice>(std::move(stream));
}

int StreamDevice::fail(Io io, const char* what) {
    if (io == Io::Gone) {
        gone_ = true;
        return status::kLineLost;
    }
    LogTraffic(stream().name(), Direction::Event, std::string("time-out ") + what);
    resyncPending_ = true;
    return status::kTimeout;
}

Io StreamDevice::dropLateAnswer(std::string_view terminator) {
    std::string late;
    bool overflow = false;
    const Io io = ReadAnswer(stream(), &pending_, terminator, kAnswerCap, *lateUntil_, &late, &overflow);
    lateUntil_.reset();
    pending_.clear();
    if (io == Io::Gone) return io;
    LogTraffic(stream().name(), Direction::Event,
               io == Io::Ok ? "late answer dropped" : "no late answer came");
    return Io::Ok;
}

int StreamDevice::resync(const std::string& terminator, Deadline* deadline) {
    LogTraffic(stream().name(), Direction::Event, "resync");
    // Waiting for a late answer comes on top of this exchange's own time.
    const Clock::duration span = *deadline - Clock::now();
    pending_.clear();
    Io io = clearDevice(*deadline);
    if (io == Io::Ok && lateUntil_) {
        io = dropLateAnswer(terminator);
        *deadline = std::max(*deadline, Clock::now() + span);
    }
    if (io == Io::Ok) {
        stream().discardInput();
        // Give a late answer its chance to arrive and be dropped, leaving most of the time-out to
        // the exchange itself; a chattering line gets a little more.
        const int quiet = std::clamp(RemainingMs(*deadline) / 4, 5, kQuietMs);
        const Deadline firstTry = std::min(*deadline, Clock::now() + std::chrono::milliseconds(3 * quiet));
        io = DrainUntilQuiet(stream(), quiet, firstTry);
        if (io == Io::Timeout && Clock::now() < *deadline) {
            // An empty message ends an answer that never ends; instruments ignore it.
            io = writeMessage(terminator, *deadline);
            if (io == Io::Ok) io = DrainUntilQuiet(stream(), quiet, *deadline);
        }
    }
    if (io != Io::Ok) return fail(io, "resynchronising the line");
    resyncPending_ = false;
    return status::kOk;
}

int StreamDevice::send(std::string_view message, const std::string& terminator, Deadline deadline) {
    if (gone_) return status::kLineLost;
    if (resyncPending_) {
        if (const int s = resync(terminator, &deadline); s != status::kOk) return s;
    }
    const Io io = writeMessage(std::string(message) + terminator, deadline);
    return io == Io::Ok ? status::kOk : fail(io, "sending");
}

Io StreamDevice::readAnswer(std::string_view terminator, Deadline deadline, std::string* answer,
                            bool* overflow) {
    return ReadAnswer(stream(), &pending_, terminator, kAnswerCap, deadline, answer, overflow);
}

int StreamDevice::query(std::string_view message, const std::string& terminator, Deadline deadline,
                        std::string* answer) {
    answer->clear();
    if (gone_) return status::kLineLost;
    if (resyncPending_) {
        if (const int s = resync(terminator, &deadline); s != status::kOk) return s;
    }
    const Clock::duration span = deadline - Clock::now();
    // Whatever is waiting now belongs to an earlier exchange.
    pending_.clear();
    stream().discardInput();
    Io io = writeMessage(std::string(message) + terminator, deadline);
    if (io == Io::Ok) io = requestAnswer(deadline);
    if (io != Io::Ok) return fail(io, "sending a query");
    bool overflow = false;
    io = readAnswer(terminator, deadline, answer, &overflow);
    if (io != Io::Ok) {
        // Nothing of it came: the instrument may still answer, and only a device clear stops it.
        if (io == Io::Timeout && pending_.empty() && !hasDeviceClear()) lateUntil_ = Clock::now() + span;
        return fail(io, "waiting for the answer");
    }
    if (overflow) {
        LogTraffic(stream().name(), Direction::Event, "answer without end, cut");
        resyncPending_ = true;
        return status::kOverflow;
    }
    if (terminator == "\n" && !answer->empty() && answer->back() == '\r') answer->pop_back();
    return status::kOk;
}

}  // namespace ddriver
