#include "shell/connect.h"

#include <cstdint>
#include <string>

#include "check/check.h"
#include "config/config.h"
#include "i18n/text.h"
#include "instrument/instrument.h"
#include "map/map.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/userint.h"
#include "resources/orvanta_uir.h"
#include "shell/language.h"
#include "shell/live_state.h"
#include "shell/message_dialogs.h"
#include "shell/shell.h"
#include "view/lamp.h"

int interfaceHandle = -1;

namespace {

// Each ring of the dialog and the configuration field it shows and stores. A stored address, port
// or baud rate that no item carries (a hand-edited config.bin) gets an item of its own labelled
// prefix + number, so that it shows and survives OK; the type and the mode get none.
struct RingChoice {
    int control;
    std::int32_t ConfigRecord::*field;
    const char* addedItemPrefix;  // null: no item is added
};
constexpr RingChoice kRings[] = {
    {INTERFACE_RING_TYPE, &ConfigRecord::interfaceType, nullptr},
    {INTERFACE_RING_ADDRESS, &ConfigRecord::gpibAddress, ""},
    {INTERFACE_RING_COM, &ConfigRecord::comPort, "COM"},
    {INTERFACE_RING_BAUDRATE, &ConfigRecord::baudRate, ""},
    {INTERFACE_RING_SYNC, &ConfigRecord::syncMode, nullptr},
};

struct SyncImage {
    int mode;
    const char* file;
};
constexpr SyncImage kSyncImages[] = {
    {SYNC_RESET, "SYNC_RESET.bmp"},
    {SYNC_CALIBRATOR, "SYNC_CALIBRATOR.bmp"},
    {SYNC_PC, "SYNC_PC.bmp"},
    {SYNC_NONE, "SYNC_NONE.bmp"},
};

void showRingValue(int panel, const RingChoice& ring, int value) {
    int index = -1;
    if (GetIndexFromValue(panel, ring.control, &index, value) < 0 && ring.addedItemPrefix != nullptr) {
        // In order of value, so the ring still reads as a sorted list.
        int count = 0;
        GetNumListItems(panel, ring.control, &count);
        int at = 0;
        for (int item = 0; at == item && item < count; ++item) {
            int itemValue = 0;
            GetValueFromIndex(panel, ring.control, item, &itemValue);
            if (itemValue < value) at = item + 1;
        }
        const std::string label = ring.addedItemPrefix + std::to_string(value);
        InsertListItem(panel, ring.control, at, label.c_str(), value);
    }
    SetCtrlVal(panel, ring.control, value);
}

void showSyncImage(int panel, int mode) {
    const std::string file = SyncImageFile(mode);
    // The pictures come with the program and sit beside it.
    DisplayImageFile(panel, INTERFACE_PIC_SYNC, file.empty() ? "" : (GetProjectDir() + "/" + file).c_str());
}

// Address for GPIB, port and baud rate for RS-232.
void showInterfaceRings(int panel) {
    int type = INTERFACE_GPIB;
    GetCtrlVal(panel, INTERFACE_RING_TYPE, &type);
    SetCtrlAttribute(panel, INTERFACE_RING_ADDRESS, ATTR_VISIBLE, type == INTERFACE_GPIB ? 1 : 0);
    SetCtrlAttribute(panel, INTERFACE_RING_COM, ATTR_VISIBLE, type == INTERFACE_RS232 ? 1 : 0);
    SetCtrlAttribute(panel, INTERFACE_RING_BAUDRATE, ATTR_VISIBLE, type == INTERFACE_RS232 ? 1 : 0);
}

std::string connectionString() {
    if (config.interfaceType == INTERFACE_GPIB) return std::to_string(config.gpibAddress);
    return std::to_string(config.comPort) + "," + std::to_string(config.baudRate);
}

// The progress slide follows a full read or an update cycle while the dialog is open; whatever
// was installed before still hears of it.
InstrumentHooks g_hooksBefore;

void slideVisible(int visible) {
    if (interfaceHandle >= 0) {
        SetCtrlVal(interfaceHandle, INTERFACE_NUM_SLIDE, 0);
        SetCtrlAttribute(interfaceHandle, INTERFACE_NUM_SLIDE, ATTR_VISIBLE, visible);
        ProcessDrawEvents();
    }
    if (g_hooksBefore.progressVisible) g_hooksBefore.progressVisible(visible);
}

void slideProgress(int percent) {
    if (interfaceHandle >= 0) {
        SetCtrlVal(interfaceHandle, INTERFACE_NUM_SLIDE, percent);
        ProcessDrawEvents();
    }
    if (g_hooksBefore.progress) g_hooksBefore.progress(percent);
}

class ProgressSlide {
public:
    ProgressSlide() {
        g_hooksBefore = SetInstrumentHooks({});
        InstrumentHooks hooks = g_hooksBefore;
        hooks.progressVisible = slideVisible;
        hooks.progress = slideProgress;
        SetInstrumentHooks(hooks);
    }
    ~ProgressSlide() { SetInstrumentHooks(g_hooksBefore); }
    ProgressSlide(const ProgressSlide&) = delete;
    ProgressSlide& operator=(const ProgressSlide&) = delete;
};

// "Check the instrument" with the dialog's choices, once the operator has agreed; the dialog stays.
void checkInstrument() {
    if (!Confirm(TEXT_CHECK_CONFIRM)) return;
    std::string written;
    if (CheckInstrument(config.interfaceType, connectionString(), CheckReportName(), &written) ==
        CHECK_REPORT_WRITTEN)
        ShowMessage(TEXT_CHECK_REPORT_WRITTEN, written);
}

// Runs the shown dialog until a connection succeeds or the operator cancels.
void runInterfaceDialog(int panel) {
    for (;;) {
        int eventPanel = 0, control = 0;
        GetUserEvent(1, &eventPanel, &control);
        if (eventPanel != panel) continue;
        if (control == INTERFACE_RING_TYPE) showInterfaceRings(panel);
        if (control == INTERFACE_RING_SYNC) {
            int mode = SYNC_RESET;
            GetCtrlVal(panel, INTERFACE_RING_SYNC, &mode);
            showSyncImage(panel, mode);
        }
        if (control == INTERFACE_CMD_CANCEL) return;
        if (control == INTERFACE_CMD_OK || control == INTERFACE_CMD_CHECK)
            for (const RingChoice& ring : kRings) GetCtrlVal(panel, ring.control, &(config.*ring.field));
        if (control == INTERFACE_CMD_CHECK) checkInstrument();
        if (control == INTERFACE_CMD_OK) {
            // A failed attempt has told the operator; the dialog stays for another try.
            if (OpenInterface(config.interfaceType, connectionString().c_str(), config.syncMode) != 0) return;
        }
    }
}

}  // namespace

const char* SyncImageFile(int mode) {
    for (const SyncImage& image : kSyncImages)
        if (image.mode == mode) return image.file;
    return "";
}

int LoadInterfacePanel() {
    const int panel = LoadPanel(mainHandle, "Orvanta.uir", INTERFACE);
    if (panel < 0) return panel;
    SetPanelLanguage(DIALOG_INTERFACE, panel);
    for (const RingChoice& ring : kRings) showRingValue(panel, ring, config.*ring.field);
    showSyncImage(panel, config.syncMode);
    showInterfaceRings(panel);
    return panel;
}

void ShowConnection(int lampState) {
    BlinkLED(mainHandle, MAIN_LED_CONNECT, LAMP_NO_CHANNEL, lampState);
    SetCtrlAttribute(mainHandle, MAIN_CMD_OPEN, ATTR_LABEL_TEXT,
                     GetText(online ? TEXT_DISCONNECT : TEXT_CONNECT));
}

int OpenCB(int, int, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    if (online) {
        const OutputsOffWatch watch;
        CloseInterface();
        watch.after(TEXT_OFF_BY_DISCONNECT);
        return 0;
    }
    const int panel = LoadInterfacePanel();
    if (panel < 0) return 0;
    interfaceHandle = panel;
    InstallPopup(panel);
    {
        const ProgressSlide slide;
        runInterfaceDialog(panel);
    }
    RemovePopup(panel);
    DiscardPanel(panel);
    interfaceHandle = -1;
    return 0;
}
