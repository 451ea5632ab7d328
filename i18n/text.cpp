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
    {TEXT_EDITOR_BUTTON_HARMONIC, "HARMONICKÉ", "HARMONIC", "谐波"},
    {TEXT_EDITOR_BUTTON_INTERHARMONIC, "MEZIHARMONICKÉ", "INTERHARMONIC", "间谐波"},
    {TEXT_EDITOR_BUTTON_DIP_SWELL, "POKLES / ZVÝŠENÍ", "DIP / SWELL", "骤降/骤升"},
    {TEXT_EDITOR_BUTTON_MODULATION, "MODULACE", "MODULATION", "调制"},
    {TEXT_FREQUENCY2_MODULATION, "Modulace", "Modulation", "调制"},
    {TEXT_FREQUENCY2_INTERHARMONIC, "Meziharmonická", "Interharmonic", "间谐波"},
    {TEXT_CONNECT, "Připojit", "Connect", "连接"},
    {TEXT_DISCONNECT, "Odpojit", "Disconnect", "断开"},
    {TEXT_VOLTAGE, "Napětí", "Voltage", "电压"},
    {TEXT_AXIS_VOLTAGE, "Napětí [V]", "Voltage [V]", "电压 [V]"},
    {TEXT_CURRENT, "Proud", "Current", "电流"},
    {TEXT_AXIS_CURRENT, "Proud [A]", "Current [A]", "电流 [A]"},
    {TEXT_AXIS_CURRENT_MILLI, "Proud [mA]", "Current [mA]", "电流 [mA]"},
    {TEXT_CALIBRATOR_NOT_FOUND, "Kalibrátor výkonu nebyl nalezen!", "Power calibrator not found!",
     "未发现功率校准器！"},
    {TEXT_WARNING, "Upozornění", "Warning", "警告"},
    {TEXT_AXIS_TIME, "Čas [s]", "Time [s]", "时间 [s]"},
    {TEXT_AXIS_TIME_MILLI, "Čas [ms]", "Time [ms]", "时间 [ms]"},
    {TEXT_AXIS_TIME_MICRO, "Čas [us]", "Time [us]", "时间 [us]"},
    {TEXT_PRESET_EMPTY, "--- Nepoužito ---", "--- Empty ---", nullptr},
    {TEXT_PRESET_NAME_PROMPT, "Zadejte název předvolby", "Input preset name", "输入预设名称"},
    {TEXT_CANNOT_OPEN, "Soubor nelze otevřít:", "Could not open the file:", "无法打开文件："},
    {TEXT_CANNOT_CREATE, "Soubor nelze vytvořit:", "Could not create the file:", "无法创建文件："},
    {TEXT_MUST_BE_OFFLINE, "Přístroj musí být v režimu offline!", "Instrument must be in offline mode!",
     "仪器必须处于离线模式！"},
    {TEXT_PRESET_MISSING, "Předvolba neexistuje", "Preset does not exists", "预设不存在"},
    {TEXT_CONFIRM_DELETE_PRESET, "Opravdu smazat vybranou předvolbu?",
     "Are you sure to delete selected preset?", "确定删除所选预设吗？"},
    {TEXT_CANNOT_DELETE, "Soubor nelze smazat!", "Could not delete the file!", "无法删除文件！"},
    {TEXT_CONFIRM_OVERWRITE_PRESET, "Opravdu přepsat vybranou předvolbu?",
     "Are you sure to overwrite selected preset?", "确定覆盖所选预设吗？"},
    {TEXT_EDITOR_BUTTON_FLICKER, "FLIKR", "FLICKER", "闪变"},
    {TEXT_FREQUENCY2_CHANGE_RATE, "Četnost změn / min", "Change rate", "变化率"},
    {TEXT_OPTIONS_TITLE, "Nastavení", "Settings", "设置"},
    {TEXT_OPTIONS_CHANNEL_COLORS, "Barvy kanálů", "Channel colors", "通道颜色"},
    {TEXT_OPTIONS_GRID_COLOR, "Barva mřížky", "Grid color", "网格颜色"},
    {TEXT_OPTIONS_LANGUAGE, "Jazyk", "Language", "语言"},
    {TEXT_LANGUAGE_ENGLISH, "Angličtina", "English", "英语"},
    {TEXT_LANGUAGE_CZECH, "Čeština", "Czech", "捷克语"},
    {TEXT_OPTIONS_PLOT_STYLE, "Styl grafu", "Plot style", "曲线样式"},
    {TEXT_PLOT_THIN_LINE, "Tenká čára", "Thin line", "细线"},
    {TEXT_PLOT_FAT_LINE, "Tlustá čára", "Fat line", "粗线"},
    {TEXT_OPTIONS_POWER_UNIT, "Jednotka výkonu", "Power unit", "功率单位"},
    {TEXT_OPTIONS_PHASE_UNIT, "Jednotka fáze", "Phase unit", "相位单位"},
    {TEXT_OK, "OK", "OK", "确定"},
    {TEXT_CANCEL, "Zrušit", "Cancel", "取消"},
    {TEXT_CONNECTION_TITLE, "Připojení", "Connection", "连接设置"},
    {TEXT_CONNECTION_INTERFACE, "Rozhraní", "Interface", "接口"},
    {TEXT_CONNECTION_PORT, "Port", "Port", "端口"},
    {TEXT_CONNECTION_ADDRESS, "Adresa", "Address", "地址"},
    {TEXT_CONNECTION_BAUDRATE, "Přenosová rychlost", "Baudrate", "波特率"},
    {TEXT_SYNCHRONIZATION, "Synchronizace", "Synchronization", "同步"},
    {TEXT_SYNC_RESET, "Reset", "Reset", "复位"},
    {TEXT_SYNC_CALIBRATOR, "Kalibrátor", "Calibrator", "校准器"},
    {TEXT_SYNC_COMPUTER, "Řídící počítač", "Computer", "计算机"},
    {TEXT_PRESETS_TITLE, "Předvolby", "Presets", "预设"},
    {TEXT_PRESET_SAVE, "Uložit", "Save", "保存"},
    {TEXT_PRESET_REMOVE, "Odstranit", "Remove", "删除"},
    {TEXT_PRESET_RECALL, "Vyvolat", "Recall", "调用"},
    {TEXT_INPUT_TITLE, nullptr, nullptr, "输入值"},
    {TEXT_SHEET_VOLTAGE_L1, "Napětí L1", "L1 Voltage", "L1 电压"},
    {TEXT_SHEET_VOLTAGE_L2, "Napětí L2", "L2 Voltage", "L2 电压"},
    {TEXT_SHEET_VOLTAGE_L3, "Napětí L3", "L3 Voltage", "L3 电压"},
    {TEXT_SHEET_CURRENT_L1, "Proud L1", "L1 Current", "L1 电流"},
    {TEXT_SHEET_CURRENT_L2, "Proud L2", "L2 Current", "L2 电流"},
    {TEXT_SHEET_CURRENT_L3, "Proud L3", "L3 Current", "L3 电流"},
    {TEXT_SHEET_POWER_L1, "Výkon L1", "L1 Power", "L1 功率"},
    {TEXT_SHEET_POWER_L2, "Výkon L2", "L2 Power", "L2 功率"},
    {TEXT_SHEET_POWER_L3, "Výkon L3", "L3 Power", "L3 功率"},
    {TEXT_SHEET_TOTAL_POWER, "Celkový výkon", "Total Power", "总功率"},
    {TEXT_SHEET_FREQUENCY, "Frekvence", "Frequency", "频率"},
    {TEXT_SHEET_AXIS_PHASE, "Fáze [°]", "Phase [°]", "相位 [°]"},
    {TEXT_SHEET_TRIGGER, "Spustit", "Trigger", "触发"},
    {TEXT_MAIN_TITLE, "Orvanta", "Orvanta", "Orvanta"},
    {TEXT_MAIN_QUIT, "Konec", "Quit", "退出"},
    {TEXT_UNUSED_72, nullptr, nullptr, nullptr},
    {TEXT_UNUSED_73, nullptr, nullptr, nullptr},
    {TEXT_MAIN_PRESET, "Předvolby", "Preset", "预设"},
    {TEXT_MAIN_OPTIONS, "Možnosti", "Options", "选项"},
    {TEXT_MAIN_HELP, "Nápověda", "Help", "帮助"},
    {TEXT_MAIN_OUTPUT_ON, "ZAP", "ON", "开"},
    {TEXT_MAIN_OUTPUT_OFF, "VYP", "OFF", "关"},
    {TEXT_MAIN_OUTPUT, "Výstup", "Output", "输出"},
    {TEXT_TAB_POWER_DC, "Výkon DC", "Power DC", "直流功率"},
    {TEXT_TAB_POWER_AC, "Výkon AC", "Power AC", "交流功率"},
    {TEXT_TAB_HARMONIC, "Harmonické", "Harmonic", "谐波"},
    {TEXT_TAB_INTERHARMONIC, "Meziharmonické", "Interharmonic", "间谐波"},
    {TEXT_TAB_DIP_SWELL, "Pokles / zvýšení", "Dip / Swell", "骤降 / 骤升"},
    {TEXT_TAB_FLICKER, "Flikr", "Flicker", "闪变"},
    {TEXT_EDITOR_CHANNEL_SETTING, "Nastavení kanálu", "Channel setting", "通道设置"},
    {TEXT_EDITOR_RESET, "Obnovit výchozí", "Reset to default", "恢复默认值"},
    {TEXT_HARMONIC_OVER_RANGE, "Mimo rozsah", "Over range", "超出量程"},
    {TEXT_MODULATION_TITLE, "Modulace", "Modulation", "调制"},
    {TEXT_MODULATION_SHAPE, "Tvar", "Shape", "波形"},
    {TEXT_CHOICE_OFF, "Vypnuto", "Off", "关闭"},
    {TEXT_SHAPE_SINE, "Sinus", "Sinus", "正弦波"},
    {TEXT_SHAPE_SQUARE, "Pravoúhlý", "Square", "方波"},
    {TEXT_MODULATION_DEPTH, "Hloubka", "Depth", "深度"},
    {TEXT_MODULATION_DUTY, "Střída", "Duty", "占空比"},
    {TEXT_AXIS_MODULATION, "Modulace [%]", "Modulation [%]", "调制 [%]"},
    {TEXT_EDITOR_AMPLITUDE, "Amplituda", "Amplitude", "幅值"},
    {TEXT_DIP_TITLE, "Pokles / zvýšení", "Dip/Swell", "骤降/骤升"},
    {TEXT_DIP_TIME1, "Zpoždění spouštěcího vstupu [t1]", "Trigger in delay [t1]", "触发输入延时 [t1]"},
    {TEXT_DIP_TIME2, "Náběh [t2]", "Ramp in [t2]", "渐入 [t2]"},
    {TEXT_DIP_TIME3, "Doba trvání [t3]", "Period [t3]", "持续时间 [t3]"},
    {TEXT_DIP_TIME4, "Doběh [t4]", "Ramp out [t4]", "渐出 [t4]"},
    {TEXT_DIP_TIME5, "Zpoždění spouštěcího výstupu [t5]", "Trigger out delay [t5]", "触发输出延时 [t5]"},
    {TEXT_CHOICE_ON, "Zapnuto", "On", "开启"},
    {TEXT_DIP_TRIGGER_INPUT, "Spouštěcí vstup", "Trigger input", "触发输入"},
    {TEXT_DIP_INPUT_IN3, "Vstup IN3", "Input IN3", "输入 IN3"},
    {TEXT_DIP_REPETITION, "Opakování", "Repetition", "重复"},
    {TEXT_DIP_GLOBAL_SETTING, "Společné nastavení", "Global setting", "全局设置"},
    {TEXT_FLICKER_PST, "Míra flikru [Pst]", "Flicker Severity [Pst]", "闪变严重度 [Pst]"},
    {TEXT_CHANNEL_U1, "U1", "U1", "U1"},
    {TEXT_CHANNEL_U2, "U2", "U2", "U2"},
    {TEXT_CHANNEL_U3, "U3", "U3", "U3"},
    {TEXT_CHANNEL_I1, "I1", "I1", "I1"},
    {TEXT_CHANNEL_I2, "I2", "I2", "I2"},
    {TEXT_CHANNEL_I3, "I3", "I3", "I3"},
    {TEXT_PREFIX_PICO, "p", "p", "p"},
    {TEXT_PREFIX_NANO, "n", "n", "n"},
    {TEXT_PREFIX_MICRO, "u", "u", "u"},
    {TEXT_PREFIX_MILLI, "m", "m", "m"},
    {TEXT_PREFIX_KILO, "k", "k", "k"},
    {TEXT_PREFIX_MEGA, "M", "M", "M"},
    {TEXT_PREFIX_GIGA, "G", "G", "G"},
    {TEXT_PREFIX_TERA, "T", "T", "T"},
    {TEXT_PREFIX_PETA, "P", "P", "P"},
    {TEXT_UNIT_AMPERE, "A", "A", "A"},
    {TEXT_UNIT_DEGREE, "°", "°", "°"},
    {TEXT_UNIT_COS, "cos", "cos", "cos"},
    {TEXT_UNIT_WATT, "W", "W", "W"},
    {TEXT_UNIT_VA, "VA", "VA", "VA"},
    {TEXT_UNIT_VAR, "VAr", "VAr", "VAr"},
    {TEXT_UNIT_VOLT, "V", "V", "V"},
    {TEXT_UNIT_HERTZ, "Hz", "Hz", "Hz"},
    {TEXT_UNIT_SECOND, "s", "s", "s"},
    {TEXT_UNIT_PERCENT, "%", "%", "%"},
    {TEXT_UNIT_CPM, "CPM", "CPM", "CPM"},
    {TEXT_FLICKER_UNIT_VOLTAGE, "V/V", "V/V", "V/V"},
    {TEXT_FLICKER_UNIT_CURRENT, "A/A", "A/A", "A/A"},
    {TEXT_POWER_FACTOR_LAGGING, "LA", "LA", "LA"},
    {TEXT_POWER_FACTOR_LEADING, "LE", "LE", "LE"},
    {TEXT_INTERHARMONIC_TITLE, "Meziharmonická", "Interharmonic", "间谐波"},
    {TEXT_FLICKER_TITLE, "Flikr", "Flicker", "闪变"},
    {TEXT_HARMONIC_TITLE, "Harmonické", "Harmonic", "谐波"},
    {TEXT_INTERHARMONIC_AMPLITUDE, "Meziharmonická", "Interharmonic", "间谐波"},
    {TEXT_DIP_LEVEL, "Úroveň poklesu / zvýšení", "Dip/Swell", "骤降/骤升"},
    {TEXT_LANGUAGE_CHINESE, "Čínština", "Chinese", "中文"},
    {TEXT_SYNCHRONIZATION_SPARE, "Synchronizace", "Synchronization", "同步"},
    {TEXT_SHAPE_RECTANGLE, "Obdélník", "Rectangle", "矩形波"},
    {TEXT_DIP_INPUT_FREE_RUN, "Stálé", "Free Run", "自由运行"},
    {TEXT_DIP_INPUT_ONE_SHOT, "Ext. jednorázově", "Ext. One Shot", "外部单次"},
    {TEXT_DIP_INPUT_REPETITIVE, "Ext. opakovaně", "Ext. Repetitive", "外部重复"},
    {TEXT_DIP_START_ANGLE, "Počáteční fázový úhel", "Start on Phase Angle", "起始相位角"},
    {TEXT_HARMONIC_SETTINGS_REFUSED, "Některé harmonické nelze na přístroji nastavit",
     "Harmonic settings out of range", "谐波设置超出范围"},
};

constexpr bool RowsMatchIds() {
    int expected = 1;
    for (const TextRow& row : kRows)
        if (row.id != expected++) return false;
    return expected == TEXT_COUNT + 1;
}
static_assert(RowsMatchIds(), "the catalogue must hold every TextId in order, one row each");

// clang-format off
constexpr TextRow kOwnRows[] = {
    {TEXT_PRESET_NAME_UNUSABLE,
     "Název předvolby nesmí obsahovat / \\ : ani řídicí znaky a nesmí být \".\" ani \"..\".",
     "A preset name must not contain / \\ : or control characters, nor be \".\" or \"..\".",
     "预设名称不能包含 / \\ : 或控制字符，也不能是 \".\" 或 \"..\"。"},
    {TEXT_PRESET_NAME_RESERVED,
     "Tento název označuje prázdnou pozici a nelze jej použít pro předvolbu.",
     "This name marks an empty slot and cannot name a preset.",
     "此名称表示空位，不能用作预设名称。"},
    {TEXT_DRIVER_SETTINGS_UNUSABLE,
     "Nastavení ovladače nelze použít: ",
     "The driver settings cannot be used: ",
     "无法使用驱动程序设置："},
    {TEXT_COMMAND_FILE_UNUSABLE,
     "Soubor příkazů nelze použít, přístroj zůstává odpojen: ",
     "The command file cannot be used, the instrument stays disconnected: ",
     "无法使用命令文件，仪器保持断开："},
    {TEXT_TRAFFIC_LOG_UNUSABLE,
     "Záznam komunikace nelze zapisovat, spojení pokračuje bez něj: ",
     "The traffic log cannot be written, the connection goes on without it: ",
     "无法写入通信日志，连接将在不记录日志的情况下继续："},
    {TEXT_FILE_SET_ASIDE,
     "Soubor nelze načíst; byl uschován stranou a platí výchozí hodnoty (soubor, nalezená / očekávaná velikost v bajtech, kopie): ",
     "This file could not be read; it was kept aside and the defaults apply (file, size found / expected in bytes, copy): ",
     "无法读取此文件；已将其另存并使用默认值（文件，实际 / 预期大小（字节），副本）："},
    {TEXT_EDITOR_CHANGES_DROPPED,
     "Otevřený editor byl zavřen: jeho nastavení bylo nahrazeno dříve, než je tlačítko OK odeslalo, a jeho změny byly zahozeny.",
     "An open editor was closed: its settings were replaced before OK sent them, and its changes were dropped.",
     "已关闭一个打开的编辑器：其设置在按“确定”发送之前已被替换，所做的更改已丢弃。"},
    {TEXT_LINE_LOST,
     "Spojení s kalibrátorem bylo ztraceno; program je nyní odpojen. Výstupy kalibrátoru mohou být stále zapnuté: zkontrolujte jej a připojte se znovu.",
     "The line to the calibrator was lost; the program is now offline. The calibrator's outputs may still be on: check it, then connect again.",
     "与校准器的连接已中断，程序现已离线。校准器的输出可能仍然开启：请检查校准器，然后重新连接。"},
    {TEXT_STATUS_OFFLINE, "Odpojeno", "Offline", "离线"},
    {TEXT_STATUS_OUTPUTS_UNKNOWN, "Výstupy neznámé", "Outputs unknown", "输出状态未知"},
    {TEXT_EDITOR_GROUP, "Skupina", "Group", "编组"},
    {TEXT_DIP_REPETITIONS, "Počet opakování", "Repetitions", "重复次数"},
    {TEXT_MANUAL_NO_VIEWER,
     "Nebyl nalezen žádný program pro zobrazení souborů PDF. Příručka je zde: ",
     "No program to show PDF files was found. The manual is here: ",
     "未找到可显示 PDF 文件的程序。手册位于："},
    {TEXT_ALREADY_RUNNING,
     "Orvanta již pracuje s touto datovou složkou; druhá kopie by přepisovala její soubory, proto se nespustí. Složka: ",
     "Orvanta is already running on this data folder; a second copy would overwrite its files, so it does not start. Folder: ",
     "Orvanta 已在使用此数据文件夹；第二个副本会覆盖其文件，因此不会启动。文件夹："},
    {TEXT_SIMULATOR_SETTINGS_KEPT,
     "Datová složka již má nastavení ovladače; zůstala beze změny a simulátor se použije jen tam, kde to určují: ",
     "The data folder already has driver settings; they were left as they are, and the simulator serves only where they say so: ",
     "数据文件夹中已有驱动程序设置；这些设置保持不变，仅在其指定之处使用模拟器："},
    {TEXT_STATUS_FIRMWARE, "FW", "FW", "固件"},
    {TEXT_CALIBRATOR_REFUSED,
     "Kalibrátor odmítl příkaz; program jej do příštího připojení znovu neodešle (příkaz, stav kalibrátoru): ",
     "The calibrator refused a command; the program does not send it again until the next connection (command, the calibrator's status): ",
     "校准器拒绝了一条命令；在下次连接之前程序不会再发送该命令（命令，校准器状态）："},
    {TEXT_CHECK_INSTRUMENT, "Zkontrolovat přístroj", "Check the instrument", "检查仪器"},
    {TEXT_CHECK_CONFIRM,
     "Kontrola vypne výstupy kalibrátoru a pak jednou odešle každý příkaz jeho souboru příkazů: každý dotaz a každé nastavení s hodnotou, kterou kalibrátor právě ohlásil. Trvá asi minutu a výstupy nechá vypnuté. Pokračovat?",
     "The check switches the calibrator's outputs off, then sends each command of its command file once: every query, and every setting with the value the calibrator has just reported. It takes about a minute and leaves the outputs off. Go on?",
     "检查将关闭校准器的输出，然后将其命令文件中的每条命令各发送一次：每个查询，以及以校准器刚报告的值进行的每项设置。检查大约需要一分钟，结束后输出保持关闭。是否继续？"},
    {TEXT_CHECK_REPORT_WRITTEN,
     "Zpráva o kontrole je zapsána; pošlete nám prosím oba soubory: ",
     "The check report is written; please send us both files: ",
     "检查报告已写入；请将两个文件都发送给我们："},
    {TEXT_CHECK_REPORT_UNWRITABLE,
     "Zprávu o kontrole nelze zapsat: ",
     "The check report cannot be written: ",
     "无法写入检查报告："},
    {TEXT_MAIN_SEQUENCE, "Sekvence", "Sequences", "测试序列"},
    {TEXT_RUN_TITLE, "Ověřovací sekvence", "Verification sequence", "验证序列"},
    {TEXT_RUN_OPEN, "Otevřít sekvenci...", "Open sequence...", "打开序列..."},
    {TEXT_RUN_READINGS_FILE, "Soubor odečtů...", "Readings file...", "读数文件..."},
    {TEXT_RUN_JOURNAL, "Pokračovat podle deníku...", "Resume from journal...", "按日志继续..."},
    {TEXT_RUN_REPORT_FOLDER, "Složka protokolu...", "Report folder...", "报告文件夹..."},
    {TEXT_RUN_POINTS, "Body", "Points", "测试点"},
    {TEXT_RUN_LABORATORY, "Laboratoř", "Laboratory", "实验室"},
    {TEXT_RUN_CUSTOMER, "Zákazník", "Customer", "客户"},
    {TEXT_RUN_UNIT, "Zkoušený přístroj", "Unit under test", "被测设备"},
    {TEXT_RUN_UNIT_ID, "Výrobní nebo inventární číslo", "Serial or asset number", "序列号或资产编号"},
    {TEXT_RUN_ENVIRONMENT, "Prostředí (teplota, vlhkost)", "Environment (temperature, humidity)", "环境条件（温度、湿度）"},
    {TEXT_RUN_OPERATOR, "Obsluha", "Operator", "操作员"},
    {TEXT_RUN_PROGRESS, "Průběh", "Progress", "进度"},
    {TEXT_RUN_START, "Spustit", "Start", "开始"},
    {TEXT_RUN_PAUSE, "Pozastavit", "Pause", "暂停"},
    {TEXT_RUN_RESUME, "Pokračovat", "Resume", "继续"},
    {TEXT_RUN_ABORT, "Přerušit", "Abort", "中止"},
    {TEXT_RUN_FROM_POINT, "Bod", "Point", "测试点"},
    {TEXT_RUN_RUN_FROM, "Spustit od bodu", "Run from point", "从该点运行"},
    {TEXT_RUN_CLOSE, "Zavřít", "Close", "关闭"},
    {TEXT_RUN_NO_SEQUENCE, "Není načtena žádná sekvence", "No sequence loaded", "未加载序列"},
    {TEXT_RUN_READINGS_TYPED, "Odečty: zadávají se na konci každé prodlevy", "Readings: typed at the end of each dwell", "读数：每次驻留结束时输入"},
    {TEXT_RUN_READINGS_FROM, "Odečty ze souboru: ", "Readings from: ", "读数来自："},
    {TEXT_RUN_REPORT_TO, "Protokol do: ", "Report to: ", "报告保存至："},
    {TEXT_RUN_NO_REPORT_FOLDER, "Protokol do: vybere se při spuštění", "Report to: chosen at the start", "报告保存至：开始时选择"},
    {TEXT_RUN_ELAPSED, "Uplynulo ", "Elapsed ", "已用 "},
    {TEXT_RUN_REMAINING, "Zbývá ", "Remaining ", "剩余 "},
    {TEXT_RUN_STATE_IDLE, "Připraveno ke spuštění", "Ready to start", "准备开始"},
    {TEXT_RUN_STATE_SETTLING, "Ustalování: ", "Settling: ", "稳定中："},
    {TEXT_RUN_STATE_DWELLING, "Prodleva: ", "Dwelling: ", "驻留中："},
    {TEXT_RUN_STATE_READING, "Čeká se na odečty: ", "Waiting for the readings: ", "等待读数："},
    {TEXT_RUN_STATE_PAUSED, "Pozastaveno, výstupy vypnuty", "Paused, outputs off", "已暂停，输出已关闭"},
    {TEXT_RUN_STATE_FINISHED, "Dokončeno", "Finished", "已完成"},
    {TEXT_RUN_STATE_ABORTED, "Přerušeno, výstupy vypnuty", "Aborted, outputs off", "已中止，输出已关闭"},
    {TEXT_RUN_STATE_FAILED, "Zastaveno, výstupy vypnuty: ", "Stopped, outputs off: ", "已停止，输出已关闭："},
    {TEXT_RUN_POINT_PENDING, "čeká", "waiting", "等待"},
    {TEXT_RUN_POINT_ACTIVE, "probíhá", "running", "进行中"},
    {TEXT_RUN_POINT_DONE, "hotovo", "done", "完成"},
    {TEXT_RUN_SEQUENCE_FILES, "Sekvence", "Sequences", "序列"},
    {TEXT_RUN_READINGS_FILES, "Tabulky odečtů", "Readings tables", "读数表"},
    {TEXT_RUN_JOURNAL_FILES, "Deníky běhu", "Run journals", "运行日志"},
    {TEXT_RUN_CHOOSE_FOLDER, "Složka pro protokol a deník běhu", "Folder for the report and the run journal", "报告和运行日志的文件夹"},
    {TEXT_RUN_REPLACE_JOURNAL, "Složka už obsahuje deník dřívějšího běhu. Začít znovu a deník nahradit?", "The folder already holds the journal of an earlier run. Start afresh and replace it?", "该文件夹已有先前运行的日志。重新开始并替换它吗？"},
    {TEXT_RUN_REPORT_WRITTEN, "Protokol zapsán do: ", "Report written to: ", "报告已写入："},
    {TEXT_RUN_REPORT_UNWRITABLE, "Protokol nelze zapsat: ", "The report could not be written: ", "无法写入报告："},
    {TEXT_RUN_NO_SUCH_POINT, "Sekvence takový bod nemá: ", "The sequence has no such point: ", "序列中没有该测试点："},
    {TEXT_RUN_STALLED, "Běh se zastavil a výstupy byly vypnuty (hlídací časovač).", "The run stalled; the watchdog switched the outputs off.", "运行停滞，看门狗已关闭输出。"},
    {TEXT_READING_TITLE, "Odečet", "Reading", "读数"},
    {TEXT_READING_QUANTITY, "Veličina: ", "Quantity: ", "量："},
    {TEXT_READING_NOMINAL, "Jmenovitá hodnota: ", "Nominal: ", "标称值："},
    {TEXT_READING_TOLERANCE, "Dovolená odchylka: ± ", "Tolerance: ± ", "允差：± "},
    {TEXT_READING_UNCERTAINTY, "Rozšířená nejistota (k = 2): ", "Expanded uncertainty (k = 2): ", "扩展不确定度 (k = 2)："},
    {TEXT_READING_VALUE, "Údaj zkoušeného přístroje", "Reading of the unit under test", "被测设备读数"},
    {TEXT_READING_SKIP, "Neodečteno", "Not read", "未读取"},
    {TEXT_READING_ABORT, "Přerušit běh", "Abort the run", "中止运行"},
    {TEXT_READING_NOT_A_NUMBER, "Odečet není číslo: ", "The reading is not a number: ", "读数不是数字："},
    {TEXT_READING_CONFIRM_ABORT, "Přerušit běh? Výstupy se vypnou; hotové body zůstanou v deníku i v protokolu.", "Abort the run? The outputs go off; the points done so far stay in the journal and the report.", "中止运行？输出将关闭；已完成的测试点保留在日志和报告中。"},
};
// clang-format on

constexpr bool OwnRowsMatchIds() {
    int expected = TEXT_OWN_FIRST;
    for (const TextRow& row : kOwnRows)
        if (row.id != expected++) return false;
    return expected == TEXT_OWN_LAST + 1;
}
static_assert(OwnRowsMatchIds(), "our own texts must hold every id from TEXT_OWN_FIRST in order");

const TextRow* FindRow(int id) {
    if (id >= 1 && id <= TEXT_COUNT) return &kRows[id - 1];
    if (id >= TEXT_OWN_FIRST && id <= TEXT_OWN_LAST) return &kOwnRows[id - TEXT_OWN_FIRST];
    return nullptr;
}

}  // namespace

const char* GetTextIn(int language, int id) {
    const TextRow* found = FindRow(id);
    if (found == nullptr) return "";
    const TextRow& row = *found;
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
