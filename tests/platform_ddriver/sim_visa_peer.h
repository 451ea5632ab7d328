#pragma once
// Puts a simulated instrument behind a resource of the stand-in VISA library: what the library's
// sessions write goes to the instrument through a sim::Link, its answers come back, a device clear
// is a fresh link (input and output queues emptied, answers on their way included).
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "platform/ddriver/shared_library.h"
#include "sim/instrument.h"
#include "sim/link.h"
#include "tests/platform_ddriver/fakes/fake_visa.h"

namespace ddtest {

class SimVisaPeer {
public:
    // Null attach function when the stand-in library cannot be loaded from `libraryPath`.
    SimVisaPeer(const std::string& libraryPath, std::string resource,
                std::shared_ptr<sim::Instrument> instrument)
        : resource_(std::move(resource)),
          instrument_(std::move(instrument)),
          link_(std::make_unique<sim::Link>(instrument_)) {
        std::string error;
        const ddriver::SharedLibrary* lib = ddriver::SharedLibrary::Load({libraryPath}, &error);
        if (!lib || !lib->bind("fake_visa_attach", &attach_) || !lib->bind("fake_visa_count", &count_)) {
            error_ = error.empty() ? libraryPath + " is no stand-in VISA library" : error;
            attach_ = nullptr;
            return;
        }
        const FakeVisaPeer peer{this, &SimVisaPeer::write, &SimVisaPeer::read, &SimVisaPeer::clear};
        attach_(resource_.c_str(), &peer);
    }
    ~SimVisaPeer() {
        if (attach_) attach_(resource_.c_str(), nullptr);
    }
    SimVisaPeer(const SimVisaPeer&) = delete;
    SimVisaPeer& operator=(const SimVisaPeer&) = delete;

    bool attached() const { return attach_ != nullptr; }
    const std::string& error() const { return error_; }
    // How often the library saw "clear" or "open", or how many "session"s are open now.
    int count(const char* what) const { return count_ ? count_(what) : -1; }

private:
    static bool write(void* context, const char* data, std::size_t size) {
        auto* self = static_cast<SimVisaPeer*>(context);
        if (!self->link_->write(data, size)) return false;
        // Every write is one whole message, its last byte with EOI.
        self->link_->endOfMessage();
        return true;
    }

    static std::size_t read(void* context, char* out, std::size_t capacity, int timeoutMs, bool* gone) {
        auto* self = static_cast<SimVisaPeer*>(context);
        if (self->waiting_.empty()) self->waiting_ = self->link_->read(timeoutMs);
        *gone = self->link_->disconnected();
        const std::size_t n = std::min(capacity, self->waiting_.size());
        std::memcpy(out, self->waiting_.data(), n);
        self->waiting_.erase(0, n);
        return n;
    }

    static void clear(void* context) {
        auto* self = static_cast<SimVisaPeer*>(context);
        self->waiting_.clear();
        if (!self->link_->disconnected()) self->link_ = std::make_unique<sim::Link>(self->instrument_);
    }

    std::string resource_;
    std::shared_ptr<sim::Instrument> instrument_;
    std::unique_ptr<sim::Link> link_;
    std::string waiting_;  // answered by the instrument, more than the library asked for
    FakeVisaAttach attach_ = nullptr;
    FakeVisaCount count_ = nullptr;
    std::string error_;
};

}  // namespace ddtest
