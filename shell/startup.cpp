#include <cstdio>
#include <string>
#include <string_view>

#include "check/command_line.h"
#include "config/config.h"
#include "editors/flicker.h"
#include "editors/frame.h"
#include "editors/harmonic.h"
#include "editors/interharmonic.h"
#include "editors/modulation.h"
#include "editors/ramp.h"
#include "instrument/instrument.h"
#include "map/map.h"
#include "platform/ui/easytab.h"
#include "resources/orvanta_uir.h"
#include "shell/colors.h"
#include "shell/connect.h"
#include "shell/language.h"
#include "shell/message_dialogs.h"
#include "shell/model_controls.h"
#include "shell/shell.h"
#include "view/drawing.h"
#include "view/events.h"
#include "view/format.h"
#include "view/lamp.h"
#include "view/refresh.h"

namespace {

constexpr const char* kUir = UIR_FILE;
constexpr const char* kStateFile = "device.bin";

// The file given after this option, or nullptr without it; missingFile when the name is left out.
const char* screenshotFile(int argc, char* argv[], bool& missingFile) {
    missingFile = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) != SCREENSHOT_OPTION) continue;
        if (i + 1 < argc) return argv[i + 1];
        missingFile = true;
    }
    return nullptr;
}

// Makes a tab sheet the one on show, as if the operator had clicked its tab.
void selectTab(int tab) {
    const int sheet = SheetHandle(tab);
    if (sheet < 0) return;
    EasyTab_SetAttribute(mainHandle, tabCtrl, ATTR_EASY_TAB_ACTIVE_PANEL, sheet);
    ActivateCB(sheet, EVENT_TAB_CHANGED, nullptr, 0, 0);
}

void installHooks() {
    UirBindCallbacks(ShellCallbacks());
    SetUnitLabelSink(
        [](int panel, int control, const std::string& text) { SetCtrlVal(panel, control, text); });
    SheetEditors editors;
    editors.open[EDITOR_HARMONIC] = EditHarmonic;
    editors.open[EDITOR_MODULATION] = EditModulation;
    editors.open[EDITOR_INTER] = EditInter;
    editors.open[EDITOR_RAMP] = EditRamp;
    editors.open[EDITOR_FLICKER] = EditFlick;
    SetSheetEditors(editors);
    // Loading a parameter file brings the instrument and the screen into line through these.
    MapFileHooks hooks;
    hooks.resetDevice = MAP_ResetDevice;
    hooks.updateDevice = MAP_UpdateAfterReset;
    hooks.refresh = MAP_Refresh;
    MAP_SetFileHooks(hooks);
    SetEditorHooks({{&editharmHandle, &editmodHandle, &editrampHandle, &editinterHandle, &editflickHandle},
                    &buttonForeColor,
                    &buttonBackColor,
                    &graphColor});
    InstrumentHooks instrument;
    instrument.delay = Delay;
    instrument.waitCursor = [](int on) { SetWaitCursor(on); };
    instrument.refresh = MAP_Refresh;
    instrument.dimTab = [](int tab, int dimmed) {
        if (SheetHandle(tab) >= 0)
            EasyTab_SetTabAttribute(mainHandle, tabCtrl, SheetHandle(tab), ATTR_EASY_TAB_DIMMED, dimmed);
    };
    static_assert(CONNECT_LAMP_OFF == LAMP_OFF && CONNECT_LAMP_ON == LAMP_GREEN);
    instrument.connectLed = ShowConnection;
    instrument.disableControls = DisableControls;
    instrument.setColors = SetColors;
    instrument.showModelControls = ShowModelControls;
    instrument.setupHarmonicCount = SetupHarmonicCount;
    instrument.refreshModLabel = RefreshModLabel;
    instrument.selectTab = selectTab;
    SetInstrumentHooks(instrument);
}

void setStartColors() {
    GetCtrlAttribute(harmonicHandle, PWR_CMD_UPPER_U1, ATTR_CMD_BUTTON_COLOR, &buttonBackColor);
    GetCtrlAttribute(harmonicHandle, PWR_CMD_UPPER_U1, ATTR_LABEL_COLOR, &buttonForeColor);
    outputColor = MakeColor(0, 255, 0);
    GetPanelAttribute(poweracHandle, ATTR_BACKCOLOR, &backColor);
    backColor = MultiplyColor(backColor, 0.5f);
    graphColor = MakeColor(255, 255, 255);
    SetColors();
    SetCtrlAttribute(mainHandle, MAIN_LED_OUTPUT, ATTR_ON_COLOR, outputColor);
}

}  // namespace

int StartUp(int /*argc*/, char* argv[]) {
    if (InitCVIRTE(nullptr, argv, nullptr) == 0) return -1;
    installHooks();
    InstallMessageDialogs();
    LoadConfig();
    model = MODEL_NONE;
    if (SelectLanguage() == 0) return 0;

    mainHandle = LoadPanel(0, kUir, MAIN);
    if (mainHandle < 0) return -1;
    for (int& unit : enabledUnits) unit = 1;

    editrampHandle = LoadPanel(mainHandle, kUir, EDITRAMP);
    editinterHandle = LoadPanel(mainHandle, kUir, EDITINTER);
    editmodHandle = LoadPanel(mainHandle, kUir, EDITMOD);
    editharmHandle = LoadPanel(mainHandle, kUir, EDITHARM);
    editflickHandle = LoadPanel(mainHandle, kUir, EDITFLICK);

    tabCtrl = EasyTab_ConvertFromCanvas(mainHandle, MAIN_CANVAS);
    EasyTab_LoadPanels(mainHandle, tabCtrl, 1, kUir, nullptr,
                       {{PWR, &powerdcHandle},
                        {PWR, &poweracHandle},
                        {PWR, &harmonicHandle},
                        {PWR, &interHandle},
                        {PWR, &dipHandle},
                        {PWR, &flickHandle}});

    harmonic_count = 100;
    enableHarmonicPhase = 1;
    SetupHarmonicCount();
    SetLanguage();
    activeTab = TAB_DC;
    setStartColors();

    MAP_LoadFile(kStateFile, 1);
    InitHarmonic();
    InitModulation();
    ShowModelControls();
    DisplayPanel(mainHandle);
    return 1;
}

void ShutDown() {
    MAP_SaveFile(kStateFile);
    CloseInterface();
    SaveConfig();
}

int OrvantaMain(int argc, char* argv[]) {
    if (CheckRequested(argc, argv)) return CheckFromCommandLine(argc, argv);
    bool missingFile = false;
    const char* screenshot = screenshotFile(argc, argv, missingFile);
    if (missingFile) {
        std::fprintf(stderr, "orvanta: %s needs a file name\n", SCREENSHOT_OPTION);
        return EXIT_USAGE;
    }
    const int started = StartUp(argc, argv);
    if (started <= 0) return started;
    int status = 0;
    if (screenshot != nullptr) {
        ProcessSystemEvents();  // lay the panel out and draw it before taking its picture
        if (SavePanelImage(mainHandle, screenshot) < 0) {
            std::fprintf(stderr, "orvanta: cannot write %s\n", screenshot);
            status = EXIT_SCREENSHOT_FAILED;
        }
        QuitUserInterface(0);  // as the Quit button: the loop ends at once and shutdown saves as usual
    }
    RunUserInterface();
    ShutDown();
    return status;
}
