// Control values and attributes. Every change here is the program's, so no callback runs.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <cmath>
#include <cstring>

#include "platform/ui/easytab.h"
#include "platform/ui/ui_internal.h"

namespace ui {
// These four take over the attributes that the functions below don't handle themselves, for
// controls that have a graph. The signatures must match their definitions exactly, or the program
// won't link.
int GraphSetAttribute(Ctrl& c, int attribute, double value);
int GraphGetAttribute(Ctrl& c, int attribute, double* value);
int GraphSetText(Ctrl& c, int attribute, const std::string& value);
int GraphGetText(Ctrl& c, int attribute, std::string& value);
}  // namespace ui

using namespace ui;

namespace {

// Each public function reaches its control through here, directly or through another overload. A
// control whose widget is null counts as missing, so after success callers use c->widget without
// testing it. The panel is checked first so that the caller can tell a wrong panel from a wrong
// control.
int Lookup(int panel, int control, Ctrl** out) {
    if (FindPanel(panel) == nullptr) return UIE_BAD_PANEL;
    *out = FindCtrl(panel, control);
    if (*out == nullptr || (*out)->widget == nullptr) return UIE_BAD_CONTROL;
    return UIE_NO_ERROR;
}

// Twelve significant digits hide binary rounding noise, so 0.1 + 0.2 shows as 0.3. Trailing zeros
// are dropped, and large values turn to exponent form: 1234567890123 becomes 1.23456789012e+12.
QString NumberText(double v) {
    return QString::number(v, 'g', 12);
}

// Colour controls are ruled out first because their kind can be Numeric too. Their value is a
// colour number, which must not be written or parsed as text.
bool IsText(const Ctrl& c) {
    if (c.isColor) return false;
    return c.kind == CtrlKind::String || c.kind == CtrlKind::Numeric || c.kind == CtrlKind::TextBox ||
           c.kind == CtrlKind::TextMsg;
}

// Picks the setter by the widget's real class, not by kind. The guard lives until the function
// returns, so it covers each setter below.
int SetText(Ctrl& c, const QString& text) {
    Programmatic quiet;
    if (auto* e = qobject_cast<QLineEdit*>(c.widget.data())) {
        QString t = text;
        // A maxLength of 0 means no limit. With a limit of 4, "123456" is stored as "1234".
        if (c.maxLength > 0) t.truncate(c.maxLength);
        e->setText(t);
        e->setModified(false);
        // setText leaves the cursor at the end, which would scroll a long text to its tail. Moving
        // it to 0 shows the beginning.
        e->setCursorPosition(0);
    } else if (auto* b = qobject_cast<QPlainTextEdit*>(c.widget.data())) {
        b->setPlainText(text);
    } else if (auto* l = qobject_cast<QLabel*>(c.widget.data())) {
        l->setText(text);
        // For a message the shown text is also its label, so both must change together or
        // ATTR_LABEL_TEXT would read back the old text.
        c.label = text.toStdString();
    } else {
        return UIE_BAD_ATTRIBUTE;
    }
    return UIE_NO_ERROR;
}

// Mirrors the class tests in SetText. A widget of another class gives an empty string rather than
// an error, so callers check IsText first.
QString GetText(const Ctrl& c) {
    if (auto* e = qobject_cast<QLineEdit*>(c.widget.data())) return e->text();
    if (auto* b = qobject_cast<QPlainTextEdit*>(c.widget.data())) return b->toPlainText();
    if (auto* l = qobject_cast<QLabel*>(c.widget.data())) return l->text();
    return {};
}

// Lamps aren't buttons and have their own setter. The rest must be checkable, which turns away a
// plain push button with UIE_BAD_ATTRIBUTE.
int SetChecked(Ctrl& c, bool on) {
    Programmatic quiet;
    if (c.kind == CtrlKind::Led) {
        LampSet(c.widget, on);
        return UIE_NO_ERROR;
    }
    auto* b = qobject_cast<QAbstractButton*>(c.widget.data());
    if (b == nullptr || !b->isCheckable()) return UIE_BAD_ATTRIBUTE;
    b->setChecked(on);
    // The face text is written even when the state stays the same. SetCtrlAttribute relies on this
    // to show a changed on or off text at once.
    if (c.kind == CtrlKind::Toggle) {
        b->setText(QString::fromStdString(on ? c.onText : c.offText));
    }
    return UIE_NO_ERROR;
}

int Checked(const Ctrl& c) {
    if (c.kind == CtrlKind::Led) return LampOn(c.widget) ? 1 : 0;
    auto* b = qobject_cast<QAbstractButton*>(c.widget.data());
    return b != nullptr && b->isChecked() ? 1 : 0;
}

// Stores the label, then shows it where this kind of control keeps it: on its own face, in the
// lamp's drawing, or in a separate caption beside it. The static casts hold only while each kind
// is built with the matching widget class.
void SetLabel(Ctrl& c, const std::string& text) {
    c.label = text;
    const QString t = QString::fromStdString(text);
    switch (c.kind) {
        case CtrlKind::Command:
        case CtrlKind::CheckBox:
            static_cast<QAbstractButton*>(c.widget.data())->setText(t);
            break;
        case CtrlKind::Toggle:
            // A label replaces both state texts, so different on and off texts have to be set
            // after the label, not before.
            c.onText = c.offText = text;
            static_cast<QAbstractButton*>(c.widget.data())->setText(t);
            break;
        case CtrlKind::TextMsg:
            static_cast<QLabel*>(c.widget.data())->setText(t);
            break;
        case CtrlKind::Led:
            ApplyCtrlColors(c);  // the lamp draws its label itself
            break;
        default:
            // The caption is made when the first label arrives. It is a child of the widget's
            // parent, not of the widget, so it can lie outside the widget's rectangle, and Qt
            // deletes it with that parent.
            if (c.caption == nullptr && c.widget != nullptr) {
                c.caption = new QLabel(c.widget->parentWidget());
            }
            if (c.caption != nullptr) {
                c.caption->setText(t);
                PlaceCaption(c);
            }
            break;
    }
}

int StyleOf(const Ctrl& c) {
    // Tested before the kind, so a tab reports CTRL_TAB whatever kind it carries.
    if (c.isTab) return CTRL_TAB;
    switch (c.kind) {
        case CtrlKind::String:
            return CTRL_STRING;
        case CtrlKind::Numeric:
            return c.isColor ? CTRL_COLOR_NUMERIC : CTRL_NUMERIC;
        case CtrlKind::TextBox:
            return CTRL_TEXT_BOX;
        case CtrlKind::CheckBox:
            return CTRL_CHECK_BOX;
        case CtrlKind::Command:
            return CTRL_SQUARE_COMMAND_BUTTON;
        case CtrlKind::Toggle:
            return CTRL_SQUARE_TEXT_BUTTON;
        case CtrlKind::Ring:
            return CTRL_RING;
        case CtrlKind::ListBox:
            return CTRL_LIST;
        case CtrlKind::TextMsg:
            return CTRL_TEXT_MSG;
        case CtrlKind::Led:
            return CTRL_ROUND_LED;
        case CtrlKind::Graph:
            return CTRL_GRAPH;
        case CtrlKind::Canvas:
            return CTRL_CANVAS;
        case CtrlKind::Picture:
            return CTRL_PICTURE;
        case CtrlKind::Slide:
            return CTRL_NUMERIC_SLIDE;
        case CtrlKind::Frame:
            return CTRL_DECORATION;
    }
    return 0;
}

// Moving keeps the size, and resizing keeps the top left corner. Any attribute other than the
// first three is taken as the height, so callers must pass only the four geometry attributes.
void Move(Ctrl& c, int attribute, int value) {
    QRect r = c.widget->geometry();
    switch (attribute) {
        case ATTR_LEFT:
            r.moveLeft(value);
            break;
        case ATTR_TOP:
            r.moveTop(value);
            break;
        case ATTR_WIDTH:
            // A size of 0 or less becomes 1, so the rectangle never turns empty or inverted.
            r.setWidth(std::max(1, value));
            break;
        default:
            r.setHeight(std::max(1, value));
            break;
    }
    c.widget->setGeometry(r);
    // The caption is a separate widget and would stay behind if it weren't placed again.
    PlaceCaption(c);
}

}  // namespace

int SetCtrlVal(int panel, int control, int value) {
    Ctrl* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    // Must come before the switch: a colour control would otherwise be handled by its kind, where
    // IsText rejects it.
    if (c->isColor) {
        ColorSet(*c, value);
        return UIE_NO_ERROR;
    }
    switch (c->kind) {
        case CtrlKind::CheckBox:
        case CtrlKind::Toggle:
        case CtrlKind::Led:
            return SetChecked(*c, value != 0);
        case CtrlKind::Ring:
        case CtrlKind::ListBox:
            return ListSetValue(*c, value);
        case CtrlKind::Slide: {
            Programmatic quiet;
            auto* bar = static_cast<QProgressBar*>(c->widget.data());
            // QProgressBar ignores a value outside its range, which would leave the old one
            // showing. Clamping moves the bar to the nearer end: with a range of 0 to 100, 150
            // shows as 100.
            bar->setValue(std::clamp(value, bar->minimum(), bar->maximum()));
            return UIE_NO_ERROR;
        }
        default:
            return IsText(*c) ? SetText(*c, QString::number(value)) : UIE_BAD_ATTRIBUTE;
    }
}

int SetCtrlVal(int panel, int control, double value) {
    Ctrl* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    // Text controls are served first so that they keep the fraction. All others go on to the int
    // overload as a rounded number.
    if (IsText(*c)) return SetText(*c, NumberText(value));
    if (!std::isfinite(value)) return UIE_BAD_ATTRIBUTE;
    // Clamping comes before rounding because both lround and the cast need a result that fits the
    // type, and 2e9 fits a 32-bit int. Halves round away from zero: 2.5 becomes 3 and -2.5 becomes
    // -3.
    return SetCtrlVal(panel, control, static_cast<int>(std::lround(std::clamp(value, -2e9, 2e9))));
}

// Only text controls accept a string, so a list entry can't be chosen by its label here. Null is
// treated as an empty string.
int SetCtrlVal(int panel, int control, const char* value) {
    Ctrl* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    if (!IsText(*c)) return UIE_BAD_ATTRIBUTE;
    return SetText(*c, QString::fromUtf8(value != nullptr ? value : ""));
}

int SetCtrlVal(int panel, int control, const std::string& value) {
    // Passing a C string means that text after an embedded zero character is dropped.
    return SetCtrlVal(panel, control, value.c_str());
}

int GetCtrlVal(int panel, int control, int* value) {
    Ctrl* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    // Checked after the lookup, so a wrong panel or control is reported even when the pointer is
    // null too.
    if (value == nullptr) return UIE_FAILURE;
    if (c->isColor) {
        *value = c->pickedColor;
        return UIE_NO_ERROR;
    }
    switch (c->kind) {
        case CtrlKind::CheckBox:
        case CtrlKind::Toggle:
        case CtrlKind::Led:
            *value = Checked(*c);
            return UIE_NO_ERROR;
        case CtrlKind::Ring:
        case CtrlKind::ListBox:
            return ListGetValue(*c, value);
        case CtrlKind::Slide:
            *value = static_cast<QProgressBar*>(c->widget.data())->value();
            return UIE_NO_ERROR;
        default:
            if (!IsText(*c)) return UIE_BAD_ATTRIBUTE;
            *value = static_cast<int>(std::strtol(GetText(*c).toStdString().c_str(), nullptr, 10));
            return UIE_NO_ERROR;
    }
}

int GetCtrlVal(int panel, int control, double* value) {
    Ctrl* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    if (value == nullptr) return UIE_FAILURE;
    // Text is parsed here and not through the int overload, which would cut "3.75" down to 3.
    if (IsText(*c)) {
        *value = std::strtod(GetText(*c).toStdString().c_str(), nullptr);
        return UIE_NO_ERROR;
    }
    int v = 0;
    const int s = GetCtrlVal(panel, control, &v);
    // The caller's variable is written only on success, so it keeps its old value after an error.
    if (s == UIE_NO_ERROR) *value = v;
    return s;
}

// Rings and lists give the label of an entry here, whereas the int overload gives its value. Check
// boxes, toggles, lamps and slides have no text form and are refused.
int GetCtrlVal(int panel, int control, std::string& value) {
    Ctrl* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    if (IsText(*c)) {
        value = GetText(*c).toStdString();
        return UIE_NO_ERROR;
    }
    if (c->kind == CtrlKind::Ring || c->kind == CtrlKind::ListBox) return ListGetLabel(*c, value);
    return UIE_BAD_ATTRIBUTE;
}

int GetCtrlVal(int panel, int control, char* buffer, std::size_t size) {
    if (buffer == nullptr || size == 0) return UIE_FAILURE;
    std::string text;
    const int s = GetCtrlVal(panel, control, text);
    if (s < 0) return s;
    // One byte is kept for the terminator. With a size of 4, "hello" comes back as "hel", and the
    // call still reports success, so the caller isn't told that the text was cut.
    const std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return UIE_NO_ERROR;
}

// Entry fields are emptied rather than set to "0", and rings and lists go to index 0. The rest
// take the value 0, which SetCtrlVal fits to the control: a box is unchecked, and a slide with a
// minimum of 10 goes to 10.
int DefaultCtrl(int panel, int control) {
    Ctrl* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    if (IsText(*c) && c->kind != CtrlKind::TextMsg) return SetText(*c, {});
    if (c->kind == CtrlKind::Ring || c->kind == CtrlKind::ListBox) return SetCtrlIndex(panel, control, 0);
    return SetCtrlVal(panel, control, 0);
}

int InstallCtrlCallback(int panel, int control, CtrlCallbackPtr callback, void* callbackData) {
    Ctrl* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    // Both fields are replaced together, so the new function never sees the old one's data. The
    // data pointer is stored as given and isn't freed here.
    c->callback = callback;
    c->callbackData = callbackData;
    return UIE_NO_ERROR;
}

// There are two ways out of the switch. Cases that change the look only store a field and break,
// so that the style is applied once at the end; cases that return have done all their work
// themselves. A new attribute that affects the look must break.
int SetCtrlAttribute(int panel, int control, int attribute, int value) {
    Ctrl* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    // A tab accepts only being shown and being dimmed through this overload.
    if (c->isTab && attribute != ATTR_VISIBLE && attribute != ATTR_DIMMED) return UIE_BAD_ATTRIBUTE;
    switch (attribute) {
        case ATTR_VISIBLE:
            SetCtrlVisible(*c, value != 0);
            return UIE_NO_ERROR;
        case ATTR_DIMMED:
            c->dimmed = value != 0;
            c->widget->setEnabled(!c->dimmed);
            return UIE_NO_ERROR;
        case ATTR_LABEL_VISIBLE:
            if (c->caption != nullptr) {
                // The choice is kept as a property on the caption itself, where GetCtrlAttribute
                // reads it back. A control without a caption accepts the call but stores nothing.
                c->caption->setProperty("hiddenLabel", value == 0);
                PlaceCaption(*c);
            }
            return UIE_NO_ERROR;
        case ATTR_LEFT:
        case ATTR_TOP:
        case ATTR_WIDTH:
        case ATTR_HEIGHT:
            Move(*c, attribute, value);
            // Runs after the move so that the graph is plotted with the new geometry.
            if (c->graph != nullptr) GraphReplot(*c);
            return UIE_NO_ERROR;
        case ATTR_TEXT_COLOR:
            c->textColor = value;
            break;
        case ATTR_TEXT_BGCOLOR:
            c->textBg = value;
            break;
        case ATTR_LABEL_COLOR:
            c->labelColor = value;
            break;
        case ATTR_CMD_BUTTON_COLOR:
            c->buttonColor = value;
            break;
        case ATTR_FRAME_COLOR:
            c->frameColor = value;
            break;
        case ATTR_ON_COLOR:
            c->onColor = value;
            break;
        case ATTR_OFF_COLOR:
            c->offColor = value;
            break;
        case ATTR_TEXT_POINT_SIZE:
            c->pointSize = value;
            break;
        case ATTR_TEXT_BOLD:
            c->bold = value != 0 ? 1 : 0;
            break;
        case ATTR_TEXT_JUSTIFY:
            c->justify = value;
            break;
        case ATTR_CTRL_MODE: {
            c->indicator = value == VAL_INDICATOR;
            // Only line edits are made read-only. For other widgets just the indicator flag
            // changes.
            if (auto* e = qobject_cast<QLineEdit*>(c->widget.data())) e->setReadOnly(c->indicator);
            return UIE_NO_ERROR;
        }
        case ATTR_SHORTCUT_KEY:
            c->shortcut = value;
            return UIE_NO_ERROR;
        case ATTR_LAMP_HATCHED:
            if (c->kind != CtrlKind::Led) return UIE_BAD_ATTRIBUTE;
            c->hatched = value != 0;
            break;
        case ATTR_MAX_ENTRY_LENGTH: {
            // Zero or a negative number lifts the limit. The field then holds 0, which SetText
            // reads as unlimited, while the line edit gets 32767, Qt's own default. A smaller
            // limit also shortens text already in the line edit.
            c->maxLength = std::max(0, value);
            if (auto* e = qobject_cast<QLineEdit*>(c->widget.data()))
                e->setMaxLength(value > 0 ? value : 32767);
            return UIE_NO_ERROR;
        }
        case ATTR_TEXT_SELECTION_START:
        case ATTR_TEXT_SELECTION_LENGTH: {
            auto* e = qobject_cast<QLineEdit*>(c->widget.data());
            if (e == nullptr) return UIE_BAD_ATTRIBUTE;
            // Start and length arrive in separate calls, so each call takes the other half from
            // the widget. With the cursor at 0, a start of 2 moves the cursor there, and a length
            // of 3 then selects positions 2 to 4. Without a selection selectionStart is -1, hence
            // the cursor position.
            int start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
            int length = e->selectedText().size();
            (attribute == ATTR_TEXT_SELECTION_START ? start : length) = std::max(0, value);
            // A length of 0 means just a cursor, so any old selection has to be cleared before it
            // is placed.
            if (length == 0) {
                e->deselect();
                e->setCursorPosition(start);
            } else {
                e->setSelection(start, length);
            }
            return UIE_NO_ERROR;
        }
        case ATTR_MIN_VALUE:
        case ATTR_MAX_VALUE:
            // Limits are stored as doubles. The double overload handles both of them itself and
            // doesn't call back here, so this can't loop.
            return SetCtrlAttribute(panel, control, attribute, static_cast<double>(value));
        case ATTR_PEN_COLOR:
        case ATTR_PEN_FILL_COLOR:
        case ATTR_PEN_WIDTH:
        case ATTR_PICT_BGCOLOR:
            if (c->kind != CtrlKind::Canvas) return UIE_BAD_ATTRIBUTE;
            return CanvasSetPenAttribute(c->widget, attribute, value);
        case ATTR_CHECK_MODE:
            if (c->kind != CtrlKind::ListBox) return UIE_BAD_ATTRIBUTE;
            c->checkMode = value != 0;
            return UIE_NO_ERROR;
        default:
            if (c->graph != nullptr) return GraphSetAttribute(*c, attribute, value);
            return UIE_BAD_ATTRIBUTE;
    }
    ApplyCtrlStyle(*c);
    return UIE_NO_ERROR;
}

int SetCtrlAttribute(int panel, int control, int attribute, double value) {
    Ctrl* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    // Handled before the rounding at the end so that the stored limits keep their fractions. They
    // are stored for every kind of control, but only a progress bar is updated.
    if (attribute == ATTR_MIN_VALUE || attribute == ATTR_MAX_VALUE) {
        (attribute == ATTR_MIN_VALUE ? c->minValue : c->maxValue) = value;
        if (auto* bar = qobject_cast<QProgressBar*>(c->widget.data())) {
            Programmatic quiet;
            // The limits arrive one at a time, so the minimum may be above the maximum for a
            // while. With 50 and 10 the bar gets 50 to 50, and a later maximum of 100 makes it 50
            // to 100. Set both limits before the value, because SetCtrlVal clamps to the range in
            // force at that moment.
            bar->setRange(static_cast<int>(c->minValue),
                          static_cast<int>(std::max(c->minValue, c->maxValue)));
        }
        return UIE_NO_ERROR;
    }
    // These two graph attributes need their fraction. Other graph attributes go through the int
    // overload and arrive there rounded.
    if (c->graph != nullptr && (attribute == ATTR_XAXIS_GAIN || attribute == ATTR_XAXIS_OFFSET))
        return GraphSetAttribute(*c, attribute, value);
    // NaN and infinity have no whole number to round to, so they are refused before lround.
    if (!std::isfinite(value)) return UIE_BAD_ATTRIBUTE;
    return SetCtrlAttribute(panel, control, attribute, static_cast<int>(std::lround(value)));
}

int SetCtrlAttribute(int panel, int control, int attribute, const char* value) {
    Ctrl* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    const std::string text = value != nullptr ? value : "";
    switch (attribute) {
        case ATTR_LABEL_TEXT:
            SetLabel(*c, text);
            return UIE_NO_ERROR;
        case ATTR_TOOLTIP_TEXT:
            if (c->widget != nullptr) c->widget->setToolTip(QString::fromStdString(text));
            return UIE_NO_ERROR;
        case ATTR_ON_TEXT:
        case ATTR_OFF_TEXT:
            if (c->kind != CtrlKind::Toggle) return UIE_BAD_ATTRIBUTE;
            (attribute == ATTR_ON_TEXT ? c->onText : c->offText) = text;
            // Sets the state it already has, purely to redraw the text. If the toggle is on, a new
            // on text appears at once, while a new off text waits until the toggle is switched
            // off.
            SetChecked(*c, Checked(*c) != 0);
            return UIE_NO_ERROR;
        case ATTR_TEXT_FONT:
            c->font = text;
            ApplyCtrlStyle(*c);
            return UIE_NO_ERROR;
        case ATTR_PLACEHOLDER_TEXT:
            if (auto* e = qobject_cast<QLineEdit*>(c->widget.data())) {
                e->setPlaceholderText(QString::fromStdString(text));
                return UIE_NO_ERROR;
            }
            return UIE_BAD_ATTRIBUTE;
        default:
            if (c->graph != nullptr) return GraphSetText(*c, attribute, text);
            return UIE_BAD_ATTRIBUTE;
    }
}

int SetCtrlAttribute(int panel, int control, int attribute, const std::string& value) {
    return SetCtrlAttribute(panel, control, attribute, value.c_str());
}

// Mostly reports what is in effect rather than what was set. A negative colour field means that
// none was chosen, and the standard colour from look is returned instead.
int GetCtrlAttribute(int panel, int control, int attribute, int* value) {
    Ctrl* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    if (value == nullptr) return UIE_FAILURE;
    const QRect r = c->widget->geometry();
    switch (attribute) {
        // Uses the control's own flag. Qt's isVisible would also be false whenever a parent is
        // hidden.
        case ATTR_VISIBLE:
            *value = c->visible ? 1 : 0;
            break;
        case ATTR_DIMMED:
            *value = c->dimmed ? 1 : 0;
            break;
        case ATTR_LABEL_VISIBLE:
            *value = c->caption != nullptr && !c->caption->property("hiddenLabel").toBool() ? 1 : 0;
            break;
        case ATTR_LEFT:
            *value = r.left();
            break;
        case ATTR_TOP:
            *value = r.top();
            break;
        case ATTR_WIDTH:
            *value = r.width();
            break;
        case ATTR_HEIGHT:
            *value = r.height();
            break;
        case ATTR_CTRL_STYLE:
            *value = StyleOf(*c);
            break;
        case ATTR_CTRL_MODE:
            *value = c->indicator ? VAL_INDICATOR : VAL_HOT;
            break;
        case ATTR_TEXT_COLOR:
            *value = c->textColor >= 0 ? c->textColor : look::kText;
            break;
        case ATTR_TEXT_BGCOLOR:
            *value = c->textBg >= 0 ? c->textBg : VAL_TRANSPARENT;
            break;
        case ATTR_FIT_HEIGHT: {
            auto* label = qobject_cast<QLabel*>(c->widget.data());
            if (label == nullptr) return UIE_BAD_ATTRIBUTE;
            // Applies pending styling first, since the font may come from a style sheet and the
            // height would otherwise be measured with the wrong one.
            label->ensurePolished();
            *value = label->wordWrap() ? label->heightForWidth(r.width()) : label->sizeHint().height();
            break;
        }
        case ATTR_LABEL_COLOR:
            *value = c->labelColor >= 0 ? c->labelColor : (c->textColor >= 0 ? c->textColor : look::kText);
            break;
        case ATTR_CMD_BUTTON_COLOR:
            *value = c->buttonColor >= 0 ? c->buttonColor : look::kButton;
            break;
        case ATTR_FRAME_COLOR:
            *value = c->frameColor >= 0 ? c->frameColor : look::kBorder;
            break;
        case ATTR_ON_COLOR:
            *value = c->kind == CtrlKind::Led ? c->onColor : ButtonFace(*c, true);
            break;
        case ATTR_OFF_COLOR:
            *value = c->kind == CtrlKind::Led ? c->offColor : ButtonFace(*c, false);
            break;
        case ATTR_TEXT_POINT_SIZE:
            *value = c->widget->font().pixelSize();
            break;
        case ATTR_TEXT_BOLD:
            *value = c->widget->font().bold() ? 1 : 0;
            break;
        case ATTR_TEXT_JUSTIFY:
            *value = c->justify >= 0 ? c->justify : VAL_LEFT_JUSTIFIED;
            break;
        case ATTR_SHORTCUT_KEY:
            *value = c->shortcut;
            break;
        case ATTR_LAMP_HATCHED:
            if (c->kind != CtrlKind::Led) return UIE_BAD_ATTRIBUTE;
            *value = c->hatched ? 1 : 0;
            break;
        case ATTR_MAX_ENTRY_LENGTH:
            *value = c->maxLength;
            break;
        case ATTR_CHECK_MODE:
            *value = c->checkMode ? 1 : 0;
            break;
        case ATTR_TEXT_SELECTION_START:
        case ATTR_TEXT_SELECTION_LENGTH: {
            auto* e = qobject_cast<QLineEdit*>(c->widget.data());
            if (e == nullptr) return UIE_BAD_ATTRIBUTE;
            *value = attribute == ATTR_TEXT_SELECTION_LENGTH
                         ? static_cast<int>(e->selectedText().size())
                         : (e->hasSelectedText() ? e->selectionStart() : e->cursorPosition());
            break;
        }
        case ATTR_PEN_COLOR:
        case ATTR_PEN_FILL_COLOR:
        case ATTR_PEN_WIDTH:
        case ATTR_PICT_BGCOLOR:
            if (c->kind != CtrlKind::Canvas) return UIE_BAD_ATTRIBUTE;
            return CanvasPenAttribute(c->widget, attribute, value);
        default: {
            if (c->graph == nullptr) return UIE_BAD_ATTRIBUTE;
            double d = 0;
            const int s = GraphGetAttribute(*c, attribute, &d);
            // The fraction is cut off, not rounded: 2.9 reads as 2. Use the double overload for
            // the gain and offset of the X axis.
            if (s == UIE_NO_ERROR) *value = static_cast<int>(d);
            return s;
        }
    }
    return UIE_NO_ERROR;
}

int GetCtrlAttribute(int panel, int control, int attribute, double* value) {
    Ctrl* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    if (value == nullptr) return UIE_FAILURE;
    if (attribute == ATTR_MIN_VALUE || attribute == ATTR_MAX_VALUE) {
        *value = attribute == ATTR_MIN_VALUE ? c->minValue : c->maxValue;
        return UIE_NO_ERROR;
    }
    if (c->graph != nullptr && (attribute == ATTR_XAXIS_GAIN || attribute == ATTR_XAXIS_OFFSET))
        return GraphGetAttribute(*c, attribute, value);
    int v = 0;
    const int s = GetCtrlAttribute(panel, control, attribute, &v);
    // As in GetCtrlVal, the result is copied only on success.
    if (s == UIE_NO_ERROR) *value = v;
    return s;
}

// Takes the value by reference, so there is no null check. The on and off texts can be read from
// any kind of control, although only a toggle lets them be set.
int GetCtrlAttribute(int panel, int control, int attribute, std::string& value) {
    Ctrl* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    switch (attribute) {
        case ATTR_LABEL_TEXT:
            value = c->label;
            return UIE_NO_ERROR;
        case ATTR_TOOLTIP_TEXT:
            value = c->widget != nullptr ? c->widget->toolTip().toStdString() : std::string();
            return UIE_NO_ERROR;
        case ATTR_ON_TEXT:
            value = c->onText;
            return UIE_NO_ERROR;
        case ATTR_OFF_TEXT:
            value = c->offText;
            return UIE_NO_ERROR;
        case ATTR_TEXT_FONT:
            value = c->font;
            return UIE_NO_ERROR;
        case ATTR_PLACEHOLDER_TEXT:
            if (auto* e = qobject_cast<QLineEdit*>(c->widget.data())) {
                value = e->placeholderText().toStdString();
                return UIE_NO_ERROR;
            }
            return UIE_BAD_ATTRIBUTE;
        case ATTR_IMAGE_FILE:
            if (c->kind != CtrlKind::Picture) return UIE_BAD_ATTRIBUTE;
            value = c->imageFile;
            return UIE_NO_ERROR;
        default:
            // Attributes not listed above belong to the graph, if the control has one, just as in
            // the setter.
            if (c->graph != nullptr) return GraphGetText(*c, attribute, value);
            return UIE_BAD_ATTRIBUTE;
    }
}
