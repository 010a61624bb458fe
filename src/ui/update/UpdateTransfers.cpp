/*
 * Runs the update window's network requests: a blocking check of the update page with an overall
 * deadline, a background fetch of the page's title, and a streamed download of the archive into a
 * QSaveFile. PageTitleFetch and ArchiveDownload each hold their reply in a QPointer. Both Start
 * methods abandon any earlier reply first, so each object has at most one live reply and a stale
 * one never calls back. Answered decides for all three requests whether a reply counts.
 * UpdateWindowParts can override the server address and the Desktop folder.
 */
#include "ui/update/UpdateTransfers.h"

#include "base/Version.h"
#include "base/MakerWebPages.h"
#include "ui/update/UpdateWindowState.h"

#include <QDir>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

namespace veltrona {

namespace {

// Only a whole 2xx answer is the resource asked for.
bool Answered(QNetworkReply *reply)
{
    if (reply->error() != QNetworkReply::NoError)
        return false;
    // A reply with no HTTP status reads as 0 here and is refused.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 300;
}

// Drops a reply without letting it call back.
void Abandon(QPointer<QNetworkReply> &reply, QObject *receiver)
{
    if (!reply)
        return;
    QNetworkReply *gone = reply;
    // The pointer is cleared and the receiver disconnected before abort, so nothing abort emits
    // reaches the handlers, which return early on a null reply_.
    reply = nullptr;
    QObject::disconnect(gone, nullptr, receiver, nullptr);
    gone->abort();
    gone->deleteLater();
}

}  // namespace

QUrl UpdateServerAddress(const QString &path)
{
    const QString &server = UpdateWindowParts().serverAddress;
    // An empty serverAddress falls back to MakerSiteAddress, and path is appended as text, giving
    // for example the site address followed by "/veltronaupdateapp.htm".
    return QUrl((server.isEmpty() ? MakerSiteAddress : server) + path);
}

QString UpdateDesktopFolder()
{
    const std::function<QString()> &folder = UpdateWindowParts().desktopFolder;
    // When no desktopFolder function is set, the system Desktop location is used, and that may be
    // empty.
    return folder ? folder() : QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

UpdateCheckOutcome CheckForUpdate(QNetworkAccessManager &network, const QUrl &page,
                                  std::chrono::milliseconds timeout)
{
    QNetworkReply *reply = network.get(QNetworkRequest(page));
    QEventLoop wait;
    QTimer deadline;
    deadline.setSingleShot(true);
    // When the deadline fires it aborts the reply, which finishes it and so ends the wait.
    QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    deadline.start(timeout);
    // The wait is skipped when the reply has already finished, because the quit would never
    // arrive.
    if (!reply->isFinished())
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    deadline.stop();

    // A failed, timed-out or non-2xx reply gives empty text, which has no title, so
    // RecordUpdateCheck reports Failed.
    const QString text = Answered(reply) ? QString::fromUtf8(reply->readAll()) : QString();
    reply->deleteLater();
    return RecordUpdateCheck(ApplicationVersion(), text);
}

PageTitleFetch::~PageTitleFetch()
{
    Abort();
}

void PageTitleFetch::Start(QNetworkAccessManager &network, const QUrl &page)
{
    Abort();
    reply_ = network.get(QNetworkRequest(page));
    connect(reply_, &QNetworkReply::finished, this, &PageTitleFetch::Finish);
}

void PageTitleFetch::Abort()
{
    Abandon(reply_, this);
}

void PageTitleFetch::Finish()
{
    QNetworkReply *reply = reply_;
    reply_ = nullptr;
    // A null reply_ here means the request was abandoned or the reply object is already gone.
    if (!reply)
        return;
    // deleteLater keeps the reply readable for the rest of this call.
    reply->deleteLater();
    if (!Answered(reply))
        return;
    if (const std::optional<QString> title = PageTitle(QString::fromUtf8(reply->readAll())))
        Q_EMIT TitleChanged(title->simplified());
}

ArchiveDownload::ArchiveDownload() = default;

ArchiveDownload::~ArchiveDownload()
{
    Abort();
}

bool ArchiveDownload::Start(QNetworkAccessManager &network, const QUrl &archive, const QString &filePath)
{
    Abort();
    file_ = std::make_unique<QSaveFile>(filePath);
    // When the file cannot be opened, no request is sent and file_ is cleared, so Running stays
    // false.
    if (!file_->open(QIODevice::WriteOnly)) {
        file_.reset();
        return false;
    }
    writeFailed_ = false;
    reply_ = network.get(QNetworkRequest(archive));
    connect(reply_, &QNetworkReply::readyRead, this, &ArchiveDownload::WriteArrived);
    connect(reply_, &QNetworkReply::finished, this, &ArchiveDownload::Finish);
    return true;
}

void ArchiveDownload::Abort()
{
    Abandon(reply_, this);
    // A save file dropped before its commit leaves nothing behind.
    file_.reset();
}

void ArchiveDownload::WriteArrived()
{
    if (!reply_ || !file_)
        return;
    // Bytes are always read, even when they are to be dropped, so the reply's buffer does not
    // fill.
    const QByteArray chunk = reply_->readAll();
    // An error page is read and dropped; Finish refuses it as a whole.
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (writeFailed_ || status < 200 || status >= 300)
        return;
    // A short write marks the transfer failed, and the abort leads to Finish, which then refuses
    // to commit.
    if (file_->write(chunk) != chunk.size()) {
        writeFailed_ = true;
        reply_->abort();  // finishes the download, as failed
    }
}

void ArchiveDownload::Finish()
{
    if (!reply_)
        return;
    // Bytes that arrived after the last readyRead are written before the outcome is decided.
    WriteArrived();
    QNetworkReply *reply = reply_;
    reply_ = nullptr;
    reply->deleteLater();
    // The file is committed only if every write succeeded, the reply was a 2xx answer and the file
    // is still open; the reset that follows discards an uncommitted file.
    const bool saved = !writeFailed_ && Answered(reply) && file_ && file_->commit();
    file_.reset();
    Q_EMIT Finished(saved);
}

}  // namespace veltrona
