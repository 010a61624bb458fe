// Diagnostic Test Accuracy and Chi-Square Goodness of Fit in the opened main
// window, as the user runs them: choose the procedure, type into the grid,
// press Calculate, answer the message boxes.
#include "app/Startup.h"
#include "base/SharedState.h"
#include "output/OutputState.h"
#include "ui/main_window/MainWindowHooks.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include "FormWindowDriver.h"
#include "GuiTestMain.h"

#include <QtTest>

using namespace veltrona;
using namespace veltrona::testing;

namespace {

// Notes, with each message box, the grand total the grid shows behind it.
class TotalWatchingUser : public RecordingUser
{
public:
    // Read at the moment each message box appears; the accuracy test expects 180 here, the sum 80
    // + 10 + 0 + 90 of its four typed counts, so the total must be on screen before the message.
    QStringList totalsSeen;
    void Message(const QString &text, QWidget *parent) override
    {
        totalsSeen << SumGridCells().Text(6, 3);
        RecordingUser::Message(text, parent);
    }
};

}  // namespace

// Each test opens a fresh main window in init and closes it in cleanup, with user answering its
// message boxes.
class AccuracyAndFitWindowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void goodness_of_fit_writes_its_residuals_as_one_change();
    void accuracy_shows_its_message_then_the_measures();

private:
    QPointer<MainWindow> window;
    TotalWatchingUser user;
};

void AccuracyAndFitWindowTest::init()
{
    // Reset so messages and totals from an earlier test never reach the next one.
    user = TotalWatchingUser();
    ShowMainWindow(window, &user);
}

void AccuracyAndFitWindowTest::cleanup()
{
    CloseMainWindow(window);
}

void AccuracyAndFitWindowTest::goodness_of_fit_writes_its_residuals_as_one_change()
{
    ChooseProcedure(*window, ProcGoodnessOfFit);
    QCOMPARE(Shared().CurrentProcedure, int(ProcGoodnessOfFit));
    const char *cells[3][2] = {{"20", "25"}, {"30", "25"}, {"50", "50"}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            TypeIntoCell(*window, row + 1, column + 1, QString::fromLatin1(cells[row][column]));
            // TypeIntoCell records its own failures; returning at once avoids pressing Calculate
            // on a half-filled grid.
            if (QTest::currentTestFailed())
                return;
        }
    }
    // Save and Copy are disabled first, so their enabled state afterwards shows that the run
    // turned them on.
    window->Toolbar()->SaveButton->setEnabled(false);
    window->Toolbar()->CopyButton->setEnabled(false);
    // Attached just before Calculate, so only the run's dataChanged signals are counted.
    QSignalSpy changes(window->SumGrid()->model(), &QAbstractItemModel::dataChanged);
    PressCalculate(*window);

    // One dataChanged whose range covers rows 1 to 3 of column 3: the residuals arrive as a single
    // change.
    QCOMPARE(changes.size(), 1);
    const QModelIndex topLeft = changes[0][0].toModelIndex();
    const QModelIndex bottomRight = changes[0][1].toModelIndex();
    QVERIFY(topLeft.row() <= 1 && topLeft.column() <= 3);
    QVERIFY(bottomRight.row() >= 3 && bottomRight.column() >= 3);
    // The first residual is (20 − 25) / √25 = −1.00; chi-square is 25/25 + 25/25 + 0 = 2 on 2
    // degrees of freedom, whose p is e^−1 = .3679.
    QCOMPARE(window->SumGrid()->model()->index(1, 3).data().toString(), QStringLiteral("-1.00"));
    QCOMPARE(window->SumGrid()->model()->index(8, 6).data().toString(), QStringLiteral(".3679"));

    QCOMPARE(LogState().OutputLogCount, 1);
    QCOMPARE(window->LogList()->item(0, 0)->text(), QStringLiteral("Goodness of Fit"));
    // The results go into the grid, so the result box stays hidden and no message is shown.
    QVERIFY(!window->ResultBox()->isVisible());
    QVERIFY(window->Toolbar()->SaveButton->isEnabled());
    QVERIFY(window->Toolbar()->CopyButton->isEnabled());
    QVERIFY(user.messages.isEmpty());
}

void AccuracyAndFitWindowTest::accuracy_shows_its_message_then_the_measures()
{
    // Specificity is 80 / (80 + 0) = 1.000, so the positive likelihood ratio would divide by 1 − 1
    // = 0; the run warns once, prints unk, and still logs and shows the rest. Sensitivity 90 / (90
    // + 10) = 0.900 gives a negative likelihood ratio of (1 − 0.900) / 1.000 = 0.100.
    ChooseProcedure(*window, ProcDiagnosticAccuracy);
    QCOMPARE(Shared().CurrentProcedure, int(ProcDiagnosticAccuracy));
    TypeIntoCell(*window, 4, 1, QStringLiteral("80"));
    TypeIntoCell(*window, 4, 2, QStringLiteral("10"));
    TypeIntoCell(*window, 5, 1, QStringLiteral("0"));
    TypeIntoCell(*window, 5, 2, QStringLiteral("90"));
    if (QTest::currentTestFailed())
        return;
    PressCalculate(*window);

    QCOMPARE(user.messages,
             QStringList{QStringLiteral("Sensitivity must be greater than 0 and specificity must be less than 1 to "
                                        "compute a positive likelihood ratio.")});
    // The grand total was already written when the message appeared.
    QCOMPARE(user.totalsSeen, QStringList{QStringLiteral("180")});
    QCOMPARE(LogState().OutputLogCount, 1);
    QCOMPARE(window->LogList()->item(0, 0)->text(), QStringLiteral("Accuracy"));
    QVERIFY(window->ResultBox()->isVisible());
    QCOMPARE(window->ResultBox()->text(), QStringLiteral("Diagnostic Accuracy\n\n"
                                                         "Sensitivity                   0.900\n"
                                                         "Specificity                   1.000\n"
                                                         "Positive Predictive Value     1.000\n"
                                                         "Negative Predictive Value     0.889\n"
                                                         "Positive Likelihood Ratio   unk\n"
                                                         "Negative Likelihood Ratio     0.100\n"));
}

VELTRONA_GUI_TEST_MAIN(AccuracyAndFitWindowTest)
#include "AccuracyAndFitWindowTest.moc"
