/*
 * Tests for the shared number helpers of the decision tools: fixed-width and grouped formatting,
 * padding, and three number readers of different strictness. ReadGroupedNumber is also checked
 * against FormatDecimals, so that any text a run writes reads back as the value it rounded to.
 */
#include "decision_tools/DecisionNumbers.h"

#include "PrintTo.h"

#include <gtest/gtest.h>

using namespace veltrona;

namespace {

// Builds runs of spaces so long blank prefixes in expected texts can be counted.
QString Blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The count of decimals is a double. Whole counts up to 4 use a grouped mask, while 2.5, 5 and -1
// fall back to the general format ("0.125"). A number wider than its column is kept whole behind
// one blank: 16 characters in width 15 give 17.
TEST(FormatFixedWidth, right_aligns_grouped_signed_numbers_and_never_cuts_them)
{
    struct Case
    {
        double value;
        double decimals;
        int width;
        QString expected;
    };
    const Case cases[] = {
        {1234.5, 2, 10, QStringLiteral("  1,234.50")},
        {-0.5, 3, 7, QStringLiteral(" -0.500")},
        {42, 0, 10, Blanks(8) + QStringLiteral("42")},
        {0.0417, 4, 10, QStringLiteral("    0.0417")},
        {-1234567.5, 1, 15, QStringLiteral("   -1,234,567.5")},
        // Exactly as wide as the column: no blank.
        {1234.5, 2, 8, QStringLiteral("1,234.50")},
        // Sixteen characters in a column of 15 come back whole after a blank.
        {1234567890.12, 2, 15, QStringLiteral(" 1,234,567,890.12")},
        // A count of decimals that is no mask's: the general number format.
        {0.125, 2.5, 10, QStringLiteral("     0.125")},
        {0.125, 5, 10, QStringLiteral("     0.125")},
        {0.125, -1, 10, QStringLiteral("     0.125")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " with " << c.decimals << " decimals in " << c.width);
        EXPECT_EQ(FormatFixedWidth(c.value, c.decimals, c.width), c.expected);
    }
}

// Decimals are capped at five: 7 asked gives "89100". Rounding happens before the sign is chosen,
// so -0.001 at two decimals gives "0.00".
TEST(FormatDecimals, groups_thousands_keeps_the_sign_and_adds_no_blanks)
{
    struct Case
    {
        double value;
        int decimals;
        QString expected;
    };
    const Case cases[] = {
        {0.25, 2, QStringLiteral("0.25")},
        {0.25, 0, QStringLiteral("0")},
        {129954.75, 0, QStringLiteral("129,955")},
        {129954.75, 2, QStringLiteral("129,954.75")},
        {1234.5, 4, QStringLiteral("1,234.5000")},
        // Seven decimals asked, five written.
        {1234567.891, 7, QStringLiteral("1,234,567.89100")},
        {-1234.56, 1, QStringLiteral("-1,234.6")},
        // A negative count of decimals writes none (not the general format).
        {1234.5, -2, QStringLiteral("1,235")},
        // A negative value that rounds to zero shows no sign.
        {-0.001, 2, QStringLiteral("0.00")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " with " << c.decimals << " decimals");
        EXPECT_EQ(FormatDecimals(c.value, c.decimals), c.expected);
    }
}

// Shorter text is padded on the left. Longer text keeps its leftmost characters, so "Alternative
// Bonds 20" at 16 becomes "Alternative Bond".
TEST(PadToWidth, right_aligns_and_cuts_longer_text)
{
    EXPECT_EQ(PadToWidth(QStringLiteral("States of Nature"), 16), QStringLiteral("States of Nature"));
    EXPECT_EQ(PadToWidth(QString(), 16), Blanks(16));
    EXPECT_EQ(PadToWidth(QStringLiteral("Probability"), 16), Blanks(5) + QStringLiteral("Probability"));
    EXPECT_EQ(PadToWidth(QStringLiteral("Alternative Bonds 20"), 16), QStringLiteral("Alternative Bond"));
    EXPECT_EQ(PadToWidth(QStringLiteral("Net"), 0), QString());
}

// Leading blanks, a sign, ".5" and an exponent are read. Reading stops at the first character that
// cannot continue the number, so "1e" gives 1 and "1,234" gives 1. The overflowing "1e999" gives
// 0.
TEST(ReadPlainNumber, reads_the_leading_number_or_zero)
{
    struct Case
    {
        const char *text;
        double expected;
    };
    const Case cases[] = {
        {"3", 3},           {"2.7", 2.7},     {"2.7 rows", 2.7}, {"  12", 12},  {"-3", -3},
        {"+4", 4},          {".5", 0.5},      {"1e3", 1000},     {"1e", 1},     {"1,234", 1},
        {"abc", 0},         {"", 0},          {"-", 0},          {".", 0},      {"1e999", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadPlainNumber(QString::fromLatin1(c.text)), c.expected);
    }
}

// Commas count only in groups of three after the first group. Otherwise the reading stops at the
// comma: "12,34" gives 12 and "1,000,00" gives 1.
TEST(ReadGroupedNumber, reads_back_what_the_runs_write)
{
    struct Case
    {
        const char *text;
        double expected;
    };
    const Case cases[] = {
        {"1,262,080", 1262080},
        {"816,000.00", 816000},
        {"-1,234.5", -1234.5},
        {" 1,000 ", 1000},
        {"0.25", 0.25},
        {"1e2", 100},
        {"", 0},
        {"abc", 0},
        // Not grouped in threes: only the leading number counts.
        {"12,34", 12},
        {"1,2345", 1},
        {"1,000,00", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadGroupedNumber(QString::fromLatin1(c.text)), c.expected);
    }
    // Whatever FormatDecimals writes reads back as the value it rounded to.
    for (double value : {129954.75, -1234567.5, 0.0, 999.999}) {
        for (int decimals = 0; decimals <= 5; ++decimals) {
            const QString text = FormatDecimals(value, decimals);
            SCOPED_TRACE(text.toStdString());
            EXPECT_EQ(FormatDecimals(ReadGroupedNumber(text), decimals), text);
        }
    }
}

// The whole text must be a number; only surrounding blanks are allowed. The value is checked only
// when the read succeeds.
TEST(TryReadGroupedNumber, takes_only_a_whole_text_that_is_a_number)
{
    struct Case
    {
        const char *text;
        bool number;
        double expected;
    };
    const Case cases[] = {
        {"163", true, 163},    {"215.303", true, 215.303}, {" 1,000.5 ", true, 1000.5},
        {"?", false, 0},       {"", false, 0},             {"12abc", false, 0},
        {"12,34", false, 0},   {"$163", false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        double value = 0.0;
        EXPECT_EQ(TryReadGroupedNumber(QString::fromLatin1(c.text), value), c.number);
        if (c.number) {
            EXPECT_EQ(value, c.expected);
        }
    }
}

// A dollar sign may follow an optional sign ("-$80,000.00") or come before one ("$-5" gives -5). A
// trailing "$" ends the number, and a bare "$" gives 0.
TEST(ReadDollarAmount, reads_back_amounts_written_with_their_currency_sign)
{
    struct Case
    {
        const char *text;
        double expected;
    };
    const Case cases[] = {
        {"80000", 80000},       {"$80,000.00", 80000},    {"-$80,000.00", -80000}, {" $1,234.56 ", 1234.56},
        {"+$5", 5},             {"1,088,000", 1088000},   {"$", 0},                {"$abc", 0},
        {"80$", 80},            {"$-5", -5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadDollarAmount(QString::fromLatin1(c.text)), c.expected);
    }
}

}  // namespace
