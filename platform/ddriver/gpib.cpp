/*
 * Drives instruments through the system's GPIB library, which is loaded and bound at run time so
 * the program also starts where none is installed. OpenGpibDevice gets the shared function table,
 * opens a descriptor for one address and wraps it in a Device. Sending and querying both go
 * through one write routine, and library errors all pass through one failure routine that sorts
 * them into time-out, lost line and other errors. A time-out or an endless answer leaves a device
 * clear pending, which must succeed before the next exchange may start.
 */
#include "platform/ddriver/gpib.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "platform/ddriver/shared_library.h"
#include "platform/ddriver/status.h"
#include "platform/ddriver/traffic_log.h"

namespace ddriver {

// Picks the longest step that does not exceed ms, so a single call does not outlast the time left.
// For 2500 ms the last step within 2,500,000 us is 1,000,000 at index 10, giving code 11, one
// second. Zero or negative times count as 1 ms, code 5.
int GpibTimeoutCode(int ms) {
    // Steps in microseconds, codes 1..17.
    static constexpr std::array<long long, 17> steps = {
        10,     30,      100,     300,      1000,     3000,      10000,     30000,     100000,
        300000, 1000000, 3000000, 10000000, 30000000, 100000000, 300000000, 1000000000};
    const long long us = static_cast<long long>(std::max(ms, 1)) * 1000;
    int code = 1;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The steps ascend, so the last match is the longest one that fits.
        if (steps[i] <= us) code = static_cast<int>(i) + 1;
    }
    return code;
}

std::vector<std::string> GpibLibraryNames() {
#if defined(_WIN32)
    return {"ni4882.dll", "gpib-32.dll"};
#elif defined(__linux__)
    return {"libgpib.so.0"};
#else
    return {};
#endif
}

namespace {

// Bits of the status word each ib* call returns: kErr for a failed call, kTimo for a time-out,
// kEnd for a read that stopped at the end of the message.
constexpr int kErr = 0x8000;
constexpr int kTimo = 0x4000;
constexpr int kEnd = 0x2000;
constexpr int kENOL = 2;  // no listener: nothing answers at the address
constexpr int kEABO = 6;  // I/O aborted by the time-out

#ifdef _WIN32
// The pointer types must carry the library's calling convention; in a 32-bit program a mismatch
// would corrupt the stack.
#define GPIB_CALL __stdcall
using GpibCount = std::size_t;  // NI-488.2's 64-bit ibwrt/ibrd take a size_t count
#else
#define GPIB_CALL
using GpibCount = long;
#endif

// The library's entry points, all bound or not used at all. Devices share one table and call
// through it without null checks.
struct GpibLibrary {
    int(GPIB_CALL* ibdev)(int, int, int, int, int, int) = nullptr;
    int(GPIB_CALL* ibwrt)(int, const void*, GpibCount) = nullptr;
    int(GPIB_CALL* ibrd)(int, void*, GpibCount) = nullptr;
    int(GPIB_CALL* ibtmo)(int, int) = nullptr;
    int(GPIB_CALL* ibclr)(int) = nullptr;
    int(GPIB_CALL* ibonl)(int, int) = nullptr;
    // ibsta, iberr and ibcnt are variables shared by all threads; these are per thread.
    int(GPIB_CALL* ThreadIbsta)() = nullptr;
    int(GPIB_CALL* ThreadIberr)() = nullptr;
    long(GPIB_CALL* ThreadIbcntl)() = nullptr;

    bool bindAll(const SharedLibrary& lib) {
        return lib.bind("ibdev", &ibdev) && lib.bind("ibwrt", &ibwrt) && lib.bind("ibrd", &ibrd) &&
               lib.bind("ibtmo", &ibtmo) && lib.bind("ibclr", &ibclr) && lib.bind("ibonl", &ibonl) &&
               lib.bind("ThreadIbsta", &ThreadIbsta) && lib.bind("ThreadIberr", &ThreadIberr) &&
               lib.bind("ThreadIbcntl", &ThreadIbcntl);
    }
};

// Null with the reason in *error when no GPIB library is there or it lacks one of the calls.
const GpibLibrary* library(std::string* error) {
    // Guards the first binding, as opens may come from different threads. Only success is
    // remembered, so a failed attempt is made again at the next open.
    static std::mutex mutex;
    static const GpibLibrary* bound = nullptr;
    std::lock_guard lock(mutex);
    if (bound) return bound;
    const std::vector<std::string> names = GpibLibraryNames();
    if (names.empty()) {
        *error = "this system has no GPIB library";
        return nullptr;
    }
    std::string why;
    const SharedLibrary* lib = SharedLibrary::Load(names, &why);
    if (!lib) {
        std::string list;
        for (const std::string& n : names) list += (list.empty() ? "" : " or ") + n;
        *error = "no GPIB library is installed (" + list + ")";
        return nullptr;
    }
    auto* l = new GpibLibrary;
    if (!l->bindAll(*lib)) {
        delete l;
        *error = lib->name() + " lacks one of the ib* calls";
        return nullptr;
    }
    // Published only once every call is bound, and never deleted, because open devices keep a
    // plain pointer to it.
    bound = l;
    return bound;
}

// One open descriptor, taken offline and released by the destructor. It does no locking of its
// own, so callers must not run two exchanges on it at once.
class GpibLibraryDevice final : public Device {
public:
    GpibLibraryDevice(const GpibLibrary* lib, int ud, std::string name)
        : lib_(lib), ud_(ud), name_(std::move(name)) {}
    ~GpibLibraryDevice() override { lib_->ibonl(ud_, 0); }

    int send(std::string_view message, const std::string& terminator, Deadline deadline) override {
        if (gone_) return status::kLineLost;
        if (clearPending_) {
            if (const int s = clear(deadline); s != status::kOk) return s;
        }
        return write(std::string(message) + terminator, deadline);
    }

    int query(std::string_view message, const std::string& terminator, Deadline deadline,
              std::string* answer) override {
        answer->clear();
        if (gone_) return status::kLineLost;
        if (clearPending_) {
            if (const int s = clear(deadline); s != status::kOk) return s;
        }
        if (const int s = write(std::string(message) + terminator, deadline); s != status::kOk) return s;
        std::array<char, 4096> chunk;
        for (;;) {
            // Stops here with a time-out made up in the library's own terms. Without it the
            // time-out code would round zero up to 1 ms and the loop could read on past the
            // deadline.
            if (RemainingMs(deadline) == 0) return failure(kErr | kTimo, kEABO);
            // Set anew before each read, since every chunk uses up part of the same deadline.
            lib_->ibtmo(ud_, GpibTimeoutCode(RemainingMs(deadline)));
            const int sta = lib_->ibrd(ud_, chunk.data(), static_cast<GpibCount>(chunk.size()));
            // Clamped so that an odd count can neither run past the chunk nor turn into a huge
            // size.
            const long count = std::clamp<long>(lib_->ThreadIbcntl(), 0, static_cast<long>(chunk.size()));
            // Appended before the error check, so what arrived ahead of a time-out still reaches
            // the caller.
            answer->append(chunk.data(), static_cast<std::size_t>(count));
            LogTraffic(name_, Direction::Received,
                       std::string_view(chunk.data(), static_cast<std::size_t>(count)));
            if (sta & kErr) return failure(sta, lib_->ThreadIberr());
            // Searches the whole answer rather than the new chunk, so a terminator split between
            // two reads is found. Anything after it is cut off.
            const std::size_t at = answer->find(terminator);
            if (at != std::string::npos) {
                answer->resize(at);
                return status::kOk;
            }
            // The instrument ended its message without the terminator, so the answer is complete
            // as it stands.
            if (sta & kEnd) return status::kOk;
            if (answer->size() >= kAnswerCap) {
                answer->resize(kAnswerCap);
                // The instrument still has more to say; the device clear before the next exchange
                // discards it.
                clearPending_ = true;
                return status::kOverflow;
            }
        }
    }

    bool gone() const override { return gone_; }

private:
    int write(const std::string& bytes, Deadline deadline) {
        lib_->ibtmo(ud_, GpibTimeoutCode(RemainingMs(deadline)));
        const int sta = lib_->ibwrt(ud_, bytes.data(), static_cast<GpibCount>(bytes.size()));
        LogTraffic(name_, Direction::Sent, bytes);
        return (sta & kErr) ? failure(sta, lib_->ThreadIberr()) : status::kOk;
    }

    // A device clear empties the instrument's output queue, so a late answer never arrives.
    int clear(Deadline deadline) {
        // Runs on the next exchange's own deadline. If it fails, the flag stays set and that
        // exchange is given up before anything is sent.
        LogTraffic(name_, Direction::Event, "device clear");
        lib_->ibtmo(ud_, GpibTimeoutCode(RemainingMs(deadline)));
        const int sta = lib_->ibclr(ud_);
        if (sta & kErr) return failure(sta, lib_->ThreadIberr());
        clearPending_ = false;
        return status::kOk;
    }

    // Relies on the error code of the call just made, so ThreadIberr must be read before any other
    // library call. Errors other than a time-out or a missing listener leave the device usable.
    int failure(int sta, int err) {
        if ((sta & kTimo) || err == kEABO) {
            LogTraffic(name_, Direction::Event, "time-out");
            clearPending_ = true;
            return status::kTimeout;
        }
        LogTraffic(name_, Direction::Event, "GPIB error " + std::to_string(err));
        if (err == kENOL) {
            // Final for this device: every later call returns kLineLost, and only a new open gets
            // a fresh one.
            gone_ = true;
            return status::kLineLost;
        }
        return status::kGpibError;
    }

    const GpibLibrary* lib_;
    int ud_;
    std::string name_;
    bool gone_ = false;
    bool clearPending_ = false;
};

}  // namespace

std::unique_ptr<Device> OpenGpibDevice(int board, int address, int timeoutMs, int* status,
                                       std::string* error) {
    const GpibLibrary* lib = library(error);
    if (!lib) {
        *status = status::kNoGpibLibrary;
        return nullptr;
    }
    // EOI with the last byte; reads end at EOI, our terminator is checked as well.
    const int ud = lib->ibdev(board, address, 0, GpibTimeoutCode(timeoutMs), 1, 0);
    // A negative descriptor means the library refused to set one up. An instrument missing from
    // the address shows up later, as kENOL on a write.
    if (ud < 0) {
        *status = status::kOpenFailed;
        *error = "GPIB cannot open board " + std::to_string(board) + " address " + std::to_string(address);
        return nullptr;
    }
    *status = status::kOk;
    return std::make_unique<GpibLibraryDevice>(
        lib, ud, "GPIB" + std::to_string(board) + ":" + std::to_string(address));
}

}  // namespace ddriver
