#pragma once

#include <QString>

#include "base/PackedTexts.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// The cells of the data-entry grid: up to 100,001 rows of 12 text columns,
// with a border style per cell side and an editable flag per cell. The
// procedures read and write the texts here; the grid widget is only a view
// over this store.
//
// Texts are held per column in chunks of rows. A chunk keeps the texts of its
// rows one after the other in one buffer, with the end of each row's text
// beside them: a filled cell costs four bytes and its characters, one byte
// each for the Latin-1 texts people type (two each in a chunk that holds any
// other character), and no object of its own. A chunk that holds no text is
// absent and reads as empty, and chunks are shared between copies of a column
// until one side writes to them, so copying a whole column (as the saved
// grids do on every change of procedure) costs one pointer per chunk.

namespace veltrona {

// One column of cell texts.
class CellColumn
{
public:
    static constexpr int ChunkRows = 512;

    int Size() const { return size_; }
    // The text of a row; empty for a row that was never written or lies
    // outside the column.
    QString At(int row) const;
    bool IsEmptyAt(int row) const;
    // Writes one row's text. Rows outside the column are ignored.
    void Set(int row, QStringView text);
    void Set(int row, QLatin1StringView text);
    // Writes `count` texts into rows firstRow, firstRow + 1, ..., as Set()
    // would one by one; a run of rows that fills a chunk holding no text is
    // laid down in one piece, its room taken at once. Rows outside the
    // column are ignored.
    void SetRun(int firstRow, const QStringView *texts, int count);
    // The same for texts packed in one buffer (a run's result cells), whose
    // rows in one chunk are laid down as one block.
    void SetRun(int firstRow, PackedTexts texts, int count);
    // Grows with empty rows or drops the rows from `rows` on.
    void Resize(int rows);
    void Clear();
    // True when a row from `fromRow` on holds a non-empty text.
    bool AnyNonEmptyFrom(int fromRow) const;

    // The numbers of rows firstRow .. lastRow into numbers[0 ..], read from
    // the stored characters by the one numeric test (base/NumberText.h); a
    // cell that is not a number, and a row outside the column, gives NaN.
    void ReadNumbers(int firstRow, int lastRow, double *numbers) const;

private:
    struct Chunk;
    template <typename Unit>
    void SetUnits(int row, const Unit *units, qsizetype length, bool latin1);
    template <typename Texts>
    void SetRunOf(int firstRow, const Texts &texts, int count);

    std::vector<std::shared_ptr<Chunk>> chunks_;
    int size_ = 0;
};

enum class BorderStyle : std::uint8_t { None = 0, ThinDotted = 1, ThinSolid = 2 };
enum class CellSide : int { Top = 0, Bottom = 1, Left = 2, Right = 3 };
enum class ColumnAlignment : std::uint8_t { Left, Right };

// Told by the store when its contents change, so that a view can repaint.
// Changes made inside a GridBulkUpdate are reported once, at its end.
class GridObserver
{
public:
    virtual ~GridObserver() = default;
    // Rows, columns, widths or alignments are about to change.
    virtual void GridAboutToReset() = 0;
    virtual void GridReset() = 0;
    // Texts, borders or editable flags changed inside this rectangle.
    virtual void GridCellsChanged(int topRow, int leftColumn, int bottomRow, int rightColumn) = 0;
};

class GridCells
{
public:
    static constexpr int MaxColumns = 12;
    static constexpr int DefaultColumnWidth = -1;

    GridCells();
    GridCells(const GridCells &) = delete;
    GridCells &operator=(const GridCells &) = delete;

    int RowCount() const { return rowCount_; }
    int ColumnCount() const { return columnCount_; }
    bool Contains(int row, int column) const
    {
        return row >= 0 && row < rowCount_ && column >= 0 && column < columnCount_;
    }

    // Text of a cell; empty outside the grid.
    QString Text(int row, int column) const;
    // Only cells that exist are written; writes elsewhere are ignored.
    void SetText(int row, int column, const QString &text) { SetText(row, column, QStringView(text)); }
    void SetText(int row, int column, QStringView text);
    // The texts of rows firstRow .. firstRow + count - 1 of a column, in one
    // go (CellColumn::SetRun); rows outside the grid are ignored.
    void SetTexts(int column, int firstRow, const QStringView *texts, int count);
    void SetTexts(int column, int firstRow, PackedTexts texts, int count);

    // Structure. Deleting the rows also clears every border and editable flag.
    void DeleteAllRows();
    // Adds one row at the end, its column 0 holding `column0Text`.
    void AddRow(const QString &column0Text);
    // Adds `count` rows at the end whose column 0 holds the decimal text of
    // their row number.
    void AddNumberedRows(int count);
    void SetColumnCount(int columns);

    // Column widths from a comma-separated pixel list, the first for column
    // 0; columns the list does not name get DefaultColumnWidth.
    void SetColumnWidths(const QString &widthList);
    int ColumnWidth(int column) const;
    void SetColumnAlignment(int column, ColumnAlignment alignment);
    ColumnAlignment Alignment(int column) const;

    BorderStyle Border(int row, int column, CellSide side) const;
    void SetBorder(int row, int column, CellSide side, BorderStyle style);
    bool IsEditable(int row, int column) const;
    void SetEditable(int row, int column, bool editable);

    // Whole-column access for saving and restoring. SetColumn fits the
    // column to the grid's row count.
    const CellColumn &Column(int column) const;
    void SetColumn(int column, CellColumn cells);

    // Empties the store (no rows, 12 columns, default widths) keeping the
    // observer.
    void Reset();

    void SetObserver(GridObserver *observer) { observer_ = observer; }
    GridObserver *Observer() const { return observer_; }

private:
    friend class GridBulkUpdate;
    std::uint16_t &Attributes(int row, int column);
    std::uint16_t AttributesOf(int row, int column) const;
    void StructureChanging();
    void CellsChanged(int top, int left, int bottom, int right);
    // The rows firstRow .. firstRow + count - 1 of a column changed.
    void RunChanged(int column, int firstRow, int count);
    void BeginBulk();
    void EndBulk();

    int rowCount_ = 0;
    int columnCount_ = MaxColumns;
    std::array<CellColumn, MaxColumns> columns_;
    // Per cell: 2 bits of border style per side, then the editable flag.
    std::vector<std::uint16_t> attributes_;
    std::array<int, MaxColumns> widths_{};
    std::array<ColumnAlignment, MaxColumns> alignments_{};

    GridObserver *observer_ = nullptr;
    int bulkDepth_ = 0;
    bool resetPending_ = false;
    bool changePending_ = false;
    int changeTop_ = 0, changeLeft_ = 0, changeBottom_ = 0, changeRight_ = 0;
};

// Groups many changes into one notification of the observer.
class GridBulkUpdate
{
public:
    explicit GridBulkUpdate(GridCells &cells) : cells_(cells) { cells_.BeginBulk(); }
    ~GridBulkUpdate() { cells_.EndBulk(); }
    GridBulkUpdate(const GridBulkUpdate &) = delete;
    GridBulkUpdate &operator=(const GridBulkUpdate &) = delete;

private:
    GridCells &cells_;
};

}  // namespace veltrona
