#include "grid/GridCells.h"

#include "base/NumberText.h"

#include <QStringList>

#include <algorithm>
#include <charconv>
#include <limits>
#include <type_traits>

namespace veltrona {

namespace {

int ChunksFor(int rows)
{
    return (rows + CellColumn::ChunkRows - 1) / CellColumn::ChunkRows;
}

constexpr std::uint16_t EditableBit = 1u << 8;

int SideShift(CellSide side)
{
    return 2 * static_cast<int>(side);
}

bool IsLatin1(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x100; });
}

// A Latin-1 byte (read unsigned: the first 256 code points) or a UTF-16
// unit as a UTF-16 unit.
template <typename Source>
char16_t WideUnit(Source unit)
{
    if constexpr (std::is_same_v<Source, char>)
        return static_cast<unsigned char>(unit);
    else
        return static_cast<char16_t>(unit);
}

// The decimal digits of a row number, for the numbered column 0.
QLatin1StringView RowNumberText(int row, char (&buffer)[16])
{
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, row).ptr;
    return QLatin1StringView(buffer, end - buffer);
}

}  // namespace

// ---- CellColumn ----

// The texts of ChunkRows rows, one after the other in `narrow` (Latin-1, one
// byte a character) or, once any of them holds another character, in `wide`
// (UTF-16). Row i's text ends at ends[i] and starts where row i - 1's ends
// (row 0's at 0); an empty row starts and ends at the same place. Only the
// first `used` ends are kept: the rows after them are empty, so a chunk
// filled from the top down appends each text without touching the others.
struct CellColumn::Chunk
{
    std::array<std::uint32_t, ChunkRows> ends{};
    int used = 0;
    bool isWide = false;
    std::vector<char> narrow;
    std::vector<char16_t> wide;

    std::uint32_t Total() const { return used == 0 ? 0 : ends[static_cast<size_t>(used - 1)]; }
    std::uint32_t End(int i) const { return i < used ? ends[static_cast<size_t>(i)] : Total(); }
    std::uint32_t Begin(int i) const { return i == 0 ? 0 : End(i - 1); }

    QString Text(int i) const
    {
        const std::uint32_t begin = Begin(i);
        const qsizetype length = End(i) - begin;
        if (length == 0)
            return QString();
        if (isWide)
            return QString(reinterpret_cast<const QChar *>(wide.data() + begin), length);
        return QString::fromLatin1(narrow.data() + begin, length);
    }

    // From here on every text of the chunk is held in UTF-16.
    void Widen()
    {
        wide.resize(narrow.size());
        std::transform(narrow.begin(), narrow.end(), wide.begin(), WideUnit<char>);
        std::vector<char>().swap(narrow);
        isWide = true;
    }

    // Replaces row i's text by the `length` units of `units` (Latin-1 bytes
    // or UTF-16 units, to suit the chunk). The buffer's size is its room;
    // Total() says how much of it the texts fill.
    template <typename Unit, typename Source>
    void Replace(std::vector<Unit> &buffer, int i, const Source *units, std::uint32_t length)
    {
        if (i >= used) {
            if (length == 0)
                return;
            std::fill(ends.begin() + used, ends.begin() + i + 1, Total());
            used = i + 1;
        }
        const std::uint32_t begin = Begin(i);
        const std::uint32_t oldEnd = End(i);
        const std::uint32_t total = Total();
        const std::uint32_t newEnd = begin + length;
        if (newEnd > oldEnd) {
            const size_t needed = total + (newEnd - oldEnd);
            // Room grows by a quarter at a time, so a chunk filled row by row
            // moves its texts a few dozen times and ends with little spare.
            if (needed > buffer.size()) {
                const size_t room = needed + needed / 4 + 16;
                buffer.reserve(room);  // exactly: a bare resize would double
                buffer.resize(room);
            }
            std::copy_backward(buffer.begin() + oldEnd, buffer.begin() + total, buffer.begin() + needed);
        } else if (newEnd < oldEnd) {
            std::copy(buffer.begin() + oldEnd, buffer.begin() + total, buffer.begin() + newEnd);
        }
        Unit *out = buffer.data() + begin;
        if constexpr (std::is_same_v<Unit, Source>)
            std::copy(units, units + length, out);
        else if constexpr (std::is_same_v<Unit, char>)
            std::transform(units, units + length, out, [](Source unit) { return static_cast<char>(unit); });
        else
            std::transform(units, units + length, out, WideUnit<Source>);
        if (newEnd != oldEnd) {
            const std::uint32_t delta = newEnd - oldEnd;  // modulo 2^32, so a shrink adds back
            for (int k = i; k < used; ++k)
                ends[static_cast<size_t>(k)] += delta;
        }
        while (used > 0 && End(used - 1) == Begin(used - 1))
            --used;
        // A buffer left at less than half its room gives the rest back.
        if (buffer.size() > 2 * size_t(Total()) + 64) {
            buffer.resize(Total());
            buffer.shrink_to_fit();
        }
    }

    // A chunk whose rows offset .. offset + count - 1 hold texts[0 ..
    // count - 1] and whose other rows hold what they hold in old (none:
    // empty), laid down in one pass with its room taken at once. Null when
    // every row would be empty.
    template <typename Texts>
    static std::shared_ptr<Chunk> Merged(const Chunk *old, int offset, const Texts &texts, int count)
    {
        const int runEnd = offset + count;
        // The old texts before and after the run.
        const std::uint32_t before = old ? old->Begin(offset) : 0;
        const std::uint32_t afterBegin = old ? old->Begin(runEnd) : 0;
        const std::uint32_t after = old ? old->Total() - afterBegin : 0;
        std::uint32_t total = before + after;
        int lastFilled = old && after > 0 ? old->used - 1 : -1;
        if constexpr (std::is_same_v<Texts, PackedTexts>) {
            // Packed texts tell their length at once; the last filled row
            // is found from the end.
            total += static_cast<std::uint32_t>(texts.ends[count - 1] - texts.start);
            int k = count - 1;
            while (k >= 0 && texts.ends[k] == texts.Begin(k))
                --k;
            if (k >= 0)
                lastFilled = std::max(lastFilled, offset + k);
        } else {
            for (int k = 0; k < count; ++k) {
                const QStringView text = texts[k];
                total += static_cast<std::uint32_t>(text.size());
                if (!text.isEmpty())
                    lastFilled = std::max(lastFilled, offset + k);
            }
        }
        if (lastFilled < 0 && before == 0)
            return nullptr;
        if (old && before > 0)
            lastFilled = std::max(lastFilled, offset - 1);
        auto fresh = std::make_shared<Chunk>();
        Chunk &c = *fresh;
        c.used = lastFilled + 1;
        // Laid down narrow unless the old chunk is wide; a unit outside
        // Latin-1 among the texts makes the chunk wide, laid down again.
        c.isWide = old && old->isWide;
        if (!c.isWide) {
            c.narrow.resize(total);
            if (c.Fill(c.narrow.data(), old, offset, texts, count) >= 0x100) {
                std::vector<char>().swap(c.narrow);
                c.isWide = true;
            }
        }
        if (c.isWide) {
            c.wide.resize(total);
            c.Fill(c.wide.data(), old, offset, texts, count);
        }
        while (c.used > 0 && c.End(c.used - 1) == c.Begin(c.used - 1))
            --c.used;
        return fresh;
    }

    // Merged()'s texts and ends, into out (Latin-1 or UTF-16); returns every
    // unit of texts or-ed together, which is below 0x100 when all of them
    // fit Latin-1.
    template <typename Unit, typename Texts>
    char16_t Fill(Unit *out, const Chunk *old, int offset, const Texts &texts, int count)
    {
        std::uint32_t end = 0;
        char16_t allUnits = 0;
        auto copyOld = [&](int first, int last) {
            if (!old)
                return;
            const std::uint32_t from = old->Begin(first);
            const std::uint32_t to = old->End(last - 1);
            if constexpr (std::is_same_v<Unit, char>)
                std::copy(old->narrow.data() + from, old->narrow.data() + to, out + end);  // old is narrow too
            else if (old->isWide)
                std::copy(old->wide.data() + from, old->wide.data() + to, out + end);
            else
                std::transform(old->narrow.data() + from, old->narrow.data() + to, out + end, WideUnit<char>);
            for (int r = first; r < last && r < used; ++r)
                ends[static_cast<size_t>(r)] = end + (old->End(r) - from);
            end += to - from;
        };
        if (offset > 0)
            copyOld(0, offset);
        // Texts that stand one after the other where they come from (a
        // run's result cells of one column) are copied as one block.
        const char16_t *blockBegin = nullptr;
        const char16_t *blockEnd = nullptr;
        Unit *blockOut = out;
        auto copyBlock = [&] {
            for (const char16_t *unit = blockBegin; unit != blockEnd; ++unit) {
                *blockOut++ = static_cast<Unit>(*unit);
                allUnits |= *unit;
            }
        };
        if constexpr (std::is_same_v<Texts, PackedTexts>) {
            // Packed texts are one block already.
            blockBegin = texts.units + texts.start;
            blockEnd = texts.units + texts.ends[count - 1];
            blockOut = out + end;
            const std::uint32_t base = end - static_cast<std::uint32_t>(texts.start);
            const int filled = std::min(count, used - offset);
            for (int k = 0; k < filled; ++k)
                ends[static_cast<size_t>(offset + k)] = base + static_cast<std::uint32_t>(texts.ends[k]);
            end += static_cast<std::uint32_t>(blockEnd - blockBegin);
        } else {
            for (int k = 0; k < count; ++k) {
                const QStringView text = texts[k];
                const char16_t *units = text.utf16();
                const qsizetype length = text.size();
                if (units != blockEnd) {
                    copyBlock();
                    blockBegin = units;
                    blockOut = out + end;
                }
                blockEnd = units + length;
                end += static_cast<std::uint32_t>(length);
                if (offset + k < used)
                    ends[static_cast<size_t>(offset + k)] = end;
            }
        }
        copyBlock();
        if (offset + count < ChunkRows)
            copyOld(offset + count, ChunkRows);
        return allUnits;
    }

    // Empties rows keep .. ChunkRows - 1.
    void Truncate(int keep)
    {
        if (used <= keep)
            return;
        const std::uint32_t end = Begin(keep);
        used = keep;
        if (isWide) {
            wide.resize(end);
            wide.shrink_to_fit();
        } else {
            narrow.resize(end);
            narrow.shrink_to_fit();
        }
    }
};

QString CellColumn::At(int row) const
{
    if (row < 0 || row >= size_)
        return QString();
    const auto &chunk = chunks_[static_cast<size_t>(row / ChunkRows)];
    if (!chunk)
        return QString();
    return chunk->Text(row % ChunkRows);
}

bool CellColumn::IsEmptyAt(int row) const
{
    if (row < 0 || row >= size_)
        return true;
    const auto &chunk = chunks_[static_cast<size_t>(row / ChunkRows)];
    const int i = row % ChunkRows;
    return !chunk || chunk->Begin(i) == chunk->End(i);
}

template <typename Unit>
void CellColumn::SetUnits(int row, const Unit *units, qsizetype length, bool latin1)
{
    if (row < 0 || row >= size_)
        return;
    const int i = row % ChunkRows;
    auto &chunk = chunks_[static_cast<size_t>(row / ChunkRows)];
    if (!chunk) {
        if (length == 0)
            return;
        chunk = std::make_shared<Chunk>();
    } else if (length == 0 && chunk->Begin(i) == chunk->End(i)) {
        return;
    } else if (chunk.use_count() > 1) {
        // Shared with a saved copy: take a private copy before writing.
        chunk = std::make_shared<Chunk>(*chunk);
    }
    Chunk &c = *chunk;
    if (!c.isWide && !latin1)
        c.Widen();
    if (c.isWide)
        c.Replace(c.wide, i, units, static_cast<std::uint32_t>(length));
    else
        c.Replace(c.narrow, i, units, static_cast<std::uint32_t>(length));
    // A chunk left without text takes no room.
    if (c.Total() == 0)
        chunk.reset();
}

void CellColumn::Set(int row, QStringView text)
{
    SetUnits(row, text.utf16(), text.size(), IsLatin1(text));
}

void CellColumn::Set(int row, QLatin1StringView text)
{
    SetUnits(row, text.data(), text.size(), true);
}

namespace {

// An array of views read the way PackedTexts is.
struct ViewTexts
{
    const QStringView *texts;

    QStringView operator[](int k) const { return texts[k]; }
    ViewTexts From(int k) const { return {texts + k}; }
};

}  // namespace

void CellColumn::SetRun(int firstRow, const QStringView *texts, int count)
{
    SetRunOf(firstRow, ViewTexts{texts}, count);
}

void CellColumn::SetRun(int firstRow, PackedTexts texts, int count)
{
    SetRunOf(firstRow, texts, count);
}

template <typename Texts>
void CellColumn::SetRunOf(int firstRow, const Texts &texts, int count)
{
    // A short run among texts already standing in a chunk is written row by
    // row; a longer one, or one into a chunk without text, lays the chunk
    // down afresh in one pass.
    constexpr int ShortRun = 16;
    int i = 0;
    while (i < count) {
        const int row = firstRow + i;
        if (row < 0 || row >= size_) {
            ++i;
            continue;
        }
        const int offset = row % ChunkRows;
        const int n = std::min({count - i, ChunkRows - offset, size_ - row});
        auto &chunk = chunks_[static_cast<size_t>(row / ChunkRows)];
        if (chunk && chunk->Total() != 0 && n < ShortRun) {
            for (int k = 0; k < n; ++k)
                Set(row + k, texts[i + k]);
        } else {
            chunk = Chunk::Merged(chunk.get(), offset, texts.From(i), n);
        }
        i += n;
    }
}

void CellColumn::Resize(int rows)
{
    rows = std::max(rows, 0);
    if (rows < size_) {
        chunks_.resize(static_cast<size_t>(ChunksFor(rows)));
        const int keep = rows % ChunkRows;
        // Rows past the end of the last chunk must read empty when the
        // column grows again.
        if (keep != 0 && chunks_.back() && chunks_.back()->Total() != chunks_.back()->Begin(keep)) {
            auto &chunk = chunks_.back();
            if (chunk.use_count() > 1)
                chunk = std::make_shared<Chunk>(*chunk);
            chunk->Truncate(keep);
            if (chunk->Total() == 0)
                chunk.reset();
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
        // Rows past the column's end are always empty.
        if (chunk->Total() > chunk->Begin(std::max(fromRow - base, 0)))
            return true;
    }
    return false;
}

// Reading a short text a word at a time shifts by amounts known only at run
// time, one instruction each where the processor has the newer shifts.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
__attribute__((target_clones("arch=x86-64-v3", "default")))
#endif
void CellColumn::ReadNumbers(int firstRow, int lastRow, double *numbers) const
{
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    int row = firstRow;
    while (row <= lastRow) {
        if (row < 0 || row >= size_) {
            *numbers++ = notANumber;
            ++row;
            continue;
        }
        const int chunkEnd = std::min(lastRow, (row / ChunkRows + 1) * ChunkRows - 1);
        const Chunk *chunk = chunks_[static_cast<size_t>(row / ChunkRows)].get();
        if (!chunk) {
            numbers = std::fill_n(numbers, chunkEnd - row + 1, notANumber);
            row = chunkEnd + 1;
            continue;
        }
        // Each row's text starts where the one before it ends.
        const int last = chunkEnd % ChunkRows;
        int i = row % ChunkRows;
        std::uint32_t begin = chunk->Begin(i);
        if (chunk->isWide) {
            for (; i <= last; ++i) {
                const std::uint32_t end = chunk->End(i);
                double value = notANumber;
                TryTextToNumber(QStringView(chunk->wide.data() + begin, qsizetype(end - begin)), value);
                *numbers++ = value;
                begin = end;
            }
        } else {
            // Texts whose next few bytes lie inside the buffer are read a
            // word at a time.
            const char *narrow = chunk->narrow.data();
            const size_t room = chunk->narrow.size();
            for (; i <= last; ++i) {
                const std::uint32_t end = chunk->End(i);
                const QLatin1StringView text(narrow + begin, qsizetype(end - begin));
                double value = notANumber;
                if (begin + size_t(PaddedTextReach) <= room)
                    TryPaddedTextToNumber(text, value);
                else if (!text.isEmpty())
                    TryTextToNumber(text, value);
                *numbers++ = value;
                begin = end;
            }
        }
        row = chunkEnd + 1;
    }
}

// ---- GridCells ----

GridCells::GridCells()
{
    widths_.fill(DefaultColumnWidth);
    alignments_.fill(ColumnAlignment::Left);
}

QString GridCells::Text(int row, int column) const
{
    if (!Contains(row, column))
        return QString();
    return columns_[static_cast<size_t>(column)].At(row);
}

void GridCells::SetText(int row, int column, QStringView text)
{
    if (!Contains(row, column))
        return;
    columns_[static_cast<size_t>(column)].Set(row, text);
    CellsChanged(row, column, row, column);
}

void GridCells::SetTexts(int column, int firstRow, const QStringView *texts, int count)
{
    if (column < 0 || column >= columnCount_ || count <= 0)
        return;
    columns_[static_cast<size_t>(column)].SetRun(firstRow, texts, count);
    RunChanged(column, firstRow, count);
}

void GridCells::SetTexts(int column, int firstRow, PackedTexts texts, int count)
{
    if (column < 0 || column >= columnCount_ || count <= 0)
        return;
    columns_[static_cast<size_t>(column)].SetRun(firstRow, texts, count);
    RunChanged(column, firstRow, count);
}

void GridCells::RunChanged(int column, int firstRow, int count)
{
    const int top = std::max(firstRow, 0);
    const int bottom = std::min(firstRow + count - 1, rowCount_ - 1);
    if (top <= bottom)
        CellsChanged(top, column, bottom, column);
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
        char digits[16];
        for (int row = first; row < rowCount_; ++row)
            columns_[0].Set(row, RowNumberText(row, digits));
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
