#include "shell/reading_dialog.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "i18n/message.h"
#include "i18n/text.h"
#include "platform/ui/userint.h"
#include "resources/orvanta_uir.h"
#include "shell/language.h"
#include "shell/message_dialogs.h"
#include "shell/shell.h"

int readingHandle = -1;

namespace {

constexpr const char* kUir = "Orvanta.uir";

std::string withUnit(double value, const std::string& unit) {
    const std::string number = ReadingNumberText(value);
    return unit.empty() ? number : number + " " + unit;
}

void closeDialog(int panel) {
    readingHandle = -1;
    RemovePopup(panel);
    DiscardPanel(panel);
}

}  // namespace

bool ParseReading(const std::string& text, double* value) {
    std::string s = text;
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return false;
    s = s.substr(first, s.find_last_not_of(" \t") - first + 1);
    if (s.front() == '+') s.erase(0, 1);
    // Czech and many other operators write a decimal comma.
    if (s.find('.') == std::string::npos) {
        if (const auto comma = s.find(','); comma != std::string::npos) s[comma] = '.';
    }
    double parsed = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), parsed);
    if (s.empty() || error != std::errc() || end != s.data() + s.size() || !std::isfinite(parsed))
        return false;
    *value = parsed;
    return true;
}

std::string ReadingNumberText(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", value);
    return buffer;
}

int LoadReadingPanel(const ReadingQuestion& question) {
    const int panel = LoadPanel(mainHandle > 0 ? mainHandle : 0, kUir, READING);
    if (panel < 0) return panel;
    SetPanelLanguage(DIALOG_READING, panel);
    std::string tolerance = withUnit(question.limit, question.unit);
    if (question.relativeTolerance >= 0)
        tolerance += " (" + ReadingNumberText(question.relativeTolerance) + " %)";
    SetCtrlVal(panel, READING_LBL_POINT, question.point);
    SetCtrlVal(panel, READING_LBL_QUANTITY,
               PanelText(TEXT_READING_QUANTITY) + question.quantity +
                   (question.unit.empty() ? "" : " [" + question.unit + "]"));
    SetCtrlVal(panel, READING_LBL_NOMINAL,
               PanelText(TEXT_READING_NOMINAL) + withUnit(question.nominal, question.unit));
    SetCtrlVal(panel, READING_LBL_TOLERANCE, PanelText(TEXT_READING_TOLERANCE) + tolerance);
    SetCtrlVal(panel, READING_LBL_UNCERTAINTY,
               PanelText(TEXT_READING_UNCERTAINTY) + withUnit(question.uncertainty, question.unit));
    SetCtrlVal(panel, READING_LBL_UNIT, question.unit);
    SetActiveCtrl(panel, READING_STR_VALUE);
    return panel;
}

int AskReading(const ReadingQuestion& question, double* value) {
    const int panel = LoadReadingPanel(question);
    // Without its dialog no reading can be taken: stopping is the safe answer.
    if (panel < 0) return READING_ABORT;
    readingHandle = panel;
    InstallPopup(panel);
    for (;;) {
        int eventPanel = 0, control = 0;
        if (GetUserEvent(1, &eventPanel, &control) != EVENT_COMMIT || eventPanel != panel) continue;
        if (control == READING_CMD_OK || control == READING_STR_VALUE) {
            std::string typed;
            GetCtrlVal(panel, READING_STR_VALUE, typed);
            if (ParseReading(typed, value)) {
                closeDialog(panel);
                return READING_TAKEN;
            }
            Message(TEXT_READING_NOT_A_NUMBER, typed);
            SetActiveCtrl(panel, READING_STR_VALUE);
        } else if (control == READING_CMD_SKIP) {
            closeDialog(panel);
            return READING_NOT_READ;
        } else if (control == READING_CMD_ABORT && Confirm(TEXT_READING_CONFIRM_ABORT)) {
            closeDialog(panel);
            return READING_ABORT;
        }
    }
}
