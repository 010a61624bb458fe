#pragma once

#include "ui/update/UpdateCheck.h"

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>

class QNetworkAccessManager;
class QSaveFile;

// The update window's three requests to the maker's server. A reply counts
// as an answer only when it arrived whole with a 2xx status: an error page
// never names a version and is never saved as the archive.

namespace veltrona {

// The address of a path on the update server in use.
QUrl UpdateServerAddress(const QString &path);
// The folder the archive is saved in (may name a folder that is missing).
QString UpdateDesktopFolder();

// Fetches the update page while the user waits, for at most timeout in all
// (Qt's own transfer time-out counts only silence), and records what it
// names in the update state. Input events wait until the check returns.
UpdateCheckOutcome CheckForUpdate(QNetworkAccessManager &network, const QUrl &page,
                                  std::chrono::milliseconds timeout = std::chrono::seconds(5));

// Loads the update page in the background and reports its title, with its
// white space tidied as a browser shows a title. Nothing is reported for a
// page that fails or has no title. Destroying it abandons the request.
class PageTitleFetch : public QObject
{
    Q_OBJECT
public:
    PageTitleFetch() = default;
    ~PageTitleFetch() override;

    void Start(QNetworkAccessManager &network, const QUrl &page);
    void Abort();

Q_SIGNALS:
    void TitleChanged(const QString &title);

private:
    void Finish();

    QPointer<QNetworkReply> reply_;
};

// Streams the update archive into a file, which appears only once the whole
// transfer has succeeded: a failed or abandoned download leaves no partial
// file and keeps an earlier archive of the same name. Destroying it abandons
// the transfer.
class ArchiveDownload : public QObject
{
    Q_OBJECT
public:
    ArchiveDownload();
    ~ArchiveDownload() override;

    // False when the file cannot be written (nothing is requested then).
    bool Start(QNetworkAccessManager &network, const QUrl &archive, const QString &filePath);
    void Abort();
    bool Running() const { return reply_ != nullptr; }

Q_SIGNALS:
    void Finished(bool saved);

private:
    void WriteArrived();
    void Finish();

    QPointer<QNetworkReply> reply_;
    std::unique_ptr<QSaveFile> file_;
    bool writeFailed_ = false;
};

}  // namespace veltrona
