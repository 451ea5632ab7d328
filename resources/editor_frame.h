#pragma once
// The frame every editor panel shares: Reset, OK and Cancel, a toggle per channel, the group-edit
// toggle and the channel caption. One row per editor, so the frame's code is written once and
// each editor adds only its own fields.
#include "resources/orvanta_uir.h"

struct EditorFrame {
    int panel;  // resource id of the editor panel
    int reset;
    int ok;
    int cancel;
    int toggles[6];    // by channel index: U1, U2, U3, I1, I2, I3
    int group;         // group-edit toggle
    int caption;       // "Channel setting"
    int reachCaption;  // before the channels an edit changes
    int reach;         // the channels an edit changes: the edited group's names
};

inline constexpr EditorFrame EDITOR_FRAMES[] = {
    {EDITHARM,
     EDITHARM_CMD_RESET,
     EDITHARM_CMD_OK,
     EDITHARM_CMD_CANCEL,
     {EDITHARM_TGL_U1, EDITHARM_TGL_U2, EDITHARM_TGL_U3, EDITHARM_TGL_I1, EDITHARM_TGL_I2, EDITHARM_TGL_I3},
     EDITHARM_TGL_GROUP,
     EDITHARM_LBL_CHANNEL,
     EDITHARM_LBL_REACH_CAPTION,
     EDITHARM_LBL_REACH},
    {EDITMOD,
     EDITMOD_CMD_RESET,
     EDITMOD_CMD_OK,
     EDITMOD_CMD_CANCEL,
     {EDITMOD_TGL_U1, EDITMOD_TGL_U2, EDITMOD_TGL_U3, EDITMOD_TGL_I1, EDITMOD_TGL_I2, EDITMOD_TGL_I3},
     EDITMOD_TGL_GROUP,
     EDITMOD_LBL_CHANNEL,
     EDITMOD_LBL_REACH_CAPTION,
     EDITMOD_LBL_REACH},
    {EDITRAMP,
     EDITRAMP_CMD_RESET,
     EDITRAMP_CMD_OK,
     EDITRAMP_CMD_CANCEL,
     {EDITRAMP_TGL_U1, EDITRAMP_TGL_U2, EDITRAMP_TGL_U3, EDITRAMP_TGL_I1, EDITRAMP_TGL_I2, EDITRAMP_TGL_I3},
     EDITRAMP_TGL_GROUP,
     EDITRAMP_LBL_CHANNEL,
     EDITRAMP_LBL_REACH_CAPTION,
     EDITRAMP_LBL_REACH},
    {EDITINTER,
     EDITINTER_CMD_RESET,
     EDITINTER_CMD_OK,
     EDITINTER_CMD_CANCEL,
     {EDITINTER_TGL_U1, EDITINTER_TGL_U2, EDITINTER_TGL_U3, EDITINTER_TGL_I1, EDITINTER_TGL_I2,
      EDITINTER_TGL_I3},
     EDITINTER_TGL_GROUP,
     EDITINTER_LBL_CHANNEL,
     EDITINTER_LBL_REACH_CAPTION,
     EDITINTER_LBL_REACH},
    {EDITFLICK,
     EDITFLICK_CMD_RESET,
     EDITFLICK_CMD_OK,
     EDITFLICK_CMD_CANCEL,
     {EDITFLICK_TGL_U1, EDITFLICK_TGL_U2, EDITFLICK_TGL_U3, EDITFLICK_TGL_I1, EDITFLICK_TGL_I2,
      EDITFLICK_TGL_I3},
     EDITFLICK_TGL_GROUP,
     EDITFLICK_LBL_CHANNEL,
     EDITFLICK_LBL_REACH_CAPTION,
     EDITFLICK_LBL_REACH},
};

// The frame of an editor panel (by resource id), or null for any other panel.
constexpr const EditorFrame* EditorFrameOf(int panel) {
    for (const EditorFrame& f : EDITOR_FRAMES)
        if (f.panel == panel) return &f;
    return nullptr;
}
