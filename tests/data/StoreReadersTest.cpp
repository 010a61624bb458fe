// The two readers of the Data Manager's store: delimited text and the
// system data file, by the rules of each format.

#include "DataTestSupport.h"

#include "CaseName.h"
#include "PrintTo.h"

using namespace veltrona;
using namespace veltrona::testing;

namespace {

// ---- CleanNumberText ----

struct CleanCase
{
    const char *label;
    QString text;
    QString cleaned;
};

class CleanNumber : public ::testing::TestWithParam<CleanCase>
{
};

// Both values of the flag must give the same result for every case.
TEST_P(CleanNumber, removes_percent_dollar_blank_and_quote_only_whichever_flag)
{
    EXPECT_EQ(CleanNumberText(GetParam().text, true), GetParam().cleaned);
    EXPECT_EQ(CleanNumberText(GetParam().text, false), GetParam().cleaned);
}

INSTANTIATE_TEST_SUITE_P(
    DelimitedText, CleanNumber,
    ::testing::Values(CleanCase{"money with a blank between the thousands", "$1 234.5%", "1234.5"},
                      CleanCase{"tabs commas minus letters stay", "-1,5\tab.c", "-1,5\tab.c"},
                      CleanCase{"quotes go", "\"Smith, John\"", "Smith,John"},
                      CleanCase{"only cleaned characters", " %$\" ", ""},
                      CleanCase{"nothing to clean", "12.5", "12.5"}),
    [](const ::testing::TestParamInfo<CleanCase> &info) { return CaseName(info.param.label); });

// ---- Delimited text ----

struct NamesCase
{
    const char *label;
    QByteArray bytes;
    QChar separator;
    QStringList names;
};

class DelimitedNames : public ::testing::TestWithParam<NamesCase>
{
};

// Leading lines that are empty once cleaned are passed over before the names are taken.
TEST_P(DelimitedNames, come_from_the_first_line_that_is_not_empty_after_cleaning)
{
    const StoreRead read = ReadDelimited(GetParam().bytes, GetParam().separator);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(StoreRow(read.store, 0), GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(
    DelimitedText, DelimitedNames,
    ::testing::Values(
        NamesCase{"one trailing comma dropped", "a,b,\n", CommaSeparator, {"a", "b"}},
        NamesCase{"only one of two trailing commas dropped", "a,b,,\n", CommaSeparator, {"a", "b", ""}},
        NamesCase{"a blank after the comma counts before cleaning", "a,b, \n", CommaSeparator, {"a", "b", ""}},
        NamesCase{"blanks and dollar removed from tab names", "First Name\t$Income\n", TabSeparator,
                  {"FirstName", "Income"}},
        NamesCase{"a lone comma names one empty variable", ",\n", CommaSeparator, {""}},
        NamesCase{"a blank line before the names does not set the count", "  \n x , y , z \n", CommaSeparator,
                  {"x", "y", "z"}}),
    [](const ::testing::TestParamInfo<NamesCase> &info) { return CaseName(info.param.label); });

TEST(DelimitedText, a_quoted_comma_splits_the_field)
{
    // The quotes are removed before the line is split, so the comma inside them splits "Smith,
    // John" into two fields.
    const StoreRead read = ReadDelimited("Last,First,Score\n\"Smith, John\",42\n", CommaSeparator);
    EXPECT_EQ(StoreRow(read.store, 1), (QStringList{"Smith", "John", "42"}));
}

TEST(DelimitedText, a_thousands_comma_splits_only_comma_files)
{
    EXPECT_EQ(StoreRow(ReadDelimited("x,y\n1,234\n", CommaSeparator).store, 1), (QStringList{"1", "234"}));
    // In a tab file the comma stays inside the field, and the missing second field is padded
    // empty.
    EXPECT_EQ(StoreRow(ReadDelimited("x\ty\n1,234\n", TabSeparator).store, 1), (QStringList{"1,234", ""}));
}

TEST(DelimitedText, empty_and_cleaned_away_lines_are_skipped_anywhere_and_never_count)
{
    // Limit 2. Blank lines and lines that clean to nothing, such as %$" or a pair of quotes, are
    // skipped wherever they stand. Only the two real cases count, giving 3 rows with the names.
    const StoreRead read = ReadDelimited("\n  \n%$\"\nx,y\n\n1,2\n \n3,4\n\"\"\n", CommaSeparator, 2);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.store.Rows(), 3);
    EXPECT_EQ(StoreRow(read.store, 0), (QStringList{"x", "y"}));
    EXPECT_EQ(StoreRow(read.store, 1), (QStringList{"1", "2"}));
    EXPECT_EQ(StoreRow(read.store, 2), (QStringList{"3", "4"}));
}

TEST(DelimitedText, short_cases_are_padded_and_long_ones_cut)
{
    // Every case is made the same width as the names: the short case is padded, the long one cut
    // after three fields, so column 4 reads empty.
    const StoreRead read = ReadDelimited("a\tb\tc\n1\n1\t2\t3\t4\t5\n", TabSeparator);
    EXPECT_EQ(StoreRow(read.store, 1), (QStringList{"1", "", ""}));
    EXPECT_EQ(StoreRow(read.store, 2), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(read.store.Cell(2, 4), QString());
}

TEST(DelimitedText, reading_stops_at_the_data_limit)
{
    QByteArray bytes = "v\n";
    for (int i = 1; i <= 2500; ++i)
        bytes += QByteArray::number(i) + "\n";
    // The store keeps the names plus 2000 cases, 2001 rows, while casesInFile still counts all
    // 2500.
    const StoreRead read = ReadDelimited(bytes, TabSeparator, 2000);
    EXPECT_EQ(read.store.Rows(), 2001);
    EXPECT_EQ(read.store.Cell(2000, 1), QStringLiteral("2000"));
    EXPECT_EQ(read.casesInFile, 2500);
}

TEST(DelimitedText, a_names_line_alone_gives_one_row)
{
    // A names line with no line end and no cases still gives one row.
    const StoreRead read = ReadDelimited("a,b,c", CommaSeparator);
    EXPECT_EQ(read.store.Columns(), 3);
    EXPECT_EQ(read.store.Rows(), 1);
}

// ---- System data file ----

const QByteArray One("\x01");

TEST(SystemDataFile, line_16_names_the_variables)
{
    const StoreRead read = ReadSystem(SystemFile({"a" + One + "b" + One + "c"}));
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(StoreRow(read.store, 0), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(read.store.Rows(), 1);
}

TEST(SystemDataFile, a_trailing_separator_adds_an_empty_named_variable)
{
    // Unlike a comma file, a trailing separator here keeps a third name, which is empty.
    const StoreRead read = ReadSystem(SystemFile({"a" + One + "b" + One}));
    EXPECT_EQ(StoreRow(read.store, 0), (QStringList{"a", "b", ""}));
}

TEST(SystemDataFile, an_empty_case_line_is_a_case)
{
    // The empty line stays as a case padded to two empty fields, giving 4 rows: the names plus
    // three cases.
    const StoreRead read = ReadSystem(SystemFile({"a" + One + "b", "1" + One + "2", "", "3"}));
    EXPECT_EQ(read.store.Rows(), 4);
    EXPECT_EQ(StoreRow(read.store, 2), (QStringList{"", ""}));
    EXPECT_EQ(StoreRow(read.store, 3), (QStringList{"3", ""}));
}

TEST(SystemDataFile, fields_are_kept_as_they_stand)
{
    const QByteArray field = " $1,234 %\t\"q\"";
    // No cleaning is done: blanks, $, %, tab and quotes stay. The case's third field is cut to
    // match the two names.
    const StoreRead read = ReadSystem(SystemFile({"my name" + One + "x", field + One + "5" + One + "extra"}));
    EXPECT_EQ(StoreRow(read.store, 0), (QStringList{"my name", "x"}));
    EXPECT_EQ(StoreRow(read.store, 1), (QStringList{QString::fromLatin1(field), "5"}));
}

TEST(SystemDataFile, reading_stops_at_the_data_limit)
{
    QList<QByteArray> lines{"v"};
    for (int i = 1; i <= 150; ++i)
        lines << QByteArray::number(i);
    // Limit 100 keeps 101 rows, while casesInFile counts all 150.
    const StoreRead read = ReadSystem(SystemFile(lines), 100);
    EXPECT_EQ(read.store.Rows(), 101);
    EXPECT_EQ(read.store.Cell(100, 1), QStringLiteral("100"));
    EXPECT_EQ(read.casesInFile, 150);
}

TEST(SystemDataFile, without_a_names_line_the_store_is_empty)
{
    // A header alone, an empty file and a file of three short lines all read successfully into an
    // empty store rather than failing.
    for (const QByteArray &bytes : {SystemFile({}), QByteArray(), QByteArray("only\nthree\nlines")}) {
        const StoreRead read = ReadSystem(bytes);
        EXPECT_TRUE(read.ok);
        EXPECT_EQ(read.store.Columns(), 0);
        EXPECT_EQ(read.store.Rows(), 0);
    }
}

}  // namespace
