// The sheet's Export: its settings as CSV with the documented columns, its drawings as pictures.
#include "view/sheet_export.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "i18n/message.h"
#include "i18n/text_ids.h"
#include "sheet_fixture.h"

namespace {

using sheettest::Sheets;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

Lines csvLines(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string fileText(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Width and height from a PNG's header.
std::pair<int, int> pngSize(const std::string& name) {
    const std::string head = fileText(name).substr(0, 24);
    if (head.size() < 24 || head.compare(1, 3, "PNG") != 0) return {0, 0};
    auto be32 = [&](int at) {
        int v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | static_cast<unsigned char>(head[static_cast<std::size_t>(at + i)]);
        return v;
    };
    return {be32(16), be32(20)};
}

class Export : public Sheets {};

TEST_F(Export, TheCsvHoldsWhatTheSheetShows) {
    showTab(TAB_AC);
    setUser(VAR_AC_AMPLITUDE, 0, 230.0);
    setUser(VAR_AC_PHASE, 3, 30.0);
    setUser(VAR_AC_ON, 5, 0);
    setUser(VAR_AC_FREQUENCY, 0, 60.0);
    sendAndShow();
    const Lines lines = csvLines(SheetCsv(TAB_AC));
    ASSERT_EQ(lines.size(), 1u + 1 + 6 * 3 + 4 + 1);  // header, calibrator, channels, powers, frequency
    EXPECT_EQ(lines[0], "sheet,channel,quantity,value,unit");
    EXPECT_EQ(lines[1], "Power AC,,calibrator,offline,");
    EXPECT_EQ(lines[2], "Power AC,U1,on,1,");
    EXPECT_EQ(lines[3], "Power AC,U1,amplitude,230.000,V");
    EXPECT_EQ(lines[4], "Power AC,U1,phase," + phase(0) + "," + phaseUnit(0));
    EXPECT_EQ(lines[13], "Power AC,I1,phase," + phase(3) + "," + phaseUnit(3));
    EXPECT_EQ(lines[17], "Power AC,I3,on,0,");
    EXPECT_EQ(lines[20], "Power AC,L1,power," + power(0) + "," + powerUnit(0));
    EXPECT_EQ(lines[23], "Power AC,,total power," + text(PWR_STR_POWER) + "," + text(PWR_LBL_UNIT_P));
    EXPECT_EQ(lines[24], "Power AC,,frequency," + text(PWR_STR_FREQ) + ",Hz");

    // Each sheet writes the fields it shows; the harmonic sheet has no powers, a second frequency.
    const Lines harmonic = csvLines(SheetCsv(TAB_HARMONIC));
    EXPECT_EQ(harmonic.size(), 1u + 1 + 6 * 3 + 2);
    EXPECT_EQ(harmonic.back().rfind("Harmonic,,modulation frequency,", 0), 0u) << harmonic.back();
    const Lines dc = csvLines(SheetCsv(TAB_DC));
    EXPECT_EQ(dc.size(), 1u + 1 + 6 * 2 + 4);
    EXPECT_EQ(csvLines(SheetCsv(MAP_TABS)), Lines{"sheet,channel,quantity,value,unit"});
}

TEST_F(Export, TheButtonWritesTheCsvAndThePicturesIntoTheDataFolder) {
    std::vector<std::pair<int, std::string>> told;
    static std::vector<std::pair<int, std::string>>* sink = nullptr;
    sink = &told;
    const MessageSink before = SetMessageSink([](int id, const std::string& extra) {
        sink->push_back({id, extra});
    });
    struct Case {
        int tab;
        std::vector<std::string> suffixes;
    };
    const Case cases[] = {
        {TAB_DC, {".csv"}},
        {TAB_HARMONIC,
         {".csv", "-waves.png", "-waves.svg", "-phasors.png", "-phasors.svg", "-spectrum.png",
          "-spectrum.svg"}},
        {TAB_FLICKER, {".csv", "-waves.png", "-waves.svg", "-phasors.png", "-phasors.svg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        showTab(c.tab);
        for (const auto& entry : fs::directory_iterator("."))
            if (entry.path().filename().string().rfind("export-", 0) == 0) fs::remove(entry.path());
        told.clear();
        UiTest_Click(sheet(), PWR_CMD_EXPORT);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].first, TEXT_EXPORT_WRITTEN);
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator("."))
            if (entry.path().filename().string().rfind("export-", 0) == 0)
                files.push_back(entry.path().filename().string());
        EXPECT_EQ(files.size(), c.suffixes.size());
        for (const std::string& file : files) EXPECT_NE(told[0].second.find(file), std::string::npos) << file;
        if (c.tab == TAB_HARMONIC) {
            for (const std::string& file : files) {
                if (file.find("-waves.png") != std::string::npos) {
                    int w = 0, h = 0;
                    GetCtrlAttribute(sheet(), PWR_GRAPH_ALL, ATTR_WIDTH, &w);
                    GetCtrlAttribute(sheet(), PWR_GRAPH_ALL, ATTR_HEIGHT, &h);
                    EXPECT_EQ(pngSize(file), std::make_pair(w, h));
                }
                if (file.find(".svg") != std::string::npos) {
                    EXPECT_NE(fileText(file).find("<svg"), std::string::npos);
                }
            }
        }
    }
    // A file that cannot be written is named, and nothing is told as written.
    told.clear();
    const SheetExport failed = MAP_ExportSheet(TAB_AC, "no-such-folder/export");
    EXPECT_TRUE(failed.written.empty());
    EXPECT_EQ(failed.failed, "no-such-folder/export.csv");
    SetMessageSink(before);
}

}  // namespace
