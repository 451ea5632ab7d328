#pragma once
// The words of the template format (docs/templates.md) beside those of the sequence format.
#include "i18n/text_ids.h"
#include "map/map_ids.h"
#include "map/map_record.h"

inline constexpr const char* TPL_KEY_TITLE = "title";
inline constexpr const char* TPL_KEY_VERSION = "version";
inline constexpr const char* TPL_KEY_NOMINALS = "nominals";  // the names the template needs
inline constexpr const char* TPL_KEY_SOURCES = "sources";    // lines copied into the file's notes
inline constexpr const char* TPL_KEY_POINTS = "points";
inline constexpr const char* TPL_KEY_SOURCE = "source";    // of a point: where its test state comes from
inline constexpr const char* TPL_KEY_BY_FNOM = "by_fnom";  // {"50": a, "60": b}
inline constexpr const char* TPL_KEY_THREE_PHASE = "three_phase";  // U1..U3 from one description
inline constexpr const char* TPL_KEY_THREE_PHASE_CURRENT = "three_phase_current";  // I1..I3
inline constexpr const char* TPL_KEY_CLASS = "class";  // of a reading: {"A": tolerance, "S": ...}
inline constexpr const char* TPL_KEY_TOLERANCE_SOURCE = "tolerance_source";
inline constexpr const char* TPL_LAB = "lab";  // a class's tolerance the lab sets itself

// The note keys of the sequence file the expansion writes.
inline constexpr const char* TPL_KEY_NOTES = "notes";
inline constexpr const char* TPL_KEY_NOTE = "note";

inline constexpr const char* TPL_CHANNEL_NAMES[MAP_CHANNELS] = {"U1", "U2", "U3", "I1", "I2", "I3"};
// A positive angle lags U1 (docs/instruments/README.md): U2 follows U1 by a third of a turn.
inline constexpr double TPL_BALANCED_PHASES[3] = {0, 120, -120};

// The models a sequence without a model must run on, and the sequence format's word for each.
inline constexpr int TPL_MODELS[] = {MODEL_Q417, MODEL_F6003, MODEL_F6100};
inline constexpr const char* TPL_MODEL_WORDS[] = {"", "Q417", "6003", "6100"};

// The titles of the shipped templates in the operator's language; a template of the lab's own
// keeps the title of its file.
struct TemplateTitle {
    const char* name;
    int textId;
};
inline constexpr TemplateTitle TPL_SHIPPED_TITLES[] = {
    {"current_harmonics", TEXT_TEMPLATE_CURRENT_HARMONICS},
    {"current_magnitude", TEXT_TEMPLATE_CURRENT_MAGNITUDE},
    {"dips_swells", TEXT_TEMPLATE_DIPS_SWELLS},
    {"flicker", TEXT_TEMPLATE_FLICKER},
    {"interharmonics", TEXT_TEMPLATE_INTERHARMONICS},
    {"power_frequency", TEXT_TEMPLATE_POWER_FREQUENCY},
    {"supply_voltage", TEXT_TEMPLATE_SUPPLY_VOLTAGE},
    {"unbalance", TEXT_TEMPLATE_UNBALANCE},
    {"voltage_harmonics", TEXT_TEMPLATE_VOLTAGE_HARMONICS},
};
