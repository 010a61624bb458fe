/*
 * A single, non-modal choice dialog, recorded in OutputWindows().openOptions while it is open.
 * ShowChoiceDialog finds or builds it and applies the matching SetUps row to its title, captions,
 * third choice and the shared LogState option flags, then shows it. Continue reads the active
 * viewer's page and LogState().OptionsMode to run an export, an import, a print or a save. Closing
 * always passes through done, which clears the record and deletes the dialog, so the next call
 * builds a new one. The registered data-exchange implementation is also held here.
 */
#include "output/ChoiceDialog.h"

#include "output/OutputWindows.h"

#include "base/SharedState.h"
#include "output/DataExchangeActions.h"
#include "output/OutputState.h"
#include "output/OutputViewer.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace veltrona {

namespace {

// The width is the same for both heights; only the height changes.
constexpr int DialogWidth = 282;
// The third choice sits at y 63 and is 20 high, ending at 83, so 98 leaves a margin below it while
// 70 ends above it.
constexpr int ThreeChoicesHeight = 98;
constexpr int TwoChoicesHeight = 70;

// A third state lets a row leave a shown/hidden or on/off setting as the dialog already has it.
enum class Keep { Unchanged, Off, On };

// One caller's set-up; nullptr, -1 and Keep::Unchanged leave a setting as
// the dialog has it. The height follows the third choice.
struct SetUpRow
{
    OptionsSetUp setUp;
    const char *title;
    const char *firstCaption;
    const char *secondCaption;
    Keep thirdShown;
    // An OptionsModeValue; every row in the table gives one, so each set-up writes OptionsMode.
    int mode;
    Keep print;
    // Only ever sets the flag; false leaves OptionsAllOutput as it was rather than clearing it.
    bool allOutput;    // sets OptionsAllOutput
    bool selectFirst;  // the first choice selected, the other two cleared
};

// Each OptionsSetUp appears in exactly one row, so one row applies per call. SaveOutputMenu keeps
// the third choice's visibility, so after a Load Data set-up it stays shown.
const std::array<SetUpRow, 8> SetUps{{
    {OptionsSetUp::ExportData, "Save Options", "Tab Delimited", "Comma Delimited", Keep::Off,
     OptionsForSaveData, Keep::Off, false, false},
    {OptionsSetUp::SaveOutput, "Save Options", "All", "Selected Output", Keep::Off, OptionsForOutputLog,
     Keep::Off, false, false},
    {OptionsSetUp::LoadData, "Load Data", "Tab Delimited", "Comma Delimited", Keep::On, OptionsForLoadData,
     Keep::Off, false, false},
    {OptionsSetUp::LoadDataFromManager, "Load Data", "Tab Delimited", "Comma Delimited", Keep::On,
     OptionsForLoadData, Keep::Off, false, true},
    // Printing acts on OptionsAllOutput, which these set: "All" is marked.
    {OptionsSetUp::PrintOutput, "Print Options", "All", "Selected Output", Keep::Off, OptionsForOutputLog,
     Keep::On, true, true},
    {OptionsSetUp::PrintOutputMenu, "Print Options", "All", "Selected Output", Keep::Off, OptionsForOutputLog,
     Keep::On, true, true},
    {OptionsSetUp::SaveOutputMenu, "Save Output", "All", "Selected Output", Keep::Unchanged, OptionsForOutputLog,
     Keep::Off, false, false},
    {OptionsSetUp::SaveOutputOnClose, "Save Options", "All", "Selected Output", Keep::Off, OptionsForOutputLog,
     Keep::Off, false, false},
}};

}  // namespace

// Only the pointer is stored in the shared output-window state; the caller keeps ownership.
void SetDataExchangeActions(DataExchangeActions *actions)
{
    OutputWindows().dataExchange = actions;
}

DataExchangeActions *CurrentDataExchangeActions()
{
    return OutputWindows().dataExchange;
}

// The dialog records itself as the open one while it is still being built; it starts with three
// choices until a set-up changes that.
ChoiceDialog::ChoiceDialog(QWidget *parent) : QDialog(parent)
{
    // A title bar with only a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Print Options"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    SetDialogHeight(ThreeChoicesHeight);

    // In the design's tab order.
    continueButton_ = new QPushButton(QStringLiteral("Continue"), this);
    continueButton_->setGeometry(162, 8, 100, 22);
    firstChoice_ = new QRadioButton(QStringLiteral("All"), this);
    firstChoice_->setGeometry(18, 8, 132, 23);
    // One choice is always checked from the start, so Continue never meets a dialog with nothing
    // selected.
    firstChoice_->setChecked(true);
    secondChoice_ = new QRadioButton(QStringLiteral("Selected Output"), this);
    secondChoice_->setGeometry(18, 36, 143, 21);
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton_->setGeometry(162, 38, 100, 22);
    thirdChoice_ = new QRadioButton(QStringLiteral("Veltrona Data File"), this);
    thirdChoice_->setGeometry(18, 63, 135, 20);
    // With neither button default or auto-default, Return does not press Continue or Cancel
    // through the dialog's default-button handling.
    for (QPushButton *button : {continueButton_, cancelButton_}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    connect(continueButton_, &QPushButton::clicked, this, &ChoiceDialog::ContinueButton_Action);
    // Clicking the first or second choice writes OptionsAllOutput at once. The third choice has no
    // handler; only Continue reads it.
    connect(firstChoice_, &QRadioButton::clicked, this, &ChoiceDialog::FirstChoice_Action);
    connect(secondChoice_, &QRadioButton::clicked, this, &ChoiceDialog::SecondChoice_Action);
    connect(cancelButton_, &QPushButton::clicked, this, &ChoiceDialog::CancelButton_Action);

    OutputWindows().openOptions = this;
}

ChoiceDialog::~ChoiceDialog()
{
    // Cleared only if this is still the recorded dialog, so a newer one recorded since then stays.
    if (OutputWindows().openOptions == this)
        OutputWindows().openOptions = nullptr;
}

void ChoiceDialog::SetDialogHeight(int height)
{
    // A fixed size, so the user cannot resize the dialog.
    setFixedSize(DialogWidth, height);
}

void ChoiceDialog::SetThirdChoiceShown(bool shown)
{
    thirdChoice_->setVisible(shown);
    SetDialogHeight(shown ? ThreeChoicesHeight : TwoChoicesHeight);
}

void ChoiceDialog::SetAfterSave(std::function<void()> action)
{
    afterSave_ = std::move(action);
}

void ChoiceDialog::done(int result)
{
    // QDialog::close and Cancel both reach done through reject, so this is the one place where the
    // dialog ends.
    QDialog::done(result);
    // The record is cleared before deletion, so ChoiceDialogInstance never returns a dialog that
    // is already queued for deletion.
    if (OutputWindows().openOptions == this)
        OutputWindows().openOptions = nullptr;
    // Deletion is deferred, so ContinueButton_Action, which calls close and then carries on,
    // finishes on a live object.
    deleteLater();
}

void ChoiceDialog::FirstChoice_Action()
{
    LogState().OptionsAllOutput = true;
}

void ChoiceDialog::SecondChoice_Action()
{
    LogState().OptionsAllOutput = false;
}

void ChoiceDialog::CancelButton_Action()
{
    close();
}

// Does nothing without an active viewer. Otherwise the viewer's current page and OptionsMode
// choose the operation.
void ChoiceDialog::ContinueButton_Action()
{
    OutputViewer *viewer = OutputViewer::Active();
    if (!viewer)
        return;
    // May be null. An export then does nothing but still closes the dialog; a load does nothing
    // and leaves it open.
    DataExchangeActions *data = OutputWindows().dataExchange;
    switch (viewer->CurrentPage()) {
    case PageStatisticalTools:
        if (LogState().OptionsMode == OptionsForSaveData) {
            if (data && firstChoice_->isChecked())
                data->ExportTabDelimited();
            else if (data && secondChoice_->isChecked())
                data->ExportCommaDelimited();
            // Closes after an export whether or not the first or second choice was checked.
            close();
        } else if (LogState().OptionsMode == OptionsForLoadData && data) {
            // Closed once a file has been read; after a cancelled file
            // dialog, or a file that could not be read, it stays for another
            // try.
            bool read = false;
            if (firstChoice_->isChecked())
                read = data->ImportTextDataFile(QStringLiteral("tab"));
            else if (secondChoice_->isChecked())
                read = data->ImportTextDataFile(QStringLiteral("csv"));
            else if (thirdChoice_->isChecked())
                read = data->OpenSystemDataFile();
            if (read)
                close();
        }
        break;
    case PageOutputViewer:
        // Any other mode on the Output Viewer page leaves the dialog open and untouched.
        if (LogState().OptionsMode != OptionsForOutputLog)
            break;
        if (LogState().OptionsPrint) {
            viewer->PrintOutputLog();  // closes the dialog when it prints
        } else {
            // Only the selected entries are saved when the second choice is checked; otherwise the
            // whole log is saved.
            const bool saved = viewer->SaveOutputLog(secondChoice_->isChecked());
            // The action is moved out and the member cleared before closing, so it runs at most
            // once and is called from the local copy after the dialog has begun to end.
            const std::function<void()> afterSave = std::move(afterSave_);
            afterSave_ = nullptr;
            close();
            if (saved && afterSave)
                afterSave();
        }
        break;
    // On any other page Continue does nothing and the dialog stays open.
    default:
        break;
    }
}

ChoiceDialog *ChoiceDialogInstance()
{
    if (OutputWindows().openOptions)
        return OutputWindows().openOptions;
    // Kept above the main window, which stays usable while it is open.
    OutputViewer *viewer = OutputViewer::Active();
    // The new dialog records itself in its constructor, so the next call returns it.
    return new ChoiceDialog(viewer ? viewer->DialogParent() : nullptr);
}

bool IsChoiceDialogOpen()
{
    return OutputWindows().openOptions != nullptr;
}

void CloseChoiceDialog()
{
    // close goes through done, which clears the record.
    if (OutputWindows().openOptions)
        OutputWindows().openOptions->close();
}

ChoiceDialog *ShowChoiceDialog(OptionsSetUp setUp)
{
    ChoiceDialog *dialog = ChoiceDialogInstance();
    // Drops any after-save action left from an earlier use; a caller that wants one sets it on the
    // returned dialog.
    dialog->SetAfterSave(nullptr);
    // Example, LoadDataFromManager: the title becomes "Load Data", the third choice is shown at
    // height 98, the mode is set to load, printing is set off and the first choice is checked.
    for (const SetUpRow &row : SetUps) {
        if (row.setUp != setUp)
            continue;
        dialog->setWindowTitle(QString::fromLatin1(row.title));
        if (row.firstCaption)
            dialog->FirstChoice()->setText(QString::fromLatin1(row.firstCaption));
        if (row.secondCaption)
            dialog->SecondChoice()->setText(QString::fromLatin1(row.secondCaption));
        if (row.thirdShown != Keep::Unchanged)
            dialog->SetThirdChoiceShown(row.thirdShown == Keep::On);
        if (row.mode >= 0)
            LogState().OptionsMode = row.mode;
        if (row.print != Keep::Unchanged)
            LogState().OptionsPrint = row.print == Keep::On;
        if (row.allOutput)
            LogState().OptionsAllOutput = true;
        if (row.selectFirst)
            dialog->FirstChoice()->setChecked(true);
    }
    // A third choice that is hidden, or that means nothing for the output
    // log, must not stay selected out of sight: the first takes its place.
    if (dialog->ThirdChoice()->isChecked()
        && (dialog->ThirdChoice()->isHidden() || LogState().OptionsMode == OptionsForOutputLog))
        dialog->FirstChoice()->setChecked(true);
    // A dialog just made comes up in front; one already open is brought there.
    if (dialog->isVisible())
        dialog->raise();
    dialog->show();
    dialog->activateWindow();
    return dialog;
}

}  // namespace veltrona
