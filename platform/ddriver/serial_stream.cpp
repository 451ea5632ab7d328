#include "platform/ddriver/serial_stream.h"

#include <QSerialPort>

#include "platform/ddriver/traffic_log.h"

namespace ddriver {

namespace {

class SerialStream final : public Stream {
public:
    explicit SerialStream(std::string logName) : logName_(std::move(logName)) {}
    ~SerialStream() override {
        if (port_.isOpen()) port_.close();
    }

    QSerialPort& port() { return port_; }

    Io write(std::string_view bytes, Deadline deadline) override {
        if (port_.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
            return failure();
        LogTraffic(logName_, Direction::Sent, bytes);
        // Without an event loop QSerialPort hands its buffer to the system only in here.
        while (port_.bytesToWrite() > 0) {
            if (!port_.waitForBytesWritten(RemainingMs(deadline))) {
                const Io io = failure();
                if (io == Io::Timeout) port_.clear(QSerialPort::Output);  // stale bytes must not go out later
                return io;
            }
        }
        return Io::Ok;
    }

    Io readSome(std::string* out, Deadline deadline) override {
        if (port_.bytesAvailable() == 0 && !port_.waitForReadyRead(RemainingMs(deadline))) return failure();
        out->append(port_.readAll().toStdString());
        return Io::Ok;
    }

    void discardInput() override {
        if (port_.bytesAvailable() > 0) {
            LogTraffic(logName_, Direction::Event,
                       "dropped " + std::to_string(port_.bytesAvailable()) + " bytes");
        }
        port_.clear(QSerialPort::Input);
        port_.readAll();
    }

    std::string name() const override { return logName_; }

private:
    Io failure() {
        const QSerialPort::SerialPortError error = port_.error();
        port_.clearError();
        if (error == QSerialPort::TimeoutError || error == QSerialPort::NoError) return Io::Timeout;
        // Read, write and resource errors are what a pulled USB adapter or a closed pty gives.
        LogTraffic(logName_, Direction::Event, "line lost: " + port_.errorString().toStdString());
        return Io::Gone;
    }

    std::string logName_;
    QSerialPort port_;
};

}  // namespace

std::unique_ptr<Stream> OpenSerialStream(const SerialLine& line, const std::string& logName,
                                         std::string* error) {
    if (line.device.empty() || !ValidSerialLine(line)) {
        *error = "invalid serial line settings";
        return nullptr;
    }
    auto stream = std::make_unique<SerialStream>(logName);
    QSerialPort& port = stream->port();
    port.setPortName(QString::fromStdString(line.device));
    static constexpr QSerialPort::Parity parities[] = {QSerialPort::NoParity, QSerialPort::OddParity,
                                                       QSerialPort::EvenParity, QSerialPort::MarkParity,
                                                       QSerialPort::SpaceParity};
    const bool configured =
        port.open(QIODevice::ReadWrite) && port.setBaudRate(line.baud) &&
        port.setParity(parities[line.parity]) &&
        port.setDataBits(static_cast<QSerialPort::DataBits>(line.dataBits)) &&
        port.setStopBits(line.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop) &&
        port.setFlowControl(line.hardwareHandshake ? QSerialPort::HardwareControl
                            : line.xonXoff         ? QSerialPort::SoftwareControl
                                                   : QSerialPort::NoFlowControl);
    if (!configured) {
        *error = line.device + ": " + port.errorString().toStdString();
        return nullptr;
    }
    port.clear(QSerialPort::AllDirections);
    return stream;
}

}  // namespace ddriver
