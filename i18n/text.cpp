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
    {TEXT_SEQ_CANNOT_READ, "Soubor nelze přečíst: ", "The file cannot be read: ", "无法读取文件："},
    {TEXT_SEQ_MALFORMED, "Soubor není správně zapsán: ", "The file is not well formed: ", "文件格式不正确："},
    {TEXT_SEQ_UNKNOWN_KEY, "Neznámý klíč: ", "Unknown key: ", "未知的键："},
    {TEXT_SEQ_MISSING_FIELD, "Chybí povinná položka", "A required field is missing", "缺少必填字段"},
    {TEXT_SEQ_BAD_VALUE, "Neplatná hodnota: ", "Invalid value: ", "无效的值："},
    {TEXT_SEQ_BAD_EXPRESSION, "Výraz nelze vyhodnotit: ", "The expression cannot be evaluated: ", "无法计算表达式："},
    {TEXT_SEQ_OUT_OF_LIMITS, "Hodnota je mimo meze kalibrátoru: ", "The value is outside the calibrator's limits: ", "数值超出校准器的范围："},
    {TEXT_SEQ_PRESET_MISSING, "Soubor předvolby neexistuje nebo není předvolbou: ", "The preset file does not exist or is no preset: ", "预设文件不存在或不是预设："},
    {TEXT_SEQ_PRESET_OUTSIDE, "Cesta k předvolbě vede mimo datovou složku: ", "The preset path leaves the data folder: ", "预设路径超出数据文件夹："},
    {TEXT_SEQ_OTHER_MODEL, "Sekvence je určena pro jiný kalibrátor: ", "The sequence is for another calibrator: ", "该序列适用于其他校准器："},
    {TEXT_SEQ_CHANGED_SINCE_JOURNAL, "Sekvence se od začátku záznamu běhu změnila, pokračování není možné: ", "The sequence has changed since its run journal began; it cannot be resumed: ", "自运行日志开始以来序列已更改，无法继续："},
    {TEXT_SEQ_JOURNAL_UNWRITABLE, "Záznam běhu nelze zapsat: ", "The run journal cannot be written: ", "无法写入运行日志："},
    {TEXT_SEQ_OFFLINE, "Pro běh sekvence musí být kalibrátor připojen", "A sequence runs only with a calibrator connected", "运行序列需要连接校准器"},
    {TEXT_SEQ_INSTRUMENT_SILENT, "Kalibrátor přestal odpovídat; výstupy byly vypnuty. Bod: ", "The calibrator stopped answering; the outputs were switched off. Point: ", "校准器停止响应；输出已关闭。测试点："},
    {TEXT_SEQ_SETTING_NOT_TAKEN, "Kalibrátor nepřijal nastavení bodu; výstupy byly vypnuty. Bod: ", "The calibrator did not take a setting of the point; the outputs were switched off. Point: ", "校准器未接受测试点的设置；输出已关闭。测试点："},
    {TEXT_SEQ_WATCHDOG, "Hlídací časovač běhu vypršel; výstupy byly vypnuty", "The run's watchdog expired; the outputs were switched off", "运行看门狗超时；输出已关闭"},
    {TEXT_SEQ_ABORTED, "Běh byl přerušen obsluhou", "The run was aborted by the operator", "运行已被操作员中止"},
    {TEXT_SEQ_REPORT_UNWRITABLE, "Soubor protokolu nelze zapsat: ", "The report file cannot be written: ", "无法写入报告文件："},
    {TEXT_SEQ_REPORT_WRITTEN, "Protokol je zapsán do složky: ", "The report is written to the folder: ", "报告已写入文件夹："},
    {TEXT_REPORT_TITLE, "Protokol o ověření", "Verification report", "验证报告"},
    {TEXT_REPORT_LABORATORY, "Laboratoř", "Laboratory", "实验室"},
    {TEXT_REPORT_CUSTOMER, "Zákazník", "Customer", "客户"},
    {TEXT_REPORT_UNIT, "Ověřovaný přístroj", "Unit under test", "被测设备"},
    {TEXT_REPORT_UNIT_ID, "Identifikace přístroje", "Identification of the unit", "设备标识"},
    {TEXT_REPORT_CALIBRATOR, "Kalibrátor", "Calibrator", "校准器"},
    {TEXT_REPORT_OPTIONS, "Volby kalibrátoru", "Calibrator options", "校准器选件"},
    {TEXT_REPORT_PROCEDURE, "Postup", "Procedure", "程序"},
    {TEXT_REPORT_HASH, "SHA-256 souboru postupu", "SHA-256 of the procedure file", "程序文件的 SHA-256"},
    {TEXT_REPORT_STARTED, "Zahájeno", "Started", "开始时间"},
    {TEXT_REPORT_FINISHED, "Ukončeno", "Finished", "结束时间"},
    {TEXT_REPORT_ISSUED, "Datum vydání", "Date of issue", "签发日期"},
    {TEXT_REPORT_ENVIRONMENT, "Podmínky prostředí", "Environmental conditions", "环境条件"},
    {TEXT_REPORT_DECISION_RULE, "Rozhodovací pravidlo", "Decision rule", "判定规则"},
    {TEXT_REPORT_OPERATOR, "Obsluha", "Operator", "操作员"},
    {TEXT_REPORT_PROGRAM, "Program", "Program", "程序版本"},
    {TEXT_REPORT_PST_TABLE, "Tabulka Pst = 1", "Pst = 1 table", "Pst = 1 表"},
    {TEXT_REPORT_OUTCOME, "Výsledek běhu", "Outcome of the run", "运行结果"},
    {TEXT_RULE_SIMPLE, "Jednoduché přijetí (ILAC-G8 4.2.1)", "Simple acceptance (ILAC-G8 4.2.1)", "简单接受（ILAC-G8 4.2.1）"},
    {TEXT_RULE_GUARDED, "Přijetí s ochranným pásmem rovným nejistotě (ILAC-G8 4.2.3)", "Guarded acceptance, guard band equal to the uncertainty (ILAC-G8 4.2.3)", "保护带等于不确定度的保护接受（ILAC-G8 4.2.3）"},
    {TEXT_COLUMN_POINT, "Bod", "Point", "测试点"},
    {TEXT_COLUMN_QUANTITY, "Veličina", "Quantity", "量"},
    {TEXT_COLUMN_NOMINAL, "Jmenovitá hodnota", "Nominal", "标称值"},
    {TEXT_COLUMN_READING, "Údaj", "Reading", "读数"},
    {TEXT_COLUMN_ERROR, "Chyba", "Error", "误差"},
    {TEXT_COLUMN_TOLERANCE, "Tolerance", "Tolerance", "容差"},
    {TEXT_COLUMN_UNCERTAINTY, "Rozšířená nejistota (k = 2)", "Expanded uncertainty (k = 2)", "扩展不确定度（k = 2）"},
    {TEXT_COLUMN_VERDICT, "Výrok", "Verdict", "判定"},
    {TEXT_COLUMN_SETTINGS, "Nastavení", "Settings", "设置"},
    {TEXT_VERDICT_PASS, "Vyhovuje", "Pass", "合格"},
    {TEXT_VERDICT_CONDITIONAL_PASS, "Podmíněně vyhovuje", "Conditional pass", "有条件合格"},
    {TEXT_VERDICT_CONDITIONAL_FAIL, "Podmíněně nevyhovuje", "Conditional fail", "有条件不合格"},
    {TEXT_VERDICT_FAIL, "Nevyhovuje", "Fail", "不合格"},
    {TEXT_VERDICT_NOT_READ, "Neodečteno", "Not read", "未读取"},
    {TEXT_OUTCOME_PASSED, "Všechny body vyhověly", "Every point passed", "所有测试点均合格"},
    {TEXT_OUTCOME_FAILED, "Některé body nevyhověly nebo nebyly odečteny", "Some points failed or were not read", "部分测试点不合格或未读取"},
    {TEXT_OUTCOME_ABORTED, "Běh byl přerušen", "The run was aborted", "运行已中止"},
    {TEXT_OUTCOME_INCOMPLETE, "Běh nebyl dokončen", "The run did not complete", "运行未完成"},
    {TEXT_REPORT_ONLY_ITEM, "Výsledky se vztahují pouze k ověřovanému přístroji.", "The results relate only to the item calibrated.", "结果仅与被校准的设备有关。"},
    {TEXT_REPORT_END, "Konec protokolu", "End of report", "报告结束"},
    {TEXT_REPORT_PAGE_ID, "Protokol", "Report", "报告"},
    {TEXT_TEMPLATE_UNKNOWN, "Taková šablona není: ", "There is no such template: ", "没有这样的模板："},
    {TEXT_TEMPLATE_FAULTY, "Šablonu nelze použít: ", "The template cannot be used: ", "无法使用该模板："},
    {TEXT_TEMPLATE_BAD_NOMINAL, "Chybná jmenovitá hodnota: ", "Bad nominal value: ", "标称值有误："},
    {TEXT_TEMPLATE_MISSING_NOMINAL, "Šablona potřebuje jmenovitou hodnotu: ", "The template needs the nominal value: ", "该模板需要标称值："},
    {TEXT_TEMPLATE_LEFT_OUT, "Vynecháno, kalibrátor to nedokáže: ", "Left out, the calibrator cannot produce it: ", "已略去，校准器无法输出："},
    {TEXT_TEMPLATE_LAB_TOLERANCE, "Toleranci stanoví laboratoř, odečet vynechán: ", "Tolerance to be set by the lab, reading left out: ", "容差由实验室确定，已略去读数："},
    {TEXT_TEMPLATE_MADE_FOR, "Vytvořeno ze šablony: ", "Made from the template: ", "由模板生成："},
    {TEXT_TEMPLATE_WRITTEN, "Sekvence uložena: ", "Sequence written: ", "序列已保存："},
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
