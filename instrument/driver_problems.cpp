// The driver's file problems as the operator hears of them.
#include "instrument/driver_problems.h"

#include "i18n/message.h"
#include "instrument/instrument_internal.h"
#include "platform/ddriver/ddriver.h"
#include "platform/ddriver/status.h"

namespace {

constexpr std::size_t kProblemSize = 1000;  // the message dialog's whole text fits in this

struct ProblemText {
    int status;
    int text;
    bool endsConnection;
};

constexpr ProblemText kProblemTexts[] = {
    {ddriver::status::kSettings, TEXT_DRIVER_SETTINGS_UNUSABLE, true},
    {ddriver::status::kFileError, TEXT_COMMAND_FILE_UNUSABLE, true},
    {ddriver::status::kLogUnusable, TEXT_TRAFFIC_LOG_UNUSABLE, false},
    // Nothing to open the line with: the operator installs the vendor's library or mends ddriver.ini.
    {ddriver::status::kNoGpibLibrary, TEXT_INTERFACE_LIBRARY_MISSING, true},
    {ddriver::status::kNoVisaLibrary, TEXT_INTERFACE_LIBRARY_MISSING, true},
};

}  // namespace

int ReportDriverProblems() {
    int ends = 0;
    char what[kProblemSize];
    for (int status; (status = DD_problem(what, sizeof what)) != 0;) {
        for (const ProblemText& p : kProblemTexts) {
            if (p.status != status) continue;
            Message(p.text, what);
            if (p.endsConnection) ends = 1;
        }
    }
    return ends;
}

int ForgetModel() {
    model = MODEL_NONE;
    harmonic_count = MAP_HARMONICS;
    enableHarmonicPhase = 1;
    for (int& unit : enabledUnits) unit = 1;
    if (Hooks().dimTab) Hooks().dimTab(TAB_DC, 0);
    return -1;
}
