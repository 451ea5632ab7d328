#include "platform/desktop/desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

std::string GetProjectDir() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath().toStdString();
    return QFileInfo(QStringLiteral(".")).absoluteFilePath().toStdString();
}

int OpenDocument(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    if (!info.isFile()) return -1;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath())) ? 0 : -2;
}
