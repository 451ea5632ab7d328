#pragma once
// Every map test starts from the program's start-up globals and two zeroed copies.
#include <gtest/gtest.h>

#include <cstring>

#include "map/map.h"

class MapTest : public ::testing::Test {
protected:
    void SetUp() override {
        model = MODEL_NONE;
        harmonic_count = MAP_HARMONICS;
        std::memset(flukeOptions, 0, sizeof flukeOptions);
        for (int& u : enabledUnits) u = 1;
        activeTab = TAB_DC;
        enableHarmonicPhase = 1;
        online = 0;
        std::memset(&user, 0, sizeof user);
        std::memset(&device, 0, sizeof device);
        std::memset(&harmCopy, 0, sizeof harmCopy);
        std::memset(&flickCopy, 0, sizeof flickCopy);
        MAP_Copy(MAP_USER, MAP_DEVICE);  // the mirror stands behind every value again
        MAP_SetFileHooks({});
    }

    static double Get(int selector, int id, int channel) {
        double v = -12345;
        MAP_GetVariable(selector, id, channel, &v);
        return v;
    }

    // Stores v and returns what the call left in v.
    static double Set(int selector, int id, int channel, double v) {
        MAP_SetVariable(selector, id, channel, &v);
        return v;
    }
};
