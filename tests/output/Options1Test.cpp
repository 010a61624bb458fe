/*
 * Checks the Options1 dialog through Qt Test. Each slot opens it with ShowOptions1 under an
 * OptionsSetUp and then compares the title, captions, height, checked PrintOp and LogState flags.
 * Other slots click PushButton1 (Continue), PushButton2 (Cancel) or a choice and read what the
 * fake prompts and fake data exchange recorded. init resets the output modules, installs fresh
 * fakes and builds a ViewerWindow before each slot, and cleanup undoes this. Slots close the
 * dialog and flush deferred deletes so the next slot starts from a fresh instance.
 */
#include "ViewerTestSupport.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace veltrona;
using namespace veltrona::test;

// OptionsSetUp has to be a declared metatype before it can be used as a QTest data column and read
// with QFETCH.
Q_DECLARE_METATYPE(veltrona::OptionsSetUp)

namespace {

// Maps the checked PrintOp to 1, 2 or 3, testing them in order, and returns 0 when none is
// checked. A hidden PrintOp3 still counts if it is checked.
int CheckedChoice(Options1 *dialog)
{
    if (dialog->PrintOp1()->isChecked())
        return 1;
    if (dialog->PrintOp2()->isChecked())
        return 2;
    return dialog->PrintOp3()->isChecked() ? 3 : 0;
}

// A point on the round indicator, which takes the click whatever the
// caption's length.
QPoint OnIndicator(QWidget *radio)
{
    // For the 20-pixel-high PrintOp3 the click lands at (6, 10).
    return QPoint(6, radio->height() / 2);
}

void Close()
{
    // Flushing deferred deletes destroys the closed dialog now, so a later Options1Instance call
    // builds it again from the design.
    CloseOptions1();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class Options1Test : public QObject
{
    Q_OBJECT

private:
    // Rebuilt per slot. Tests set page to choose where Continue acts and clear logList's
    // selection.
    std::unique_ptr<ViewerWindow> w;
    // Counts beeps, records file-dialog captions and answers file dialogs from fileAnswers.
    FakePrompts prompts;
    // Records in calls the names of the data exchange actions Continue triggers.
    FakeDataExchange data;
    // Target directory for files written by the save paths.
    QTemporaryDir dir;

private slots:
    void init()
    {
        // Module state from the previous slot is cleared before the fakes are hooked in and the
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
        // The window is dropped before the hooks are cleared, so no hook outlives the slot.
        w.reset();
        SetUserPrompts(nullptr);
        SetDataExchangeActions(nullptr);
    }

    void a_fresh_dialog_has_its_design()
    {
        // The instance comes without a set-up: the design's title and captions, 282 by 98, the
        // first choice checked, and the same object on a second request.
        Options1 *d = Options1Instance();
        QCOMPARE(d->windowTitle(), QString("Print Options"));
        QCOMPARE(d->size(), QSize(282, 98));
        QCOMPARE(d->PushButton1()->text(), QString("Continue"));
        QCOMPARE(d->PushButton2()->text(), QString("Cancel"));
        QCOMPARE(d->PrintOp1()->text(), QString("All"));
        QCOMPARE(d->PrintOp2()->text(), QString("Selected Output"));
        QCOMPARE(d->PrintOp3()->text(), QString("Pellora Data File"));
        QCOMPARE(CheckedChoice(d), 1);
        QVERIFY(!d->PrintOp3()->isHidden());
        QCOMPARE(d->PrintOp3()->geometry(), QRect(18, 63, 135, 20));
        QVERIFY(!d->isModal());
        QCOMPARE(Options1Instance(), d);
        Close();
    }

    // One row per set-up gives the expected title, captions, third-choice visibility and height.
    // It also gives the OptionsMode the set-up must leave: 0 for output, 1 for export and 2 for
    // load. OptionsPrint and OptionsAllOutput are true only for the two print set-ups.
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
            << OptionsSetUp::SaveOutputOnClose << "Save Options" << "All" << "Selected Output" << false << 98 << 0 << false << false;
    }

    void set_ups()
    {
        QFETCH(OptionsSetUp, setUp);
        QFETCH(int, mode);
        QFETCH(bool, print);
        // Flags left by an earlier caller, which each set-up must override.
        LogState().OptionsMode = (mode + 1) % 3;
        // For an export row (mode 1), OptionsMode starts at 2 and OptionsPrint starts at true, so
        // the set-up has to write both for the checks below to pass.
        LogState().OptionsPrint = !print;
        Options1 *d = ShowOptions1(setUp);
        QTEST(d->windowTitle(), "title");
        QTEST(d->PrintOp1()->text(), "first");
        QTEST(d->PrintOp2()->text(), "second");
        QTEST(!d->PrintOp3()->isHidden(), "thirdShown");
        QTEST(d->height(), "height");
        QCOMPARE(LogState().OptionsMode, mode);
        QCOMPARE(LogState().OptionsPrint, print);
        QTEST(LogState().OptionsAllOutput, "allOutput");
        // A fresh dialog starts on PrintOp1 under every set-up.
        QCOMPARE(CheckedChoice(d), 1);
        QVERIFY(d->isVisible());
        QVERIFY(!d->isModal());
        Close();
    }

    // Showing a set-up on an open Options1 reuses the widget. The print and Save Output as set-ups
    // return to PrintOp1, and so does a set-up that hides a checked PrintOp3. SaveOutput keeps a
    // checked PrintOp2.
    void a_set_up_on_an_open_dialog_marks_the_choice_acted_on()
    {
        // Left open as "Load Data" with the second choice, then Print Output.
        Options1 *d = ShowOptions1(OptionsSetUp::LoadData);
        d->PrintOp2()->setChecked(true);
        // The same pointer comes back, so the open dialog is rearranged rather than replaced.
        QCOMPARE(ShowOptions1(OptionsSetUp::PrintOutputMenu), d);
        QCOMPARE(d->windowTitle(), QString("Print Options"));
        QCOMPARE(d->PrintOp1()->text(), QString("All"));
        QCOMPARE(d->PrintOp2()->text(), QString("Selected Output"));
        QVERIFY(LogState().OptionsAllOutput);
        QCOMPARE(CheckedChoice(d), 1);

        // A third choice that a set-up hides gives way to the first.
        ShowOptions1(OptionsSetUp::LoadData);
        d->PrintOp3()->setChecked(true);
        ShowOptions1(OptionsSetUp::ExportData);
        QVERIFY(d->PrintOp3()->isHidden());
        QCOMPARE(CheckedChoice(d), 1);

        // Save Output as keeps the layout it finds but never a selected third choice.
        ShowOptions1(OptionsSetUp::LoadData);
        d->PrintOp3()->setChecked(true);
        ShowOptions1(OptionsSetUp::SaveOutputMenu);
        // The 98 height left by Load Data stays, though the check moved back to PrintOp1.
        QCOMPARE(d->height(), 98);
        QCOMPARE(CheckedChoice(d), 1);

        // Save on the toolbar keeps a chosen "Selected Output".
        d->PrintOp2()->setChecked(true);
        ShowOptions1(OptionsSetUp::SaveOutput);
        QCOMPARE(CheckedChoice(d), 2);
        Close();
    }

    // Clicking on the indicators: PrintOp2 clears OptionsAllOutput, PrintOp1 sets it, and
    // PrintOp3, shown by hand because print hides it, leaves the flag set.
    void clicking_a_choice_sets_OptionsAllOutput()
    {
        Options1 *d = ShowOptions1(OptionsSetUp::PrintOutput);
        QTest::mouseClick(d->PrintOp2(), Qt::LeftButton, {}, OnIndicator(d->PrintOp2()));
        QVERIFY(!LogState().OptionsAllOutput);
        QTest::mouseClick(d->PrintOp1(), Qt::LeftButton, {}, OnIndicator(d->PrintOp1()));
        QVERIFY(LogState().OptionsAllOutput);
        d->PrintOp3()->show();
        QTest::mouseClick(d->PrintOp3(), Qt::LeftButton, {}, OnIndicator(d->PrintOp3()));
        QVERIFY(LogState().OptionsAllOutput);
        QCOMPARE(CheckedChoice(d), 3);
        Close();
    }

    void cancel_and_the_close_box_end_the_dialog()
    {
        Options1 *d = ShowOptions1(OptionsSetUp::LoadData);
        // PushButton2 is the Cancel button and ends the dialog. close() below does the same.
        QTest::mouseClick(d->PushButton2(), Qt::LeftButton);
        QVERIFY(!IsOptions1Open());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        d = ShowOptions1(OptionsSetUp::LoadData);
        d->close();
        QVERIFY(!IsOptions1Open());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // After both closes and the flush, a new instance has the design's title, captions and 98
        // height, not those of the Load Data set-up.
        d = Options1Instance();
        QCOMPARE(d->windowTitle(), QString("Print Options"));
        QCOMPARE(d->PrintOp1()->text(), QString("All"));
        QCOMPARE(d->height(), 98);
        Close();
    }

    // Each row pairs a set-up, the PrintOp to check and a page with the data exchange calls
    // expected from Continue. Export calls close the dialog and load calls leave it open. A set-up
    // on a page that does not serve it calls nothing and stays open.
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
        Options1 *d = ShowOptions1(setUp);
        (choice == 1 ? d->PrintOp1() : choice == 2 ? d->PrintOp2() : d->PrintOp3())->setChecked(true);
        // The page is set after the dialog is shown, so Continue acts on the page that holds at
        // the click.
        w->page = page;
        QTest::mouseClick(d->PushButton1(), Qt::LeftButton);
        QTEST(data.calls, "calls");
        QTEST(IsOptions1Open(), "stillOpen");
        // No row asks for a file name.
        QVERIFY(prompts.fileCaptions.isEmpty());
        Close();
    }

    void continue_on_the_Output_Viewer_saves_by_the_second_choice_and_closes()
    {
        // One report entry is added while CalculationBusy is held, then the Output Viewer page is
        // chosen, so Continue saves the log.
        Shared().CalculationBusy = true;
        Shared().OutputText = "report";
        AddLogEntry("A");
        Shared().CalculationBusy = false;
        w->page = PageOutputViewer;

        Options1 *d = ShowOptions1(OptionsSetUp::SaveOutputMenu);
        LogState().OptionsAllOutput = false;  // saving reads the choice, not this flag
        prompts.fileAnswers = {dir.filePath("out.txt")};
        QTest::mouseClick(d->PushButton1(), Qt::LeftButton);
        // The file dialog is asked once, captioned with the set-up's title.
        QCOMPARE(prompts.fileCaptions, QStringList{"Save Output"});
        QVERIFY(QFile::exists(dir.filePath("out.txt")));
        QVERIFY(!IsOptions1Open());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // "Selected Output" with nothing selected: a beep, no file, closed.
        d = ShowOptions1(OptionsSetUp::SaveOutput);
        d->PrintOp2()->setChecked(true);
        w->logList->clearSelection();
        Shared().OutputChanged = true;
        QTest::mouseClick(d->PushButton1(), Qt::LeftButton);
        // Selected Output with nothing selected gives one beep and no second file dialog.
        QCOMPARE(prompts.beeps, 1);
        QCOMPARE(prompts.fileCaptions.size(), 1);
        // Nothing was saved, so OutputChanged stays set.
        QVERIFY(Shared().OutputChanged);
        QVERIFY(!IsOptions1Open());
    }

    // The fake printer dialog declines, so Continue asks it once and Options1 stays open.
    void continue_for_printing_leaves_the_dialog_open_when_the_printer_dialog_is_cancelled()
    {
        FakePrinterDialog printer;
        printer.confirm = false;
        SetPrinterDialog(&printer);
        Shared().CalculationBusy = true;
        Shared().OutputText = "report";
        AddLogEntry("A");
        Shared().CalculationBusy = false;
        w->page = PageOutputViewer;
        Options1 *d = ShowOptions1(OptionsSetUp::PrintOutput);
        QTest::mouseClick(d->PushButton1(), Qt::LeftButton);
        QCOMPARE(printer.asked, 1);
        QVERIFY(IsOptions1Open());
        // The hook is cleared while the local fake is still alive.
        SetPrinterDialog(nullptr);
        Close();
    }
};

// Runs every slot of Options1Test and returns qExec's failure count.
int RunOptions1Tests(int argc, char **argv)
{
    Options1Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "Options1Test.moc"
