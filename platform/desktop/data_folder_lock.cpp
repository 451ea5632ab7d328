#include "platform/desktop/data_folder_lock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace {

// How long a refused start waits for the holder to take its request.
constexpr int kReachHolderMs = 2000;

// One server name per folder and user, so that the holder of another folder is not disturbed.
QString serverName(const QString& folder) {
    const QByteArray key = QDir(folder).canonicalPath().toUtf8();
    return QStringLiteral("orvanta-") +
           QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
}

}  // namespace

struct DataFolderLock::Impl {
    QString folder;
    QLockFile file;
    bool held = false;
    std::unique_ptr<QLocalServer> server;
    std::function<void()> comeForward;

    explicit Impl(const QString& f)
        : folder(f), file(QDir(f).filePath(QLatin1String(DATA_FOLDER_LOCK_FILE))) {}
};

DataFolderLock::DataFolderLock(const std::string& folder)
    : impl_(std::make_unique<Impl>(QString::fromStdString(folder))) {
    // A running program holds the lock for hours: only a holder that no longer runs makes it stale.
    impl_->file.setStaleLockTime(0);
    impl_->held = impl_->file.tryLock(0);
    if (!impl_->held) return;
    const QString name = serverName(impl_->folder);
    QLocalServer::removeServer(name);  // left by a holder that crashed; the lock says it is ours now
    impl_->server = std::make_unique<QLocalServer>();
    impl_->server->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(impl_->server.get(), &QLocalServer::newConnection, [impl = impl_.get()] {
        while (QLocalSocket* socket = impl->server->nextPendingConnection()) {
            socket->disconnectFromServer();
            socket->deleteLater();
            if (impl->comeForward) impl->comeForward();
        }
    });
    impl_->server->listen(name);  // without it the folder is still held; only the call forward is lost
}

DataFolderLock::~DataFolderLock() = default;

bool DataFolderLock::held() const {
    return impl_->held;
}

void DataFolderLock::onRefusedStart(std::function<void()> comeForward) {
    impl_->comeForward = std::move(comeForward);
}

bool DataFolderLock::askHolderForward() const {
    if (impl_->held) return false;
    QLocalSocket socket;
    socket.connectToServer(serverName(impl_->folder));
    return socket.waitForConnected(kReachHolderMs);
}
