// The Chi-Square Test of Independence in the opened main window, as the user
// runs it: choose the procedure, type the counts into the form, press
// Calculate, and find the report in the log and the result box over the grid.
#include "app/Startup.h"
#include "base/SharedState.h"
#include "output/OutputState.h"
#include "ui/main_window/MainWindowHooks.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include "FormWindowDriver.h"
#include "GuiTestMain.h"

#include <QtTest>

using namespace veltrona;
using namespace veltrona::testing;

// Qt Test calls init before and cleanup after each test function, so every test starts with a
// freshly opened main window and a fresh recording user.
class ChiSquareIndependenceWindowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void typed_counts_give_the_log_entry_and_the_result_box();

private:
    // A QPointer turns null once the window it tracks is destroyed, so closing it elsewhere leaves
    // no dangling pointer here.
    QPointer<MainWindow> window;
    RecordingUser user;
};

void ChiSquareIndependenceWindowTest::init()
{
    // The user is reset before the window is shown, so messages recorded in an earlier test cannot
    // reach the final isEmpty check.
    user = RecordingUser();
    ShowMainWindow(window, &user);
}

void ChiSquareIndependenceWindowTest::cleanup()
{
    CloseMainWindow(window);
}

void ChiSquareIndependenceWindowTest::typed_counts_give_the_log_entry_and_the_result_box()
{
    ChooseProcedure(*window, ProcChiSquareIndependence);
    // The cells are typed only after the shared state shows that this procedure is current.
    QCOMPARE(Shared().CurrentProcedure, int(ProcChiSquareIndependence));
    // Row totals are 30, 30 and 40, column totals 25, 30 and 45, and N is 100. Cell (1,1) then
    // expects 30 × 25 / 100 = 7.5 and adds (20 − 7.5)² / 7.5 ≈ 20.833. The nine terms sum to
    // 52.037, with DF = (3 − 1)(3 − 1) = 4.
    const char *counts[3][3] = {{"20", "5", "5"}, {"5", "15", "10"}, {"0", "10", "30"}};
    for (int k = 0; k < 3; ++k) {
        for (int l = 0; l < 3; ++l) {
            // The counts land in grid rows 3 to 5 and columns 2 to 4.
            TypeIntoCell(*window, k + 3, l + 2, QString::fromLatin1(counts[k][l]));
            // Stopping at the first failed cell keeps later steps from adding failures that only
            // follow from it.
            if (QTest::currentTestFailed())
                return;
        }
    }
    PressCalculate(*window);

    QCOMPARE(LogState().OutputLogCount, 1);
    QCOMPARE(window->LogList()->item(0, 0)->text(), QStringLiteral("Chi-Square"));
    const QString report = LogState().LogTexts[0];
    QVERIFY(report.startsWith(QStringLiteral("Crosstabulation\n")));
    // The first typed row appears with its total of 20 + 5 + 5 = 30.
    QVERIFY(report.contains(QStringLiteral("\nGroup 1      |       20|        5|        5|       30\n")));
    // The output viewer shows exactly the text stored in the log.
    QCOMPARE(window->Output()->toPlainText(), report);
    QVERIFY(window->ResultBox()->isVisible());
    QCOMPARE(window->ResultBox()->text(), QStringLiteral("Chi-square            Value      DF        p < \n")
                                              + QString(47, u'-') + u'\n'
                                              + QStringLiteral("Pearson              52.037       4      0.000\n"));
    QCOMPARE(window->StatusLine()->text(), QStringLiteral("Ready- Results are available in the Output Viewer."));
    // An empty record means no message box was raised during the run.
    QVERIFY(user.messages.isEmpty());
}

VELTRONA_GUI_TEST_MAIN(ChiSquareIndependenceWindowTest)
#include "ChiSquareIndependenceWindowTest.moc"
