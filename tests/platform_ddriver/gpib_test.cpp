// GPIB through the system's GPIB library, with a scripted stand-in: libgpib.so.0 found on
// LD_LIBRARY_PATH, or ni4882.dll beside the tests on Windows.
#include "platform/ddriver/gpib.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/ddriver/ddriver.h"
#include "platform/ddriver/settings.h"
#include "platform/ddriver/shared_library.h"
#include "platform/ddriver/status.h"

namespace {

namespace status = ddriver::status;

int fakeCount(const char* name) {
    std::string error;
    const ddriver::SharedLibrary* lib = ddriver::SharedLibrary::Load(ddriver::GpibLibraryNames(), &error);
    int (*fn)() = nullptr;
    return lib && lib->bind(name, &fn) ? fn() : -1;
}

TEST(GpibLibrary, ExchangesResyncsAndNoticesAVanishedDevice) {
    ddriver::UseSettingsText("[gpib]\ndefault = linux-gpib\n9 = linux-gpib 1\n");
    int h = -1;
    EXPECT_EQ(DD_init_gpib(9, &h), status::kOpenFailed);  // no board 1
    ASSERT_EQ(DD_init_gpib(4, &h), 0);
    DD_timeout(2);

    std::string big(20000, 'x');
    ASSERT_EQ(DD_get2(h, 0, "*IDN?", big.data(), big.size()), 0);
    EXPECT_STREQ(big.c_str(), "FAKE,GPIB,0,1");
    // Several reads of a chunk each, up to EOI.
    ASSERT_EQ(DD_get2(h, 0, "LONG?", big.data(), big.size()), 0);
    EXPECT_EQ(std::string(big.data(), std::strlen(big.data())), std::string(10000, 'A'));

    EXPECT_EQ(DD_get2(h, 0, "SILENT?", big.data(), big.size()), status::kTimeout);
    EXPECT_EQ(fakeCount("fake_gpib_clears"), 0);
    ASSERT_EQ(DD_get2(h, 0, "*IDN?", big.data(), big.size()), 0);
    EXPECT_EQ(fakeCount("fake_gpib_clears"), 1);  // a device clear came first

    EXPECT_EQ(DD_set2(h, 0, "UNPLUG"), 0);
    EXPECT_EQ(DD_set2(h, 0, "*RST"), status::kLineLost);
    const int writes = fakeCount("fake_gpib_writes");
    EXPECT_EQ(DD_get2(h, 0, "*IDN?", big.data(), big.size()), status::kLineLost);
    EXPECT_EQ(fakeCount("fake_gpib_writes"), writes);  // failed at once, nothing sent
    EXPECT_EQ(DD_close(h), 0);
    EXPECT_EQ(DD_close(h), 0);
    ddriver::UseSettingsText(std::nullopt);
}

}  // namespace
