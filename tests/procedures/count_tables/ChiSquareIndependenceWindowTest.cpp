// The Chi-Square Test of Independence in the opened main window, as the user
// runs it: choose the procedure, type the counts into the form, press
// Calculate, and find the report in the log and the result box over the grid.
#include "app/Startup.h"
#include "base/Prompts.h"
#include "base/SharedState.h"
#include "grid/GridState.h"
#include "output/OutputState.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "ui/main_window/MainToolbar.h"
#include "ui/main_window/MainWindow.h"
#include "ui/main_window/MainWindowHooks.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include "GuiTestMain.h"

#include <QtTest>

using namespace veltrona;

namespace {

// Answers the message boxes by noting them.
class FakeUser : public Prompts
{
public:
    QStringList messages;
    void Beep() override {}
    void Message(const QString &text, QWidget *) override { messages << text; }
    Answer AskYesNoCancel(const QString &, QWidget *) override { return No; }
};

}  // namespace

class ChiSquareIndependenceWindowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void typed_counts_give_the_log_entry_and_the_result_box();

private:
    void Type(int row, int column, const QString &text);
    QPointer<MainWindow> window;
    FakeUser user;
};

void ChiSquareIndependenceWindowTest::init()
{
    PrepareShell();
    ResetWindowHooks();
    user = FakeUser();
    SetUserPrompts(&user);
    window = MainWindowInstance();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void ChiSquareIndependenceWindowTest::cleanup()
{
    delete window;
    ResetWindowHooks();
    SetUserPrompts(nullptr);
}

void ChiSquareIndependenceWindowTest::Type(int row, int column, const QString &text)
{
    QTableView *grid = window->SumGrid();
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY2(editor, "a click on an entry cell opens its editor");
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(SumGridCells().Text(row, column), text);
}

void ChiSquareIndependenceWindowTest::typed_counts_give_the_log_entry_and_the_result_box()
{
    QTableWidget *list = window->SumStatList();
    const QRect row = list->visualItemRect(list->item(ListRowOfProcedure(ProcChiSquareIndependence), 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(Shared().CurrentProcedure, int(ProcChiSquareIndependence));

    const char *counts[3][3] = {{"20", "5", "5"}, {"5", "15", "10"}, {"0", "10", "30"}};
    for (int k = 0; k < 3; ++k) {
        for (int l = 0; l < 3; ++l)
            Type(k + 3, l + 2, QString::fromLatin1(counts[k][l]));
    }
    QTest::mouseClick(qobject_cast<QToolButton *>(window->Toolbar()->widgetForAction(window->Toolbar()->RunButton)),
                      Qt::LeftButton);

    QCOMPARE(LogState().OutputLogCount, 1);
    QCOMPARE(window->LogList()->item(0, 0)->text(), QStringLiteral("Chi-Square"));
    const QString report = LogState().LogTexts[0];
    QVERIFY(report.startsWith(QStringLiteral("Crosstabulation\n")));
    QVERIFY(report.contains(QStringLiteral("\nGroup 1      |       20|        5|        5|       30\n")));
    QCOMPARE(window->Output()->toPlainText(), report);
    QVERIFY(window->ResultBox()->isVisible());
    QCOMPARE(window->ResultBox()->text(), QStringLiteral("Chi-square            Value      DF        p < \n")
                                              + QString(47, u'-') + u'\n'
                                              + QStringLiteral("Pearson              52.037       4      0.000\n"));
    QCOMPARE(window->StatusLine()->text(), QStringLiteral("Ready- Results are available in the Output Viewer."));
    QVERIFY(user.messages.isEmpty());
}

VELTRONA_GUI_TEST_MAIN(ChiSquareIndependenceWindowTest)
#include "ChiSquareIndependenceWindowTest.moc"
