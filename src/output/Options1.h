#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;

// The one small choice window: save or print all or the selected output-log
// entries, export the grid's data as tab- or comma-delimited text, or load a
// data file. Its callers set it up and show it without making it modal; its
// Continue button starts the chosen operation by the page the main window
// shows at that moment.

namespace veltrona {

class Options1 : public QDialog
{
    Q_OBJECT
public:
    explicit Options1(QWidget *parent = nullptr);
    ~Options1() override;

    QPushButton *PushButton1() const { return pushButton1_; }  // "Continue"
    QRadioButton *PrintOp1() const { return printOp1_; }
    QRadioButton *PrintOp2() const { return printOp2_; }
    QPushButton *PushButton2() const { return pushButton2_; }  // "Cancel"
    QRadioButton *PrintOp3() const { return printOp3_; }

    // 98 with three choices, 70 with two.
    void SetDialogHeight(int height);

    void PushButton1_Action();
    void PrintOp1_Action();
    void PrintOp2_Action();
    void PushButton2_Action();

    // Closing, by any of its ways, ends the dialog: the next use makes a
    // fresh one.
    void done(int result) override;

private:
    QPushButton *pushButton1_;
    QRadioButton *printOp1_;
    QRadioButton *printOp2_;
    QPushButton *pushButton2_;
    QRadioButton *printOp3_;
};

// The open dialog, or a fresh one from its design when none is open.
Options1 *Options1Instance();
bool IsOptions1Open();
// Closes the dialog when it is open.
void CloseOptions1();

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
Options1 *ShowOptions1(OptionsSetUp setUp);

}  // namespace veltrona
