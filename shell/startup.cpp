#include <string>

#include "config/config.h"
#include "editors/harmonic.h"
#include "editors/modulation.h"
#include "instrument/instrument.h"
#include "map/map.h"
#include "platform/ui/easytab.h"
#include "resources/orvanta_uir.h"
#include "shell/colors.h"
#include "shell/language.h"
#include "shell/message_dialogs.h"
#include "shell/model_controls.h"
#include "shell/shell.h"
#include "view/refresh.h"

int mainHandle = -1;
int editrampHandle = -1, editinterHandle = -1, editmodHandle = -1, editharmHandle = -1, editflickHandle = -1;
int powerdcHandle = -1, poweracHandle = -1, harmonicHandle = -1, interHandle = -1, dipHandle = -1,
    flickHandle = -1;
int tabCtrl = -1;
int backColor = 0, outputColor = 0, buttonBackColor = 0, buttonForeColor = 0, graphColor = 0;

namespace {

constexpr const char* kUir = "Orvanta.uir";
constexpr const char* kStateFile = "device.bin";

void installHooks() {
    UirBindCallbacks(ShellCallbacks());
    // Loading a parameter file brings the instrument and the screen into line through these.
    MapFileHooks hooks;
    hooks.resetDevice = MAP_ResetDevice;
    hooks.updateDevice = MAP_UpdateDevice;
    hooks.refresh = MAP_Refresh;
    MAP_SetFileHooks(hooks);
    InstrumentHooks instrument;
    instrument.delay = Delay;
    instrument.waitCursor = [](int on) { SetWaitCursor(on); };
    instrument.refresh = MAP_Refresh;
    instrument.dimTab = [](int tab, int dimmed) {
        if (SheetHandle(tab) >= 0)
            EasyTab_SetTabAttribute(mainHandle, tabCtrl, SheetHandle(tab), ATTR_EASY_TAB_DIMMED, dimmed);
    };
    instrument.connectLed = [](int state) { SetCtrlVal(mainHandle, MAIN_LED_CONNECT, state ? 1 : 0); };
    instrument.setColors = SetColors;
    instrument.showModelControls = ShowModelControls;
    instrument.setupHarmonicCount = SetupHarmonicCount;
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
    const int started = StartUp(argc, argv);
    if (started <= 0) return started;
    RunUserInterface();
    ShutDown();
    return 0;
}
