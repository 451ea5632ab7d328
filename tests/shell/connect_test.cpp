#include "shell/connect.h"

#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "i18n/text.h"

namespace {

using shelltest::Dialogs;
using shelltest::kAddress;
using shelltest::messages;
using Log = std::vector<std::string>;

constexpr int kBaud19200Index = 4;

// What the connect dialog's progress slide showed whenever the instrument layer reported progress.
struct SlideSample {
    int percent;
    bool duringFullRead;  // between the layer's "show" and "hide"
    bool slideShown;
    int slideValue;
};
std::vector<SlideSample> samples;
std::vector<int> visibility;

void recordVisible(int visible) {
    visibility.push_back(visible);
}
void recordProgress(int percent) {
    int value = -1;
    GetCtrlVal(interfaceHandle, INTERFACE_NUM_SLIDE, &value);
    samples.push_back({percent, !visibility.empty() && visibility.back() == 1,
                       interfaceHandle >= 0 && UiTest_Visible(interfaceHandle, INTERFACE_NUM_SLIDE), value});
}

class Connect : public Dialogs {
protected:
    void SetUp() override {
        Dialogs::SetUp();
        samples.clear();
        visibility.clear();
        InstrumentHooks hooks = SetInstrumentHooks({});
        hooks.progress = recordProgress;
        hooks.progressVisible = recordVisible;
        SetInstrumentHooks(hooks);
    }

    // The operator's choices in the dialog, then OK.
    static void queueChoices(int type, int sync) {
        UiTest_QueueSelect(INTERFACE, INTERFACE_RING_TYPE, type);
        if (type == INTERFACE_GPIB) {
            UiTest_QueueSelect(INTERFACE, INTERFACE_RING_ADDRESS, kAddress);
        } else {
            UiTest_QueueSelect(INTERFACE, INTERFACE_RING_COM, kAddress - 1);  // COM1 is the first item
            UiTest_QueueSelect(INTERFACE, INTERFACE_RING_BAUDRATE, kBaud19200Index);
        }
        UiTest_QueueSelect(INTERFACE, INTERFACE_RING_SYNC, sync);
        UiTest_QueueCommit(INTERFACE, INTERFACE_CMD_OK);
    }
};

TEST_F(Connect, EveryInterfaceAndSynchronisationConnectsAndTheButtonDisconnectsAtOnce) {
    struct Case {
        int type;
        int sync;
        double amplitude;  // U1 on the AC sheet afterwards; the operator had set 42 V
        bool fullRead;
        Log disconnectTraffic;
    } cases[] = {
        {INTERFACE_GPIB, SYNC_RESET, 10, false, {}},
        {INTERFACE_GPIB, SYNC_CALIBRATOR, 10, true, {}},
        {INTERFACE_GPIB, SYNC_PC, 42, false, {}},
        {INTERFACE_RS232, SYNC_RESET, 10, false, {"SYST:LOC"}},
        {INTERFACE_RS232, SYNC_CALIBRATOR, 10, true, {"SYST:LOC"}},
        {INTERFACE_RS232, SYNC_PC, 42, false, {"SYST:LOC"}},
    };
    UiTest_ClickTab(mainHandle, tabCtrl, TAB_AC);
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + ", sync " + std::to_string(c.sync));
        place("Q417");
        setUser(VAR_AC_AMPLITUDE, 0, 42.0);
        MAP_UpdateDevice();
        samples.clear();
        visibility.clear();

        queueChoices(c.type, c.sync);
        UiTest_Click(mainHandle, MAIN_CMD_OPEN);
        EXPECT_EQ(UiTest_QueuedSteps(), 0);
        EXPECT_EQ(interfaceHandle, -1);
        EXPECT_EQ(online, 1);
        EXPECT_EQ(model, MODEL_Q417);
        EXPECT_EQ(buttonLabel(MAIN_CMD_OPEN), "Disconnect");
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(config.interfaceType, c.type);
        EXPECT_EQ(config.syncMode, c.sync);
        if (c.type == INTERFACE_GPIB) {
            EXPECT_EQ(config.gpibAddress, kAddress);
        } else {
            EXPECT_EQ(config.comPort, kAddress);
            EXPECT_EQ(config.baudRate, 19200);
        }
        EXPECT_EQ(userDouble(VAR_AC_AMPLITUDE, 0), c.amplitude);
        EXPECT_EQ(deviceDouble(VAR_AC_AMPLITUDE, 0), c.amplitude);

        // The slide is on show for exactly the full read, and follows it on the open dialog.
        const std::vector<int> shown = c.fullRead ? std::vector<int>{1, 0} : std::vector<int>{};
        EXPECT_EQ(visibility, shown);
        // Every report moves the slide of the open dialog; it is on show only during the full read.
        int readSamples = 0, last = -1;
        for (const SlideSample& s : samples) {
            EXPECT_EQ(s.slideValue, s.percent);
            EXPECT_EQ(s.slideShown, s.duringFullRead) << s.percent;
            if (!s.duringFullRead) continue;
            ++readSamples;
            EXPECT_GE(s.percent, last);
            last = s.percent;
        }
        if (c.fullRead) {
            EXPECT_GT(readSamples, 10);
            EXPECT_GE(last, 90);
        }

        instrument().clearLog();
        UiTest_Click(mainHandle, MAIN_CMD_OPEN);  // no dialog: nothing is queued for one
        EXPECT_EQ(online, 0);
        EXPECT_EQ(buttonLabel(MAIN_CMD_OPEN), "Connect");
        EXPECT_EQ(traffic(), c.disconnectTraffic);
    }
}

TEST_F(Connect, AFailedAttemptKeepsTheDialogOpenForAnotherTry) {
    place("Q417").injectFault(sim::Fault::garbage());  // the identification answer only
    queueChoices(INTERFACE_GPIB, SYNC_RESET);
    UiTest_QueueCommit(INTERFACE, INTERFACE_CMD_OK);
    UiTest_Click(mainHandle, MAIN_CMD_OPEN);
    EXPECT_EQ(messages, std::vector<int>{TEXT_CALIBRATOR_NOT_FOUND});
    EXPECT_EQ(UiTest_QueuedSteps(), 0);
    EXPECT_EQ(online, 1);
    EXPECT_EQ(buttonLabel(MAIN_CMD_OPEN), "Disconnect");
}

// What the open dialog showed when the failure was reported.
struct DialogView {
    bool addressShown, portShown, baudShown;
    std::string image;
};
std::vector<DialogView> viewsAtMessage;

TEST_F(Connect, CancelAfterAFailedAttemptKeepsItsChoices) {
    viewsAtMessage.clear();
    const MessageSink sink = SetMessageSink([](int id, const std::string&) {
        messages.push_back(id);
        DialogView view{UiTest_Visible(interfaceHandle, INTERFACE_RING_ADDRESS),
                        UiTest_Visible(interfaceHandle, INTERFACE_RING_COM),
                        UiTest_Visible(interfaceHandle, INTERFACE_RING_BAUDRATE), ""};
        GetCtrlAttribute(interfaceHandle, INTERFACE_PIC_SYNC, ATTR_IMAGE_FILE, view.image);
        viewsAtMessage.push_back(view);
    });
    place("Q417").injectFault(sim::Fault::garbage().always());
    config.interfaceType = INTERFACE_GPIB;
    config.syncMode = SYNC_RESET;
    queueChoices(INTERFACE_RS232, SYNC_CALIBRATOR);
    UiTest_QueueCommit(INTERFACE, INTERFACE_CMD_CANCEL);
    UiTest_Click(mainHandle, MAIN_CMD_OPEN);
    SetMessageSink(sink);
    EXPECT_EQ(messages, std::vector<int>{TEXT_CALIBRATOR_NOT_FOUND});
    // The rings followed the change of interface, the picture the change of mode.
    ASSERT_EQ(viewsAtMessage.size(), 1u);
    EXPECT_FALSE(viewsAtMessage[0].addressShown);
    EXPECT_TRUE(viewsAtMessage[0].portShown);
    EXPECT_TRUE(viewsAtMessage[0].baudShown);
    EXPECT_EQ(std::filesystem::path(viewsAtMessage[0].image).filename(), "SYNC_CALIBRATOR.bmp");
    EXPECT_EQ(UiTest_QueuedSteps(), 0);
    EXPECT_EQ(interfaceHandle, -1);
    EXPECT_EQ(online, 0);
    EXPECT_EQ(buttonLabel(MAIN_CMD_OPEN), "Connect");
    EXPECT_EQ(config.interfaceType, INTERFACE_RS232);
    EXPECT_EQ(config.comPort, kAddress);
    EXPECT_EQ(config.baudRate, 19200);
    EXPECT_EQ(config.syncMode, SYNC_CALIBRATOR);
}

TEST_F(Connect, TheDialogShowsTheStoredChoicesEvenHandEditedOnes) {
    struct Case {
        int type, address, port, baud, sync;
        const char* typeText;
        const char* addressText;  // "" where the ring is hidden
        const char* portText;
        const char* baudText;
        const char* image;
    } cases[] = {
        {INTERFACE_GPIB, 12, 1, 9600, SYNC_CALIBRATOR, "GPIB", "12", "", "", "SYNC_CALIBRATOR.bmp"},
        {INTERFACE_RS232, 2, 3, 38400, SYNC_PC, "RS232", "", "COM3", "38400", "SYNC_PC.bmp"},
        // Not offered by the rings, yet stored: shown as they are.
        {INTERFACE_RS232, 2, 40, 250000, SYNC_NONE, "RS232", "", "COM40", "250000", "SYNC_NONE.bmp"},
        {INTERFACE_GPIB, 45, 1, 9600, 7, "GPIB", "45", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeText + std::string(" ") + c.image);
        config.interfaceType = c.type;
        config.gpibAddress = c.address;
        config.comPort = c.port;
        config.baudRate = c.baud;
        config.syncMode = c.sync;
        const int panel = LoadInterfacePanel();
        ASSERT_GT(panel, 0);
        EXPECT_EQ(UiTest_Text(panel, INTERFACE_RING_TYPE), c.typeText);
        const struct {
            int control;
            const char* text;
        } rings[] = {{INTERFACE_RING_ADDRESS, c.addressText},
                     {INTERFACE_RING_COM, c.portText},
                     {INTERFACE_RING_BAUDRATE, c.baudText}};
        for (const auto& ring : rings) {
            EXPECT_EQ(UiTest_Visible(panel, ring.control), *ring.text != '\0') << ring.control;
            if (*ring.text != '\0') {
                EXPECT_EQ(UiTest_Text(panel, ring.control), ring.text);
            }
        }
        std::string image;
        GetCtrlAttribute(panel, INTERFACE_PIC_SYNC, ATTR_IMAGE_FILE, image);
        if (*c.image == '\0') {
            EXPECT_EQ(image, "");
        } else {
            EXPECT_EQ(std::filesystem::path(image).filename(), c.image);
            EXPECT_TRUE(std::filesystem::exists(image)) << image;
        }
        DiscardPanel(panel);
    }
}

TEST_F(Connect, AHandEditedPortAndBaudRateSurviveOk) {
    config.interfaceType = INTERFACE_RS232;
    config.comPort = 40;
    config.baudRate = 250000;
    config.syncMode = SYNC_PC;
    sim::PlaceOnBench(40, "F6100");
    UiTest_QueueCommit(INTERFACE, INTERFACE_CMD_OK);
    UiTest_Click(mainHandle, MAIN_CMD_OPEN);
    EXPECT_EQ(online, 1);
    EXPECT_EQ(model, MODEL_F6100);
    EXPECT_EQ(config.comPort, 40);
    EXPECT_EQ(config.baudRate, 250000);
    EXPECT_EQ(config.syncMode, SYNC_PC);
}

}  // namespace
