/*
 * A test double for the output log's window side. It keeps rows, selection and output text as
 * plain members that tests can read directly. Removing a row renumbers the selection the way a
 * list widget would.
 */
#pragma once

#include "FakeWindowStatus.h"

#include "output/OutputLog.h"

#include <QList>
#include <QSet>
#include <QString>

namespace veltrona::testing {

// The window's side of the output log, kept in plain members. Setting the
// Output text runs the change handling at once, as the text area does.
class FakeOutputLogView : public OutputLogView, public FakeWindowStatus
{
public:
    struct Row
    {
        QString title;
        RowPicture picture = RowPicture::None;
    };

    QList<Row> rows;
    QSet<int> selected;
    QString output;
    bool dropDelay = false;

    void AppendLogRow(const QString &title) override { rows.append({title, RowPicture::None}); }
    void SetLogRowPicture(int row, RowPicture picture) override { rows[row].picture = picture; }
    void RemoveLogRow(int row) override
    {
        // Selected indices above the removed row shift down by one, and the removed row's own
        // index drops out. For example, with {1,3} selected, removing row 1 leaves {2}.
        rows.removeAt(row);
        QSet<int> moved;
        for (int r : std::as_const(selected)) {
            if (r < row)
                moved.insert(r);
            else if (r > row)
                moved.insert(r - 1);
        }
        selected = moved;
    }
    void RemoveAllLogRows() override
    {
        rows.clear();
        selected.clear();
    }
    void SelectLogRow(int row) override { selected = {row}; }
    // Returns the smallest selected index, or -1 when nothing is selected.
    int SelectedLogRow() const override
    {
        int first = -1;
        for (int r : selected)
            if (first < 0 || r < first)
                first = r;
        return first;
    }
    bool IsLogRowSelected(int row) const override { return selected.contains(row); }
    // Passes dropDelay to the change handler, so a test can choose that flag before setting the
    // text.
    void SetOutputText(const QString &text) override
    {
        output = text;
        OutputTextChanged(text, dropDelay);
    }
    WindowStatus &Status() override { return *this; }
};

}  // namespace veltrona::testing
