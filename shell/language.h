#pragma once
// The language of the panels: asked at the first start, applied to every panel, with the font and
// character set the language needs.

// The dialog panels that take their texts right after they are loaded (SetPanelLanguage).
enum DialogKind : int {
    DIALOG_OPTIONS = 1,
    DIALOG_INTERFACE = 2,
    DIALOG_PRESET = 3,
    DIALOG_INPUT = 4,
    DIALOG_MESSAGE = 6,
    DIALOG_CONFIRM = 7,
    DIALOG_SEQUENCE = 8,  // the runner of verification sequences
    DIALOG_READING = 9,
    DIALOG_TEMPLATE = 10,  // a new sequence from a test-point template
};

// The meta font of the tab labels, rebuilt for every language.
inline constexpr const char* LANGUAGE_TAB_FONT = "Q417_META";
inline constexpr int LANGUAGE_TAB_FONT_SIZE = 14;

// Whether `language` is one of the ConfigLanguage codes; any other value means none chosen yet.
bool LanguageKnown(int language);

// A language's name in that language ("Čeština" for Czech), "" for a code that is no language.
const char* LanguageName(int language);

// Fills a language ring with every language under its own name, each carrying its code; the value
// shown stays.
void SetLanguageItems(int panel, int ring);

// The text of `id` in the current language, or in English while no language has been chosen, so
// that a message raised before the choice still says something.
const char* PanelText(int id);

// The first start's language question, loaded with each language under its own name but neither
// shown nor waited for (SelectLanguage asks with it; also for pictures and tests).
int LoadLanguagePanel();

// 1 when a language is known (stored or just chosen), 0 when the operator chose Quit. Asks with
// the LANGUAGE panel only when no language is stored; the choice is written with the
// configuration at shutdown.
int SelectLanguage();

// Applies the current language to the main panel, the tab sheets and the editors, then puts back
// the model's own items of the editors' rings.
void SetLanguage();

// Creates the tab labels' meta font for the current language and gives it to the main panel's tabs.
void SetFont();

// Character set, visible groups and labels of tab sheet 0..5; any other tab does nothing, a sheet
// whose controls are not built yet takes only the character set.
void SetPowerTexts(int tab);

// Character set and texts of a dialog panel of `kind` (DialogKind) right after it has been loaded.
// An unknown kind only sets the character set.
void SetPanelLanguage(int kind, int panel);
