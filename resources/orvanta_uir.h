#pragma once
// Panel and control ids of the resource "Orvanta.uir". Panel ids follow the alphabetical order of
// the panel names; control ids follow the order in which the controls were created, first 2.
// The program and the stored screens rely on these numbers: never renumber.

// Panels
constexpr int CONFIRM = 1;
constexpr int EDITFLICK = 2;
constexpr int EDITHARM = 3;
constexpr int EDITINTER = 4;
constexpr int EDITMOD = 5;
constexpr int EDITRAMP = 6;
constexpr int INPUT = 7;
constexpr int INTERFACE = 8;
constexpr int LANGUAGE = 9;
constexpr int MAIN = 10;
constexpr int MESSAGE = 11;
constexpr int OPTIONS = 12;
constexpr int PREFIX = 13;
constexpr int PRESET = 14;
constexpr int PWR = 15;
constexpr int SYNC = 16;
// Panels of our own, past the original resource.
constexpr int SEQUENCE = 17;
constexpr int READING = 18;
constexpr int TEMPLATE = 19;

// CONFIRM: yes/no question
constexpr int CONFIRM_CMD_CANCEL = 2;
constexpr int CONFIRM_CMD_OK = 3;
constexpr int CONFIRM_LBL_INFO = 4;

// EDITFLICK: flicker editor
constexpr int EDITFLICK_STR_AMPLITUDE = 2;
constexpr int EDITFLICK_STR_FLICKER = 3;
constexpr int EDITFLICK_STR_DEPTH = 4;
constexpr int EDITFLICK_CMD_RESET = 5;
constexpr int EDITFLICK_CMD_OK = 6;
constexpr int EDITFLICK_CMD_CANCEL = 7;
constexpr int EDITFLICK_TGL_U1 = 8;
constexpr int EDITFLICK_TGL_U2 = 9;
constexpr int EDITFLICK_TGL_U3 = 10;
constexpr int EDITFLICK_TGL_I1 = 11;
constexpr int EDITFLICK_TGL_I2 = 12;
constexpr int EDITFLICK_TGL_I3 = 13;
constexpr int EDITFLICK_TGL_GROUP = 14;
constexpr int EDITFLICK_LBL_CHANNEL = 15;
constexpr int EDITFLICK_DECORATION = 16;
constexpr int EDITFLICK_LBL_UNIT_AMPLITUDE1 = 17;
constexpr int EDITFLICK_TEXTMSG = 18;
constexpr int EDITFLICK_LBL_UNIT_AMPLITUDE2 = 19;
constexpr int EDITFLICK_LBL_PST_NOTE = 20;
constexpr int EDITFLICK_STR_EDITION = 21;
constexpr int EDITFLICK_LBL_REACH_CAPTION = 22;  // before the channels an edit changes
constexpr int EDITFLICK_LBL_REACH = 23;          // the channels an edit changes

// EDITHARM: harmonic editor
constexpr int EDITHARM_GRAPH_HARMONIC = 2;
constexpr int EDITHARM_LST_HARMONIC = 3;
constexpr int EDITHARM_STR_ANGLE = 4;
constexpr int EDITHARM_STR_HARMONIC = 5;
constexpr int EDITHARM_CMD_PREV = 6;
constexpr int EDITHARM_CMD_NEXT = 7;
constexpr int EDITHARM_LED_OVER = 8;
constexpr int EDITHARM_CMD_RESET = 9;
constexpr int EDITHARM_CMD_OK = 10;
constexpr int EDITHARM_CMD_CANCEL = 11;
constexpr int EDITHARM_TGL_U1 = 12;
constexpr int EDITHARM_TGL_U2 = 13;
constexpr int EDITHARM_TGL_U3 = 14;
constexpr int EDITHARM_TGL_I1 = 15;
constexpr int EDITHARM_TGL_I2 = 16;
constexpr int EDITHARM_TGL_I3 = 17;
constexpr int EDITHARM_TGL_GROUP = 18;
constexpr int EDITHARM_GRAPH_SAMPLE = 19;
constexpr int EDITHARM_LBL_CHANNEL = 20;
constexpr int EDITHARM_DECORATION = 21;
constexpr int EDITHARM_LBL_PERC_2 = 22;
constexpr int EDITHARM_LBL_FREQUENCY = 23;
constexpr int EDITHARM_LBL_PERC = 24;
constexpr int EDITHARM_LBL_HARMONIC = 25;
constexpr int EDITHARM_LBL_OVER = 26;
constexpr int EDITHARM_LBL_DEG = 27;            // unit of the phase field
constexpr int EDITHARM_LBL_REACH_CAPTION = 28;  // before the channels an edit changes
constexpr int EDITHARM_LBL_REACH = 29;          // the channels an edit changes

// EDITINTER: interharmonic editor
constexpr int EDITINTER_STR_AMPLITUDE1 = 2;
constexpr int EDITINTER_STR_AMPLITUDE2 = 3;
constexpr int EDITINTER_CMD_RESET = 4;
constexpr int EDITINTER_CMD_OK = 5;
constexpr int EDITINTER_CMD_CANCEL = 6;
constexpr int EDITINTER_TGL_U1 = 7;
constexpr int EDITINTER_TGL_U2 = 8;
constexpr int EDITINTER_TGL_U3 = 9;
constexpr int EDITINTER_TGL_I1 = 10;
constexpr int EDITINTER_TGL_I2 = 11;
constexpr int EDITINTER_TGL_I3 = 12;
constexpr int EDITINTER_TGL_GROUP = 13;
constexpr int EDITINTER_LBL_CHANNEL = 14;
constexpr int EDITINTER_DECORATION = 15;
constexpr int EDITINTER_LBL_UNIT_AMPLITUDE1 = 16;
constexpr int EDITINTER_LBL_UNIT_AMPLITUDE2 = 17;
constexpr int EDITINTER_LBL_REACH_CAPTION = 18;  // before the channels an edit changes
constexpr int EDITINTER_LBL_REACH = 19;          // the channels an edit changes

// EDITMOD: modulation editor
constexpr int EDITMOD_RING_SHAPE = 2;
constexpr int EDITMOD_STR_DEPTH = 3;
constexpr int EDITMOD_STR_DUTY = 4;
constexpr int EDITMOD_CMD_RESET = 5;
constexpr int EDITMOD_CMD_OK = 6;
constexpr int EDITMOD_CMD_CANCEL = 7;
constexpr int EDITMOD_TGL_U1 = 8;
constexpr int EDITMOD_TGL_U2 = 9;
constexpr int EDITMOD_TGL_U3 = 10;
constexpr int EDITMOD_TGL_I1 = 11;
constexpr int EDITMOD_TGL_I2 = 12;
constexpr int EDITMOD_TGL_I3 = 13;
constexpr int EDITMOD_TGL_GROUP = 14;
constexpr int EDITMOD_GRAPH = 15;
constexpr int EDITMOD_LBL_CHANNEL = 16;
constexpr int EDITMOD_DECORATION = 17;
constexpr int EDITMOD_LBL_UNIT_DEPTH = 18;
constexpr int EDITMOD_LBL_UNIT_DUTY = 19;
constexpr int EDITMOD_LBL_REACH_CAPTION = 20;  // before the channels an edit changes
constexpr int EDITMOD_LBL_REACH = 21;          // the channels an edit changes

// EDITRAMP: dip/swell editor
constexpr int EDITRAMP_STR_AMPLITUDE1 = 2;
constexpr int EDITRAMP_STR_AMPLITUDE2 = 3;
constexpr int EDITRAMP_RING_REPEAT = 4;
constexpr int EDITRAMP_RING_SYNC = 5;
constexpr int EDITRAMP_RING_INPUT = 6;
constexpr int EDITRAMP_STR_TIME1 = 7;
constexpr int EDITRAMP_STR_REPETITIONS = 8;
constexpr int EDITRAMP_STR_ANGLE = 9;
constexpr int EDITRAMP_STR_TIME2 = 10;
constexpr int EDITRAMP_STR_TIME3 = 11;
constexpr int EDITRAMP_STR_TIME4 = 12;
constexpr int EDITRAMP_STR_TIME5 = 13;
constexpr int EDITRAMP_CMD_RESET = 14;
constexpr int EDITRAMP_CMD_OK = 15;
constexpr int EDITRAMP_CMD_CANCEL = 16;
constexpr int EDITRAMP_TGL_U1 = 17;
constexpr int EDITRAMP_TGL_U2 = 18;
constexpr int EDITRAMP_TGL_U3 = 19;
constexpr int EDITRAMP_TGL_I1 = 20;
constexpr int EDITRAMP_TGL_I2 = 21;
constexpr int EDITRAMP_TGL_I3 = 22;
constexpr int EDITRAMP_TGL_GROUP = 23;
constexpr int EDITRAMP_GRAPH = 24;
constexpr int EDITRAMP_LBL_CHANNEL = 25;
constexpr int EDITRAMP_DECORATION = 26;
constexpr int EDITRAMP_DECORATION_2 = 27;
constexpr int EDITRAMP_LBL_UNIT_AMPLITUDE1 = 28;
constexpr int EDITRAMP_LBL_UNIT_AMPLITUDE2 = 29;
constexpr int EDITRAMP_LBL_GLOBAL = 30;
constexpr int EDITRAMP_LBL_UNIT_T1 = 31;
constexpr int EDITRAMP_LBL_UNIT_T2 = 32;
constexpr int EDITRAMP_LBL_UNIT_T3 = 33;
constexpr int EDITRAMP_LBL_UNIT_T4 = 34;
constexpr int EDITRAMP_LBL_UNIT_T5 = 35;
constexpr int EDITRAMP_LBL_UNIT_ANGLE = 36;
constexpr int EDITRAMP_LBL_REACH_CAPTION = 37;  // before the channels an edit changes
constexpr int EDITRAMP_LBL_REACH = 38;          // the channels an edit changes

// INPUT: one-line text prompt
constexpr int INPUT_CMD_CANCEL = 2;
constexpr int INPUT_CMD_OK = 3;
constexpr int INPUT_STR_INPUT = 4;

// INTERFACE: connect dialog
constexpr int INTERFACE_RING_TYPE = 2;
constexpr int INTERFACE_RING_ADDRESS = 3;
constexpr int INTERFACE_RING_COM = 4;
constexpr int INTERFACE_RING_BAUDRATE = 5;
constexpr int INTERFACE_RING_SYNC = 6;
constexpr int INTERFACE_PIC_SYNC = 7;
constexpr int INTERFACE_NUM_SLIDE = 8;
constexpr int INTERFACE_CMD_OK = 9;
constexpr int INTERFACE_CMD_CANCEL = 10;
constexpr int INTERFACE_CMD_CHECK = 11;  // "Check the instrument"

// LANGUAGE: first-start language choice
constexpr int LANGUAGE_CMD_ENGLISH = 2;
constexpr int LANGUAGE_CMD_CHINESE = 3;
constexpr int LANGUAGE_CMD_CZECH = 4;
constexpr int LANGUAGE_CMD_QUIT = 5;

// MAIN: main window
constexpr int MAIN_CMD_QUIT = 2;
constexpr int MAIN_CMD_OPEN = 3;
constexpr int MAIN_CMD_PRESET = 4;
constexpr int MAIN_CMD_OPTIONS = 5;
constexpr int MAIN_CMD_HELP = 6;
constexpr int MAIN_CMD_OUTPUT_ON = 7;
constexpr int MAIN_CMD_OUTPUT_OFF = 8;
constexpr int MAIN_CANVAS = 9;
constexpr int MAIN_LED_OUTPUT = 10;
constexpr int MAIN_LED_CONNECT = 11;
constexpr int MAIN_LBL_OUTPUT = 12;
constexpr int MAIN_LBL_STATUS = 13;
constexpr int MAIN_FRAME_LIVE = 14;         // coloured frame round the sheets while an output may be live
constexpr int MAIN_LBL_LIVE = 15;           // status bar: live, switching, or what switched the outputs off
constexpr int MAIN_LBL_BAR_LINK = 16;       // status bar: online or offline
constexpr int MAIN_LBL_BAR_MODEL = 17;      // status bar: the identified model and firmware
constexpr int MAIN_LBL_BAR_INTERFACE = 18;  // status bar: interface and address
constexpr int MAIN_LBL_BAR_LINE = 19;       // status bar: whether the calibrator answers
constexpr int MAIN_BOX_STATUS = 20;         // status bar: the strip under its fields
constexpr int MAIN_CMD_SEQUENCE = 21;

// MESSAGE: message with OK
constexpr int MESSAGE_CMD_OK = 2;
constexpr int MESSAGE_LBL_INFO = 3;

// OPTIONS: options dialog
constexpr int OPTIONS_RING_LANGUAGE = 2;
constexpr int OPTIONS_COLOR_U1 = 3;
constexpr int OPTIONS_COLOR_U2 = 4;
constexpr int OPTIONS_COLOR_U3 = 5;
constexpr int OPTIONS_COLOR_I1 = 6;
constexpr int OPTIONS_COLOR_I2 = 7;
constexpr int OPTIONS_COLOR_I3 = 8;
constexpr int OPTIONS_RING_PLOT = 9;
constexpr int OPTIONS_COLOR_GRID = 10;
constexpr int OPTIONS_CHK_UNIT_DEG = 11;
constexpr int OPTIONS_CHK_UNIT_COS = 12;
constexpr int OPTIONS_CHK_UNIT_W = 13;
constexpr int OPTIONS_CHK_UNIT_VA = 14;
constexpr int OPTIONS_CHK_UNIT_VAR = 15;
constexpr int OPTIONS_CMD_OK = 16;
constexpr int OPTIONS_CMD_CANCEL = 17;
constexpr int OPTIONS_LBL_COLORS = 18;
constexpr int OPTIONS_LBL_POWER = 19;
constexpr int OPTIONS_LBL_PHASE = 20;
constexpr int OPTIONS_RING_FLICKER = 21;

// PREFIX: the milliampere question
constexpr int PREFIX_CMD_MA = 2;
constexpr int PREFIX_CMD_A = 3;
constexpr int PREFIX_CMD_RIGHT = 4;
constexpr int PREFIX_CMD_LEFT = 5;
constexpr int PREFIX_LBL_QUESTION = 6;  // the question with the number typed

// PRESET: presets dialog
constexpr int PRESET_LST_PRESET = 2;
constexpr int PRESET_CMD_SAVE = 3;
constexpr int PRESET_CMD_RECALL = 4;
constexpr int PRESET_CMD_REMOVE = 5;
constexpr int PRESET_CMD_CANCEL = 6;

// PWR: one tab sheet (six instances). Per channel: on/off, lamp, amplitude, phase, two editor buttons.
constexpr int PWR_CHK_U1 = 2;
constexpr int PWR_LED_U1 = 3;
constexpr int PWR_STR_U1 = 4;
constexpr int PWR_STR_PHASE_U1 = 5;
constexpr int PWR_CMD_UPPER_U1 = 6;
constexpr int PWR_CMD_LOWER_U1 = 7;
constexpr int PWR_CHK_I1 = 8;
constexpr int PWR_LED_I1 = 9;
constexpr int PWR_STR_I1 = 10;
constexpr int PWR_STR_PHASE_I1 = 11;
constexpr int PWR_CMD_UPPER_I1 = 12;
constexpr int PWR_CMD_LOWER_I1 = 13;
constexpr int PWR_CHK_U2 = 14;
constexpr int PWR_LED_U2 = 15;
constexpr int PWR_STR_U2 = 16;
constexpr int PWR_STR_PHASE_U2 = 17;
constexpr int PWR_CMD_UPPER_U2 = 18;
constexpr int PWR_CMD_LOWER_U2 = 19;
constexpr int PWR_CHK_I2 = 20;
constexpr int PWR_LED_I2 = 21;
constexpr int PWR_STR_I2 = 22;
constexpr int PWR_STR_PHASE_I2 = 23;
constexpr int PWR_CMD_UPPER_I2 = 24;
constexpr int PWR_CMD_LOWER_I2 = 25;
constexpr int PWR_CHK_U3 = 26;
constexpr int PWR_LED_U3 = 27;
constexpr int PWR_STR_U3 = 28;
constexpr int PWR_STR_PHASE_U3 = 29;
constexpr int PWR_CMD_UPPER_U3 = 30;
constexpr int PWR_CMD_LOWER_U3 = 31;
constexpr int PWR_CHK_I3 = 32;
constexpr int PWR_LED_I3 = 33;
constexpr int PWR_STR_I3 = 34;
constexpr int PWR_STR_PHASE_I3 = 35;
constexpr int PWR_CMD_UPPER_I3 = 36;
constexpr int PWR_CMD_LOWER_I3 = 37;
constexpr int PWR_STR_FREQ = 38;
constexpr int PWR_STR_FREQ2 = 39;
constexpr int PWR_CMD_TRIGGER = 40;
constexpr int PWR_CANVAS = 41;
constexpr int PWR_GRAPH_ALL = 42;
constexpr int PWR_LBL_UNIT_PHASEU1 = 43;
constexpr int PWR_STR_P1 = 44;
constexpr int PWR_LBL_UNIT_P1 = 45;
constexpr int PWR_FRAME_U1 = 46;
constexpr int PWR_LBL_U1 = 47;
constexpr int PWR_FRAME_I1 = 48;
constexpr int PWR_LBL_I1 = 49;
constexpr int PWR_LBL_UNIT_I1 = 50;
constexpr int PWR_LBL_UNIT_PHASEI1 = 51;
constexpr int PWR_LBL_P1 = 52;
constexpr int PWR_STR_POWER = 53;
constexpr int PWR_LBL_UNIT_P = 54;
constexpr int PWR_FRAME_P = 55;
constexpr int PWR_LBL_P = 56;
constexpr int PWR_BOX_L1 = 57;
constexpr int PWR_BOX_L2 = 58;
constexpr int PWR_STR_P2 = 59;
constexpr int PWR_LBL_UNIT_P2 = 60;
constexpr int PWR_LBL_P2 = 61;
constexpr int PWR_LBL_UNIT_U2 = 62;
constexpr int PWR_LBL_UNIT_PHASEU2 = 63;
constexpr int PWR_FRAME_U2 = 64;
constexpr int PWR_LBL_U2 = 65;
constexpr int PWR_LBL_UNIT_I2 = 66;
constexpr int PWR_LBL_UNIT_PHASEI2 = 67;
constexpr int PWR_FRAME_I2 = 68;
constexpr int PWR_LBL_I2 = 69;
constexpr int PWR_STR_P3 = 70;
constexpr int PWR_LBL_UNIT_P3 = 71;
constexpr int PWR_LBL_P3 = 72;
constexpr int PWR_BOX_L3 = 73;
constexpr int PWR_LBL_UNIT_U3 = 74;
constexpr int PWR_LBL_UNIT_PHASEU3 = 75;
constexpr int PWR_FRAME_U3 = 76;
constexpr int PWR_LBL_U3 = 77;
constexpr int PWR_LBL_UNIT_I3 = 78;
constexpr int PWR_LBL_UNIT_PHASEI3 = 79;
constexpr int PWR_LBL_UNIT_F = 80;
constexpr int PWR_LBL_UNIT_F2 = 81;
constexpr int PWR_FRAME_I3 = 82;
constexpr int PWR_LBL_I3 = 83;
constexpr int PWR_BOX_SUMMARY = 84;
constexpr int PWR_LED_LOWER_I2 = 85;
constexpr int PWR_LED_UPPER_I3 = 86;
constexpr int PWR_LED_LOWER_I3 = 87;
constexpr int PWR_LED_LOWER_U1 = 88;
constexpr int PWR_LED_UPPER_U1 = 89;
constexpr int PWR_LED_UPPER_I1 = 90;
constexpr int PWR_LED_LOWER_I1 = 91;
constexpr int PWR_LED_UPPER_U2 = 92;
constexpr int PWR_LED_LOWER_U2 = 93;
constexpr int PWR_LED_UPPER_I2 = 94;
constexpr int PWR_LED_UPPER_U3 = 95;
constexpr int PWR_LED_LOWER_U3 = 96;
constexpr int PWR_LBL_UNIT_U1 = 97;
// The unbalance read-out under the phasors (the AC sheet's): caption and column heads, a row for the
// voltages and one for the currents, and the reversed-sequence warning above the phasors.
constexpr int PWR_LBL_UNBALANCE = 98;
constexpr int PWR_LBL_UNBALANCE_NEGATIVE = 99;
constexpr int PWR_LBL_UNBALANCE_ZERO = 100;
constexpr int PWR_LBL_UNBALANCE_U = 101;
constexpr int PWR_STR_UNBALANCE_U_NEGATIVE = 102;
constexpr int PWR_STR_UNBALANCE_U_ZERO = 103;
constexpr int PWR_LBL_UNBALANCE_I = 104;
constexpr int PWR_STR_UNBALANCE_I_NEGATIVE = 105;
constexpr int PWR_STR_UNBALANCE_I_ZERO = 106;
constexpr int PWR_LBL_UNBALANCE_REVERSED = 107;
constexpr int PWR_CMD_TAKE_OVER = 108;  // copies the AC sheet's channels and frequency
constexpr int PWR_CMD_EXPORT = 109;
// The currents' column heads of the unbalance read-out (the voltages' are PWR_LBL_UNBALANCE_NEGATIVE, _ZERO).
constexpr int PWR_LBL_UNBALANCE_NEGATIVE_I = 110;
constexpr int PWR_LBL_UNBALANCE_ZERO_I = 111;  // the sheet's settings as CSV, its drawings as pictures

// SYNC: picture of a synchronisation mode
constexpr int SYNC_PIC_SYNC = 2;
constexpr int SYNC_CMD_OK = 3;

// SEQUENCE: the runner of verification sequences
constexpr int SEQUENCE_CMD_OPEN = 2;
constexpr int SEQUENCE_CMD_READINGS = 3;
constexpr int SEQUENCE_CMD_JOURNAL = 4;
constexpr int SEQUENCE_CMD_REPORT_DIR = 5;
constexpr int SEQUENCE_LBL_FILE = 6;
constexpr int SEQUENCE_LBL_READINGS = 7;
constexpr int SEQUENCE_LBL_REPORT_DIR = 8;
constexpr int SEQUENCE_LST_POINTS = 9;
constexpr int SEQUENCE_STR_LABORATORY = 10;
constexpr int SEQUENCE_STR_CUSTOMER = 11;
constexpr int SEQUENCE_STR_UNIT = 12;
constexpr int SEQUENCE_STR_UNIT_ID = 13;
constexpr int SEQUENCE_STR_ENVIRONMENT = 14;
constexpr int SEQUENCE_STR_OPERATOR = 15;
constexpr int SEQUENCE_SLIDE_PROGRESS = 16;
constexpr int SEQUENCE_LBL_ELAPSED = 17;
constexpr int SEQUENCE_LBL_REMAINING = 18;
constexpr int SEQUENCE_LBL_STATE = 19;
constexpr int SEQUENCE_CMD_START = 20;
constexpr int SEQUENCE_CMD_PAUSE = 21;
constexpr int SEQUENCE_CMD_RESUME = 22;
constexpr int SEQUENCE_CMD_ABORT = 23;
constexpr int SEQUENCE_STR_FROM = 24;
constexpr int SEQUENCE_CMD_RUN_FROM = 25;
constexpr int SEQUENCE_CMD_CLOSE = 26;
constexpr int SEQUENCE_LBL_REPORT = 27;
constexpr int SEQUENCE_CMD_TEMPLATE = 28;  // a new sequence from a test-point template

// READING: one reading of the unit under test, typed at the end of a dwell
constexpr int READING_LBL_POINT = 2;
constexpr int READING_LBL_QUANTITY = 3;
constexpr int READING_LBL_NOMINAL = 4;
constexpr int READING_LBL_TOLERANCE = 5;
constexpr int READING_LBL_UNCERTAINTY = 6;
constexpr int READING_STR_VALUE = 7;
constexpr int READING_LBL_UNIT = 8;
constexpr int READING_CMD_OK = 9;
constexpr int READING_CMD_SKIP = 10;
constexpr int READING_CMD_ABORT = 11;

// TEMPLATE: a new sequence from a test-point template
constexpr int TEMPLATE_RING_NAME = 2;
constexpr int TEMPLATE_LBL_SOURCE = 3;
constexpr int TEMPLATE_STR_UDIN = 4;
constexpr int TEMPLATE_RING_FNOM = 5;
constexpr int TEMPLATE_STR_INOM = 6;
constexpr int TEMPLATE_RING_CLASS = 7;
constexpr int TEMPLATE_RING_MODEL = 8;
constexpr int TEMPLATE_CMD_SAVE = 9;
constexpr int TEMPLATE_CMD_CANCEL = 10;
