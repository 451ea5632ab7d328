// Who is told before and after `user` is replaced as a whole.
#include "map/map_internal.h"

namespace {

UserReplaceWatch watch = nullptr;
UserReplaceWatch replacedWatch = nullptr;

}  // namespace

UserReplaceWatch MAP_SetUserReplaceWatch(UserReplaceWatch installed) {
    const UserReplaceWatch before = watch;
    watch = installed;
    return before;
}

void MapUserReplacing(int fromDevice) {
    if (watch) watch(fromDevice);
}

UserReplaceWatch MAP_SetUserReplacedWatch(UserReplaceWatch installed) {
    const UserReplaceWatch before = replacedWatch;
    replacedWatch = installed;
    return before;
}

void MapUserReplaced(int fromDevice) {
    if (replacedWatch) replacedWatch(fromDevice);
}
