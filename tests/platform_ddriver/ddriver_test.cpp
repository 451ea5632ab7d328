// The DD_ functions as the program calls them, against the in-process simulator.
#include "platform/ddriver/ddriver.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ddriver/settings.h"
#include "platform/ddriver/status.h"
#include "sim/instrument.h"
#include "sim_bench.h"

#ifdef __linux__
#include <dlfcn.h>
#endif

namespace {

namespace fs = std::filesystem;
namespace status = ddriver::status;
using ddtest::SimBench;
using ddtest::Transport;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Driver, RefusesBadArgumentsWithoutTouchingTheLine) {
    SimBench bench(Transport::InProcess, "args");
    ASSERT_TRUE(bench.open());
    bench.instrument().clearLog();
    const int h = bench.handle();
    char buffer[16];
    int handle = 123;
    struct Case {
        const char* what;
        int result;
        int expected;
    };
    const Case cases[] = {
        {"null handle pointer", DD_init_gpib(1, nullptr), status::kBadArgument},
        {"GPIB address 31", DD_init_gpib(31, &handle), status::kBadArgument},
        {"COM0", DD_init_rs232(0, 9600, 1.0, 0, 8, 1, 0, 0, 0, &handle), status::kBadArgument},
        {"parity 7", DD_init_rs232(1, 9600, 1.0, 7, 8, 1, 0, 0, 0, &handle), status::kBadArgument},
        {"9 data bits", DD_init_rs232(1, 9600, 1.0, 0, 9, 1, 0, 0, 0, &handle), status::kBadArgument},
        {"baud 0", DD_init_rs232(1, 0, 1.0, 0, 8, 1, 0, 0, 0, &handle), status::kBadArgument},
        {"empty buffer", DD_get(h, 0, buffer, 0), status::kBadArgument},
        {"null buffer", DD_get(h, 0, nullptr, 10), status::kBadArgument},
        {"null query", DD_get2(h, 0, nullptr, buffer, sizeof buffer), status::kBadArgument},
        {"null text", DD_set2(h, 0, nullptr), status::kBadArgument},
        {"unknown handle set", DD_set(h + 100, 19, "50"), status::kBadHandle},
        {"unknown handle get", DD_get(h + 100, 19, buffer, sizeof buffer), status::kBadHandle},
        {"negative handle", DD_set2(-1, 0, "*RST"), status::kBadHandle},
        {"no set text", DD_set(h, 7, "10"), status::kNoCommand},
        {"no such command", DD_get(h, 9999, buffer, sizeof buffer), status::kNoCommand},
        {"time-out 0", DD_timeout(0), status::kBadArgument},
        {"null command file", DD_driver_file(nullptr), status::kBadArgument},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
    EXPECT_EQ(handle, -1);
    EXPECT_TRUE(bench.instrument().log().empty());
}

TEST(Driver, CommandFileThatCannotBeLoadedLeavesNoCommands) {
    SimBench bench(Transport::InProcess, "file");
    ASSERT_TRUE(bench.open());
    ASSERT_EQ(DD_set(bench.handle(), 19, "50"), 0);
    EXPECT_EQ(DD_driver_file("DD_NOSUCH.ini"), status::kFileError);
    // The old model's texts must not reach whatever is connected now.
    EXPECT_EQ(DD_set(bench.handle(), 19, "60"), status::kNoCommand);
    char buffer[100];
    EXPECT_EQ(DD_get(bench.handle(), 0, buffer, sizeof buffer), status::kNoCommand);
    // Complete texts still go out.
    EXPECT_EQ(DD_get2(bench.handle(), 0, "*IDN?", buffer, sizeof buffer), 0);
    EXPECT_EQ(bench.instrument().log().back(), "*IDN?");
}

TEST(Driver, SettingsChooseTheSimulatedModel) {
    sim::ResetBench();
    ddriver::UseSettingsText("[gpib]\n4 = sim Q417\n[rs232]\ndefault = sim F6003\n");
    int gpib = -1, com = -1;
    ASSERT_EQ(DD_init_gpib(4, &gpib), 0);
    ASSERT_EQ(DD_init_rs232(2, 9600, 1.0, 0, 8, 1, 0, 0, 0, &com), 0);
    DD_driver_file("DD_Q417.ini");
    char buffer[200];
    ASSERT_EQ(DD_get(gpib, 0, buffer, sizeof buffer), 0);
    EXPECT_NE(std::strstr(buffer, "Q417"), nullptr) << buffer;
    ASSERT_EQ(DD_get(com, 0, buffer, sizeof buffer), 0);
    EXPECT_NE(std::strstr(buffer, "6003"), nullptr) << buffer;
    DD_close(gpib);
    DD_close(com);

    // A settings file that cannot be read opens nothing rather than guessing.
    ddriver::UseSettingsText("[gpib]\n4 = teleport\n");
    int h = 7;
    EXPECT_EQ(DD_init_gpib(4, &h), status::kSettings);
    EXPECT_EQ(h, -1);
    ddriver::UseSettingsText(std::nullopt);
    sim::ResetBench();
}

TEST(Driver, ReconnectsAfterTheInstrumentCameBack) {
    SimBench bench(Transport::InProcess, "back");
    ASSERT_TRUE(bench.open());
    sim::Fault cut = ddtest::MakeFault(sim::Fault::Kind::Disconnect);
    bench.instrument().injectFault(cut);
    EXPECT_EQ(DD_set(bench.handle(), 19, "50"), status::kLineLost);
    int h = -1;
    EXPECT_EQ(DD_init_gpib(SimBench::kAddress, &h), status::kOpenFailed);  // still unplugged
    bench.instrument().clearFaults();
    bench.instrument().reconnect();
    ASSERT_EQ(DD_init_gpib(SimBench::kAddress, &h), 0);
    EXPECT_EQ(DD_set(h, 19, "51"), 0);
    EXPECT_EQ(DD_set(bench.handle(), 19, "52"), status::kLineLost);  // the old handle stays dead
    DD_close(h);
}

TEST(Driver, TrafficLogShowsTimeDirectionAndBytes) {
    const fs::path log = fs::temp_directory_path() / "orvanta_dd_traffic.log";
    fs::remove(log);
    {
        SimBench bench(Transport::InProcess, "log");
        ASSERT_TRUE(bench.open());
        ASSERT_EQ(DD_log(log.string().c_str()), 0);
        DD_set(bench.handle(), 19, "50.5");
        char buffer[100];
        DD_get(bench.handle(), 19, buffer, sizeof buffer);
        ASSERT_EQ(DD_log(nullptr), 0);
        DD_set(bench.handle(), 19, "60");  // not logged any more
    }
    const std::string text = readFile(log);
    EXPECT_NE(text.find(" > SOUR:FREQ 50.5\\n\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" > SOUR:FREQ?\\n\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" < "), std::string::npos) << text;
    EXPECT_EQ(text.find("SOUR:FREQ 60"), std::string::npos) << text;
    EXPECT_EQ(text.compare(0, 2, "20"), 0) << text;  // each line starts with the date
    fs::remove(log);
    EXPECT_EQ(DD_log("/nonexistent-dir/x.log"), status::kFileError);
}

TEST(Driver, GpibWithoutLinuxGpibFailsCleanly) {
#ifdef __linux__
    if (void* lib = dlopen("libgpib.so.0", RTLD_LAZY)) {
        dlclose(lib);
        GTEST_SKIP() << "linux-gpib is installed here";
    }
#endif
    ddriver::UseSettingsText(std::nullopt);
    ddriver::UseSettingsText("[gpib]\ndefault = linux-gpib\n");
    int h = 5;
    EXPECT_EQ(DD_init_gpib(2, &h), status::kNoGpibLibrary);
    EXPECT_EQ(h, -1);
    ddriver::UseSettingsText(std::nullopt);
}

TEST(Driver, MissingSerialPortFailsToOpen) {
    ddriver::UseSettingsText("[rs232]\n3 = serial /dev/orvanta-no-such-port\n");
    int h = 5;
    EXPECT_EQ(DD_init_rs232(3, 9600, 1.0, 0, 8, 1, 0, 0, 0, &h), status::kOpenFailed);
    EXPECT_EQ(h, -1);
    ddriver::UseSettingsText(std::nullopt);
}

TEST(Driver, WorksBeforeAndAfterAnApplicationObject) {
    // Other subsystems' tests call the driver without any QCoreApplication, the program with one.
    if (!ddtest::HavePseudoTerminals()) GTEST_SKIP() << "no pseudo-terminals here";
    SimBench before(Transport::Pty, "app");
    ASSERT_TRUE(before.open()) << before.error();
    char buffer[200];
    ASSERT_EQ(DD_get(before.handle(), 0, buffer, sizeof buffer), 0);
    int argc = 1;
    char name[] = "ddriver_tests";
    char* argv[] = {name, nullptr};
    {
        QCoreApplication app(argc, argv);
        ASSERT_EQ(DD_get(before.handle(), 0, buffer, sizeof buffer), 0);
        EXPECT_NE(std::strstr(buffer, "6100"), nullptr);
    }
    EXPECT_EQ(DD_get(before.handle(), 0, buffer, sizeof buffer), 0);
}

}  // namespace
