#pragma once
// One open instrument connection: sends messages and queries under a deadline, whatever carries
// them (serial line, GPIB board, GPIB adapter, built-in simulator).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ddriver/stream.h"

namespace ddriver {

// Longest answer taken from an instrument that never ends its answer.
constexpr std::size_t kAnswerCap = 64 * 1024;

class Device {
public:
    virtual ~Device() = default;
    // Sends `message` followed by the terminator. Returns a status (0 on success).
    virtual int send(std::string_view message, const std::string& terminator, Deadline deadline) = 0;
    // Sends the query and reads its answer up to the terminator (not included in *answer).
    virtual int query(std::string_view message, const std::string& terminator, Deadline deadline,
                      std::string* answer) = 0;
    // True once the line was lost: every later call fails at once.
    virtual bool gone() const = 0;
};

// A device on a byte stream. Input left over from an earlier exchange is dropped before each
// query; after a failed exchange the next one first resynchronises (device clear where the bus has
// one, then the line is drained until quiet), so a late answer never passes for the next one. A
// line without a device clear cannot make the instrument forget an answer it still owes: after a
// query that got nothing in time, the next exchange first waits for that answer's terminator (up
// to a time-out after the one that failed) and drops it.
class StreamDevice : public Device {
public:
    int send(std::string_view message, const std::string& terminator, Deadline deadline) override;
    int query(std::string_view message, const std::string& terminator, Deadline deadline,
              std::string* answer) override;
    bool gone() const override { return gone_; }

protected:
    virtual Stream& stream() = 0;
    // Puts one complete message (terminator included) on the line.
    virtual Io writeMessage(std::string_view bytes, Deadline deadline) {
        return stream().write(bytes, deadline);
    }
    // Makes the instrument talk after a query (GPIB adapters must be told to read).
    virtual Io requestAnswer(Deadline) { return Io::Ok; }
    virtual Io readAnswer(std::string_view terminator, Deadline deadline, std::string* answer,
                          bool* overflow);
    // Device clear, where the bus has one: the instrument then forgets the answers it owes.
    virtual Io clearDevice(Deadline) { return Io::Ok; }
    virtual bool hasDeviceClear() const { return false; }

    std::string pending_;

private:
    int resync(const std::string& terminator, Deadline* deadline);
    Io dropLateAnswer(std::string_view terminator);
    int fail(Io io, const char* what);

    bool gone_ = false;
    bool resyncPending_ = false;
    // A query timed out before any of its answer came, on a line without a device clear: the
    // answer may still come until then.
    std::optional<Clock::time_point> lateUntil_;
};

// A device that is nothing but its stream (a serial line, the simulator).
std::unique_ptr<Device> MakeStreamDevice(std::unique_ptr<Stream> stream);

// The built-in simulator at a GPIB address or COM port (one bench for both). Null when the
// instrument there is unplugged.
std::unique_ptr<Device> OpenSimDevice(int address, const std::string& model, bool gpib, std::string* error);

}  // namespace ddriver
