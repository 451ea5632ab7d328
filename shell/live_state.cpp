#include "shell/live_state.h"

#include <string>

#include "i18n/text.h"
#include "instrument/instrument.h"
#include "map/map.h"
#include "platform/ui/userint.h"
#include "resources/orvanta_uir.h"
#include "view/panels.h"

namespace {

constexpr int kNoText = 0;
constexpr int kBarText = 0x1D232B;  // the status bar's text where nothing calls for a colour
constexpr int kBarBack = VAL_TRANSPARENT;
constexpr int kUnknownFrame = 0xE08A00, kUnknownBack = 0xFFB000;      // amber, as unconfirmed lamps
constexpr int kSwitchingFrame = 0xE0B000, kSwitchingBack = 0xFFD24A;  // yellow: under way

// One row per LiveState: what the frame, the first status field and the title show.
struct LiveLook {
    bool frame;
    int frameColor;
    int bannerText;  // text id of the status field (the notice takes its place while off)
    int bannerColor, bannerBack;
    int titleText;  // text id put before the program's name, kNoText for none
};
constexpr LiveLook kLooks[LIVE_STATES] = {
    {false, 0, TEXT_LIVE_OFF, kBarText, kBarBack, kNoText},
    {true, LIVE_COLOR_ON, TEXT_LIVE_ON, VAL_WHITE, LIVE_COLOR_ON, TEXT_TITLE_LIVE},
    {true, kUnknownFrame, TEXT_LIVE_UNKNOWN, VAL_BLACK, kUnknownBack, TEXT_TITLE_MAYBE_LIVE},
    {true, kSwitchingFrame, TEXT_LIVE_SWITCHING, VAL_BLACK, kSwitchingBack, kNoText},
};

bool switching = false;
int notice = kNoText;  // what last switched live outputs off, until they go on again

// The line opened, not the choices in the connect dialog since.
std::string interfaceText() {
    const std::string& connection = InstrumentConnection();
    if (interfaceType == INTERFACE_GPIB)
        return std::string(GetText(TEXT_BAR_GPIB_ADDRESS)) + " " + connection;
    const std::size_t comma = connection.find(',');
    if (comma == std::string::npos) return "COM" + connection;
    return "COM" + connection.substr(0, comma) + ", " + connection.substr(comma + 1) + " Bd";
}

int lineText() {
    switch (InstrumentLineState()) {
        case INSTRUMENT_LINE_ANSWERING:
            return TEXT_BAR_ANSWERING;
        case INSTRUMENT_LINE_SILENT:
            return TEXT_BAR_SILENT;
        case INSTRUMENT_LINE_LOST:
            return TEXT_BAR_LINE_LOST;
        default:
            return kNoText;
    }
}

void setText(int control, const std::string& text) {
    SetCtrlVal(mainHandle, control, text);
}

void showStatusBar() {
    setText(MAIN_LBL_BAR_LINK, GetText(online ? TEXT_BAR_ONLINE : TEXT_STATUS_OFFLINE));
    std::string identity;
    if (online) {
        const InstrumentIdentity& id = IdentifiedInstrument();
        identity = id.model;
        if (!id.firmware.empty())
            identity += std::string(", ") + GetText(TEXT_STATUS_FIRMWARE) + " " + id.firmware;
    }
    setText(MAIN_LBL_BAR_MODEL, identity);
    setText(MAIN_LBL_BAR_INTERFACE, online ? interfaceText() : std::string());
    const int line = lineText();
    setText(MAIN_LBL_BAR_LINE, line == kNoText ? "" : GetText(line));
}

}  // namespace

int CurrentLiveState() {
    if (switching) return LIVE_SWITCHING;
    if (OutputsUnknown() != 0) return LIVE_UNKNOWN;
    int output = 0;
    MAP_GetVariable(MAP_DEVICE, VAR_OUTPUT, 0, &output);
    return online && output != 0 ? LIVE_ON : LIVE_OFF;
}

void ShowLiveState() {
    if (mainHandle <= 0) return;
    const int state = CurrentLiveState();
    if (state == LIVE_ON) notice = kNoText;
    const LiveLook& look = kLooks[state];
    SetCtrlAttribute(mainHandle, MAIN_FRAME_LIVE, ATTR_VISIBLE, look.frame ? 1 : 0);
    if (look.frame) SetCtrlAttribute(mainHandle, MAIN_FRAME_LIVE, ATTR_TEXT_BGCOLOR, look.frameColor);
    const int banner = state == LIVE_OFF && notice != kNoText ? notice : look.bannerText;
    setText(MAIN_LBL_LIVE, GetText(banner));
    SetCtrlAttribute(mainHandle, MAIN_LBL_LIVE, ATTR_TEXT_COLOR, look.bannerColor);
    SetCtrlAttribute(mainHandle, MAIN_LBL_LIVE, ATTR_TEXT_BGCOLOR, look.bannerBack);
    std::string title = GetText(TEXT_MAIN_TITLE);
    if (look.titleText != kNoText) title = std::string(GetText(look.titleText)) + " \u2014 " + title;
    SetPanelAttribute(mainHandle, ATTR_TITLE, title);
    showStatusBar();
}

void ShowOutputSwitching(int busy) {
    switching = busy != 0;
    if (switching) notice = kNoText;
    ShowLiveState();
    // The confirmation is one long exchange: what the screen shows now is what it shows meanwhile.
    if (switching) ProcessDrawEvents();
}

void OutputsOffWatch::after(int noticeText) const {
    if (wasLive && CurrentLiveState() == LIVE_OFF) notice = noticeText;
    ShowLiveState();
}
