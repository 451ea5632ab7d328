// A stand-in for linux-gpib's libgpib.so.0, loaded by the driver through dlopen like the real one:
// one scripted instrument at every address of board 0.
#include <algorithm>
#include <cstring>
#include <string>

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

int ibdev(int board, int, int, int, int, int) {
    return board == 0 ? 3 : -1;
}

int ibwrt(int, const void* data, long count) {
    ++writes;
    if (unplugged) return result(kErr, kENOL);
    const std::string message(static_cast<const char*>(data), static_cast<std::size_t>(count));
    if (message == "*IDN?\n") output = "FAKE,GPIB,0,1\n";
    if (message == "LONG?\n") output = std::string(10000, 'A') + "\n";
    if (message == "UNPLUG\n") unplugged = true;
    return result(kCmpl, 0, count);
}

int ibrd(int, void* buffer, long count) {
    if (unplugged) return result(kErr, kENOL);
    if (output.empty()) return result(kErr | kTimo, kEABO);
    const std::size_t n = std::min(output.size(), static_cast<std::size_t>(count));
    std::memcpy(buffer, output.data(), n);
    output.erase(0, n);
    return result(kCmpl | (output.empty() ? kEnd : 0), 0, static_cast<long>(n));
}

int ibtmo(int, int) {
    return result(kCmpl);
}
int ibclr(int) {
    ++clears;
    output.clear();
    return result(kCmpl);
}
int ibonl(int, int) {
    return result(kCmpl);
}
int ThreadIbsta() {
    return sta;
}
int ThreadIberr() {
    return err;
}
long ThreadIbcntl() {
    return cnt;
}

// For the test.
int fake_gpib_clears() {
    return clears;
}
int fake_gpib_writes() {
    return writes;
}
}
