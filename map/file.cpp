// The state and preset files: the byte image of `user`.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "i18n/message.h"
#include "map/map_internal.h"
#include "platform/fileio/atomic_file.h"
#include "platform/fileio/set_aside.h"

namespace {

MapFileHooks hooks;

const char* shownPath(const char* path) {
    return (path && *path) ? path : "?";
}

// Reads the whole record, or nothing: a file of another size, or one that changes under us, is
// not a parameter file.
bool readRecord(const char* path, MapStructure& out) {
    if (!path || !*path) return false;
    std::error_code ec;
    const std::filesystem::path file(path);
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size != MAP_FILE_SIZE) return false;
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    const bool whole = std::fread(&out, 1, sizeof out, f) == sizeof out && std::fgetc(f) == EOF;
    std::fclose(f);
    return whole;
}

}  // namespace

MapFileHooks MAP_SetFileHooks(const MapFileHooks& newHooks) {
    const MapFileHooks old = hooks;
    hooks = newHooks;
    return old;
}

int MAP_SaveFile(const char* path) {
    SWAP_Close();
    user.modelId = model;
    const bool ok = path && *path && WriteFileAtomic(path, &user, sizeof user);
    // Folding back left the harmonic contents in the shared stretch; the flicker tab must go on
    // showing (and later park) its own contents.
    if (activeTab == TAB_FLICKER) SWAP_Copy(SWAP_FLICKER_TO_USER);
    if (!ok) Message(TEXT_CANNOT_CREATE, shownPath(path));
    return ok ? 1 : 0;
}

int MAP_LoadFile(const char* path, int fallBack) {
    MapStructure loaded;
    const bool usable = readRecord(path, loaded);
    if (usable || fallBack) MapUserReplacing(0);
    if (usable) {
        user = loaded;
        // A file never switches the outputs on: that takes the operator's ON.
        user.output = 0;
    } else if (fallBack) {
        // The state would be overwritten at exit: keep what could not be read, and say so.
        if (const auto aside = SetAsideUnreadable(path ? path : ""))
            Message(TEXT_FILE_SET_ASIDE, DescribeSetAside(path, *aside, MAP_FILE_SIZE));
        MAP_ResetStructure(MAP_USER);
    } else {
        Message(TEXT_CANNOT_OPEN, shownPath(path));
        return 0;
    }
    MAP_CheckAll(MAP_USER);

    if (!online || fallBack) {
        MAP_Copy(MAP_USER, MAP_DEVICE);
        SWAP_Init();
    } else {
        if (hooks.resetDevice) hooks.resetDevice();
        SWAP_Init();
        if (hooks.updateDevice) hooks.updateDevice();
    }
    if (hooks.refresh) hooks.refresh(0);
    return usable ? 1 : 0;
}
