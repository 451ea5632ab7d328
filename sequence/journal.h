#pragma once
// The run journal: JSON lines beside the results, one record per finished point, so that a run cut
// short resumes at its first unfinished point. The first line names the sequence and its SHA-256.
// Every write replaces the whole file atomically (platform/fileio), so no line is ever torn.
#include <string>
#include <vector>

#include "sequence/sequence.h"
#include "sequence/verdict.h"

inline constexpr const char* SEQ_JOURNAL_NAME = "journal.jsonl";

struct JournalPoint {
    int point = 0;
    std::vector<SequenceResult> results;  // the point's readings as finished
};
struct Journal {
    std::string path;
    std::string sequencePath;
    std::string sha256;
    std::string pointTableSha256;  // empty when the sequence has no point table
    std::string started;           // local time of the run's start
    std::vector<JournalPoint> done;
};

// Starts a new journal at `path` for `sequence` (replacing one there). False when unwritable.
bool SEQ_JournalBegin(const std::string& path, const Sequence& sequence, const std::string& started,
                      Journal* journal);
// Adds a finished point and writes the journal. False when unwritable (the record stays in memory).
bool SEQ_JournalAdd(Journal* journal, const JournalPoint& point);
// Reads a journal and checks it belongs to `sequence`: a different hash is refused
// (TEXT_SEQ_CHANGED_SINCE_JOURNAL). False with *problem on any fault.
bool SEQ_JournalRead(const std::string& path, const Sequence& sequence, Journal* journal,
                     SequenceProblem* problem);
// The first point no record finishes: where a resumed run starts.
int SEQ_JournalFirstUnfinished(const Journal& journal, int points);
