/*
 * Turns the controller's byte stream into messages for the instrument and queues its answers with
 * the time each is due. Writing cuts the input at newlines and runs each message on the caller's
 * thread; the answer, altered by a fault if one applies, joins a queue that reading drains once
 * its front is due. One mutex guards input, queue and the disconnect flag, and a condition
 * variable wakes waiting readers. After a disconnect, writes fail and reads return nothing, even
 * if answers are still queued.
 */
#include "sim/link.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <random>

#include "sim/instrument.h"

namespace sim {
namespace {

using Clock = std::chrono::steady_clock;

// An instrument's input buffer is finite; a flood without terminator is dropped, not hoarded.
constexpr std::size_t kInputLimit = 64 * 1024;
constexpr std::size_t kEndlessChunk = 256;

}  // namespace

struct Link::Impl {
    std::shared_ptr<Instrument> instrument;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::string input;
    struct Pending {
        Clock::time_point at;
        std::string bytes;
        bool endless = false;
    };
    std::deque<Pending> output;
    bool dead = false;
    std::minstd_rand random{417};

    bool gone() const { return dead || !instrument || instrument->disconnected(); }

    // Eight junk bytes and a newline. Random values run from 1 to 255 and a newline becomes 0x7f,
    // so only the last byte ends the line; the fixed seed repeats the same sequence for every
    // Link.
    std::string garbage() {
        std::string bytes("\0\xff", 2);
        for (int i = 0; i < 6; ++i) {
            char c = static_cast<char>(random() % 255 + 1);
            bytes += c == '\n' ? '\x7f' : c;
        }
        return bytes + "\n";
    }

    // Called with the mutex held.
    void handle(std::string message, Clock::time_point arrived) {
        if (!message.empty() && message.back() == '\r') message.pop_back();
        if (!instrument->admitMessage()) {
            dead = true;
            wake.notify_all();
            return;
        }
        if (instrument->refuses(message)) return;
        auto answer = instrument->execute(message);
        if (!answer) return;
        Pending p{arrived, *answer + "\n"};
        // Asked only after the message has run, so a lost or spoilt answer still leaves the
        // command's effect in place.
        if (auto fault = instrument->takeAnswerFault(message)) {
            switch (fault->kind) {
                case Fault::Kind::Delay:
                case Fault::Kind::LateAnswer:
                    // Counted from arrival: bytes that came at 100 ms with a 50 ms delay are due
                    // at 150 ms.
                    p.at += std::chrono::milliseconds(std::max(0, fault->delayMs));
                    break;
                case Fault::Kind::NoAnswer:
                    return;
                case Fault::Kind::Garbage:
                    p.bytes = fault->bytes.empty() ? garbage() : fault->bytes;
                    break;
                case Fault::Kind::Cut:
                    // Keeps the first half, rounded up, without a newline: "230.5" becomes "230".
                    p.bytes = answer->substr(0, (answer->size() + 1) / 2);
                    break;
                case Fault::Kind::Endless:
                    // Must not be empty, or the filling loop in read() would never finish.
                    p.bytes = answer->empty() ? std::string("0") : *answer;
                    p.endless = true;
                    break;
                case Fault::Kind::Disconnect:
                case Fault::Kind::Refuse:
                    break;
            }
        }
        // Kept in message order, not sorted by due time, so a delayed answer holds back those
        // behind it.
        output.push_back(std::move(p));
        wake.notify_all();
    }
};

Link::Link(std::shared_ptr<Instrument> instrument) : d(std::make_unique<Impl>()) {
    d->instrument = std::move(instrument);
}

Link::~Link() = default;

bool Link::write(const char* data, std::size_t size) {
    return write(data, size, Clock::now());
}

bool Link::write(const char* data, std::size_t size, Clock::time_point arrived) {
    std::lock_guard lock(d->mutex);
    if (d->gone()) return false;
    // A new message interrupts an answer that never ends.
    if (size > 0)
        d->output.erase(
            std::remove_if(d->output.begin(), d->output.end(), [](const auto& p) { return p.endless; }),
            d->output.end());
    d->input.append(data, size);
    std::size_t newline;
    // Checked again for each message, since handling one may end the connection; the rest then
    // stays unexecuted.
    while (!d->gone() && (newline = d->input.find('\n')) != std::string::npos) {
        std::string message = d->input.substr(0, newline);
        d->input.erase(0, newline + 1);
        d->handle(std::move(message), arrived);
    }
    // Only an unterminated tail is left here while connected.
    if (d->input.size() > kInputLimit) d->input.clear();
    return !d->gone();
}

void Link::endOfMessage() {
    std::lock_guard lock(d->mutex);
    if (d->gone() || d->input.empty()) return;
    std::string message;
    message.swap(d->input);
    d->handle(std::move(message), Clock::now());
}

void Link::clear() {
    std::lock_guard lock(d->mutex);
    d->input.clear();
    d->output.clear();
}

std::string Link::read(int timeoutMs) {
    Clock::time_point due;
    return read(timeoutMs, &due);
}

std::string Link::read(int timeoutMs, Clock::time_point* due) {
    std::unique_lock lock(d->mutex);
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(0, timeoutMs));
    while (true) {
        if (d->gone()) return {};
        const auto now = Clock::now();
        if (!d->output.empty() && d->output.front().at <= now) break;
        if (now >= deadline) return {};
        auto until = deadline;
        // Sleeps until the front answer is due or time runs out; the loop then checks everything
        // again, so an early wake-up does no harm.
        if (!d->output.empty()) until = std::min(until, d->output.front().at);
        d->wake.wait_until(lock, until);
    }
    const auto now = Clock::now();
    *due = d->output.front().at;
    std::string bytes;
    while (!d->output.empty() && d->output.front().at <= now) {
        auto& front = d->output.front();
        // Stays queued, so each read gets another chunk until a write or clear() removes it. Whole
        // copies are added: three bytes repeat 86 times, giving 258.
        if (front.endless) {
            while (bytes.size() < kEndlessChunk) bytes += front.bytes;
            break;
        }
        bytes += front.bytes;
        d->output.pop_front();
    }
    return bytes;
}

bool Link::disconnected() const {
    std::lock_guard lock(d->mutex);
    return d->gone();
}

Instrument& Link::instrument() {
    return *d->instrument;
}

}  // namespace sim
