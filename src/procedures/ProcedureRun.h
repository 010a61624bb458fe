#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include "base/PackedTexts.h"

#include <vector>

// What a procedure run reads and what it gives back. A run is a plain
// function from a RunInput to a RunResult: it reads the grid's cells through
// the input and changes nothing itself; the runner applies the result to the
// program state, the output log and the window.

namespace veltrona {

class GridCells;

// A read-only view of the grid for one run: the case rows 1 ..
// LastCaseRow() (as far as the data limit and the grid allow) of columns 0 to
// 11, with the settings a run reads.
class RunInput
{
public:
    RunInput(const GridCells &cells, int rowLimit);

    // The last case row a run reads: RowLimit - 2, or the grid's last row
    // when the grid is shorter.
    int LastCaseRow() const { return lastCaseRow_; }

    // The text of a cell; empty outside the grid.
    QString Cell(int row, int column) const;

    // The numbers of a column's case rows, element row - 1 for rows 1 ..
    // LastCaseRow(); a cell that is not a number gives NaN (the numeric test
    // never accepts one, so NaN marks exactly the cells to skip). Each cell
    // is tested and converted once, on its stored characters, without
    // making a string of it.
    std::vector<double> ColumnNumbers(int column) const;
    // The same numbers written into numbers[0 .. LastCaseRow() - 1], for a
    // run that keeps several columns in one block.
    void ReadColumnNumbers(int column, double *numbers) const;

    int ConfidenceLevel = 95;  // the confidence-level slider (e.g. 95)
    int SmallValues = 0;       // the report switches as the last run left them
    bool LogisticMode = false;

private:
    const GridCells &cells_;
    int lastCaseRow_ = 0;
};

// One result cell a run posts beside its data.
struct ResultCell
{
    int row = 0;
    int column = 0;
    QString text;
};

// The result cells of a run, in the order it set them. Their texts stand one
// after the other in one buffer, so a run that posts a ranking of 100,000
// categories makes no string of each cell. Reading a cell makes a ResultCell
// of it; Text() gives the text as a view, valid until the next Add.
class ResultCells
{
public:
    void Add(int row, int column, QStringView text)
    {
        texts_.insert(texts_.end(), text.utf16(), text.utf16() + text.size());
        places_.push_back({row, column});
        ends_.push_back(texts_.size());
    }
    // Room for `cells` more cells holding `units` more characters in all.
    void Reserve(size_t cells, size_t units = 0)
    {
        places_.reserve(places_.size() + cells);
        ends_.reserve(ends_.size() + cells);
        texts_.reserve(texts_.size() + units);
    }

    bool empty() const { return places_.empty(); }
    size_t size() const { return places_.size(); }
    int Row(size_t i) const { return places_[i].row; }
    int Column(size_t i) const { return places_[i].column; }
    QStringView Text(size_t i) const
    {
        const size_t begin = i == 0 ? 0 : ends_[i - 1];
        return QStringView(texts_.data() + begin, qsizetype(ends_[i] - begin));
    }
    ResultCell operator[](size_t i) const { return {Row(i), Column(i), Text(i).toString()}; }
    // Calls visit(column, firstRow, texts, count) for each run of cells, in
    // order: cells set one after the other in one column, each a row below
    // the one before.
    template <typename Visit>
    void ForEachRun(Visit &&visit) const
    {
        const size_t n = places_.size();
        for (size_t first = 0; first < n;) {
            const int column = places_[first].column;
            size_t last = first;
            while (last + 1 < n && places_[last + 1].column == column && places_[last + 1].row == places_[last].row + 1)
                ++last;
            const PackedTexts texts{texts_.data(), first == 0 ? 0 : ends_[first - 1], ends_.data() + first};
            visit(column, places_[first].row, texts, int(last - first + 1));
            first = last + 1;
        }
    }

    class const_iterator
    {
    public:
        const_iterator(const ResultCells &cells, size_t i) : cells_(&cells), i_(i) {}
        ResultCell operator*() const { return (*cells_)[i_]; }
        const_iterator &operator++()
        {
            ++i_;
            return *this;
        }
        bool operator!=(const const_iterator &other) const { return i_ != other.i_; }

    private:
        const ResultCells *cells_;
        size_t i_;
    };
    const_iterator begin() const { return const_iterator(*this, 0); }
    const_iterator end() const { return const_iterator(*this, size()); }

private:
    // Cell i's text ends at ends_[i] in texts_ and begins where the text of
    // the cell before ends: sixteen bytes a cell, for runs that write a
    // hundred thousand of them.
    struct Place {
        int row;
        int column;
    };
    std::vector<Place> places_;
    std::vector<size_t> ends_;
    std::vector<char16_t> texts_;
};

// What a run gives back. The runner alone applies it.
struct RunResult
{
    enum class Entry {
        None,     // nothing for the log: the procedure has no run yet, or
                  // its run refused the input (`message`) or ended early
        Results,  // the report under `title`
        Error,    // the run stopped on its input: `report` is the message of
                  // the error entry "<title> - Error"
    };

    Entry entry = Entry::None;
    QString title;    // the log entry's title
    QString report;   // the report text, or the error entry's message
    QString message;  // a message box to show; empty for none
    // Further message boxes, shown one after the other before `message`
    // (a run that goes on past a warning and still reports).
    QStringList messages;
    QString summary;  // the short result for the result box
    ResultCells cells;  // written into the grid in one update
    // The block of grid cells a form procedure copied before reading it,
    // entry (row - 1, column) for grid cell (row, column); the runner keeps
    // it in ProcedureCellBuffer(), refusals included.
    std::vector<ResultCell> copiedBlock;

    // The report switches after the run; the runner stores them.
    int SmallValues = 0;
    bool LogisticMode = false;

    // True when the run puts an entry into the output log.
    bool AddsLogEntry() const { return entry != Entry::None; }

    void SetCell(int row, int column, QStringView text) { cells.Add(row, column, text); }

    // Every message box of the run, in the order the runner shows them.
    QStringList MessageBoxes() const
    {
        QStringList boxes = messages;
        if (!message.isEmpty())
            boxes.push_back(message);
        return boxes;
    }
};

// A result that carries the input's report switches and nothing else yet.
RunResult StartRun(const RunInput &input);

// A run that stopped on its input: an error entry under title framing
// message; the report switches stay as the input had them.
RunResult AbortedRun(const RunInput &input, const QString &title, const QString &message);

// While it lives, the report formatters use the switches of the result being
// built (a run that changes SmallValues formats its own report with the new
// value); the previous values come back when it ends.
class RunFormatSwitches
{
public:
    explicit RunFormatSwitches(const RunResult &result);
    ~RunFormatSwitches();
    RunFormatSwitches(const RunFormatSwitches &) = delete;
    RunFormatSwitches &operator=(const RunFormatSwitches &) = delete;

private:
    int savedSmallValues_;
    bool savedLogisticMode_;
};

}  // namespace veltrona
