// Expanding a test-point template into a sequence file: the nominals put in, the class's
// tolerances chosen, and every point tried on the model's own limits through the sequence planner.
#include "templates/templates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "config/config.h"
#include "editors/flicker_tables.h"
#include "i18n/text.h"
#include "map/map.h"
#include "platform/fileio/atomic_file.h"
#include "sequence/expression.h"
#include "templates/template_keys.h"

using nlohmann::ordered_json;
namespace fs = std::filesystem;

namespace {

// An empty catalogue text is replaced by the English one, so that messages and the notes of the
// file are not left blank.
const char* text(int textId) {
    const char* chosen = GetText(textId);
    return *chosen ? chosen : GetTextIn(LANGUAGE_ENGLISH, textId);
}

// Ten significant digits without trailing zeros: 50.0 gives "50", which is what lets a frequency
// serve as a key of by_fnom.
std::string number(double v) {
    char out[32];
    std::snprintf(out, sizeof out, "%.10g", v);
    return out;
}

// The title the operator reads: the catalogue's for a shipped template, else the file's.
std::string titleOf(const std::string& name, const ordered_json& tpl) {
    for (const TemplateTitle& t : TPL_SHIPPED_TITLES)
        if (name == t.name) return text(t.textId);
    // Relies on readJson having accepted the template, which guarantees a title that is a string.
    return tpl[TPL_KEY_TITLE].get<std::string>();
}

// Returns false in every case so that a caller can record the problem and leave in one statement.
// A null `problem` is allowed; the detail is then dropped.
bool fail(TemplateProblem* problem, int textId, const std::string& detail) {
    if (problem) *problem = {textId, detail};
    return false;
}

// Reads and parses the whole file, then checks just the title and the list of points. The other
// keys are left to the callers. *error always begins with the path.
bool readJson(const std::string& path, ordered_json* out, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return *error = path, false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        *out = ordered_json::parse(bytes);
    } catch (const ordered_json::parse_error& e) {
        *error = path + ": " + e.what();
        return false;
    }
    // The object test must come first, because looking up a word in a JSON array throws. On an
    // object the lookup of an absent key adds a null, which then fails the type test, so a missing
    // key ends as an ordinary error.
    if (!out->is_object() || !(*out)[TPL_KEY_TITLE].is_string() || !(*out)[TPL_KEY_POINTS].is_array())
        return *error = path + ": " + TPL_KEY_TITLE + ", " + TPL_KEY_POINTS, false;
    return true;
}

// The pointer leads into the list itself and holds only while that list is unchanged; nullptr
// means the name was not given.
const SequenceNominal* findNominal(const std::vector<SequenceNominal>& list, const std::string& name) {
    for (const SequenceNominal& n : list)
        if (n.name == name) return &n;
    return nullptr;
}

// What the expansion of one template for one request needs at every value.
struct Context {
    // A reference, not a copy: the request must outlive the context.
    const std::vector<SequenceNominal>& nominals;
    double fnom;
    // Used for a flicker point that names no lamp of its own.
    double lamp;
    int accuracyClass;
    std::string file;  // the template, for messages
};

// A value that differs with the nominal frequency: {"by_fnom": {"50": a, "60": b}}.
bool resolve(const ordered_json& v, const Context& c, ordered_json* out, std::string* error) {
    // The object holding by_fnom is replaced as a whole by the chosen value: {"by_fnom": {"50":
    // 10, "60": 12}} becomes 12 at 60 Hz. The choice is resolved in turn, so it may be an object
    // or hold further choices. A frequency without an entry is an error, not a default.
    if (v.is_object() && v.contains(TPL_KEY_BY_FNOM)) {
        const ordered_json& choices = v[TPL_KEY_BY_FNOM];
        const std::string key = number(c.fnom);
        if (!choices.is_object() || !choices.contains(key))
            return *error = TPL_KEY_BY_FNOM + (": " + key), false;
        return resolve(choices[key], c, out, error);
    }
    if (v.is_object()) {
        *out = ordered_json::object();
        // Members are created in the order of the template, and ordered_json keeps that order up
        // to the written file.
        for (const auto& [key, value] : v.items())
            if (!resolve(value, c, &(*out)[key], error)) return false;
        return true;
    }
    if (v.is_array()) {
        *out = ordered_json::array();
        for (const auto& value : v) {
            // The null makes a place in the array for the recursive call to fill.
            out->push_back(nullptr);
            if (!resolve(value, c, &out->back(), error)) return false;
        }
        return true;
    }
    *out = v;
    return true;
}

// The texts of a point that are words, not numbers.
constexpr const char* kWordKeys[] = {"name",  "sheet",  "quantity",     "unit",
                                     "shape", "preset", TPL_KEY_SOURCE, TPL_KEY_TOLERANCE_SOURCE};

// Every expression over the nominals as the number it gives, to ten digits: a product such as
// 1.52 x 230 is 349.59999999999997 in binary, which an instrument keeps as 349.6 and would then
// never agree with.
bool evaluateNumbers(ordered_json& v, const Context& c, std::string* error) {
    // Works in place and walks the same tree as resolve, which must have run before: otherwise the
    // expressions of the frequencies not chosen would be evaluated too.
    if (v.is_object()) {
        for (auto& [key, value] : v.items()) {
            if (std::find(std::begin(kWordKeys), std::end(kWordKeys), key) != std::end(kWordKeys)) continue;
            // Each level puts its key in front on the way out, so a fault deep in a point reads
            // like "channels: U1: amplitude: ...". Arrays add no index.
            if (!evaluateNumbers(value, c, error)) return *error = key + ": " + *error, false;
        }
        return true;
    }
    if (v.is_array()) {
        for (auto& value : v)
            if (!evaluateNumbers(value, c, error)) return false;
        return true;
    }
    // Numbers, booleans and nulls stay as they are. The word for a tolerance set by the lab is no
    // expression and must survive until expandPoint looks for it.
    if (!v.is_string() || v.get<std::string>() == TPL_LAB) return true;
    double value = 0;
    if (!SEQ_Evaluate(v.get<std::string>(), c.nominals, &value, error)) return false;
    // The string is replaced by a JSON number, so later steps can test with is_number.
    v = std::stod(number(value));
    return true;
}

// An angle written in the range `model` keeps it in, so that the planner sees no change.
double angleFor(int m, double degrees) {
    // The sign of phaseWrap tells which end of the range is mended. With a wrap of 360 and a lower
    // limit of 0, -120 becomes 240; with a wrap of -360 and an upper limit of 180, 240 becomes
    // -120. A wrap of 0 changes nothing. One turn at most is added, so an angle further out stays
    // outside.
    const MapModelLimits& l = MAP_ModelRow(m).limits;
    if (l.phaseWrap > 0 && degrees < l.phase.lo) degrees += l.phaseWrap;
    if (l.phaseWrap < 0 && degrees > l.phase.hi) degrees += l.phaseWrap;
    return degrees;
}

// Turns the channel's own phase and that of each of its harmonics. It must follow evaluateNumbers,
// since a phase still written as an expression is not a number and would be passed over.
void wrapPhases(ordered_json& channel, int m) {
    if (m == MODEL_NONE) return;  // as the template gives them
    if (channel.contains("phase") && channel["phase"].is_number())
        channel["phase"] = angleFor(m, channel["phase"].get<double>());
    if (channel.contains("harmonics"))
        for (auto& [order, h] : channel["harmonics"].items())
            if (h.contains("phase") && h["phase"].is_number())
                h["phase"] = angleFor(m, h["phase"].get<double>());
}

// The three channels of a kind from one description: the same fields, the phases of a balanced
// set unless the description names them.
void spreadThreePhase(const ordered_json& description, int firstChannel, ordered_json* channels) {
    // firstChannel is 0 for the voltages U1 to U3 and 3 for the currents I1 to I3.
    for (int i = 0; i < 3; ++i) {
        ordered_json ch = description;
        if (!ch.contains("phase")) ch["phase"] = TPL_BALANCED_PHASES[i];
        ordered_json& target = (*channels)[TPL_CHANNEL_NAMES[firstChannel + i]];
        // A channel the point also describes by itself keeps the fields that are its own. Where
        // both name a field the common description wins, and that includes the phase, which is
        // filled in by now.
        if (target.is_object())
            for (auto& [key, value] : ch.items()) target[key] = value;
        else
            target = ch;
    }
}

// The harmonic orders each channel of the template sets on the harmonic sheet.
using OrderSets = std::vector<std::vector<int>>;  // by channel

// Adds the orders of one point to the sets, without duplicates. The point must be resolved and its
// three-phase descriptions spread already, as only "channels" is searched.
void collectOrders(const ordered_json& point, OrderSets* sets) {
    if (!point.contains("channels")) return;
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        const char* name = TPL_CHANNEL_NAMES[ch];
        if (!point["channels"].contains(name) || !point["channels"][name].contains("harmonics")) continue;
        for (const auto& [order, h] : point["channels"][name]["harmonics"].items()) {
            // A key that does not begin with a number gives 0 and is dropped with order 1, so only
            // orders from 2 up are gathered.
            const int n = std::atoi(order.c_str());
            std::vector<int>& set = (*sets)[ch];
            if (n >= 2 && std::find(set.begin(), set.end(), n) == set.end()) set.push_back(n);
        }
    }
}

// A harmonic point sets every order the template uses on its channels, 0 where it names none, so
// that no order of an earlier point stays on. The first one clears every order the model has.
void completeHarmonics(ordered_json& point, const OrderSets& sets, int lastOrder, bool first) {
    // If the template uses orders 5 and 7 on U1 and this point names only 5, the channel gets its
    // own entry for 5 and an amplitude of 0 for 7. Channels the point does not mention are not
    // added.
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        const char* name = TPL_CHANNEL_NAMES[ch];
        if (!point["channels"].contains(name)) continue;
        ordered_json& channel = point["channels"][name];
        ordered_json& harmonics = channel["harmonics"];
        // The lookup above creates a null for a channel without harmonics; it becomes an empty
        // object so that it can be searched for keys.
        if (harmonics.is_null()) harmonics = ordered_json::object();
        std::vector<int> orders = sets[ch];
        // With lastOrder 50 the first harmonic point names all of 2 to 50. Orders the template
        // uses are then in the list twice, which the sort and unique below put right.
        if (first)
            for (int n = 2; n <= lastOrder; ++n) orders.push_back(n);
        std::sort(orders.begin(), orders.end());
        orders.erase(std::unique(orders.begin(), orders.end()), orders.end());
        // Built anew so that the orders stand in rising order whatever the template's own sequence
        // was.
        ordered_json whole = ordered_json::object();
        for (int n : orders) {
            const std::string key = std::to_string(n);
            whole[key] = harmonics.contains(key) ? harmonics[key] : ordered_json{{"amplitude", 0}};
        }
        harmonics = whole;
    }
}

// The smallest harmonic count of the models a sequence is for.
int lastOrderFor(int m) {
    // A sequence without a model has to run on each of TPL_MODELS, so the smallest count bounds
    // the orders it may clear.
    if (m != MODEL_NONE) return MAP_ModelRow(m).harmonicCount;
    int last = MAP_HARMONICS;
    for (int k : TPL_MODELS) last = std::min(last, MAP_ModelRow(k).harmonicCount);
    return last;
}

std::string readingText(const ordered_json& reading) {
    return reading.value("quantity", std::string("?"));
}

// One point of the file from one point of the template. The class's tolerance goes into each
// reading; a reading whose tolerance the lab must set is left out and named in *labNotes.
bool expandPoint(const ordered_json& source, const Context& c, const OrderSets& orders, bool firstHarmonic,
                 int wrapModel, ordered_json* out, std::vector<std::string>* labNotes, std::string* error) {
    // The steps build on each other: frequency choices, then numbers, then the three-phase
    // descriptions, then the harmonic orders, then the angles. On failure *out is not written,
    // though *labNotes may have grown.
    ordered_json point;
    if (!resolve(source, c, &point, error) || !evaluateNumbers(point, c, error)) return false;
    const std::string origin = point.value(TPL_KEY_SOURCE, std::string());
    // The sequence file carries the origin in its note, so the template's own key is taken out.
    point.erase(TPL_KEY_SOURCE);
    if (!point.contains("name") || !point["name"].is_string()) return *error = "name", false;
    const std::string name = point["name"].get<std::string>();
    for (int kind = 0; kind < 2; ++kind) {
        const char* key = kind == 0 ? TPL_KEY_THREE_PHASE : TPL_KEY_THREE_PHASE_CURRENT;
        if (!point.contains(key)) continue;
        if (!point[key].is_object()) return *error = name + ": " + key, false;
        // The index of the kind times 3 is the first channel: 0 for voltages, 3 for currents. The
        // lookup of "channels" creates it when the point has none.
        spreadThreePhase(point[key], kind * 3, &point["channels"]);
        point.erase(key);
    }
    const std::string sheet = point.value("sheet", std::string());
    // After the spreading, so that channels made from a three-phase description get their zeros
    // too.
    if (sheet == "harmonic" && point.contains("channels"))
        completeHarmonics(point, orders, lastOrderFor(wrapModel), firstHarmonic);
    if (sheet == "flicker" && !point.contains("flicker_lamp")) point["flicker_lamp"] = c.lamp;
    // Last of the channel steps, when every channel and harmonic the point will have is in place.
    if (point.contains("channels"))
        for (auto& [chName, ch] : point["channels"].items()) wrapPhases(ch, wrapModel);

    std::string note = origin;
    if (point.contains("readings")) {
        ordered_json kept = ordered_json::array();
        // Each reading is a copy, so keys can be erased from it while the list is walked; the kept
        // copies replace the list afterwards.
        for (ordered_json reading : point["readings"]) {
            const std::string tolSource = reading.value(TPL_KEY_TOLERANCE_SOURCE, std::string());
            reading.erase(TPL_KEY_TOLERANCE_SOURCE);
            if (!reading.contains(TPL_KEY_CLASS) || !reading[TPL_KEY_CLASS].is_object())
                return *error = name + ": " + TPL_KEY_CLASS, false;
            // A class the reading does not name gives null, which fails the test below and is
            // reported, so no reading goes into the file without a tolerance.
            const ordered_json tolerance =
                reading[TPL_KEY_CLASS].value(TPL_CLASS_NAMES[c.accuracyClass], ordered_json());
            reading.erase(TPL_KEY_CLASS);
            // Only this reading is dropped; the point stays, even with an empty list of readings.
            // The entry tells the lab which one to add.
            if (tolerance.is_string() && tolerance.get<std::string>() == TPL_LAB) {
                labNotes->push_back("\"" + name + "\": " + readingText(reading));
                continue;
            }
            // Exactly one key is accepted, the absolute or the percent form, such as
            // {"tolerance_percent": 0.1}. Both together would leave open which one holds.
            if (!tolerance.is_object() || tolerance.size() != 1 ||
                !(tolerance.contains("tolerance") || tolerance.contains("tolerance_percent")))
                return *error = name + ": " + TPL_KEY_CLASS + "." + TPL_CLASS_NAMES[c.accuracyClass], false;
            for (const auto& [key, value] : tolerance.items()) reading[key] = value;
            // The note begins with the point's origin, if any, followed by one entry per reading
            // with a tolerance source, parted by semicolons.
            if (!tolSource.empty())
                note += (note.empty() ? "" : "; ") + readingText(reading) + ": " + tolSource;
            kept.push_back(reading);
        }
        point["readings"] = kept;
    }
    if (!note.empty()) point[TPL_KEY_NOTE] = note;
    *out = point;
    return true;
}

// The map's globals the trial planning changes, put back however it ends.
struct KeepMap {
    // The members copy the globals at the moment the object is built, so it must be built before
    // the first trial changes them.
    int keptModel = model;
    int keptCount = harmonic_count;
    MapStructure keptUser = user;
    SwapStretch keptHarm = harmCopy, keptFlick = flickCopy;
    int keptTab = activeTab;
    ~KeepMap() {
        model = keptModel;
        harmonic_count = keptCount;
        user = keptUser;
        harmCopy = keptHarm;
        flickCopy = keptFlick;
        activeTab = keptTab;
    }
};

// The keys that stand ahead of the points, used for the file and for each trial. The caller must
// have checked that the template's nominals are a list of strings.
ordered_json header(const ordered_json& tpl, const TemplateRequest& r, const std::string& procedure) {
    ordered_json seq;
    seq["procedure"] = procedure;
    seq["version"] = r.name + " " + tpl.value(TPL_KEY_VERSION, std::string("1"));
    if (r.model != MODEL_NONE) seq["model"] = TPL_MODEL_WORDS[r.model];
    ordered_json nominals = ordered_json::object();
    // Only the nominals the template names are written, in its order. One given beyond those, such
    // as Inom for a voltage template, does not reach the file.
    for (const auto& n : tpl[TPL_KEY_NOMINALS])
        if (const SequenceNominal* given = findNominal(r.nominals, n.get<std::string>()))
            nominals[given->name] = given->value;
    seq["nominals"] = nominals;
    return seq;
}

// The fault of a point the planner refused, without the trial file's name and line.
std::string refusal(const SequenceProblem& p) {
    std::string field = p.field;
    // "points[0].channels.U1" becomes "channels.U1". The index counts points in the trial
    // sequence, where refused ones are absent, so it would mislead a reader of the template.
    if (const std::size_t at = field.find("]."); field.rfind("points[", 0) == 0 && at != std::string::npos)
        field.erase(0, at + 2);
    std::string words = text(p.textId);
    // A space is put in only after a plain ASCII character. A byte from 0x80 up is the end of a
    // multi-byte UTF-8 character, such as full-width punctuation, which needs none.
    if (!p.detail.empty() && !words.empty() && words.back() != ' ' &&
        static_cast<unsigned char>(words.back()) < 0x80)
        words += ' ';
    return (field.empty() ? "" : field + ": ") + words + p.detail;
}

// Keeps the note keys out of a trial file (the planner needs only the points).
ordered_json withoutNotes(ordered_json seq) {
    // The argument is taken by value, so the caller's sequence keeps its notes. It must have its
    // list of points already.
    seq.erase(TPL_KEY_NOTES);
    for (auto& p : seq["points"]) p.erase(TPL_KEY_NOTE);
    return seq;
}

}  // namespace

std::string TPL_ProblemText(const TemplateProblem& problem) {
    std::string words = text(problem.textId);
    // The same spacing as in refusal: words ending in a space or a non-ASCII character are joined
    // to the detail directly.
    if (!problem.detail.empty() && !words.empty() && words.back() != ' ' &&
        static_cast<unsigned char>(words.back()) < 0x80)
        words += ' ';
    return words + problem.detail;
}

std::vector<TemplateInfo> TPL_List(const std::string& folder) {
    std::vector<TemplateInfo> list;
    std::error_code ec;
    // With the error_code form a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().extension() != TPL_EXTENSION) continue;
        ordered_json tpl;
        std::string error;
        // A template that cannot be read or lacks its title or points is passed over, so one
        // faulty file does not hide the others.
        if (!readJson(entry.path().string(), &tpl, &error)) continue;
        TemplateInfo info;
        info.name = entry.path().stem().string();
        info.title = titleOf(info.name, tpl);
        info.path = entry.path().string();
        if (tpl.contains(TPL_KEY_NOMINALS) && tpl[TPL_KEY_NOMINALS].is_array())
            for (const auto& n : tpl[TPL_KEY_NOMINALS])
                if (n.is_string()) info.nominals.push_back(n.get<std::string>());
        list.push_back(info);
    }
    // A directory is walked in no fixed order; sorting gives the same list each time.
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return list;
}

bool TPL_ParseNominals(const std::string& textIn, std::vector<SequenceNominal>* nominals,
                       TemplateProblem* problem) {
    // The list is emptied first. After a failure it still holds the pairs accepted before the bad
    // one, so it counts only when true is returned.
    nominals->clear();
    std::size_t at = 0;
    // The comparison includes the end of the text, so an empty text or a trailing comma gives one
    // empty part, which has no equals sign and is refused: "Udin=230," fails.
    while (at <= textIn.size()) {
        const std::size_t end = std::min(textIn.find(',', at), textIn.size());
        const std::string part = textIn.substr(at, end - at);
        at = end + 1;
        const std::size_t eq = part.find('=');
        if (eq == std::string::npos) return fail(problem, TEXT_TEMPLATE_BAD_NOMINAL, part);
        const std::string name = part.substr(0, eq), value = part.substr(eq + 1);
        char* stop = nullptr;
        const double v = std::strtod(value.c_str(), &stop);
        // The number must fill the whole value, so "230V" fails at the V. strtod also accepts
        // "inf" and "nan", hence the test for a finite value. A name given twice is refused, not
        // overridden.
        if (value.empty() || *stop != '\0' || !std::isfinite(v) || findNominal(*nominals, name))
            return fail(problem, TEXT_TEMPLATE_BAD_NOMINAL, part);
        // Stays false for a name that is none of the three, so an unknown nominal is refused just
        // like a value out of range.
        bool allowed = false;
        if (name == TPL_UDIN) allowed = v > 0 && v <= TPL_UDIN_MAX;
        if (name == TPL_INOM) allowed = v > 0 && v <= TPL_INOM_MAX;
        if (name == TPL_FNOM)
            allowed = std::find(std::begin(TPL_FNOM_VALUES), std::end(TPL_FNOM_VALUES), v) !=
                      std::end(TPL_FNOM_VALUES);
        if (!allowed) return fail(problem, TEXT_TEMPLATE_BAD_NOMINAL, part);
        nominals->push_back({name, v});
    }
    return true;
}

bool TPL_Expand(const std::string& folder, const TemplateRequest& r, TemplateExpansion* out,
                TemplateProblem* problem) {
    *out = TemplateExpansion{};
    // The name must stay a plain file name inside the folder: no separators and no leading dot,
    // which also excludes "..".
    const bool plainName =
        !r.name.empty() && r.name.find_first_of("/\\") == std::string::npos && r.name[0] != '.';
    const fs::path path = fs::path(folder) / (r.name + TPL_EXTENSION);
    std::error_code ec;
    if (!plainName || !fs::is_regular_file(path, ec)) return fail(problem, TEXT_TEMPLATE_UNKNOWN, r.name);
    ordered_json tpl;
    std::string error;
    if (!readJson(path.string(), &tpl, &error)) return fail(problem, TEXT_TEMPLATE_FAULTY, error);
    const auto faulty = [&](const std::string& what) {
        return fail(problem, TEXT_TEMPLATE_FAULTY, path.string() + ": " + what);
    };
    if (!tpl.contains(TPL_KEY_NOMINALS) || !tpl[TPL_KEY_NOMINALS].is_array()) return faulty(TPL_KEY_NOMINALS);
    // Each nominal the template asks for must be given; nominals beyond those are accepted.
    for (const auto& n : tpl[TPL_KEY_NOMINALS])
        if (!n.is_string() || !findNominal(r.nominals, n.get<std::string>()))
            return fail(problem, TEXT_TEMPLATE_MISSING_NOMINAL,
                        n.is_string() ? n.get<std::string>() : n.dump());
    // The class is used as an index into TPL_CLASS_NAMES further down, so other values stop here.
    if (r.accuracyClass != TPL_CLASS_A && r.accuracyClass != TPL_CLASS_S) return faulty("class");

    const SequenceNominal* fnom = findNominal(r.nominals, TPL_FNOM);
    const SequenceNominal* udin = findNominal(r.nominals, TPL_UDIN);
    // Without a Udin the 230 lamp is taken.
    const double lamp = udin && udin->value < TPL_LAMP_BOUNDARY ? FLICK_LAMP_120 : FLICK_LAMP_230;
    // A request without a frequency resolves its by_fnom choices with the first of the allowed
    // values.
    const Context c{r.nominals, fnom ? fnom->value : TPL_FNOM_VALUES[0], lamp, r.accuracyClass,
                    path.string()};
    const std::string title = titleOf(r.name, tpl);
    const std::string procedure =
        title + ", " + text(TEXT_TEMPLATE_CLASS) + " " + TPL_CLASS_NAMES[r.accuracyClass];

    // A first pass over all points, since even the first harmonic point must set orders that only
    // later points use. Expressions are not evaluated here, as only the order keys count.
    OrderSets orders(MAP_CHANNELS);
    for (const auto& p : tpl[TPL_KEY_POINTS]) {
        ordered_json resolved;
        if (!resolve(p, c, &resolved, &error)) return faulty(error);
        for (int kind = 0; kind < 2; ++kind) {
            const char* key = kind == 0 ? TPL_KEY_THREE_PHASE : TPL_KEY_THREE_PHASE_CURRENT;
            if (resolved.contains(key) && resolved[key].is_object())
                spreadThreePhase(resolved[key], kind * 3, &resolved["channels"]);
        }
        if (resolved.value("sheet", std::string()) == "harmonic") collectOrders(resolved, &orders);
    }

    // The models each point must be produced by: the one asked for, or every model.
    std::vector<int> models;
    if (r.model != MODEL_NONE)
        models.push_back(r.model);
    else
        models.assign(std::begin(TPL_MODELS), std::end(TPL_MODELS));

    // Stands ahead of the loop that sets the map's globals. Its destructor puts them back on every
    // return below.
    const KeepMap keep;
    ordered_json file = header(tpl, r, procedure);
    std::vector<std::string> labNotes;
    // One growing sequence per model. They differ because angles and the number of harmonics
    // cleared depend on the model. The model word is taken out, as the loop sets the model through
    // the globals.
    std::vector<ordered_json> trial(models.size(), header(tpl, r, procedure));
    for (ordered_json& t : trial) {
        t.erase("model");
        t["points"] = ordered_json::array();
    }
    file["points"] = ordered_json::array();
    // Turns false only when a harmonic point is kept. If the first one is left out, the next takes
    // over clearing every order.
    bool firstHarmonic = true;
    for (const auto& p : tpl[TPL_KEY_POINTS]) {
        ordered_json point;
        std::vector<std::string> pointLab;
        // This expansion is the one for the file. Without a model asked for, its angles stay as
        // the template gives them, while the trials below turn them for each model.
        if (!expandPoint(p, c, orders, firstHarmonic, r.model, &point, &pointLab, &error))
            return faulty(error);
        const std::string name = point["name"].get<std::string>();
        std::string why;
        // Held back until every model has accepted the point, so that the trials of all models go
        // on holding the same points.
        std::vector<ordered_json> tried(models.size());
        for (std::size_t m = 0; m < models.size(); ++m) {
            std::vector<std::string> ignored;
            ordered_json forModel;
            // The lab notes of this expansion are thrown away: they repeat those in pointLab, and
            // would appear once more per model.
            if (!expandPoint(p, c, orders, firstHarmonic, models[m], &forModel, &ignored, &error))
                return faulty(error);
            // The point is tried behind the points kept so far, not alone, so the planner sees it
            // in the place it would have in the file.
            ordered_json seq = withoutNotes(trial[m]);
            seq["points"].push_back(forModel);
            // The model and its harmonic count are set together and the user structure is reset
            // before each trial, so that nothing left by the previous model or point enters this
            // plan.
            model = models[m];
            harmonic_count = MAP_ModelRow(model).harmonicCount;
            MAP_ResetStructure(MAP_USER);
            SWAP_Init();
            Sequence loaded;
            SequencePlan plan;
            SequenceProblem fault;
            // Text that does not load is a fault of the template and ends the whole expansion. A
            // point that loads but cannot be planned is merely left out.
            if (!SEQ_LoadText(withoutNotes(seq).dump(2), path.string(), folder, &loaded, &fault))
                return faulty(name + ": " + SEQ_ProblemText(fault));
            if (!SEQ_Plan(loaded, &plan, &fault)) {
                // The loop goes on after a refusal so that the reason names each model that
                // refused, as in "Q417: ...; 6100: ...".
                why += (why.empty() ? "" : "; ") + std::string(TPL_MODEL_WORDS[models[m]]) + ": " +
                       refusal(fault);
                continue;
            }
            tried[m] = forModel;
        }
        // One refusing model is enough to leave the point out for all of them.
        if (!why.empty()) {
            std::string line = "\"" + name + "\" (";
            line += why;
            line += ")";
            out->leftOutWhy.push_back(line);
            ++out->leftOut;
            continue;
        }
        for (std::size_t m = 0; m < models.size(); ++m) trial[m]["points"].push_back(tried[m]);
        if (point.value("sheet", std::string()) == "harmonic") firstHarmonic = false;
        // Added only now, so that the notes name no reading of a point that is not in the file.
        for (const std::string& l : pointLab) labNotes.push_back(l);
        file["points"].push_back(point);
        ++out->kept;
    }

    ordered_json notes = ordered_json::array();
    std::string made = std::string(text(TEXT_TEMPLATE_MADE_FOR)) + r.name + " (" + title + "); ";
    // Gives a run such as "Udin = 230, fnom = 50, ", whose last comma leads on to the class.
    for (const auto& n : file["nominals"].items())
        made += n.key() + " = " + number(n.value().get<double>()) + ", ";
    made += std::string(text(TEXT_TEMPLATE_CLASS)) + " " + TPL_CLASS_NAMES[r.accuracyClass];
    if (r.model != MODEL_NONE) made += std::string(", ") + TPL_MODEL_WORDS[r.model];
    notes.push_back(made);
    if (tpl.contains(TPL_KEY_SOURCES))
        for (const auto& s : tpl[TPL_KEY_SOURCES])
            if (s.is_string()) notes.push_back(s);
    // The same lines the caller gets in leftOutWhy, so the file itself tells which points are
    // absent and why.
    for (const std::string& l : out->leftOutWhy) notes.push_back(text(TEXT_TEMPLATE_LEFT_OUT) + l);
    for (const std::string& l : labNotes) notes.push_back(text(TEXT_TEMPLATE_LAB_TOLERANCE) + l);
    // The notes first, so that an operator opening the file reads them before the points.
    ordered_json ordered;
    // ordered_json keeps the order of insertion, so the keys are copied one by one and the notes
    // slipped in just ahead of the points.
    for (const auto& [key, value] : file.items()) {
        if (key == "points") ordered[TPL_KEY_NOTES] = notes;
        ordered[key] = value;
    }
    if (out->kept == 0) return faulty(text(TEXT_TEMPLATE_LEFT_OUT) + out->leftOutWhy.front());
    out->json = ordered.dump(2) + "\n";
    return true;
}

// An empty path is refused before the writer is called. Both failures give the same problem, with
// the path as its detail.
bool TPL_Write(const std::string& path, const TemplateExpansion& expansion, TemplateProblem* problem) {
    if (path.empty() || !WriteFileAtomic(path, expansion.json.data(), expansion.json.size()))
        return fail(problem, TEXT_CANNOT_CREATE, path);
    return true;
}
