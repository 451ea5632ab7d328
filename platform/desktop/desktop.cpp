#include "platform/desktop/desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// How long the desktop may take to say which application shows a kind of file.
constexpr int kAskDesktopMs = 5000;

// xdg-open starts even when nothing on the desktop shows the file and then fails unseen, so the
// desktop is asked first whether any application is set for the file's type.
bool desktopHasViewer(const QFileInfo& file) {
    const QString type = QMimeDatabase().mimeTypeForFile(file).name();
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!query.waitForFinished(kAskDesktopMs) || query.exitStatus() != QProcess::NormalExit) return false;
    return query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
}
#else
bool desktopHasViewer(const QFileInfo&) {
    return true;  // the desktop's own open call says when it has nothing
}
#endif

}  // namespace

std::string GetProjectDir() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath().toStdString();
    return QFileInfo(QStringLiteral(".")).absoluteFilePath().toStdString();
}

int OpenDocument(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    if (!info.isFile()) return OPEN_DOCUMENT_MISSING;
    if (!desktopHasViewer(info)) return OPEN_DOCUMENT_NO_VIEWER;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath())) ? 0
                                                                                   : OPEN_DOCUMENT_NO_VIEWER;
}
