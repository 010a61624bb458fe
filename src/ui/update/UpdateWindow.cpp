#include "ui/update/UpdateWindow.h"

#include "base/Prompts.h"
#include "base/ResourcePictures.h"
#include "base/Version.h"
#include "base/WindowRegistry.h"
#include "ui/update/UpdateCheck.h"
#include "ui/update/UpdateWindowState.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace veltrona {

namespace {

const QString UpdateWindowFullName = QStringLiteral("Update.Update");

QLabel *NewLabel(QWidget *window, const char *name, const QRect &rect, const QString &text, const QColor &colour,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *label = new QLabel(text, window);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rect);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QPushButton *NewButton(QWidget *window, const char *name, const QRect &rect, const QString &caption)
{
    auto *button = new QPushButton(caption, window);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(rect);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

}  // namespace

UpdateWindow::UpdateWindow()
    : BackdropWindow(UpdateWindowFullName, QStringLiteral("Update"), QStringLiteral("Updates"), QSize(377, 178),
                     Updates13Picture())
{
    // Centred over the window in front, which chose "Check for Updates".
    const QWidget *front = QApplication::activeWindow();
    CentreOver(front                           ? front->frameGeometry()
               : QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry()
                                               : QRect());

    CreateControls();
    currentVersionLabel_->setText(RecordRunningVersion(ApplicationVersion()));
    Event_Open();
}

void UpdateWindow::CreateControls()
{
    currentVersionLabel_ = NewLabel(this, "VersionInfo", {13, 82, 165, 22}, QStringLiteral("Current Version"),
                                    Qt::black);
    latestVersionLabel_ = NewLabel(this, "VersionInfo1", {13, 110, 165, 22}, QStringLiteral("Update Version"),
                                   Qt::black);
    checkButton_ = NewButton(this, "CheckUpdate", {196, 109, 163, 22}, QStringLiteral("Check for Updates"));
    downloadButton_ = NewButton(this, "LoadUpdate", {196, 80, 163, 22}, QStringLiteral("Download Update"));
    // A small wheel over the left end of the button it belongs to.
    downloadWheel_ = new BusyWheel(downloadButton_);
    downloadWheel_->setObjectName(QStringLiteral("ProgressWheel1"));
    downloadWheel_->setGeometry(5, 3, 16, 16);
    downloadWheel_->hide();
    statusLabel_ = NewLabel(this, "UpdateStatus", {13, 139, 165, 22}, QString(), QColor(0, 0, 255));
    closeButton_ = NewButton(this, "CloseUpdate", {196, 137, 163, 22}, QStringLiteral("Close"));
    headingLabel_ = NewLabel(this, "Label1", {77, 21, 123, 26}, QStringLiteral("Veltrona Update"), Qt::black,
                             Qt::AlignCenter);
    // The design is drawn in 72-per-inch units, where a point of text is one
    // pixel.
    QFont heading = headingLabel_->font();
    heading.setPixelSize(16);
    headingLabel_->setFont(heading);
    // Where the system font is wider than the one the design was drawn with,
    // the heading grows about its centre rather than losing its ends.
    const int needed = headingLabel_->sizeHint().width();
    if (needed > headingLabel_->width()) {
        QRect wider = headingLabel_->geometry();
        wider.setWidth(needed);
        wider.moveCenter(headingLabel_->geometry().center());
        headingLabel_->setGeometry(wider);
    }

    setTabOrder(checkButton_, downloadButton_);
    setTabOrder(downloadButton_, closeButton_);

    connect(checkButton_, &QPushButton::clicked, this, &UpdateWindow::CheckUpdate_Action);
    connect(downloadButton_, &QPushButton::clicked, this, &UpdateWindow::LoadUpdate_Action);
    connect(closeButton_, &QPushButton::clicked, this, &UpdateWindow::CloseUpdate_Action);
    connect(&pageTitle_, &PageTitleFetch::TitleChanged, this, &UpdateWindow::PageTitle_Changed);
    connect(&download_, &ArchiveDownload::Finished, this, &UpdateWindow::Download_Finished);
}

void UpdateWindow::Event_Open()
{
    // The page's title is fetched in the background; a check made before it
    // arrives shows no update version.
    pageTitle_.Start(network_, UpdateServerAddress(UpdatePagePath));
    checkButton_->setEnabled(true);
    downloadButton_->setEnabled(false);
}

void UpdateWindow::PageTitle_Changed(const QString &title)
{
    updateVer_ = title;
}

void UpdateWindow::CheckUpdate_Action()
{
    // A check that reached the page is not repeated in this window; one that
    // failed can be tried again.
    checkButton_->setEnabled(false);
    checking_ = true;
    const UpdateCheckOutcome outcome =
        CheckForUpdate(network_, UpdateServerAddress(UpdatePagePath), UpdateWindowParts().checkTimeout);
    checking_ = false;

    latestVersionLabel_->setText(QStringLiteral("Update Version ") + updateVer_);
    statusLabel_->setText(UpdateCheckStatus(outcome));
    downloadButton_->setEnabled(outcome == UpdateCheckOutcome::UpdateAvailable);
    checkButton_->setEnabled(outcome == UpdateCheckOutcome::Failed);

    if (closeAfterCheck_)
        close();
}

void UpdateWindow::LoadUpdate_Action()
{
    // Without a Desktop to save in, nothing starts and nothing changes.
    const QString folder = UpdateDesktopFolder();
    if (folder.isEmpty() || !QDir(folder).exists()) {
        UserPrompts().Message(QStringLiteral("Download Error\n\nCould not find the Desktop folder."), this);
        return;
    }

    downloadWheel_->show();
    downloadButton_->setEnabled(false);
    statusLabel_->setText(QStringLiteral("Downloading..."));
    statusLabel_->repaint();
    if (!download_.Start(network_, UpdateServerAddress(UpdateArchivePath), QDir(folder).filePath(UpdateArchiveFileName)))
        Download_Finished(false);
}

void UpdateWindow::Download_Finished(bool saved)
{
    statusLabel_->setText(saved ? QStringLiteral("Update file saved to Desktop") : QStringLiteral("Download Failed"));
    downloadWheel_->hide();
    // A failed download can be tried again.
    downloadButton_->setEnabled(!saved);
}

void UpdateWindow::CloseUpdate_Action()
{
    close();
}

void UpdateWindow::closeEvent(QCloseEvent *event)
{
    // The check holds the user for a few seconds at most; a close asked for
    // meanwhile waits for it to return.
    if (checking_) {
        closeAfterCheck_ = true;
        event->ignore();
        return;
    }
    // Closing abandons the page request and any download, which leaves no
    // partial archive behind.
    pageTitle_.Abort();
    download_.Abort();
    BackdropWindow::closeEvent(event);
}

UpdateWindow *UpdateWindowInstance()
{
    if (auto *open = qobject_cast<UpdateWindow *>(FindOpenWindow(UpdateWindowFullName)))
        return open;
    auto *window = new UpdateWindow;
    window->show();
    return window;
}

void ShowUpdateWindow()
{
    UpdateWindow *window = UpdateWindowInstance();
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace veltrona
