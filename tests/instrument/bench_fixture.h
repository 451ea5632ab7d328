#pragma once
// A simulated calibrator on the in-process bench, the program's globals back at their start values,
// instant pauses, and the operator's messages captured.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "i18n/message.h"
#include "instrument/instrument.h"
#include "instrument/instrument_internal.h"
#include "map/map.h"
#include "platform/ddriver/ddriver.h"
#include "platform/ddriver/program_dir.h"
#include "platform/ddriver/settings.h"
#include "sim/instrument.h"
#include "tests/map_access.h"

namespace insttest {

inline constexpr int kAddress = 7;  // GPIB address and COM port number of the simulator

inline std::vector<int> messages;
inline int pauses = 0;  // tenths of a second the program asked to wait

class Bench : public ::testing::Test, protected testsupport::MapAccess {
protected:
    void SetUp() override {
        InstrumentHooks hooks;
        hooks.delay = [](double seconds) { pauses += static_cast<int>(seconds * 10 + 0.5); };
        oldHooks_ = SetInstrumentHooks(hooks);
        oldSink_ = SetMessageSink([](int id, const std::string&) { messages.push_back(id); });
        ddriver::UseSettingsText("[gpib]\ndefault = sim\n[rs232]\ndefault = sim\n");
        reset();
    }

    // Offline, a fresh bench, the map at the defaults: as the program starts.
    void reset() {
        CloseInterface();
        DD_timeout(10);
        sim::ResetBench();
        messages.clear();
        pauses = 0;
        model = MODEL_NONE;
        online = 0;
        activeTab = TAB_AC;
        harmonic_count = 100;
        enableHarmonicPhase = 1;
        for (int& u : enabledUnits) u = 1;
        for (int& o : flukeOptions) o = 0;
        MAP_ResetStructure(MAP_USER);
        SWAP_Init();  // as the program's loader does: the swap store always matches `user`
        MAP_Copy(MAP_USER, MAP_DEVICE);
        SetOutputsUnknown(false);  // as the program starts: no instrument was left live
    }

    void TearDown() override {
        reset();
        SetInstrumentHooks(oldHooks_);
        SetMessageSink(oldSink_);
        ddriver::UseSettingsText(std::nullopt);
    }

    // Puts a fresh calibrator of this model ("Q417", "F6003", "F6100", "F6105") on the bench.
    sim::Instrument& place(const std::string& simModel) { return sim::PlaceOnBench(kAddress, simModel); }
    sim::Instrument& instrument() { return sim::Bench(kAddress); }

    // Connects over GPIB to a fresh calibrator of this model, then forgets the traffic so far.
    void connect(const std::string& simModel, int sync = SYNC_NONE) {
        place(simModel);
        open(sync);
    }
    // Same, to the calibrator the test put on the bench.
    void open(int sync = SYNC_NONE) {
        ASSERT_EQ(OpenInterface(INTERFACE_GPIB, std::to_string(kAddress).c_str(), sync), 1);
        instrument().clearLog();
    }

    std::vector<std::string> traffic() const { return sim::Bench(kAddress).log(); }

    // Loads a copy of the command file in which `command` has no set text: the driver refuses that
    // command with a non-zero status while the instrument goes on answering everything else.
    static void refuseCommand(const std::string& file, int command) {
        std::ifstream in(ddriver::FindProgramFile(file));
        ASSERT_TRUE(in) << file;
        const std::string section = "[" + std::to_string(command) + "]";
        std::ostringstream out;
        bool inside = false;
        for (std::string line; std::getline(in, line);) {
            if (line.rfind('[', 0) == 0) inside = line.rfind(section, 0) == 0;
            if (!(inside && line.rfind("set", 0) == 0)) out << line << '\n';
        }
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("orvanta_refusing_" + file);
        std::ofstream(path) << out.str();
        ASSERT_EQ(DD_driver_file(path.string().c_str()), 0);
        std::filesystem::remove(path);
    }

    // No command was refused or misunderstood.
    void expectNoErrors() {
        const std::vector<std::string> errors = instrument().errors();
        for (const std::string& e : errors) EXPECT_EQ(e.rfind("0,", 0), 0u) << e;
    }

    // Every (id, channel) of the map on which user and device differ, as "id/ch".
    static std::vector<std::string> differences() {
        std::vector<std::string> out;
        for (int id = MAP_FIRST_ID; id <= MAP_LAST_ID; ++id)
            for (int ch = 0; ch < MAP_CHANNELS && MAP_Exist(id, ch); ++ch)
                if (MAP_Compare(id, ch) == 2) out.push_back(std::to_string(id) + "/" + std::to_string(ch));
        return out;
    }

private:
    InstrumentHooks oldHooks_;
    MessageSink oldSink_ = nullptr;
};

// Every simulated calibrator with the model the program takes it for. The tests instantiated over
// this list run once per model, so a new model row is tested as soon as its simulator is listed.
struct SimModel {
    const char* name;  // orvanta-sim's --model
    int model;         // MapModel
};
inline constexpr SimModel kSimModels[] = {
    {"Q417", MODEL_Q417},
    {"F6003", MODEL_F6003},
    {"F6100", MODEL_F6100},
    {"F6105", MODEL_F6100},
};
inline std::string SimModelName(const ::testing::TestParamInfo<SimModel>& info) {
    return info.param.name;
}

// A Bench whose test runs once for every simulated calibrator.
class EveryModel : public Bench, public ::testing::WithParamInterface<SimModel> {
protected:
    const char* simModel() const { return GetParam().name; }
};

}  // namespace insttest
