// Paste, text and file drops onto the grid, the export's lines and the data
// limit, with a fake main window.

#include "DataTestSupport.h"

#include "CaseName.h"
#include "PrintTo.h"

#include "data/DataLimit.h"
#include "data/GridExport.h"
#include "data/GridImport.h"
#include "grid/CellText.h"
#include "grid/GridState.h"

#include <random>
#include <utility>
#include <vector>

using namespace veltrona;
using namespace veltrona::testing;

namespace {

// Fixture helpers that read grid rows back as text and feed in-memory bytes to the delimited and
// system-file loaders, so each test can compare what a load wrote.
class GridTransfer : public DataManagerFixture
{
protected:
    // Cells 1 to lastColumn of one row, with column 0 left out; a lastColumn below 1 gives an
    // empty list.
    QStringList Row(int row, int lastColumn) const
    {
        QStringList texts;
        for (int column = 1; column <= lastColumn; ++column)
            texts << grid.Text(row, column);
        return texts;
    }
    // The last row holding text in the layout's data columns (column 1 and
    // up for a form), 0 when none.
    int LastFilledRow() const
    {
        // The floor of 1 makes a layout with no data columns still scan column 1.
        const int columns = std::max(Shared().DataColumnCount, 1);
        // Scans from the bottom and stops above row 0, so a names row alone yields 0 and the first
        // hit is the highest filled row.
        for (int row = grid.RowCount() - 1; row > 0; --row) {
            for (int column = 1; column <= columns; ++column) {
                if (!grid.Text(row, column).isEmpty())
                    return row;
            }
        }
        return 0;
    }
    // The QBuffer lives only for this call, so the loader must finish reading before it returns;
    // the FileLoad outcome is passed straight back.
    FileLoad LoadFile(const QByteArray &bytes, QChar separator)
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        return LoadDelimitedFileToGrid(buffer, separator);
    }
    // Same as LoadFile but through the system data file reader, which takes no separator.
    FileLoad LoadSystemFile(const QByteArray &bytes)
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        return LoadSystemDataFileToGrid(buffer);
    }
};

// Builds count numbered lines, with an optional "Value" names line first; Lines(2, "\n", true)
// gives "Value\n1\n2\n".
QString Lines(int count, const QString &lineEnd, bool names)
{
    QString text = names ? QStringLiteral("Value") + lineEnd : QString();
    for (int i = 1; i <= count; ++i)
        text += QString::number(i) + lineEnd;
    return text;
}

// ---- Text: the paste and the text drop ----

struct TextCase
{
    const char *label;
    // Passed to Choose to pick the layout before the load.
    int procedure;
    QString text;
    // The exact status line the load must leave.
    QString status;
    // The VariablesLoaded count expected, which can exceed the columns written: OLS reports 11 for
    // three columns.
    int variablesLoaded;
    int lastColumn;                             // columns compared
    std::vector<std::pair<int, QStringList>> rows;  // row -> cells 1 to lastColumn
};

// Lets gtest print a failing case by its label alone rather than dumping the struct's bytes.
void PrintTo(const TextCase &c, std::ostream *os) { *os << c.label; }

class TextLoads : public GridTransfer, public ::testing::WithParamInterface<TextCase>
{};

TEST_P(TextLoads, fill_the_grid_and_report)
{
    const TextCase &c = GetParam();
    Choose(c.procedure);
    // Row 0 is captured before the load so that cases without a names line can prove the layout's
    // names survive.
    const QStringList laidOut = Row(0, c.lastColumn);
    LoadTextIntoGrid(c.text);
    // Cases must list rows in ascending order and at least one row: front() decides whether row 0
    // is checked, back() gives the last filled row.
    if (c.rows.front().first > 0) {
        EXPECT_EQ(Row(0, c.lastColumn), laidOut) << "row 0 as laid out";
    }
    for (const auto &[row, cells] : c.rows)
        EXPECT_EQ(Row(row, c.lastColumn), cells) << "row " << row;
    // Checking the last filled row against the last listed row proves nothing was written below
    // the expected data.
    EXPECT_EQ(LastFilledRow(), c.rows.back().first);
    EXPECT_EQ(view.status, c.status);
    EXPECT_EQ(DataManager().VariablesLoaded, c.variablesLoaded);
    // Every text load in these cases sets both flags, whatever the layout.
    EXPECT_TRUE(Shared().DataEntered);
    EXPECT_TRUE(Shared().RestoreSavedGrid);
}

// A named empty string for expected cells that the load leaves blank.
const QString Empty;

// The first three cases differ only in line ends, so CR, LF and CRLF must each end a record. The
// cleaning case turns "\"$1,234\"" into "1,234" and "25 %" into "25". Descriptives keeps one
// column of three, Correlation two of five and Logistic 11 of 14. The lambda names each generated
// test after its label through CaseName.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLoads,
    ::testing::Values(
        TextCase{"names_and_cases_ended_by_CR", ProcCorrelation, "Income\tAge\r50\t30\r60\t40\r",
                 "Ready: 2 variables and 2 observations loaded.", 2, 2,
                 {{0, {"Income", "Age"}}, {1, {"50", "30"}}, {2, {"60", "40"}}}},
        TextCase{"names_and_cases_ended_by_LF", ProcCorrelation, "Income\tAge\n50\t30\n60\t40\n",
                 "Ready: 2 variables and 2 observations loaded.", 2, 2,
                 {{0, {"Income", "Age"}}, {1, {"50", "30"}}, {2, {"60", "40"}}}},
        TextCase{"names_and_cases_ended_by_CRLF", ProcCorrelation, "Income\tAge\r\n50\t30\r\n60\t40\r\n",
                 "Ready: 2 variables and 2 observations loaded.", 2, 2,
                 {{0, {"Income", "Age"}}, {1, {"50", "30"}}, {2, {"60", "40"}}}},
        TextCase{"numbers_only_leave_row_0_as_laid_out", ProcDescriptives, "5\r6\r7",
                 "Ready: 1 variable and 3 observations loaded.", 1, 1,
                 {{1, {"5"}}, {2, {"6"}}, {3, {"7"}}}},
        TextCase{"a_name_and_two_numbers", ProcDescriptives, "Score\n4\n5\n",
                 "Ready: 1 variable and 2 observations loaded.", 1, 1, {{0, {"Score"}}, {1, {"4"}}, {2, {"5"}}}},
        TextCase{"three_columns_under_Descriptives_give_column_1", ProcDescriptives, "a\tb\tc\n1\t2\t3\n",
                 "Ready: 1 variable and 1 observations loaded.", 1, 3, {{0, {"a", Empty, Empty}}, {1, {"1", Empty, Empty}}}},
        TextCase{"one_column_under_Weighted_Mean_loads_two", ProcWeightedMean, "1\n2\n",
                 "Ready: 2 variables and 2 observations loaded.", 2, 2, {{1, {"1", Empty}}, {2, {"2", Empty}}}},
        TextCase{"cleaning_keeps_thousands_separators", ProcCorrelation, "x\ty\n\"$1,234\"\t25 %\n",
                 "Ready: 2 variables and 1 observations loaded.", 2, 2, {{0, {"x", "y"}}, {1, {"1,234", "25"}}}},
        TextCase{"five_columns_under_Correlation_give_two", ProcCorrelation, "1\t2\t3\t4\t5\n6\t7\t8\t9\t10\n",
                 "Ready: 2 variables and 2 observations loaded.", 2, 3, {{1, {"1", "2", Empty}}, {2, {"6", "7", Empty}}}},
        TextCase{"fourteen_columns_under_Logistic_give_11", ProcLogisticRegression,
                 "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\n",
                 "Ready: 11 variables and 1 observations loaded.", 11, 11,
                 {{1, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}}}},
        TextCase{"three_columns_under_OLS_report_11", ProcOlsRegression, "y\tx1\tx2\n1\t2\t3\n",
                 "Ready: 11 variables and 1 observations loaded.", 11, 4, {{0, {"y", "x1", "x2", Empty}}, {1, {"1", "2", "3", Empty}}}},
        TextCase{"empty_lines_take_no_row_and_names_come_from_the_first_line_with_text", ProcDescriptives,
                 "\n\nScore\n\n4\n\n\n5\n", "Ready: 1 variable and 2 observations loaded.", 1, 1,
                 {{0, {"Score"}}, {1, {"4"}}, {2, {"5"}}}},
        TextCase{"a_short_record_leaves_its_other_cells_empty", ProcCorrelation, "x\ty\n1\n2\t3\n",
                 "Ready: 2 variables and 2 observations loaded.", 2, 2, {{0, {"x", "y"}}, {1, {"1", Empty}}, {2, {"2", "3"}}}}),
    [](const ::testing::TestParamInfo<TextCase> &info) { return CaseName(info.param.label); });

TEST_F(GridTransfer, text_stops_at_the_data_limit_and_still_reports)
{
    // The two passes reuse the same fixture, so the second load also shows that a new paste
    // replaces the first one's 2,000 rows.
    Choose(ProcDescriptives);
    for (bool names : {false, true}) {
        SCOPED_TRACE(names ? "with names" : "without names");
        LoadTextIntoGrid(Lines(2500, "\n", names));
        EXPECT_EQ(LastFilledRow(), 2000);
        // Both branches expect "2000": with names, "Value" goes to row 0 and the numbers start at
        // row 1, exactly as they do without names.
        EXPECT_EQ(grid.Text(2000, 1), names ? "2000" : "2000");
        EXPECT_EQ(view.status, "Ready: 1 variable and 2000 observations loaded.");
    }
    // Empty lines count against the limit: 2001 lines looked at, half empty.
    LoadTextIntoGrid(QString("1\n\n").repeated(2000));
    EXPECT_EQ(LastFilledRow(), 1001);
}

// The typed cells at (1,1) and (5,2) are not kept: the paste leaves (1,1) holding "1" and row 5
// blank, and a second identical paste changes nothing.
TEST_F(GridTransfer, pasting_twice_gives_the_same_grid_over_typed_cells)
{
    Choose(ProcCorrelation);
    grid.SetText(1, 1, "typed");
    grid.SetText(5, 2, "typed");
    LoadTextIntoGrid("x\ty\n1\t2\n");
    const QStringList once = Row(1, 2) + Row(5, 2);
    LoadTextIntoGrid("x\ty\n1\t2\n");
    EXPECT_EQ(Row(1, 2) + Row(5, 2), once);
    EXPECT_EQ(once, QStringList({"1", "2", "", ""}));
}

TEST_F(GridTransfer, a_form_gets_nothing_outside_its_rows_and_columns)
{
    // The layout chosen by number here is the form the test's name refers to.
    Choose(2);
    const int rows = grid.RowCount();
    const int columns = grid.ColumnCount();
    QString text;
    for (int i = 0; i < 50; ++i)
        text += QString("w\t").repeated(5000) + "\n";
    LoadTextIntoGrid(text);
    // The row and column counts are compared with the ones taken before the load, so oversized
    // input cannot grow the form.
    EXPECT_EQ(grid.RowCount(), rows);
    EXPECT_EQ(grid.ColumnCount(), columns);
    EXPECT_EQ(DataManager().VariablesLoaded, 5001);
    EXPECT_TRUE(view.status.startsWith("Ready: 5001 variables and "));
}

// ---- Files dropped on the grid ----

TEST_F(GridTransfer, a_tab_file_under_OLS_writes_its_columns_and_loads_11)
{
    Choose(ProcOlsRegression);
    // Only the file's three columns are written and column 4 stays empty, yet 11 variables are
    // reported, matching the pasted OLS case.
    ASSERT_EQ(LoadFile("y\tx1\tx2\n1\t2\t3\n4\t5\t6\n", TabSeparator), FileLoad::Loaded);
    EXPECT_EQ(Row(0, 4), QStringList({"y", "x1", "x2", ""}));
    EXPECT_EQ(Row(2, 4), QStringList({"4", "5", "6", ""}));
    EXPECT_EQ(DataManager().VariablesLoaded, 11);
    EXPECT_EQ(view.status, "Ready: 11 variables and 2 observations loaded.");
}

TEST_F(GridTransfer, a_file_longer_than_a_chunk_of_rows_lands_whole_in_every_script)
{
    // Rows 1 to 1,200 span three chunks of the grid's columns; Latin-1 and
    // other characters, and short records, among them.
    Choose(ProcCorrelation);
    // Records follow the rules below: i % 7 == 0 starts with the UTF-8 omega, any other row with
    // UTF-8 "München", and i % 5 == 0 has no second field.
    QByteArray bytes = "Stadt,Wert\n";
    for (int i = 1; i <= 1200; ++i)
        bytes += (i % 7 == 0 ? QByteArray("\xCE\xA9") : QByteArray("M\xC3\xBCnchen")) + QByteArray::number(i)
                 + (i % 5 == 0 ? QByteArray() : "," + QByteArray::number(i * 2)) + "\n";
    ASSERT_EQ(LoadFile(bytes, CommaSeparator), FileLoad::Loaded);
    EXPECT_EQ(Row(0, 2), QStringList({"Stadt", "Wert"}));
    EXPECT_EQ(Row(1, 2), QStringList({QStringLiteral("M\u00FCnchen1"), "2"}));
    EXPECT_EQ(Row(5, 2), QStringList({QStringLiteral("M\u00FCnchen5"), ""}));
    // Row 700 is divisible by both 7 and 5, so it starts with omega and its second cell is empty.
    EXPECT_EQ(Row(700, 2), QStringList({QStringLiteral("\u03A9" "700"), ""}));
    // 1199 is not a multiple of 7 (7 × 171 = 1197) and leaves 4 modulo 5, so the row reads
    // München1199 with 2398 as its second field.
    EXPECT_EQ(Row(1199, 2), QStringList({QStringLiteral("M\u00FCnchen1199"), "2398"}));
    EXPECT_EQ(LastFilledRow(), 1200);
    EXPECT_EQ(view.status, "Ready: 2 variables and 1200 observations loaded.");
}

TEST_F(GridTransfer, file_loads_count_names_as_read_and_skip_empty_lines)
{
    Choose(ProcLogisticRegression);
    // The leading empty line is skipped, the quotes around "a" are cleaned away, and Logistic
    // keeps 11 of the 13 names.
    ASSERT_EQ(LoadFile("\n\"a\",b,c,d,e,f,g,h,i,j,k,l,m\n\n1,2,3,4,5,6,7,8,9,10,11,12,13\n", CommaSeparator), FileLoad::Loaded);
    EXPECT_EQ(DataManager().VariablesLoaded, 11);
    EXPECT_EQ(grid.Text(0, 1), "a");
    // Column 11 holds the 11th field, so fields are not shifted by the skipped line or the cap.
    EXPECT_EQ(grid.Text(1, 11), "11");
    EXPECT_EQ(LastFilledRow(), 1);

    // A names line ending with the separator counts its empty last name.
    Choose(ProcCorrelation);
    // "x," splits into "x" and an empty name, so two variables are counted and both data fields
    // land.
    ASSERT_EQ(LoadFile("x,\n1,2\n", CommaSeparator), FileLoad::Loaded);
    EXPECT_EQ(DataManager().VariablesLoaded, 2);
    EXPECT_EQ(Row(1, 2), QStringList({"1", "2"}));
}

TEST_F(GridTransfer, a_file_past_the_limit_says_how_many_rows_were_left_out)
{
    Choose(ProcDescriptives);
    // Each number is followed by an empty line, yet the status counts 2,500 rows, so empty lines
    // are not counted as rows.
    QByteArray bytes = "v\n";
    for (int i = 1; i <= 2500; ++i)
        bytes += QByteArray::number(i) + "\n\n";
    ASSERT_EQ(LoadFile(bytes, CommaSeparator), FileLoad::Loaded);
    EXPECT_EQ(LastFilledRow(), 2000);
    EXPECT_EQ(view.status, "2,000 of 2,500 rows loaded: the data limit is 2,000");

    // Exactly as many cases as the limit: the ordinary report.
    ASSERT_EQ(LoadFile(bytes.left(bytes.indexOf("\n2001\n")), CommaSeparator), FileLoad::Loaded);
    // Cutting at "\n2001\n" leaves the file ending in "2000\n", exactly 2,000 records with none
    // left out, so the usual report appears.
    EXPECT_EQ(view.status, "Ready: 1 variable and 2000 observations loaded.");

    // Byte 1 is the separator these system-file lines use, the same one the later tests pass to
    // SystemFile.
    const char sep = 1;
    QList<QByteArray> lines{QByteArray("a") + sep + "b"};
    for (int i = 1; i <= 100000; ++i)
        lines << "1" + QByteArray(1, sep) + "2";
    ASSERT_EQ(LoadSystemFile(SystemFile(lines)), FileLoad::Loaded);
    // The status counts all 100,000 records even though only 2,000 were written.
    EXPECT_EQ(view.status, "2,000 of 100,000 rows loaded: the data limit is 2,000");
}

TEST_F(GridTransfer, files_without_records_or_text_leave_the_grid_alone)
{
    // The explicit length 10 keeps the embedded NUL, which a plain char-pointer literal would cut
    // off. The blank-and-symbol file cleans to nothing and counts as Empty, and both files holding
    // control bytes are NotText.
    const std::vector<std::pair<QByteArray, FileLoad>> cases = {
        {"", FileLoad::Empty},
        {" \n\n$%\n", FileLoad::Empty},
        {QByteArray("x\ty\n1\0\t2\n", 10), FileLoad::NotText},
        {"x\ty\n1\t2\n\x7F\x45LF\x02\x01\n", FileLoad::NotText},
    };
    for (const auto &[bytes, outcome] : cases) {
        // State is reset on each pass, so every refusal is checked against the same known grid,
        // status, count and flag.
        Choose(ProcOlsRegression);
        grid.SetText(1, 1, "typed");
        DataManager().VariablesLoaded = 3;
        view.status = "before";
        Shared().DataEntered = false;
        EXPECT_EQ(LoadFile(bytes, TabSeparator), outcome) << bytes.toHex().toStdString();
        EXPECT_EQ(grid.Text(1, 1), "typed");
        EXPECT_EQ(view.status, "before");
        EXPECT_EQ(DataManager().VariablesLoaded, 3);
        EXPECT_FALSE(Shared().DataEntered);
    }
    // A system file built from no lines is Empty and, like the others, leaves the typed cell in
    // place.
    EXPECT_EQ(LoadSystemFile(SystemFile({})), FileLoad::Empty);
    EXPECT_EQ(grid.Text(1, 1), "typed");
}

TEST_F(GridTransfer, a_system_file_skips_15_header_lines_by_count)
{
    Choose(ProcCorrelation);
    const char sep = 1;
    const QByteArray names = QByteArray("a") + sep + "b" + sep + "c";
    const QByteArray cases = QByteArray("1") + sep + "2" + sep + "3\n\n4" + sep + "5" + sep + "6\n7" + sep + "8";
    ASSERT_EQ(LoadSystemFile(SystemFile({names, cases})), FileLoad::Loaded);
    // The file has three names, but the Correlation layout takes two, so column 3 stays empty.
    EXPECT_EQ(Row(0, 3), QStringList({"a", "b", ""}));
    // The empty line inside the cases is skipped, so "7" and "8" form the third record in row 3
    // and the status counts 3 observations.
    EXPECT_EQ(Row(3, 2), QStringList({"7", "8"}));
    EXPECT_EQ(view.status, "Ready: 2 variables and 3 observations loaded.");

    // An empty 15th header line is still header: the names stay the names.
    QByteArray bytes;
    // This writes one line fewer than the header count, so the empty line appended next is the
    // last header line.
    for (int i = 1; i < SystemDataHeaderLines; ++i)
        bytes += "h\n";
    bytes += "\n" + names + "\n9" + sep + "10\n";
    // Here the raw bytes are passed without SystemFile, so the header is exactly the lines written
    // above.
    ASSERT_EQ(LoadSystemFile(bytes), FileLoad::Loaded);
    // If the empty header line were skipped instead of counted, the names line would be taken as
    // header and row 0 would not hold "a" and "b".
    EXPECT_EQ(Row(0, 2), QStringList({"a", "b"}));
    EXPECT_EQ(Row(1, 2), QStringList({"9", "10"}));
}

TEST_F(GridTransfer, a_file_failing_part_way_leaves_the_grid_and_status_alone)
{
    Choose(ProcCorrelation);
    grid.SetText(1, 1, "typed");
    view.status = "before";
    FailingDevice device("x,y\n1,2\n");
    // A device that fails part way gives Unreadable from both readers, and the checks below show
    // that no partial data reached the grid, the status or the flag.
    EXPECT_EQ(LoadDelimitedFileToGrid(device, CommaSeparator), FileLoad::Unreadable);
    FailingDevice system(SystemFile({"a"}));
    EXPECT_EQ(LoadSystemDataFileToGrid(system), FileLoad::Unreadable);
    EXPECT_EQ(grid.Text(1, 1), "typed");
    EXPECT_EQ(view.status, "before");
    EXPECT_FALSE(Shared().DataEntered);
}

// ---- Malformed input: the same rules, nothing outside the grid ----

struct MalformedCase
{
    const char *label;
    // The same bytes go both to the paste, decoded as UTF-8, and to the tab-file loader.
    QByteArray bytes;
    int lastRow;  // the last filled row afterwards; -1: any row of the grid
    // What the same bytes dropped as a tab file give, and the status line
    // they leave (nullptr: the load report).
    FileLoad fileLoad = FileLoad::Loaded;
    const char *fileStatus = nullptr;
};

void PrintTo(const MalformedCase &c, std::ostream *os) { *os << c.label; }

class MalformedLoads : public GridTransfer, public ::testing::WithParamInterface<MalformedCase>
{
protected:
    // The grid must keep its 2,001 rows and 12 columns on every path; the road label tags any
    // failure with the path that caused it.
    void Check(const char *road)
    {
        SCOPED_TRACE(road);
        EXPECT_EQ(grid.RowCount(), 2001);
        EXPECT_EQ(grid.ColumnCount(), 12);
        if (GetParam().lastRow >= 0) {
            EXPECT_EQ(LastFilledRow(), GetParam().lastRow);
        }
    }
};

TEST_P(MalformedLoads, keep_to_the_rules_and_the_grid)
{
    const MalformedCase &c = GetParam();
    Choose(ProcCorrelation);
    // The paste never refuses input: even NUL and random bytes end in a "Ready: " status.
    LoadTextIntoGrid(QString::fromUtf8(c.bytes));
    Check("paste");
    EXPECT_TRUE(view.status.startsWith("Ready: "));

    // A file that is refused leaves the paste's grid and status as they were.
    const int pastedRows = LastFilledRow();
    const QString pastedStatus = view.status;
    // On a refusal the paste's rows and status must stand, so the test stops before the file
    // checks.
    ASSERT_EQ(LoadFile(c.bytes, TabSeparator), c.fileLoad);
    if (c.fileLoad != FileLoad::Loaded) {
        EXPECT_EQ(LastFilledRow(), pastedRows);
        EXPECT_EQ(view.status, pastedStatus);
        return;
    }
    Check("tab file");
    if (c.fileStatus)
        EXPECT_EQ(view.status, c.fileStatus);
    else
        EXPECT_TRUE(view.status.startsWith("Ready: "));
}

// A fixed-seed linear congruential generator takes the top 8 bits of its state as each byte, so
// every run gets the same 4,096 bytes.
QByteArray Random(int size)
{
    QByteArray bytes(size, '\0');
    quint32 state = 12345;
    for (char &b : bytes) {
        state = state * 1103515245u + 12345u;
        b = static_cast<char>(state >> 24);
    }
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedLoads,
    ::testing::Values(MalformedCase{"a_truncated_last_line", "x\ty\n1\t2\n3", 2},
                      MalformedCase{"a_names_line_only", "x\ty", 0},
                      MalformedCase{"NUL_bytes", QByteArray("x\0y\n1\0\t2\n\0", 10), 1, FileLoad::NotText},
                      MalformedCase{"random_bytes", Random(4096) + "\nEND", -1, FileLoad::NotText},
                      MalformedCase{"three_million_lines", QByteArray("v\n") + QByteArray("1\t2\n").repeated(3000000), 2000,
                                    FileLoad::Loaded, "2,000 of 3,000,000 rows loaded: the data limit is 2,000"},
                      MalformedCase{"wrong_delimiters", "x;y\n1;2\n3;4\n", 2},
                      MalformedCase{"invalid_UTF_8", "x\ty\n\xff\xfe\t\xc3\n", 1}),
    [](const ::testing::TestParamInfo<MalformedCase> &info) { return CaseName(info.param.label); });

// ---- Export ----

QByteArray Export(const GridCells &grid, int procedure)
{
    // The buffer is opened write-only and read back with data(), so the whole export stays in
    // memory.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // RowLimit - 2 is passed as the last row to export, 2,000 at the start limit; EXPECT_TRUE
    // records a failed write without stopping the caller.
    EXPECT_TRUE(WriteGridExport(buffer, grid, ExportColumnCount(procedure, grid), Shared().RowLimit - 2, u',', u"\n"));
    return buffer.data();
}

TEST_F(GridTransfer, export_writes_names_and_filled_rows_only)
{
    Choose(ProcDescriptives);
    // Clearing the layout's only name leaves the grid fully empty, and the result is a zero-byte
    // file.
    grid.SetText(0, 1, "");
    EXPECT_EQ(Export(grid, ProcDescriptives), "");  // an empty grid: an empty file
    // The empty line is skipped on load, so the three numbers fill rows 1 to 3.
    LoadTextIntoGrid("Score\n1\n\n2\n3\n");
    EXPECT_EQ(Export(grid, ProcDescriptives), "Score\n1\n2\n3\n");
    // Once row 2 is cleared it is left out of the export instead of written as an empty line.
    grid.SetText(2, 1, "");
    EXPECT_EQ(Export(grid, ProcDescriptives), "Score\n1\n3\n");

    // Without names in row 0 the file starts with the first case.
    Choose(ProcCorrelation);
    LoadTextIntoGrid("1\t2\n");
    grid.SetText(0, 1, "");
    grid.SetText(0, 2, "");
    grid.SetText(2, 2, "5");
    // Row 2 has only column 2 filled, so its line starts with the separator.
    EXPECT_EQ(Export(grid, ProcCorrelation), "1,2\n,5\n");
}

TEST_F(GridTransfer, export_of_the_regressions_ends_at_the_rightmost_filled_column)
{
    Choose(ProcOlsRegression);
    // Column 4 is left empty so the count must come from the rightmost filled column, not from the
    // number of filled ones.
    for (int column : {1, 2, 3, 5})
        grid.SetText(1, column, QString::number(column));
    EXPECT_EQ(ExportColumnCount(ProcOlsRegression, grid), 5);
    // Row 0 holds the OLS layout's own names, which head the file; the gap at column 4 becomes an
    // empty field.
    EXPECT_EQ(Export(grid, ProcOlsRegression), "Var Y,X1,X2,X3,X4\n1,2,3,,5\n");
    grid.SetText(0, 9, "name");  // row 0 does not count
    EXPECT_EQ(ExportColumnCount(ProcOlsRegression, grid), 5);

    Choose(ProcLogisticRegression);
    // Choosing Logistic leaves no data, and the count falls back to 1 column.
    EXPECT_EQ(ExportColumnCount(ProcLogisticRegression, grid), 1);
    grid.SetText(1, 1, "7");
    EXPECT_EQ(Export(grid, ProcLogisticRegression), "Var Y\n7\n");
}

TEST_F(GridTransfer, export_reports_a_device_that_refuses_writes)
{
    Choose(ProcDescriptives);
    LoadTextIntoGrid("1\n");
    // Every write fails on the read-only device, so the export must return false rather than claim
    // success.
    FailingDevice device("");  // read-only: every write fails
    EXPECT_FALSE(WriteGridExport(device, grid, 1, Shared().RowLimit - 2, u',', u"\n"));
}

// ---- Export then import ----

QByteArray ExportAs(const GridCells &grid, int columns, QChar separator, QStringView lineEnd)
{
    // Like Export, but the column count, separator and line end are chosen by the caller.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteGridExport(buffer, grid, columns, Shared().RowLimit - 2, separator, lineEnd));
    return buffer.data();
}

// Both separators, each with LF and with CRLF, give the four formats that every round trip runs
// through.
const std::vector<std::pair<QChar, QString>> Formats = {
    {TabSeparator, "\n"}, {TabSeparator, "\r\n"}, {CommaSeparator, "\n"}, {CommaSeparator, "\r\n"}};

TEST_F(GridTransfer, pasted_control_characters_go_in_as_blanks_and_the_export_reads_back)
{
    // Backspace, NUL, escape and the system data file's separator are no
    // text: blanks, which the cleaning removes. Vertical tab and form feed
    // are text and stay.
    Choose(ProcCorrelation);
    const QChar nul(0);
    // The backspace, NUL, escape and byte 1 become blanks and are cleaned away: "x\by" gives "xy"
    // and "1" NUL "2" gives "12". The last line holds only a bell, so it cleans to nothing and
    // takes no row.
    LoadTextIntoGrid(QStringLiteral("x\by\tz\n1") + nul + QStringLiteral("2\t\x1B" "3\x01\n4\x0B\t\x0C" "5\n\x07\n"));
    const std::vector<QStringList> pasted = {{"xy", "z"}, {"12", "3"}, {"4\x0B", "\x0C" "5"}};
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(Row(row, 2), pasted[row]) << "row " << row;
    EXPECT_EQ(LastFilledRow(), 2);

    for (const auto &[separator, lineEnd] : Formats) {
        Choose(ProcCorrelation);
        // The bell line is dropped here, so the export holds exactly the three rows that are
        // checked.
        LoadTextIntoGrid(QStringLiteral("x\by\tz\n1") + nul + QStringLiteral("2\t\x1B" "3\x01\n4\x0B\t\x0C" "5\n"));
        const QByteArray bytes = ExportAs(grid, 2, separator, lineEnd);
        // Reading the bytes into a store and loading them as a file must agree on the last row,
        // which keeps vertical tab and form feed.
        const StoreRead read = ReadDelimited(bytes, separator);
        EXPECT_TRUE(read.ok);
        EXPECT_EQ(StoreRow(read.store, 2), pasted[2]);
        ASSERT_EQ(LoadFile(bytes, separator), FileLoad::Loaded) << bytes.toHex().toStdString();
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(Row(row, 2), pasted[row]) << "row " << row;
    }
}

TEST_F(GridTransfer, a_first_cell_starting_with_byte_order_marks_is_read_back_whole)
{
    Choose(ProcCorrelation);
    grid.SetText(0, 1, QStringLiteral("\uFEFF\uFEFFname"));
    grid.SetText(0, 2, QStringLiteral("\uFEFFy"));
    grid.SetText(1, 1, QStringLiteral("\uFEFF" "1"));
    grid.SetText(1, 2, "2");
    const QByteArray bytes = ExportAs(grid, 2, TabSeparator, u"\n");
    // The cells hold three marks in all, yet the file starts with three before "name", so the
    // export adds one leading mark of its own and writes each cell's marks as UTF-8.
    EXPECT_EQ(bytes, "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBFname\t\xEF\xBB\xBFy\n\xEF\xBB\xBF" "1\t2\n");
    ASSERT_EQ(LoadFile(bytes, TabSeparator), FileLoad::Loaded);
    // The loader drops only that added leading mark, which gives back both of the first cell's own
    // marks.
    EXPECT_EQ(Row(0, 2), QStringList({QStringLiteral("\uFEFF\uFEFFname"), QStringLiteral("\uFEFFy")}));
    EXPECT_EQ(Row(1, 2), QStringList({QStringLiteral("\uFEFF" "1"), "2"}));
    EXPECT_EQ(StoreRow(ReadDelimited(bytes, TabSeparator).store, 0), Row(0, 2));
}

// What users put into cells: every control character, the characters the
// reading cleans away, both separators, byte-order marks, Latin-1 and
// other text, a character beyond the 16-bit range and each half of one
// alone (as a clipboard may hold them), numbers, empty and long texts.
QString RandomCellText(std::mt19937 &random)
{
    // The piece list is built once, on the first call: all 32 control characters, then the listed
    // extras, including each surrogate half on its own.
    static const QStringList pieces = [] {
        QStringList list;
        for (char16_t code = 0; code < 32; ++code)
            list << QString(QChar(code));
        list << QStringLiteral("\u007F") << QStringLiteral("\u0085") << QStringLiteral("\uFEFF")
             << QStringLiteral("\u2028") << " " << "$" << "%" << "\"" << "," << "1,234" << "-1.5e3" << "7" << "name"
             << QStringLiteral("M\u00FCnchen") << QStringLiteral("\u03A9\u4E2D") << QStringLiteral("\U0001F600")
             << QString(QChar(0xD83D)) << QString(QChar(0xDE00));
        return list;
    }();
    // Picks a piece by taking the generator's output modulo the list size.
    const auto piece = [&] { return pieces[static_cast<qsizetype>(random() % pieces.size())]; };
    // One draw in ten gives an empty cell, one gives a single piece repeated 1 to 5,000 times, and
    // the rest join 1 to 6 pieces.
    switch (random() % 10) {
    case 0:
        return {};
    case 1:
        return piece().repeated(1 + static_cast<qsizetype>(random() % 5000));
    default: {
        QString text;
        for (int n = 1 + static_cast<int>(random() % 6); n > 0; --n)
            text += piece();
        return text;
    }
    }
}

// The cleaning of the readers, written out: blanks, "$", "%" and double
// quotes go.
QString Cleaned(QString text)
{
    // The parameter is a copy, so the caller's text is untouched by the removals.
    return text.remove(u' ').remove(u'$').remove(u'%').remove(u'"');
}

TEST_F(GridTransfer, export_then_import_gives_the_grid_back_as_the_format_carries_it)
{
    // OLS Regression exports up to 11 columns and loads 11. The format
    // carries every cell as it stands but for what the reading cleans away,
    // a separator inside a cell (which splits it) and rows with no text
    // (left out).
    constexpr int Columns = 11;
    // 12 seeds times 4 formats give 48 grids; the generator is reseeded inside the format loop, so
    // each format gets the same grid for a given seed.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        for (const auto &[separator, lineEnd] : Formats) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", separator " << int(separator.unicode())
                                              << ", line end " << lineEnd.size());
            // The grid as a user makes it: a paste, then typing over it.
            std::mt19937 random(seed);
            Choose(ProcOlsRegression);
            QString pasted;
            const char *const breaks[] = {"\n", "\r", "\r\n"};
            // Up to 59 lines of 1 to 13 fields, each line ended by a randomly picked LF, CR or
            // CRLF.
            for (int line = static_cast<int>(random() % 60); line > 0; --line) {
                for (int field = static_cast<int>(random() % 13); field >= 0; --field)
                    pasted += RandomCellText(random) + (field > 0 ? "\t" : breaks[random() % 3]);
            }
            LoadTextIntoGrid(pasted);
            // Up to 79 typed cells land in rows 0 to 69 and columns 1 to 11, over and below the
            // paste.
            for (int typed = static_cast<int>(random() % 80); typed > 0; --typed) {
                grid.SetText(static_cast<int>(random() % 70), 1 + static_cast<int>(random() % Columns),
                             OneLineCellText(RandomCellText(random)));
            }

            const int exported = ExportColumnCount(ProcOlsRegression, grid);
            std::vector<QStringList> records;
            QString namesLine;
            // The model of the export: a row whose joined text is only separators (10 characters
            // for 11 columns) or that cleans to nothing is left out, and the first kept row is the
            // names line.
            for (int row = 0; row <= Shared().RowLimit - 2; ++row) {
                const QStringList cells = Row(row, exported);
                const QString line = cells.join(separator);
                if (line.size() == exported - 1 || Cleaned(line).isEmpty())
                    continue;
                if (records.empty())
                    namesLine = line;
                // Splitting after cleaning models a separator inside a cell, which turns into an
                // extra field.
                records.push_back(Cleaned(line).split(separator));
            }
            const QByteArray bytes = ExportAs(grid, exported, separator, lineEnd);

            const StoreRead read = ReadDelimited(bytes, separator);
            ASSERT_TRUE(read.ok);
            ASSERT_EQ(read.store.Rows(), static_cast<int>(records.size()));
            if (!records.empty()) {
                // The store is as wide as the names line's field count, so every record is cut or
                // padded to that width.
                ASSERT_EQ(read.store.Columns(), NamesLineFieldCount(namesLine, separator));
            }
            for (std::size_t i = 0; i < records.size(); ++i) {
                QStringList expected = records[i].mid(0, read.store.Columns());
                while (expected.size() < read.store.Columns())
                    expected << QString();
                ASSERT_EQ(StoreRow(read.store, static_cast<int>(i)), expected) << "store row " << i;
            }

            // A grid without records exports bytes that the loader reports as Empty.
            ASSERT_EQ(LoadFile(bytes, separator), records.empty() ? FileLoad::Empty : FileLoad::Loaded);
            if (records.empty())
                continue;
            for (int row = 0; row <= Shared().RowLimit - 2; ++row) {
                QStringList expected;
                if (row < static_cast<int>(records.size()))
                    expected = records[static_cast<std::size_t>(row)].mid(0, Columns);
                while (expected.size() < Columns)
                    expected << QString();
                ASSERT_EQ(Row(row, Columns), expected) << "grid row " << row;
            }
        }
    }
}

// ---- Data limit ----

TEST(DataLimitEntries, are_clamped_and_truncated)
{
    // The cases show the limit kept within 100 and 100,000: values below or above it are clamped,
    // fractions are truncated without clamping, the bounds themselves pass, and text, empty input
    // or NaN give 100, flagged as clamped.
    const std::vector<std::tuple<QString, int, bool>> cases = {
        {"50", 100, true},        {"100", 100, false},       {"5000", 5000, false},  {"5000.9", 5000, false},
        {"100000", 100000, false}, {"250000", 100000, true}, {"word", 100, true},    {"", 100, true},
        {"NaN", 100, true},
    };
    for (const auto &[text, limit, clamped] : cases) {
        const DataLimitEntry entry = ReadDataLimit(text);
        EXPECT_EQ(entry.limit, limit) << text.toStdString();
        EXPECT_EQ(entry.clamped, clamped) << text.toStdString();
    }
}

TEST_F(GridTransfer, applying_a_limit_empties_the_grid_and_keeps_other_saved_cells)
{
    Choose(ProcCorrelation);
    LoadTextIntoGrid("1\t2\n3\t4\n");
    Choose(ProcDescriptives);
    LoadTextIntoGrid("9\n");
    // RowLimit becomes the limit plus 2 and the grid holds the limit plus 1 rows, rows 0 to 5,000;
    // the grid is emptied.
    ApplyDataLimit(5000);
    EXPECT_EQ(Shared().RowLimit, 5002);
    EXPECT_EQ(grid.RowCount(), 5001);
    EXPECT_EQ(LastFilledRow(), 0);
    // The Correlation data saved before the switch to Descriptives survives the limit change.
    EXPECT_EQ(SavedGridStore().Text(ProcCorrelation, 2, 2), "4");
    // Going back to the start limit gives 2,002 and 2,001, the sizes the other tests' grids have.
    ApplyDataLimit(StartDataLimit);
    EXPECT_EQ(Shared().RowLimit, 2002);
    EXPECT_EQ(grid.RowCount(), 2001);
}

}  // namespace
