// A program for QuietSessionTest: the program's own start-up and event loop
// (RunVeltrona), with a short user session played into it once the loop
// runs: Descriptives on three typed values, Calculate, then File > Quit,
// answering No to the save question. It prints the number of output-log
// entries the session made on standard output.

#include "app/Startup.h"
#include "base/SharedState.h"
#include "output/OutputState.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "ui/main_window/MainToolbar.h"
#include "ui/main_window/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <cstdio>

using namespace veltrona;

namespace {

// The save question is a modal box: answered No as soon as it shows.
void AnswerNoWhenAsked()
{
    QWidget *box = QApplication::activeModalWidget();
    auto *buttons = box ? box->findChild<QDialogButtonBox *>() : nullptr;
    if (buttons && buttons->button(QDialogButtonBox::No)) {
        buttons->button(QDialogButtonBox::No)->click();
        return;
    }
    QTimer::singleShot(10, AnswerNoWhenAsked);
}

void PlaySession()
{
    MainWindow *window = MainWindowInstance();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        std::printf("the main window did not become active\n");
    window->SumStatList()->selectRow(ListRowOfProcedure(ProcDescriptives));
    QTableView *grid = window->SumGrid();
    int row = 1;
    for (const char *value : {"2", "4", "9"}) {
        const QRect cell = grid->visualRect(grid->model()->index(row++, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        if (auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget())) {
            QTest::keyClicks(editor, QString::fromLatin1(value));
            QTest::keyClick(editor, Qt::Key_Return);
        }
    }
    QAction *calculate = window->Toolbar()->RunButton;
    QTest::mouseClick(qobject_cast<QToolButton *>(window->Toolbar()->widgetForAction(calculate)), Qt::LeftButton);
    std::printf("log entries: %d\n", LogState().OutputLogCount);
    std::fflush(stdout);

    QTimer::singleShot(0, AnswerNoWhenAsked);
    window->MenuItem(QStringLiteral("FileQuit"))->trigger();
}

// Runs as the application object is made, inside RunVeltrona: the session
// waits for the event loop.
void ScheduleSession()
{
    QTimer::singleShot(0, PlaySession);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(ScheduleSession)

int main(int argc, char *argv[])
{
    return RunVeltrona(argc, argv);
}
