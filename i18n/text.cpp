#include "i18n/text.h"

#include <array>

#include "config/config.h"

namespace {

// One row per id; nullptr where a language has no text. Unit symbols, metric prefixes, channel
// names and the LA/LE power-factor markers are the same in every language: the control events
// read them back from the screen (an "m" before the unit, "LA"/"LE" after a power factor).
struct TextRow {
    int id;
    const char* czech;
    const char* english;
    const char* chinese;
};

constexpr TextRow kRows[] = {
    {1, "HARMONICKÉ", "HARMONIC", "谐波"},
    {2, "MEZIHARMONICKÉ", "INTERHARMONIC", "间谐波"},
    {3, "IMPULSY", "DIP / SWELL", "骤降/骤升"},
    {4, "MODULACE", "MODULATION", "调制"},
    {5, "Modulace", "Modulation", "调制"},
    {6, "Meziharmonická", "Interharmonic", "间谐波"},
    {7, "Připojit", "Connect", "连接"},
    {8, "Odpojit", "Disconnect", "断开"},
    {9, "Napětí", "Voltage", "电压"},
    {10, "Napětí [V]", "Voltage [V]", "电压 [V]"},
    {11, "Proud", "Current", "电流"},
    {12, "Proud [A]", "Current [A]", "电流 [A]"},
    {13, "Proud [mA]", "Current [mA]", "电流 [mA]"},
    {14, "Kalibrátor výkonu nebyl nalezen!", "Power calibrator not found!", "未发现Q417"},
    {15, "Upozornění", "Warning", "警告"},
    {16, "Čas [s]", "Time [s]", "时间 [s]"},
    {17, "Čas [ms]", "Time [ms]", "时间 [ms]"},
    {18, "Čas [us]", "Time [us]", "时间 [us]"},
    {19, "--- Nepoužito ---", "--- Empty ---", nullptr},
    {20, "Zadejte název předvolby", "Input preset name", "输入预设名称"},
    {21, "Soubor nelze otevřít:", "Could not open the file:", "无法打开文件："},
    {22, "Soubor nelze vytvořit:", "Could not create the file:", "无法创建文件："},
    {23, "Přístroj musí být v režimu offline!", "Instrument must be in offline mode!",
     "仪器必须处于离线模式！"},
    {24, "Předvolba neexistuje", "Preset does not exists", "预设不存在"},
    {25, "Opravdu smazat vybranou předvolbu?", "Are you sure to delete selected preset?",
     "确定删除所选预设吗？"},
    {26, "Soubor nelze smazat!", "Could not delete the file!", "无法删除文件！"},
    {27, "Opravdu přepsat vybranou předvolbu?", "Are you sure to overwrite selected preset?",
     "确定覆盖所选预设吗？"},
    {28, "FLIKR", "FLICKER", "闪变"},
    {29, "Četnost změn / min", "Change rate", "变化率"},
    {30, "Nastavení", "Settings", "设置"},
    {31, "Barvy kanálů", "Channel colors", "通道颜色"},
    {32, "Barva mřížky", "Grid color", "网格颜色"},
    {33, "Jazyk", "Language", "语言"},
    {34, "Angličtina", "English", "英语"},
    {35, "Čeština", "Czech", "捷克语"},
    {36, "Styl grafu", "Plot style", "曲线样式"},
    {37, "Tenká čára", "Thin line", "细线"},
    {38, "Tlustá čára", "Fat line", "粗线"},
    {39, "Jednotka výkonu", "Power unit", "功率单位"},
    {40, "Jednotka fáze", "Phase unit", "相位单位"},
    {41, "OK", "OK", "确定"},
    {42, "Zrušit", "Cancel", "取消"},
    {43, "Připojení", "Connection", "连接设置"},
    {44, "Rozhraní", "Interface", "接口"},
    {45, "Port", "Port", "端口"},
    {46, "Adresa", "Address", "地址"},
    {47, "Přenosová rychlost", "Baudrate", "波特率"},
    {48, "Synchronizace", "Synchronization", "同步"},
    {49, "Reset", "Reset", "复位"},
    {50, "Kalibrátor", "Calibrator", "Calibrator"},
    {51, "Řídící počítač", "Computer", "Computer"},
    {52, "Předvolby", "Presets", "预设"},
    {53, "Uložit", "Save", "保存"},
    {54, "Odstranit", "Remove", "删除"},
    {55, "Vyvolat", "Recall", "调用"},
    {56, nullptr, nullptr, "输入值"},
    {57, "Napětí L1", "L1 Voltage", "L1 电压"},
    {58, "Napětí L2", "L2 Voltage", "L2 电压"},
    {59, "Napětí L3", "L3 Voltage", "L3 电压"},
    {60, "Proud L1", "L1 Current", "L1 电流"},
    {61, "Proud L2", "L2 Current", "L2 电流"},
    {62, "Proud L3", "L3 Current", "L3 电流"},
    {63, "Výkon L1", "L1 Power", "L1 功率"},
    {64, "Výkon L2", "L2 Power", "L2 功率"},
    {65, "Výkon L3", "L3 Power", "L3 功率"},
    {66, "Celkový výkon", "Total Power", "总功率"},
    {67, "Frekvence", "Frequency", "频率"},
    {68, "Fáze [°]", "Phase [°]", "相位 [°]"},
    {69, "Spustit", "Trigger", "触发"},
    {70, "Orvanta", "Orvanta", "Orvanta"},
    {71, "Konec", "Quit", "退出"},
    {72, nullptr, nullptr, nullptr},
    {73, nullptr, nullptr, nullptr},
    {74, "Předvolby", "Preset", "预设"},
    {75, "Možnosti", "Options", "选项"},
    {76, "Nápověda", "Help", "帮助"},
    {77, "ZAP", "ON", "开"},
    {78, "VYP", "OFF", "关"},
    {79, "Výstup", "Output", "输出"},
    {80, "Výkon DC", "Power DC", "直流功率"},
    {81, "Výkon AC", "Power AC", "交流功率"},
    {82, "Harmonické", "Harmonic", "谐波"},
    {83, "Meziharmonické", "Interharmonic", "间谐波"},
    {84, "Impulsní mód", "Dip / Swell", "骤降 / 骤升"},
    {85, "Flikr", "Flicker", "闪变"},
    {86, "Nastavení kanálu", "Channel setting", "通道设置"},
    {87, "Obnovit výchozí", "Reset to default", "恢复默认值"},
    {88, "Mimo rozsah", "Over range", "超出量程"},
    {89, "Modulace", "Modulation", "调制"},
    {90, "Tvar", "Shape", "波形"},
    {91, "Vypnuto", "Off", "关闭"},
    {92, "Sinus", "Sinus", "正弦波"},
    {93, "Pravoúhlý", "Square", "方波"},
    {94, "Hloubka", "Depth", "深度"},
    {95, "Střída", "Duty", "占空比"},
    {96, "Modulace [%]", "Modulation [%]", "调制 [%]"},
    {97, "Amplituda", "Amplitude", "幅值"},
    {98, "Impulsy", "Dip/Swell", "骤降/骤升"},
    {99, "Zpoždění spouštěcího vstupu [t1]", "Trigger in delay [t1]", "触发输入延时 [t1]"},
    {100, "Náběh [t2]", "Ramp in [t2]", "渐入 [t2]"},
    {101, "Doba trvání [t3]", "Period [t3]", "持续时间 [t3]"},
    {102, "Doběh [t4]", "Ramp out [t4]", "渐出 [t4]"},
    {103, "Zpoždění spouštěcího výstupu [t5]", "Trigger out delay [t5]", "触发输出延时 [t5]"},
    {104, "Zapnuto", "On", "开启"},
    {105, "Spouštěcí vstup", "Trigger input", "触发输入"},
    {106, "Vstup IN3", "Input IN3", "输入 IN3"},
    {107, "Opakování", "Repetition", "重复"},
    {108, "Společné nastavení", "Global setting", "全局设置"},
    {109, "Flicker [Pst]", "Flicker Serverity [Pst]", "Pst"},
    {110, "U1", "U1", "U1"},
    {111, "U2", "U2", "U2"},
    {112, "U3", "U3", "U3"},
    {113, "I1", "I1", "I1"},
    {114, "I2", "I2", "I2"},
    {115, "I3", "I3", "I3"},
    {116, "p", "p", "p"},
    {117, "n", "n", "n"},
    {118, "u", "u", "u"},
    {119, "m", "m", "m"},
    {120, "k", "k", "k"},
    {121, "M", "M", "M"},
    {122, "G", "G", "G"},
    {123, "T", "T", "T"},
    {124, "P", "P", "P"},
    {125, "A", "A", "A"},
    {126, "°", "°", "DEG"},
    {127, "cos", "cos", "cos"},
    {128, "W", "W", "W"},
    {129, "VA", "VA", "VA"},
    {130, "VAr", "VAr", "VAr"},
    {131, "V", "V", "V"},
    {132, "Hz", "Hz", "Hz"},
    {133, "s", "s", "s"},
    {134, "%", "%", "%"},
    {135, "CPM", "CPM", "CPM"},
    {136, "V/V", "V/V", "V/V"},
    {137, "A/A", "A/A", "A/A"},
    {138, "LA", "LA", "LA"},
    {139, "LE", "LE", "LE"},
    {140, "Meziharmonická", "Interharmonic", "间谐波"},
    {141, "Flikr", "Flicker", "闪变"},
    {142, "Harmonické", "Harmonic", "谐波"},
    {143, "Meziharmonická", "Interharmonic", "间谐波"},
    {144, "Úroveň impulsu", "Dip/Swell", "骤降/骤升"},
    {145, "Čínština", "Chinese", "中文"},
    {146, "Synchronizace", "Synchronization", "同步"},
    {147, "Obdélník", "Rectangle", "矩形波"},
    {148, "Stálé", "Free Run", "Free Run"},
    {149, "Ext. jednorázově", "Ext. One Shot", "外部单次"},
    {150, "Ext. opakovaně", "Ext. Repetitive", "外部重复"},
    {151, "Počáteční fázový úhel", "Start on Phase Angle", "起始相位角"},
    {152, "Některé harmonické nelze na přístroji nastavit", "Harmonic settings out of range",
     "Harmonic settings out of range"},
};

constexpr bool RowsMatchIds() {
    int expected = 1;
    for (const TextRow& row : kRows)
        if (row.id != expected++) return false;
    return expected == TEXT_COUNT + 1;
}
static_assert(RowsMatchIds(), "the catalogue must hold ids 1..152 in order, one row each");

}  // namespace

const char* GetTextIn(int language, int id) {
    if (id < 1 || id > TEXT_COUNT) return "";
    const TextRow& row = kRows[id - 1];
    const char* text = nullptr;
    switch (language) {
        case LANGUAGE_CZECH:
            text = row.czech;
            break;
        case LANGUAGE_ENGLISH:
            text = row.english;
            break;
        case LANGUAGE_CHINESE:
            text = row.chinese;
            break;
        default:
            break;
    }
    return text ? text : "";
}

const char* GetText(int id) {
    return GetTextIn(config.language, id);
}
