#include "editors/ramp_envelope.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

RampEnvelope RampEnvelopeOf(const RampSettings& s) {
    RampEnvelope e{};
    double seconds[RAMP_POINTS];
    double t = 0;
    for (int i = 0; i < RAMP_POINTS; ++i) {
        seconds[i] = t;
        if (i < RAMP_TIMES) t += (i == 0 && s.startAtAngle) ? 0.0 : s.times[i];
    }
    const double last = seconds[RAMP_POINTS - 1];
    double timeScale = 1;
    e.timeAxis = TEXT_AXIS_TIME;
    if (last < RAMP_MICRO_FROM) {
        timeScale = 1e6;
        e.timeAxis = TEXT_AXIS_TIME_MICRO;
    } else if (last < RAMP_MILLI_FROM) {
        timeScale = 1e3;
        e.timeAxis = TEXT_AXIS_TIME_MILLI;
    }

    const double l1 = s.amplitude;
    const double l2 = s.amplitude * s.level / 100;
    const double levels[RAMP_POINTS] = {l1, l1, l2, l2, l1, l1};
    double yMax = std::max({0.0, l1, l2});
    double yMin = std::min({0.0, l1, l2});
    double levelScale = 1;
    e.levelAxis = TEXT_AXIS_VOLTAGE;
    if (s.current) {
        e.levelAxis = TEXT_AXIS_CURRENT;
        if (yMax < RAMP_MILLIAMPERE_BELOW) {
            levelScale = 1000;
            e.levelAxis = TEXT_AXIS_CURRENT_MILLI;
        }
    }
    for (int i = 0; i < RAMP_POINTS; ++i) {
        e.time[i] = static_cast<float>(seconds[i] * timeScale);
        e.level[i] = static_cast<float>(levels[i] * levelScale);
    }
    yMax *= levelScale;
    yMin *= levelScale;
    if (!(yMax > yMin)) {
        yMax = yMin + RAMP_MIN_SPAN;
    } else {
        const double room = (yMax - yMin) * RAMP_HEADROOM;
        if (yMax > 0) yMax += room;
        if (yMin < 0) yMin -= room;
    }
    e.yMin = yMin;
    e.yMax = yMax;
    e.xMax = last * timeScale;
    return e;
}

int RampScanCount(const std::string& text, int current) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(begin, &end, 10);
    if (end == begin) return current;
    // Out of int's reach: the nearest int; the limit check bounds it further.
    if (errno == ERANGE || v > INT_MAX) return v < 0 ? INT_MIN : INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}
