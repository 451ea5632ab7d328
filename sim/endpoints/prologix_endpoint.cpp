/*
 * Serves an instrument over TCP: a thread of its own listens, takes one client after another and
 * runs a Session for each. The Session splits the client's bytes into lines; a line opening with a
 * plain ++ sets or queries the adapter state, other lines go through a Link to the instrument.
 * Answers travel back only when ++read, or auto after a data line, asks for them. A false result
 * handed up from endLine through take to run means that the instrument went away, and the
 * connection is dropped. Adapter settings start afresh with each client, while the instrument is
 * shared by all of them.
 */
#include "sim/endpoints/prologix_endpoint.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <atomic>
#include <chrono>
#include <future>

#include "sim/instrument.h"
#include "sim/link.h"

namespace sim {

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kEsc = '\x1B';

// The adapter's state, as its ++ commands set it.
struct AdapterState {
    int mode = 1;
    int address = 0;
    int autoRead = 0;
    int eoi = 1;
    int eos = 0;  // 0 CR+LF, 1 CR, 2 LF, 3 nothing appended
    int readTimeoutMs = 500;
    int saveConfig = 1;
};

class Session {
public:
    Session(QTcpSocket& client, std::shared_ptr<Instrument> instrument, const EndpointOptions& options,
            EndpointLog& log, const std::atomic<bool>& stop)
        : client_(client),
          instrument_(instrument),
          link_(std::make_unique<Link>(std::move(instrument))),
          options_(options),
          log_(log),
          stop_(stop) {}

    void run() {
        while (!stop_ && client_.state() == QAbstractSocket::ConnectedState) {
            // Notices a dead instrument even when the client sends nothing, as the wait below
            // lasts 100 ms at most. Later clients are accepted and then dropped here too, until
            // the instrument is reconnected.
            if (link_->disconnected()) return drop();
            if (client_.bytesAvailable() == 0 && !client_.waitForReadyRead(100)) continue;
            const QByteArray bytes = client_.readAll();
            log_.write('<', std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            if (!take(bytes)) return drop();
        }
    }

private:
    void drop() {
        log_.write('!', "instrument went away: connection dropped");
        client_.abort();
    }

    void reply(const std::string& text) {
        log_.write('>', text);
        client_.write(text.data(), static_cast<qint64>(text.size()));
        // No event loop runs in this thread, so this wait is what pushes the bytes out. It gives
        // up after a second.
        client_.waitForBytesWritten(1000);
    }

    // Splits the input into lines: an unescaped CR or LF ends one, ESC takes the next byte as data.
    bool take(const QByteArray& bytes) {
        // line_, escaped_ and plainPlus_ outlive the call, because a line or an ESC pair may be
        // split over two reads.
        for (const char c : bytes) {
            if (escaped_) {
                line_ += c;
                escaped_ = false;
                continue;
            }
            if (c == kEsc) {
                escaped_ = true;
                // An escape among the first two bytes makes the line data: ESC + + leaves "++" in
                // line_, but plainPlus_ is false and the line goes to the instrument. Escapes
                // further on leave a command a command.
                plainPlus_ = plainPlus_ && line_.size() >= 2;
                continue;
            }
            if (c == '\r' || c == '\n') {
                // Empty lines are skipped, so the LF of a CR LF pair does not send an empty
                // message.
                if (!line_.empty() && !endLine()) return false;
                line_.clear();
                plainPlus_ = true;
                continue;
            }
            if (line_.size() < 2 && c != '+') plainPlus_ = false;
            line_ += c;
        }
        return true;
    }

    bool endLine() {
        if (plainPlus_ && line_.size() >= 2 && line_.compare(0, 2, "++") == 0)
            return command(line_.substr(2));
        if (!addressed()) return true;  // nobody listens at that address
        std::string data = line_;
        static const char* const endings[] = {"\r\n", "\r", "\n", ""};
        // With eos 0 the line *IDN? goes out with CR and LF added. With eos 3 nothing is added,
        // and endOfMessage() below is the only mark of the end that the link gets.
        data += endings[state_.eos & 3];
        if (!link_->write(data.data(), data.size())) return false;
        if (state_.eoi) link_->endOfMessage();
        // auto reads after sets as well as queries. A set has no answer, so the read then lasts
        // for the whole time-out unless the client sends more.
        if (state_.autoRead) return readAnswer(true);
        return true;
    }

    // A negative gpibAddress makes the instrument listen at every address.
    bool addressed() const { return options_.gpibAddress < 0 || options_.gpibAddress == state_.address; }

    // Reads until EOI (the instrument's terminator stands for it) or until the instrument has been
    // silent for the read time-out; new input from the host aborts the read, as on the adapter.
    bool readAnswer(bool untilEoi) {
        if (!addressed()) return true;
        auto silentUntil = Clock::now() + std::chrono::milliseconds(state_.readTimeoutMs);
        while (!stop_) {
            if (link_->disconnected()) return false;
            if (client_.bytesAvailable() > 0 || client_.waitForReadyRead(0)) return true;
            if (client_.state() != QAbstractSocket::ConnectedState) return true;
            const int left = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(silentUntil - Clock::now()).count());
            if (left <= 0) return true;
            // Slices of 50 ms at most let a stop, a hang-up or new input be noticed during a long
            // time-out. With 500 ms set and 470 gone, the slice is 30 ms.
            const std::string bytes = link_->read(std::min(left, 50));
            if (bytes.empty()) continue;
            reply(bytes);
            if (untilEoi && bytes.find('\n') != std::string::npos) return true;
            // Each piece restarts the time-out, which measures silence and not the length of the
            // whole answer.
            silentUntil = Clock::now() + std::chrono::milliseconds(state_.readTimeoutMs);
        }
        return true;
    }

    // A device clear empties the instrument's input buffer and output queue, answers still on
    // their way included: a fresh line to the same instrument does exactly that.
    void clearDevice() {
        log_.write('!', "device clear");
        link_ = std::make_unique<Link>(instrument_);
    }

    // ++name [value]: a setter prints nothing, a query answers the value.
    bool command(const std::string& text) {
        // "read_tmo_ms 800" splits into a name and a value. Without a blank, substr takes the
        // whole text as the name and arg stays empty, which makes a setting a query.
        const std::size_t blank = text.find(' ');
        const std::string name = text.substr(0, blank);
        std::string arg = blank == std::string::npos ? std::string{} : text.substr(blank + 1);
        while (!arg.empty() && arg.back() == ' ') arg.pop_back();
        while (!arg.empty() && arg.front() == ' ') arg.erase(0, 1);

        // With another argument than eoi, or with none, the read goes on past line ends until the
        // instrument falls silent.
        if (name == "read") return readAnswer(arg == "eoi");
        if (name == "ver") {
            reply("Orvanta simulated GPIB-LAN adapter version 1.0\r\n");
            return true;
        }
        if (name == "clr") {
            clearDevice();
            return true;
        }
        struct Setting {
            const char* name;
            int* value;
            int min, max;
        };
        // The pointers lead into state_, so one loop serves queries and setters alike. "eos 7" is
        // above the maximum of 3 and "eos -1" holds a non-digit: both are answered as unrecognized
        // and the old value stays.
        const Setting settings[] = {
            {"mode", &state_.mode, 0, 1},         {"addr", &state_.address, 0, 30},
            {"auto", &state_.autoRead, 0, 1},     {"eoi", &state_.eoi, 0, 1},
            {"eos", &state_.eos, 0, 3},           {"read_tmo_ms", &state_.readTimeoutMs, 1, 3000},
            {"savecfg", &state_.saveConfig, 0, 1}};
        for (const Setting& s : settings) {
            if (name != s.name) continue;
            if (arg.empty()) {
                reply(std::to_string(*s.value) + "\r\n");
                return true;
            }
            const int value = std::atoi(arg.c_str());
            const bool number = arg.find_first_not_of("0123456789") == std::string::npos;
            if (!number || value < s.min || value > s.max) {
                reply("Unrecognized command\r\n");
            } else {
                *s.value = value;
            }
            return true;
        }
        reply("Unrecognized command\r\n");
        return true;
    }

    QTcpSocket& client_;
    // Declared before link_ and so initialized first: the constructor copies the pointer here
    // before it moves it into the Link. clearDevice() needs it to make another Link.
    std::shared_ptr<Instrument> instrument_;
    std::unique_ptr<Link> link_;
    const EndpointOptions& options_;
    EndpointLog& log_;
    const std::atomic<bool>& stop_;
    AdapterState state_;
    std::string line_;
    bool escaped_ = false;
    bool plainPlus_ = true;  // the line so far may still be an adapter command (no escaped '+')
};

class TcpPrologix final : public PrologixEndpoint {
public:
    TcpPrologix(std::shared_ptr<Instrument> instrument, const EndpointOptions& options)
        : instrument_(std::move(instrument)), options_(options), log_(options.logPath) {}

    // The thread uses the log, the instrument and stop_, so it has to end before the members go.
    // thread_ is still null when start() gave up on the log.
    ~TcpPrologix() override {
        stop_ = true;
        if (thread_) {
            thread_->wait();
            delete thread_;
        }
    }

    bool start(int port, std::string* error) {
        if (!log_.ok()) {
            *error = "cannot open the log";
            return false;
        }
        // serve() holds a reference to this local promise, and get() keeps the frame alive until a
        // port or -1 is set. Both outcomes of the bind must set it, or start() would wait forever.
        std::promise<int> ready;
        std::future<int> bound = ready.get_future();
        // A thread Qt started has an event dispatcher, so the socket notifiers are happy, even
        // when no QCoreApplication exists.
        thread_ = QThread::create([this, port, &ready] { serve(port, ready); });
        thread_->start();
        port_ = bound.get();
        if (port_ <= 0) {
            *error = "cannot listen on 127.0.0.1:" + std::to_string(port);
            return false;
        }
        return true;
    }

    int port() const override { return port_; }

private:
    // The server is created here and not in start(), because Qt sockets belong to the thread that
    // makes them.
    void serve(int port, std::promise<int>& ready) {
        QTcpServer server;
        if (!server.listen(QHostAddress::LocalHost, static_cast<quint16>(port))) {
            ready.set_value(-1);
            return;
        }
        log_.write('!', "listening on 127.0.0.1:" + std::to_string(server.serverPort()));
        // For port 0 the system picks the port; serverPort() gives the real one, which port() then
        // reports.
        ready.set_value(server.serverPort());
        while (!stop_) {
            if (!server.waitForNewConnection(100)) continue;
            QTcpSocket* client = server.nextPendingConnection();
            if (!client) continue;
            client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            log_.write('!', "client connected");
            Session(*client, instrument_, options_, log_, stop_).run();
            client->abort();
            // The socket is a child of the server and would otherwise pile up until the server
            // goes. deleteLater() would need an event loop.
            delete client;
            log_.write('!', "client gone");
        }
    }

    std::shared_ptr<Instrument> instrument_;
    EndpointOptions options_;
    EndpointLog log_;
    std::atomic<bool> stop_{false};
    QThread* thread_ = nullptr;
    int port_ = 0;
};

}  // namespace

std::unique_ptr<PrologixEndpoint> PrologixEndpoint::Start(std::shared_ptr<Instrument> instrument, int port,
                                                          const EndpointOptions& options,
                                                          std::string* error) {
    if (!instrument) {
        *error = "no instrument";
        return nullptr;
    }
    if (port < 0 || port > 65535) {
        *error = "not a TCP port: " + std::to_string(port);
        return nullptr;
    }
    auto endpoint = std::make_unique<TcpPrologix>(std::move(instrument), options);
    // On failure the unique_ptr destroys the endpoint, and its destructor waits for the thread if
    // one was started.
    if (!endpoint->start(port, error)) return nullptr;
    return endpoint;
}

}  // namespace sim
