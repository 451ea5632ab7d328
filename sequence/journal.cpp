// The run journal: JSON lines, the whole file replaced atomically on every record.
#include "sequence/journal.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/fileio/atomic_file.h"
#include "sequence/sequence_internal.h"

using nlohmann::json;

namespace {

// Keeps the finished points of a run on disk and reads them back to resume it. The first line
// names the sequence and its hashes, and each further line holds one point with its readings.
// Beginning a journal writes the header alone, adding a point extends the list in memory, and both
// then write the file out from the Journal object. Reading checks the hashes against the loaded
// sequence before it rebuilds the results, and the rebuilt list tells which point is to run next.
constexpr int kJournalFormat = 1;

// dump without an indent stays on one line and escapes line breaks inside strings, which the
// line-by-line reader relies on.
std::string headerLine(const Journal& j) {
    return json{{"journal", kJournalFormat},
                {"sequence", j.sequencePath},
                {"sha256", j.sha256},
                {"point_table_sha256", j.pointTableSha256},
                {"started", j.started}}
        .dump();
}

std::string pointLine(const JournalPoint& p) {
    json readings = json::array();
    for (const SequenceResult& r : p.results) {
        json one{{"reading", r.reading}, {"read", r.read}};
        if (r.read) one["value"] = r.value;
        readings.push_back(one);
    }
    // One time stands for the whole point, taken from its first result; a point without readings
    // gets an empty one.
    const std::string finished = p.results.empty() ? "" : p.results.front().finished;
    return json{{"point", p.point}, {"finished", finished}, {"readings", readings}}.dump();
}

}  // namespace

bool SEQ_JournalWrite(const Journal& journal) {
    std::string text = headerLine(journal) + "\n";
    for (const JournalPoint& p : journal.done) text += pointLine(p) + "\n";
    return WriteFileAtomic(journal.path, text.data(), text.size());
}

bool SEQ_JournalBegin(const std::string& path, const Sequence& sequence, const std::string& started,
                      Journal* journal) {
    *journal = Journal{path, sequence.path, sequence.sha256, sequence.pointTableSha256, started, {}};
    return SEQ_JournalWrite(*journal);
}

bool SEQ_JournalAdd(Journal* journal, const JournalPoint& point) {
    // The point stays in the list even if the write fails, so the next successful write includes
    // it.
    journal->done.push_back(point);
    return SEQ_JournalWrite(*journal);
}

bool SEQ_JournalRead(const std::string& path, const Sequence& sequence, Journal* journal,
                     SequenceProblem* problem) {
    *journal = Journal{};
    journal->path = path;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        *problem = {path, 0, "", TEXT_SEQ_CANNOT_READ, path};
        return false;
    }
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.empty()) continue;
        const json record = json::parse(line, nullptr, false);
        const auto fail = [&](const char* field, int textId, const std::string& detail) {
            *problem = {path, number, field, textId, detail};
            return false;
        };
        if (!record.is_object()) return fail("", TEXT_SEQ_MALFORMED, line);
        if (number == 1) {
            if (!record.contains("sha256") || !record["sha256"].is_string() || !record.contains("sequence"))
                return fail("sha256", TEXT_SEQ_MISSING_FIELD, "");
            journal->sha256 = record["sha256"].get<std::string>();
            journal->sequencePath = record.value("sequence", "");
            journal->started = record.value("started", "");
            // Points are stored by index, so after an edit of the sequence the results could
            // belong to other points.
            if (journal->sha256 != sequence.sha256)
                return fail("sha256", TEXT_SEQ_CHANGED_SINCE_JOURNAL, sequence.path);
            // The points of a point table are the sequence's as much as those of the file.
            journal->pointTableSha256 = record.value("point_table_sha256", "");
            if (journal->pointTableSha256 != sequence.pointTableSha256)
                return fail("point_table_sha256", TEXT_SEQ_CHANGED_SINCE_JOURNAL, sequence.pointTable);
            continue;
        }
        if (!record.contains("point") || !record["point"].is_number_integer() ||
            !record.contains("readings") || !record["readings"].is_array())
            return fail("point", TEXT_SEQ_MISSING_FIELD, "");
        const int p = record["point"].get<int>();
        if (p < 0 || p >= static_cast<int>(sequence.points.size()))
            return fail("point", TEXT_SEQ_BAD_VALUE, std::to_string(p));
        const std::size_t readings = sequence.points[static_cast<std::size_t>(p)].readings.size();
        JournalPoint done{p, {}};
        // Together with the count check after the loop, this requires each reading exactly once:
        // for three readings, 0, 2, 2 fails as a duplicate and 0, 2 as incomplete.
        std::vector<bool> seen(readings, false);
        for (const json& one : record["readings"]) {
            if (!one.is_object() || !one.contains("reading") || !one["reading"].is_number_integer())
                return fail("readings", TEXT_SEQ_BAD_VALUE, one.dump());
            const int r = one["reading"].get<int>();
            if (r < 0 || r >= static_cast<int>(readings) || seen[static_cast<std::size_t>(r)])
                return fail("readings", TEXT_SEQ_BAD_VALUE, one.dump());
            seen[static_cast<std::size_t>(r)] = true;
            // A reading marked as read but without a numeric value is taken as not read.
            const bool read = one.value("read", false) && one.contains("value") && one["value"].is_number();
            const double value = read ? one["value"].get<double>() : 0;
            // The journal holds only the raw value, so the rest of the row is worked out again
            // from the sequence.
            SequenceResult row = SEQ_Result(sequence, p, r, read ? &value : nullptr);
            row.finished = record.value("finished", "");
            done.results.push_back(row);
        }
        if (done.results.size() != readings) return fail("readings", TEXT_SEQ_MISSING_FIELD, "");
        // Records may come in any order; once sorted, the result at index i belongs to reading i.
        std::sort(done.results.begin(), done.results.end(),
                  [](const SequenceResult& a, const SequenceResult& b) { return a.reading < b.reading; });
        // A point run again (Run from N) replaces its earlier record.
        std::erase_if(journal->done, [p](const JournalPoint& d) { return d.point == p; });
        journal->done.push_back(std::move(done));
    }
    if (number == 0) {
        *problem = {path, 0, "", TEXT_SEQ_MALFORMED, path};
        return false;
    }
    return true;
}

// Returns the lowest index missing, even between finished points: with 0, 1 and 3 done of 5 it is
// 2. When all are done the result is points, one past the last.
int SEQ_JournalFirstUnfinished(const Journal& journal, int points) {
    std::vector<bool> done(static_cast<std::size_t>(points > 0 ? points : 0), false);
    for (const JournalPoint& p : journal.done)
        if (p.point >= 0 && p.point < points) done[static_cast<std::size_t>(p.point)] = true;
    for (int i = 0; i < points; ++i)
        if (!done[static_cast<std::size_t>(i)]) return i;
    return points;
}
