#pragma once
// The test's side of the stand-in VISA library (fake_visa.cpp): a test puts an instrument behind a
// resource name, and the library's sessions to that resource talk to it.
#include <cstddef>

extern "C" {

struct FakeVisaPeer {
    void* context;
    // Bytes from the controller; false once the instrument has gone away.
    bool (*write)(void* context, const char* data, std::size_t size);
    // Waits up to timeoutMs for bytes and puts at most `capacity` of them in `out`; 0 on time-out.
    // *gone is set once the instrument has gone away.
    std::size_t (*read)(void* context, char* out, std::size_t capacity, int timeoutMs, bool* gone);
    // A device clear: the instrument's input and output queues are emptied.
    void (*clear)(void* context);
};

// Exported by the library; a null peer takes the resource away again.
using FakeVisaAttach = void (*)(const char* resource, const FakeVisaPeer* peer);
// How often something happened: "clear", "open", or "session" (sessions open now).
using FakeVisaCount = int (*)(const char* what);
}
