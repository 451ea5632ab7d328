#include "platform/ddriver/tcp_stream.h"

#include <QTcpSocket>

#include "platform/ddriver/traffic_log.h"

namespace ddriver {

namespace {

class TcpStream final : public Stream {
public:
    explicit TcpStream(std::string logName) : logName_(std::move(logName)) {}
    ~TcpStream() override { socket_.abort(); }

    QTcpSocket& socket() { return socket_; }

    Io write(std::string_view bytes, Deadline deadline) override {
        if (!connected()) return gone();
        if (socket_.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()))
            return gone();
        LogTraffic(logName_, Direction::Sent, bytes);
        while (socket_.bytesToWrite() > 0) {
            if (!socket_.waitForBytesWritten(RemainingMs(deadline)))
                return connected() ? Io::Timeout : gone();
        }
        return Io::Ok;
    }

    Io readSome(std::string* out, Deadline deadline) override {
        if (socket_.bytesAvailable() == 0) {
            if (!connected()) return gone();
            if (!socket_.waitForReadyRead(RemainingMs(deadline))) return connected() ? Io::Timeout : gone();
        }
        out->append(socket_.readAll().toStdString());
        return Io::Ok;
    }

    void discardInput() override {
        // Pull in what the system holds too; bounded, a chattering peer must not keep us here.
        qint64 dropped = 0;
        for (int i = 0;
             i < 64 && connected() && (socket_.bytesAvailable() > 0 || socket_.waitForReadyRead(0)); ++i)
            dropped += socket_.readAll().size();
        if (dropped > 0)
            LogTraffic(logName_, Direction::Event, "dropped " + std::to_string(dropped) + " bytes");
    }

    std::string name() const override { return logName_; }

private:
    bool connected() const { return socket_.state() == QAbstractSocket::ConnectedState; }
    Io gone() {
        if (!lost_)
            LogTraffic(logName_, Direction::Event, "connection lost: " + socket_.errorString().toStdString());
        lost_ = true;
        return Io::Gone;
    }

    std::string logName_;
    QTcpSocket socket_;
    bool lost_ = false;
};

}  // namespace

std::unique_ptr<Stream> OpenTcpStream(const std::string& host, int port, Deadline deadline,
                                      const std::string& logName, std::string* error) {
    auto stream = std::make_unique<TcpStream>(logName);
    QTcpSocket& socket = stream->socket();
    socket.connectToHost(QString::fromStdString(host), static_cast<quint16>(port));
    if (!socket.waitForConnected(RemainingMs(deadline))) {
        *error = host + ":" + std::to_string(port) + ": " + socket.errorString().toStdString();
        return nullptr;
    }
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    return stream;
}

}  // namespace ddriver
