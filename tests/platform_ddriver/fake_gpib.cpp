// A stand-in for linux-gpib's libgpib.so.0 or NI-488.2's ni4882.dll, loaded by the driver at run
// time like the real one: one scripted instrument at every address of board 0.
#include <algorithm>
#include <cstring>
#include <string>

#ifdef _WIN32
#define GPIB_EXPORT __declspec(dllexport)
using Count = std::size_t;  // NI-488.2's 64-bit count
#else
#define GPIB_EXPORT
using Count = long;
#endif

namespace {

constexpr int kErr = 0x8000, kTimo = 0x4000, kEnd = 0x2000, kCmpl = 0x0100;
constexpr int kENOL = 2, kEABO = 6;

thread_local int sta = 0;
thread_local int err = 0;
thread_local long cnt = 0;
std::string output;
bool unplugged = false;
int clears = 0;
int writes = 0;

int result(int status, int error = 0, long count = 0) {
    sta = status;
    err = error;
    cnt = count;
    return status;
}

}  // namespace

extern "C" {

GPIB_EXPORT int ibdev(int board, int, int, int, int, int) {
    return board == 0 ? 3 : -1;
}

GPIB_EXPORT int ibwrt(int, const void* data, Count count) {
    ++writes;
    if (unplugged) return result(kErr, kENOL);
    const std::string message(static_cast<const char*>(data), static_cast<std::size_t>(count));
    if (message == "*IDN?\n") output = "FAKE,GPIB,0,1\n";
    if (message == "LONG?\n") output = std::string(10000, 'A') + "\n";
    if (message == "UNPLUG\n") unplugged = true;
    return result(kCmpl, 0, count);
}

GPIB_EXPORT int ibrd(int, void* buffer, Count count) {
    if (unplugged) return result(kErr, kENOL);
    if (output.empty()) return result(kErr | kTimo, kEABO);
    const std::size_t n = std::min(output.size(), static_cast<std::size_t>(count));
    std::memcpy(buffer, output.data(), n);
    output.erase(0, n);
    return result(kCmpl | (output.empty() ? kEnd : 0), 0, static_cast<long>(n));
}

GPIB_EXPORT int ibtmo(int, int) {
    return result(kCmpl);
}
GPIB_EXPORT int ibclr(int) {
    ++clears;
    output.clear();
    return result(kCmpl);
}
GPIB_EXPORT int ibonl(int, int) {
    return result(kCmpl);
}
GPIB_EXPORT int ThreadIbsta() {
    return sta;
}
GPIB_EXPORT int ThreadIberr() {
    return err;
}
GPIB_EXPORT long ThreadIbcntl() {
    return cnt;
}

// For the test.
GPIB_EXPORT int fake_gpib_clears() {
    return clears;
}
GPIB_EXPORT int fake_gpib_writes() {
    return writes;
}
}
