/*
 * Exercises the grid's cell storage on three levels. GridCells is checked for its rows, borders,
 * editable flags, column widths and observer notices. SavedGrids copies must not follow later
 * writes. CellColumn keeps rows in chunks that copies share until one side writes. Its tests write
 * out of order, one cell at a time and in runs, and cut and grow the column. They then compare
 * each row's text, IsEmptyAt and ReadNumbers' parsed values with a plain list. The observer tests
 * show that GridBulkUpdate folds the notices of its scope into one reset or one changed rectangle.
 */
#include "grid/GridCells.h"
#include "grid/SavedGrids.h"
#include "base/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace veltrona;

namespace {

// Counts reset notices and keeps each changed rectangle as top, left, bottom, right, in the order
// the grid passes them.
struct RecordingObserver : GridObserver
{
    int aboutToReset = 0;
    int resets = 0;
    std::vector<std::array<int, 4>> changes;
    void GridAboutToReset() override { ++aboutToReset; }
    void GridReset() override { ++resets; }
    void GridCellsChanged(int t, int l, int b, int r) override { changes.push_back({t, l, b, r}); }
};

// The count includes the "Obs" name row, so AddRows(grid, 3) gives rows 0 to 2, with row 2
// labelled "2".
void AddRows(GridCells &grid, int count)
{
    grid.AddRow(QStringLiteral("Obs"));
    grid.AddNumberedRows(count - 1);
}

}  // namespace

// Row 3 equals the row count, column 12 lies outside, and row -1 is below 0. All three writes are
// dropped without growing the grid.
TEST(GridCells, cells_outside_the_grid_read_empty_and_ignore_writes)
{
    GridCells grid;
    AddRows(grid, 3);
    grid.SetText(3, 1, QStringLiteral("x"));
    grid.SetText(0, 12, QStringLiteral("x"));
    grid.SetText(-1, 1, QStringLiteral("x"));
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_TRUE(grid.Text(3, 1).isEmpty());
    EXPECT_TRUE(grid.Text(0, 12).isEmpty());
    EXPECT_EQ(grid.Text(2, 0), QStringLiteral("2"));
    EXPECT_EQ(grid.Text(0, 0), QStringLiteral("Obs"));
}

// After saving 2000 rows, row 700 is rewritten and row 701 written for the first time. The saved
// copy still reads "old" at row 700 and an empty row 701.
TEST(GridCells, a_saved_copy_keeps_its_texts_when_the_grid_is_written_later)
{
    GridCells grid;
    AddRows(grid, 2000);
    grid.SetText(700, 1, QStringLiteral("old"));
    SavedGrids saved;
    saved.Save(0, grid, QString());
    grid.SetText(700, 1, QStringLiteral("new"));
    grid.SetText(701, 1, QStringLiteral("more"));
    EXPECT_EQ(saved.Text(0, 700, 1), QStringLiteral("old"));
    EXPECT_TRUE(saved.Text(0, 701, 1).isEmpty());
    EXPECT_EQ(grid.Text(700, 1), QStringLiteral("new"));
}

// Cutting to 700 rows drops row 900, and growing back does not restore it, though the copy taken
// before the cut still reads it. AnyNonEmptyFrom counts the given row itself: true from 600, false
// from 601.
TEST(GridCells, a_column_cut_short_and_grown_again_reads_empty_in_the_new_rows)
{
    CellColumn column;
    column.Resize(1000);
    column.Set(600, QStringLiteral("a"));
    column.Set(900, QStringLiteral("b"));
    CellColumn shared = column;
    column.Resize(700);
    column.Resize(1000);
    EXPECT_EQ(column.At(600), QStringLiteral("a"));
    EXPECT_TRUE(column.At(900).isEmpty());
    EXPECT_EQ(shared.At(900), QStringLiteral("b"));
    EXPECT_TRUE(column.AnyNonEmptyFrom(601) == false);
    EXPECT_TRUE(column.AnyNonEmptyFrom(600));
}

// Cells of one chunk rewritten out of order, longer and shorter, with texts
// that need more than Latin-1 arriving after Latin-1 ones (the chunk changes
// how it holds its texts) and a copy sharing the chunk before the changes.
TEST(GridCells, every_text_reads_back_as_written_whatever_the_order_and_characters)
{
    const QString texts[] = {
        QStringLiteral("12.5"),
        QStringLiteral("caf\u00e9 \u00ff"),           // Latin-1 beyond ASCII
        QString(),
        QStringLiteral("\u65e5\u672c"),                // beyond Latin-1
        QStringLiteral("\U0001F600 and more"),        // outside the basic plane
        QString(1000, u'x'),
        QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b"),
        QStringLiteral(" 7 "),
    };
    // Rows 0 to 6, 300 and 511 all lie in the first chunk of 512 rows. Row 700 lies in the next
    // chunk and must keep its text through them all.
    const int rows[] = {5, 0, 511, 300, 6, 1, 4, 2};
    CellColumn column;
    column.Resize(1024);
    column.Set(3, QStringLiteral("kept"));
    column.Set(700, QStringLiteral("next chunk"));
    const CellColumn before = column;
    std::map<int, QString> expected{{3, QStringLiteral("kept")}, {700, QStringLiteral("next chunk")}};
    for (int pass = 0; pass < 3; ++pass) {
        for (size_t k = 0; k < std::size(rows); ++k) {
            // The text index moves by 3 each pass, so a row gets a different text each time: row 5
            // takes texts[0], then texts[3], then texts[6].
            const QString &text = texts[(k + size_t(pass) * 3) % std::size(texts)];
            column.Set(rows[k], text);
            expected[rows[k]] = text;
            // After every write, all rows written so far are read back, so a write that disturbs a
            // neighbour fails at once.
            for (const auto &[row, want] : expected) {
                SCOPED_TRACE(testing::Message() << "pass " << pass << " row " << row);
                ASSERT_EQ(column.At(row), want);
                ASSERT_EQ(column.IsEmptyAt(row), want.isEmpty());
            }
        }
    }
    // Row 299 lies among the written rows but was never written itself.
    EXPECT_TRUE(column.At(299).isEmpty());
    EXPECT_EQ(before.At(3), QStringLiteral("kept"));
    EXPECT_TRUE(before.At(5).isEmpty()) << "the copy keeps its texts";

    // Cutting to 4 rows keeps rows 0 to 3, so row 3 survives and every later row reads empty once
    // the column grows again.
    column.Resize(4);
    column.Resize(1024);
    EXPECT_EQ(column.At(3), QStringLiteral("kept"));
    EXPECT_TRUE(column.At(4).isEmpty());
    EXPECT_FALSE(column.AnyNonEmptyFrom(4));
}

// Writes at random places, of every kind of text, with copies taken and the
// column cut and grown between them, must leave the column and every copy
// reading exactly like plain lists of the same texts.
TEST(GridCells, random_writes_read_back_like_a_plain_list_of_texts)
{
    const QString kinds[] = {
        QString(), QStringLiteral("7"), QStringLiteral("25011.250"), QStringLiteral("-1.5e3"),
        QStringLiteral("caf\u00e9"), QStringLiteral("\u65e5\u672c\u8a9e"), QString(300, u'w'), QStringLiteral(" x "),
    };
    // A fixed seed makes every run take the same steps, so a failure repeats.
    std::mt19937 random(17);
    CellColumn column;
    std::vector<QString> model(3000);
    column.Resize(3000);
    // Each copy is stored with the model as it then stood, and at the end it must still match that
    // model, however the column changed since.
    std::vector<std::pair<CellColumn, std::vector<QString>>> copies;
    // Compares the size, each row's text and its parsed number. A row is NaN from ReadNumbers
    // exactly when TryTextToNumber rejects its text, and otherwise the two values are equal.
    auto expectSame = [](const CellColumn &cells, const std::vector<QString> &texts) {
        ASSERT_EQ(cells.Size(), int(texts.size()));
        std::vector<double> numbers(texts.size());
        // For an empty column the last row would be -1, so ReadNumbers is not called.
        if (!texts.empty())
            cells.ReadNumbers(0, int(texts.size()) - 1, numbers.data());
        for (int row = 0; row < int(texts.size()); ++row) {
            ASSERT_EQ(cells.At(row), texts[size_t(row)]) << "row " << row;
            double number = NAN;
            TryTextToNumber(QStringView(texts[size_t(row)]), number);
            ASSERT_EQ(std::isnan(numbers[size_t(row)]), std::isnan(number)) << "row " << row;
            if (!std::isnan(number)) {
                ASSERT_EQ(numbers[size_t(row)], number) << "row " << row;
            }
        }
    };
    // Kept across steps, so that "next row" writes form runs down the column.
    int row = 0;
    for (int step = 0; step < 20000; ++step) {
        // 0-5 write a run, 6-89 write one cell, 90-93 take a copy, 94-96 resize to 1..3000, and
        // 97-99 grow by 0 to 599 rows.
        const unsigned action = random() % 100;
        if (action < 6) {
            // A run of rows written in one go, short or long, starting
            // anywhere (before the first row too) and running past a chunk's
            // end or the column's; one run in four empties its rows.
            const int first = int(random() % (model.size() + 40)) - 20;
            // A coin picks short runs of 1 to 20 rows or long runs of 1 to 1200.
            const int count = 1 + int(random() % (random() % 2 ? 20 : 1200));
            const bool clearing = random() % 4 == 0;
            std::vector<QString> texts(static_cast<size_t>(count));
            for (QString &text : texts)
                text = clearing ? QString() : kinds[random() % std::size(kinds)];
            // Half of them as separate texts, half packed in one buffer
            // (after a few units of another text) as a run posts them.
            if (random() % 2) {
                const std::vector<QStringView> views(texts.begin(), texts.end());
                column.SetRun(first, views.data(), count);
            } else {
                // The buffer starts with the 3 units of "pre", passed as the first text's start.
                // ends holds each text's end offset in the whole buffer; e.g. texts "7" and ""
                // give ends 4 and 4.
                std::u16string units = u"pre";
                std::vector<std::size_t> ends;
                for (const QString &text : texts) {
                    units.append(reinterpret_cast<const char16_t *>(text.utf16()), size_t(text.size()));
                    ends.push_back(units.size());
                }
                column.SetRun(first, PackedTexts{units.data(), 3, ends.data()}, count);
            }
            // Only rows inside the model are recorded, matching the column's dropping of writes
            // outside its size.
            for (int k = 0; k < count; ++k) {
                if (first + k >= 0 && first + k < int(model.size()))
                    model[size_t(first + k)] = texts[size_t(k)];
            }
        } else if (action < 90) {
            // Half of the writes go to the next row, as a paste or a run
            // writes them, the others anywhere.
            row = random() % 2 ? row + 1 : int(random() % model.size());
            const QString &text = kinds[random() % std::size(kinds)];
            column.Set(row, text);
            if (row < int(model.size()))
                model[size_t(row)] = text;
        } else if (action < 94) {
            copies.emplace_back(column, model);
            expectSame(column, model);
        } else if (action < 97) {
            // Any size from 1 to 3000, so this may shrink or grow; rows added by growing read
            // empty in both the column and the model.
            const int rows = 1 + int(random() % 3000);
            column.Resize(rows);
            model.resize(size_t(rows));
        } else {
            const int rows = int(model.size()) + int(random() % 600);
            column.Resize(rows);
            model.resize(size_t(rows));
        }
    }
    expectSame(column, model);
    for (const auto &[copy, texts] : copies)
        expectSame(copy, texts);
}

// Leading and trailing blanks, tabs and line ends are ignored, and a comma decimal is not a
// number. 9007199254740993 (2^53 + 1) parses to the nearest double, 2^53. Rows never written read
// NaN, and so does row 1100, one past the column's size.
TEST(GridCells, a_column_reads_its_numbers_from_the_stored_characters)
{
    CellColumn column;
    column.Resize(1100);
    const struct {
        int row;
        QString text;
        double number;  // NaN: not a number
    } cases[] = {
        {1, QStringLiteral("1.5"), 1.5},
        {2, QStringLiteral(" -2e3 "), -2000.0},
        {3, QStringLiteral("abc"), NAN},
        {4, QStringLiteral("1,5"), NAN},
        {5, QStringLiteral("\u00e9"), NAN},
        {511, QStringLiteral("0.1"), 0.1},
        {512, QStringLiteral("\u65e5"), NAN},  // the next chunk holds UTF-16
        {513, QStringLiteral("\t42\r\n"), 42.0},
        {1099, QStringLiteral("9007199254740993"), 9007199254740992.0},
    };
    for (const auto &c : cases)
        column.Set(c.row, c.text);
    // Filled with 0.0 rather than NaN, so a row that ReadNumbers failed to fill would fail the NaN
    // check.
    std::vector<double> numbers(1101, 0.0);
    column.ReadNumbers(0, 1100, numbers.data());
    std::map<int, double> expected;
    for (const auto &c : cases)
        expected[c.row] = c.number;
    for (int row = 0; row <= 1100; ++row) {
        SCOPED_TRACE(row);
        const auto it = expected.find(row);
        const double want = it == expected.end() ? NAN : it->second;
        if (std::isnan(want))
            EXPECT_TRUE(std::isnan(numbers[size_t(row)])) << numbers[size_t(row)];
        else
            EXPECT_EQ(numbers[size_t(row)], want);
    }
}

// Setting one side leaves the other sides None, and SetEditable keeps the borders. DeleteAllRows
// clears both borders and editable flags, so rebuilt rows start plain.
TEST(GridCells, borders_are_kept_per_side_and_cleared_with_the_rows)
{
    GridCells grid;
    AddRows(grid, 5);
    grid.SetBorder(2, 1, CellSide::Top, BorderStyle::ThinDotted);
    grid.SetBorder(2, 1, CellSide::Bottom, BorderStyle::ThinSolid);
    EXPECT_EQ(grid.Border(2, 1, CellSide::Top), BorderStyle::ThinDotted);
    EXPECT_EQ(grid.Border(2, 1, CellSide::Bottom), BorderStyle::ThinSolid);
    EXPECT_EQ(grid.Border(2, 1, CellSide::Left), BorderStyle::None);
    grid.SetEditable(2, 1, true);
    EXPECT_TRUE(grid.IsEditable(2, 1));
    EXPECT_EQ(grid.Border(2, 1, CellSide::Bottom), BorderStyle::ThinSolid);
    grid.DeleteAllRows();
    AddRows(grid, 5);
    EXPECT_EQ(grid.Border(2, 1, CellSide::Top), BorderStyle::None);
    EXPECT_FALSE(grid.IsEditable(2, 1));
}

TEST(GridCells, a_width_list_names_the_first_columns_and_leaves_the_rest_default)
{
    GridCells grid;
    // Eight widths set columns 0 to 7; columns from 8 on keep DefaultColumnWidth.
    grid.SetColumnWidths(QStringLiteral("54,100,30,162,180,60,60,60"));
    EXPECT_EQ(grid.ColumnWidth(0), 54);
    EXPECT_EQ(grid.ColumnWidth(7), 60);
    EXPECT_EQ(grid.ColumnWidth(8), GridCells::DefaultColumnWidth);
    EXPECT_EQ(grid.ColumnWidth(11), GridCells::DefaultColumnWidth);
}

// Inside one GridBulkUpdate, the row deletion, the rebuild of 100001 rows and 99 writes give one
// about-to-reset, one reset and no change notices.
TEST(GridCells, changes_inside_a_bulk_update_reach_the_observer_once)
{
    GridCells grid;
    RecordingObserver observer;
    grid.SetObserver(&observer);
    {
        GridBulkUpdate bulk(grid);
        grid.DeleteAllRows();
        AddRows(grid, 100001);
        for (int r = 1; r < 100; ++r)
            grid.SetText(r, 1, QStringLiteral("1"));
    }
    EXPECT_EQ(observer.aboutToReset, 1);
    EXPECT_EQ(observer.resets, 1);
    EXPECT_TRUE(observer.changes.empty());

    {
        GridBulkUpdate bulk(grid);
        grid.SetText(5, 2, QStringLiteral("a"));
        grid.SetText(9, 1, QStringLiteral("b"));
    }
    // Two writes in one bulk scope merge into one rectangle, rows 5 to 9 and columns 1 to 2, sent
    // as {5, 1, 9, 2}.
    ASSERT_EQ(observer.changes.size(), 1u);
    EXPECT_EQ(observer.changes[0], (std::array<int, 4>{5, 1, 9, 2}));

    // Outside a bulk scope, a write is reported at once as its own one-cell rectangle, with no
    // reset.
    grid.SetText(3, 3, QStringLiteral("c"));
    ASSERT_EQ(observer.changes.size(), 2u);
    EXPECT_EQ(observer.changes[1], (std::array<int, 4>{3, 3, 3, 3}));
    EXPECT_EQ(observer.resets, 1);
}
