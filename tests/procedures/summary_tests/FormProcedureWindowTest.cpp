// Form procedures in the opened main window, as the user runs them: choose
// Mean CI, type the summary values, set the confidence level and press
// Calculate, then a refused sample size; the two-sample t test from its
// two columns to its entry and result box.
#include "app/Startup.h"
#include "base/Prompts.h"
#include "base/SharedState.h"
#include "grid/GridState.h"
#include "output/OutputState.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "ui/main_window/MainToolbar.h"
#include "ui/main_window/MainWindow.h"
#include "ui/main_window/MainWindowHooks.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSlider>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include "FormWindowDriver.h"
#include "GuiTestMain.h"

#include <QtTest>

using namespace veltrona;

using FakeUser = testing::RecordingUser;

class FormProcedureWindowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void mean_ci_from_typed_values_to_the_log_and_the_result_box();
    void two_sample_t_test_from_typed_values_to_the_log_and_the_result_box();

private:
    void Choose(int procedure);
    void Type(int row, const QString &text, int column = 1);
    void Calculate();
    QPointer<MainWindow> window;
    FakeUser user;
};

void FormProcedureWindowTest::init()
{
    user = FakeUser();
    testing::ShowMainWindow(window, &user);
}

void FormProcedureWindowTest::cleanup()
{
    testing::CloseMainWindow(window);
}

void FormProcedureWindowTest::Choose(int procedure)
{
    testing::ChooseProcedure(*window, procedure);
    QCOMPARE(Shared().CurrentProcedure, procedure);
}

void FormProcedureWindowTest::Type(int row, const QString &text, int column)
{
    testing::TypeIntoCell(*window, row, column, text);
}

void FormProcedureWindowTest::Calculate()
{
    testing::PressCalculate(*window);
}

void FormProcedureWindowTest::mean_ci_from_typed_values_to_the_log_and_the_result_box()
{
    Choose(ProcMeanCI);

    Type(2, QStringLiteral("50"));
    Type(3, QStringLiteral("10"));
    Type(4, QStringLiteral("25"));
    QSlider *slider = window->ConfidenceSlider();
    slider->setFocus();
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(slider, Qt::Key_Left);
    QCOMPARE(slider->value(), 90);

    Calculate();

    // t of 24 df at 90% is 1.710882 (column 11 of the table), se 2.
    const QString interval = QStringLiteral("    90%            3.4218          46.5782          53.4218");
    QCOMPARE(LogState().OutputLogCount, 1);
    QCOMPARE(window->LogList()->item(0, 0)->text(), QStringLiteral("Mean CI"));
    const QString report = LogState().LogTexts[0];
    QVERIFY(report.startsWith(QStringLiteral("Margin of Error for Means\n")));
    QVERIFY(report.contains(u'\n' + interval + u'\n'));
    QCOMPARE(window->Output()->toPlainText(), report);
    QVERIFY(window->ResultBox()->isVisible());
    QVERIFY(window->ResultBox()->text().contains(interval));
    QCOMPARE(window->StatusLine()->text(), QStringLiteral("Ready- Results are available in the Output Viewer."));
    QVERIFY(user.messages.isEmpty());

    // A single observation is refused: the message, and nothing added.
    Type(4, QStringLiteral("1"));
    Calculate();
    QCOMPARE(user.messages, QStringList{QStringLiteral("The sample size must be at least 2.")});
    QCOMPARE(LogState().OutputLogCount, 1);
    QCOMPARE(window->Output()->toPlainText(), report);
    QVERIFY(window->ResultBox()->isVisible());
    QVERIFY(window->ResultBox()->text().contains(interval));
    QCOMPARE(ProcedureCellBuffer().At(3, 1), QStringLiteral("1"));
}

void FormProcedureWindowTest::two_sample_t_test_from_typed_values_to_the_log_and_the_result_box()
{
    Choose(ProcTTest2);
    const char *first[] = {"43500", "3400", "55"};
    const char *second[] = {"41230", "5200", "35"};
    for (int i = 0; i < 3; ++i) {
        Type(3 + i, QString::fromLatin1(first[i]), 1);
        Type(3 + i, QString::fromLatin1(second[i]), 2);
    }

    Calculate();

    QCOMPARE(LogState().OutputLogCount, 1);
    QCOMPARE(window->LogList()->item(0, 0)->text(), QStringLiteral("t-test 2-Sample"));
    const QString report = LogState().LogTexts[0];
    QVERIFY(report.startsWith(QStringLiteral("Two-Sample Difference of Means\n")));
    QVERIFY(report.contains(QStringLiteral("\n                        Group 1        Group 2\n")));
    QCOMPARE(window->Output()->toPlainText(), report);
    QVERIFY(window->ResultBox()->isVisible());
    QCOMPARE(window->ResultBox()->text(),
             QStringLiteral("Two-Sample t-test Results\n"
                            "\n"
                            "       T-statistic       DF        p <\n")
                 + QString(38, u'-')
                 + QStringLiteral("  |  Equal Variance\n"
                                  "Equal       2.5067       88     0.0140  |  F = 2.34 (34,54)\n"
                                  "Unequal     2.2898    53.61     0.0260  |  p < 0.0025"));
    QCOMPARE(window->StatusLine()->text(), QStringLiteral("Ready- Results are available in the Output Viewer."));
    QVERIFY(user.messages.isEmpty());
}

VELTRONA_GUI_TEST_MAIN(FormProcedureWindowTest)
#include "FormProcedureWindowTest.moc"
