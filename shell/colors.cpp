// The channel colours on the tab sheets and the editors.
#include "shell/colors.h"

#include "map/map.h"
#include "platform/ui/deferred.h"
#include "resources/editor_frame.h"
#include "resources/pwr_table.h"
#include "shell/model_controls.h"
#include "shell/shell.h"

namespace {

constexpr std::size_t kLabelSize = 16;

// The unit labels sit on the channel frames, so they must let the frame's colour through.
void ClearUnitBackgrounds(int panel) {
    for (const PwrChannelCtrls& row : PWR_CHANNEL_CTRLS) {
        SetCtrlAttribute(panel, row.amplitudeUnit, ATTR_TEXT_BGCOLOR, VAL_TRANSPARENT);
        SetCtrlAttribute(panel, row.phaseUnit, ATTR_TEXT_BGCOLOR, VAL_TRANSPARENT);
    }
    for (const PwrPhaseCtrls& row : PWR_PHASE_CTRLS)
        SetCtrlAttribute(panel, row.powerUnit, ATTR_TEXT_BGCOLOR, VAL_TRANSPARENT);
    SetCtrlAttribute(panel, PWR_LBL_UNIT_P, ATTR_TEXT_BGCOLOR, VAL_TRANSPARENT);
}

}  // namespace

void SetChannelColor(int panel, int frame, int label, int color) {
    SetCtrlAttribute(panel, frame, ATTR_TEXT_BGCOLOR, color);
    SetCtrlAttribute(panel, label, ATTR_TEXT_COLOR, VAL_WHITE);
    SetCtrlAttribute(panel, label, ATTR_TEXT_BGCOLOR, VAL_TRANSPARENT);
}

void SetButtonColor(int panel, int toggle, int color, int channel) {
    char name[kLabelSize] = "";
    GetChannelLabel(channel, name);
    SetCtrlAttribute(panel, toggle, ATTR_ON_COLOR, color);
    SetCtrlAttribute(panel, toggle, ATTR_LABEL_COLOR, VAL_WHITE);
    SetCtrlAttribute(panel, toggle, ATTR_LABEL_TEXT, name);
    SetCtrlAttribute(panel, toggle, ATTR_ON_TEXT, name);
    SetCtrlAttribute(panel, toggle, ATTR_OFF_TEXT, name);
}

void SetSheetColors(int tab) {
    if (PanelControlsBuilt(SheetHandle(tab)) != 1) return;
    const int panel = SheetHandle(tab);
    ClearUnitBackgrounds(panel);
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        const PwrChannelCtrls& row = PWR_CHANNEL_CTRLS[ch];
        SetChannelColor(panel, row.frame, row.caption,
                        enabledUnits[ch] != 0 ? GetChannelColor(ch) : backColor);
    }
    SetChannelColor(panel, PWR_FRAME_P, PWR_LBL_P, backColor);
}

void SetColors() {
    for (int tab = 0; tab < MAP_TABS; ++tab) SetSheetColors(tab);
    // The editors keep the channel colour on an absent unit's toggle; DisableControls dims it.
    for (const EditorFrame& frame : EDITOR_FRAMES) {
        const int panel = EditorHandle(frame.panel);
        if (panel < 0) continue;
        for (int ch = 0; ch < MAP_CHANNELS; ++ch)
            SetButtonColor(panel, frame.toggles[ch], GetChannelColor(ch), ch);
    }
}
