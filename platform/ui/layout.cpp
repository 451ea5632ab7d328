// A resizable panel: its controls placed by their anchor flags as the panel grows past the size
// its table gives, so that the drawings take the room and the fields keep their places.
#include <algorithm>

#include "platform/ui/ui_internal.h"

namespace ui {

QRect AnchoredRect(const CtrlDef& d, QSize design, QSize size) {
    const int dw = std::max(0, size.width() - design.width());
    const int dh = std::max(0, size.height() - design.height());
    const int g = std::min(dw, dh);
    QRect r(d.left, d.top, std::max(d.width, 1), std::max(d.height, 1));
    const unsigned f = d.flags;
    if ((f & CF_STICK_RIGHT) != 0) r.moveLeft(r.left() + dw);
    if ((f & CF_STICK_BOTTOM) != 0) r.moveTop(r.top() + dh);
    if ((f & CF_GROW_X) != 0) r.setWidth(r.width() + dw);
    if ((f & CF_GROW_Y) != 0) r.setHeight(r.height() + dh);
    if ((f & CF_GROW_SQUARE) != 0) {
        r.setSize(r.size() + QSize(g, g));
        r.moveTop(r.top() + (dh - g) / 2);
    }
    if ((f & CF_BESIDE_SQUARE) != 0) {
        r.setLeft(r.left() + g);
    }
    return r;
}

void RelayoutPanel(Panel& p) {
    if (p.def == nullptr || !p.def->resizable || p.widget == nullptr) return;
    const QSize design(p.def->width, p.def->height);
    for (auto& [id, c] : p.ctrls) {
        if (c.def == nullptr || c.widget == nullptr) continue;
        constexpr unsigned kAnchors =
            CF_GROW_X | CF_GROW_Y | CF_STICK_RIGHT | CF_STICK_BOTTOM | CF_GROW_SQUARE | CF_BESIDE_SQUARE;
        if ((c.def->flags & kAnchors) == 0) continue;
        c.widget->setGeometry(AnchoredRect(*c.def, design, p.widget->size()));
        PlaceCaption(c);
        if (c.isTab) TabLayout(c);
    }
}

}  // namespace ui
