// Who is told before `user` is replaced as a whole.
#include "map/map_internal.h"

namespace {

UserReplaceWatch watch = nullptr;

}  // namespace

UserReplaceWatch MAP_SetUserReplaceWatch(UserReplaceWatch installed) {
    const UserReplaceWatch before = watch;
    watch = installed;
    return before;
}

void MapUserReplacing(int fromDevice) {
    if (watch) watch(fromDevice);
}
