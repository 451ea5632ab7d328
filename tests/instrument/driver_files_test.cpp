// The driver's own files as the connection meets them: a command file that is missing, empty or
// damaged, a settings file with a bad line, a traffic log that cannot be written. The operator is
// told which file and line; a connection never stands on a command file it could not load.
#include <filesystem>
#include <string>
#include <vector>

#include "bench_fixture.h"
#include "platform/ddriver/traffic_log.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

namespace fs = std::filesystem;
using insttest::Bench;

std::vector<std::string> extras;

// The program's folder and data folder are scratch folders holding copies of the command files,
// so that a test may damage or remove one.
class DriverFiles : public Bench {
protected:
    void SetUp() override {
        Bench::SetUp();
        SetMessageSink([](int id, const std::string& extra) {
            insttest::messages.push_back(id);
            extras.push_back(extra);
        });
        extras.clear();
        previous_ = fs::current_path();
        const fs::path shipped = ddriver::ProgramDir();
        dir_ = fs::temp_directory_path() /
               ("orvanta_inst_files_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "program");
        for (const char* f : kFiles) fs::copy_file(shipped / f, dir_ / "program" / f);
        ddriver::UseProgramDir((dir_ / "program").string());
        fs::current_path(dir_);
    }
    void TearDown() override {
        Bench::TearDown();
        ddriver::OpenTrafficLog("");
        ddriver::UseProgramDir(std::nullopt);
        fs::current_path(previous_);
        fs::remove_all(dir_);
    }
    fs::path commandFile(const std::string& name) const { return dir_ / "program" / name; }

    // Connects to a fresh calibrator of the model; the connection's result.
    int connectTo(const std::string& simModel) {
        reset();
        extras.clear();
        place(simModel);
        return OpenInterface(INTERFACE_GPIB, std::to_string(insttest::kAddress).c_str(), SYNC_NONE);
    }

    static constexpr const char* kFiles[] = {"DD_Q417.ini", "DD_F6003.ini", "DD_F6100.ini"};
    fs::path previous_, dir_;
};

TEST_F(DriverFiles, ABrokenCommandFileFailsTheConnectionOnEveryModel) {
    struct Model {
        const char* sim;
        const char* file;
    } models[] = {{"Q417", "DD_Q417.ini"},
                  {"F6003", "DD_F6003.ini"},
                  {"F6100", "DD_F6100.ini"},
                  {"F6105", "DD_F6100.ini"}};
    struct Damage {
        const char* name;
        const char* text;     // nullptr: the file is removed
        const char* problem;  // what the message names after the file
    } damages[] = {
        {"missing", nullptr, ": not found beside the program or in the working folder"},
        {"empty", "", ": holds no commands"},
        {"a bad line", "[0]\nquery = *IDN?\nthis is no key\n",
         ", line 3: not a section or a key = value line"},
        {"a damaged section", "[0]\nquery = *IDN?\n[2 4]\nset = OUTP %s\n",
         ", line 3: \"2 4\" is not a command number"},
    };
    for (const Model& m : models) {
        for (const Damage& d : damages) {
            SCOPED_TRACE(std::string(m.sim) + ", " + d.name);
            const fs::path file = commandFile(m.file);
            const fs::path keep = dir_ / "keep.ini";
            // Removed first: MinGW's copy_file refuses an existing target even when told to overwrite.
            fs::remove(keep);
            fs::copy_file(file, keep);
            fs::remove(file);
            if (d.text) std::ofstream(file, std::ios::binary) << d.text;

            EXPECT_EQ(connectTo(m.sim), 0);
            EXPECT_EQ(online, 0);
            EXPECT_EQ(model, MODEL_NONE);
            EXPECT_EQ(harmonic_count, MAP_HARMONICS);
            EXPECT_EQ(insttest::messages, std::vector<int>{TEXT_COMMAND_FILE_UNUSABLE});
            const std::string named = d.text ? file.string() : std::string(m.file);
            EXPECT_EQ(extras, std::vector<std::string>{named + d.problem});
            // The identification at most: nothing else reached the instrument.
            for (const std::string& sent : traffic()) EXPECT_EQ(sent, "*IDN?");

            fs::remove(file);
            fs::copy_file(keep, file);
        }
    }
    EXPECT_EQ(connectTo("F6100"), 1);
    EXPECT_TRUE(insttest::messages.empty());
}

TEST_F(DriverFiles, ABadLineInTheSettingsIsToldNotACalibratorNotFound) {
    ddriver::UseSettingsText("[gpib]\ndefault = sim\n\n[rs232]\ndefault = sim F6100 now\n");
    EXPECT_EQ(connectTo("Q417"), 0);
    EXPECT_EQ(insttest::messages, std::vector<int>{TEXT_DRIVER_SETTINGS_UNUSABLE});
    EXPECT_EQ(extras,
              std::vector<std::string>{
                  "ddriver.ini, line 5: expected a transport and at most one parameter: \"sim F6100 now\""});
    EXPECT_TRUE(traffic().empty());
}

TEST_F(DriverFiles, AMissingInterfaceLibraryIsToldNotACalibratorNotFound) {
    ddriver::UseSettingsText("[driver]\nvisa = /nonexistent/libvendorvisa.so\n[gpib]\ndefault = visa\n");
    EXPECT_EQ(connectTo("F6100"), 0);
    EXPECT_EQ(online, 0);
    EXPECT_EQ(insttest::messages, std::vector<int>{TEXT_INTERFACE_LIBRARY_MISSING});
    ASSERT_EQ(extras.size(), 1u);
    EXPECT_NE(extras[0].find("/nonexistent/libvendorvisa.so"), std::string::npos) << extras[0];
    EXPECT_TRUE(traffic().empty());
}

// Each is told once, naming the path, and the connection goes on without a log.
TEST_F(DriverFiles, ALogThatCannotBeWrittenIsToldAndTheConnectionGoesOn) {
    std::vector<std::string> logs = {"no-such-folder/traffic.log",
                                     ".",
                                     "ddriver.ini",
                                     "config.bin",
                                     "device.bin",
                                     "050_Keep.pst",
                                     "DD_F6100.ini"};
    for (const std::string own : {"config.bin", "device.bin", "050_Keep.pst"})
        std::ofstream(own, std::ios::binary) << "keep";
#ifndef _WIN32
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);  // without a reader, opening it to write waits for good
    logs.emplace_back("fifo");
    logs.emplace_back("/dev/full");
#endif
    for (const std::string& log : logs) {
        SCOPED_TRACE(log);
        ddriver::UseSettingsText("[driver]\nlog = " + log + "\n[gpib]\ndefault = sim\n");
        EXPECT_EQ(connectTo("F6100"), 1);
        EXPECT_EQ(online, 1);
        EXPECT_EQ(insttest::messages, std::vector<int>{TEXT_TRAFFIC_LOG_UNUSABLE});
        ASSERT_EQ(extras.size(), 1u);
        EXPECT_EQ(extras[0].rfind(log + ": ", 0), 0u) << extras[0];
    }
    for (const std::string own : {"config.bin", "device.bin", "050_Keep.pst"}) {
        EXPECT_EQ(fs::file_size(own), 4u) << own;
    }
}

}  // namespace
