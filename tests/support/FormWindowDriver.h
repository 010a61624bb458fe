#pragma once

#include "app/Startup.h"
#include "base/Prompts.h"
#include "grid/GridState.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "ui/main_window/MainToolbar.h"
#include "ui/main_window/MainWindow.h"
#include "ui/main_window/MainWindowHooks.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

// What a GUI test does on the Statistical Tools tab as the user would: choose
// a procedure in the list, type into the grid's cells, press Calculate, with
// the message boxes noted instead of shown. Header-only: the GUI tests link
// the windows, the support library does not.

namespace veltrona::testing {

// Notes the message boxes; answers No to a question.
class RecordingUser : public Prompts
{
public:
    QStringList messages;
    void Beep() override {}
    void Message(const QString &text, QWidget *) override { messages << text; }
    Answer AskYesNoCancel(const QString &, QWidget *) override { return No; }
};

// A fresh program state and main window, shown and active, with `user`
// answering the message boxes when given.
inline void ShowMainWindow(QPointer<MainWindow> &window, Prompts *user = nullptr)
{
    PrepareShell();
    ResetWindowHooks();
    if (user != nullptr)
        SetUserPrompts(user);
    window = MainWindowInstance();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// Closes what ShowMainWindow opened.
inline void CloseMainWindow(QPointer<MainWindow> &window)
{
    delete window;
    ResetWindowHooks();
    SetUserPrompts(nullptr);
}

// A click on the procedure's row of the procedure list.
inline void ChooseProcedure(MainWindow &window, int procedure)
{
    QTableWidget *list = window.SumStatList();
    const QRect row = list->visualItemRect(list->item(ListRowOfProcedure(procedure), 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
}

// A click on the cell opens its editor; the text replaces the cell's and
// Return ends the edit.
inline void TypeIntoCell(MainWindow &window, int row, int column, const QString &text)
{
    QTableView *grid = window.SumGrid();
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY2(editor, "a click on an entry cell opens its editor");
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(SumGridCells().Text(row, column), text);
}

// The toolbar's Calculate button.
inline void PressCalculate(MainWindow &window)
{
    MainToolbar *toolbar = window.Toolbar();
    QTest::mouseClick(qobject_cast<QToolButton *>(toolbar->widgetForAction(toolbar->RunButton)), Qt::LeftButton);
}

}  // namespace veltrona::testing
