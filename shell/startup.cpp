#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>

#include "check/command_line.h"
#include "config/config.h"
#include "editors/flicker.h"
#include "editors/frame.h"
#include "editors/harmonic.h"
#include "editors/interharmonic.h"
#include "editors/modulation.h"
#include "editors/ramp.h"
#include "i18n/message.h"
#include "instrument/instrument.h"
#include "map/map.h"
#include "platform/desktop/data_folder_lock.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/deferred.h"
#include "platform/ui/easytab.h"
#include "resources/manual/report_pdf.h"
#include "resources/orvanta_uir.h"
#include "sequence/command_line.h"
#include "sequence/report.h"
#include "shell/colors.h"
#include "shell/command_line.h"
#include "shell/connect.h"
#include "shell/language.h"
#include "shell/live_state.h"
#include "shell/main_keys.h"
#include "shell/message_dialogs.h"
#include "shell/model_controls.h"
#include "shell/sequence_panel.h"
#include "shell/shell.h"
#include "templates/command_line.h"
#include "view/drawing.h"
#include "view/events.h"
#include "view/format.h"
#include "view/lamp.h"
#include "view/refresh.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUir = UIR_FILE;
constexpr const char* kStateFile = "device.bin";
constexpr const char* kDriverSettings = "ddriver.ini";
constexpr const char* kSimulatorSettings = "ddriver-sim.ini";  // beside the program

std::string fileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// --simulator: the data folder gets the settings that hand every address and port to the built-in
// simulator. Driver settings of the operator's own are never replaced: the operator is told that
// they still decide what answers.
void useSimulatorSettings() {
    const fs::path source = fs::path(GetProjectDir()) / kSimulatorSettings;
    const fs::path settings = fs::absolute(kDriverSettings);
    std::error_code ec;
    if (fs::exists(settings, ec)) {
        if (fileText(settings) != fileText(source)) Message(TEXT_SIMULATOR_SETTINGS_KEPT, settings.string());
        return;
    }
    if (!fs::copy_file(source, settings, ec)) Message(TEXT_CANNOT_CREATE, settings.string());
}

// A start on a data folder that another running program holds: that one is called forward, and
// this one says why it does not start and ends. The operator's language is read only from a
// config.bin that reads as it is: a start that stays out must not set aside the other's files.
int refuseSecondStart(const DataFolderLock& lock, const std::string& folder) {
    lock.askHolderForward();
    std::error_code ec;
    if (fs::file_size(CONFIG_FILE_NAME, ec) == CONFIG_FILE_SIZE) LoadConfig();
    std::fprintf(stderr, "orvanta: already running on the data folder %s\n", folder.c_str());
    Message(TEXT_ALREADY_RUNNING, folder);
    return EXIT_ALREADY_RUNNING;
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
    instrument.selectTab = SelectTab;
    instrument.outputSwitching = ShowOutputSwitching;
    SetInstrumentHooks(instrument);
    SetMainPanelWatch([] {
        ShowLiveState();
        SetMainTooltips();
    });
}

// A sheet built after start-up: what start-up gave the sheet on show, in the present language,
// colours and model.
void prepareSheet(int panel) {
    const int tab = GetTab(panel);
    SetPowerTexts(tab);
    SetSheetColors(tab);
    ShowSheetModelControls(tab);
}

void setStartColors() {
    // Every sheet is the same panel: the one on show stands for all of them.
    GetCtrlAttribute(powerdcHandle, PWR_CMD_UPPER_U1, ATTR_CMD_BUTTON_COLOR, &buttonBackColor);
    GetCtrlAttribute(powerdcHandle, PWR_CMD_UPPER_U1, ATTR_LABEL_COLOR, &buttonForeColor);
    outputColor = MakeColor(0, 255, 0);
    GetPanelAttribute(powerdcHandle, ATTR_BACKCOLOR, &backColor);
    backColor = MultiplyColor(backColor, 0.5f);
    graphColor = MakeColor(255, 255, 255);
    SetColors();
    SetCtrlAttribute(mainHandle, MAIN_LED_OUTPUT, ATTR_ON_COLOR, outputColor);
}

// The sheet the program was closed on, entered as a click on its tab enters it (offline: nothing is
// sent); a stored value that names no sheet leaves the first one on show.
void openLastSheet() {
    const int tab = config.lastSheet;
    if (!MapIsTab(tab) || tab == activeTab) return;
    EasyTab_SetAttribute(mainHandle, tabCtrl, ATTR_EASY_TAB_ACTIVE_PANEL, SheetHandle(tab));
    ActivateCB(SheetHandle(tab), EVENT_TAB_CHANGED, nullptr, 0, 0);
}

}  // namespace

void SelectTab(int tab) {
    const int sheet = SheetHandle(tab);
    if (sheet < 0) return;
    EasyTab_SetAttribute(mainHandle, tabCtrl, ATTR_EASY_TAB_ACTIVE_PANEL, sheet);
    ActivateCB(sheet, EVENT_TAB_CHANGED, nullptr, 0, 0);
}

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

    SetMainKeys();
    tabCtrl = EasyTab_ConvertFromCanvas(mainHandle, MAIN_CANVAS);
    // The sheet on show is built now, the others when first needed (prepareSheet).
    powerdcHandle = LoadPanel(mainHandle, kUir, PWR);
    for (int* sheet : {&poweracHandle, &harmonicHandle, &interHandle, &dipHandle, &flickHandle})
        *sheet = LoadPanelDeferred(mainHandle, kUir, PWR, prepareSheet);
    EasyTab_AddPanels(mainHandle, tabCtrl, 1,
                      {powerdcHandle, poweracHandle, harmonicHandle, interHandle, dipHandle, flickHandle});

    harmonic_count = 100;
    enableHarmonicPhase = 1;
    SetupHarmonicCount();
    SetLanguage();
    activeTab = TAB_DC;
    setStartColors();
    ShowConnection(CONNECT_LAMP_OFF);  // a lamp that is off, not an empty ring

    MAP_LoadFile(kStateFile, 1);
    InitHarmonic();
    InitModulation();
    ShowModelControls();
    openLastSheet();
    DisplayPanel(mainHandle);
    return 1;
}

void ShutDown() {
    SequenceStop();  // a run under way ends with its outputs off and its report written
    MAP_SaveFile(kStateFile);
    CloseInterface();
    config.lastSheet = activeTab;
    SaveConfig();
}

int OrvantaMain(int argc, char* argv[]) {
    // The check runs without a window; its own options are read there.
    if (CheckRequested(argc, argv)) return CheckFromCommandLine(argc, argv);
    // Sequence reports are typeset as the manuals are, with the panels and without them.
    SEQ_SetPdfWriter(TypesetReportPdf);
    if (SequenceRunRequested(argc, argv)) return SequenceRunFromCommandLine(argc, argv);
    if (TemplateRequested(argc, argv)) return TemplateFromCommandLine(argc, argv, {});
    const ProgramStart start = ReadCommandLine(argc, argv, std::cout, std::cerr);
    if (start.exitStatus >= 0) return start.exitStatus;
    if (InitCVIRTE(nullptr, argv, nullptr) == 0) return -1;
    InstallMessageDialogs();
    const std::string folder = fs::current_path().string();
    DataFolderLock lock(folder);
    if (!lock.held()) return refuseSecondStart(lock, folder);
    lock.onRefusedStart([] { DisplayPanel(mainHandle); });

    const int started = StartUp(argc, argv);
    if (started <= 0) return started;
    if (start.simulator) useSimulatorSettings();
    const char* screenshot = start.screenshot;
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
