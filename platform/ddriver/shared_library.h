#pragma once
// A vendor's shared library loaded at run time (dlopen on POSIX, LoadLibrary on Windows), so that
// the program starts and runs on a machine without it. Libraries are never unloaded: sessions and
// descriptors they handed out may outlive any owner we could give them.
#include <string>
#include <vector>

namespace ddriver {

class SharedLibrary {
public:
    // The first of the names that loads, or null with what went wrong for each in *error.
    static const SharedLibrary* Load(const std::vector<std::string>& names, std::string* error);

    // Binds *fn to the exported function `name`; false when the library has none.
    template <typename F>
    bool bind(const char* name, F* fn) const {
        *fn = reinterpret_cast<F>(symbol(name));
        return *fn != nullptr;
    }

    const std::string& name() const { return name_; }

private:
    SharedLibrary(void* handle, std::string name) : handle_(handle), name_(std::move(name)) {}
    void* symbol(const char* name) const;

    void* handle_;
    std::string name_;
};

}  // namespace ddriver
