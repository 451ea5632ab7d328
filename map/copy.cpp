// Whole-record copies and the variable-by-variable comparison of `user` with `device`.
#include <charconv>
#include <cstring>

#include "map/map_internal.h"

double MAP_ConvertChange(double amplitude, double level, int fromUser) {
    if (!MAP_ModelRow(model).dipLevelAbsolute) return level;
    double result;
    if (fromUser)
        result = level * amplitude / 100;
    else
        result = amplitude > 0 ? 100 * level / amplitude : 100;
    // Rounded through six-decimal text so that a level converted back and forth settles, and
    // the mirror holds what the instrument would be sent.
    char text[400];  // room for the largest double in fixed notation
    const auto written = std::to_chars(text, text + sizeof text, result, std::chars_format::fixed, 6);
    if (written.ec != std::errc{}) return result;
    double rounded = result;
    std::from_chars(text, written.ptr, rounded);
    return rounded;
}

void MAP_Copy(int from, int to) {
    MapStructure& src = MapCopyOf(from);
    MapStructure& dst = MapCopyOf(to);
    if (&src == &dst) return;
    if (&dst == &user) MapUserReplacing(1);
    const bool convert = MAP_ModelRow(model).dipLevelAbsolute;
    double levels[MAP_CHANNELS];
    if (convert)
        for (int ch = 0; ch < MAP_CHANNELS; ++ch)
            levels[ch] = MAP_ConvertChange(src.dip.amplitude[ch], src.dipAmplitude2[ch], from == MAP_USER);
    std::memcpy(&dst, &src, sizeof(MapStructure));
    if (&dst == &device) MapConfirmAll();
    if (convert)
        for (int ch = 0; ch < MAP_CHANNELS; ++ch) dst.dipAmplitude2[ch] = levels[ch];
    if (&dst == &user) MapUserReplaced(1);
}

int MAP_Compare(int id, int channel) {
    if (id == VAR_HARMONIC) return 1;  // the fundamental's percentage is never sent
    if (MAP_IsIntVariable(id)) {
        int d = 0, u = 0;
        if (!MAP_GetVariable(MAP_DEVICE, id, channel, &d)) return 0;
        MAP_GetVariable(MAP_USER, id, channel, &u);
        return d == u && MAP_Confirmed(id, channel) ? 1 : 2;
    }
    double d = 0, u = 0;
    if (!MAP_GetVariable(MAP_DEVICE, id, channel, &d)) return 0;
    if (!MAP_Confirmed(id, channel)) return 2;
    MAP_GetVariable(MAP_USER, id, channel, &u);
    if (MAP_ModelRow(model).dipLevelAbsolute && id == VAR_DIP_AMPLITUDE2) {
        double amplitude = 0;
        MAP_GetVariable(MAP_USER, VAR_DIP_AMPLITUDE, channel, &amplitude);
        u = MAP_ConvertChange(amplitude, u, 1);
    }
    // Bytes, not values: 0 and -0 differ, and so does a last-bit difference.
    return std::memcmp(&d, &u, sizeof d) == 0 ? 1 : 2;  // NOLINT(bugprone-suspicious-memory-comparison)
}
