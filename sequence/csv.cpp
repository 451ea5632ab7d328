// The CSV tables a sequence may use: the point table (one row per point, columns named as the
// point's fields: "name", "sheet", "channels.U1.amplitude", "readings.0.quantity") and the readings
// table of an unattended run ("point,quantity,value"). Parsed with libcsv.
#include <csv.h>

#include <cerrno>
#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>

#include "i18n/text_ids.h"
#include "sequence/runner.h"
#include "sequence/sequence_internal.h"

// Keys stay in file order, so that settings are written in the order they were typed.
using json = nlohmann::ordered_json;

namespace {

// Reads CSV text into rows of trimmed cells and turns those rows into sequence points or readings
// entries. The file goes line by line through libcsv, whose callbacks gather cells in the
// collector and hand over each row with its line number. The two loaders start from that row list,
// check its shape, and stop at the first bad row with the problem filled in. A row of the point
// table is first built as a JSON object and then parsed as a point.
struct CsvCollector {
    std::vector<CsvRow>* rows;
    std::vector<std::string> cells;
    // Number of the line being fed to the parser, counted from 1; a quoted cell that spans lines
    // gives its row the line where it ends.
    int line = 1;
};

void onField(void* data, std::size_t size, void* context) {
    auto* c = static_cast<CsvCollector*>(context);
    c->cells.emplace_back(static_cast<const char*>(data), size);
}
void onRow(int, void* context) {
    auto* c = static_cast<CsvCollector*>(context);
    c->rows->push_back({c->line, std::move(c->cells)});
    c->cells.clear();
}

// Trims blanks around a cell (libcsv keeps them inside quotes only).
std::string trimmed(const std::string& s) {
    const std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

}  // namespace

bool SEQ_ReadCsv(const std::string& path, std::vector<CsvRow>* rows, SequenceProblem* problem) {
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        *problem = {path, 0, "", TEXT_SEQ_CANNOT_READ, path};
        return false;
    }
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL) != 0) {
        *problem = {path, 0, "", TEXT_SEQ_CANNOT_READ, path};
        return false;
    }
    CsvCollector collector{rows, {}, 1};
    bool ok = true;
    // Line by line, so that a row's line is known when it ends.
    for (std::string line; ok && std::getline(in, line); ++collector.line) {
        // getline took the line break away; libcsv needs it to end the row, and a last line
        // without one gets it too.
        line += '\n';
        if (csv_parse(&parser, line.data(), line.size(), onField, onRow, &collector) != line.size())
            ok = false;
    }
    if (ok && csv_fini(&parser, onField, onRow, &collector) != 0) ok = false;
    if (!ok) *problem = {path, collector.line, "", TEXT_SEQ_MALFORMED, csv_strerror(csv_error(&parser))};
    csv_free(&parser);
    for (CsvRow& row : *rows)
        for (std::string& cell : row.cells) cell = trimmed(cell);
    return ok;
}

// Appends to the sequence's points, so those from rows before a bad one remain there on failure.
// The nominals must be loaded already, as the points are parsed with them.
bool SEQ_LoadPointTable(const std::string& path, const std::string& dataFolder, Sequence* sequence,
                        SequenceProblem* problem) {
    std::vector<CsvRow> rows;
    if (!SEQ_ReadCsv(path, &rows, problem)) return false;
    if (rows.empty()) {
        *problem = {path, 1, "", TEXT_SEQ_MISSING_FIELD, "name, sheet"};
        return false;
    }
    const std::vector<std::string>& header = rows.front().cells;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        if (row.cells.size() == 1 && row.cells[0].empty()) continue;  // a blank line
        // A shorter row is accepted and its missing cells count as empty; a longer one has cells
        // without a column name.
        if (row.cells.size() > header.size()) {
            *problem = {path, row.line, "", TEXT_SEQ_MALFORMED,
                        std::to_string(row.cells.size()) + " > " + std::to_string(header.size())};
            return false;
        }
        // The row as a point object: each column's name is the field's path; "readings.N" is a list.
        json point = json::object();
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            // An empty cell leaves its field out of the object instead of setting it to empty
            // text.
            if (row.cells[c].empty()) continue;
            json* at = &point;
            std::string column = header[c], parent;
            // Walks the column name part by part, going one level deeper each time:
            // "channels.U1.amplitude" is cut at 8 and 11, and the cell ends up in
            // point["channels"]["U1"]["amplitude"].
            for (std::size_t start = 0;;) {
                const std::size_t dot = column.find('.', start);
                const std::string part = column.substr(start, dot == std::string::npos ? dot : dot - start);
                if (parent == "readings") {
                    std::size_t index = 0;
                    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), index);
                    // The whole part must be a number below 64, so "1x", "-1" and "64" are
                    // refused; the limit also keeps one column from growing a huge list.
                    if (ec != std::errc() || end != part.data() + part.size() || index >= 64) {
                        *problem = {path, row.line, column, TEXT_SEQ_UNKNOWN_KEY, column};
                        return false;
                    }
                    // The list is grown before an element's address is taken, because push_back
                    // may move the elements. "readings.2.quantity" alone gives three objects, the
                    // first two empty.
                    if (!at->is_array()) *at = json::array();
                    while (at->size() <= index) at->push_back(json::object());
                    at = &(*at)[index];
                } else {
                    if (!at->is_object()) *at = json::object();
                    at = &(*at)[part];
                }
                parent = part;
                if (dot == std::string::npos) break;
                start = dot + 1;
            }
            *at = row.cells[c];
        }
        SequenceSource source;
        source.file = path;
        source.defaultLine = row.line;
        SequencePoint p;
        if (!SEQ_ParsePoint(point, "", source, dataFolder, sequence->nominals, &p, problem)) return false;
        sequence->points.push_back(std::move(p));
    }
    return true;
}

bool SEQ_LoadReadings(const std::string& path, ReadingsTable* table, SequenceProblem* problem) {
    table->entries.clear();
    std::vector<CsvRow> rows;
    if (!SEQ_ReadCsv(path, &rows, problem)) return false;
    static constexpr const char* kColumns[] = {"point", "quantity", "value"};
    if (rows.empty() || rows[0].cells.size() != 3 || rows[0].cells[0] != kColumns[0] ||
        rows[0].cells[1] != kColumns[1] || rows[0].cells[2] != kColumns[2]) {
        *problem = {path, 1, "", TEXT_SEQ_MISSING_FIELD, "point,quantity,value"};
        return false;
    }
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        if (row.cells.size() == 1 && row.cells[0].empty()) continue;
        if (row.cells.size() != 3) {
            *problem = {path, row.line, "", TEXT_SEQ_MALFORMED, std::to_string(row.cells.size())};
            return false;
        }
        ReadingsEntry e{row.cells[0], row.cells[1], 0};
        const std::string& v = row.cells[2];
        const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), e.value);
        // The whole cell must be one finite number: "1.5V" leaves a rest, an empty cell has no
        // number, and from_chars accepts "inf" and "nan", which isfinite refuses.
        if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(e.value)) {
            *problem = {path, row.line, kColumns[2], TEXT_SEQ_BAD_VALUE, v};
            return false;
        }
        table->entries.push_back(std::move(e));
    }
    return true;
}
