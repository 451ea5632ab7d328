// Loading a sequence file: JSON through nlohmann-json, with the line of every key kept so that a
// fault names the file, the line and the field.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

#include "config/config.h"
#include "editors/flicker_tables.h"
#include "i18n/text_ids.h"
#include "map/map.h"
#include "sequence/expression.h"
#include "sequence/sequence_internal.h"

// Keys stay in file order, so that settings are written in the order they were typed.
using json = nlohmann::ordered_json;

namespace {

// A character iterator that counts the line breaks it passes, so that the parser's callback knows
// the line of the token it reports.
struct LineCountingIterator {
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;
    // Position in a text owned by the caller, which must outlive every copy of the iterator.
    const char* at = nullptr;
    // The counter is shared by pointer: the parser copies iterators freely, and all copies have to
    // report to the one int the tracker reads.
    int* line = nullptr;
    reference operator*() const { return *at; }
    LineCountingIterator& operator++() {
        // A break counts when it is passed, not when it is read, so the counter moves on only once
        // the break has been consumed.
        if (*at == '\n') ++*line;
        ++at;
        return *this;
    }
    // The copy is taken before the step and is not itself advanced, so a break is counted once
    // here. Advancing two copies over the same text would count its breaks twice.
    LineCountingIterator operator++(int) {
        LineCountingIterator before = *this;
        ++*this;
        return before;
    }
    // Compares positions only, since the begin and end iterators share one counter.
    bool operator==(const LineCountingIterator& other) const { return at == other.at; }
};

// Builds the JSON path of each value as the parser reports it and notes its line; refuses a key
// given twice in one object (the parser would keep only the last).
struct PathTracker {
    // One open object or array. The stack of frames mirrors the nesting at the point the parser
    // has reached.
    struct Frame {
        std::string path;
        bool array = false;
        // Index of the next array element; childPath moves it on.
        int count = 0;
        // The key last reported in this object, whose value comes next.
        std::string key;
        // Keys seen so far in this object, kept to spot a repeat. The set is per frame, so the
        // same key in two sibling objects is no duplicate.
        std::set<std::string> keys;
    };
    std::vector<Frame> frames;
    // The counter the iterators advance; read at each event, so it must outlive the parse.
    const int* line = nullptr;
    SequenceSource* source = nullptr;
    std::string duplicate;  // path of a repeated key
    int duplicateLine = 0;

    // Path of the value now starting, empty for the root. In an array this also uses up an index,
    // so it must be called exactly once per element: the third element of "points" gives
    // "points[2]", and a second call for it would shift all that follow.
    std::string childPath() {
        if (frames.empty()) return {};
        Frame& f = frames.back();
        if (f.array) return f.path + "[" + std::to_string(f.count++) + "]";
        return f.path.empty() ? f.key : f.path + "." + f.key;
    }
    // emplace leaves an existing entry alone, so a field keeps the line of its key even when its
    // object or array opens on a later line.
    void note(const std::string& path) { source->lines.emplace(path, *line); }

    // Called by the parser for each token of structure. It only records and returns true in every
    // case, because false would make the parser drop the value.
    bool event(json::parse_event_t e, const json& parsed) {
        switch (e) {
            case json::parse_event_t::object_start:
            case json::parse_event_t::array_start: {
                // The path has to be taken before the push, while the parent is still the top
                // frame.
                const std::string path = childPath();
                note(path);
                frames.push_back({path, e == json::parse_event_t::array_start, 0, {}, {}});
                break;
            }
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                if (!frames.empty()) frames.pop_back();
                break;
            case json::parse_event_t::key: {
                // A key is reported only inside an object, so a frame is open here.
                Frame& f = frames.back();
                f.key = parsed.get<std::string>();
                const std::string path = f.path.empty() ? f.key : f.path + "." + f.key;
                // insert reports false for a key already there. Only the first repeat in the file
                // is kept; the load is refused later, once parsing has ended.
                if (!f.keys.insert(f.key).second && duplicate.empty()) {
                    duplicate = path;
                    duplicateLine = *line;
                }
                note(path);
                break;
            }
            case json::parse_event_t::value:
                // A plain value in an object was noted at its key. In an array there is no key, so
                // the element is noted here, which also advances the index.
                if (!frames.empty() && frames.back().array) note(childPath());
                break;
        }
        return true;
    }
};

int lineAt(const std::string& text, std::size_t byte) {
    // Clamped, because a fault at the end of the input can be reported past the last byte.
    const std::size_t end = std::min(byte, text.size());
    return 1 +
           static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

// The reading side: every check of a field, failing with the file, line and field.
struct Reader {
    // Held by reference, so the source must outlive the reader.
    const SequenceSource& source;
    SequenceProblem* problem;
    // Names that expressions may use; null while the top level of a sequence is read.
    const std::vector<SequenceNominal>* nominals = nullptr;

    // Fills in the problem, if the caller wants one, and returns false every time, so that a check
    // can be written as "condition || fail(...)". A path that was never noted, such as a missing
    // field, gets the line of its nearest noted parent.
    bool fail(const std::string& path, int textId, const std::string& detail = {}) const {
        if (problem) {
            problem->file = source.file;
            problem->line = source.lineOf(path);
            problem->field = path;
            problem->textId = textId;
            problem->detail = detail;
        }
        return false;
    }
    static std::string join(const std::string& path, const std::string& key) {
        return path.empty() ? key : path + "." + key;
    }
    bool object(const json& v, const std::string& path) const {
        return v.is_object() || fail(path, TEXT_SEQ_BAD_VALUE, v.dump());
    }
    // Every key of `v` is one of `allowed`.
    bool keys(const json& v, const std::string& path, std::initializer_list<const char*> allowed) const {
        // Success also proves that v is an object, so callers may use contains on it without a
        // further test.
        if (!object(v, path)) return false;
        for (const auto& [key, value] : v.items()) {
            bool known = false;
            for (const char* a : allowed) known = known || key == a;
            if (!known) return fail(join(path, key), TEXT_SEQ_UNKNOWN_KEY, key);
        }
        return true;
    }
    // False rather than an exception when v is no object.
    bool has(const json& v, const char* key) const { return v.is_object() && v.contains(key); }
    bool required(const json& v, const std::string& path, const char* key) const {
        return has(v, key) || fail(join(path, key), TEXT_SEQ_MISSING_FIELD);
    }
    // *out is untouched on failure, so a default stays in place.
    bool text(const json& v, const std::string& path, std::string* out) const {
        if (!v.is_string()) return fail(path, TEXT_SEQ_BAD_VALUE, v.dump());
        *out = v.get<std::string>();
        return true;
    }
    // A number, or a text holding an expression over the nominals.
    bool number(const json& v, const std::string& path, SequenceNumber* out) const {
        // A typed number is taken as it stands; only the result of an expression is rounded below.
        if (v.is_number()) {
            out->value = v.get<double>();
            out->text = v.dump();
            return std::isfinite(out->value) || fail(path, TEXT_SEQ_BAD_VALUE, v.dump());
        }
        if (!v.is_string()) return fail(path, TEXT_SEQ_BAD_VALUE, v.dump());
        out->text = v.get<std::string>();
        std::string error;
        // Without nominals an expression may still hold plain arithmetic, but a name in it finds
        // nothing.
        static const std::vector<SequenceNominal> kNone;
        if (!SEQ_Evaluate(out->text, nominals ? *nominals : kNone, &out->value, &error))
            return fail(path, TEXT_SEQ_BAD_EXPRESSION, "\"" + out->text + "\": " + error);
        // 0.52 * 230 is 119.60000000000001 in binary: the instrument would read back 119.6 and
        // the setting look as if it had not taken. Twelve digits are more than any calibrator sets.
        char rounded[32];
        // The longest result, sign and exponent included, is well under 32 characters. snprintf
        // and strtod follow the same locale, so they agree on the decimal separator.
        std::snprintf(rounded, sizeof rounded, "%.12g", out->value);
        out->value = std::strtod(rounded, nullptr);
        return true;
    }
    // Both limits are inclusive, and *out is written only when the value passes, so an optional
    // field keeps its default on a fault.
    bool number(const json& v, const std::string& path, double* out, double low = -HUGE_VAL,
                double high = HUGE_VAL) const {
        SequenceNumber n;
        if (!number(v, path, &n)) return false;
        // Written as a negated range so that NaN, for which every comparison is false, is refused
        // too.
        if (!(n.value >= low && n.value <= high)) return fail(path, TEXT_SEQ_BAD_VALUE, n.text);
        *out = n.value;
        return true;
    }
    // Expressions are accepted as well: "0.5 * 4" gives 2 and passes, while 2.5 fails. *out is
    // already set when the whole-number test fails, so callers must not use it after false.
    bool integer(const json& v, const std::string& path, double* out, double low, double high) const {
        if (!number(v, path, out, low, high)) return false;
        return *out == std::floor(*out) || fail(path, TEXT_SEQ_BAD_VALUE, v.dump());
    }
    // true / false; a CSV cell may say true, false, 1, 0, on or off.
    bool boolean(const json& v, const std::string& path, bool* out) const {
        // A JSON 1 or 0 without quotes is refused; only the texts below stand in for true and
        // false.
        if (v.is_boolean()) {
            *out = v.get<bool>();
            return true;
        }
        if (v.is_string()) {
            const std::string s = v.get<std::string>();
            // The comma operator stores the value and returns true, meaning that the field was
            // read, not that it holds true.
            for (const char* yes : {"true", "1", "on"})
                if (s == yes) return *out = true, true;
            // Stores false, then negates it to return success.
            for (const char* no : {"false", "0", "off"})
                if (s == no) return !(*out = false);
        }
        return fail(path, TEXT_SEQ_BAD_VALUE, v.dump());
    }
    // One of `words`; *out gets its index.
    bool word(const json& v, const std::string& path, std::initializer_list<const char*> words,
              int* out) const {
        std::string s;
        if (!text(v, path, &s)) return false;
        int i = 0;
        // The index is the result, so the order of the words at each call is part of its meaning.
        // Matching is exact, including case.
        for (const char* w : words) {
            if (s == w) return *out = i, true;
            ++i;
        }
        return fail(path, TEXT_SEQ_BAD_VALUE, s);
    }
};

// Where a field of the point goes: a map variable, and the sheets that have it.
constexpr unsigned sheetBit(int tab) {
    // The tab number must be below the width of unsigned, or the shift is undefined.
    return 1u << tab;
}
// One bit for each tab: six tabs would give 0x3f.
constexpr unsigned kAllSheets = (1u << MAP_TABS) - 1;

// Collects the settings of one point. Its sheet must be set before the builder is used, since
// onSheet tests against it.
struct PointBuilder {
    const Reader& r;
    SequencePoint* point;
    // Appends without looking for an earlier setting of the same variable. Returns true every time
    // so that it can end a chain of checks.
    bool add(const std::string& path, int id, int channel, double value) {
        SequenceSetting s;
        s.id = id;
        s.channel = channel;
        s.value = value;
        s.field = path;
        s.line = r.source.lineOf(path);
        point->settings.push_back(s);
        return true;
    }
    // A key that exists only on other sheets is reported as unknown, with the name of the point's
    // sheet as the detail.
    bool onSheet(const std::string& path, unsigned sheets) const {
        return (sheets & sheetBit(point->sheet)) != 0 ||
               r.fail(path, TEXT_SEQ_UNKNOWN_KEY, std::string("(") + SEQ_SheetName(point->sheet) + ")");
    }
    // The checks run left to right and nothing is added unless all pass. MAP_NO_VARIABLE yields
    // false without filling in a problem, so a caller whose sheet may lack the variable tests for
    // that first and reports it itself.
    bool numberTo(const json& v, const std::string& path, int id, int channel, unsigned sheets,
                  double low = -HUGE_VAL) {
        double value = 0;
        return onSheet(path, sheets) && id != MAP_NO_VARIABLE && r.number(v, path, &value, low) &&
               add(path, id, channel, value);
    }
};

// The position of a word is the value written to VAR_MOD_SHAPE: "off" is 0, "sine" 1, "rectangle"
// 2. Reordering the words changes what is set.
constexpr const char* kShapes[] = {"off", "sine", "rectangle"};
// Stops the build when the map gains or loses a shape. shapeTo lists the words one by one and has
// to be changed along with the array.
static_assert(std::size(kShapes) == MAP_MOD_SHAPES);

bool shapeTo(PointBuilder& b, const json& v, const std::string& path, int channel, unsigned sheets) {
    int shape = 0;
    return b.onSheet(path, sheets) && b.r.word(v, path, {kShapes[0], kShapes[1], kShapes[2]}, &shape) &&
           b.add(path, VAR_MOD_SHAPE, channel, shape);
}

// The Pst of a flicker channel, turned into the modulation depth once the point's rate is known.
struct PstWish {
    // Kept so that a fault found later, and the setting itself, still point to the pst field.
    std::string path;
    int channel;
    double pst;
};

// Turns the keys of one channel into settings, in file order. A Pst is only noted in *pst, because
// its depth depends on the rate and lamp of the whole point, which SEQ_ParsePoint applies after
// all channels are read.
bool parseChannel(PointBuilder& b, const json& v, const std::string& path, int ch,
                  std::vector<PstWish>* pst) {
    const Reader& r = b.r;
    if (!r.keys(v, path,
                {"amplitude", "phase", "on", "harmonics", "modulation", "flicker", "dip", "interharmonic"}))
        return false;
    // The variables for amplitude, phase and on differ by sheet, so they come from the block of
    // the point's sheet.
    const MapTabBlock& block = MAP_TAB_BLOCKS[b.point->sheet];
    const unsigned harmonicSheets = sheetBit(TAB_HARMONIC);
    for (const auto& [key, value] : v.items()) {
        const std::string at = Reader::join(path, key);
        bool ok = true;
        if (key == "amplitude") {
            ok = b.numberTo(value, at, block.amplitude, ch, kAllSheets);
        } else if (key == "phase") {
            // A sheet without a phase variable gets a proper fault here; numberTo would fail
            // without one.
            ok = block.phase != MAP_NO_VARIABLE ? b.numberTo(value, at, block.phase, ch, kAllSheets)
                                                : r.fail(at, TEXT_SEQ_UNKNOWN_KEY, "(DC)");
        } else if (key == "on") {
            bool on = false;
            ok = r.boolean(value, at, &on) && b.add(at, block.on, ch, on ? 1 : 0);
        } else if (key == "harmonics") {
            ok = b.onSheet(at, harmonicSheets) && r.object(value, at);
            // ok stands in the condition so that the first fault ends the loop, and so that a
            // value that is no object is never walked.
            for (auto it = value.begin(); ok && it != value.end(); ++it) {
                const std::string order = Reader::join(at, it.key());
                int n = 0;
                // The key must be a whole decimal number from 2 to MAP_HARMONICS. "3x" stops short
                // of the end and "abc" gives an error code; "1" is refused because the range
                // starts at 2.
                const auto [end, ec] = std::from_chars(it.key().data(), it.key().data() + it.key().size(), n);
                if (ec != std::errc() || end != it.key().data() + it.key().size() || n < 2 ||
                    n > MAP_HARMONICS) {
                    ok = r.fail(order, TEXT_SEQ_UNKNOWN_KEY, it.key());
                    break;
                }
                ok = r.keys(*it, order, {"amplitude", "phase"});
                // Variables of successive orders follow one another from order 1, so order 3 goes
                // to VAR_HARMONIC + 2. The phases below are laid out the same way.
                if (ok && it->contains("amplitude"))
                    ok = b.numberTo((*it)["amplitude"], order + ".amplitude", VAR_HARMONIC + n - 1, ch,
                                    harmonicSheets);
                if (ok && it->contains("phase"))
                    ok = b.numberTo((*it)["phase"], order + ".phase", VAR_HARMONIC_PHASE + n - 1, ch,
                                    harmonicSheets);
            }
        } else if (key == "modulation") {
            const unsigned sheets = sheetBit(TAB_HARMONIC);
            ok = b.onSheet(at, sheets) && r.keys(value, at, {"shape", "depth", "duty"});
            if (ok && value.contains("shape")) ok = shapeTo(b, value["shape"], at + ".shape", ch, sheets);
            if (ok && value.contains("depth"))
                ok = b.numberTo(value["depth"], at + ".depth", VAR_MOD_DEPTH, ch, sheets);
            if (ok && value.contains("duty"))
                ok = b.numberTo(value["duty"], at + ".duty", VAR_MOD_DUTY, ch, sheets);
        } else if (key == "flicker") {
            // Shape and depth go to the same variables as under "modulation"; the sheet decides
            // which of the two keys is allowed, so they cannot meet in one point.
            const unsigned sheets = sheetBit(TAB_FLICKER);
            ok = b.onSheet(at, sheets) && r.keys(value, at, {"shape", "depth", "pst"});
            // Both would set VAR_MOD_DEPTH, so giving the two together is refused rather than
            // letting one win.
            if (ok && value.contains("depth") && value.contains("pst"))
                ok = r.fail(at + ".pst", TEXT_SEQ_BAD_VALUE, "depth + pst");
            if (ok && value.contains("shape")) ok = shapeTo(b, value["shape"], at + ".shape", ch, sheets);
            if (ok && value.contains("depth"))
                ok = b.numberTo(value["depth"], at + ".depth", VAR_MOD_DEPTH, ch, sheets);
            // Only checked and stored here, with zero as the lowest value.
            if (ok && value.contains("pst")) {
                double p = 0;
                ok = r.number(value["pst"], at + ".pst", &p, 0);
                if (ok) pst->push_back({at + ".pst", ch, p});
            }
        } else if (key == "dip") {
            const unsigned sheets = sheetBit(TAB_DIP_SWELL);
            ok = b.onSheet(at, sheets) && r.keys(value, at, {"level", "angle"});
            if (ok && value.contains("level"))
                ok = b.numberTo(value["level"], at + ".level", VAR_DIP_AMPLITUDE2, ch, sheets);
            if (ok && value.contains("angle"))
                ok = b.numberTo(value["angle"], at + ".angle", VAR_DIP_ANGLE, ch, sheets);
        } else if (key == "interharmonic") {
            const unsigned sheets = sheetBit(TAB_INTERHARMONIC);
            ok = b.onSheet(at, sheets) && r.keys(value, at, {"amplitude"});
            if (ok && value.contains("amplitude"))
                ok = b.numberTo(value["amplitude"], at + ".amplitude", VAR_INTER_AMPLITUDE2, ch, sheets);
        }
        // The problem was filled in where the check failed. Settings added before it stay in the
        // point, so a point is of no use after false.
        if (!ok) return false;
    }
    return true;
}

// The dip timing of the whole point, stored under channel 0; the level and angle of each channel
// are read by parseChannel.
bool parseDip(PointBuilder& b, const json& v, const std::string& path) {
    const Reader& r = b.r;
    if (!b.onSheet(path, sheetBit(TAB_DIP_SWELL)) ||
        !r.keys(v, path, {"t1", "t2", "t3", "t4", "t5", "repeat", "sync", "input"}))
        return false;
    static constexpr const char* kTimes[] = {"t1", "t2", "t3", "t4", "t5"};
    // The five times are consecutive variables, so "t3" goes to VAR_DIP_TIME1 + 2. Negative times
    // are refused. kAllSheets is enough because the sheet was checked on entry.
    for (int i = 0; i < 5; ++i)
        if (v.contains(kTimes[i]) &&
            !b.numberTo(v[kTimes[i]], Reader::join(path, kTimes[i]), VAR_DIP_TIME1 + i, 0, kAllSheets, 0))
            return false;
    double n = 0;
    if (v.contains("repeat")) {
        // The upper limit of 1e9 still fits a 32-bit int.
        if (!r.integer(v["repeat"], path + ".repeat", &n, 0, 1e9)) return false;
        b.add(path + ".repeat", VAR_DIP_REPEAT, 0, n);
    }
    if (v.contains("input")) {
        if (!r.integer(v["input"], path + ".input", &n, 0, 1e9)) return false;
        b.add(path + ".input", VAR_DIP_INPUT, 0, n);
    }
    if (v.contains("sync")) {
        bool on = false;
        if (!r.boolean(v["sync"], path + ".sync", &on)) return false;
        b.add(path + ".sync", VAR_DIP_SYNC, 0, on ? 1 : 0);
    }
    return true;
}

bool parseReading(const Reader& r, const json& v, const std::string& path, SequenceReading* out) {
    // The required fields are tested before they are read, because operator[] on a const json with
    // an absent key is undefined. The order of this chain matters.
    if (!r.keys(v, path, {"quantity", "unit", "nominal", "tolerance", "tolerance_percent", "uncertainty"}) ||
        !r.required(v, path, "quantity") || !r.required(v, path, "nominal") ||
        !r.text(v["quantity"], path + ".quantity", &out->quantity) ||
        !r.number(v["nominal"], path + ".nominal", &out->nominal))
        return false;
    // An empty quantity counts as missing.
    if (out->quantity.empty()) return r.fail(path + ".quantity", TEXT_SEQ_MISSING_FIELD);
    if (v.contains("unit") && !r.text(v["unit"], path + ".unit", &out->unit)) return false;
    const bool absolute = v.contains("tolerance"), relative = v.contains("tolerance_percent");
    // Exactly one of the two must be given. Equal flags mean both, a bad value, or neither, a
    // missing field.
    if (absolute == relative)
        return r.fail(path + ".tolerance", absolute ? TEXT_SEQ_BAD_VALUE : TEXT_SEQ_MISSING_FIELD,
                      absolute ? "tolerance + tolerance_percent" : "");
    out->toleranceKind = relative ? SEQ_TOLERANCE_RELATIVE : SEQ_TOLERANCE_ABSOLUTE;
    const char* key = relative ? "tolerance_percent" : "tolerance";
    // A percentage is stored as typed, so 0.5 stays 0.5; toleranceKind tells how to read it.
    if (!r.number(v[key], Reader::join(path, key), &out->tolerance, 0)) return false;
    if (v.contains("uncertainty") && !r.number(v["uncertainty"], path + ".uncertainty", &out->uncertainty, 0))
        return false;
    out->line = r.source.lineOf(path);
    return true;
}

// A path inside the data folder, or empty when it would leave it (an absolute path, "..", or a
// link pointing out).
std::string insideFolder(const std::string& folder, const std::string& relative) {
    namespace fs = std::filesystem;
    const fs::path rel(relative);
    // On Windows a path such as "C:x" is not absolute but names a drive, and joining it could
    // replace the base; has_root_name catches that.
    if (relative.empty() || rel.is_absolute() || rel.has_root_name()) return {};
    std::error_code ec;
    // Resolves links and ".." in the part that exists, so both paths are compared in their real
    // form. An empty folder means the current directory.
    const fs::path base = fs::weakly_canonical(fs::absolute(folder.empty() ? "." : folder, ec), ec);
    if (ec) return {};
    const fs::path full = fs::weakly_canonical(base / rel, ec);
    if (ec) return {};
    // Compares whole path components, not characters: with the folder /data, "/data2/x" does not
    // count as inside. Every component of the base must match and at least one must follow, so the
    // folder itself is refused as well.
    const auto [b, f] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
    if (b != base.end() || f == full.end()) return {};
    return full.string();
}

}  // namespace

// Looks up the path, then its parents in turn. For a missing "points[2].name" it tries
// "points[2]", then "points", then the root, and returns defaultLine if none was noted.
int SequenceSource::lineOf(const std::string& path) const {
    std::string p = path;
    for (;;) {
        if (const auto it = lines.find(p); it != lines.end()) return it->second;
        if (p.empty()) return defaultLine;
        const std::size_t cut = p.find_last_of(".[");
        // Cutting at "." or "[" removes the last key or index. A path with neither becomes empty,
        // which ends the loop on the next pass.
        p.erase(cut == std::string::npos ? 0 : cut);
    }
}

// An index that is no tab gives an empty string, not null, so callers can join the result to other
// text.
const char* SEQ_SheetName(int sheet) {
    return MapIsTab(sheet) ? SEQ_SHEET_NAMES[sheet] : "";
}

// Reads one point and appends to *point, which should be fresh. The sheet is read first because it
// decides which fields are allowed and which variables they set; the Pst wishes come after the
// channels because they need rate, lamp and supply. After false *point may be partly filled.
bool SEQ_ParsePoint(const json& v, const std::string& path, const SequenceSource& source,
                    const std::string& dataFolder, const std::vector<SequenceNominal>& nominals,
                    SequencePoint* point, SequenceProblem* problem) {
    Reader r{source, problem, &nominals};
    // An empty path means the point is the root of its source, so its fields carry no prefix.
    const std::string prefix = path.empty() ? "" : path + ".";
    if (!r.keys(v, path,
                {"name", "sheet", "preset", "frequency", "modulation_frequency", "interharmonic_frequency",
                 "flicker_rate", "flicker_lamp", "dip", "channels", "settle", "dwell", "readings", "note"}) ||
        !r.required(v, path, "name") || !r.required(v, path, "sheet") ||
        !r.text(v["name"], prefix + "name", &point->name))
        return false;
    if (v.contains("note") && !r.text(v["note"], prefix + "note", &point->note)) return false;
    point->file = source.file;
    point->line = source.lineOf(path);
    int sheet = 0;
    // The index of the word is used directly as the tab number, so the names must stay in tab
    // order.
    if (!r.word(v["sheet"], prefix + "sheet",
                {SEQ_SHEET_NAMES[0], SEQ_SHEET_NAMES[1], SEQ_SHEET_NAMES[2], SEQ_SHEET_NAMES[3],
                 SEQ_SHEET_NAMES[4], SEQ_SHEET_NAMES[5]},
                &sheet))
        return false;
    point->sheet = sheet;
    if (v.contains("preset")) {
        std::string relative;
        if (!r.text(v["preset"], prefix + "preset", &relative)) return false;
        // The resolved path is kept in the point, while faults show the text as typed.
        point->preset = insideFolder(dataFolder, relative);
        if (point->preset.empty()) return r.fail(prefix + "preset", TEXT_SEQ_PRESET_OUTSIDE, relative);
        std::error_code ec;
        // The size must match exactly. If it cannot be read, file_size returns the largest value
        // of its type, which fails the comparison too.
        if (!std::filesystem::is_regular_file(point->preset, ec) ||
            std::filesystem::file_size(point->preset, ec) != MAP_FILE_SIZE)
            return r.fail(prefix + "preset", TEXT_SEQ_PRESET_MISSING, relative);
    }
    if (v.contains("settle") && !r.number(v["settle"], prefix + "settle", &point->settle, 0)) return false;
    if (v.contains("dwell") && !r.number(v["dwell"], prefix + "dwell", &point->dwell, 0)) return false;

    PointBuilder b{r, point};
    const MapTabBlock& block = MAP_TAB_BLOCKS[sheet];
    if (v.contains("frequency")) {
        // Checked here because numberTo reports no problem for a missing variable.
        if (block.frequency == MAP_NO_VARIABLE)
            return r.fail(prefix + "frequency", TEXT_SEQ_UNKNOWN_KEY, "(DC)");
        if (!b.numberTo(v["frequency"], prefix + "frequency", block.frequency, 0, kAllSheets)) return false;
    }
    if (v.contains("modulation_frequency") &&
        !b.numberTo(v["modulation_frequency"], prefix + "modulation_frequency", VAR_MOD_FREQUENCY, 0,
                    sheetBit(TAB_HARMONIC)))
        return false;
    if (v.contains("interharmonic_frequency") &&
        !b.numberTo(v["interharmonic_frequency"], prefix + "interharmonic_frequency", VAR_INTER_FREQUENCY2, 0,
                    sheetBit(TAB_INTERHARMONIC)))
        return false;
    double cpm = 0, lamp = SEQ_DEFAULT_LAMP;
    const bool hasRate = v.contains("flicker_rate");
    if (hasRate) {
        const std::string at = prefix + "flicker_rate";
        if (!b.onSheet(at, sheetBit(TAB_FLICKER)) || !r.number(v["flicker_rate"], at, &cpm, 0)) return false;
        // The variable holds a frequency while the field gives changes per minute; dividing by the
        // changes at a frequency of 1 converts between them. This is the variable of
        // modulation_frequency, but that key is confined to another sheet.
        b.add(at, VAR_MOD_FREQUENCY, 0, cpm / FLICK_ChangesPerMinute(1.0));
    }
    if (v.contains("flicker_lamp")) {
        const std::string at = prefix + "flicker_lamp";
        if (!b.onSheet(at, sheetBit(TAB_FLICKER)) || !r.number(v["flicker_lamp"], at, &lamp)) return false;
        // Only the two lamps of the tables are accepted, and the comparison is exact.
        if (lamp != FLICK_LAMP_120 && lamp != FLICK_LAMP_230)
            return r.fail(at, TEXT_SEQ_BAD_VALUE, v["flicker_lamp"].dump());
    }
    if (v.contains("dip") && !parseDip(b, v["dip"], prefix + "dip")) return false;
    std::vector<PstWish> pst;
    if (v.contains("channels")) {
        const json& channels = v["channels"];
        const std::string at = prefix + "channels";
        if (!r.keys(channels, at, {"U1", "U2", "U3", "I1", "I2", "I3"})) return false;
        // Goes by channel number, not file order, so settings of a lower channel come first
        // however the file is written.
        for (int ch = 0; ch < MAP_CHANNELS; ++ch)
            if (channels.contains(SEQ_CHANNEL_NAMES[ch]) &&
                !parseChannel(b, channels[SEQ_CHANNEL_NAMES[ch]], at + "." + SEQ_CHANNEL_NAMES[ch], ch, &pst))
                return false;
    }
    // The Pst = 1 table the operator chose in Options; its edition 2 has a column per mains frequency.
    double supply = SEQ_DEFAULT_SUPPLY;
    // The supply frequency is taken from the default, then the nominal of that name, then the
    // point's own frequency, each replacing the one before.
    if (r.nominals != nullptr)
        for (const SequenceNominal& n : *r.nominals)
            if (n.name == SEQ_NOMINAL_FREQUENCY) supply = n.value;
    // Read again because the setting made above does not hand its value back. Only a Pst needs it,
    // and here a negative frequency is refused.
    if (!pst.empty() && v.contains("frequency") &&
        !r.number(v["frequency"], prefix + "frequency", &supply, 0))
        return false;
    const int edition = FLICK_Edition(config.flickerEdition);
    for (const PstWish& w : pst) {
        // Without a rate there is no table entry to scale, so a Pst requires flicker_rate.
        if (!hasRate) return r.fail(prefix + "flicker_rate", TEXT_SEQ_MISSING_FIELD);
        // Pst grows in proportion to the relative change; the depth d gives the change 200 d / (100 + d).
        const double relative = w.pst * FLICK_FindIn(edition, supply, cpm, lamp);
        // Negated so that NaN is refused along with values at or over the limit.
        if (!(relative < FLICK_RELATIVE_LIMIT))
            return r.fail(w.path, TEXT_SEQ_BAD_VALUE, std::to_string(w.pst));
        // The relation above solved for d: with r the relative change, d = 100 r / (200 - r). For
        // r = 1 this gives 100 / 199, about 0.5025, and 200 * 0.5025 / 100.5025 is 1 again.
        b.add(w.path, VAR_MOD_DEPTH, w.channel, 100 * relative / (200 - relative));
    }
    if (v.contains("readings")) {
        const json& list = v["readings"];
        const std::string at = prefix + "readings";
        if (!list.is_array()) return r.fail(at, TEXT_SEQ_BAD_VALUE, list.dump());
        for (std::size_t i = 0; i < list.size(); ++i) {
            SequenceReading wanted;
            // The index in the path must follow the tracker's form, "readings[0]", or the line of
            // the fault would fall back to a parent.
            if (!parseReading(r, list[i], at + "[" + std::to_string(i) + "]", &wanted)) return false;
            point->readings.push_back(wanted);
        }
    }
    return true;
}

// Loads from text already in memory; path serves for messages and for finding the point table.
// Unlike in Reader, problem must not be null, since parse faults are written straight to it. After
// false *sequence may be partly filled.
bool SEQ_LoadText(const std::string& text, const std::string& path, const std::string& dataFolder,
                  Sequence* sequence, SequenceProblem* problem) {
    *sequence = Sequence{};
    sequence->path = path;
    // Hashes the raw text, so even a change of white space gives another hash.
    sequence->sha256 = SEQ_Sha256(text);
    SequenceSource source;
    source.file = path;
    // Shared by the iterators, which advance it, and the tracker, which reads it.
    int line = 1;
    PathTracker tracker;
    tracker.line = &line;
    tracker.source = &source;
    json root;
    try {
        root = json::parse(
            LineCountingIterator{text.data(), &line}, LineCountingIterator{text.data() + text.size(), &line},
            [&](int, json::parse_event_t e, json& parsed) { return tracker.event(e, parsed); });
    } catch (const json::parse_error& e) {
        std::string words = e.what();
        // The library puts its own tag in brackets before the message; everything up to the first
        // "] " is cut so that the operator sees only the words.
        if (const std::size_t cut = words.find("] "); cut != std::string::npos) words.erase(0, cut + 2);
        *problem = {path, lineAt(text, e.byte), "", TEXT_SEQ_MALFORMED, words};
        return false;
    }
    // Has no nominals, so an expression at the top level, as in "watchdog", cannot use names.
    // Points get a reader of their own.
    Reader r{source, problem};
    if (!tracker.duplicate.empty()) {
        *problem = {path, tracker.duplicateLine, tracker.duplicate, TEXT_SEQ_BAD_VALUE, "(2x)"};
        return false;
    }
    // "$schema" is allowed for the sake of editors but not read.
    if (!r.keys(root, "",
                {"$schema", "procedure", "version", "model", "decision_rule", "leave_outputs_on", "watchdog",
                 "nominals", "report", "point_table", "points", "notes"}) ||
        !r.required(root, "", "procedure") || !r.text(root["procedure"], "procedure", &sequence->procedure))
        return false;
    if (root.contains("version") && !r.text(root["version"], "version", &sequence->version)) return false;
    if (root.contains("model")) {
        int m = 0;
        if (!r.word(root["model"], "model", {"Q417", "6003", "6100", "6105"}, &m)) return false;
        // Runs parallel to the words above: the index found there picks the model here, and "6100"
        // and "6105" share one.
        static constexpr int kModels[] = {MODEL_Q417, MODEL_F6003, MODEL_F6100, MODEL_F6100};
        sequence->model = kModels[m];
    }
    // Stored as the index of the word: 0 for "simple", 1 for "guarded".
    if (root.contains("decision_rule") &&
        !r.word(root["decision_rule"], "decision_rule", {"simple", "guarded"}, &sequence->decisionRule))
        return false;
    if (root.contains("leave_outputs_on") &&
        !r.boolean(root["leave_outputs_on"], "leave_outputs_on", &sequence->outputsOnAtEnd))
        return false;
    // The lower limit refuses zero and negative values; leaving the key out keeps the default.
    if (root.contains("watchdog") && !r.number(root["watchdog"], "watchdog", &sequence->watchdog, 1e-3))
        return false;
    // Must be read before the points, whose expressions use these names. The order of the keys in
    // the file does not matter, as the whole text is already parsed.
    if (root.contains("nominals")) {
        const json& n = root["nominals"];
        if (!r.object(n, "nominals")) return false;
        for (const auto& [name, value] : n.items()) {
            const std::string at = "nominals." + name;
            // A name must be letters, digits and underscores, not starting with a digit. The casts
            // are needed because isdigit and isalnum are undefined for negative char values, as
            // bytes of UTF-8 can be.
            const bool identifier = !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0])) &&
                                    std::all_of(name.begin(), name.end(), [](char c) {
                                        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
                                    });
            if (!identifier) return r.fail(at, TEXT_SEQ_BAD_VALUE, name);
            // Plain numbers only, so one nominal cannot be defined through another.
            if (!value.is_number() || !std::isfinite(value.get<double>()))
                return r.fail(at, TEXT_SEQ_BAD_VALUE, value.dump());
            sequence->nominals.push_back({name, value.get<double>()});
        }
    }
    if (root.contains("notes")) {
        const json& notes = root["notes"];
        if (!notes.is_array()) return r.fail("notes", TEXT_SEQ_BAD_VALUE, notes.dump());
        for (std::size_t i = 0; i < notes.size(); ++i) {
            std::string note;
            if (!r.text(notes[i], "notes[" + std::to_string(i) + "]", &note)) return false;
            sequence->notes.push_back(std::move(note));
        }
    }
    if (root.contains("report")) {
        const json& rep = root["report"];
        if (!r.keys(rep, "report",
                    {"title", "laboratory", "customer", "unit", "unit_id", "environment", "operator"}))
            return false;
        SequenceReportFields& f = sequence->report;
        // Pairs each key with its destination. A new field needs an entry both here and in the
        // list of allowed keys above.
        const std::pair<const char*, std::string*> fields[] = {
            {"title", &f.title},           {"laboratory", &f.laboratory},
            {"customer", &f.customer},     {"unit", &f.unit},
            {"unit_id", &f.unitId},        {"environment", &f.environment},
            {"operator", &f.operatorName},
        };
        for (const auto& [key, out] : fields)
            if (rep.contains(key) && !r.text(rep[key], std::string("report.") + key, out)) return false;
    }
    // Optional, since the points may come from a table; the count is checked after both.
    if (root.contains("points")) {
        const json& list = root["points"];
        if (!list.is_array()) return r.fail("points", TEXT_SEQ_BAD_VALUE, list.dump());
        for (std::size_t i = 0; i < list.size(); ++i) {
            SequencePoint point;
            if (!SEQ_ParsePoint(list[i], "points[" + std::to_string(i) + "]", source, dataFolder,
                                sequence->nominals, &point, problem))
                return false;
            sequence->points.push_back(std::move(point));
        }
    }
    if (root.contains("point_table")) {
        std::string table;
        if (!r.text(root["point_table"], "point_table", &table)) return false;
        const std::filesystem::path p(table);
        // A relative table path is taken from the folder of the sequence file, not the data
        // folder: "runs/a.json" with "t.csv" gives "runs/t.csv".
        const std::string resolved =
            p.is_absolute() ? table : (std::filesystem::path(path).parent_path() / p).string();
        // Comes after the nominals and the points of the file, so both are already in the sequence
        // passed on.
        if (!SEQ_LoadPointTable(resolved, dataFolder, sequence, problem)) return false;
        // Set only once the table has loaded; without a table both fields stay as the reset left
        // them.
        sequence->pointTable = resolved;
        sequence->pointTableSha256 = SEQ_FileSha256(resolved);
    }
    // Tested last so that the rules, at least one point and no more than SEQ_MAX_POINTS, hold for
    // file and table together.
    if (sequence->points.empty()) return r.fail("points", TEXT_SEQ_MISSING_FIELD);
    if (sequence->points.size() > static_cast<std::size_t>(SEQ_MAX_POINTS))
        return r.fail("points", TEXT_SEQ_BAD_VALUE, std::to_string(sequence->points.size()));
    return true;
}

bool SEQ_Load(const std::string& path, const std::string& dataFolder, Sequence* sequence,
              SequenceProblem* problem) {
    // Binary, so that line endings are not translated and the hash is that of the bytes on disk.
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        *sequence = Sequence{};
        *problem = {path, 0, "", TEXT_SEQ_CANNOT_READ, path};
        return false;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return SEQ_LoadText(text, path, dataFolder, sequence, problem);
}
