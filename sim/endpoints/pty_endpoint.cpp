/*
 * Makes a pseudo-terminal, links path to its far end and carries bytes between it and a Link with
 * two threads, one per direction, each with its own pacer. open() prepares everything the threads
 * use before it starts them. A thread that finds the instrument gone sets dead_, and the last of
 * the two to leave closes the terminal and removes the link. On an ordinary end the destructor
 * sets stop_, joins both threads and does that closing itself. Systems without pseudo-terminals
 * get a Start that only reports an error.
 */
#include "sim/endpoints/pty_endpoint.h"

#include <atomic>
#include <thread>

#include "sim/instrument.h"
#include "sim/link.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <cstring>
#endif

namespace sim {

#if defined(__unix__) || defined(__APPLE__)

namespace {

class PosixPty final : public PtyEndpoint {
public:
    PosixPty(std::shared_ptr<Instrument> instrument, const EndpointOptions& options)
        : link_(std::move(instrument)),
          log_(options.logPath),
          toInstrument_(options.baud),
          toController_(options.baud) {}

    // The joins come before shutDown(), so that no thread polls or writes a closed descriptor.
    // This also tidies up after an open() that failed half-way: threads not started are not
    // joinable, and descriptors not opened are -1.
    ~PosixPty() override {
        stop_ = true;
        wake();
        if (inbound_.joinable()) inbound_.join();
        if (outbound_.joinable()) outbound_.join();
        shutDown();
        if (wake_[0] >= 0) ::close(wake_[0]);
        if (wake_[1] >= 0) ::close(wake_[1]);
    }

    bool open(const std::string& path, std::string* error) {
        if (!log_.ok()) return fail(error, "cannot open the log");
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
            return fail(error, "no pseudo-terminal");
        const char* name = ::ptsname(master_);
        if (!name) return fail(error, "no pseudo-terminal name");
        device_ = name;
        // Holding the far end open ourselves keeps the master from seeing a hang-up every time the
        // program closes its port.
        keeper_ = ::open(device_.c_str(), O_RDWR | O_NOCTTY);
        // Without raw mode the terminal would echo input, translate line ends and hold bytes back
        // until a line is complete, so the two sides would not see the bytes that were sent.
        termios raw{};
        if (keeper_ < 0 || ::tcgetattr(keeper_, &raw) != 0) return fail(error, "cannot open the terminal");
        ::cfmakeraw(&raw);
        if (::tcsetattr(keeper_, TCSANOW, &raw) != 0) return fail(error, "cannot make the terminal raw");
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
        // A byte written to this pipe ends the poll in runInbound() at once instead of after up to
        // 200 ms.
        if (::pipe(wake_) != 0) return fail(error, "no pipe");
        // Replace an old link left by an earlier run, never a real file.
        struct stat st {};
        // lstat looks at the link itself, so a link whose terminal no longer exists is found and
        // removed as well; stat would fail on it, and symlink would then refuse the taken path.
        if (::lstat(path.c_str(), &st) == 0) {
            if (!S_ISLNK(st.st_mode)) return fail(error, path + " exists and is not a link");
            ::unlink(path.c_str());
        }
        if (::symlink(device_.c_str(), path.c_str()) != 0) return fail(error, "cannot link " + path);
        // Set only now that the link is our own: shutDown() unlinks path_, and an open() that
        // stopped at a real file must leave that file alone.
        path_ = path;
        log_.write('!', "serving on " + device_ + " as " + path);
        // Started last, once the descriptors are set. The timer slack belongs to the calling
        // thread, hence the call to preciseSleeps() inside each one.
        inbound_ = std::thread([this] {
            preciseSleeps();
            runInbound();
        });
        outbound_ = std::thread([this] {
            preciseSleeps();
            runOutbound();
        });
        return true;
    }

    std::string device() const override { return device_; }
    bool finished() const override { return finished_; }

private:
    bool fail(std::string* error, const std::string& what) {
        *error = what + (errno ? std::string(": ") + std::strerror(errno) : std::string{});
        return false;
    }

    void wake() {
        if (wake_[1] >= 0) {
            const char c = 0;
            [[maybe_unused]] const auto n = ::write(wake_[1], &c, 1);
        }
    }

    bool running() const { return !stop_ && !dead_; }

    // The instrument went away: both threads end, and the last one out closes the terminal.
    void die() {
        // Both threads may find the line dead; exchange() lets only the first of them log it.
        if (!dead_.exchange(true)) log_.write('!', "instrument went away");
        wake();
    }

    void leave() {
        // running_ starts at 2. If runInbound() leaves first, it drops to 1 and the terminal stays
        // open for runOutbound(), which takes it to 0 and closes it. When dead_ is not set, the
        // destructor closes after its joins.
        if (--running_ == 0 && dead_) shutDown();
    }

    void shutDown() {
        // Runs twice when the instrument died, from leave() and from the destructor. The emptied
        // path_ and the -1 descriptors keep the second run from unlinking or closing anything
        // again.
        std::lock_guard lock(closeMutex_);
        if (!path_.empty()) ::unlink(path_.c_str());
        path_.clear();
        if (master_ >= 0) ::close(master_);
        if (keeper_ >= 0) ::close(keeper_);
        master_ = keeper_ = -1;
        // Set last, so whoever sees finished() true finds the terminal closed already.
        finished_ = true;
    }

    // The pacing sleeps are a byte time or two; Linux lets an ordinary thread oversleep by 50 us,
    // which would add up to a slower line than the one simulated.
    static void preciseSleeps() {
#ifdef __linux__
        ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
    }

    // Controller -> instrument.
    void runInbound() {
        char buffer[4096];
        while (running()) {
            pollfd fds[2] = {{master_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
            if (::poll(fds, 2, 200) <= 0) continue;
            if (fds[1].revents) {
                char drop[64];
                // Drained because a byte left in the pipe would make every later poll return at
                // once.
                [[maybe_unused]] const auto n = ::read(wake_[0], drop, sizeof drop);
                continue;
            }
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n <= 0) {
                if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
                // Cannot happen while we hold the far end; do not spin if it does.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                continue;
            }
            auto arrived = Link::Clock::now();
            if (toInstrument_.active()) {
                // On a paced line the bytes count as arrived at the time the pacer gives, and they
                // are held until then before the instrument gets them.
                arrived = toInstrument_.finish(static_cast<std::size_t>(n));
                LinePacer::waitUntil(arrived);
            }
            log_.write('<', std::string_view(buffer, static_cast<std::size_t>(n)));
            // The answer is due when the last byte arrived, however late this thread woke up.
            if (!link_.write(buffer, static_cast<std::size_t>(n), arrived)) die();
        }
        leave();
    }

    // Instrument -> controller.
    void runOutbound() {
        while (running()) {
            Link::Clock::time_point due;
            // The wait is short because wake() reaches only the inbound thread; this one sees
            // stop_ or dead_ when the read returns.
            const std::string bytes = link_.read(50, &due);
            if (bytes.empty()) {
                if (link_.disconnected()) die();
                continue;
            }
            log_.write('>', bytes);
            std::size_t sent = 0;
            while (sent < bytes.size() && running()) {
                // A paced answer goes out chunk by chunk, each after its own wait, so the program
                // sees it trickle in. A stop or a dead line between chunks abandons the rest.
                const std::size_t n = std::min(toController_.chunk(), bytes.size() - sent);
                if (toController_.active()) LinePacer::waitUntil(toController_.finish(n, due));
                sent += writeAll(bytes.data() + sent, n);
            }
        }
        leave();
    }

    std::size_t writeAll(const char* data, std::size_t size) {
        std::size_t done = 0;
        while (done < size && running()) {
            const ssize_t n = ::write(master_, data + done, size - done);
            if (n > 0) {
                done += static_cast<std::size_t>(n);
                continue;
            }
            // Returning size counts the bytes as sent, so runOutbound() moves on instead of
            // retrying them forever.
            if (n < 0 && errno != EAGAIN && errno != EINTR) return size;  // nobody to take it
            // The program is not reading; wait for room without spinning.
            pollfd out{master_, POLLOUT, 0};
            ::poll(&out, 1, 50);
        }
        return done;
    }

    Link link_;
    EndpointLog log_;
    LinePacer toInstrument_;
    LinePacer toController_;
    std::string device_;
    std::string path_;
    int master_ = -1;
    int keeper_ = -1;
    int wake_[2] = {-1, -1};
    std::thread inbound_;
    std::thread outbound_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> dead_{false};
    std::atomic<bool> finished_{false};
    std::atomic<int> running_{2};
    std::mutex closeMutex_;
};

}  // namespace

std::unique_ptr<PtyEndpoint> PtyEndpoint::Start(std::shared_ptr<Instrument> instrument,
                                                const std::string& path, const EndpointOptions& options,
                                                std::string* error) {
    if (!instrument) {
        *error = "no instrument";
        return nullptr;
    }
    // fail() appends the text of errno when it is not 0, so a value left by an earlier call is
    // cleared first.
    errno = 0;
    auto pty = std::make_unique<PosixPty>(std::move(instrument), options);
    if (!pty->open(path, error)) return nullptr;
    return pty;
}

#else

// The signature is the same on all platforms, so callers need no #if: main prints this error and
// exits with 1.
std::unique_ptr<PtyEndpoint> PtyEndpoint::Start(std::shared_ptr<Instrument>, const std::string&,
                                                const EndpointOptions&, std::string* error) {
    *error = "pseudo-terminals exist on Unix systems only";
    return nullptr;
}

#endif

}  // namespace sim
