#include "grid/GridCells.h"

#include <QStringList>

#include <algorithm>

namespace veltrona {

namespace {

const QString &EmptyText()
{
    static const QString empty;
    return empty;
}

int ChunksFor(int rows)
{
    return (rows + CellColumn::ChunkRows - 1) / CellColumn::ChunkRows;
}

constexpr std::uint16_t EditableBit = 1u << 8;

int SideShift(CellSide side)
{
    return 2 * static_cast<int>(side);
}

}  // namespace

// ---- CellColumn ----

const QString &CellColumn::At(int row) const
{
    if (row < 0 || row >= size_)
        return EmptyText();
    const auto &chunk = chunks_[static_cast<size_t>(row / ChunkRows)];
    if (!chunk)
        return EmptyText();
    return (*chunk)[static_cast<size_t>(row % ChunkRows)];
}

void CellColumn::Set(int row, const QString &text)
{
    if (row < 0 || row >= size_)
        return;
    auto &chunk = chunks_[static_cast<size_t>(row / ChunkRows)];
    if (!chunk) {
        if (text.isEmpty())
            return;
        chunk = std::make_shared<Chunk>();
    } else if (chunk.use_count() > 1) {
        // Shared with a saved copy: take a private copy before writing.
        chunk = std::make_shared<Chunk>(*chunk);
    }
    (*chunk)[static_cast<size_t>(row % ChunkRows)] = text;
}

void CellColumn::Resize(int rows)
{
    rows = std::max(rows, 0);
    if (rows < size_) {
        chunks_.resize(static_cast<size_t>(ChunksFor(rows)));
        const int keep = rows % ChunkRows;
        // Rows past the end of the last chunk must read empty when the
        // column grows again.
        if (keep != 0 && chunks_.back()) {
            auto &chunk = chunks_.back();
            const bool dirty = std::any_of(chunk->begin() + keep, chunk->end(),
                                           [](const QString &t) { return !t.isEmpty(); });
            if (dirty) {
                if (chunk.use_count() > 1)
                    chunk = std::make_shared<Chunk>(*chunk);
                std::fill(chunk->begin() + keep, chunk->end(), QString());
            }
        }
    } else {
        chunks_.resize(static_cast<size_t>(ChunksFor(rows)));
    }
    size_ = rows;
}

void CellColumn::Clear()
{
    chunks_.clear();
    chunks_.shrink_to_fit();
    size_ = 0;
}

bool CellColumn::AnyNonEmptyFrom(int fromRow) const
{
    fromRow = std::max(fromRow, 0);
    for (size_t k = static_cast<size_t>(fromRow / ChunkRows); k < chunks_.size(); ++k) {
        const auto &chunk = chunks_[k];
        if (!chunk)
            continue;
        const int base = static_cast<int>(k) * ChunkRows;
        for (int i = std::max(fromRow - base, 0); i < ChunkRows && base + i < size_; ++i) {
            if (!(*chunk)[static_cast<size_t>(i)].isEmpty())
                return true;
        }
    }
    return false;
}

// ---- GridCells ----

GridCells::GridCells()
{
    widths_.fill(DefaultColumnWidth);
    alignments_.fill(ColumnAlignment::Left);
}

const QString &GridCells::Text(int row, int column) const
{
    if (!Contains(row, column))
        return EmptyText();
    return columns_[static_cast<size_t>(column)].At(row);
}

void GridCells::SetText(int row, int column, const QString &text)
{
    if (!Contains(row, column))
        return;
    columns_[static_cast<size_t>(column)].Set(row, text);
    CellsChanged(row, column, row, column);
}

void GridCells::DeleteAllRows()
{
    GridBulkUpdate bulk(*this);
    StructureChanging();
    rowCount_ = 0;
    for (auto &column : columns_)
        column.Clear();
    attributes_.clear();
}

void GridCells::AddRow(const QString &column0Text)
{
    GridBulkUpdate bulk(*this);
    StructureChanging();
    const int row = rowCount_++;
    for (int c = 0; c < columnCount_; ++c)
        columns_[static_cast<size_t>(c)].Resize(rowCount_);
    attributes_.resize(static_cast<size_t>(rowCount_) * MaxColumns, 0);
    if (columnCount_ > 0)
        columns_[0].Set(row, column0Text);
}

void GridCells::AddNumberedRows(int count)
{
    if (count <= 0)
        return;
    GridBulkUpdate bulk(*this);
    StructureChanging();
    const int first = rowCount_;
    rowCount_ += count;
    for (int c = 0; c < columnCount_; ++c)
        columns_[static_cast<size_t>(c)].Resize(rowCount_);
    attributes_.resize(static_cast<size_t>(rowCount_) * MaxColumns, 0);
    if (columnCount_ > 0) {
        for (int row = first; row < rowCount_; ++row)
            columns_[0].Set(row, QString::number(row));
    }
}

void GridCells::SetColumnCount(int columns)
{
    columns = std::clamp(columns, 0, MaxColumns);
    GridBulkUpdate bulk(*this);
    StructureChanging();
    for (int c = columns; c < MaxColumns; ++c) {
        columns_[static_cast<size_t>(c)].Clear();
        for (int r = 0; r < rowCount_; ++r)
            Attributes(r, c) = 0;
    }
    for (int c = 0; c < columns; ++c)
        columns_[static_cast<size_t>(c)].Resize(rowCount_);
    columnCount_ = columns;
}

void GridCells::SetColumnWidths(const QString &widthList)
{
    GridBulkUpdate bulk(*this);
    StructureChanging();
    widths_.fill(DefaultColumnWidth);
    const QStringList parts = widthList.split(u',');
    for (int c = 0; c < MaxColumns && c < parts.size(); ++c) {
        bool ok = false;
        const int width = parts[c].trimmed().toInt(&ok);
        if (ok && width >= 0)
            widths_[static_cast<size_t>(c)] = width;
    }
}

int GridCells::ColumnWidth(int column) const
{
    if (column < 0 || column >= MaxColumns)
        return DefaultColumnWidth;
    return widths_[static_cast<size_t>(column)];
}

void GridCells::SetColumnAlignment(int column, ColumnAlignment alignment)
{
    if (column < 0 || column >= MaxColumns)
        return;
    GridBulkUpdate bulk(*this);
    StructureChanging();
    alignments_[static_cast<size_t>(column)] = alignment;
}

ColumnAlignment GridCells::Alignment(int column) const
{
    if (column < 0 || column >= MaxColumns)
        return ColumnAlignment::Left;
    return alignments_[static_cast<size_t>(column)];
}

std::uint16_t &GridCells::Attributes(int row, int column)
{
    return attributes_[static_cast<size_t>(row) * MaxColumns + static_cast<size_t>(column)];
}

std::uint16_t GridCells::AttributesOf(int row, int column) const
{
    if (!Contains(row, column))
        return 0;
    return attributes_[static_cast<size_t>(row) * MaxColumns + static_cast<size_t>(column)];
}

BorderStyle GridCells::Border(int row, int column, CellSide side) const
{
    return static_cast<BorderStyle>((AttributesOf(row, column) >> SideShift(side)) & 3u);
}

void GridCells::SetBorder(int row, int column, CellSide side, BorderStyle style)
{
    if (!Contains(row, column))
        return;
    auto &bits = Attributes(row, column);
    const int shift = SideShift(side);
    bits = static_cast<std::uint16_t>((bits & ~(3u << shift)) | (static_cast<unsigned>(style) << shift));
    CellsChanged(row, column, row, column);
}

bool GridCells::IsEditable(int row, int column) const
{
    return (AttributesOf(row, column) & EditableBit) != 0;
}

void GridCells::SetEditable(int row, int column, bool editable)
{
    if (!Contains(row, column))
        return;
    auto &bits = Attributes(row, column);
    bits = static_cast<std::uint16_t>(editable ? (bits | EditableBit) : (bits & ~EditableBit));
    CellsChanged(row, column, row, column);
}

const CellColumn &GridCells::Column(int column) const
{
    static const CellColumn empty;
    if (column < 0 || column >= columnCount_)
        return empty;
    return columns_[static_cast<size_t>(column)];
}

void GridCells::SetColumn(int column, CellColumn cells)
{
    if (column < 0 || column >= columnCount_)
        return;
    cells.Resize(rowCount_);
    columns_[static_cast<size_t>(column)] = std::move(cells);
    if (rowCount_ > 0)
        CellsChanged(0, column, rowCount_ - 1, column);
}

void GridCells::Reset()
{
    GridBulkUpdate bulk(*this);
    StructureChanging();
    rowCount_ = 0;
    columnCount_ = MaxColumns;
    for (auto &column : columns_)
        column.Clear();
    attributes_.clear();
    attributes_.shrink_to_fit();
    widths_.fill(DefaultColumnWidth);
    alignments_.fill(ColumnAlignment::Left);
}

void GridCells::StructureChanging()
{
    if (observer_ && !resetPending_) {
        observer_->GridAboutToReset();
        resetPending_ = true;
    }
}

void GridCells::CellsChanged(int top, int left, int bottom, int right)
{
    if (!observer_ || resetPending_)
        return;
    if (bulkDepth_ == 0) {
        observer_->GridCellsChanged(top, left, bottom, right);
        return;
    }
    if (!changePending_) {
        changePending_ = true;
        changeTop_ = top;
        changeLeft_ = left;
        changeBottom_ = bottom;
        changeRight_ = right;
    } else {
        changeTop_ = std::min(changeTop_, top);
        changeLeft_ = std::min(changeLeft_, left);
        changeBottom_ = std::max(changeBottom_, bottom);
        changeRight_ = std::max(changeRight_, right);
    }
}

void GridCells::BeginBulk()
{
    ++bulkDepth_;
}

void GridCells::EndBulk()
{
    if (--bulkDepth_ > 0)
        return;
    if (resetPending_) {
        resetPending_ = false;
        changePending_ = false;
        if (observer_)
            observer_->GridReset();
    } else if (changePending_) {
        changePending_ = false;
        if (observer_)
            observer_->GridCellsChanged(changeTop_, changeLeft_, changeBottom_, changeRight_);
    }
}

}  // namespace veltrona
