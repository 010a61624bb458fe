#pragma once

#include "ui/main_window/BackdropWindow.h"
#include "ui/update/BusyWheel.h"
#include "ui/update/UpdateTransfers.h"

#include <QNetworkAccessManager>
#include <QString>

class QLabel;
class QPushButton;

// The update window: the running version, a check of the maker's update
// page for a newer one, and the download of the update archive to the
// Desktop. One open instance, fixed size, visible when made; its objectName
// is "Update", its controls VersionInfo, VersionInfo1, CheckUpdate,
// LoadUpdate, ProgressWheel1, UpdateStatus, CloseUpdate and Label1 in the
// design. The design's hidden page viewer is a background request that only
// reads the page's title.

namespace veltrona {

class UpdateWindow : public BackdropWindow
{
    Q_OBJECT
public:
    UpdateWindow();

    QLabel *CurrentVersionLabel() const { return currentVersionLabel_; }  // VersionInfo
    QLabel *LatestVersionLabel() const { return latestVersionLabel_; }    // VersionInfo1
    QPushButton *CheckButton() const { return checkButton_; }             // CheckUpdate
    QPushButton *DownloadButton() const { return downloadButton_; }       // LoadUpdate
    BusyWheel *DownloadWheel() const { return downloadWheel_; }           // ProgressWheel1
    QLabel *StatusLabel() const { return statusLabel_; }                  // UpdateStatus
    QPushButton *CloseButton() const { return closeButton_; }             // CloseUpdate
    QLabel *HeadingLabel() const { return headingLabel_; }                // Label1

    // The update page's title as the background request last reported it;
    // empty until then.
    const QString &UpdateVer() const { return updateVer_; }

    void CheckUpdate_Action();
    void LoadUpdate_Action();
    void CloseUpdate_Action();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void CreateControls();
    void Event_Open();
    void PageTitle_Changed(const QString &title);
    void Download_Finished(bool saved);

    QNetworkAccessManager network_;
    PageTitleFetch pageTitle_;
    ArchiveDownload download_;
    QString updateVer_;
    bool checking_ = false;
    bool closeAfterCheck_ = false;

    QLabel *currentVersionLabel_ = nullptr;
    QLabel *latestVersionLabel_ = nullptr;
    QPushButton *checkButton_ = nullptr;
    QPushButton *downloadButton_ = nullptr;
    BusyWheel *downloadWheel_ = nullptr;
    QLabel *statusLabel_ = nullptr;
    QPushButton *closeButton_ = nullptr;
    QLabel *headingLabel_ = nullptr;
};

// The open update window, or a new one, shown, when none is open.
UpdateWindow *UpdateWindowInstance();

// "Check for Updates": the update window shown and brought to the front.
void ShowUpdateWindow();

}  // namespace veltrona
