// VISA beyond the shared transport scenario: no library, a library that is none, a resource that
// is not there, and a serial resource with its own resynchronisation.
#include "platform/ddriver/visa.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/ddriver/ddriver.h"
#include "platform/ddriver/program_dir.h"
#include "platform/ddriver/settings.h"
#include "platform/ddriver/shared_library.h"
#include "platform/ddriver/status.h"
#include "sim_bench.h"
#include "sim_visa_peer.h"

namespace {

namespace status = ddriver::status;

// Puts a settings text in force for one scope. The destructor withdraws it even when a failed
// ASSERT leaves the test early, so the next test doesn't run with these settings.
struct Settled {
    explicit Settled(const std::string& text) { ddriver::UseSettingsText(text); }
    ~Settled() { ddriver::UseSettingsText(std::nullopt); }
};

std::string problemText(int* code) {
    char text[1000];
    *code = DD_problem(text, sizeof text);
    return text;
}

TEST(Visa, WithoutALibraryTheOpenFailsWithAMessageThatSaysSo) {
    std::string error;
    // Where a real VISA is installed the usual names do load, and the case that expects them to
    // fail can't be tested.
    const bool systemHasVisa =
        ddriver::SharedLibrary::Load(ddriver::DefaultVisaLibraryNames(), &error) != nullptr;
    struct Case {
        const char* what;
        std::string settings;
        std::string named;  // what the message must name
    };
    const Case cases[] = {
        {"the system's usual names", "[gpib]\n5 = visa\n[rs232]\ndefault = visa\n",
         ddriver::DefaultVisaLibraryNames().front()},
        {"a vendor's library that is not there",
         "[driver]\nvisa = /nonexistent/libvendorvisa.so\n[gpib]\n5 = visa\n[rs232]\ndefault = visa\n",
         "/nonexistent/libvendorvisa.so"},
    };
    for (const Case& c : cases) {
        // Skips just the case of the usual names; the vendor's path doesn't exist on any system
        // and is still tried.
        if (systemHasVisa && c.named == ddriver::DefaultVisaLibraryNames().front()) continue;
        Settled settled(c.settings);
        // Neither a valid result nor -1, so the check below shows that the failed open wrote the
        // handle.
        int h = 7;
        EXPECT_EQ(DD_init_gpib(5, &h), status::kNoVisaLibrary) << c.what;
        EXPECT_EQ(h, -1);
        int code = 0;
        const std::string text = problemText(&code);
        EXPECT_EQ(code, status::kNoVisaLibrary) << c.what;
        EXPECT_NE(text.find(c.named), std::string::npos) << text;
        EXPECT_EQ(DD_init_rs232(2, 9600, 1.0, 0, 8, 1, 0, 0, 0, &h), status::kNoVisaLibrary) << c.what;
        EXPECT_EQ(h, -1);
    }
}

#ifdef ORVANTA_FAKE_VISA

TEST(Visa, ALibraryWithoutTheVisaCallsIsNoVisa) {
    // Any shared library will do that has none of the vi* calls; the C library is on every system.
#ifdef _WIN32
    const std::string other = "kernel32.dll";
#else
    const std::string other = "libc.so.6";
#endif
    Settled settled("[driver]\nvisa = " + other + "\n[gpib]\n5 = visa\n");
    int h = 7;
    EXPECT_EQ(DD_init_gpib(5, &h), status::kNoVisaLibrary);
    int code = 0;
    EXPECT_NE(problemText(&code).find("no VISA library"), std::string::npos);
}

TEST(Visa, AResourceThatIsNotThereIsRefused) {
    Settled settled(std::string("[driver]\nvisa = ") + ORVANTA_FAKE_VISA +
                    "\n[gpib]\n5 = visa GPIB0::9::INSTR\n");
    int h = 7;
    EXPECT_EQ(DD_init_gpib(5, &h), status::kOpenFailed);
    EXPECT_EQ(h, -1);
    int code = 0;
    problemText(&code);
    EXPECT_EQ(code, 0) << "the library is there: nothing for the operator to install";
}

#ifdef _WIN32
// The working folder is the operator's data folder: a DLL found only there is never loaded.
TEST(Visa, ADllInTheWorkingFolderIsNotLoaded) {
    namespace fs = std::filesystem;
    // The working folder belongs to the whole process, so it has to be put back for the tests that
    // follow.
    const fs::path previous = fs::current_path();
    const fs::path dir = fs::temp_directory_path() / "orvanta_planted_visa";
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A copy of a library that does load: if the working folder were searched, the open would get
    // past kNoVisaLibrary and the test would notice.
    fs::copy_file(fs::path(ddriver::ProgramDir()) / ORVANTA_FAKE_VISA, dir / "planted_visa.dll");
    fs::current_path(dir);
    Settled settled("[driver]\nvisa = planted_visa.dll\n[gpib]\n5 = visa\n");
    int h = 7;
    EXPECT_EQ(DD_init_gpib(5, &h), status::kNoVisaLibrary);
    // Left before it is removed, since Windows doesn't delete a folder that is a process's working
    // folder.
    fs::current_path(previous);
    fs::remove_all(dir);
}
#endif

TEST(Visa, SerialResourceExchangesClearsAfterATimeOutAndClosesItsSession) {
    sim::ResetBench();
    auto instrument = sim::Instrument::Create("F6100");
    ddtest::SimVisaPeer peer(ORVANTA_FAKE_VISA, "ASRL3::INSTR", instrument);
    ASSERT_TRUE(peer.attached()) << peer.error();
    // A default hands COM n to the resource ASRLn::INSTR.
    Settled settled(std::string("[driver]\nvisa = ") + ORVANTA_FAKE_VISA + "\n[rs232]\ndefault = visa\n");
    int h = -1;
    ASSERT_EQ(DD_init_rs232(3, 115200, 1.0, 0, 8, 1, 0, 0, 0, &h), 0);
    ASSERT_EQ(DD_driver_file("DD_F6100.ini"), 0);
    // In tenths of a second: the unanswered query below fails after 300 ms.
    DD_timeout(3);
    // Taken after the open, so that clears made while opening don't count.
    const int clears = peer.count("clear");
    char answer[200];
    instrument->injectFault(ddtest::MakeFault(sim::Fault::Kind::NoAnswer));
    EXPECT_EQ(DD_get(h, 0, answer, sizeof answer), status::kTimeout);
    instrument->clearFaults();
    // The time-out itself sends no clear; it is owed, and made at the start of the next exchange.
    EXPECT_EQ(peer.count("clear"), clears);
    ASSERT_EQ(DD_get(h, 0, answer, sizeof answer), 0);
    EXPECT_EQ(peer.count("clear"), clears + 1) << "a clear came first";
    // The reference answer is asked of the model directly, past the library and its sessions.
    EXPECT_EQ(std::string(answer), instrument->execute("*IDN?").value());
    EXPECT_EQ(peer.count("session"), 1);
    EXPECT_EQ(DD_close(h), 0);
    EXPECT_EQ(peer.count("session"), 0);
    // The time-out is set without a handle and so outlives this one; later tests get one second.
    DD_timeout(10);
}

#endif

}  // namespace
