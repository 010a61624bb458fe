#pragma once

#include <QDialog>

#include <functional>

class QPushButton;
class QRadioButton;

// The one small choice window: save or print all or the selected output-log
// entries, export the grid's data as tab- or comma-delimited text, or load a
// data file. Its callers set it up and show it without making it modal; its
// Continue button starts the chosen operation by the page the main window
// shows at that moment. Its objectName is "Options1"; its buttons are
// PushButton1 (Continue) and PushButton2 (Cancel), its choices PrintOp1 to
// PrintOp3 in the design.

namespace veltrona {

class ChoiceDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ChoiceDialog(QWidget *parent = nullptr);
    ~ChoiceDialog() override;

    QPushButton *ContinueButton() const { return continueButton_; }  // "Continue"
    QRadioButton *FirstChoice() const { return firstChoice_; }
    QRadioButton *SecondChoice() const { return secondChoice_; }
    QPushButton *CancelButton() const { return cancelButton_; }  // "Cancel"
    QRadioButton *ThirdChoice() const { return thirdChoice_; }

    // Shows or hides the third choice; the window's height follows, 98 with
    // three choices and 70 with two, so no empty band stays where a hidden
    // choice would be.
    void SetThirdChoiceShown(bool shown);

    // What to do once Continue has saved the output log successfully; a
    // cancelled or failed save, or closing the dialog, drops it. Every
    // set-up by ShowChoiceDialog clears it.
    void SetAfterSave(std::function<void()> action);

    void ContinueButton_Action();
    void FirstChoice_Action();
    void SecondChoice_Action();
    void CancelButton_Action();

    // Closing, by any of its ways, ends the dialog: the next use makes a
    // fresh one.
    void done(int result) override;

private:
    void SetDialogHeight(int height);

    std::function<void()> afterSave_;
    QPushButton *continueButton_;
    QRadioButton *firstChoice_;
    QRadioButton *secondChoice_;
    QPushButton *cancelButton_;
    QRadioButton *thirdChoice_;
};

// The open dialog, or a fresh one from its design when none is open.
ChoiceDialog *ChoiceDialogInstance();
bool IsChoiceDialogOpen();
// Closes the dialog when it is open.
void CloseChoiceDialog();

// The callers' set-ups.
enum class OptionsSetUp {
    ExportData,            // the toolbar's Save on Statistical Tools
    SaveOutput,            // the toolbar's Save on the Output Viewer
    LoadData,              // the toolbar's Open on Statistical Tools
    LoadDataFromManager,   // the Data Manager's Open button
    PrintOutput,           // the toolbar's Print on the Output Viewer
    PrintOutputMenu,       // File > Print Output
    SaveOutputMenu,        // File > Save Output as
    SaveOutputOnClose,     // Yes to "Do you want to save the output?"
};

// Sets the dialog up for a caller and shows it, not modally.
ChoiceDialog *ShowChoiceDialog(OptionsSetUp setUp);

}  // namespace veltrona
