// The picture control: an image file shown scaled into the control, keeping its proportions.
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include "platform/ui/ui_internal.h"

using namespace ui;

int DisplayImageFile(int panel, int control, const char* path) {
    if (FindPanel(panel) == nullptr) return UIE_BAD_PANEL;
    Ctrl* c = FindCtrl(panel, control);
    if (c == nullptr || c->widget == nullptr) return UIE_BAD_CONTROL;
    auto* label = qobject_cast<QLabel*>(c->widget.data());
    if (c->kind != CtrlKind::Picture || label == nullptr) return UIE_BAD_ATTRIBUTE;
    if (path == nullptr || *path == '\0') {
        label->clear();
        c->imageFile.clear();
        return UIE_NO_ERROR;
    }
    QImageReader reader(QString::fromUtf8(path));
    // A huge or broken file must not take the program down.
    reader.setAllocationLimit(256);
    const QImage image = reader.read();
    if (image.isNull()) return UIE_FILE;
    const QPixmap pixmap =
        QPixmap::fromImage(image).scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    label->setPixmap(pixmap);
    c->imageFile = path;
    return UIE_NO_ERROR;
}
