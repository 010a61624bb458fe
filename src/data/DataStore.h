#pragma once

#include "data/TextScan.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <vector>

// The Data Manager's copy of one data file: row 0 the variable names, rows 1
// on the cases in file order, columns 1 to Columns() the variables (column 0
// is never used). Nothing in it is converted to a number.
//
// The rows are kept end to end in one text, each as its line cut after the
// last field that belongs to a variable, and split only when they are read.
// The store thus costs what the file holds: a short line in a file of many
// variables takes the room of its own text, not of one cell per variable,
// nothing is set aside for rows that were never read, and a row costs no
// object of its own.

namespace veltrona {

class DataStore
{
public:
    // StoreRows: the rows in use, the names row included (0 when empty).
    int Rows() const { return static_cast<int>(ends_.size()); }
    // StoreColumns: the number of variables; 0 means the store is empty.
    int Columns() const { return columns_; }
    QChar Separator() const { return separator_; }

    // The text of a cell; empty outside rows 0 to Rows() - 1 and columns 1
    // to Columns(), and for a field the row's line does not reach.
    QString Cell(int row, int column) const;
    // The line kept for a row; empty outside the rows.
    QStringView Row(int row) const;

    // Splits one row: fields[j - 1] becomes the text of column j, for j = 1
    // to Columns(). Fields past the line's end are empty views, valid while
    // the store is not changed.
    void SplitRow(int row, std::vector<QStringView> &fields) const;

    // Filling, as a reader does: Start() at the names line, then one
    // AppendRow() per row, the names line first. Fields of a line beyond the
    // variables are not kept.
    void Start(int columns, QChar separator);
    void AppendRow(QStringView line);

private:
    QString text_;
    std::vector<qsizetype> ends_;  // where each row's line ends in text_
    int columns_ = 0;
    QChar separator_ = u'\t';
    // Room for splitting a row, kept so that splitting row after row
    // allocates nothing.
    mutable std::vector<textscan::FieldSpan> spans_;
};

}  // namespace veltrona
