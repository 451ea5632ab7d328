#pragma once
// The active tab sheet written out for a certificate or a report: its displayed settings as CSV and
// its drawings as PNG and SVG pictures, into the data folder.
#include <string>
#include <vector>

// What one export wrote, or where it stopped.
struct SheetExport {
    std::vector<std::string> written;  // file names, in the order written
    std::string failed;                // the file that could not be written; empty when all were
};

// The settings tab sheet `tab` shows, as CSV text: a header line
//   sheet,channel,quantity,value,unit
// then one line per shown field, its value and unit exactly as the sheet shows them. quantity is
// one of calibrator, on, amplitude, phase, power, total power, frequency, modulation frequency,
// interharmonic frequency, change rate; channel is U1..I3 for a channel's fields, L1..L3 for a
// phase's power, empty for the sheet's own. An unknown tab gives the header alone.
std::string SheetCsv(int tab);

// Writes <base>.csv with SheetCsv(tab), and where the sheet has them <base>-waves, <base>-phasors
// (and on the harmonic sheet the harmonic editor's <base>-spectrum) as .png and .svg.
SheetExport MAP_ExportSheet(int tab, const std::string& base);

// The base name of an export made now: export-<sheet>-<yyyymmdd-hhmmss>.
std::string SheetExportBase(int tab);
