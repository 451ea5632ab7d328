// Controls: the widget of each kind, their look, and what the widgets report as operator input.
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "platform/ui/uitest_internal.h"

namespace ui {

int KeyCode(const QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Up:
            return VAL_UP_ARROW_VKEY;
        case Qt::Key_Down:
            return VAL_DOWN_ARROW_VKEY;
        case Qt::Key_Left:
            return VAL_LEFT_ARROW_VKEY;
        case Qt::Key_Right:
            return VAL_RIGHT_ARROW_VKEY;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VAL_ENTER_VKEY;
        case Qt::Key_Escape:
            return VAL_ESC_VKEY;
        case Qt::Key_Tab:
            return VAL_TAB_VKEY;
        case Qt::Key_Backspace:
            return VAL_BACKSPACE_VKEY;
        case Qt::Key_Delete:
            return VAL_DELETE_VKEY;
        case Qt::Key_PageUp:
            return VAL_PAGE_UP_VKEY;
        case Qt::Key_PageDown:
            return VAL_PAGE_DOWN_VKEY;
        case Qt::Key_Home:
            return VAL_HOME_VKEY;
        case Qt::Key_End:
            return VAL_END_VKEY;
        default:
            break;
    }
    if (e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F12)
        return VAL_F1_VKEY + (e->key() - Qt::Key_F1) * 0x100;
    if ((e->modifiers() & Qt::ControlModifier) != 0 && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return VAL_MENUKEY_MODIFIER | ('A' + (e->key() - Qt::Key_A));
    const QString t = e->text();
    if (t.size() == 1 && t[0].unicode() >= 0x20) return t[0].unicode();
    return 0;
}

bool CommitShortcut(int panel, int key) {
    Panel* p = FindPanel(panel);
    if (p == nullptr) return false;
    for (auto& [id, c] : p->ctrls) {
        if (c.shortcut != key || !c.visible || c.dimmed || c.widget == nullptr) continue;
        UserCommit(panel, id);
        return true;
    }
    return false;
}

namespace {

constexpr int kCaptionHeight = 17;

// Turns keys, focus and clicks on a control's widget into the control's events.
class CtrlEvents : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        const QVariant pv = obj->property("uiPanel");
        if (!pv.isValid()) return false;
        const int panel = pv.toInt();
        const int control = obj->property("uiCtrl").toInt();
        switch (e->type()) {
            case QEvent::KeyPress: {
                const int key = KeyCode(static_cast<QKeyEvent*>(e));
                if (key == 0) return false;
                if (SendCtrlEvent(panel, control, EVENT_KEYPRESS, key, 0) != 0) return true;
                // Text fields keep their editing keys; elsewhere a button's shortcut wins.
                if (qobject_cast<QLineEdit*>(obj) != nullptr || qobject_cast<QPlainTextEdit*>(obj) != nullptr)
                    return false;
                return CommitShortcut(panel, key);
            }
            case QEvent::FocusIn: {
                const auto reason = static_cast<QFocusEvent*>(e)->reason();
                if (Panel* p = FindPanel(panel)) p->activeCtrl = control;
                // Focus moved by the program is no input.
                if (g_programmatic == 0 &&
                    (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                     reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason))
                    SendCtrlEvent(panel, control, EVENT_GOT_FOCUS);
                return false;
            }
            case QEvent::MouseButtonPress: {
                auto* me = static_cast<QMouseEvent*>(e);
                if (me->button() == Qt::LeftButton) {
                    const QPoint at = me->position().toPoint();
                    SendCtrlEvent(panel, control, EVENT_LEFT_CLICK, at.y(), at.x());
                }
                return false;
            }
            default:
                return false;
        }
    }
};

CtrlEvents* Filter() {
    static CtrlEvents* filter = new CtrlEvents();  // lives for the whole run
    return filter;
}

QString Css(int rgb) {
    if (rgb == VAL_TRANSPARENT) return "transparent";
    return ToQColor(rgb).name();
}

void Tag(QWidget* w, int panel, int control) {
    w->setProperty("uiPanel", panel);
    w->setProperty("uiCtrl", control);
    w->installEventFilter(Filter());
}

QLineEdit* MakeLineEdit(Ctrl& c, int panel) {
    auto* edit = new QLineEdit();
    const int control = c.id;
    if (c.indicator) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        return edit;
    }
    QObject::connect(edit, &QLineEdit::returnPressed, edit, [edit, panel, control] {
        if (g_programmatic != 0) return;
        edit->setModified(false);
        UserCommit(panel, control);
    });
    // Leaving a field that the operator changed counts as confirming it.
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, panel, control] {
        if (g_programmatic != 0 || !edit->isModified()) return;
        edit->setModified(false);
        UserCommit(panel, control);
    });
    QObject::connect(edit, &QLineEdit::textEdited, edit, [panel, control] {
        if (g_programmatic == 0) SendCtrlEvent(panel, control, EVENT_VAL_CHANGED);
    });
    return edit;
}

void UpdateToggleText(Ctrl& c) {
    auto* b = qobject_cast<QPushButton*>(c.widget.data());
    if (b == nullptr) return;
    const std::string& text = b->isChecked() ? c.onText : c.offText;
    b->setText(QString::fromStdString(text));
}

}  // namespace

int g_programmatic = 0;

void BuildCtrl(Panel& panel, Ctrl& c, QWidget* parent) {
    const CtrlDef& d = *c.def;
    const int ph = panel.handle;
    const int id = c.id;
    c.label = d.label != nullptr ? d.label : "";
    c.indicator = (d.flags & CF_INDICATOR) != 0;
    c.onText = c.offText = c.label;
    QWidget* w = nullptr;
    bool caption = false;
    switch (d.kind) {
        case CtrlKind::Numeric:
            if (d.color >= 0) {
                auto* button = new QPushButton();
                button->setAutoDefault(false);
                QObject::connect(button, &QPushButton::clicked, button, [button, ph, id] {
                    Ctrl* self = FindCtrl(ph, id);
                    // Tests pick colours through UiTest_PickColor; a dialog would wait for ever.
                    if (g_programmatic != 0 || g_testMode || self == nullptr) return;
                    const QColor chosen =
                        QColorDialog::getColor(ToQColor(self->pickedColor), button->window());
                    if (!chosen.isValid()) return;
                    ColorPickedByOperator(ph, id, MakeColor(chosen.red(), chosen.green(), chosen.blue()));
                });
                c.isColor = true;
                w = button;
                caption = true;
                break;
            }
            [[fallthrough]];
        case CtrlKind::String: {
            QLineEdit* edit = MakeLineEdit(c, ph);
            if (d.kind == CtrlKind::Numeric) edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            w = edit;
            caption = true;
            break;
        }
        case CtrlKind::TextBox: {
            auto* box = new QPlainTextEdit();
            box->setReadOnly(c.indicator);
            QObject::connect(box, &QPlainTextEdit::textChanged, box, [ph, id] {
                if (g_programmatic == 0) SendCtrlEvent(ph, id, EVENT_VAL_CHANGED);
            });
            w = box;
            caption = true;
            break;
        }
        case CtrlKind::CheckBox: {
            auto* box = new QCheckBox(QString::fromStdString(c.label));
            QObject::connect(box, &QCheckBox::clicked, box, [ph, id] {
                if (g_programmatic != 0) return;
                SendCtrlEvent(ph, id, EVENT_VAL_CHANGED);
                UserCommit(ph, id);
            });
            w = box;
            break;
        }
        case CtrlKind::Command:
        case CtrlKind::Toggle: {
            auto* button = new QPushButton(QString::fromStdString(c.label));
            button->setCheckable(d.kind == CtrlKind::Toggle);
            button->setAutoDefault(false);
            QObject::connect(button, &QPushButton::clicked, button, [ph, id] {
                if (g_programmatic != 0) return;
                if (Ctrl* self = FindCtrl(ph, id); self != nullptr && self->kind == CtrlKind::Toggle) {
                    UpdateToggleText(*self);
                    SendCtrlEvent(ph, id, EVENT_VAL_CHANGED);
                }
                UserCommit(ph, id);
            });
            if (c.indicator) button->setEnabled(false);
            if (d.color >= 0) c.buttonColor = d.color;
            w = button;
            break;
        }
        case CtrlKind::Ring:
            w = MakeRing(ph, id);
            caption = true;
            break;
        case CtrlKind::ListBox:
            w = MakeListBox(ph, id, false);
            caption = true;
            break;
        case CtrlKind::TextMsg: {
            auto* label = new QLabel(QString::fromStdString(c.label));
            label->setWordWrap(d.height > 2 * label->fontMetrics().height());
            // A text message without text is a lamp or a coloured frame: the colour fills it.
            if (d.color >= 0) (c.label.empty() ? c.textBg : c.textColor) = d.color;
            w = label;
            break;
        }
        case CtrlKind::Led:
            w = MakeLamp();
            c.onColor = d.color >= 0 ? d.color : VAL_GREEN;
            c.offColor = look::kLedOff;
            break;
        case CtrlKind::Graph:
            w = MakeGraph(c);
            caption = false;
            break;
        case CtrlKind::Canvas:
            w = MakeCanvas();
            CanvasSetDesignSize(w, d.width, d.height);
            if (d.color >= 0) CanvasSetBackground(w, d.color);
            break;
        case CtrlKind::Picture: {
            auto* label = new QLabel();
            label->setAlignment(Qt::AlignCenter);
            w = label;
            break;
        }
        case CtrlKind::Slide: {
            auto* bar = new QProgressBar();
            bar->setRange(0, 100);
            bar->setValue(0);
            w = bar;
            caption = true;
            break;
        }
        case CtrlKind::Frame: {
            auto* frame = new QFrame();
            frame->setFrameShape(QFrame::StyledPanel);
            if (d.color >= 0) c.textBg = d.color;
            w = frame;
            break;
        }
    }
    w->setParent(parent);
    w->setGeometry(d.left, d.top, std::max(d.width, 1), std::max(d.height, 1));
    Tag(w, ph, id);
    c.widget = w;
    for (const ItemDef& item : d.items) InsertListItem(ph, id, -1, item.label, item.value);
    if (d.kind != CtrlKind::Graph && d.kind != CtrlKind::Frame && d.kind != CtrlKind::Picture &&
        d.kind != CtrlKind::Canvas && d.kind != CtrlKind::Led && d.kind != CtrlKind::TextMsg &&
        d.kind != CtrlKind::Command && d.kind != CtrlKind::Toggle && d.kind != CtrlKind::CheckBox)
        w->setFocusPolicy(c.indicator ? Qt::NoFocus : Qt::StrongFocus);
    if (caption && !c.label.empty()) {
        c.caption = new QLabel(QString::fromStdString(c.label), parent);
        PlaceCaption(c);
    }
    if ((d.flags & CF_BOLD) != 0) c.bold = 1;
    if ((d.flags & CF_LARGE) != 0) c.pointSize = 18;
    if ((d.flags & CF_RIGHT) != 0) c.justify = VAL_RIGHT_JUSTIFIED;
    if ((d.flags & CF_CENTER) != 0) c.justify = VAL_CENTER_JUSTIFIED;
    if (c.isColor) c.pickedColor = d.color & 0xFFFFFF;
    ApplyCtrlStyle(c);
    c.dimmed = (d.flags & CF_DIMMED) != 0;
    w->setEnabled(!c.dimmed);
    SetCtrlVisible(c, (d.flags & CF_HIDDEN) == 0);
}

void ColorSet(Ctrl& c, int color) {
    c.pickedColor = color & 0xFFFFFF;
    ApplyCtrlColors(c);
}

void ColorPickedByOperator(int panel, int control, int color) {
    Ctrl* c = FindCtrl(panel, control);
    if (c == nullptr || !c->isColor) return;
    ColorSet(*c, color);
    SendCtrlEvent(panel, control, EVENT_VAL_CHANGED);
    UserCommit(panel, control);
}

void PlaceCaption(Ctrl& c) {
    if (c.caption == nullptr || c.widget == nullptr) return;
    const QRect r = c.widget->geometry();
    const int width = std::max(r.width(), c.caption->sizeHint().width());
    c.caption->setGeometry(r.left(), std::max(0, r.top() - kCaptionHeight - 1), width, kCaptionHeight);
    ShowWidget(c.caption,
               c.visible && !c.caption->text().isEmpty() && !c.caption->property("hiddenLabel").toBool());
}

void ShowWidget(QWidget* w, bool visible) {
    // Showing a widget polishes it at once, even inside a hidden panel; one that is not hidden
    // already shows with its panel and is polished then, so hidden sheets cost nothing until shown.
    if (w != nullptr && w->isHidden() == visible) w->setVisible(visible);
}

void SetCtrlVisible(Ctrl& c, bool visible) {
    c.visible = visible;
    ShowWidget(c.widget, visible);
    PlaceCaption(c);
}

int ButtonFace(const Ctrl& c, bool pressed) {
    if (pressed) return c.onColor >= 0 ? c.onColor : look::kButtonOn;
    if (c.kind == CtrlKind::Toggle && c.offColor >= 0) return c.offColor;
    return c.buttonColor >= 0 ? c.buttonColor : look::kButton;
}

void ApplyCtrlColors(Ctrl& c) {
    QWidget* w = c.widget;
    if (w == nullptr) return;
    if (c.kind == CtrlKind::Led) {
        LampLook(w, c.onColor, c.offColor, c.label, c.hatched);
        return;
    }
    // Only what the program chose goes into the control's own sheet; the rest, hover and
    // pressed looks among it, comes from the application's sheet.
    const QString type = w->metaObject()->className();
    QString css;
    if (c.isColor) {
        css = "QPushButton{background:" + Css(c.pickedColor) + ";border:1px solid " + Css(look::kPickerEdge) +
              ";border-radius:3px;}QPushButton:hover{border-color:" + Css(look::kHighlight) + ";}";
    } else if (c.kind == CtrlKind::Command || c.kind == CtrlKind::Toggle) {
        QString base;
        const bool toggle = c.kind == CtrlKind::Toggle;
        const bool ownFace = c.buttonColor >= 0 || (toggle && c.offColor >= 0);
        if (ownFace) base += "background:" + Css(ButtonFace(c, false)) + ";";
        const int fore = c.labelColor >= 0 ? c.labelColor : c.textColor;
        if (fore >= 0) base += "color:" + Css(fore) + ";";
        if (!base.isEmpty()) css += "QPushButton{" + base + "}";
        // A face of its own would also hide the application's pressed look.
        if (toggle && (ownFace || c.onColor >= 0))
            css += "QPushButton:checked{background:" + Css(ButtonFace(c, true)) +
                   ";border-color:" + Css(look::kDarkEdge) + ";}";
    } else if (c.kind != CtrlKind::Graph && c.kind != CtrlKind::Canvas && c.kind != CtrlKind::Picture &&
               c.kind != CtrlKind::Slide) {
        QString rule;
        if (c.textColor >= 0) rule += "color:" + Css(c.textColor) + ";";
        if (c.textBg >= 0) rule += "background:" + Css(c.textBg) + ";";
        if (c.kind == CtrlKind::Frame && c.frameColor >= 0)
            rule += "border:1px solid " + Css(c.frameColor) + ";";
        if (c.kind == CtrlKind::TextMsg && c.label.empty() && c.def != nullptr &&
            (c.def->flags & CF_LAMP) != 0) {
            // Round with a dark rim, so that it reads as a lamp and never as a box to tick.
            const int radius = std::min(c.def->width, c.def->height) / 2;
            rule += "border:" + QString::number(look::kLampRimWidth) + "px solid " + Css(look::kDarkEdge) +
                    ";border-radius:" + QString::number(radius) + "px;";
        } else if (c.kind == CtrlKind::TextMsg && c.label.empty()) {
            // A lamp that is off has the window's colour: its outline keeps it in sight.
            rule += "border:1px solid " + Css(look::kLampRim) + ";border-radius:3px;";
        } else if (c.kind == CtrlKind::TextMsg && c.textBg >= 0 && c.textBg != VAL_TRANSPARENT) {
            rule += "border-radius:3px;";
        }
        if (!rule.isEmpty()) css = type + "{" + rule + "}";
    }
    // A colour of its own would hide that a control is dimmed.
    if (!css.isEmpty() && !c.isColor) css += type + ":disabled{color:" + Css(look::kDimmedText) + ";}";
    w->setStyleSheet(css);
    if (c.caption != nullptr)
        c.caption->setStyleSheet(c.labelColor >= 0 ? "color:" + Css(c.labelColor) + ";" : QString());
}

void ApplyCtrlStyle(Ctrl& c) {
    QWidget* w = c.widget;
    if (w == nullptr) return;
    QFont font = FontByName(c.font, w->parentWidget() != nullptr ? w->parentWidget()->font() : w->font());
    if (c.pointSize > 0) font.setPixelSize(c.pointSize);
    if (c.bold >= 0) font.setBold(c.bold != 0);
    w->setFont(font);
    ApplyCtrlColors(c);

    Qt::Alignment align = Qt::AlignVCenter;
    if (c.justify == VAL_RIGHT_JUSTIFIED)
        align |= Qt::AlignRight;
    else if (c.justify == VAL_CENTER_JUSTIFIED)
        align |= Qt::AlignHCenter;
    else
        align |= Qt::AlignLeft;
    if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && c.kind == CtrlKind::TextMsg) {
        if (c.justify < 0 && c.label.empty()) align = Qt::AlignCenter;
        label->setAlignment(align);
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w); edit != nullptr && c.justify >= 0)
        edit->setAlignment(align);
}

}  // namespace ui
