#pragma once
// The presets dialog: up to 100 named copies of the working map, saved, recalled and removed as
// files "NNN_nick.pst" in the program's working folder (where device.bin lives). The list is
// rebuilt from the folder every time the dialog opens.
#include <string>

inline constexpr int PRESET_SLOTS = 100;
inline constexpr int PRESET_NICK_MAX = 64;  // characters of a nick name

int PresetCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
// Runs the modal dialog until it closes.
void Presets();
// The dialog with its 100 rows read from the folder, in the current language, not yet on show;
// negative when it cannot be loaded.
int LoadPresetPanel();

// "042_Mains.pst" for slot 42 and nick "Mains".
std::string GetFileFromNick(int index, const std::string& nick);
// The row of a slot: "42." and the nick at the list's second column.
std::string GetLabelFromNick(int index, const std::string& nick);
// 1 and the nick when the row holds a preset; 0 and "" for an empty row.
int GetNickFromLabel(const std::string& label, std::string& nick);
// The nick of a file named by the scheme of GetFileFromNick; false (nick untouched) for any other
// name.
bool GetNickFromFile(const std::string& file, std::string& nick);
// The slot 0..99 of a file named by the scheme of GetFileFromNick, else -1.
int GetIndexFromFile(const std::string& file);

// Trims the blanks around a typed nick and cuts it to PRESET_NICK_MAX characters. Returns 0 when
// it can name a preset file in the folder, else the text that says why not (it would name a file
// elsewhere or none, or reads as the empty-slot label). An empty nick gives 0 and stays empty.
int CheckPresetNick(std::string& nick);
