// Who is told before and after `user` is replaced as a whole.
#include <utility>

#include "map/map_internal.h"

namespace {

UserReplaceWatch watch = nullptr;
UserReplaceWatch replacedWatch = nullptr;

}  // namespace

UserReplaceWatch MAP_SetUserReplaceWatch(UserReplaceWatch installed) {
    return std::exchange(watch, installed);
}

void MapUserReplacing(int fromDevice) {
    if (watch) watch(fromDevice);
}

UserReplaceWatch MAP_SetUserReplacedWatch(UserReplaceWatch installed) {
    return std::exchange(replacedWatch, installed);
}

void MapUserReplaced(int fromDevice) {
    if (replacedWatch) replacedWatch(fromDevice);
}
