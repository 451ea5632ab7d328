// The panel tables against the program's list of panels and controls: ids, names, kinds,
// callbacks, ring items, and a layout that fits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/uir.h"
#include "resources/orvanta_uir.h"

namespace {

const PanelDef* FindPanel(int id) {
    for (const PanelDef& p : UirPanels())
        if (p.id == id) return &p;
    return nullptr;
}

const CtrlDef* FindCtrl(int panel, int id) {
    const PanelDef* p = FindPanel(panel);
    if (!p) return nullptr;
    for (const CtrlDef& c : p->ctrls)
        if (c.id == id) return &c;
    return nullptr;
}

struct Row {
    int panel;
    int id;  // the number as the program knows it
    const char* name;
    int constant;  // the header's constant of that name
    CtrlKind kind;
};

#define N(x) #x, x
using enum CtrlKind;

// clang-format off
const Row kRows[] = {
    {CONFIRM, 2, N(CONFIRM_CMD_CANCEL), Command},
    {CONFIRM, 3, N(CONFIRM_CMD_OK), Command},
    {CONFIRM, 4, N(CONFIRM_LBL_INFO), TextMsg},

    {EDITFLICK, 2, N(EDITFLICK_STR_AMPLITUDE), String},
    {EDITFLICK, 3, N(EDITFLICK_STR_FLICKER), String},
    {EDITFLICK, 4, N(EDITFLICK_STR_DEPTH), String},
    {EDITFLICK, 5, N(EDITFLICK_CMD_RESET), Command},
    {EDITFLICK, 6, N(EDITFLICK_CMD_OK), Command},
    {EDITFLICK, 7, N(EDITFLICK_CMD_CANCEL), Command},
    {EDITFLICK, 8, N(EDITFLICK_TGL_U1), Toggle},
    {EDITFLICK, 9, N(EDITFLICK_TGL_U2), Toggle},
    {EDITFLICK, 10, N(EDITFLICK_TGL_U3), Toggle},
    {EDITFLICK, 11, N(EDITFLICK_TGL_I1), Toggle},
    {EDITFLICK, 12, N(EDITFLICK_TGL_I2), Toggle},
    {EDITFLICK, 13, N(EDITFLICK_TGL_I3), Toggle},
    {EDITFLICK, 14, N(EDITFLICK_TGL_GROUP), Toggle},
    {EDITFLICK, 15, N(EDITFLICK_LBL_CHANNEL), TextMsg},
    {EDITFLICK, 16, N(EDITFLICK_DECORATION), Frame},
    {EDITFLICK, 17, N(EDITFLICK_LBL_UNIT_AMPLITUDE1), TextMsg},
    {EDITFLICK, 18, N(EDITFLICK_TEXTMSG), TextMsg},
    {EDITFLICK, 19, N(EDITFLICK_LBL_UNIT_AMPLITUDE2), TextMsg},
    {EDITFLICK, 20, N(EDITFLICK_LBL_PST_NOTE), TextMsg},
    {EDITFLICK, 21, N(EDITFLICK_STR_EDITION), String},
    {EDITFLICK, 22, N(EDITFLICK_LBL_REACH_CAPTION), TextMsg},  // ours: what an edit changes
    {EDITFLICK, 23, N(EDITFLICK_LBL_REACH), TextMsg},

    {EDITHARM, 2, N(EDITHARM_GRAPH_HARMONIC), Graph},
    {EDITHARM, 3, N(EDITHARM_LST_HARMONIC), ListBox},
    {EDITHARM, 4, N(EDITHARM_STR_ANGLE), String},
    {EDITHARM, 5, N(EDITHARM_STR_HARMONIC), String},
    {EDITHARM, 6, N(EDITHARM_CMD_PREV), Command},
    {EDITHARM, 7, N(EDITHARM_CMD_NEXT), Command},
    {EDITHARM, 8, N(EDITHARM_LED_OVER), Led},
    {EDITHARM, 9, N(EDITHARM_CMD_RESET), Command},
    {EDITHARM, 10, N(EDITHARM_CMD_OK), Command},
    {EDITHARM, 11, N(EDITHARM_CMD_CANCEL), Command},
    {EDITHARM, 12, N(EDITHARM_TGL_U1), Toggle},
    {EDITHARM, 13, N(EDITHARM_TGL_U2), Toggle},
    {EDITHARM, 14, N(EDITHARM_TGL_U3), Toggle},
    {EDITHARM, 15, N(EDITHARM_TGL_I1), Toggle},
    {EDITHARM, 16, N(EDITHARM_TGL_I2), Toggle},
    {EDITHARM, 17, N(EDITHARM_TGL_I3), Toggle},
    {EDITHARM, 18, N(EDITHARM_TGL_GROUP), Toggle},
    {EDITHARM, 19, N(EDITHARM_GRAPH_SAMPLE), Graph},
    {EDITHARM, 20, N(EDITHARM_LBL_CHANNEL), TextMsg},
    {EDITHARM, 21, N(EDITHARM_DECORATION), Frame},
    {EDITHARM, 22, N(EDITHARM_LBL_PERC_2), TextMsg},
    {EDITHARM, 23, N(EDITHARM_LBL_FREQUENCY), TextMsg},
    {EDITHARM, 24, N(EDITHARM_LBL_PERC), TextMsg},
    {EDITHARM, 25, N(EDITHARM_LBL_HARMONIC), TextMsg},
    {EDITHARM, 26, N(EDITHARM_LBL_OVER), TextMsg},
    {EDITHARM, 27, N(EDITHARM_LBL_DEG), TextMsg},  // ours: unit of the phase field
    {EDITHARM, 28, N(EDITHARM_LBL_REACH_CAPTION), TextMsg},  // ours: what an edit changes
    {EDITHARM, 29, N(EDITHARM_LBL_REACH), TextMsg},

    {EDITINTER, 2, N(EDITINTER_STR_AMPLITUDE1), String},
    {EDITINTER, 3, N(EDITINTER_STR_AMPLITUDE2), String},
    {EDITINTER, 4, N(EDITINTER_CMD_RESET), Command},
    {EDITINTER, 5, N(EDITINTER_CMD_OK), Command},
    {EDITINTER, 6, N(EDITINTER_CMD_CANCEL), Command},
    {EDITINTER, 7, N(EDITINTER_TGL_U1), Toggle},
    {EDITINTER, 8, N(EDITINTER_TGL_U2), Toggle},
    {EDITINTER, 9, N(EDITINTER_TGL_U3), Toggle},
    {EDITINTER, 10, N(EDITINTER_TGL_I1), Toggle},
    {EDITINTER, 11, N(EDITINTER_TGL_I2), Toggle},
    {EDITINTER, 12, N(EDITINTER_TGL_I3), Toggle},
    {EDITINTER, 13, N(EDITINTER_TGL_GROUP), Toggle},
    {EDITINTER, 14, N(EDITINTER_LBL_CHANNEL), TextMsg},
    {EDITINTER, 15, N(EDITINTER_DECORATION), Frame},
    {EDITINTER, 16, N(EDITINTER_LBL_UNIT_AMPLITUDE1), TextMsg},
    {EDITINTER, 17, N(EDITINTER_LBL_UNIT_AMPLITUDE2), TextMsg},
    {EDITINTER, 18, N(EDITINTER_LBL_REACH_CAPTION), TextMsg},  // ours: what an edit changes
    {EDITINTER, 19, N(EDITINTER_LBL_REACH), TextMsg},

    {EDITMOD, 2, N(EDITMOD_RING_SHAPE), Ring},
    {EDITMOD, 3, N(EDITMOD_STR_DEPTH), String},
    {EDITMOD, 4, N(EDITMOD_STR_DUTY), String},
    {EDITMOD, 5, N(EDITMOD_CMD_RESET), Command},
    {EDITMOD, 6, N(EDITMOD_CMD_OK), Command},
    {EDITMOD, 7, N(EDITMOD_CMD_CANCEL), Command},
    {EDITMOD, 8, N(EDITMOD_TGL_U1), Toggle},
    {EDITMOD, 9, N(EDITMOD_TGL_U2), Toggle},
    {EDITMOD, 10, N(EDITMOD_TGL_U3), Toggle},
    {EDITMOD, 11, N(EDITMOD_TGL_I1), Toggle},
    {EDITMOD, 12, N(EDITMOD_TGL_I2), Toggle},
    {EDITMOD, 13, N(EDITMOD_TGL_I3), Toggle},
    {EDITMOD, 14, N(EDITMOD_TGL_GROUP), Toggle},
    {EDITMOD, 15, N(EDITMOD_GRAPH), Graph},
    {EDITMOD, 16, N(EDITMOD_LBL_CHANNEL), TextMsg},
    {EDITMOD, 17, N(EDITMOD_DECORATION), Frame},
    {EDITMOD, 18, N(EDITMOD_LBL_UNIT_DEPTH), TextMsg},
    {EDITMOD, 19, N(EDITMOD_LBL_UNIT_DUTY), TextMsg},
    {EDITMOD, 20, N(EDITMOD_LBL_REACH_CAPTION), TextMsg},  // ours: what an edit changes
    {EDITMOD, 21, N(EDITMOD_LBL_REACH), TextMsg},

    {EDITRAMP, 2, N(EDITRAMP_STR_AMPLITUDE1), String},
    {EDITRAMP, 3, N(EDITRAMP_STR_AMPLITUDE2), String},
    {EDITRAMP, 4, N(EDITRAMP_RING_REPEAT), Ring},
    {EDITRAMP, 5, N(EDITRAMP_RING_SYNC), Ring},
    {EDITRAMP, 6, N(EDITRAMP_RING_INPUT), Ring},
    {EDITRAMP, 7, N(EDITRAMP_STR_TIME1), String},
    {EDITRAMP, 8, N(EDITRAMP_STR_REPETITIONS), String},
    {EDITRAMP, 9, N(EDITRAMP_STR_ANGLE), String},
    {EDITRAMP, 10, N(EDITRAMP_STR_TIME2), String},
    {EDITRAMP, 11, N(EDITRAMP_STR_TIME3), String},
    {EDITRAMP, 12, N(EDITRAMP_STR_TIME4), String},
    {EDITRAMP, 13, N(EDITRAMP_STR_TIME5), String},
    {EDITRAMP, 14, N(EDITRAMP_CMD_RESET), Command},
    {EDITRAMP, 15, N(EDITRAMP_CMD_OK), Command},
    {EDITRAMP, 16, N(EDITRAMP_CMD_CANCEL), Command},
    {EDITRAMP, 17, N(EDITRAMP_TGL_U1), Toggle},
    {EDITRAMP, 18, N(EDITRAMP_TGL_U2), Toggle},
    {EDITRAMP, 19, N(EDITRAMP_TGL_U3), Toggle},
    {EDITRAMP, 20, N(EDITRAMP_TGL_I1), Toggle},
    {EDITRAMP, 21, N(EDITRAMP_TGL_I2), Toggle},
    {EDITRAMP, 22, N(EDITRAMP_TGL_I3), Toggle},
    {EDITRAMP, 23, N(EDITRAMP_TGL_GROUP), Toggle},
    {EDITRAMP, 24, N(EDITRAMP_GRAPH), Graph},
    {EDITRAMP, 25, N(EDITRAMP_LBL_CHANNEL), TextMsg},
    {EDITRAMP, 26, N(EDITRAMP_DECORATION), Frame},
    {EDITRAMP, 27, N(EDITRAMP_DECORATION_2), Frame},
    {EDITRAMP, 28, N(EDITRAMP_LBL_UNIT_AMPLITUDE1), TextMsg},
    {EDITRAMP, 29, N(EDITRAMP_LBL_UNIT_AMPLITUDE2), TextMsg},
    {EDITRAMP, 30, N(EDITRAMP_LBL_GLOBAL), TextMsg},
    {EDITRAMP, 31, N(EDITRAMP_LBL_UNIT_T1), TextMsg},
    {EDITRAMP, 32, N(EDITRAMP_LBL_UNIT_T2), TextMsg},
    {EDITRAMP, 33, N(EDITRAMP_LBL_UNIT_T3), TextMsg},
    {EDITRAMP, 34, N(EDITRAMP_LBL_UNIT_T4), TextMsg},
    {EDITRAMP, 35, N(EDITRAMP_LBL_UNIT_T5), TextMsg},
    {EDITRAMP, 36, N(EDITRAMP_LBL_UNIT_ANGLE), TextMsg},
    {EDITRAMP, 37, N(EDITRAMP_LBL_REACH_CAPTION), TextMsg},  // ours: what an edit changes
    {EDITRAMP, 38, N(EDITRAMP_LBL_REACH), TextMsg},

    {INPUT, 2, N(INPUT_CMD_CANCEL), Command},
    {INPUT, 3, N(INPUT_CMD_OK), Command},
    {INPUT, 4, N(INPUT_STR_INPUT), String},

    {INTERFACE, 2, N(INTERFACE_RING_TYPE), Ring},
    {INTERFACE, 3, N(INTERFACE_RING_ADDRESS), Ring},
    {INTERFACE, 4, N(INTERFACE_RING_COM), Ring},
    {INTERFACE, 5, N(INTERFACE_RING_BAUDRATE), Ring},
    {INTERFACE, 6, N(INTERFACE_RING_SYNC), Ring},
    {INTERFACE, 7, N(INTERFACE_PIC_SYNC), Picture},
    {INTERFACE, 8, N(INTERFACE_NUM_SLIDE), Slide},
    {INTERFACE, 9, N(INTERFACE_CMD_OK), Command},
    {INTERFACE, 10, N(INTERFACE_CMD_CANCEL), Command},
    {INTERFACE, 11, N(INTERFACE_CMD_CHECK), Command},

    {LANGUAGE, 2, N(LANGUAGE_CMD_ENGLISH), Command},
    {LANGUAGE, 3, N(LANGUAGE_CMD_CHINESE), Command},
    {LANGUAGE, 4, N(LANGUAGE_CMD_CZECH), Command},
    {LANGUAGE, 5, N(LANGUAGE_CMD_QUIT), Command},

    {MAIN, 2, N(MAIN_CMD_QUIT), Command},
    {MAIN, 3, N(MAIN_CMD_OPEN), Command},
    {MAIN, 4, N(MAIN_CMD_PRESET), Command},
    {MAIN, 5, N(MAIN_CMD_OPTIONS), Command},
    {MAIN, 6, N(MAIN_CMD_HELP), Command},
    {MAIN, 7, N(MAIN_CMD_OUTPUT_ON), Command},
    {MAIN, 8, N(MAIN_CMD_OUTPUT_OFF), Command},
    {MAIN, 9, N(MAIN_CANVAS), Canvas},
    {MAIN, 10, N(MAIN_LED_OUTPUT), Led},
    {MAIN, 11, N(MAIN_LED_CONNECT), TextMsg},
    {MAIN, 12, N(MAIN_LBL_OUTPUT), TextMsg},
    {MAIN, 13, N(MAIN_LBL_STATUS), TextMsg},
    {MAIN, 14, N(MAIN_FRAME_LIVE), TextMsg},
    {MAIN, 15, N(MAIN_LBL_LIVE), TextMsg},
    {MAIN, 16, N(MAIN_LBL_BAR_LINK), TextMsg},
    {MAIN, 17, N(MAIN_LBL_BAR_MODEL), TextMsg},
    {MAIN, 18, N(MAIN_LBL_BAR_INTERFACE), TextMsg},
    {MAIN, 19, N(MAIN_LBL_BAR_LINE), TextMsg},
    {MAIN, 20, N(MAIN_BOX_STATUS), Frame},
    {MAIN, 21, N(MAIN_CMD_SEQUENCE), Command},

    {MESSAGE, 2, N(MESSAGE_CMD_OK), Command},
    {MESSAGE, 3, N(MESSAGE_LBL_INFO), TextMsg},

    {OPTIONS, 2, N(OPTIONS_RING_LANGUAGE), Ring},
    {OPTIONS, 3, N(OPTIONS_COLOR_U1), Numeric},
    {OPTIONS, 4, N(OPTIONS_COLOR_U2), Numeric},
    {OPTIONS, 5, N(OPTIONS_COLOR_U3), Numeric},
    {OPTIONS, 6, N(OPTIONS_COLOR_I1), Numeric},
    {OPTIONS, 7, N(OPTIONS_COLOR_I2), Numeric},
    {OPTIONS, 8, N(OPTIONS_COLOR_I3), Numeric},
    {OPTIONS, 9, N(OPTIONS_RING_PLOT), Ring},
    {OPTIONS, 10, N(OPTIONS_COLOR_GRID), Numeric},
    {OPTIONS, 11, N(OPTIONS_CHK_UNIT_DEG), CheckBox},
    {OPTIONS, 12, N(OPTIONS_CHK_UNIT_COS), CheckBox},
    {OPTIONS, 13, N(OPTIONS_CHK_UNIT_W), CheckBox},
    {OPTIONS, 14, N(OPTIONS_CHK_UNIT_VA), CheckBox},
    {OPTIONS, 15, N(OPTIONS_CHK_UNIT_VAR), CheckBox},
    {OPTIONS, 16, N(OPTIONS_CMD_OK), Command},
    {OPTIONS, 17, N(OPTIONS_CMD_CANCEL), Command},
    {OPTIONS, 18, N(OPTIONS_LBL_COLORS), TextMsg},
    {OPTIONS, 19, N(OPTIONS_LBL_POWER), TextMsg},
    {OPTIONS, 20, N(OPTIONS_LBL_PHASE), TextMsg},
    {OPTIONS, 21, N(OPTIONS_RING_FLICKER), Ring},

    {PREFIX, 2, N(PREFIX_CMD_MA), Command},
    {PREFIX, 3, N(PREFIX_CMD_A), Command},
    {PREFIX, 4, N(PREFIX_CMD_RIGHT), Command},
    {PREFIX, 5, N(PREFIX_CMD_LEFT), Command},
    {PREFIX, 6, N(PREFIX_LBL_QUESTION), TextMsg},  // ours: the question itself

    {PRESET, 2, N(PRESET_LST_PRESET), ListBox},
    {PRESET, 3, N(PRESET_CMD_SAVE), Command},
    {PRESET, 4, N(PRESET_CMD_RECALL), Command},
    {PRESET, 5, N(PRESET_CMD_REMOVE), Command},
    {PRESET, 6, N(PRESET_CMD_CANCEL), Command},

    {PWR, 2, N(PWR_CHK_U1), CheckBox},
    {PWR, 3, N(PWR_LED_U1), Led},
    {PWR, 4, N(PWR_STR_U1), String},
    {PWR, 5, N(PWR_STR_PHASE_U1), String},
    {PWR, 6, N(PWR_CMD_UPPER_U1), Command},
    {PWR, 7, N(PWR_CMD_LOWER_U1), Command},
    {PWR, 8, N(PWR_CHK_I1), CheckBox},
    {PWR, 9, N(PWR_LED_I1), Led},
    {PWR, 10, N(PWR_STR_I1), String},
    {PWR, 11, N(PWR_STR_PHASE_I1), String},
    {PWR, 12, N(PWR_CMD_UPPER_I1), Command},
    {PWR, 13, N(PWR_CMD_LOWER_I1), Command},
    {PWR, 14, N(PWR_CHK_U2), CheckBox},
    {PWR, 15, N(PWR_LED_U2), Led},
    {PWR, 16, N(PWR_STR_U2), String},
    {PWR, 17, N(PWR_STR_PHASE_U2), String},
    {PWR, 18, N(PWR_CMD_UPPER_U2), Command},
    {PWR, 19, N(PWR_CMD_LOWER_U2), Command},
    {PWR, 20, N(PWR_CHK_I2), CheckBox},
    {PWR, 21, N(PWR_LED_I2), Led},
    {PWR, 22, N(PWR_STR_I2), String},
    {PWR, 23, N(PWR_STR_PHASE_I2), String},
    {PWR, 24, N(PWR_CMD_UPPER_I2), Command},
    {PWR, 25, N(PWR_CMD_LOWER_I2), Command},
    {PWR, 26, N(PWR_CHK_U3), CheckBox},
    {PWR, 27, N(PWR_LED_U3), Led},
    {PWR, 28, N(PWR_STR_U3), String},
    {PWR, 29, N(PWR_STR_PHASE_U3), String},
    {PWR, 30, N(PWR_CMD_UPPER_U3), Command},
    {PWR, 31, N(PWR_CMD_LOWER_U3), Command},
    {PWR, 32, N(PWR_CHK_I3), CheckBox},
    {PWR, 33, N(PWR_LED_I3), Led},
    {PWR, 34, N(PWR_STR_I3), String},
    {PWR, 35, N(PWR_STR_PHASE_I3), String},
    {PWR, 36, N(PWR_CMD_UPPER_I3), Command},
    {PWR, 37, N(PWR_CMD_LOWER_I3), Command},
    {PWR, 38, N(PWR_STR_FREQ), String},
    {PWR, 39, N(PWR_STR_FREQ2), String},
    {PWR, 40, N(PWR_CMD_TRIGGER), Command},
    {PWR, 41, N(PWR_CANVAS), Canvas},
    {PWR, 42, N(PWR_GRAPH_ALL), Graph},
    {PWR, 43, N(PWR_LBL_UNIT_PHASEU1), TextMsg},
    {PWR, 44, N(PWR_STR_P1), TextMsg},
    {PWR, 45, N(PWR_LBL_UNIT_P1), TextMsg},
    {PWR, 50, N(PWR_LBL_UNIT_I1), TextMsg},
    {PWR, 51, N(PWR_LBL_UNIT_PHASEI1), TextMsg},
    {PWR, 53, N(PWR_STR_POWER), TextMsg},
    {PWR, 54, N(PWR_LBL_UNIT_P), TextMsg},
    {PWR, 59, N(PWR_STR_P2), TextMsg},
    {PWR, 60, N(PWR_LBL_UNIT_P2), TextMsg},
    {PWR, 62, N(PWR_LBL_UNIT_U2), TextMsg},
    {PWR, 63, N(PWR_LBL_UNIT_PHASEU2), TextMsg},
    {PWR, 66, N(PWR_LBL_UNIT_I2), TextMsg},
    {PWR, 67, N(PWR_LBL_UNIT_PHASEI2), TextMsg},
    {PWR, 70, N(PWR_STR_P3), TextMsg},
    {PWR, 71, N(PWR_LBL_UNIT_P3), TextMsg},
    {PWR, 74, N(PWR_LBL_UNIT_U3), TextMsg},
    {PWR, 75, N(PWR_LBL_UNIT_PHASEU3), TextMsg},
    {PWR, 78, N(PWR_LBL_UNIT_I3), TextMsg},
    {PWR, 79, N(PWR_LBL_UNIT_PHASEI3), TextMsg},
    {PWR, 80, N(PWR_LBL_UNIT_F), TextMsg},
    {PWR, 81, N(PWR_LBL_UNIT_F2), TextMsg},
    {PWR, 85, N(PWR_LED_LOWER_I2), TextMsg},
    {PWR, 86, N(PWR_LED_UPPER_I3), TextMsg},
    {PWR, 87, N(PWR_LED_LOWER_I3), TextMsg},
    {PWR, 88, N(PWR_LED_LOWER_U1), TextMsg},
    {PWR, 89, N(PWR_LED_UPPER_U1), TextMsg},
    {PWR, 90, N(PWR_LED_UPPER_I1), TextMsg},
    {PWR, 91, N(PWR_LED_LOWER_I1), TextMsg},
    {PWR, 92, N(PWR_LED_UPPER_U2), TextMsg},
    {PWR, 93, N(PWR_LED_LOWER_U2), TextMsg},
    {PWR, 94, N(PWR_LED_UPPER_I2), TextMsg},
    {PWR, 95, N(PWR_LED_UPPER_U3), TextMsg},
    {PWR, 96, N(PWR_LED_LOWER_U3), TextMsg},
    {PWR, 97, N(PWR_LBL_UNIT_U1), TextMsg},
    {PWR, 98, N(PWR_LBL_UNBALANCE), TextMsg},
    {PWR, 99, N(PWR_LBL_UNBALANCE_NEGATIVE), TextMsg},
    {PWR, 100, N(PWR_LBL_UNBALANCE_ZERO), TextMsg},
    {PWR, 101, N(PWR_LBL_UNBALANCE_U), TextMsg},
    {PWR, 102, N(PWR_STR_UNBALANCE_U_NEGATIVE), TextMsg},
    {PWR, 103, N(PWR_STR_UNBALANCE_U_ZERO), TextMsg},
    {PWR, 104, N(PWR_LBL_UNBALANCE_I), TextMsg},
    {PWR, 105, N(PWR_STR_UNBALANCE_I_NEGATIVE), TextMsg},
    {PWR, 106, N(PWR_STR_UNBALANCE_I_ZERO), TextMsg},
    {PWR, 107, N(PWR_LBL_UNBALANCE_REVERSED), TextMsg},
    {PWR, 108, N(PWR_CMD_TAKE_OVER), Command},
    {PWR, 109, N(PWR_CMD_EXPORT), Command},
    {PWR, 110, N(PWR_LBL_UNBALANCE_NEGATIVE_I), TextMsg},
    {PWR, 111, N(PWR_LBL_UNBALANCE_ZERO_I), TextMsg},
    // Frames and captions take the ids left over.
    {PWR, 46, N(PWR_FRAME_U1), TextMsg},
    {PWR, 47, N(PWR_LBL_U1), TextMsg},
    {PWR, 48, N(PWR_FRAME_I1), TextMsg},
    {PWR, 49, N(PWR_LBL_I1), TextMsg},
    {PWR, 52, N(PWR_LBL_P1), TextMsg},
    {PWR, 55, N(PWR_FRAME_P), TextMsg},
    {PWR, 56, N(PWR_LBL_P), TextMsg},
    {PWR, 57, N(PWR_BOX_L1), Frame},
    {PWR, 58, N(PWR_BOX_L2), Frame},
    {PWR, 61, N(PWR_LBL_P2), TextMsg},
    {PWR, 64, N(PWR_FRAME_U2), TextMsg},
    {PWR, 65, N(PWR_LBL_U2), TextMsg},
    {PWR, 68, N(PWR_FRAME_I2), TextMsg},
    {PWR, 69, N(PWR_LBL_I2), TextMsg},
    {PWR, 72, N(PWR_LBL_P3), TextMsg},
    {PWR, 73, N(PWR_BOX_L3), Frame},
    {PWR, 76, N(PWR_FRAME_U3), TextMsg},
    {PWR, 77, N(PWR_LBL_U3), TextMsg},
    {PWR, 82, N(PWR_FRAME_I3), TextMsg},
    {PWR, 83, N(PWR_LBL_I3), TextMsg},
    {PWR, 84, N(PWR_BOX_SUMMARY), Frame},

    {SYNC, 2, N(SYNC_PIC_SYNC), Picture},
    {SYNC, 3, N(SYNC_CMD_OK), Command},

    {SEQUENCE, 2, N(SEQUENCE_CMD_OPEN), Command},
    {SEQUENCE, 3, N(SEQUENCE_CMD_READINGS), Command},
    {SEQUENCE, 4, N(SEQUENCE_CMD_JOURNAL), Command},
    {SEQUENCE, 5, N(SEQUENCE_CMD_REPORT_DIR), Command},
    {SEQUENCE, 6, N(SEQUENCE_LBL_FILE), TextMsg},
    {SEQUENCE, 7, N(SEQUENCE_LBL_READINGS), TextMsg},
    {SEQUENCE, 8, N(SEQUENCE_LBL_REPORT_DIR), TextMsg},
    {SEQUENCE, 9, N(SEQUENCE_LST_POINTS), ListBox},
    {SEQUENCE, 10, N(SEQUENCE_STR_LABORATORY), String},
    {SEQUENCE, 11, N(SEQUENCE_STR_CUSTOMER), String},
    {SEQUENCE, 12, N(SEQUENCE_STR_UNIT), String},
    {SEQUENCE, 13, N(SEQUENCE_STR_UNIT_ID), String},
    {SEQUENCE, 14, N(SEQUENCE_STR_ENVIRONMENT), String},
    {SEQUENCE, 15, N(SEQUENCE_STR_OPERATOR), String},
    {SEQUENCE, 16, N(SEQUENCE_SLIDE_PROGRESS), Slide},
    {SEQUENCE, 17, N(SEQUENCE_LBL_ELAPSED), TextMsg},
    {SEQUENCE, 18, N(SEQUENCE_LBL_REMAINING), TextMsg},
    {SEQUENCE, 19, N(SEQUENCE_LBL_STATE), TextMsg},
    {SEQUENCE, 20, N(SEQUENCE_CMD_START), Command},
    {SEQUENCE, 21, N(SEQUENCE_CMD_PAUSE), Command},
    {SEQUENCE, 22, N(SEQUENCE_CMD_RESUME), Command},
    {SEQUENCE, 23, N(SEQUENCE_CMD_ABORT), Command},
    {SEQUENCE, 24, N(SEQUENCE_STR_FROM), String},
    {SEQUENCE, 25, N(SEQUENCE_CMD_RUN_FROM), Command},
    {SEQUENCE, 26, N(SEQUENCE_CMD_CLOSE), Command},
    {SEQUENCE, 27, N(SEQUENCE_LBL_REPORT), TextMsg},
    {SEQUENCE, 28, N(SEQUENCE_CMD_TEMPLATE), Command},

    {READING, 2, N(READING_LBL_POINT), TextMsg},
    {READING, 3, N(READING_LBL_QUANTITY), TextMsg},
    {READING, 4, N(READING_LBL_NOMINAL), TextMsg},
    {READING, 5, N(READING_LBL_TOLERANCE), TextMsg},
    {READING, 6, N(READING_LBL_UNCERTAINTY), TextMsg},
    {READING, 7, N(READING_STR_VALUE), String},
    {READING, 8, N(READING_LBL_UNIT), TextMsg},
    {READING, 9, N(READING_CMD_OK), Command},
    {READING, 10, N(READING_CMD_SKIP), Command},
    {READING, 11, N(READING_CMD_ABORT), Command},
    {TEMPLATE, 2, N(TEMPLATE_RING_NAME), Ring},
    {TEMPLATE, 3, N(TEMPLATE_LBL_SOURCE), TextMsg},
    {TEMPLATE, 4, N(TEMPLATE_STR_UDIN), String},
    {TEMPLATE, 5, N(TEMPLATE_RING_FNOM), Ring},
    {TEMPLATE, 6, N(TEMPLATE_STR_INOM), String},
    {TEMPLATE, 7, N(TEMPLATE_RING_CLASS), Ring},
    {TEMPLATE, 8, N(TEMPLATE_RING_MODEL), Ring},
    {TEMPLATE, 9, N(TEMPLATE_CMD_SAVE), Command},
    {TEMPLATE, 10, N(TEMPLATE_CMD_CANCEL), Command},
};
// clang-format on

#undef N

TEST(UirPanels, EveryPanelInResourceIdOrder) {
    // The sixteen of the original resource, then ours.
    const char* names[] = {"CONFIRM",   "EDITFLICK", "EDITHARM", "EDITINTER", "EDITMOD", "EDITRAMP", "INPUT",
                           "INTERFACE", "LANGUAGE",  "MAIN",     "MESSAGE",   "OPTIONS", "PREFIX",   "PRESET",
                           "PWR",       "SYNC",      "SEQUENCE", "READING",   "TEMPLATE"};
    auto panels = UirPanels();
    ASSERT_EQ(panels.size(), std::size(names));
    for (int i = 0; i < static_cast<int>(std::size(names)); ++i) {
        EXPECT_EQ(panels[i].id, i + 1);
        EXPECT_STREQ(panels[i].name, names[i]);
    }
}

TEST(UirPanels, EveryControlHasItsIdNameAndKind) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.constant, r.id);
        const CtrlDef* c = FindCtrl(r.panel, r.id);
        ASSERT_NE(c, nullptr);
        EXPECT_STREQ(c->name, r.name);
        EXPECT_EQ(c->kind, r.kind);
    }
    // Nothing in the resource that the table does not know.
    for (const PanelDef& p : UirPanels()) {
        auto rows =
            std::count_if(std::begin(kRows), std::end(kRows), [&](const Row& r) { return r.panel == p.id; });
        EXPECT_EQ(static_cast<size_t>(rows), p.ctrls.size()) << p.name;
    }
}

TEST(UirPanels, PwrUsesEveryIdFrom2To111) {
    const PanelDef* pwr = FindPanel(PWR);
    ASSERT_NE(pwr, nullptr);
    std::set<int> ids;
    for (const CtrlDef& c : pwr->ctrls) ids.insert(c.id);
    EXPECT_EQ(ids.size(), 110u);
    EXPECT_EQ(*ids.begin(), 2);
    EXPECT_EQ(*ids.rbegin(), 111);
}

TEST(UirPanels, IdsUniqueAndNamesPrefixedByPanel) {
    for (const PanelDef& p : UirPanels()) {
        std::set<int> ids;
        std::set<std::string> names;
        const std::string prefix = std::string(p.name) + "_";
        for (const CtrlDef& c : p.ctrls) {
            EXPECT_GE(c.id, 2) << c.name;
            EXPECT_TRUE(ids.insert(c.id).second) << p.name << " id " << c.id;
            EXPECT_TRUE(names.insert(c.name).second) << c.name;
            EXPECT_EQ(std::string(c.name).rfind(prefix, 0), 0u) << c.name;
        }
    }
}

TEST(UirPanels, CallbacksAreKnownNames) {
    const std::set<std::string> known = {"UpdateCB",         "QuitCB",       "OpenCB",     "PresetCB",
                                         "OptionsCB",        "HelpCB",       "ActivateCB", "HarmonicCB",
                                         "SelectHarmonicCB", "ModulationCB", "RampCB",     "InterharmonicCB",
                                         "FlickerCB",        "SequenceCB"};
    for (const PanelDef& p : UirPanels()) {
        if (p.callback) {
            EXPECT_TRUE(known.count(p.callback)) << p.name << ": " << p.callback;
        }
        for (const CtrlDef& c : p.ctrls) {
            if (c.callback) {
                EXPECT_TRUE(known.count(c.callback)) << c.name << ": " << c.callback;
            }
        }
    }
}

TEST(UirPanels, CallbacksWhereTheProgramExpectsThem) {
    struct Expect {
        int panel, id;
        const char* callback;  // null: none
    };
    const Expect cases[] = {
        {MAIN, MAIN_CMD_QUIT, "QuitCB"},
        {MAIN, MAIN_CMD_OPEN, "OpenCB"},
        {MAIN, MAIN_CMD_PRESET, "PresetCB"},
        {MAIN, MAIN_CMD_OPTIONS, "OptionsCB"},
        {MAIN, MAIN_CMD_HELP, "HelpCB"},
        {MAIN, MAIN_CMD_OUTPUT_ON, "UpdateCB"},
        {MAIN, MAIN_CMD_OUTPUT_OFF, "UpdateCB"},
        {MAIN, MAIN_CANVAS, nullptr},
        {MAIN, MAIN_CMD_SEQUENCE, "SequenceCB"},
        {SEQUENCE, SEQUENCE_CMD_ABORT, "SequenceCB"},
        {SEQUENCE, SEQUENCE_STR_LABORATORY, nullptr},
        {READING, READING_CMD_OK, nullptr},
        {PWR, PWR_CHK_I2, "UpdateCB"},
        {PWR, PWR_STR_U3, "UpdateCB"},
        {PWR, PWR_STR_PHASE_I1, "UpdateCB"},
        {PWR, PWR_CMD_UPPER_U2, "UpdateCB"},
        {PWR, PWR_CMD_LOWER_I3, "UpdateCB"},
        {PWR, PWR_STR_FREQ, "UpdateCB"},
        {PWR, PWR_STR_FREQ2, "UpdateCB"},
        {PWR, PWR_CMD_TRIGGER, "UpdateCB"},
        {PWR, PWR_CMD_TAKE_OVER, "UpdateCB"},
        {PWR, PWR_CMD_EXPORT, "UpdateCB"},
        {PWR, PWR_STR_P1, nullptr},
        {PWR, PWR_GRAPH_ALL, nullptr},
        {EDITHARM, EDITHARM_GRAPH_HARMONIC, "HarmonicCB"},
        {EDITHARM, EDITHARM_LST_HARMONIC, "SelectHarmonicCB"},
        {EDITHARM, EDITHARM_TGL_I3, "HarmonicCB"},
        {EDITMOD, EDITMOD_RING_SHAPE, "ModulationCB"},
        {EDITRAMP, EDITRAMP_STR_TIME5, "RampCB"},
        {EDITINTER, EDITINTER_CMD_OK, "InterharmonicCB"},
        {EDITFLICK, EDITFLICK_STR_DEPTH, "FlickerCB"},
        {EDITFLICK, EDITFLICK_STR_FLICKER, "FlickerCB"},  // a typed Pst is a target
        {EDITFLICK, EDITFLICK_STR_EDITION, nullptr},
        {PRESET, PRESET_CMD_SAVE, nullptr},
        {INTERFACE, INTERFACE_RING_TYPE, nullptr},
    };
    for (const Expect& e : cases) {
        const CtrlDef* c = FindCtrl(e.panel, e.id);
        ASSERT_NE(c, nullptr);
        if (e.callback) {
            EXPECT_STREQ(c->callback, e.callback) << c->name;
        } else {
            EXPECT_EQ(c->callback, nullptr) << c->name;
        }
    }
    EXPECT_STREQ(FindPanel(PWR)->callback, "ActivateCB");
    EXPECT_EQ(FindPanel(MAIN)->callback, nullptr);
}

std::vector<std::pair<std::string, int>> Items(int panel, int id) {
    std::vector<std::pair<std::string, int>> v;
    if (const CtrlDef* c = FindCtrl(panel, id))
        for (const ItemDef& i : c->items) v.emplace_back(i.label, i.value);
    return v;
}

TEST(UirPanels, RingItems) {
    using Items_ = std::vector<std::pair<std::string, int>>;
    Items_ address, com;
    for (int i = 0; i <= 30; ++i) address.emplace_back(std::to_string(i), i);
    for (int i = 1; i <= 32; ++i) com.emplace_back("COM" + std::to_string(i), i);
    struct Case {
        int panel, id;
        Items_ items;
    };
    const Case cases[] = {
        {INTERFACE, INTERFACE_RING_TYPE, {{"GPIB", 0}, {"RS232", 1}}},
        {INTERFACE, INTERFACE_RING_ADDRESS, address},
        {INTERFACE, INTERFACE_RING_COM, com},
        {INTERFACE,
         INTERFACE_RING_BAUDRATE,
         {{"1200", 1200},
          {"2400", 2400},
          {"4800", 4800},
          {"9600", 9600},
          {"19200", 19200},
          {"38400", 38400},
          {"76800", 76800},
          {"115200", 115200}}},
        {INTERFACE, INTERFACE_RING_SYNC, {{"Reset", 0}, {"Calibrator", 1}, {"Computer", 2}}},
        {OPTIONS, OPTIONS_RING_LANGUAGE, {{"English", 3}, {"Chinese", 9}, {"Czech", 1}}},
        {OPTIONS, OPTIONS_RING_PLOT, {{"Thin line", 0}, {"Fat line", 5}}},
        {EDITMOD, EDITMOD_RING_SHAPE, {{"Off", 0}, {"Sinus", 1}, {"Rectangle", 2}}},
        {EDITRAMP, EDITRAMP_RING_REPEAT, {{"Off", 0}, {"On", 1}}},
        {EDITRAMP, EDITRAMP_RING_SYNC, {{"Off", 0}, {"On", 1}}},
        {EDITRAMP, EDITRAMP_RING_INPUT, {{"Off", 0}, {"Input IN3", 1}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Items(c.panel, c.id), c.items) << FindCtrl(c.panel, c.id)->name;
    // Only rings carry items.
    for (const PanelDef& p : UirPanels()) {
        for (const CtrlDef& c : p.ctrls) {
            if (c.kind != CtrlKind::Ring) {
                EXPECT_TRUE(c.items.empty()) << c.name;
            }
        }
    }
}

struct Rect {
    int l, t, r, b;
};
Rect RectOf(const CtrlDef& c) {
    return {c.left, c.top, c.left + c.width, c.top + c.height};
}
bool Overlap(const Rect& a, const Rect& b) {
    return a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b;
}
// Frames, boxes and the coloured channel frames lie under other controls on purpose.
bool IsBackdrop(const CtrlDef& c) {
    return c.kind == CtrlKind::Frame || std::string(c.name).find("_FRAME_") != std::string::npos;
}

TEST(UirLayout, ControlsInsideTheirPanelAndApart) {
    // Pairs that share a place because the program never shows both.
    const std::set<std::pair<std::string, std::string>> shared = {
        {"INTERFACE_RING_ADDRESS", "INTERFACE_RING_COM"},
        {"EDITRAMP_RING_REPEAT", "EDITRAMP_STR_REPETITIONS"},
        {"PREFIX_CMD_MA", "PREFIX_CMD_LEFT"},
        {"PREFIX_CMD_A", "PREFIX_CMD_RIGHT"},
    };
    // The AC sheet's unbalance read-out sits where other sheets show the second frequency and the
    // trigger, which the AC sheet never shows.
    const auto sharedOnTheAcSheet = [](const std::string& a, const std::string& b) {
        const auto unbalance = [](const std::string& n) { return n.find("_UNBALANCE") != std::string::npos; };
        const auto elsewhere = [](const std::string& n) {
            return n == "PWR_STR_FREQ2" || n == "PWR_LBL_UNIT_F2" || n == "PWR_CMD_TRIGGER";
        };
        return (unbalance(a) && elsewhere(b)) || (unbalance(b) && elsewhere(a));
    };
    for (const PanelDef& p : UirPanels()) {
        for (size_t i = 0; i < p.ctrls.size(); ++i) {
            const CtrlDef& a = p.ctrls[i];
            EXPECT_GT(a.width, 0) << a.name;
            EXPECT_GT(a.height, 0) << a.name;
            EXPECT_GE(a.left, 0) << a.name;
            EXPECT_GE(a.top, 0) << a.name;
            EXPECT_LE(a.left + a.width, p.width) << a.name;
            EXPECT_LE(a.top + a.height, p.height) << a.name;
            for (size_t j = 0; j < p.ctrls.size(); ++j) {
                const CtrlDef& b = p.ctrls[j];
                if (!Overlap(RectOf(a), RectOf(b)) || i == j) continue;
                if (IsBackdrop(a)) {
                    // A backdrop must come first, so that it is drawn under what lies on it.
                    if (!IsBackdrop(b)) {
                        EXPECT_LT(i, j) << a.name << " drawn over " << b.name;
                    }
                    continue;
                }
                if (IsBackdrop(b) || i > j) continue;
                EXPECT_TRUE(shared.count({a.name, b.name}) || shared.count({b.name, a.name}) ||
                            sharedOnTheAcSheet(a.name, b.name))
                    << a.name << " overlaps " << b.name;
            }
        }
    }
}

TEST(UirLayout, TabSheetFitsTheMainCanvasAndMainFitsTheScreen) {
    const PanelDef* main = FindPanel(MAIN);
    const PanelDef* pwr = FindPanel(PWR);
    const CtrlDef* canvas = FindCtrl(MAIN, MAIN_CANVAS);
    ASSERT_TRUE(main && pwr && canvas);
    constexpr int kTabRow = 30;  // the row of tabs above the sheet
    EXPECT_LE(pwr->width, canvas->width);
    EXPECT_LE(pwr->height + kTabRow, canvas->height);
    constexpr int kWindowFrame = 40;  // title bar and borders
    EXPECT_LE(main->width, 1280);
    EXPECT_LE(main->height + kWindowFrame, 720);  // a 1280 x 720 screen
    // The phasor disc is drawn at fixed coordinates up to 205 x 205.
    const CtrlDef* phasor = FindCtrl(PWR, PWR_CANVAS);
    EXPECT_GE(phasor->width, 210);
    EXPECT_GE(phasor->height, 210);
}

TEST(UirLayout, ChannelFramesInChannelColoursAndTogglesNamed) {
    const int colors[] = {0xD63030, 0x428A00, 0x3A68E6, 0xFF5C5C, 0x5C9E00, 0x288CFF};
    const int frames[] = {PWR_FRAME_U1, PWR_FRAME_U2, PWR_FRAME_U3, PWR_FRAME_I1, PWR_FRAME_I2, PWR_FRAME_I3};
    const char* names[] = {"U1", "U2", "U3", "I1", "I2", "I3"};
    const std::pair<int, int> firstToggle[] = {{EDITHARM, EDITHARM_TGL_U1},
                                               {EDITMOD, EDITMOD_TGL_U1},
                                               {EDITRAMP, EDITRAMP_TGL_U1},
                                               {EDITINTER, EDITINTER_TGL_U1},
                                               {EDITFLICK, EDITFLICK_TGL_U1}};
    for (int ch = 0; ch < 6; ++ch) {
        EXPECT_EQ(FindCtrl(PWR, frames[ch])->color, colors[ch]) << names[ch];
        for (auto [panel, toggle] : firstToggle) EXPECT_STREQ(FindCtrl(panel, toggle + ch)->label, names[ch]);
    }
}

// The connect dialog loads these from beside the program; tests run there too.
TEST(SyncImages, BesideTheProgramAs160x90TrueColourBitmaps) {
    for (const char* file : {"SYNC_RESET.bmp", "SYNC_CALIBRATOR.bmp", "SYNC_PC.bmp", "SYNC_NONE.bmp"}) {
        SCOPED_TRACE(file);
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in.good());
        const std::vector<unsigned char> b{std::istreambuf_iterator<char>(in), {}};
        ASSERT_GE(b.size(), 54u);
        auto u32 = [&](size_t at) {
            return static_cast<uint32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | b[at + 3] << 24);
        };
        EXPECT_EQ(b[0], 'B');
        EXPECT_EQ(b[1], 'M');
        EXPECT_EQ(u32(2), b.size());
        EXPECT_EQ(u32(18), 160u);
        EXPECT_EQ(u32(22), 90u);
        EXPECT_EQ(b[28], 24);
        EXPECT_EQ(b.size(), 54u + 160u * 3u * 90u);
    }
}

}  // namespace
