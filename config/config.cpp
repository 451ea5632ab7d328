/*
 * Holds the preferences in one global record and moves it to and from a 64-byte file. Encode and
 * Decode walk the same list of field pointers, so that list alone sets the file's layout. Loading
 * starts from the defaults and replaces the record only after a complete read; saving writes
 * whatever the record holds at that moment.
 */
#include "config/config.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "i18n/message.h"
#include "platform/fileio/atomic_file.h"
#include "platform/fileio/set_aside.h"

// constinit has the record filled at compile time, so initialisers in other source files can
// already read it.
constinit ConfigRecord config = ConfigDefaults();

namespace {

constexpr int kFields = CONFIG_FILE_SIZE / 4;
using Image = std::array<unsigned char, CONFIG_FILE_SIZE>;

// Field order of the file.
std::array<std::int32_t*, kFields> Fields(ConfigRecord& r) {
    // Reordering this list changes the meaning of existing files. A missing entry would leave a
    // null pointer that both loops dereference. The pointers lead into r, which must outlive them.
    return {&r.channelColor[0], &r.channelColor[1], &r.channelColor[2], &r.channelColor[3],
            &r.channelColor[4], &r.channelColor[5], &r.language,        &r.flickerEdition,
            &r.lastSheet,       &r.plotStyle,       &r.gridColor,       &r.interfaceType,
            &r.gpibAddress,     &r.comPort,         &r.baudRate,        &r.syncMode};
}

// The file is little-endian whatever the host is.
Image Encode(ConfigRecord r) {
    Image image{};
    auto fields = Fields(r);
    for (int i = 0; i < kFields; ++i) {
        const auto v = static_cast<std::uint32_t>(*fields[i]);
        // Lowest byte first: 9600 is 0x2580 and is stored as 80 25 00 00.
        for (int b = 0; b < 4; ++b) image[i * 4 + b] = static_cast<unsigned char>(v >> (8 * b));
    }
    return image;
}

// Takes the values as they stand, without range checks, so users of a field must cope with odd
// ones.
ConfigRecord Decode(const Image& image) {
    ConfigRecord r = ConfigDefaults();
    auto fields = Fields(r);
    for (int i = 0; i < kFields; ++i) {
        std::uint32_t v = 0;
        for (int b = 0; b < 4; ++b) v |= static_cast<std::uint32_t>(image[i * 4 + b]) << (8 * b);
        *fields[i] = static_cast<std::int32_t>(v);
    }
    return r;
}

}  // namespace

void LoadConfig() {
    config = ConfigDefaults();

    std::error_code ec;
    const auto size = std::filesystem::file_size(CONFIG_FILE_NAME, ec);
    // A missing file ends here without a message, and the defaults stay.
    if (ec) return;
    if (size != CONFIG_FILE_SIZE) {
        // The defaults are meant, but the operator's file is kept rather than overwritten at exit.
        if (const auto aside = SetAsideUnreadable(CONFIG_FILE_NAME))
            Message(TEXT_FILE_SET_ASIDE, DescribeSetAside(CONFIG_FILE_NAME, *aside, CONFIG_FILE_SIZE));
        return;
    }

    std::FILE* f = std::fopen(CONFIG_FILE_NAME, "rb");
    if (!f) {
        Message(TEXT_CANNOT_OPEN, CONFIG_FILE_NAME);
        return;
    }
    Image image{};
    const std::size_t got = std::fread(image.data(), 1, image.size(), f);
    std::fclose(f);
    // A file that shrank between the size check and the read must not leave a half-read record.
    if (got != image.size()) {
        Message(TEXT_CANNOT_OPEN, CONFIG_FILE_NAME);
        return;
    }
    config = Decode(image);
}

void SaveConfig() {
    const Image image = Encode(config);
    if (!WriteFileAtomic(CONFIG_FILE_NAME, image.data(), image.size()))
        Message(TEXT_CANNOT_CREATE, CONFIG_FILE_NAME);
}
