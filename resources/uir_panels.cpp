// The whole resource: every panel in resource-id order.
#include "resources/panels.h"

std::span<const PanelDef> UirPanels() {
    // Built on first use, so the tables of the other files are surely initialised.
    static const PanelDef kPanels[] = {
        uir_res::ConfirmPanel(),   uir_res::EditFlickPanel(), uir_res::EditHarmPanel(),
        uir_res::EditInterPanel(), uir_res::EditModPanel(),   uir_res::EditRampPanel(),
        uir_res::InputPanel(),     uir_res::InterfacePanel(), uir_res::LanguagePanel(),
        uir_res::MainPanel(),      uir_res::MessagePanel(),   uir_res::OptionsPanel(),
        uir_res::PrefixPanel(),    uir_res::PresetPanel(),    uir_res::PwrPanel(),
        uir_res::SyncPanel(),      uir_res::SequencePanel(),  uir_res::ReadingPanel(),
        uir_res::TemplatePanel(),
    };
    return kPanels;
}
