/*
 * Drives the single choice dialog through Qt Test. Each slot shows the dialog under one
 * OptionsSetUp and then checks its title, captions, height, checked choice and the LogState flags
 * it leaves. Other slots click Continue, Cancel or a choice and read what the fake prompts and
 * fake data exchange recorded. init clears the output modules, installs fresh fakes and builds a
 * ViewerWindow before each slot. cleanup drops the window and unhooks the fakes. ShowChoiceDialog
 * hands back the open instance while it lives, so slots end by closing it and flushing deferred
 * deletes.
 */
#include "ViewerTestSupport.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace veltrona;
using namespace veltrona::test;

// OptionsSetUp has to be a declared metatype before QTest::addColumn and QFETCH can carry it as a
// data column.
Q_DECLARE_METATYPE(veltrona::OptionsSetUp)

namespace {

// Reports the checked radio button as 1, 2 or 3, testing them in that order, and 0 when none is
// checked, so a test can compare the selection as one number. A hidden third choice still counts
// if it is checked.
int CheckedChoice(ChoiceDialog *dialog)
{
    if (dialog->FirstChoice()->isChecked())
        return 1;
    if (dialog->SecondChoice()->isChecked())
        return 2;
    return dialog->ThirdChoice()->isChecked() ? 3 : 0;
}

// A point on the round indicator, which takes the click whatever the
// caption's length.
QPoint OnIndicator(QWidget *radio)
{
    // For a button 20 pixels high, as the third choice is in the design, the click lands at (6,
    // 10).
    return QPoint(6, radio->height() / 2);
}

void Close()
{
    // The deferred delete is delivered right away, so the closed dialog is destroyed before the
    // next ChoiceDialogInstance call. cancel_and_the_close_box_end_the_dialog relies on that call
    // starting again from the design.
    CloseChoiceDialog();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class ChoiceDialogTest : public QObject
{
    Q_OBJECT

private:
    // Rebuilt by init for each slot. Tests set its page to choose where Continue acts, and use its
    // logList to change the selection.
    std::unique_ptr<ViewerWindow> w;
    // Counts beeps, records file-dialog captions and hands out fileAnswers as the chosen file
    // names. It is reset per slot, so counts start at zero.
    FakePrompts prompts;
    // Collects in calls the names of the data exchange actions that Continue triggers, such as
    // "export tab".
    FakeDataExchange data;
    // Scratch directory for the files the save paths write, removed when the fixture is destroyed.
    QTemporaryDir dir;

    // A log of one report, the Output Viewer shown.
    void OneEntryOnTheOutputViewer()
    {
        // CalculationBusy is held around AddLogEntry, as during a procedure run, so the log gains
        // one entry with "report" as its text. The page is set last so that Continue acts as it
        // does on the Output Viewer.
        Shared().CalculationBusy = true;
        Shared().OutputText = "report";
        AddLogEntry("A");
        Shared().CalculationBusy = false;
        w->page = PageOutputViewer;
    }

private slots:
    void init()
    {
        // Module state left by the previous slot is cleared before new fakes are hooked in and the
        // window is built.
        ResetOutputModules();
        prompts = FakePrompts();
        data = FakeDataExchange();
        SetUserPrompts(&prompts);
        SetDataExchangeActions(&data);
        w = std::make_unique<ViewerWindow>();
    }
    void cleanup()
    {
        // The window goes first, then the hooks are cleared, so no global hook points at the fakes
        // once the slot is over.
        w.reset();
        SetUserPrompts(nullptr);
        SetDataExchangeActions(nullptr);
    }

    void a_fresh_dialog_has_its_design()
    {
        // The third choice spans y 63 to 82, which leaves 15 pixels to the 98-pixel bottom. That
        // is the margin the empty-band test allows.
        ChoiceDialog *d = ChoiceDialogInstance();
        QCOMPARE(d->windowTitle(), QString("Print Options"));
        QCOMPARE(d->size(), QSize(282, 98));
        QCOMPARE(d->ContinueButton()->text(), QString("Continue"));
        QCOMPARE(d->CancelButton()->text(), QString("Cancel"));
        QCOMPARE(d->FirstChoice()->text(), QString("All"));
        QCOMPARE(d->SecondChoice()->text(), QString("Selected Output"));
        QCOMPARE(d->ThirdChoice()->text(), QString("Veltrona Data File"));
        QCOMPARE(CheckedChoice(d), 1);
        QVERIFY(!d->ThirdChoice()->isHidden());
        QCOMPARE(d->ThirdChoice()->geometry(), QRect(18, 63, 135, 20));
        QVERIFY(!d->isModal());
        // A small fixed window: a title and its close button, nothing to
        // minimise or maximise.
        QCOMPARE(d->minimumSize(), d->maximumSize());
        QVERIFY(d->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(ChoiceDialogInstance(), d);
        Close();
    }

    // One row per OptionsSetUp gives the expected title and captions, and whether the third choice
    // shows, with the height that follows: 98 with it, 70 without. It also gives the LogState
    // values the set-up must leave: mode 0 for output, 1 for export and 2 for load. Print is true
    // only for the two print set-ups, and OptionsAllOutput follows print in every row.
    void set_ups_data()
    {
        QTest::addColumn<OptionsSetUp>("setUp");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("thirdShown");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("print");
        QTest::addColumn<bool>("allOutput");

        QTest::newRow("Save on Statistical Tools")
            << OptionsSetUp::ExportData << "Save Options" << "Tab Delimited" << "Comma Delimited" << false << 70 << 1 << false << false;
        QTest::newRow("Save on Output Viewer")
            << OptionsSetUp::SaveOutput << "Save Options" << "All" << "Selected Output" << false << 70 << 0 << false << false;
        QTest::newRow("Open on Statistical Tools")
            << OptionsSetUp::LoadData << "Load Data" << "Tab Delimited" << "Comma Delimited" << true << 98 << 2 << false << false;
        QTest::newRow("Data Manager's Open")
            << OptionsSetUp::LoadDataFromManager << "Load Data" << "Tab Delimited" << "Comma Delimited" << true << 98 << 2 << false << false;
        QTest::newRow("Print on Output Viewer")
            << OptionsSetUp::PrintOutput << "Print Options" << "All" << "Selected Output" << false << 70 << 0 << true << true;
        QTest::newRow("File > Print Output")
            << OptionsSetUp::PrintOutputMenu << "Print Options" << "All" << "Selected Output" << false << 70 << 0 << true << true;
        QTest::newRow("File > Save Output as")
            << OptionsSetUp::SaveOutputMenu << "Save Output" << "All" << "Selected Output" << true << 98 << 0 << false << false;
        QTest::newRow("Yes to the save question")
            << OptionsSetUp::SaveOutputOnClose << "Save Options" << "All" << "Selected Output" << false << 70 << 0 << false << false;
    }

    void set_ups()
    {
        QFETCH(OptionsSetUp, setUp);
        QFETCH(int, mode);
        QFETCH(bool, print);
        // Flags left by an earlier caller, which each set-up must override.
        LogState().OptionsMode = (mode + 1) % 3;
        LogState().OptionsPrint = !print;
        // For a load row (mode 2), OptionsMode starts at (2 + 1) % 3 = 0 and OptionsPrint starts
        // at true, so only a set-up that writes both flags passes.
        ChoiceDialog *d = ShowChoiceDialog(setUp);
        QTEST(d->windowTitle(), "title");
        QTEST(d->FirstChoice()->text(), "first");
        QTEST(d->SecondChoice()->text(), "second");
        QTEST(!d->ThirdChoice()->isHidden(), "thirdShown");
        QTEST(d->height(), "height");
        QCOMPARE(LogState().OptionsMode, mode);
        QCOMPARE(LogState().OptionsPrint, print);
        QTEST(LogState().OptionsAllOutput, "allOutput");
        // A fresh dialog starts on the first choice under every set-up.
        QCOMPARE(CheckedChoice(d), 1);
        QVERIFY(d->isVisible());
        QVERIFY(!d->isModal());
        Close();
    }

    // Showing a set-up on a dialog that is already open rearranges the same widget, and the new
    // set-up decides the checked choice. Print and Save Output as go back to the first choice, and
    // a hidden third choice gives way to the first. A toolbar save keeps a checked second choice.
    void a_set_up_on_an_open_dialog_marks_the_choice_acted_on()
    {
        // Left open as "Load Data" with the second choice, then Print Output.
        ChoiceDialog *d = ShowChoiceDialog(OptionsSetUp::LoadData);
        d->SecondChoice()->setChecked(true);
        // The same pointer comes back, because the open dialog is rearranged rather than replaced.
        QCOMPARE(ShowChoiceDialog(OptionsSetUp::PrintOutputMenu), d);
        QCOMPARE(d->windowTitle(), QString("Print Options"));
        QCOMPARE(d->FirstChoice()->text(), QString("All"));
        QCOMPARE(d->SecondChoice()->text(), QString("Selected Output"));
        // The print set-up sets OptionsAllOutput, which matches the first choice being checked
        // again.
        QVERIFY(LogState().OptionsAllOutput);
        QCOMPARE(CheckedChoice(d), 1);

        // A third choice that a set-up hides gives way to the first.
        ShowChoiceDialog(OptionsSetUp::LoadData);
        d->ThirdChoice()->setChecked(true);
        ShowChoiceDialog(OptionsSetUp::ExportData);
        QVERIFY(d->ThirdChoice()->isHidden());
        QCOMPARE(CheckedChoice(d), 1);

        // Save Output as keeps the layout it finds but never a selected third choice.
        ShowChoiceDialog(OptionsSetUp::LoadData);
        d->ThirdChoice()->setChecked(true);
        ShowChoiceDialog(OptionsSetUp::SaveOutputMenu);
        // The height stays at the 98 it found after Load Data, even though the checked choice
        // moved back to the first.
        QCOMPARE(d->height(), 98);
        QCOMPARE(CheckedChoice(d), 1);

        // Save on the toolbar keeps a chosen "Selected Output".
        d->SecondChoice()->setChecked(true);
        ShowChoiceDialog(OptionsSetUp::SaveOutput);
        // SaveOutput leaves the second choice checked rather than resetting it.
        QCOMPARE(CheckedChoice(d), 2);
        Close();
    }

    // Crosses each of the eight set-ups with three starting states, giving 24 rows: a fresh
    // dialog, one left open with three choices (LoadData), and one left open with two
    // (ExportData). The set-up travels as an int so that -1 can stand for a fresh dialog.
    void a_hidden_choice_leaves_no_empty_band_data()
    {
        QTest::addColumn<OptionsSetUp>("setUp");
        QTest::addColumn<int>("leftOpenAs");  // -1: a fresh dialog
        const std::pair<OptionsSetUp, const char *> setUps[] = {
            {OptionsSetUp::ExportData, "export"},
            {OptionsSetUp::SaveOutput, "save"},
            {OptionsSetUp::LoadData, "load"},
            {OptionsSetUp::LoadDataFromManager, "manager's load"},
            {OptionsSetUp::PrintOutput, "print"},
            {OptionsSetUp::PrintOutputMenu, "print menu"},
            {OptionsSetUp::SaveOutputMenu, "save menu"},
            {OptionsSetUp::SaveOutputOnClose, "save question"},
        };
        for (const auto &[setUp, name] : setUps) {
            QTest::newRow(QByteArray(name) + ", fresh") << setUp << -1;
            QTest::newRow(QByteArray(name) + ", after three choices") << setUp << int(OptionsSetUp::LoadData);
            QTest::newRow(QByteArray(name) + ", after two choices") << setUp << int(OptionsSetUp::ExportData);
        }
    }

    // Finds the lowest edge of any control visible to the dialog and checks that the dialog's
    // bottom sits at most 15 pixels below it. A set-up that hides the third choice must therefore
    // also shrink the window.
    void a_hidden_choice_leaves_no_empty_band()
    {
        QFETCH(OptionsSetUp, setUp);
        QFETCH(int, leftOpenAs);
        // A negative row value skips the earlier set-up. Otherwise the int is turned back into the
        // enum.
        if (leftOpenAs >= 0)
            ShowChoiceDialog(OptionsSetUp(leftOpenAs));
        ChoiceDialog *d = ShowChoiceDialog(setUp);
        int lowest = 0;
        // Only direct children are counted, so the parts inside buttons are ignored. isVisibleTo
        // leaves out the hidden third choice.
        for (QWidget *control : d->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // bottom() is the last pixel row, so adding 1 gives the first row below it. A control
            // at y 63 that is 20 high ends at 82 and yields 83.
            if (control->isVisibleTo(d))
                lowest = std::max(lowest, control->geometry().bottom() + 1);
        }
        // The design's margin under its lowest control: 15 under the third
        // choice (98 high), 10 under Cancel (70 high). Nothing is cut either.
        QVERIFY2(d->height() - lowest <= 15, qPrintable(QStringLiteral("%1 pixels below the lowest control")
                                                             .arg(d->height() - lowest)));
        QVERIFY(lowest <= d->height());
        // The height is tied to the third choice's visibility, 70 hidden and 98 shown, whatever
        // layout was left open before.
        QCOMPARE(d->height(), d->ThirdChoice()->isHidden() ? 70 : 98);
        Close();
    }

    // An action registered with SetAfterSave under the save-question set-up is dropped once
    // another set-up is shown. The save that follows writes the file but never runs the action.
    void a_new_set_up_drops_the_action_waiting_for_a_save()
    {
        OneEntryOnTheOutputViewer();
        int actions = 0;
        ChoiceDialog *d = ShowChoiceDialog(OptionsSetUp::SaveOutputOnClose);
        d->SetAfterSave([&actions] { ++actions; });
        QCOMPARE(ShowChoiceDialog(OptionsSetUp::SaveOutput), d);
        // fileAnswers supplies the path the file dialog would return, so Continue writes into the
        // temporary directory.
        prompts.fileAnswers = {dir.filePath("out.txt")};
        QTest::mouseClick(d->ContinueButton(), Qt::LeftButton);
        QVERIFY(QFile::exists(dir.filePath("out.txt")));
        QCOMPARE(actions, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The test clicks on the indicators. The second choice clears OptionsAllOutput and the first
    // sets it. The third choice, once forced visible, leaves the flag as the first choice left it.
    void clicking_a_choice_sets_OptionsAllOutput()
    {
        ChoiceDialog *d = ShowChoiceDialog(OptionsSetUp::PrintOutput);
        QTest::mouseClick(d->SecondChoice(), Qt::LeftButton, {}, OnIndicator(d->SecondChoice()));
        QVERIFY(!LogState().OptionsAllOutput);
        QTest::mouseClick(d->FirstChoice(), Qt::LeftButton, {}, OnIndicator(d->FirstChoice()));
        QVERIFY(LogState().OptionsAllOutput);
        // The print set-up hides the third choice, so it is shown by hand to make it clickable.
        d->ThirdChoice()->show();
        QTest::mouseClick(d->ThirdChoice(), Qt::LeftButton, {}, OnIndicator(d->ThirdChoice()));
        QVERIFY(LogState().OptionsAllOutput);
        QCOMPARE(CheckedChoice(d), 3);
        Close();
    }

    void cancel_and_the_close_box_end_the_dialog()
    {
        ChoiceDialog *d = ShowChoiceDialog(OptionsSetUp::LoadData);
        // Cancel ends the dialog. The close box below does the same.
        QTest::mouseClick(d->CancelButton(), Qt::LeftButton);
        QVERIFY(!IsChoiceDialogOpen());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        d = ShowChoiceDialog(OptionsSetUp::LoadData);
        d->close();
        QVERIFY(!IsChoiceDialogOpen());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // The title, caption and 98 height are the design's own, so the Load Data set-up of the
        // closed dialog did not carry over to the new instance.
        d = ChoiceDialogInstance();
        QCOMPARE(d->windowTitle(), QString("Print Options"));
        QCOMPARE(d->FirstChoice()->text(), QString("All"));
        QCOMPARE(d->height(), 98);
        Close();
    }

    // Each row gives a set-up, the choice to check, the window page and the data exchange calls
    // Continue must make. The pages, as the row names give them, are 0 for Statistical Tools, 1
    // for Decision Tools and 2 for the Output Viewer. Export closes the dialog and load leaves it
    // open. A set-up on a page that does not serve it makes no call and stays open.
    void continue_dispatch_data()
    {
        QTest::addColumn<OptionsSetUp>("setUp");
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("stillOpen");

        const QStringList none;
        QTest::newRow("export, first") << OptionsSetUp::ExportData << 1 << 0 << QStringList{"export tab"} << false;
        QTest::newRow("export, second") << OptionsSetUp::ExportData << 2 << 0 << QStringList{"export csv"} << false;
        QTest::newRow("load, first") << OptionsSetUp::LoadData << 1 << 0 << QStringList{"import tab"} << true;
        QTest::newRow("load, second") << OptionsSetUp::LoadData << 2 << 0 << QStringList{"import csv"} << true;
        QTest::newRow("load, third") << OptionsSetUp::LoadData << 3 << 0 << QStringList{"system file"} << true;
        QTest::newRow("print set-up on Statistical Tools") << OptionsSetUp::PrintOutput << 1 << 0 << none << true;
        QTest::newRow("export set-up on Decision Tools") << OptionsSetUp::ExportData << 1 << 1 << none << true;
        QTest::newRow("export set-up on Output Viewer") << OptionsSetUp::ExportData << 1 << 2 << none << true;
        QTest::newRow("load set-up on Output Viewer") << OptionsSetUp::LoadData << 1 << 2 << none << true;
    }

    void continue_dispatch()
    {
        QFETCH(OptionsSetUp, setUp);
        QFETCH(int, choice);
        QFETCH(int, page);
        ChoiceDialog *d = ShowChoiceDialog(setUp);
        (choice == 1 ? d->FirstChoice() : choice == 2 ? d->SecondChoice() : d->ThirdChoice())->setChecked(true);
        // The page is set after the dialog is shown, so Continue acts on the page that holds at
        // the click.
        w->page = page;
        QTest::mouseClick(d->ContinueButton(), Qt::LeftButton);
        QTEST(data.calls, "calls");
        QTEST(IsChoiceDialogOpen(), "stillOpen");
        // None of these paths asks for a file name.
        QVERIFY(prompts.fileCaptions.isEmpty());
        Close();
    }

    // On the Output Viewer with All checked, Save Output as writes the file and closes the dialog.
    // With Selected Output checked and nothing selected, Continue beeps, writes nothing, leaves
    // OutputChanged set and still closes.
    void continue_on_the_Output_Viewer_saves_by_the_second_choice_and_closes()
    {
        OneEntryOnTheOutputViewer();

        ChoiceDialog *d = ShowChoiceDialog(OptionsSetUp::SaveOutputMenu);
        LogState().OptionsAllOutput = false;  // saving reads the choice, not this flag
        prompts.fileAnswers = {dir.filePath("out.txt")};
        QTest::mouseClick(d->ContinueButton(), Qt::LeftButton);
        // The file dialog is asked once, captioned with the set-up's title.
        QCOMPARE(prompts.fileCaptions, QStringList{"Save Output"});
        QVERIFY(QFile::exists(dir.filePath("out.txt")));
        QVERIFY(!IsChoiceDialogOpen());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // "Selected Output" with nothing selected: a beep, no file, closed.
        d = ShowChoiceDialog(OptionsSetUp::SaveOutput);
        d->SecondChoice()->setChecked(true);
        w->logList->clearSelection();
        Shared().OutputChanged = true;
        QTest::mouseClick(d->ContinueButton(), Qt::LeftButton);
        QCOMPARE(prompts.beeps, 1);
        // The caption count is still one, because the second Continue never reached the file
        // dialog.
        QCOMPARE(prompts.fileCaptions.size(), 1);
        // Nothing was saved, so the unsaved-output flag stays set.
        QVERIFY(Shared().OutputChanged);
        QVERIFY(!IsChoiceDialogOpen());
    }

    // The fake printer dialog declines, so Continue asks it once and the options dialog stays
    // open.
    void continue_for_printing_leaves_the_dialog_open_when_the_printer_dialog_is_cancelled()
    {
        FakePrinterDialog printer;
        printer.confirm = false;
        SetPrinterDialog(&printer);
        OneEntryOnTheOutputViewer();
        ChoiceDialog *d = ShowChoiceDialog(OptionsSetUp::PrintOutput);
        QTest::mouseClick(d->ContinueButton(), Qt::LeftButton);
        QCOMPARE(printer.asked, 1);
        QVERIFY(IsChoiceDialogOpen());
        // The hook is cleared before the local fake goes out of scope.
        SetPrinterDialog(nullptr);
        Close();
    }
};

// Called from the shared GUI test main, which owns the QApplication. It returns qExec's result,
// which is nonzero when a slot fails.
int RunChoiceDialogTests(int argc, char **argv)
{
    ChoiceDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ChoiceDialogTest.moc"
