#include <string>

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
#include "platform/desktop/desktop.h"
#include "resources/orvanta_uir.h"
#include "shell/connect.h"
#include "shell/options.h"
#include "shell/presets.h"
#include "shell/sequence_panel.h"
#include "shell/shell.h"
#include "view/events.h"

const char* ManualFile(int language) {
    if (language == LANGUAGE_CZECH) return "Orvanta_CZ.pdf";
    if (language == LANGUAGE_CHINESE) return "Orvanta_CH.pdf";
    return "Orvanta_EN.pdf";
}

int QuitCB(int, int, int event, void*, int, int) {
    // Quitting ends a sequence run (shutdown switches its outputs off); the operator says so first.
    if (event == EVENT_COMMIT && SequenceMayQuit() != 0) QuitUserInterface(0);
    return 0;
}

int HelpCB(int, int, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    // Whatever stops the manual from opening, the operator learns where it is meant to be.
    const std::string manual = GetProjectDir() + "/" + ManualFile(config.language);
    const int opened = OpenDocument(manual);
    if (opened == OPEN_DOCUMENT_MISSING) Message(TEXT_CANNOT_OPEN, manual);
    if (opened == OPEN_DOCUMENT_NO_VIEWER) Message(TEXT_MANUAL_NO_VIEWER, manual);
    return 0;
}

int UpdateCB(int panel, int control, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    // During a sequence run OFF ends the run, so that the runner does not switch them on again.
    if (panel == mainHandle && control == MAIN_CMD_OUTPUT_OFF && SequenceRunning() != 0) {
        SequenceStop();
        return 0;
    }
    MAP_Event(panel, control);
    return 0;
}

int ActivateCB(int panel, int event, void*, int, int) {
    if (event != EVENT_TAB_CHANGED) return 0;
    const int tab = GetTab(panel);
    if (!MapIsTab(tab) || tab == activeTab) return 0;  // the sheet being left, or no sheet at all
    HideSheetEditors(activeTab);
    // The harmonic and flicker sheets share one stretch of `user`: park the old sheet's contents
    // before the new sheet's contents are brought in.
    if (activeTab == TAB_HARMONIC) SWAP_Copy(SWAP_USER_TO_HARMONIC);
    if (activeTab == TAB_FLICKER) SWAP_Copy(SWAP_USER_TO_FLICKER);
    if (tab == TAB_HARMONIC) SWAP_Copy(SWAP_HARMONIC_TO_USER);
    if (tab == TAB_FLICKER) SWAP_Copy(SWAP_FLICKER_TO_USER);
    activeTab = tab;
    MAP_Activate(tab);
    return 0;
}

std::span<const UirCallback> ShellCallbacks() {
    static const UirCallback table[] = {
        {"QuitCB", QuitCB},
        {"HelpCB", HelpCB},
        {"UpdateCB", UpdateCB},
        {"OpenCB", OpenCB},
        {"PresetCB", PresetCB},
        {"OptionsCB", OptionsCB},
        {"ActivateCB", nullptr, ActivateCB},
        {"HarmonicCB", HarmonicCB},
        {"SelectHarmonicCB", SelectHarmonicCB},
        {"ModulationCB", ModulationCB},
        {"RampCB", RampCB},
        {"InterharmonicCB", InterharmonicCB},
        {"FlickerCB", FlickerCB},
        {"SequenceCB", SequenceCB},
    };
    return table;
}
