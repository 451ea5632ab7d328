#include "view/sheet_export.h"

#include <chrono>

#include "i18n/text.h"
#include "i18n/text_ids.h"
#include "instrument/instrument.h"
#include "map/map.h"
#include "platform/fileio/atomic_file.h"
#include "platform/fileio/file_text.h"
#include "platform/fileio/local_time.h"
#include "platform/ui/userint.h"
#include "resources/orvanta_uir.h"
#include "resources/pwr_table.h"
#include "view/panels.h"
#include "view/sheet_table.h"

namespace {

// File names and the second frequency's quantity, by tab; fixed words, whatever the language.
constexpr const char* kSheetKeys[MAP_TABS] = {"dc",        "ac",     "harmonic", "interharmonic",
                                              "dip-swell", "flicker"};
constexpr const char* kFrequency2[MAP_TABS] = {
    "", "", "modulation frequency", "interharmonic frequency", "", "change rate"};
constexpr const char* kChannelNames[MAP_CHANNELS] = {"U1", "U2", "U3", "I1", "I2", "I3"};
constexpr const char* kPhaseNames[MAP_PHASES] = {"L1", "L2", "L3"};

std::string shown(int panel, int control) {
    std::string text;
    GetCtrlVal(panel, control, text);
    return text;
}

struct Csv {
    std::string sheet;
    std::string text = "sheet,channel,quantity,value,unit\r\n";
    void line(const std::string& channel, const char* quantity, const std::string& value,
              const std::string& unit) {
        text += CsvField(sheet) + ',' + CsvField(channel) + ',' + quantity + ',' + CsvField(value) + ',' +
                CsvField(unit) + "\r\n";
    }
};

std::string calibrator() {
    if (!online) return "offline";
    const InstrumentIdentity& id = IdentifiedInstrument();
    std::string text;
    for (const std::string* part : {&id.maker, &id.model, &id.serial, &id.firmware}) {
        if (part->empty()) continue;
        if (!text.empty()) text += ' ';
        text += *part;
    }
    return text;
}

struct Picture {
    const char* suffix;
    unsigned feature;  // SheetFeature the sheet must show; 0 for the spectrum
    int control;
};
constexpr Picture kPictures[] = {
    {"-waves", SHEET_GRAPH, PWR_GRAPH_ALL},
    {"-phasors", SHEET_PHASORS, PWR_CANVAS},
    {"-spectrum", 0, EDITHARM_GRAPH_HARMONIC},
};
constexpr const char* kImageTypes[] = {".png", ".svg"};

}  // namespace

std::string SheetCsv(int tab) {
    Csv csv;
    if (!MapIsTab(tab)) return csv.text;
    const int panel = SheetHandle(tab);
    csv.sheet = GetText(TEXT_TAB_LABELS[tab]);
    csv.line("", "calibrator", calibrator(), "");
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        const PwrChannelCtrls& row = PWR_CHANNEL_CTRLS[ch];
        int on = 0;
        GetCtrlVal(panel, row.check, &on);
        csv.line(kChannelNames[ch], "on", on ? "1" : "0", "");
        csv.line(kChannelNames[ch], "amplitude", shown(panel, row.amplitude),
                 shown(panel, row.amplitudeUnit));
        if (SheetShows(tab, SHEET_PHASES))
            csv.line(kChannelNames[ch], "phase", shown(panel, row.phase), shown(panel, row.phaseUnit));
    }
    if (SheetShows(tab, SHEET_POWER)) {
        for (int p = 0; p < MAP_PHASES; ++p) {
            const PwrPhaseCtrls& ph = PWR_PHASE_CTRLS[p];
            csv.line(kPhaseNames[p], "power", shown(panel, ph.power), shown(panel, ph.powerUnit));
        }
        csv.line("", "total power", shown(panel, PWR_STR_POWER), shown(panel, PWR_LBL_UNIT_P));
    }
    if (SheetShows(tab, SHEET_FREQUENCY))
        csv.line("", "frequency", shown(panel, PWR_STR_FREQ), shown(panel, PWR_LBL_UNIT_F));
    if (SheetShows(tab, SHEET_FREQUENCY2))
        csv.line("", kFrequency2[tab], shown(panel, PWR_STR_FREQ2), shown(panel, PWR_LBL_UNIT_F2));
    return csv.text;
}

SheetExport MAP_ExportSheet(int tab, const std::string& base) {
    SheetExport result;
    if (!MapIsTab(tab)) return result;
    const std::string csv = SheetCsv(tab);
    const std::string csvFile = base + ".csv";
    if (!WriteFileAtomic(csvFile, csv.data(), csv.size())) {
        result.failed = csvFile;
        return result;
    }
    result.written.push_back(csvFile);
    for (const Picture& picture : kPictures) {
        const bool spectrum = picture.feature == 0;
        if (spectrum ? tab != TAB_HARMONIC : !SheetShows(tab, picture.feature)) continue;
        const int panel = spectrum ? editharmHandle : SheetHandle(tab);
        for (const char* type : kImageTypes) {
            const std::string file = base + picture.suffix + type;
            if (SaveCtrlImage(panel, picture.control, file.c_str()) < 0) {
                result.failed = file;
                return result;
            }
            result.written.push_back(file);
        }
    }
    return result;
}

std::string SheetExportBase(int tab) {
    const char* key = MapIsTab(tab) ? kSheetKeys[tab] : "sheet";
    return std::string("export-") + key + '-' +
           LocalTimeText(std::chrono::system_clock::now(), "%Y%m%d-%H%M%S");
}
