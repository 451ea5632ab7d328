// orvanta-screenshots DIR: a PNG of every panel in every language, taken offscreen, for looking at
// the program without a display. Runs the real start-up in a scratch folder.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>

#include "config/config.h"
#include "editors/editor_numbers.h"
#include "editors/flicker.h"
#include "editors/harmonic.h"
#include "editors/interharmonic.h"
#include "editors/modulation.h"
#include "editors/ramp.h"
#include "instrument/instrument.h"
#include "map/map.h"
#include "map/map_ids.h"
#include "platform/ui/easytab.h"
#include "platform/ui/uir.h"
#include "resources/orvanta_uir.h"
#include "shell/connect.h"
#include "shell/language.h"
#include "shell/message_dialogs.h"
#include "shell/options.h"
#include "shell/presets.h"
#include "shell/shell.h"

namespace fs = std::filesystem;

namespace {

// The harmonic sheet's two editors with something to show: U1 to U3 linked with a rich spectrum and
// its 7th harmonic selected, and a rectangular modulation of the same three channels.
void fillHarmonicEditors() {
    for (int c = 0; c < MAP_CHANNELS; ++c) {
        const int lead = c < 3 ? 0 : c;
        user.harm.group[c] = lead;
        user.modGroup[c] = lead;
    }
    const struct {
        int n;
        double amplitude, phase;
    } spectrum[] = {{3, 22.0, 30.0}, {5, 14.0, 180.0}, {7, 9.5, 90.0},   {9, 6.0, 270.0},
                    {11, 4.5, 0.0},  {13, 3.0, 45.0},  {17, 2.0, 120.0}, {19, 1.5, 300.0}};
    for (int c = 0; c < 3; ++c) {
        for (const auto& h : spectrum) {
            user.harmonic[h.n - 1][c] = h.amplitude;
            user.harmonicPhase[h.n - 1][c] = h.phase;
        }
        user.modShape[c] = MOD_SHAPE_RECTANGLE;
        user.modDepth[c] = 20.0;
        user.modDuty[c] = 30.0;
    }
    user.harm.frequency = 50.0;
    user.modFrequency = 8.8;
}

// Opened as the operator would, in the current language.
// The dip/swell, interharmonic and flicker editors with realistic settings for U1..U3 as one
// group: a dip to 50 % of 230 V with all five times, an interharmonic of 10 V, flicker of 1 % at
// 230 V and 20 changes per minute. The flicker contents take the shared stretch meanwhile.
void showOtherEditors() {
    auto set = [](int id, int ch, double v) { MAP_SetVariable(MAP_USER, id, ch, &v); };
    for (int c = 0; c < 3; ++c) {
        user.dip.group[c] = 0;
        user.inter.group[c] = 0;
        set(VAR_DIP_AMPLITUDE, c, 230.0);
        set(VAR_DIP_AMPLITUDE2, c, 50.0);
        set(VAR_INTER_AMPLITUDE, c, 230.0);
        set(VAR_INTER_AMPLITUDE2, c, 10.0);
    }
    const double times[] = {0.1, 0.02, 0.2, 0.02, 0.1};
    for (int i = 0; i < 5; ++i) set(VAR_DIP_TIME1 + i, 0, times[i]);
    SWAP_Copy(SWAP_USER_TO_HARMONIC);
    SWAP_Copy(SWAP_FLICKER_TO_USER);
    activeTab = TAB_FLICKER;
    for (int c = 0; c < 3; ++c) {
        user.harm.group[c] = 0;
        set(VAR_HARM_AMPLITUDE, c, 228.85);
        set(VAR_MOD_DEPTH, c, 100.0 / 199);
    }
    set(VAR_MOD_FREQUENCY, 0, 1.0 / 6);
    MAP_Copy(MAP_USER, MAP_DEVICE);
    EditRamp(0);
    EditInter(0);
    EditFlick(0);
}

void restoreHarmonicContents() {
    SWAP_Copy(SWAP_USER_TO_FLICKER);
    SWAP_Copy(SWAP_HARMONIC_TO_USER);
    activeTab = TAB_DC;
    MAP_Copy(MAP_USER, MAP_DEVICE);
}

void showHarmonicEditors() {
    EditHarmonic(0);
    HarmonicCB(editharmHandle, EDITHARM_GRAPH_HARMONIC, EVENT_GOT_FOCUS, nullptr, 0, 0);
    SetCtrlIndex(editharmHandle, EDITHARM_LST_HARMONIC, 6);
    SelectHarmonic(7);
    EditModulation(0);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path out = fs::absolute(argv[1]);
    const fs::path scratch = fs::temp_directory_path() / "orvanta-screenshots";
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    fs::current_path(scratch);
    // A language stored as by an earlier run, so that start-up does not wait for the choice.
    config = ConfigDefaults();
    config.language = LANGUAGE_ENGLISH;
    SaveConfig();
    if (StartUp(argc, argv) != 1) return 1;
    // A few presets for the presets dialog to list.
    for (const char* preset : {"000_Mains 230 V.pst", "001_Harmonics THD 5 %.pst", "007_Síť 50 Hz.pst",
                               "012_电网 220 V.pst", "042_Flicker Pst 1.0.pst"})
        MAP_SaveFile(preset);
    fillHarmonicEditors();

    const struct {
        int code;
        const char* name;
    } languages[] = {{LANGUAGE_ENGLISH, "en"}, {LANGUAGE_CZECH, "cz"}, {LANGUAGE_CHINESE, "ch"}};
    const char* sheetNames[MAP_TABS] = {"power_dc",      "power_ac",  "harmonic",
                                        "interharmonic", "dip_swell", "flicker"};

    int failures = 0;
    for (const auto& language : languages) {
        config.language = language.code;
        SetLanguage();
        const fs::path dir = out / language.name;
        fs::create_directories(dir);
        auto save = [&](int panel, const std::string& name) {
            const std::string path = (dir / (name + ".png")).string();
            if (SavePanelImage(panel, path.c_str()) < 0) {
                std::fprintf(stderr, "could not save %s\n", path.c_str());
                ++failures;
            }
        };
        for (int tab = 0; tab < MAP_TABS; ++tab) {
            // As the operator's tab click: the sheet is activated and so rewritten from the map.
            EasyTab_SetAttribute(mainHandle, tabCtrl, ATTR_EASY_TAB_ACTIVE_PANEL, SheetHandle(tab));
            ActivateCB(SheetHandle(tab), EVENT_TAB_CHANGED, nullptr, 0, 0);
            save(mainHandle, std::string("main_") + sheetNames[tab]);
        }
        EasyTab_SetAttribute(mainHandle, tabCtrl, ATTR_EASY_TAB_ACTIVE_PANEL, SheetHandle(TAB_DC));
        ActivateCB(SheetHandle(TAB_DC), EVENT_TAB_CHANGED, nullptr, 0, 0);
        const struct {
            int handle;
            const char* name;
        } editors[] = {{editharmHandle, "edit_harmonic"},
                       {editmodHandle, "edit_modulation"},
                       {editrampHandle, "edit_dip_swell"},
                       {editinterHandle, "edit_interharmonic"},
                       {editflickHandle, "edit_flicker"}};
        // The sheets' activations above moved the shared stretch; fill it again for the editors.
        fillHarmonicEditors();
        showHarmonicEditors();
        showOtherEditors();
        for (const auto& editor : editors) save(editor.handle, editor.name);
        restoreHarmonicContents();
        for (int handle : {editharmHandle, editmodHandle, editrampHandle, editinterHandle, editflickHandle})
            HidePanel(handle);
        // The message dialogs over the main panel, as the operator meets them, with the longest
        // texts they carry.
        const struct {
            int panel;
            const char* name;
        } messages[] = {
            {LoadMessagePanel(TEXT_CANNOT_OPEN, "device.bin"), "dialog_message"},
            {LoadMessagePanel(TEXT_HARMONIC_SETTINGS_REFUSED, {}), "dialog_message_long"},
            {LoadConfirmPanel(TEXT_CONFIRM_OVERWRITE_PRESET), "dialog_confirm"},
            {LoadPromptPanel(TEXT_PRESET_NAME_PROMPT, "Mains", 64), "dialog_input"},
        };
        for (const auto& m : messages) {
            DisplayPanel(m.panel);
            save(mainHandle, m.name);
            DiscardPanel(m.panel);
        }
        // The other dialogs, loaded as they are when the program opens them.
        for (const PanelDef& def : UirPanels()) {
            if (def.id == MAIN || def.id == PWR || def.id == EDITHARM || def.id == EDITMOD ||
                def.id == EDITRAMP || def.id == EDITINTER || def.id == EDITFLICK || def.id == MESSAGE ||
                def.id == CONFIRM || def.id == INPUT || def.id == INTERFACE || def.id == PRESET ||
                def.id == OPTIONS) {
                continue;
            }
            const int panel = LoadPanel(0, "Orvanta.uir", def.id);
            std::string name = def.name;
            for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            save(panel, "dialog_" + name);
            DiscardPanel(panel);
        }
        // The shell's own dialogs as they open, filled in.
        const struct {
            int type;
            const char* name;
        } interfaces[] = {{INTERFACE_GPIB, "dialog_interface_gpib"},
                          {INTERFACE_RS232, "dialog_interface_rs232"}};
        for (const auto& choice : interfaces) {
            config.interfaceType = choice.type;
            const int panel = LoadInterfacePanel();
            save(panel, choice.name);
            DiscardPanel(panel);
        }
        const struct {
            int (*load)();
            const char* name;
        } dialogs[] = {{LoadPresetPanel, "dialog_preset"}, {LoadOptionsPanel, "dialog_options"}};
        for (const auto& dialog : dialogs) {
            const int panel = dialog.load();
            save(panel, dialog.name);
            DiscardPanel(panel);
        }
    }
    fs::current_path(out);
    fs::remove_all(scratch);
    return failures == 0 ? 0 : 1;
}
