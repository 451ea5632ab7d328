#include "platform/ddriver/settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ddriver::Route;
using ddriver::Settings;

TEST(Settings, RoutesAddressesAndPorts) {
    Settings s;
    std::string error;
    ASSERT_TRUE(s.parse(R"([driver]
log = traffic.log
visa = /opt/vendor/lib/libvisa.so
[gpib]
default = sim F6100
3 = linux-gpib 1
4 = prologix-serial /dev/ttyUSB0
5 = prologix-tcp 10.0.0.9:1234
6 = visa TCPIP0::10.0.0.7::inst0::INSTR
7 = gpib 2
8 = visa
[rs232]
default = visa ASRL9::INSTR
2 = serial /dev/ttyUSB1
3 = sim Q417
5 = visa ASRL7::INSTR
)",
                        &error))
        << error;
    EXPECT_EQ(s.log, "traffic.log");
    EXPECT_EQ(s.visaLibrary, "/opt/vendor/lib/libvisa.so");
    struct Case {
        Route route;
        std::string target;
        Route::Kind kind;
        int board;
    };
    const Case cases[] = {
        {s.gpibRoute(3), "1", Route::Kind::Gpib, 1},
        {s.gpibRoute(4), "/dev/ttyUSB0", Route::Kind::PrologixSerial, 0},
        {s.gpibRoute(5), "10.0.0.9:1234", Route::Kind::PrologixTcp, 0},
        {s.gpibRoute(6), "TCPIP0::10.0.0.7::inst0::INSTR", Route::Kind::Visa, 0},
        {s.gpibRoute(7), "2", Route::Kind::Gpib, 2},
        {s.gpibRoute(8), "", Route::Kind::Visa, 0},  // the address's own GPIB0 resource
        {s.gpibRoute(9), "F6100", Route::Kind::Sim, 0},
        {s.rs232Route(2), "/dev/ttyUSB1", Route::Kind::Serial, 0},
        {s.rs232Route(3), "Q417", Route::Kind::Sim, 0},
        {s.rs232Route(5), "ASRL7::INSTR", Route::Kind::Visa, 0},
        // A default never sends every port to one resource.
        {s.rs232Route(4), "", Route::Kind::Visa, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.route.kind, c.kind) << c.target;
        EXPECT_EQ(c.route.target, c.target);
        EXPECT_EQ(c.route.board, c.board);
    }
}

TEST(Settings, WithoutAFileRealHardwareIsAssumed) {
    Settings s;
    std::string error;
    ASSERT_TRUE(s.parse("", &error));
    EXPECT_EQ(s.gpibRoute(7).kind, Route::Kind::Gpib);
    EXPECT_EQ(s.gpibRoute(7).board, 0);
    EXPECT_EQ(s.rs232Route(1).kind, Route::Kind::Serial);
#ifdef __linux__
    EXPECT_EQ(s.rs232Route(1).target, "/dev/ttyS0");
    EXPECT_EQ(s.rs232Route(12).target, "/dev/ttyS11");
#endif
}

TEST(Settings, RejectsWhatCannotBeMeant) {
    for (const char* bad : {
             "[gpib]\n31 = sim\n",               // no such address
             "[gpib]\n2 = serial /dev/ttyS0\n",  // a GPIB address needs a GPIB transport
             "[rs232]\n1 = linux-gpib\n",
             "[rs232]\n0 = sim\n",
             "[gpib]\n2 = prologix-tcp\n",  // where?
             "[gpib]\n2 = linux-gpib one\n",
             "[gpib]\n2 = sim F6100 extra\n",
             "[gpib]\n2 = visa GPIB0::2::INSTR extra\n",
             "[rs232]\n1 = gpib\n",
             "[gpib]\nnot a line\n",
         }) {
        Settings s;
        std::string error;
        EXPECT_FALSE(s.parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
