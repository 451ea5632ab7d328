/*
 * Talks to instruments through a VISA library bound at run time. OpenVisaDevice gets the shared
 * library entry, opens a session on the resource and hands it to a VisaDevice, which sets it up
 * and closes it when destroyed. Both send and query first go through prepare, which refuses a lost
 * line, clears what an earlier exchange left behind and sets the termination character. The write
 * and the read loop then share what is left of the caller's one deadline. A bad status goes to
 * failure, which logs it, turns it into a DD_ status and sets the flags that the next prepare acts
 * on.
 */
#include "platform/ddriver/visa.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>

#include "platform/ddriver/shared_library.h"
#include "platform/ddriver/status.h"
#include "platform/ddriver/traffic_log.h"

namespace ddriver {

namespace {

// The VISA library's own types and numbers, as its public API defines them.
using ViStatus = std::int32_t;
using ViSession = std::uint32_t;
using ViUInt32 = std::uint32_t;
using ViAttr = std::uint32_t;
using ViAttrState = std::uintptr_t;  // 64 bits in a 64-bit process, 32 in a 32-bit one

#ifdef _WIN32
// On 32-bit Windows the calling convention is part of each function pointer's type; a call made
// with another one would upset the stack.
#define VISA_CALL __stdcall
#else
#define VISA_CALL
#endif

constexpr ViStatus kViSuccess = 0;
// The error codes have their top bit set, so as signed 32-bit numbers they are negative:
// 0xBFFF0015 becomes -1073807339. Errors are therefore tested as s < kViSuccess, while a positive
// status is a success with something to add.
constexpr ViStatus viError(std::uint32_t code) {
    return static_cast<ViStatus>(code);
}
constexpr ViStatus kViErrorTimeout = viError(0xBFFF0015);
constexpr ViStatus kViErrorConnectionLost = viError(0xBFFF00A6);
constexpr ViStatus kViErrorNoListeners = viError(0xBFFF005F);
constexpr ViStatus kViErrorInvalidObject = viError(0xBFFF000E);

constexpr ViAttr kAttrTimeout = 0x3FFF001A;
constexpr ViAttr kAttrTermChar = 0x3FFF0018;
constexpr ViAttr kAttrTermCharEnabled = 0x3FFF0038;
constexpr ViAttr kAttrSendEnd = 0x3FFF0016;
constexpr ViAttr kAttrSerialBaud = 0x3FFF0021;
constexpr ViAttr kAttrSerialDataBits = 0x3FFF0022;
constexpr ViAttr kAttrSerialParity = 0x3FFF0023;
constexpr ViAttr kAttrSerialStopBits = 0x3FFF0024;
constexpr ViAttr kAttrSerialFlow = 0x3FFF0025;
constexpr ViAttr kAttrSerialEndIn = 0x3FFF00B3;

// VISA counts stop bits in tenths: one goes out as 10, two as 20.
constexpr ViAttrState kSerialStopOne = 10;
constexpr ViAttrState kSerialStopTwo = 20;
constexpr ViAttrState kSerialFlowXonXoff = 1;
constexpr ViAttrState kSerialFlowRtsCts = 2;
constexpr ViAttrState kSerialEndTermChar = 2;

// How long a serial line must stay silent after a clear to count as drained, at most.
constexpr int kQuietMs = 100;

// Once bound, an entry stays in the map of library() and is not freed, so a VisaDevice can keep a
// plain pointer to it.
struct VisaLibrary {
    ViStatus(VISA_CALL* viOpenDefaultRM)(ViSession*) = nullptr;
    ViStatus(VISA_CALL* viOpen)(ViSession, const char*, ViUInt32, ViUInt32, ViSession*) = nullptr;
    ViStatus(VISA_CALL* viClose)(ViSession) = nullptr;
    ViStatus(VISA_CALL* viSetAttribute)(ViSession, ViAttr, ViAttrState) = nullptr;
    ViStatus(VISA_CALL* viWrite)(ViSession, const unsigned char*, ViUInt32, ViUInt32*) = nullptr;
    ViStatus(VISA_CALL* viRead)(ViSession, unsigned char*, ViUInt32, ViUInt32*) = nullptr;
    ViStatus(VISA_CALL* viClear)(ViSession) = nullptr;
    // Optional: the library's own words for a status.
    ViStatus(VISA_CALL* viStatusDesc)(ViSession, ViStatus, char*) = nullptr;
    // The session that viOpen starts from; it means something only while haveResourceManager is
    // true.
    ViSession resourceManager = 0;
    bool haveResourceManager = false;
    std::string name;

    // False as soon as one required call is missing; the pointers after it then stay null, so the
    // caller must discard the object. The result for viStatusDesc is ignored because describe
    // manages without it.
    bool bindAll(const SharedLibrary& lib) {
        name = lib.name();
        lib.bind("viStatusDesc", &viStatusDesc);
        return lib.bind("viOpenDefaultRM", &viOpenDefaultRM) && lib.bind("viOpen", &viOpen) &&
               lib.bind("viClose", &viClose) && lib.bind("viSetAttribute", &viSetAttribute) &&
               lib.bind("viWrite", &viWrite) && lib.bind("viRead", &viRead) && lib.bind("viClear", &viClear);
    }

    // The hex code is given in any case, the library's text only when it has some. Passing 0 for
    // vi serves the case where not even the resource manager has opened.
    std::string describe(ViSession vi, ViStatus s) const {
        char code[16];
        std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(s));
        std::array<char, 512> text{};  // the API asks for at least 256
        if (viStatusDesc && viStatusDesc(vi, s, text.data()) >= kViSuccess && text[0] != '\0') {
            text.back() = '\0';
            return std::string("VISA status ") + code + ": " + text.data();
        }
        return std::string("VISA status ") + code;
    }
};

std::string joined(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "" : " or ") + n;
    return list;
}

std::mutex libraryMutex;

// The bound calls of the library, with its default resource manager open; null with the reason
// in *error when the library is missing, lacks a call or cannot start.
VisaLibrary* library(const std::string& configured, int* status, std::string* error) {
    // Held through loading, binding and starting the resource manager, so that two opens at once
    // cannot bind one library twice or start two managers.
    std::lock_guard lock(libraryMutex);
    const std::vector<std::string> names =
        configured.empty() ? DefaultVisaLibraryNames() : std::vector<std::string>{configured};
    std::string why;
    const SharedLibrary* lib = SharedLibrary::Load(names, &why);
    if (!lib) {
        *status = status::kNoVisaLibrary;
        *error = configured.empty() ? "no VISA library is installed (" + joined(names) + ")"
                                    : "the VISA library " + configured + " cannot be loaded: " + why;
        return nullptr;
    }
    static auto* bound = new std::map<const SharedLibrary*, VisaLibrary*>;
    // A reference to the map's own slot, null the first time. It is filled only after bindAll
    // succeeds, so a library refused now is bound afresh at the next open.
    VisaLibrary*& visa = (*bound)[lib];
    if (!visa) {
        auto* v = new VisaLibrary;
        if (!v->bindAll(*lib)) {
            delete v;
            *status = status::kNoVisaLibrary;
            *error = lib->name() + " is no VISA library: it lacks one of the vi* calls";
            return nullptr;
        }
        visa = v;
    }
    // A separate step from binding: when the manager fails to start, the bound calls are kept and
    // the next open repeats only this part.
    if (!visa->haveResourceManager) {
        const ViStatus s = visa->viOpenDefaultRM(&visa->resourceManager);
        if (s < kViSuccess) {
            *status = status::kOpenFailed;
            *error = visa->name + " cannot start its resource manager (" + visa->describe(0, s) + ")";
            return nullptr;
        }
        visa->haveResourceManager = true;
    }
    return visa;
}

// Ignores case, so "asrl1::INSTR" counts as serial. A name shorter than four characters is simply
// compared as it is and gives false.
bool isSerialResource(const std::string& resource) {
    std::string head = resource.substr(0, 4);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::toupper(c); });
    return head == "ASRL";
}

// One open session, owned by this object. Its flags and the remembered terminator have no lock, so
// calls on one device must not overlap.
class VisaDevice final : public Device {
public:
    // serial_ is worked out from name_, not from the moved-from parameter, so name_ must stay
    // declared before it.
    VisaDevice(VisaLibrary* lib, ViSession vi, std::string resource)
        : lib_(lib), vi_(vi), name_(std::move(resource)), serial_(isSerialResource(name_)) {}
    ~VisaDevice() override { lib_->viClose(vi_); }

    // Ready for messages: EOI with the last byte on GPIB, the serial framing on a serial line.
    int configure(const std::optional<VisaSerial>& serial, std::string* error) {
        std::vector<std::pair<ViAttr, ViAttrState>> settings = {{kAttrSendEnd, 1}};
        if (serial_ && serial) {
            // With both handshakes asked for, the hardware one wins.
            const ViAttrState flow = serial->hardwareHandshake ? kSerialFlowRtsCts
                                     : serial->xonXoff         ? kSerialFlowXonXoff
                                                               : 0;
            settings.insert(settings.end(),
                            {{kAttrSerialBaud, static_cast<ViAttrState>(serial->baud)},
                             {kAttrSerialDataBits, static_cast<ViAttrState>(serial->dataBits)},
                             {kAttrSerialParity, static_cast<ViAttrState>(serial->parity)},
                             {kAttrSerialStopBits, serial->stopBits == 2 ? kSerialStopTwo : kSerialStopOne},
                             {kAttrSerialFlow, flow},
                             {kAttrSerialEndIn, kSerialEndTermChar}});
        }
        // Stops at the first setting refused; the caller then drops the device, which closes the
        // session.
        for (const auto& [attribute, value] : settings) {
            const ViStatus s = lib_->viSetAttribute(vi_, attribute, value);
            if (s < kViSuccess) {
                *error = "VISA cannot set up " + name_ + " (" + lib_->describe(vi_, s) + ")";
                return status::kOpenFailed;
            }
        }
        return status::kOk;
    }

    int send(std::string_view message, const std::string& terminator, Deadline deadline) override {
        if (const int s = prepare(terminator, deadline); s != status::kOk) return s;
        return write(std::string(message) + terminator, deadline);
    }

    int query(std::string_view message, const std::string& terminator, Deadline deadline,
              std::string* answer) override {
        answer->clear();
        if (const int s = prepare(terminator, deadline); s != status::kOk) return s;
        if (const int s = write(std::string(message) + terminator, deadline); s != status::kOk) return s;
        std::array<unsigned char, 4096> chunk;
        for (;;) {
            // Set again before each read, so that an answer in many chunks gets what remains of
            // the deadline and not a full time-out per chunk.
            if (const int s = setTimeout(deadline); s != status::kOk) return s;
            ViUInt32 count = 0;
            const ViStatus s = lib_->viRead(vi_, chunk.data(), static_cast<ViUInt32>(chunk.size()), &count);
            const std::string_view got(reinterpret_cast<const char*>(chunk.data()),
                                       std::min<std::size_t>(count, chunk.size()));
            // Appended and logged before the status is checked, so the part that came before a
            // time-out is still in *answer and in the log.
            answer->append(got);
            LogTraffic(name_, Direction::Received, got);
            if (s < kViSuccess) return failure(s);
            // Searches the whole answer, not just the chunk, since a terminator such as "\r\n" may
            // be split between two reads. What follows the terminator is dropped.
            const std::size_t at = answer->find(terminator);
            if (at != std::string::npos) {
                answer->resize(at);
                break;
            }
            // Plain success is the END indicator (EOI): the instrument's answer is complete.
            if (s == kViSuccess) break;
            // Tested after both ways an answer can end, so one that is complete in this chunk is
            // kept whole even past the cap.
            if (answer->size() >= kAnswerCap) {
                answer->resize(kAnswerCap);
                LogTraffic(name_, Direction::Event, "answer without end, cut");
                // The instrument may still be sending; the next exchange clears it first, or the
                // rest would be taken for its answer.
                clearPending_ = true;
                return status::kOverflow;
            }
        }
        // For instruments that end lines with "\r\n" when "\n" is set: "1.25\r\n" is cut to
        // "1.25\r" above and to "1.25" here.
        if (terminator == "\n" && !answer->empty() && answer->back() == '\r') answer->pop_back();
        return status::kOk;
    }

    bool gone() const override { return gone_; }

private:
    // The clear comes before anything new is sent and spends the same deadline. If it fails, the
    // message is not sent and the clear stays due.
    int prepare(const std::string& terminator, Deadline deadline) {
        if (gone_) return status::kLineLost;
        if (clearPending_) {
            if (const int s = clear(deadline); s != status::kOk) return s;
        }
        if (terminator != termChar_) {
            // A read stops at the terminator's last byte; the whole terminator is checked here.
            const ViAttrState last =
                static_cast<unsigned char>(terminator.empty() ? '\n' : terminator.back());
            ViStatus s = lib_->viSetAttribute(vi_, kAttrTermChar, last);
            if (s >= kViSuccess) s = lib_->viSetAttribute(vi_, kAttrTermCharEnabled, 1);
            if (s < kViSuccess) return failure(s);
            // Remembered only after both attributes were taken, so a failed change is tried again
            // next time.
            termChar_ = terminator;
        }
        return status::kOk;
    }

    int setTimeout(Deadline deadline) {
        const int ms = RemainingMs(deadline);
        // A deadline already passed counts as a time-out without asking the library, and so also
        // makes a clear due.
        if (ms == 0) return failure(kViErrorTimeout);
        const ViStatus s = lib_->viSetAttribute(vi_, kAttrTimeout, static_cast<ViAttrState>(ms));
        return s < kViSuccess ? failure(s) : status::kOk;
    }

    int write(const std::string& bytes, Deadline deadline) {
        if (const int s = setTimeout(deadline); s != status::kOk) return s;
        ViUInt32 count = 0;
        const ViStatus s = lib_->viWrite(vi_, reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<ViUInt32>(bytes.size()), &count);
        LogTraffic(name_, Direction::Sent, bytes);
        return s < kViSuccess ? failure(s) : status::kOk;
    }

    // A device clear empties the instrument's output queue (GPIB, LAN, USB), so a late answer never
    // arrives; on a serial line it only empties the buffers, so the line is drained as well.
    int clear(Deadline deadline) {
        LogTraffic(name_, Direction::Event, "device clear");
        if (const int s = setTimeout(deadline); s != status::kOk) return s;
        const ViStatus s = lib_->viClear(vi_);
        if (s < kViSuccess) return failure(s);
        if (serial_) {
            // A quarter of the time left, within 5 to 100 ms: 200 ms left gives 50, 2000 gives
            // 100, 8 gives 5.
            const int quiet = std::clamp(RemainingMs(deadline) / 4, 5, kQuietMs);
            std::array<unsigned char, 256> dropped;
            for (;;) {
                // Ends the drain on a line that never falls silent; clearPending_ stays set, so
                // the next exchange tries again.
                if (RemainingMs(deadline) == 0) return failure(kViErrorTimeout);
                lib_->viSetAttribute(vi_, kAttrTimeout, static_cast<ViAttrState>(quiet));
                ViUInt32 count = 0;
                const ViStatus r =
                    lib_->viRead(vi_, dropped.data(), static_cast<ViUInt32>(dropped.size()), &count);
                // Only a time-out without a single byte means quiet. One that brought bytes shows
                // the line still talking, so the loop goes on.
                if (r == kViErrorTimeout && count == 0) break;
                if (r < kViSuccess && r != kViErrorTimeout) return failure(r);
            }
        }
        clearPending_ = false;
        return status::kOk;
    }

    int failure(ViStatus s) {
        if (s == kViErrorTimeout) {
            LogTraffic(name_, Direction::Event, "time-out");
            // The answer may still come late, so it must be cleared away before the next message.
            clearPending_ = true;
            return status::kTimeout;
        }
        LogTraffic(name_, Direction::Event, lib_->describe(vi_, s));
        // The instrument or its connection went away (unplugged, switched off, link dropped).
        if (s == kViErrorConnectionLost || s == kViErrorNoListeners || s == kViErrorInvalidObject) {
            // Nothing sets this back: from now on prepare answers kLineLost, and only a newly
            // opened device can talk again.
            gone_ = true;
            return status::kLineLost;
        }
        return status::kVisaError;
    }

    VisaLibrary* lib_;
    ViSession vi_;
    std::string name_;
    bool serial_;
    std::string termChar_;  // the terminator the termination character was set for
    bool gone_ = false;
    bool clearPending_ = false;
};

}  // namespace

// _WIN64 is tested first because _WIN32 is defined in 64-bit builds too.
std::vector<std::string> DefaultVisaLibraryNames() {
#if defined(_WIN64)
    return {"visa64.dll", "visa32.dll"};
#elif defined(_WIN32)
    return {"visa32.dll"};
#elif defined(__APPLE__)
    return {"/Library/Frameworks/VISA.framework/VISA"};
#else
    return {"libvisa.so", "libvisa.so.0"};
#endif
}

// 4 on GPIB gives "GPIB0::4::INSTR", on board 0; COM port 3 gives "ASRL3::INSTR".
std::string DefaultVisaResource(int number, bool gpib) {
    return gpib ? "GPIB0::" + std::to_string(number) + "::INSTR"
                : "ASRL" + std::to_string(number) + "::INSTR";
}

// timeoutMs bounds only the open, as later calls bring their own deadlines. It is raised to at
// least 1, since a negative value would turn into a huge unsigned one.
std::unique_ptr<Device> OpenVisaDevice(const std::string& libraryName, const std::string& resource,
                                       const std::optional<VisaSerial>& serial, int timeoutMs, int* status,
                                       std::string* error) {
    VisaLibrary* lib = library(libraryName, status, error);
    if (!lib) return nullptr;
    ViSession vi = 0;
    // No lock (access mode 0); the open itself may wait for the resource up to the time-out.
    const ViStatus s = lib->viOpen(lib->resourceManager, resource.c_str(), 0,
                                   static_cast<ViUInt32>(std::max(timeoutMs, 1)), &vi);
    if (s < kViSuccess) {
        *status = status::kOpenFailed;
        *error = "VISA cannot open " + resource + " (" + lib->describe(lib->resourceManager, s) + ")";
        return nullptr;
    }
    // From here the device owns the session, so the early return below closes it through the
    // destructor.
    auto device = std::make_unique<VisaDevice>(lib, vi, resource);
    *status = device->configure(serial, error);
    if (*status != status::kOk) return nullptr;
    return device;
}

}  // namespace ddriver
