// The DD_ functions: handles, the command file, the time-out and the choice of transport.
#include "platform/ddriver/ddriver.h"

#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/ddriver/command_file.h"
#include "platform/ddriver/device.h"
#include "platform/ddriver/gpib.h"
#include "platform/ddriver/ini_text.h"
#include "platform/ddriver/program_dir.h"
#include "platform/ddriver/prologix.h"
#include "platform/ddriver/serial_stream.h"
#include "platform/ddriver/settings.h"
#include "platform/ddriver/sha256.h"
#include "platform/ddriver/status.h"
#include "platform/ddriver/traffic_log.h"
#include "platform/ddriver/visa.h"

using namespace ddriver;

namespace {

constexpr int kMaxTimeoutTenths = 36000;  // an hour; anything longer is a typing error

struct Driver {
    std::mutex mutex;
    std::map<int, std::unique_ptr<Device>> devices;
    int nextHandle = 0;
    std::optional<CommandFile> commands;
    std::string commandPath;    // where the loaded command file was read from
    std::string commandSha256;  // of its bytes, for a report that names the exact file
    int timeoutTenths = 10;
    std::deque<std::pair<int, std::string>> problems;  // for DD_problem, oldest first
};

// Never destroyed: a handle left open at exit must not be torn down after Qt has gone.
Driver& driver() {
    static auto* d = new Driver;
    return *d;
}

Deadline deadlineFromNow(const Driver& d) {
    return Clock::now() + std::chrono::milliseconds(static_cast<long long>(d.timeoutTenths) * 100);
}

const std::string& terminatorOf(const Driver& d) {
    static const std::string lineFeed = "\n";
    return d.commands ? d.commands->terminator() : lineFeed;
}

Device* deviceOf(Driver& d, int handle) {
    const auto it = d.devices.find(handle);
    return it == d.devices.end() ? nullptr : it->second.get();
}

int registerDevice(Driver& d, std::unique_ptr<Device> device, int* handle) {
    const int h = d.nextHandle++;
    if (d.nextHandle < 0) d.nextHandle = 0;
    d.devices[h] = std::move(device);
    *handle = h;
    return status::kOk;
}

constexpr std::size_t kMaxProblems = 8;  // nobody asking must not make the list grow for good

void problem(Driver& d, int code, const std::string& what) {
    LogTraffic("DRIVER", Direction::Event, what);
    if (d.problems.size() >= kMaxProblems) d.problems.pop_front();
    d.problems.emplace_back(code, what);
}

// The settings are read at every open, so an edited ddriver.ini counts from the next connection.
// A log that cannot be used is reported and the open goes on without it.
bool loadSettings(Driver& d, Settings* settings) {
    d.problems.clear();
    std::string error;
    if (!LoadSettings(settings, &error)) {
        problem(d, status::kSettings, error);
        return false;
    }
    if (!settings->log.empty() && TrafficLogPath() != settings->log && !OpenTrafficLog(settings->log, &error))
        problem(d, status::kLogUnusable, settings->log + ": " + error);
    return true;
}

// A missing GPIB or VISA library is the one open failure the operator can mend without the
// instrument, so it goes to DD_problem as well as to the log.
int openFailed(Driver& d, const std::string& what, const std::string& error, int code = status::kOpenFailed) {
    if (code == status::kNoGpibLibrary || code == status::kNoVisaLibrary)
        problem(d, code, what + ": " + error);
    else
        LogTraffic("DRIVER", Direction::Event, what + ": " + error);
    return code;
}

void copyAnswer(const std::string& answer, char* buffer, std::size_t size) {
    // Cut to the caller's buffer, always terminated; bytes such as NUL or 0xFF pass as they came.
    const std::size_t n = std::min(answer.size(), size - 1);
    std::memcpy(buffer, answer.data(), n);
    buffer[n] = '\0';
}

int query(int handle, const std::string& text, char* buffer, std::size_t size) {
    Driver& d = driver();
    Device* device = deviceOf(d, handle);
    if (!device) return status::kBadHandle;
    std::string answer;
    const int s = device->query(text, terminatorOf(d), deadlineFromNow(d), &answer);
    // Even a cut-off answer is handed over: the caller's buffer never holds stale text.
    copyAnswer(answer, buffer, size);
    return s;
}

}  // namespace

int DD_init_gpib(int address, int* handle) {
    if (!handle) return status::kBadArgument;
    *handle = -1;
    if (address < 0 || address > 30) return status::kBadArgument;
    Driver& d = driver();
    std::lock_guard lock(d.mutex);
    Settings settings;
    if (!loadSettings(d, &settings)) return status::kSettings;
    const Route route = settings.gpibRoute(address);
    const std::string what = "GPIB open at " + std::to_string(address);
    std::string error;
    std::unique_ptr<Device> device;
    switch (route.kind) {
        case Route::Kind::Gpib: {
            int s = status::kOpenFailed;
            device = OpenGpibDevice(route.board, address, d.timeoutTenths * 100, &s, &error);
            if (!device) return openFailed(d, what, error, s);
            break;
        }
        case Route::Kind::Visa: {
            int s = status::kOpenFailed;
            const std::string resource =
                route.target.empty() ? DefaultVisaResource(address, true) : route.target;
            device = OpenVisaDevice(settings.visaLibrary, resource, std::nullopt, d.timeoutTenths * 100, &s,
                                    &error);
            if (!device) return openFailed(d, what, error, s);
            break;
        }
        case Route::Kind::PrologixSerial:
        case Route::Kind::PrologixTcp:
            device = OpenPrologixDevice(route, address, deadlineFromNow(d), &error);
            break;
        case Route::Kind::Sim:
            device = OpenSimDevice(address, route.target, /*gpib=*/true, &error);
            break;
        case Route::Kind::Serial:
            error = "a serial port cannot serve a GPIB address";
            break;
    }
    if (!device) return openFailed(d, what, error);
    return registerDevice(d, std::move(device), handle);
}

int DD_init_rs232(int port, int baud, double timeoutSeconds, int parity, int dataBits, int stopBits,
                  int ctsMode, int xMode, int /*eolMode: the command file's terminator ends every message*/,
                  int* handle) {
    if (!handle) return status::kBadArgument;
    *handle = -1;
    SerialLine line{{}, baud, parity, dataBits, stopBits, ctsMode != 0, xMode != 0};
    if (port < 1 || !ValidSerialLine(line) || !(timeoutSeconds >= 0.0) ||
        timeoutSeconds * 10 > kMaxTimeoutTenths)
        return status::kBadArgument;
    Driver& d = driver();
    std::lock_guard lock(d.mutex);
    if (timeoutSeconds > 0.0)
        d.timeoutTenths = std::max(1, static_cast<int>(std::lround(timeoutSeconds * 10)));
    Settings settings;
    if (!loadSettings(d, &settings)) return status::kSettings;
    const Route route = settings.rs232Route(port);
    const std::string what = "COM" + std::to_string(port) + " open";
    std::string error;
    std::unique_ptr<Device> device;
    if (route.kind == Route::Kind::Sim) {
        device = OpenSimDevice(port, route.target, /*gpib=*/false, &error);
    } else if (route.kind == Route::Kind::Visa) {
        int s = status::kOpenFailed;
        const std::string resource = route.target.empty() ? DefaultVisaResource(port, false) : route.target;
        const VisaSerial serial{baud, parity, dataBits, stopBits, ctsMode != 0, xMode != 0};
        device = OpenVisaDevice(settings.visaLibrary, resource, serial, d.timeoutTenths * 100, &s, &error);
        if (!device) return openFailed(d, what, error, s);
    } else {
        line.device = route.target;
        std::unique_ptr<Stream> stream = OpenSerialStream(line, "COM" + std::to_string(port), &error);
        if (stream) device = MakeStreamDevice(std::move(stream));
    }
    if (!device) return openFailed(d, what, error);
    return registerDevice(d, std::move(device), handle);
}

int DD_driver_file(const char* fileName) {
    if (!fileName || !*fileName) return status::kBadArgument;
    Driver& d = driver();
    std::lock_guard lock(d.mutex);
    // A file that cannot be used leaves no commands at all: the old model's texts must not go out
    // to a new instrument.
    d.commands.reset();
    const std::string path = FindProgramFile(fileName);
    std::string text;
    if (path.empty()) {
        problem(d, status::kFileError,
                std::string(fileName) + ": not found beside the program or in the working folder");
        return status::kFileError;
    }
    if (!ReadTextFile(path, &text)) {
        problem(d, status::kFileError, path + ": cannot be read");
        return status::kFileError;
    }
    CommandFile file;
    std::string error;
    if (!file.parse(text, &error)) {
        // "FILE, line N: what" for a line, "FILE: what" for the file as a whole.
        problem(d, status::kFileError, path + (error.rfind("line ", 0) == 0 ? ", " : ": ") + error);
        return status::kFileError;
    }
    d.commands = std::move(file);
    d.commandPath = path;
    d.commandSha256 = Sha256Hex(text);
    return status::kOk;
}

int DD_set(int handle, int command, const char* argument) {
    Driver& d = driver();
    std::lock_guard lock(d.mutex);
    Device* device = deviceOf(d, handle);
    if (!device) return status::kBadHandle;
    if (!d.commands) return status::kNoCommand;
    const std::optional<std::string> text = d.commands->setText(command, argument ? argument : "");
    if (!text) return status::kNoCommand;
    return device->send(*text, terminatorOf(d), deadlineFromNow(d));
}

int DD_set2(int handle, int /*command*/, const char* text) {
    if (!text) return status::kBadArgument;
    Driver& d = driver();
    std::lock_guard lock(d.mutex);
    Device* device = deviceOf(d, handle);
    if (!device) return status::kBadHandle;
    return device->send(text, terminatorOf(d), deadlineFromNow(d));
}

int DD_get(int handle, int command, char* buffer, std::size_t size) {
    if (!buffer || size == 0) return status::kBadArgument;
    buffer[0] = '\0';
    Driver& d = driver();
    std::lock_guard lock(d.mutex);
    if (!deviceOf(d, handle)) return status::kBadHandle;
    if (!d.commands) return status::kNoCommand;
    const std::optional<std::string> text = d.commands->queryText(command);
    if (!text) return status::kNoCommand;
    return query(handle, *text, buffer, size);
}

int DD_get2(int handle, int /*command*/, const char* queryText, char* buffer, std::size_t size) {
    if (!buffer || size == 0) return status::kBadArgument;
    buffer[0] = '\0';
    if (!queryText) return status::kBadArgument;
    Driver& d = driver();
    std::lock_guard lock(d.mutex);
    return query(handle, queryText, buffer, size);
}

int DD_timeout(int tenths) {
    if (tenths < 1 || tenths > kMaxTimeoutTenths) return status::kBadArgument;
    Driver& d = driver();
    std::lock_guard lock(d.mutex);
    d.timeoutTenths = tenths;
    return status::kOk;
}

int DD_close(int handle) {
    Driver& d = driver();
    std::unique_ptr<Device> device;
    {
        std::lock_guard lock(d.mutex);
        const auto it = d.devices.find(handle);
        if (it == d.devices.end()) return status::kOk;
        device = std::move(it->second);
        d.devices.erase(it);
    }
    return status::kOk;
}

int DD_log(const char* path) {
    return OpenTrafficLog(path ? path : "") ? status::kOk : status::kFileError;
}

int DD_note(const char* text) {
    if (!text) return status::kBadArgument;
    // What the program writes may quote the instrument, whose bytes are not all printable.
    LogTraffic("PROGRAM", Direction::Event, Printable(text));
    return status::kOk;
}

int DD_next_command(int after) {
    Driver& d = driver();
    std::lock_guard lock(d.mutex);
    if (!d.commands) return -1;
    return d.commands->nextCommand(after).value_or(-1);
}

int DD_command_text(int command, char* set, std::size_t setSize, char* query, std::size_t querySize) {
    if (set && setSize > 0) set[0] = '\0';
    if (query && querySize > 0) query[0] = '\0';
    Driver& d = driver();
    std::lock_guard lock(d.mutex);
    std::string setText, queryText;
    if (!d.commands || !d.commands->texts(command, &setText, &queryText)) return status::kNoCommand;
    if (set && setSize > 0) copyAnswer(setText, set, setSize);
    if (query && querySize > 0) copyAnswer(queryText, query, querySize);
    return status::kOk;
}

int DD_driver_file_info(char* path, std::size_t pathSize, char* sha256, std::size_t sha256Size) {
    if (path && pathSize > 0) path[0] = '\0';
    if (sha256 && sha256Size > 0) sha256[0] = '\0';
    Driver& d = driver();
    std::lock_guard lock(d.mutex);
    if (!d.commands) return status::kNoCommand;
    if (path && pathSize > 0) copyAnswer(d.commandPath, path, pathSize);
    if (sha256 && sha256Size > 0) copyAnswer(d.commandSha256, sha256, sha256Size);
    return status::kOk;
}

int DD_problem(char* buffer, std::size_t size) {
    Driver& d = driver();
    std::lock_guard lock(d.mutex);
    if (buffer && size > 0) buffer[0] = '\0';
    if (d.problems.empty()) return status::kOk;
    const auto [code, what] = d.problems.front();
    d.problems.pop_front();
    if (buffer && size > 0) copyAnswer(what, buffer, size);
    return code;
}
