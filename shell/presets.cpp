#include "shell/presets.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "config/config.h"
#include "i18n/message.h"
#include "i18n/text.h"
#include "map/map.h"
#include "platform/ui/userint.h"
#include "resources/orvanta_uir.h"
#include "shell/language.h"
#include "shell/live_state.h"
#include "shell/main_keys.h"
#include "shell/message_dialogs.h"
#include "shell/shell.h"

namespace {

constexpr char kExtension[] = ".pst";
constexpr std::size_t kExtensionLength = sizeof kExtension - 1;
constexpr std::size_t kIndexDigits = 3;
constexpr std::size_t kNickStart = kIndexDigits + 1;  // after "NNN_"
// The nick stands in the list's second column, left aligned at this pixel.
constexpr char kNickColumn[] = "\033p60l";
constexpr char kEscape = '\033';

constexpr ConfigLanguage kLanguages[] = {LANGUAGE_CZECH, LANGUAGE_ENGLISH, LANGUAGE_CHINESE};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

// The empty-slot label of any language: a preset of that name would show as an empty slot after a
// language switch.
bool isEmptyLabel(const std::string& nick) {
    for (ConfigLanguage language : kLanguages) {
        const std::string label = GetTextIn(language, TEXT_PRESET_EMPTY);
        if (!label.empty() && sameIgnoringCase(nick, label)) return true;
    }
    return false;
}

// A nick that names a file in the folder itself: no directory parts, no drive, no control
// characters, not "." or "..".
bool isPlainFileName(const std::string& nick) {
    if (nick.empty() || nick == "." || nick == "..") return false;
    for (char c : nick) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}

int nickRefusal(const std::string& nick) {
    if (!isPlainFileName(nick)) return TEXT_PRESET_NAME_UNUSABLE;
    if (isEmptyLabel(nick)) return TEXT_PRESET_NAME_RESERVED;
    return 0;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Cuts after `count` UTF-8 characters.
void cutCharacters(std::string& text, std::size_t count) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // continuation byte
        if (characters++ == count) {
            text.resize(i);
            return;
        }
    }
}

// Rows 0..99: the preset files of the folder, the empty-slot label elsewhere. Of several files of
// one slot the last by name wins, so the list does not depend on the folder's order.
void fillList(int panel) {
    std::vector<std::string> nicks(PRESET_SLOTS);
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(".", error)) {
        std::error_code typeError;
        if (entry.is_regular_file(typeError)) names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const int index = GetIndexFromFile(name);
        if (index >= 0) GetNickFromFile(name, nicks[static_cast<std::size_t>(index)]);
    }
    ClearListCtrl(panel, PRESET_LST_PRESET);
    for (int i = 0; i < PRESET_SLOTS; ++i) {
        const std::string& nick = nicks[static_cast<std::size_t>(i)];
        InsertListItem(panel, PRESET_LST_PRESET, -1,
                       GetLabelFromNick(i, nick.empty() ? GetText(TEXT_PRESET_EMPTY) : nick).c_str(), i);
    }
}

// The selected row and its nick; false when no row is selected.
bool selectedRow(int panel, int* index, std::string& nick, int* holdsPreset) {
    GetCtrlIndex(panel, PRESET_LST_PRESET, index);
    if (*index < 0) return false;
    std::string label;
    GetLabelFromIndex(panel, PRESET_LST_PRESET, *index, label);
    *holdsPreset = GetNickFromLabel(label, nick);
    return true;
}

// The file of a slot in the working folder, named in full so that a message about it tells the
// operator where it is.
std::string presetPath(int index, const std::string& nick) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    const std::string file = GetFileFromNick(index, nick);
    return error ? file : (folder / file).string();
}

// Each returns true when the dialog is to close.
bool savePreset(int panel) {
    int index = -1, holdsPreset = 0;
    std::string nick;
    if (!selectedRow(panel, &index, nick, &holdsPreset)) return false;
    if (holdsPreset) {
        if (!Confirm(TEXT_CONFIRM_OVERWRITE_PRESET)) return false;
    } else {
        if (!Prompt(TEXT_PRESET_NAME_PROMPT, nick, PRESET_NICK_MAX, TEXT_PRESET_NAME_EXAMPLE)) return false;
        if (const int refusal = CheckPresetNick(nick); refusal != 0) {
            Message(refusal);
            return false;
        }
        if (nick.empty()) return false;
    }
    MAP_SaveFile(presetPath(index, nick).c_str());
    ReplaceListItem(panel, PRESET_LST_PRESET, index, GetLabelFromNick(index, nick).c_str(), index);
    return true;
}

bool recallPreset(int panel) {
    int index = -1, holdsPreset = 0;
    std::string nick;
    if (!selectedRow(panel, &index, nick, &holdsPreset)) return false;
    if (!holdsPreset) {
        Message(TEXT_PRESET_MISSING);
        return false;
    }
    SetWaitCursor(1);
    const OutputsOffWatch watch;
    MAP_LoadFile(presetPath(index, nick).c_str(), 0);
    watch.after(TEXT_OFF_BY_RECALL);
    SetWaitCursor(0);
    return true;
}

void removePreset(int panel) {
    int index = -1, holdsPreset = 0;
    std::string nick;
    if (!selectedRow(panel, &index, nick, &holdsPreset) || !holdsPreset) return;
    if (!Confirm(TEXT_CONFIRM_DELETE_PRESET)) return;
    const std::string file = presetPath(index, nick);
    std::error_code error;
    if (!std::filesystem::remove(file, error) || error) {
        Message(TEXT_CANNOT_DELETE, file);
        return;
    }
    ReplaceListItem(panel, PRESET_LST_PRESET, index,
                    GetLabelFromNick(index, GetText(TEXT_PRESET_EMPTY)).c_str(), index);
}

}  // namespace

std::string GetFileFromNick(int index, const std::string& nick) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d_", index);
    return digits + nick + kExtension;
}

std::string GetLabelFromNick(int index, const std::string& nick) {
    return std::to_string(index) + "." + kNickColumn + nick;
}

int GetNickFromLabel(const std::string& label, std::string& nick) {
    nick.clear();
    const std::size_t escape = label.find(kEscape);
    if (escape == std::string::npos) return 0;
    const std::size_t codeEnd = label.find_first_of("lrc", escape + 1);
    if (codeEnd == std::string::npos) return 0;
    const std::string rest = label.substr(codeEnd + 1);
    if (sameIgnoringCase(rest, GetText(TEXT_PRESET_EMPTY))) return 0;
    nick = rest;
    return 1;
}

int GetIndexFromFile(const std::string& file) {
    // Exactly "NNN_" + nick + ".pst": a name any looser would be listed under a slot whose file
    // name, rebuilt from the row, is another file.
    if (file.size() <= kNickStart + kExtensionLength) return -1;
    if (file.compare(file.size() - kExtensionLength, kExtensionLength, kExtension) != 0) return -1;
    if (file[kIndexDigits] != '_') return -1;
    int index = 0;
    for (std::size_t i = 0; i < kIndexDigits; ++i) {
        if (!isDigit(file[i])) return -1;
        index = index * 10 + (file[i] - '0');
    }
    if (index >= PRESET_SLOTS) return -1;
    // A nick the dialog would refuse cannot be shown or handled as the preset it is.
    if (nickRefusal(file.substr(kNickStart, file.size() - kNickStart - kExtensionLength)) != 0) return -1;
    return index;
}

bool GetNickFromFile(const std::string& file, std::string& nick) {
    if (GetIndexFromFile(file) < 0) return false;
    nick = file.substr(kNickStart, file.size() - kNickStart - kExtensionLength);
    return true;
}

int CheckPresetNick(std::string& nick) {
    const auto first = std::find_if_not(nick.begin(), nick.end(), isBlank);
    const auto last = std::find_if_not(nick.rbegin(), nick.rend(), isBlank).base();
    nick = first < last ? std::string(first, last) : std::string();
    cutCharacters(nick, PRESET_NICK_MAX);
    if (nick.empty()) return 0;
    return nickRefusal(nick);
}

int LoadPresetPanel() {
    const int panel = LoadPanel(mainHandle, "Orvanta.uir", PRESET);
    if (panel < 0) return panel;
    SetPanelLanguage(DIALOG_PRESET, panel);
    SetCtrlAttribute(panel, PRESET_CMD_SAVE, ATTR_SHORTCUT_KEY, PRESET_KEY_SAVE);
    SetCtrlAttribute(panel, PRESET_CMD_RECALL, ATTR_SHORTCUT_KEY, PRESET_KEY_RECALL);
    fillList(panel);
    return panel;
}

void Presets() {
    const int panel = LoadPresetPanel();
    if (panel < 0) return;
    InstallPopup(panel);
    bool done = false;
    while (!done) {
        int eventPanel = 0, control = 0;
        GetUserEvent(1, &eventPanel, &control);
        if (eventPanel != panel) continue;
        switch (control) {
            case PRESET_CMD_SAVE:
                done = savePreset(panel);
                break;
            case PRESET_CMD_RECALL:
                done = recallPreset(panel);
                break;
            case PRESET_CMD_REMOVE:
                removePreset(panel);
                break;
            case PRESET_CMD_CANCEL:
                done = true;
                break;
            default:
                break;
        }
    }
    RemovePopup(panel);
    DiscardPanel(panel);
}

int PresetCB(int, int, int event, void*, int, int) {
    if (event == EVENT_COMMIT) Presets();
    return 0;
}
