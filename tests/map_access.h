#pragma once
// Reads and writes of single map values for the test fixtures: a fixture inherits these instead of
// spelling out MAP_GetVariable / MAP_SetVariable with a local each time.
#include "map/map.h"

namespace testsupport {

struct MapAccess {
    static void setUser(int id, int ch, double v) { MAP_SetVariable(MAP_USER, id, ch, &v); }
    static void setUser(int id, int ch, int v) { MAP_SetVariable(MAP_USER, id, ch, &v); }
    static double userDouble(int id, int ch) { return value<double>(MAP_USER, id, ch); }
    static int userInt(int id, int ch) { return value<int>(MAP_USER, id, ch); }
    static double deviceDouble(int id, int ch) { return value<double>(MAP_DEVICE, id, ch); }
    static int deviceInt(int id, int ch) { return value<int>(MAP_DEVICE, id, ch); }

    template <typename T>
    static T value(int selector, int id, int ch) {
        T v = 0;
        MAP_GetVariable(selector, id, ch, &v);
        return v;
    }
};

}  // namespace testsupport
