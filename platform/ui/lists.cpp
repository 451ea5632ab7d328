// Rings and list boxes: items with a label and an integer value; list rows honour the column codes.
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

#include "platform/ui/ui_internal.h"
#include "platform/ui/uitest.h"

namespace ui {
namespace {

constexpr int kRawLabel = Qt::UserRole;
constexpr int kValue = Qt::UserRole + 1;

// Splits a label at its column codes: ESC 'p' digits, then 'l', 'r' or 'c'.
std::vector<UiTestColumn> Columns(const std::string& label) {
    std::vector<UiTestColumn> out;
    UiTestColumn current{0, 'l', {}};
    std::size_t i = 0;
    while (i < label.size()) {
        if (label[i] == '\033' && i + 1 < label.size() && label[i + 1] == 'p') {
            std::size_t j = i + 2;
            int pos = 0;
            while (j < label.size() && std::isdigit(static_cast<unsigned char>(label[j])) && pos < 100000)
                pos = pos * 10 + (label[j++] - '0');
            if (j < label.size() && (label[j] == 'l' || label[j] == 'r' || label[j] == 'c')) {
                if (!current.text.empty() || !out.empty() || current.position != 0) out.push_back(current);
                current = UiTestColumn{pos, label[j], {}};
                i = j + 1;
                continue;
            }
        }
        current.text += label[i++];
    }
    out.push_back(current);
    if (out.size() > 1 && out.front().text.empty() && out.front().position == 0) out.erase(out.begin());
    return out;
}

QString PlainText(const std::string& label) {
    std::string text;
    for (const auto& col : Columns(label)) {
        if (!text.empty()) text += ' ';
        text += col.text;
    }
    return QString::fromStdString(text);
}

class ColumnDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const std::string raw = index.data(kRawLabel).toString().toStdString();
        opt.text.clear();
        const QWidget* w = opt.widget;
        QStyle* style = w != nullptr ? w->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
        const QRect textArea = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, w);
        painter->save();
        const bool selected = (opt.state & QStyle::State_Selected) != 0;
        painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(opt.font);
        const QFontMetrics fm(opt.font);
        // Column positions were laid out for a narrower dialog font; widen them with ours.
        const double scale = std::max(1.0, fm.horizontalAdvance(QLatin1Char('0')) / 6.0);
        for (const auto& col : Columns(raw)) {
            const QString t = QString::fromStdString(col.text);
            const int width = fm.horizontalAdvance(t);
            int x = textArea.left() + static_cast<int>(col.position * scale);
            if (col.align == 'r') x -= width;
            if (col.align == 'c') x -= width / 2;
            painter->drawText(QRect(x, textArea.top(), width + 2, textArea.height()),
                              Qt::AlignLeft | Qt::AlignVCenter, t);
        }
        painter->restore();
    }
};

QListWidget* List(Ctrl& c) {
    return qobject_cast<QListWidget*>(c.widget.data());
}
QComboBox* Combo(Ctrl& c) {
    return qobject_cast<QComboBox*>(c.widget.data());
}

int Lookup(int panel, int control, Ctrl** out) {
    if (FindPanel(panel) == nullptr) return UIE_BAD_PANEL;
    Ctrl* c = FindCtrl(panel, control);
    if (c == nullptr || c->widget == nullptr) return UIE_BAD_CONTROL;
    if (List(*c) == nullptr && Combo(*c) == nullptr) return UIE_BAD_ATTRIBUTE;
    *out = c;
    return UIE_NO_ERROR;
}

int Count(Ctrl& c) {
    if (auto* l = List(c)) return l->count();
    return Combo(c)->count();
}

}  // namespace

std::vector<UiTestColumn> ListColumns(const std::string& label) {
    return Columns(label);
}

QWidget* MakeRing(int panel, int control) {
    auto* combo = new QComboBox();
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [panel, control](int) {
        if (g_programmatic != 0) return;
        SendCtrlEvent(panel, control, EVENT_VAL_CHANGED);
        UserCommit(panel, control);
    });
    return combo;
}

QWidget* MakeListBox(int panel, int control, bool) {
    auto* list = new QListWidget();
    list->setItemDelegate(new ColumnDelegate(list));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    QObject::connect(list, &QListWidget::currentRowChanged, list, [panel, control](int) {
        if (g_programmatic == 0) SendCtrlEvent(panel, control, EVENT_VAL_CHANGED);
    });
    QObject::connect(list, &QListWidget::itemActivated, list, [panel, control](QListWidgetItem*) {
        if (g_programmatic == 0) UserCommit(panel, control);
    });
    QObject::connect(list, &QListWidget::itemChanged, list, [panel, control](QListWidgetItem*) {
        if (g_programmatic != 0) return;
        SendCtrlEvent(panel, control, EVENT_VAL_CHANGED);
        UserCommit(panel, control);
    });
    return list;
}

int ListSetValue(Ctrl& c, int value) {
    const int n = Count(c);
    for (int i = 0; i < n; ++i) {
        int v = 0;
        if (auto* l = List(c))
            v = l->item(i)->data(kValue).toInt();
        else
            v = Combo(c)->itemData(i, kValue).toInt();
        if (v == value) {
            Programmatic quiet;
            if (auto* l = List(c))
                l->setCurrentRow(i);
            else
                Combo(c)->setCurrentIndex(i);
            return UIE_NO_ERROR;
        }
    }
    return UIE_NOT_IN_LIST;
}

int ListGetValue(Ctrl& c, int* value) {
    if (auto* l = List(c)) {
        const int row = l->currentRow();
        if (row < 0) return UIE_BAD_INDEX;
        *value = l->item(row)->data(kValue).toInt();
    } else {
        const int row = Combo(c)->currentIndex();
        if (row < 0) return UIE_BAD_INDEX;
        *value = Combo(c)->itemData(row, kValue).toInt();
    }
    return UIE_NO_ERROR;
}

int ListGetLabel(Ctrl& c, std::string& text) {
    int index = 0;
    if (auto* l = List(c))
        index = l->currentRow();
    else
        index = Combo(c)->currentIndex();
    if (index < 0) return UIE_BAD_INDEX;
    if (auto* l = List(c))
        text = l->item(index)->data(kRawLabel).toString().toStdString();
    else
        text = Combo(c)->itemData(index, kRawLabel).toString().toStdString();
    return UIE_NO_ERROR;
}

}  // namespace ui

using namespace ui;

int InsertListItem(int panel, int control, int index, const char* label, int value) {
    Ctrl* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    const int n = Count(*c);
    if (index < -1 || index > n) return UIE_BAD_INDEX;
    if (index == -1) index = n;
    const std::string raw = label != nullptr ? label : "";
    Programmatic quiet;
    if (auto* l = List(*c)) {
        auto* item = new QListWidgetItem(PlainText(raw));
        item->setData(kRawLabel, QString::fromStdString(raw));
        item->setData(kValue, value);
        if (c->checkMode) item->setCheckState(Qt::Unchecked);
        l->insertItem(index, item);
        if (l->currentRow() < 0 && l->count() == 1) l->setCurrentRow(0);
    } else {
        QComboBox* combo = Combo(*c);
        combo->insertItem(index, PlainText(raw));
        combo->setItemData(index, QString::fromStdString(raw), kRawLabel);
        combo->setItemData(index, value, kValue);
    }
    return UIE_NO_ERROR;
}

int ReplaceListItem(int panel, int control, int index, const char* label, int value) {
    Ctrl* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    if (index < 0 || index >= Count(*c)) return UIE_BAD_INDEX;
    const std::string raw = label != nullptr ? label : "";
    Programmatic quiet;
    if (auto* l = List(*c)) {
        QListWidgetItem* item = l->item(index);
        item->setText(PlainText(raw));
        item->setData(kRawLabel, QString::fromStdString(raw));
        item->setData(kValue, value);
    } else {
        QComboBox* combo = Combo(*c);
        combo->setItemText(index, PlainText(raw));
        combo->setItemData(index, QString::fromStdString(raw), kRawLabel);
        combo->setItemData(index, value, kValue);
    }
    return UIE_NO_ERROR;
}

int DeleteListItem(int panel, int control, int index, int count) {
    Ctrl* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    const int n = Count(*c);
    if (index < 0 || index >= n) return UIE_BAD_INDEX;
    if (count < 0 || index + count > n) count = n - index;
    Programmatic quiet;
    for (int i = 0; i < count; ++i) {
        if (auto* l = List(*c))
            delete l->takeItem(index);
        else
            Combo(*c)->removeItem(index);
    }
    return UIE_NO_ERROR;
}

int ClearListCtrl(int panel, int control) {
    Ctrl* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    Programmatic quiet;
    if (auto* l = List(*c))
        l->clear();
    else
        Combo(*c)->clear();
    return UIE_NO_ERROR;
}

int GetNumListItems(int panel, int control, int* count) {
    Ctrl* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    if (count == nullptr) return UIE_FAILURE;
    *count = Count(*c);
    return UIE_NO_ERROR;
}

int GetCtrlIndex(int panel, int control, int* index) {
    Ctrl* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    if (index == nullptr) return UIE_FAILURE;
    *index = List(*c) != nullptr ? List(*c)->currentRow() : Combo(*c)->currentIndex();
    return UIE_NO_ERROR;
}

int SetCtrlIndex(int panel, int control, int index) {
    Ctrl* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    if (index < 0 || index >= Count(*c)) return UIE_BAD_INDEX;
    Programmatic quiet;
    if (auto* l = List(*c)) {
        l->setCurrentRow(index);
        l->scrollToItem(l->item(index));
    } else {
        Combo(*c)->setCurrentIndex(index);
    }
    return UIE_NO_ERROR;
}

int GetValueFromIndex(int panel, int control, int index, int* value) {
    Ctrl* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    if (value == nullptr) return UIE_FAILURE;
    if (index < 0 || index >= Count(*c)) return UIE_BAD_INDEX;
    *value = List(*c) != nullptr ? List(*c)->item(index)->data(kValue).toInt()
                                 : Combo(*c)->itemData(index, kValue).toInt();
    return UIE_NO_ERROR;
}

int GetLabelFromIndex(int panel, int control, int index, std::string& label) {
    Ctrl* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    if (index < 0 || index >= Count(*c)) return UIE_BAD_INDEX;
    label =
        (List(*c) != nullptr ? List(*c)->item(index)->data(kRawLabel) : Combo(*c)->itemData(index, kRawLabel))
            .toString()
            .toStdString();
    return UIE_NO_ERROR;
}

int GetLabelFromIndex(int panel, int control, int index, char* buffer, std::size_t size) {
    if (buffer == nullptr || size == 0) return UIE_FAILURE;
    std::string label;
    const int s = GetLabelFromIndex(panel, control, index, label);
    if (s < 0) return s;
    const std::size_t n = std::min(label.size(), size - 1);
    label.copy(buffer, n);
    buffer[n] = '\0';
    return UIE_NO_ERROR;
}

int GetIndexFromValue(int panel, int control, int* index, int value) {
    Ctrl* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    if (index == nullptr) return UIE_FAILURE;
    for (int i = 0; i < Count(*c); ++i) {
        int v = 0;
        GetValueFromIndex(panel, control, i, &v);
        if (v == value) {
            *index = i;
            return UIE_NO_ERROR;
        }
    }
    *index = -1;
    return UIE_NOT_IN_LIST;
}

int CheckListItem(int panel, int control, int index, int checked) {
    Ctrl* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    if (List(*c) == nullptr || !c->checkMode) return UIE_BAD_ATTRIBUTE;
    if (index < 0 || index >= Count(*c)) return UIE_BAD_INDEX;
    Programmatic quiet;
    List(*c)->item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return UIE_NO_ERROR;
}

int IsListItemChecked(int panel, int control, int index, int* checked) {
    Ctrl* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    if (List(*c) == nullptr || !c->checkMode || checked == nullptr) return UIE_BAD_ATTRIBUTE;
    if (index < 0 || index >= Count(*c)) return UIE_BAD_INDEX;
    *checked = List(*c)->item(index)->checkState() == Qt::Checked ? 1 : 0;
    return UIE_NO_ERROR;
}

int GetNumCheckedItems(int panel, int control, int* count) {
    Ctrl* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    if (List(*c) == nullptr || !c->checkMode || count == nullptr) return UIE_BAD_ATTRIBUTE;
    *count = 0;
    for (int i = 0; i < Count(*c); ++i)
        if (List(*c)->item(i)->checkState() == Qt::Checked) ++*count;
    return UIE_NO_ERROR;
}
