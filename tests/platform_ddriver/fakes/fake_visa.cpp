// A stand-in for a vendor's VISA library (libvisa.so, visa64.dll), loaded by the driver at run
// time like the real one. It knows only the resources a test attached (fake_visa.h) and the calls
// the driver makes, with VISA's semantics for them: a read ends at the termination character, a
// full buffer or the time-out, and reports which.
#include "fake_visa.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#ifdef _WIN32
#define FAKE_EXPORT extern "C" __declspec(dllexport)
#define VISA_CALL __stdcall
#else
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))
#define VISA_CALL
#endif

namespace {

using ViStatus = std::int32_t;
using ViSession = std::uint32_t;
using ViUInt32 = std::uint32_t;
using ViAttr = std::uint32_t;
using ViAttrState = std::uintptr_t;

constexpr ViStatus status(std::uint32_t code) {
    return static_cast<ViStatus>(code);
}
constexpr ViStatus kSuccess = 0;
constexpr ViStatus kSuccessTermChar = status(0x3FFF0005);
constexpr ViStatus kSuccessMaxCount = status(0x3FFF0006);
constexpr ViStatus kErrorInvalidObject = status(0xBFFF000E);
constexpr ViStatus kErrorResourceNotFound = status(0xBFFF0011);
constexpr ViStatus kErrorTimeout = status(0xBFFF0015);
constexpr ViStatus kErrorNoListeners = status(0xBFFF005F);
constexpr ViStatus kErrorConnectionLost = status(0xBFFF00A6);

constexpr ViAttr kAttrTimeout = 0x3FFF001A;
constexpr ViAttr kAttrTermChar = 0x3FFF0018;
constexpr ViAttr kAttrTermCharEnabled = 0x3FFF0038;

constexpr ViSession kResourceManager = 1;

struct Session {
    std::string resource;
    FakeVisaPeer peer{};
    ViUInt32 timeoutMs = 2000;
    unsigned char termChar = '\n';
    bool termCharEnabled = false;
    std::string pending;  // read from the instrument, not yet handed over
};

std::mutex mutex;
std::map<std::string, FakeVisaPeer> resources;
std::map<ViSession, Session> sessions;
ViSession nextSession = 100;
std::map<std::string, int> counts;

Session* find(ViSession vi) {
    std::lock_guard lock(mutex);
    const auto it = sessions.find(vi);
    return it == sessions.end() ? nullptr : &it->second;
}

bool isGpib(const std::string& resource) {
    return resource.rfind("GPIB", 0) == 0;
}

}  // namespace

FAKE_EXPORT void fake_visa_attach(const char* resource, const FakeVisaPeer* peer) {
    std::lock_guard lock(mutex);
    if (peer)
        resources[resource] = *peer;
    else
        resources.erase(resource);
}

FAKE_EXPORT int fake_visa_count(const char* what) {
    std::lock_guard lock(mutex);
    if (std::string(what) == "session") return static_cast<int>(sessions.size());
    return counts[what];
}

FAKE_EXPORT ViStatus VISA_CALL viOpenDefaultRM(ViSession* rm) {
    *rm = kResourceManager;
    return kSuccess;
}

FAKE_EXPORT ViStatus VISA_CALL viOpen(ViSession rm, const char* name, ViUInt32, ViUInt32, ViSession* vi) {
    std::lock_guard lock(mutex);
    *vi = 0;
    if (rm != kResourceManager) return kErrorInvalidObject;
    const auto it = resources.find(name);
    if (it == resources.end()) return kErrorResourceNotFound;
    ++counts["open"];
    *vi = nextSession++;
    Session& s = sessions[*vi];
    s.resource = name;
    s.peer = it->second;
    return kSuccess;
}

FAKE_EXPORT ViStatus VISA_CALL viClose(ViSession vi) {
    std::lock_guard lock(mutex);
    if (vi == kResourceManager) return kSuccess;
    return sessions.erase(vi) ? kSuccess : kErrorInvalidObject;
}

FAKE_EXPORT ViStatus VISA_CALL viSetAttribute(ViSession vi, ViAttr attribute, ViAttrState value) {
    Session* s = find(vi);
    if (!s) return kErrorInvalidObject;
    if (attribute == kAttrTimeout) s->timeoutMs = static_cast<ViUInt32>(value);
    if (attribute == kAttrTermChar) s->termChar = static_cast<unsigned char>(value);
    if (attribute == kAttrTermCharEnabled) s->termCharEnabled = value != 0;
    return kSuccess;  // the serial framing and the rest are taken as they come
}

FAKE_EXPORT ViStatus VISA_CALL viWrite(ViSession vi, const unsigned char* data, ViUInt32 count,
                                       ViUInt32* done) {
    Session* s = find(vi);
    if (done) *done = 0;
    if (!s) return kErrorInvalidObject;
    if (!s->peer.write(s->peer.context, reinterpret_cast<const char*>(data), count))
        return isGpib(s->resource) ? kErrorNoListeners : kErrorConnectionLost;
    if (done) *done = count;
    return kSuccess;
}

FAKE_EXPORT ViStatus VISA_CALL viRead(ViSession vi, unsigned char* out, ViUInt32 count, ViUInt32* done) {
    Session* s = find(vi);
    if (done) *done = 0;
    if (!s) return kErrorInvalidObject;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(s->timeoutMs);
    auto handOver = [&](std::size_t n, ViStatus result) {
        std::memcpy(out, s->pending.data(), n);
        s->pending.erase(0, n);
        if (done) *done = static_cast<ViUInt32>(n);
        return result;
    };
    for (;;) {
        if (s->termCharEnabled) {
            const std::size_t at = s->pending.find(static_cast<char>(s->termChar));
            if (at != std::string::npos && at < count) return handOver(at + 1, kSuccessTermChar);
        }
        if (s->pending.size() >= count) return handOver(count, kSuccessMaxCount);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return handOver(s->pending.size(), kErrorTimeout);
        char chunk[4096];
        bool gone = false;
        const std::size_t n =
            s->peer.read(s->peer.context, chunk, sizeof chunk, static_cast<int>(left.count()), &gone);
        s->pending.append(chunk, n);
        if (gone && n == 0) return handOver(0, kErrorConnectionLost);
    }
}

FAKE_EXPORT ViStatus VISA_CALL viClear(ViSession vi) {
    Session* s = find(vi);
    if (!s) return kErrorInvalidObject;
    {
        std::lock_guard lock(mutex);
        ++counts["clear"];
    }
    s->pending.clear();
    s->peer.clear(s->peer.context);
    return kSuccess;
}

FAKE_EXPORT ViStatus VISA_CALL viStatusDesc(ViSession, ViStatus code, char* text) {
    std::snprintf(text, 256, "fake VISA status %08X", static_cast<unsigned>(code));
    return kSuccess;
}
