#include "platform/ddriver/settings.h"

#include <charconv>
#include <mutex>
#include <sstream>
#include <vector>

#include "platform/ddriver/ini_text.h"
#include "platform/ddriver/program_dir.h"

namespace ddriver {

namespace {

std::mutex overrideMutex;
std::optional<std::string>& overrideText() {
    static std::optional<std::string> text;
    return text;
}

std::vector<std::string> words(const std::string& value) {
    std::istringstream in(value);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

bool toInt(const std::string& s, int* value) {
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, *value);
    return ec == std::errc{} && ptr == end;
}

// "linux-gpib [BOARD]" or "gpib [BOARD]", "prologix-serial DEVICE", "prologix-tcp HOST[:PORT]",
// "serial [DEVICE]", "sim [MODEL]", "visa [RESOURCE]".
bool parseRoute(const std::string& value, bool gpib, Route* route, std::string* error) {
    const std::vector<std::string> w = words(value);
    if (w.empty() || w.size() > 2) {
        *error = "expected a transport and at most one parameter: \"" + value + "\"";
        return false;
    }
    const std::string& kind = w[0];
    route->target = w.size() > 1 ? w[1] : std::string{};
    route->board = 0;
    if (kind == "sim") {
        route->kind = Route::Kind::Sim;
        return true;
    }
    if (kind == "visa") {
        route->kind = Route::Kind::Visa;
        return true;
    }
    if (gpib && (kind == "linux-gpib" || kind == "gpib")) {
        route->kind = Route::Kind::Gpib;
        if (!route->target.empty() && (!toInt(route->target, &route->board) || route->board < 0)) {
            *error = kind + " needs a board number: \"" + value + "\"";
            return false;
        }
        return true;
    }
    if (gpib && (kind == "prologix-serial" || kind == "prologix-tcp")) {
        route->kind = kind == "prologix-serial" ? Route::Kind::PrologixSerial : Route::Kind::PrologixTcp;
        if (route->target.empty()) {
            *error = kind + " needs a device or a host: \"" + value + "\"";
            return false;
        }
        return true;
    }
    if (!gpib && kind == "serial") {
        route->kind = Route::Kind::Serial;
        return true;
    }
    *error = "unknown transport \"" + kind + "\" for " + (gpib ? "a GPIB address" : "a COM port");
    return false;
}

}  // namespace

bool Settings::parse(std::string_view text, std::string* error) {
    Settings parsed;
    std::string problem;
    int problemLine = 0;
    int badLine = 0;
    const bool syntaxOk = ParseIni(
        text,
        [&](const IniLine& l) {
            if (!problem.empty() || l.header) return;
            problemLine = l.line;
            if (l.section == "driver") {
                if (l.key == "log") parsed.log = l.value;
                if (l.key == "visa") parsed.visaLibrary = l.value;
                return;
            }
            if (l.section != "gpib" && l.section != "rs232") return;
            const bool gpib = l.section == "gpib";
            Route route;
            if (!parseRoute(l.value, gpib, &route, &problem)) return;
            if (l.key == "default") {
                (gpib ? parsed.gpibDefault : parsed.rs232Default) = route;
                return;
            }
            int number = 0;
            if (!toInt(l.key, &number) || (gpib ? number < 0 || number > 30 : number < 1)) {
                problem = "[" + l.section + "] " + l.key + ": not a " +
                          (gpib ? "GPIB address (0..30)" : "COM port number (1..)");
                return;
            }
            (gpib ? parsed.gpib : parsed.rs232)[number] = route;
        },
        &badLine);
    if (!syntaxOk && problem.empty()) {
        problem = "not a section or a key = value line";
        problemLine = badLine;
    }
    if (!problem.empty()) {
        if (error) *error = "line " + std::to_string(problemLine) + ": " + problem;
        return false;
    }
    *this = std::move(parsed);
    return true;
}

Route Settings::gpibRoute(int address) const {
    if (const auto it = gpib.find(address); it != gpib.end()) return it->second;
    if (gpibDefault) {
        Route route = *gpibDefault;
        if (route.kind == Route::Kind::Visa) route.target.clear();
        return route;
    }
    return Route{Route::Kind::Gpib, {}, 0};
}

Route Settings::rs232Route(int port) const {
    Route route;
    if (const auto it = rs232.find(port); it != rs232.end()) {
        route = it->second;
    } else if (rs232Default) {
        route = *rs232Default;
        // A default names a kind of transport, not one device for every port.
        if (route.kind == Route::Kind::Serial || route.kind == Route::Kind::Visa) route.target.clear();
    }
    if (route.kind == Route::Kind::Serial && route.target.empty()) route.target = DefaultSerialDevice(port);
    return route;
}

std::string DefaultSerialDevice(int port) {
#ifdef _WIN32
    return "COM" + std::to_string(port);
#else
    return "/dev/ttyS" + std::to_string(port - 1);
#endif
}

bool LoadSettings(Settings* settings, std::string* error) {
    std::optional<std::string> text;
    {
        std::lock_guard lock(overrideMutex);
        text = overrideText();
    }
    std::string path = kSettingsFileName;
    if (!text) {
        path = FindProgramFile(kSettingsFileName, /*workingDirFirst=*/true);
        if (path.empty()) {
            *settings = Settings{};
            return true;
        }
        std::string content;
        if (!ReadTextFile(path, &content)) {
            if (error) *error = path + ": cannot be read";
            return false;
        }
        text = std::move(content);
    }
    std::string problem;
    if (settings->parse(*text, &problem)) return true;
    if (error) *error = path + ", " + problem;
    return false;
}

void UseSettingsText(std::optional<std::string> text) {
    std::lock_guard lock(overrideMutex);
    overrideText() = std::move(text);
}

}  // namespace ddriver
