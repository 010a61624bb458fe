/*
 * Tests for the constant-dollars tool, from its CPI table up to a full run on a tab model.
 * CpiForYear and LookUpCpi are checked as plain functions. They turn a year into an index and a
 * typed field into the text for its index field. The DecisionRunTest fixture then drives the
 * tool's tab: it loads the example, runs it, and compares the report and summary with fixture
 * files. Other tests cover the keystroke lookups, the lock label, and the failing run that must
 * leave every field and the output untouched.
 */
#include "decision_tools/ConstantDollars.h"

#include "DecisionRunTest.h"
#include "PrintTo.h"
#include "decision_tools/DecisionToolState.h"
#include "output/OutputState.h"

using namespace veltrona;
using veltrona::testing::DecisionFixture;
using veltrona::testing::DecisionRunTest;

namespace {

// Table years return their stored index exactly, since EXPECT_EQ compares doubles with ==. Years
// before 1913, after 2015, zero or negative all give 1.0.
TEST(CpiForYear, table_years_and_1_outside_them)
{
    const std::pair<int, double> cases[] = {
        {1913, 9.9},   {1914, 10.0},   {1998, 163.0},  {2006, 201.6}, {2007, 207.342},
        {2008, 215.303}, {2009, 214.537}, {2015, 238.638}, {1912, 1.0},  {2016, 1.0},
        {0, 1.0},      {-2008, 1.0},
    };
    for (const auto &[year, cpi] : cases) {
        SCOPED_TRACE(year);
        EXPECT_EQ(CpiForYear(year), cpi);
    }
}

// Year field 1 fills index field 3, and year field 2 fills index field 4, written with one decimal
// (2008's 215.303 becomes "215.3"). A longer text such as "1998.7" still looks up 1998. A failure
// writes "?" and sets the unavailable message.
TEST(LookUpCpi, a_year_of_four_characters_fills_its_index_field)
{
    struct Case
    {
        int index;
        const char *text;
        int field;           // -1: no field written
        const char *fieldText;
        const char *status;  // nullptr: the status line stays
    };
    // The UTF-8 bytes are kept in a local so the constData pointers stored in the table stay valid
    // through the loop.
    const QByteArray unavailable = CpiUnavailableMessage.toUtf8();
    const Case cases[] = {
        {1, "1998", 3, "163.0", "Ready"},
        {2, "2008", 4, "215.3", "Ready"},
        {1, "1913", 3, "9.9", "Ready"},
        {2, "1998.7", 4, "163.0", "Ready"},
        {1, "1912", 3, "?", unavailable.constData()},
        {2, "2016", 4, "?", unavailable.constData()},
        {1, "abcd", 3, "?", unavailable.constData()},
        // Three characters or fewer empty the index field and say nothing.
        {1, "199", 3, "", nullptr},
        {2, "", 4, "", nullptr},
        // Other fields only set the status line, from four characters on.
        {0, "80000", -1, "", "Ready"},
        {3, "163.0", -1, "", "Ready"},
        {0, "800", -1, "", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.index << " '" << c.text << "'");
        const CpiLookup lookup = LookUpCpi(c.index, QString::fromLatin1(c.text));
        EXPECT_EQ(lookup.field, c.field);
        EXPECT_EQ(lookup.fieldText, QString::fromLatin1(c.fieldText));
        // A null status means the lookup leaves the status line alone.
        if (c.status)
            EXPECT_EQ(lookup.status, QString::fromUtf8(c.status));
        else
            EXPECT_TRUE(lookup.status.isNull());
        // failed is set exactly when the field shows "?".
        EXPECT_EQ(lookup.failed, QString::fromLatin1(c.fieldText) == QStringLiteral("?"));
    }
}

using ConstantDollarsRunTest = DecisionRunTest;

// The example loads the amount 80000, the years 1998 and 2008, and the indexes 163 and 215.303.
// The run then rewrites the amount as "$80,000.00" and logs one row.
TEST_F(ConstantDollarsRunTest, example_report_and_summary_match_the_fixture)
{
    LoadConstantDollarsExample(tab);
    EXPECT_EQ(QStringList(tab.fields.begin(), tab.fields.begin() + 5),
              (QStringList{"80000", "1998", "2008", "163", "215.303"}));
    EXPECT_EQ(*PendingProblemText(ToolConstantDollars), ConstantDollarsExampleProblem());

    Run(ToolConstantDollars);

    const QString report = DecisionFixture("ConstantDollarsExampleReport.txt");
    ExpectCompletedRun(ToolConstantDollars, report, report, DecisionFixture("ConstantDollarsExampleSummary.txt"));
    EXPECT_EQ(tab.fields[0], QStringLiteral("$80,000.00"));
    EXPECT_EQ(log.rows.size(), 1);

    // The rewritten amount reads back as the same amount.
    Run(ToolConstantDollars);
    // The second run reads the rewritten amount back. Its output is the report without the leading
    // problem text, which is no longer pending.
    EXPECT_EQ(Shared().OutputText, report.mid(ConstantDollarsExampleProblem().size()));
    EXPECT_EQ(tab.fields[0], QStringLiteral("$80,000.00"));
}

TEST_F(ConstantDollarsRunTest, typed_years_fill_indexes_with_one_decimal)
{
    SetFields({"80000", "1998", "2008"});
    ConstantDollarsKeyUp(tab, 1);
    ConstantDollarsKeyUp(tab, 2);
    EXPECT_EQ(tab.fields[3], QStringLiteral("163.0"));
    EXPECT_EQ(tab.fields[4], QStringLiteral("215.3"));
    EXPECT_EQ(tab.status, QStringLiteral("Ready"));
    // The run divides using the rounded field values: 80000 × 215.3 / 163.0 = 105,668.71 and 80000
    // × 163.0 / 215.3 = 60,566.65.
    Run(ToolConstantDollars);
    EXPECT_TRUE(ReportLine(QStringLiteral("Value of $80,000.00 from 1998")).endsWith(QStringLiteral("= $105,668.71")));
    EXPECT_TRUE(ReportLine(QStringLiteral("Value of $80,000.00 from 2008")).endsWith(QStringLiteral("= $60,566.65")));

    // A year the table lacks: "?" and the message, kept for the status line.
    tab.fields[1] = QStringLiteral("1912");
    ConstantDollarsKeyUp(tab, 1);
    EXPECT_EQ(tab.fields[3], QStringLiteral("?"));
    EXPECT_EQ(tab.status, CpiUnavailableMessage);
    // The message is also stored in DecisionToolText.
    EXPECT_EQ(DecisionTools().DecisionToolText, CpiUnavailableMessage);
    tab.fields[1] = QStringLiteral("1913");
    ConstantDollarsKeyUp(tab, 1);
    EXPECT_EQ(tab.fields[3], QStringLiteral("9.9"));
    EXPECT_EQ(tab.status, QStringLiteral("Ready"));
    // Deleting down to three characters empties the index.
    tab.fields[1] = QStringLiteral("191");
    ConstantDollarsKeyUp(tab, 1);
    EXPECT_EQ(tab.fields[3], QString());
}

// Each click on the lock label flips fields 3 and 4 together. Label 5 then reads "Lock" while they
// are enabled and "Unlock" while they are disabled.
TEST_F(ConstantDollarsRunTest, the_lock_label_switches_both_index_fields)
{
    tab.enabled[3] = tab.enabled[4] = false;
    ConstantDollarsLabelClick(tab, CpiLockLabel);
    EXPECT_TRUE(tab.enabled[3]);
    EXPECT_TRUE(tab.enabled[4]);
    EXPECT_EQ(tab.labels[5], QStringLiteral("Lock"));
    ConstantDollarsLabelClick(tab, CpiLockLabel);
    EXPECT_FALSE(tab.enabled[3]);
    EXPECT_FALSE(tab.enabled[4]);
    EXPECT_EQ(tab.labels[5], QStringLiteral("Unlock"));
    // Any other label does nothing.
    ConstantDollarsLabelClick(tab, 4);
    EXPECT_FALSE(tab.enabled[3]);
    EXPECT_EQ(tab.labels[4], QString());
}

// Zero, negative, empty or non-numeric indexes, and texts with a number followed by more
// characters, such as "12abc", all stop the run. It writes no field, leaves the amount
// unformatted, logs nothing, produces no output, and keeps the problem pending.
TEST_F(ConstantDollarsRunTest, an_index_that_cannot_divide_stops_the_run_before_any_rewrite)
{
    for (const char *cpi : {"?", "", "abc", "0", "-5", "12abc"}) {
        for (int field : {3, 4}) {
            SCOPED_TRACE(::testing::Message() << field << " '" << cpi << "'");
            LoadConstantDollarsExample(tab);
            tab.fields[size_t(field)] = QString::fromLatin1(cpi);
            tab.display = QStringLiteral("earlier");
            // The write count is taken before the run, so any field write by the run would show.
            const int writes = tab.fieldWrites;
            Run(ToolConstantDollars);
            EXPECT_EQ(tab.status, CpiUnavailableMessage);
            EXPECT_EQ(tab.display, QString());
            EXPECT_EQ(tab.fieldWrites, writes);
            EXPECT_EQ(tab.fields[0], QStringLiteral("80000"));
            EXPECT_TRUE(log.rows.isEmpty());
            EXPECT_TRUE(Shared().OutputText.isEmpty());
            EXPECT_EQ(*PendingProblemText(ToolConstantDollars), ConstantDollarsExampleProblem());
        }
    }
}

TEST_F(ConstantDollarsRunTest, negative_and_long_amounts_keep_their_sign_and_digits)
{
    SetFields({"-80000", "1998", "2008", "163", "215.303"});
    Run(ToolConstantDollars);
    EXPECT_EQ(tab.fields[0], QStringLiteral("-$80,000.00"));
    // The sign goes before the dollar sign. Here the unrounded 215.303 is used: -80000 × 215.303 /
    // 163 = -105,670.18.
    EXPECT_TRUE(ReportLine(QStringLiteral("Value of -$80,000.00 from 1998")).endsWith(QStringLiteral("= -$105,670.18")));
    Run(ToolConstantDollars);
    EXPECT_EQ(tab.fields[0], QStringLiteral("-$80,000.00"));

    // The amount is never cut; a year text longer than its column is.
    SetFields({"1000000000000000000", "1998 (fiscal year, revised)", "2008", "163", "215.303"});
    Run(ToolConstantDollars);
    EXPECT_EQ(ReportLine(QStringLiteral("Base Dollars")),
              QStringLiteral("Base Dollars      $1,000,000,000,000,000,000.00      CPI"));
    // The year text is cut to its first 20 characters, "1998 (fiscal year, r", while the amount
    // above is printed in full.
    EXPECT_EQ(ReportLine(QStringLiteral("Base Year")), QStringLiteral("Base Year        1998 (fiscal year, r     163.0"));
}

}  // namespace
