#pragma once
// What the loader's files share; not for other folders.
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "i18n/text_ids.h"
#include "map/map_ids.h"
#include "map/map_record.h"
#include "map/tabs.h"
#include "sequence/sequence.h"

// Where each value of a parsed file was typed: JSON paths ("points[2].channels.U1") to lines.
struct SequenceSource {
    std::string file;
    std::map<std::string, int> lines;
    int defaultLine = 0;  // a CSV row: every field of the point is on its line
    // The line of `path`, or of the nearest enclosing value that has one.
    int lineOf(const std::string& path) const;
};

// The sheets of the file format, in MapTab order.
inline constexpr const char* SEQ_SHEET_NAMES[MAP_TABS] = {"DC",  "AC",     "harmonic", "interharmonic",
                                                          "dip", "flicker"};
// The channel names of the file format, in channel order.
inline constexpr const char* SEQ_CHANNEL_NAMES[MAP_CHANNELS] = {"U1", "U2", "U3", "I1", "I2", "I3"};

// The lamp voltage the Pst of a flicker point refers to, when the point names none.
inline constexpr double SEQ_DEFAULT_LAMP = 230.0;
// The supply a flicker point's Pst is taken on when neither the point nor the nominals (fnom) say.
inline constexpr double SEQ_DEFAULT_SUPPLY = 50.0;
inline constexpr const char* SEQ_NOMINAL_FREQUENCY = "fnom";

// Reads a CSV point table into points appended to *sequence (rows after the header).
bool SEQ_LoadPointTable(const std::string& path, const std::string& dataFolder, Sequence* sequence,
                        SequenceProblem* problem);
// One CSV file as rows of cells, each row with the line it ends on. False with *problem.
struct CsvRow {
    int line = 0;
    std::vector<std::string> cells;
};
bool SEQ_ReadCsv(const std::string& path, std::vector<CsvRow>* rows, SequenceProblem* problem);

// Reads one point object (from the sequence file or a CSV row made into an object). `path` is its
// JSON path ("points[3]"; empty for a CSV row, whose fields are then named by their columns).
bool SEQ_ParsePoint(const nlohmann::ordered_json& object, const std::string& path,
                    const SequenceSource& source, const std::string& dataFolder,
                    const std::vector<SequenceNominal>& nominals, SequencePoint* point,
                    SequenceProblem* problem);

// The model words of the file format, by MapModel.
inline constexpr const char* SEQ_MODEL_NAMES[] = {"", "Q417", "6003", "6100"};

// A text of the catalogue in the operator's language; English before a language was chosen.
const char* SEQ_Text(int textId);

// Writes the whole journal again (after a record was added or dropped).
struct Journal;
bool SEQ_JournalWrite(const Journal& journal);

// How far the value a calibrator answers may lie from the one asked for and still be taken: its
// setting resolution (a depth computed from a Pst reads back with four decimals). A refusal that
// leaves the old value, or a clamp, lies further off.
inline constexpr double SEQ_RESOLUTION_RELATIVE = 1e-3;
inline constexpr double SEQ_RESOLUTION_ABSOLUTE = 1e-3;  // in the variable's own unit
