/*
 * Drives the modal dialog that turns a chosen template into a saved sequence: the fields become a
 * request, the request an expansion, the expansion a file. The template list is read once per
 * panel load into a static vector, and the ring's position is used directly as an index into it,
 * so the panel has to be loaded before a template is looked up and the ring filled in the list's
 * order. Saving reports a three-way result, and only success or the Cancel button ends the event
 * loop.
 */
#include "shell/template_dialog.h"

#include <filesystem>
#include <vector>

#include "i18n/message.h"
#include "i18n/text.h"
#include "map/map.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/userint.h"
#include "resources/orvanta_uir.h"
#include "shell/language.h"
#include "shell/shell.h"
#include "templates/template_keys.h"
#include "templates/templates.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUir = "Orvanta.uir";
constexpr const char* kDefaultUdin = "230";
constexpr const char* kDefaultInom = "5";

std::string templatesFolder() {
    return (fs::path(GetProjectDir()) / TPL_FOLDER).string();
}

// The templates the open dialog offers, in the ring's order.
std::vector<TemplateInfo>& offered() {
    // Lives as long as the program; LoadTemplatePanel assigns it anew, so a reference to an entry
    // must not be held across a load.
    static std::vector<TemplateInfo> list;
    return list;
}

bool needs(const TemplateInfo& t, const char* nominal) {
    for (const std::string& n : t.nominals)
        if (n == nominal) return true;
    return false;
}

// The line under the ring names what the chosen template needs; a field it does not need is dimmed.
void showChosen(int panel) {
    int index = 0;
    GetCtrlIndex(panel, TEMPLATE_RING_NAME, &index);
    // An index outside the list leaves the line and the dimming as they were.
    if (index < 0 || index >= static_cast<int>(offered().size())) return;
    const TemplateInfo& t = offered()[static_cast<std::size_t>(index)];
    std::string line = PanelText(TEXT_TEMPLATE_NEEDS);
    for (std::size_t i = 0; i < t.nominals.size(); ++i) line += (i ? ", " : "") + t.nominals[i];
    SetCtrlVal(panel, TEMPLATE_LBL_SOURCE, line + "   (" + t.name + ")");
    SetCtrlAttribute(panel, TEMPLATE_STR_INOM, ATTR_DIMMED, needs(t, TPL_INOM) ? 0 : 1);
}

// A typed number as the nominals take it: blanks dropped, a decimal comma read as a point.
std::string typedNumber(int panel, int control) {
    std::string text;
    GetCtrlVal(panel, control, text);
    std::string out;
    // The comma has to go because readRequest joins the nominals with commas: " 57,7" becomes
    // "57.7", while "57,7" would be split in two. Whether the result is a number is left to
    // TPL_ParseNominals.
    for (char c : text)
        if (c != ' ' && c != '\t') out += c == ',' ? '.' : c;
    return out;
}

// The request the fields describe; false with a message when a nominal is no number.
bool readRequest(int panel, TemplateRequest* request) {
    int index = 0, fnom = 50, accuracyClass = 0, chosenModel = 0;
    GetCtrlIndex(panel, TEMPLATE_RING_NAME, &index);
    GetCtrlVal(panel, TEMPLATE_RING_FNOM, &fnom);
    GetCtrlVal(panel, TEMPLATE_RING_CLASS, &accuracyClass);
    GetCtrlVal(panel, TEMPLATE_RING_MODEL, &chosenModel);
    if (index < 0 || index >= static_cast<int>(offered().size())) return false;
    const TemplateInfo& t = offered()[static_cast<std::size_t>(index)];
    std::string nominals = std::string(TPL_UDIN) + "=" + typedNumber(panel, TEMPLATE_STR_UDIN) + "," +
                           TPL_FNOM + "=" + std::to_string(fnom);
    // The current is passed on only when the template needs it, so text left in the dimmed field
    // cannot make the parse fail.
    if (needs(t, TPL_INOM))
        nominals += std::string(",") + TPL_INOM + "=" + typedNumber(panel, TEMPLATE_STR_INOM);
    TemplateProblem problem;
    if (!TPL_ParseNominals(nominals, &request->nominals, &problem)) {
        Message(problem.textId, problem.detail);
        return false;
    }
    request->name = t.name;
    request->accuracyClass = accuracyClass;
    request->model = chosenModel;
    return true;
}

// Expands, asks where, writes. 1 when saved, 0 when the operator cancelled the file dialog, -1 on a
// fault already reported.
int save(int panel, std::string* path) {
    TemplateRequest request;
    if (!readRequest(panel, &request)) return -1;
    TemplateExpansion expansion;
    TemplateProblem problem;
    // Expanding comes before the file dialog, so a template that cannot be used is reported before
    // the operator picks a place.
    if (!TPL_Expand(templatesFolder(), request, &expansion, &problem)) {
        Message(problem.textId, problem.detail);
        return -1;
    }
    std::string chosen;
    if (FileSelectPopup(fs::current_path().string(),
                        std::string(PanelText(TEXT_RUN_SEQUENCE_FILES)) + " (*.json)",
                        PanelText(TEXT_TEMPLATE_TITLE), VAL_SAVE_BUTTON, chosen) == VAL_NO_FILE_SELECTED)
        return 0;
    // Only a name without any extension gets one: "run" is completed, "run.txt" stays as typed.
    if (fs::path(chosen).extension().empty()) chosen += TPL_EXTENSION;
    if (!TPL_Write(chosen, expansion, &problem)) {
        Message(problem.textId, problem.detail);
        return -1;
    }
    // Told only after the write succeeded, since the text speaks of a saved sequence.
    if (expansion.leftOut > 0) Message(TEXT_TEMPLATE_SAVED_LEFT_OUT, std::to_string(expansion.leftOut));
    *path = chosen;
    return 1;
}

}  // namespace

int LoadTemplatePanel() {
    offered() = TPL_List(templatesFolder());
    if (offered().empty()) {
        Message(TEXT_TEMPLATE_NONE, templatesFolder());
        return -1;
    }
    // Without a main panel the dialog is loaded as a top-level panel, parent 0.
    const int panel = LoadPanel(mainHandle > 0 ? mainHandle : 0, kUir, TEMPLATE);
    if (panel < 0) return panel;
    SetPanelLanguage(DIALOG_TEMPLATE, panel);
    ClearListCtrl(panel, TEMPLATE_RING_NAME);
    for (std::size_t i = 0; i < offered().size(); ++i)
        InsertListItem(panel, TEMPLATE_RING_NAME, -1, offered()[i].title.c_str(), static_cast<int>(i));
    ClearListCtrl(panel, TEMPLATE_RING_MODEL);
    InsertListItem(panel, TEMPLATE_RING_MODEL, -1, PanelText(TEXT_TEMPLATE_ANY_MODEL), MODEL_NONE);
    // The model number is both the index of its word and the item's value, which readRequest reads
    // back as the chosen model.
    for (int m : TPL_MODELS) InsertListItem(panel, TEMPLATE_RING_MODEL, -1, TPL_MODEL_WORDS[m], m);
    // Selects by value, so the items must be in the ring by now.
    SetCtrlVal(panel, TEMPLATE_RING_MODEL, model);  // the connected calibrator, or any
    SetCtrlVal(panel, TEMPLATE_STR_UDIN, kDefaultUdin);
    SetCtrlVal(panel, TEMPLATE_STR_INOM, kDefaultInom);
    SetCtrlIndex(panel, TEMPLATE_RING_NAME, 0);
    // The first template was chosen by code rather than by a commit, so the line and the dimming
    // are set here.
    showChosen(panel);
    return panel;
}

int NewSequenceFromTemplate(std::string* path) {
    const int panel = LoadTemplatePanel();
    if (panel < 0) return 0;
    InstallPopup(panel);
    for (;;) {
        int eventPanel = 0, control = 0;
        // Events other than a commit on this panel are passed over, and the loop waits for the
        // next.
        if (GetUserEvent(1, &eventPanel, &control) != EVENT_COMMIT || eventPanel != panel) continue;
        if (control == TEMPLATE_RING_NAME) showChosen(panel);
        const int saved = control == TEMPLATE_CMD_SAVE ? save(panel, path) : -1;
        // Both 0 (file dialog cancelled) and -1 (a fault, or another control) keep the dialog open
        // with its fields as typed.
        if (saved == 1 || control == TEMPLATE_CMD_CANCEL) {
            RemovePopup(panel);
            DiscardPanel(panel);
            return saved == 1 ? 1 : 0;
        }
    }
}
