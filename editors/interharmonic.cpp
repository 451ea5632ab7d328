#include "editors/interharmonic.h"

#include <string>

#include "editors/frame.h"
#include "map/map.h"
#include "platform/ui/userint.h"
#include "resources/orvanta_uir.h"
#include "view/format.h"
#include "view/refresh.h"

namespace {

// What a selection shows.
constexpr int kShown[] = {VAR_INTER_AMPLITUDE, VAR_INTER_AMPLITUDE2};

struct InterField {
    int control;
    int variable;
};
constexpr InterField kFields[] = {
    {EDITINTER_STR_AMPLITUDE1, VAR_INTER_AMPLITUDE},
    {EDITINTER_STR_AMPLITUDE2, VAR_INTER_AMPLITUDE2},
};

void write(int variable, double value) {
    FRAME_Write(EDITOR_INTER, variable, &value);
    MAP_Show(MAP_USER, variable, selectedInterChannel);
    if (variable != VAR_INTER_AMPLITUDE) return;
    // The interharmonic's limit reads the fundamental; a lower fundamental may forbid it now.
    for (int c = 0; c < MAP_CHANNELS; ++c)
        if (FRAME_Lead(EDITOR_INTER, c) == selectedInterChannel) MAP_CheckPartner(MAP_USER, variable, c);
    MAP_Show(MAP_USER, VAR_INTER_AMPLITUDE2, selectedInterChannel);
}

}  // namespace

int GetInterChannelToggle(int channel) {
    if (channel < 0 || channel >= MAP_CHANNELS) return 0;
    return EDITOR_FRAMES[EDITOR_INTER].toggles[channel];
}

void SelectInterChannel(int channel) {
    if (channel < 0 || channel >= MAP_CHANNELS) return;
    FRAME_SelectChannel(EDITOR_INTER, channel);
    for (int id : kShown) MAP_Show(MAP_USER, id, selectedInterChannel);
}

void InitInter(int channel) {
    FRAME_TakeDevice(EDITOR_INTER);
    SelectInterChannel(channel);
}

namespace {

// "Reset to default": no interharmonic; the fundamental stays.
void resetInterharmonic() {
    write(VAR_INTER_AMPLITUDE2, 0.0);
}

const EditorActions kActions = {SelectInterChannel, resetInterharmonic, nullptr, nullptr};
const EditorActions kOpenActions = {InitInter, nullptr, nullptr, nullptr};

}  // namespace

void EditInter(int channel) {
    FRAME_Open(EDITOR_INTER, channel, kOpenActions);
}

int InterharmonicCB(int panel, int control, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    for (const InterField& f : kFields) {
        if (f.control != control) continue;
        std::string text;
        GetCtrlVal(panel, control, text);
        write(f.variable, GetNumberFromString(text));
        return 0;
    }
    FRAME_Commit(EDITOR_INTER, control, kActions);
    return 0;
}
