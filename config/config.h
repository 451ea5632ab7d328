#pragma once
// The operator's preferences: one fixed record, read from "config.bin" at start-up and written
// back at exit. The file is the record's image, sixteen 32-bit little-endian integers.
#include <cstdint>

enum ConfigLanguage : std::int32_t {
    LANGUAGE_CZECH = 1,
    LANGUAGE_ENGLISH = 3,
    LANGUAGE_CHINESE = 9,
};

constexpr int CONFIG_CHANNELS = 6;
constexpr int CONFIG_FILE_SIZE = 64;
constexpr const char* CONFIG_FILE_NAME = "config.bin";

// Colours are red * 65536 + green * 256 + blue.
struct ConfigRecord {
    std::int32_t channelColor[CONFIG_CHANNELS];  // U1, U2, U3, I1, I2, I3
    std::int32_t language;                       // ConfigLanguage; anything else: not chosen yet
    // Which Pst table the flicker editor uses (FlickEdition, editors/flicker_tables.h). It sits in
    // what was the first reserved field, so the 0 of every older file means the default table.
    std::int32_t flickerEdition;
    // The tab sheet on show at exit (MapTab), opened at the next start. It sits in what was the
    // second reserved field; older files hold 0 there, the sheet they opened on.
    std::int32_t lastSheet;
    std::int32_t plotStyle;  // 0 thin line, 5 fat line
    std::int32_t gridColor;
    std::int32_t interfaceType;  // 0 GPIB, 1 RS-232
    std::int32_t gpibAddress;
    std::int32_t comPort;
    std::int32_t baudRate;
    std::int32_t syncMode;
};
static_assert(sizeof(ConfigRecord) == CONFIG_FILE_SIZE, "config.bin is the record's image");

extern ConfigRecord config;

constexpr std::int32_t ConfigRgb(int red, int green, int blue) {
    return red * 65536 + green * 256 + blue;
}

// The factory record: no language chosen yet, so start-up asks for one.
constexpr ConfigRecord ConfigDefaults() {
    ConfigRecord r{};
    // Each stands out 3:1 or more against the dark plot and the black phasor disc, and carries the
    // white channel names of the frames; a voltage is darker than the current of its phase.
    r.channelColor[0] = ConfigRgb(214, 48, 48);
    r.channelColor[1] = ConfigRgb(66, 138, 0);
    r.channelColor[2] = ConfigRgb(58, 104, 230);
    r.channelColor[3] = ConfigRgb(255, 92, 92);
    r.channelColor[4] = ConfigRgb(92, 158, 0);
    r.channelColor[5] = ConfigRgb(40, 140, 255);
    r.language = 0;
    r.flickerEdition = 0;
    r.plotStyle = 0;
    r.gridColor = ConfigRgb(128, 128, 128);
    r.interfaceType = 0;
    r.gpibAddress = 2;
    r.comPort = 1;
    r.baudRate = 9600;
    r.syncMode = 0;
    return r;
}

// Defaults first; then, when "config.bin" in the working directory is exactly 64 bytes, its values
// unchanged. A file of any other size is ignored silently; one that cannot be read is reported
// (TEXT_CANNOT_OPEN) and the defaults stay.
void LoadConfig();

// Writes the record to "config.bin" atomically, so the previous file survives a failed write; a
// failure is reported (TEXT_CANNOT_CREATE).
void SaveConfig();
