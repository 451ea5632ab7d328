// The GPIB-LAN adapter: what the driver tells it, and what the simulated one answers.
#include <gtest/gtest.h>

#include <QTcpSocket>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ddriver/ddriver.h"
#include "platform/ddriver/settings.h"
#include "sim/endpoints/prologix_endpoint.h"
#include "sim/instrument.h"

namespace {

namespace fs = std::filesystem;

// The adapter commands the driver sent, in order, from its own traffic log.
std::vector<std::string> adapterCommands(const fs::path& log) {
    std::ifstream in(log);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
        const std::size_t at = line.find(" > ++");
        if (at != std::string::npos) out.push_back(line.substr(at + 3, line.size() - at - 5));  // drop "\n"
    }
    return out;
}

TEST(PrologixAdapter, SetUpOnceAndAddressedOnlyWhenTheAddressChanges) {
    auto instrument = sim::Instrument::Create("F6100");
    std::string error;
    auto lan = sim::PrologixEndpoint::Start(instrument, 0, {}, &error);
    ASSERT_TRUE(lan) << error;
    const std::string where = "prologix-tcp 127.0.0.1:" + std::to_string(lan->port());
    ddriver::UseSettingsText("[gpib]\n5 = " + where + "\n6 = " + where + "\n");
    const fs::path log = fs::temp_directory_path() / "orvanta_dd_prologix.log";
    fs::remove(log);
    ASSERT_EQ(DD_log(log.string().c_str()), 0);

    int five = -1, six = -1;
    ASSERT_EQ(DD_init_gpib(5, &five), 0);
    DD_driver_file("DD_F6100.ini");
    char buffer[200];
    EXPECT_EQ(DD_get(five, 0, buffer, sizeof buffer), 0);
    EXPECT_EQ(DD_set(five, 19, "50"), 0);
    ASSERT_EQ(DD_init_gpib(6, &six), 0);
    EXPECT_EQ(DD_get(six, 19, buffer, sizeof buffer), 0);
    EXPECT_EQ(DD_get(five, 19, buffer, sizeof buffer), 0);
    DD_log(nullptr);
    DD_close(five);
    DD_close(six);
    ddriver::UseSettingsText(std::nullopt);

    const std::vector<std::string> expected = {
        "++savecfg 0",        "++mode 1",   "++auto 0", "++eoi 1",    "++eos 3",
        "++read_tmo_ms 3000", "++ver",      "++addr 5", "++read eoi",  // *IDN?
        "++addr 6",           "++read eoi",  // frequency at 6, after the set at 5 went without ++addr
        "++addr 5",           "++read eoi"};
    EXPECT_EQ(adapterCommands(log), expected);
    fs::remove(log);
}

class SimulatedAdapter : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        lan = sim::PrologixEndpoint::Start(sim::Instrument::Create("Q417"), 0, {}, &error);
        ASSERT_TRUE(lan) << error;
        socket.connectToHost("127.0.0.1", static_cast<quint16>(lan->port()));
        ASSERT_TRUE(socket.waitForConnected(5000));
    }
    void send(const std::string& text) {
        socket.write(text.data(), static_cast<qint64>(text.size()));
        ASSERT_TRUE(socket.waitForBytesWritten(5000));
    }
    std::string line() {
        while (!socket.canReadLine()) {
            if (!socket.waitForReadyRead(5000)) return "<nothing>";
        }
        return socket.readLine().toStdString();
    }
    std::unique_ptr<sim::PrologixEndpoint> lan;
    QTcpSocket socket;
};

TEST_F(SimulatedAdapter, SettersAreSilentQueriesAnswer) {
    struct Case {
        const char* sent;
        const char* answer;
    };
    const Case cases[] = {
        {"++addr 9\n++addr\n", "9\r\n"},
        {"++eos 2\r\n++eos\n", "2\r\n"},
        {"++auto 0\n++mode 1\n++eoi 1\n++read_tmo_ms 200\n++read_tmo_ms\n", "200\r\n"},
        {"++eos 7\n", "Unrecognized command\r\n"},
        {"++teleport\n", "Unrecognized command\r\n"},
    };
    for (const Case& c : cases) {
        send(c.sent);
        EXPECT_EQ(line(), c.answer) << c.sent;
    }
    send("++ver\n");
    EXPECT_NE(line().find("version"), std::string::npos);
}

TEST_F(SimulatedAdapter, DataReachesTheInstrumentAndAnswersOnRead) {
    // Escaped bytes are data; the line ends at the first plain LF.
    send("++eos 3\n++auto 0\n*IDN\x1B?\x1B\n\n++read eoi\n");
    const std::string answer = line();
    EXPECT_NE(answer.find("Q417"), std::string::npos) << answer;
    // Without ++read nothing comes back.
    send("*IDN?\x1B\n\n++eos\n");
    EXPECT_EQ(line(), "3\r\n");
}

}  // namespace
