// The application object, the look (Fusion, flat colours, fonts with CJK fallback), colours and
// meta fonts.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <clocale>
#include <map>

#include "platform/ui/ui_internal.h"

namespace ui {
namespace {

// QApplication keeps a reference to argc, so both live for the whole run.
int g_argc = 1;
char g_arg0[] = "orvanta";
char* g_argvStore[] = {g_arg0, nullptr};

// Sans fonts first, then one that covers Chinese, so that every language renders.
const QStringList& FontFamilies() {
    static const QStringList families = {"DejaVu Sans", "Liberation Sans",   "Noto Sans",
                                         "Arial",       "WenQuanYi Zen Hei", "Noto Sans CJK SC"};
    return families;
}

// Colours named in the palette are written @name@ and filled in by StyleSheet().
const char* kStyleSheet = R"(
QPushButton {
  background: @button@; color: @text@; border: 1px solid @border@; border-radius: 4px; padding: 2px 8px;
}
QPushButton:hover { background: #f1f4f8; border-color: #7f9cc4; }
QPushButton:pressed { background: #cdd8e6; }
QPushButton:checked { background: @buttonOn@; border-color: #5b7fae; }
QPushButton:disabled { color: @dimmedText@; background: @dimmedFace@; border-color: @dimmedBorder@; }
QPushButton:checked:disabled { background: @buttonOn@; }
QLineEdit, QPlainTextEdit {
  background: @field@; color: @text@; border: 1px solid @border@; border-radius: 3px; padding: 1px 4px;
  selection-background-color: @highlight@;
}
QLineEdit:focus, QPlainTextEdit:focus { border-color: @highlight@; }
QLineEdit:read-only { background: @readOnlyField@; }
QLineEdit:disabled, QPlainTextEdit:disabled {
  color: @dimmedText@; background: @dimmedFace@; border-color: @dimmedBorder@;
}
QComboBox {
  background: @field@; color: @text@; border: 1px solid @border@; border-radius: 3px; padding: 1px 6px;
}
QComboBox:disabled { color: @dimmedText@; background: @dimmedFace@; }
QListWidget { background: @field@; border: 1px solid @border@; border-radius: 3px; }
QListWidget::item:selected { background: @highlight@; color: #ffffff; }
QProgressBar {
  border: 1px solid @border@; border-radius: 3px; background: #eceef1; text-align: center; color: @text@;
}
QProgressBar::chunk { background: @highlight@; border-radius: 2px; }
QTabBar::tab {
  background: #dfe3e8; color: #39414b; border: 1px solid @border@; border-bottom: none;
  border-top-left-radius: 5px; border-top-right-radius: 5px; padding: 4px 14px; margin-right: 2px;
}
QTabBar::tab:selected { background: @window@; color: #10161d; }
QTabBar::tab:hover:!selected { background: #e9edf2; }
QTabBar::tab:disabled { color: @dimmedText@; background: #e6e8eb; }
QWidget#easyTabArea { border: 1px solid @border@; background: @window@; }
)";

constexpr struct {
    const char* name;
    int color;
} kSheetColors[] = {
    {"@window@", look::kWindow},
    {"@text@", look::kText},
    {"@field@", look::kField},
    {"@readOnlyField@", look::kReadOnlyField},
    {"@button@", look::kButton},
    {"@buttonOn@", look::kButtonOn},
    {"@border@", look::kBorder},
    {"@highlight@", look::kHighlight},
    {"@dimmedText@", look::kDimmedText},
    {"@dimmedFace@", look::kDimmedFace},
    {"@dimmedBorder@", look::kDimmedBorder},
};

QString StyleSheet() {
    QString sheet = kStyleSheet;
    for (const auto& c : kSheetColors) sheet.replace(c.name, ToQColor(c.color).name());
    return sheet;
}

std::map<std::string, QFont>& MetaFonts() {
    static std::map<std::string, QFont> fonts;
    return fonts;
}

}  // namespace

void EnsureApp() {
    if (QApplication::instance() != nullptr) return;
    auto* app = new QApplication(g_argc, g_argvStore);  // lives until the process ends
    // QApplication takes the system locale; numbers to and from the instrument and the files
    // must keep the decimal point whatever the operator's language.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QFont font;
    font.setFamilies(FontFamilies());
    font.setPixelSize(13);
    QApplication::setFont(font);
    QPalette pal = QApplication::style()->standardPalette();
    pal.setColor(QPalette::Window, ToQColor(look::kWindow));
    pal.setColor(QPalette::WindowText, ToQColor(look::kText));
    pal.setColor(QPalette::Highlight, ToQColor(look::kHighlight));
    // Text that the style sheet does not colour, labels and check boxes among it, dims too.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, ToQColor(look::kDimmedText));
    QApplication::setPalette(pal);
    app->setStyleSheet(StyleSheet());
    app->setQuitOnLastWindowClosed(false);
}

QColor ToQColor(int rgb) {
    if (rgb == VAL_TRANSPARENT) return QColor(0, 0, 0, 0);
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QFont FontByName(const std::string& name, const QFont& base) {
    auto it = MetaFonts().find(name);
    if (it != MetaFonts().end()) return it->second;
    QFont font = base;
    // The platform's standard font names stand for our standard font; a real family name is
    // tried first and falls back to ours.
    if (!name.empty() && name.rfind("NI", 0) != 0 && name != "Arial" && name != "Arial CE") {
        QStringList families = FontFamilies();
        families.prepend(QString::fromStdString(name));
        font.setFamilies(families);
    }
    return font;
}

}  // namespace ui

int InitCVIRTE(void*, char** argv, void*) {
    if (argv != nullptr && argv[0] != nullptr && QApplication::instance() == nullptr)
        ui::g_argvStore[0] = argv[0];
    ui::EnsureApp();
    return 1;
}

int MakeColor(int red, int green, int blue) {
    auto clamp = [](int c) { return std::clamp(c, 0, 255); };
    return (clamp(red) << 16) | (clamp(green) << 8) | clamp(blue);
}

int MultiplyColor(int color, float factor) {
    auto part = [&](int shift) {
        const float v = static_cast<float>((color >> shift) & 0xFF) * factor;
        if (!(v > 0.0f)) return 0;  // negative or not a number
        return std::min(255, static_cast<int>(v));
    };
    return (part(16) << 16) | (part(8) << 8) | part(0);
}

int CreateMetaFontWithCharacterSet(const char* name, const char* baseFont, int size, int bold, int italic,
                                   int underline, int strikeout, int /*charset*/) {
    if (name == nullptr || *name == '\0') return UIE_FAILURE;
    ui::EnsureApp();
    QFont font = ui::FontByName(baseFont ? baseFont : "", QApplication::font());
    if (size > 0) font.setPixelSize(size);
    font.setBold(bold != 0);
    font.setItalic(italic != 0);
    font.setUnderline(underline != 0);
    font.setStrikeOut(strikeout != 0);
    ui::MetaFonts()[name] = font;
    return UIE_NO_ERROR;
}

int CreateMetaFont(const char* name, const char* baseFont, int size, int bold, int italic, int underline,
                   int strikeout) {
    return CreateMetaFontWithCharacterSet(name, baseFont, size, bold, italic, underline, strikeout,
                                          VAL_DEFAULT_CHARSET);
}

// Fontconfig keeps a few allocations for the life of the process, which LeakSanitizer reports in
// every program that draws text. Only read by sanitizer builds.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks the hook up by this name
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
