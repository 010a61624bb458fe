/*
 * Checks ParseHelpRecords, which cuts a text into HelpRow records at the record separator and each
 * record into cells at the field separator. Also checks SortHelpRows, which orders rows by one
 * cell. The table cases are named from their labels by CaseName.
 */
#include "help/help_window/HelpRecords.h"

#include "CaseName.h"
#include "PrintTo.h"

#include <gtest/gtest.h>

using namespace veltrona;

namespace {

using Cells = std::array<QString, HelpFieldCount>;

struct ParseCase
{
    const char *label;
    const char *text;
    std::vector<Cells> rows;
};

class ParseHelpRecordsTable : public ::testing::TestWithParam<ParseCase>
{
};

// Every field of every expected row is compared, and parsing never marks a title bold.
TEST_P(ParseHelpRecordsTable, cuts_records_and_fields)
{
    const ParseCase &c = GetParam();
    const QList<HelpRow> rows = ParseHelpRecords(QString::fromUtf8(c.text));
    ASSERT_EQ(rows.size(), qsizetype(c.rows.size()));
    for (size_t i = 0; i < c.rows.size(); ++i) {
        for (int field = 0; field < HelpFieldCount; ++field)
            EXPECT_EQ(rows[i].cells[field], c.rows[i][field]) << "row " << i << " field " << field;
        EXPECT_FALSE(rows[i].titleBold);
    }
}

const Cells Mean{"k1", "Mean", "Descriptive", "The mean", "Sum over count."};

// Text after the last record separator is dropped, so every record needs its own separator. A
// sixth field is dropped and missing fields stay empty. Line ends are kept, so a line feed after a
// separator becomes the start of the next key.
INSTANTIATE_TEST_SUITE_P(
    HelpRecordFormat, ParseHelpRecordsTable,
    ::testing::Values(
        ParseCase{"one record", "k1<>Mean<>Descriptive<>The mean<>Sum over count.@#$%", {Mean}},
        ParseCase{"tail after the last separator dropped",
                  "k1<>Mean<>Descriptive<>The mean<>Sum over count.@#$%\nk2<>Not a record", {Mean}},
        ParseCase{"line end after the last separator dropped",
                  "k1<>Mean<>Descriptive<>The mean<>Sum over count.@#$%\n", {Mean}},
        ParseCase{"no separator, no rows", "k1<>Mean<>Descriptive<>The mean<>Sum over count.", {}},
        ParseCase{"empty text, no rows", "", {}},
        ParseCase{"separator twice gives an empty row",
                  "k1<>Mean<>Descriptive<>The mean<>Sum over count.@#$%@#$%", {Mean, Cells{}}},
        ParseCase{"a sixth field is dropped",
                  "k1<>Mean<>Descriptive<>The mean<>Sum over count.<>extra@#$%", {Mean}},
        ParseCase{"two fields leave the rest empty", "k9<>Median@#$%", {Cells{"k9", "Median", "", "", ""}}},
        ParseCase{"a line end after the separator starts the next key",
                  "a<>A<>c<>s<>one\n@#$%\nb<>B<>c<>s<>two\n@#$%\n",
                  {Cells{"a", "A", "c", "s", "one\n"}, Cells{"\nb", "B", "c", "s", "two\n"}}}),
    [](const ::testing::TestParamInfo<ParseCase> &info) { return veltrona::testing::CaseName(info.param.label); });

// Only the sort key and the list title are filled, the two cells the sort tests read.
HelpRow RowWith(const QString &key, const QString &title)
{
    HelpRow row;
    row.cells[HelpSortKey] = key;
    row.cells[HelpListTitle] = title;
    return row;
}

QStringList Titles(const QList<HelpRow> &rows)
{
    QStringList titles;
    for (const HelpRow &row : rows)
        titles << row.cells[HelpListTitle];
    return titles;
}

// The comparison is by UTF-16 code units, so every capital sorts before any small letter.
TEST(SortHelpRows, compares_code_units_so_capitals_come_before_small_letters)
{
    QList<HelpRow> rows{RowWith("3", "beta"), RowWith("1", "Zeta"), RowWith("2", "alpha"), RowWith("0", "Alpha")};
    SortHelpRows(rows, HelpListTitle);
    EXPECT_EQ(Titles(rows), (QStringList{"Alpha", "Zeta", "alpha", "beta"}));
}

// The sort is stable: the three rows keyed 1 keep their input order d, a, c after the rows keyed
// 0a and 0b.
TEST(SortHelpRows, keeps_the_order_of_rows_with_equal_keys)
{
    QList<HelpRow> rows{RowWith("1", "d"), RowWith("0a", "b"), RowWith("1", "a"), RowWith("1", "c"),
                        RowWith("0b", "e")};
    SortHelpRows(rows, HelpSortKey);
    EXPECT_EQ(Titles(rows), (QStringList{"b", "e", "d", "a", "c"}));
}

}  // namespace
