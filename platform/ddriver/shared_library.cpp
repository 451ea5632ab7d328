#include "platform/ddriver/shared_library.h"

#include <map>
#include <mutex>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace ddriver {

namespace {

// A loaded library is kept for the whole run; a missing one is looked for again at the next open,
// so that one installed meanwhile is found without a restart.
std::mutex loadMutex;

void* openLibrary(const std::string& name, std::string* error) {
#ifdef _WIN32
    // No "insert the disk" dialog for a library on a drive that is not there.
    const UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    // The program's folder and the system's, never the working folder: a DLL of that name dropped
    // into the data folder must not be run in the vendor's place. A library named by its path
    // finds the DLLs it needs beside it.
    const bool absolute = name.size() > 2 && (name[1] == ':' || (name[0] == '\\' && name[1] == '\\'));
    const DWORD search = LOAD_LIBRARY_SEARCH_DEFAULT_DIRS | (absolute ? LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR : 0);
    HMODULE module = LoadLibraryExA(name.c_str(), nullptr, search);
    const DWORD code = GetLastError();
    SetErrorMode(oldMode);
    if (!module) *error = name + ": cannot be loaded (Windows error " + std::to_string(code) + ")";
    return reinterpret_cast<void*>(module);
#else
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        *error = why ? std::string(why) : name + ": cannot be loaded";
    }
    return handle;
#endif
}

}  // namespace

const SharedLibrary* SharedLibrary::Load(const std::vector<std::string>& names, std::string* error) {
    std::lock_guard lock(loadMutex);
    static auto* loaded = new std::map<std::string, const SharedLibrary*>;
    std::string problems;
    for (const std::string& name : names) {
        const auto it = loaded->find(name);
        if (it != loaded->end() && it->second) return it->second;
        std::string why;
        if (void* handle = openLibrary(name, &why)) {
            const auto* lib = new SharedLibrary(handle, name);
            (*loaded)[name] = lib;
            return lib;
        }
        problems += (problems.empty() ? "" : "; ") + why;
    }
    if (error) *error = problems;
    return nullptr;
}

void* SharedLibrary::symbol(const char* name) const {
#ifdef _WIN32
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
#else
    return dlsym(handle_, name);
#endif
}

}  // namespace ddriver
