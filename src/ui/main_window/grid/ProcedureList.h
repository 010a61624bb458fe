#pragma once

#include <QObject>

class QTableWidget;

namespace veltrona {

// Turns the main window's one-column QTableWidget of 21 rows into the
// procedure list: a change of its selection (click, arrow key, or set by
// code) runs SumStatListChange; a change to no row selects the current
// procedure's row again. Rows are painted white with a one-pixel line of the
// window colour along their bottom. The row captions are the catalogue's
// list texts (ProcedureInfo::listText); the window fills them in.
class ProcedureListController : public QObject
{
    Q_OBJECT
public:
    explicit ProcedureListController(QTableWidget *list);

private:
    void SelectionChanged();

    QTableWidget *list_;
    bool reselecting_ = false;
};

ProcedureListController *AttachProcedureList(QTableWidget *list);

}  // namespace veltrona
