/*
 * Unit tests for the report text helpers: right-aligned number columns in fixed or general
 * notation, the bare variant without a leading zero, trimmed figures, padded or cut label columns,
 * column joining, value-label lookup, and the buffer-based line builders that must match the
 * string versions. Several helpers read the shared SmallValues and LogisticMode switches and the
 * ValueLabels table. Each test therefore sets them directly, and the fixture's TearDown resets
 * program state after every test. The expectations state the rules as data: SmallValues adds three
 * decimals (two with LogisticMode) to a nonzero request, and a request outside the decimals table
 * falls back to general notation.
 */
#include "output/ReportFormat.h"

#include "app/ProgramState.h"

#include <gtest/gtest.h>

#include <limits>

namespace veltrona {
namespace {

// Special values given to every formatter; the expected texts for them are NaN, Inf and -Inf.
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Builds the expected padding without calling Spaces, which is itself under test below.
QString Blanks(int n)
{
    return QString(n, u' ');
}

// Tests change process-wide state: the shared switches, the value labels and the font list
// provider. TearDown undoes this so one test's settings cannot leak into the next.
class ReportFormat : public testing::Test {
protected:
    void TearDown() override
    {
        Program().Reset();
        // A null provider is the state in which FontAvailable finds no fonts, which the font test
        // relies on at its start.
        SetFontListProvider(nullptr);
    }
};

// One row of the column tables: the two switches, the formatter's arguments, and the expected
// result split into text and leading blanks.
struct ColumnCase {
    int smallValues;
    bool logisticMode;
    double value;
    int width;
    int decimals;
    const char *expected;  // without the leading blanks
    // Number of spaces expected before the text; in each row where the text is wider than the
    // width, two blanks still come before it.
    int blanks;
};

TEST_F(ReportFormat, FormatColumnAlignsFixedDecimals)
{
    // Worked example of the switches: 3.14159 at 2 decimals prints 3.14 alone, 3.14159 (5
    // decimals) with SmallValues, and 3.1416 (4 decimals) with both switches. The fixed form is
    // kept up to 15 characters, so 12345.6789 at 9 decimals stays fixed, while 123456.789 at 9
    // would need 16 and is printed in general notation.
    const ColumnCase cases[] = {
        {0, false, 3.14159, 10, 2, "3.14", 6},
        {0, false, -0.25, 8, 3, "-0.250", 2},
        {0, false, 42.0, 6, 0, "42", 4},
        {1, false, 42.0, 6, 0, "42", 4},  // a request for no decimals never grows
        {1, true, 42.0, 6, 0, "42", 4},
        {1, false, 3.14159, 10, 2, "3.14159", 3},
        {1, true, 3.14159, 10, 2, "3.1416", 4},
        {0, true, 3.14159, 10, 2, "3.14", 6},  // LogisticMode alone changes nothing
        {0, false, 123456.789, 8, 3, "123456.789", 2},  // never cut
        {0, false, 0.5, 4, 2, "0.50", 0},
        {0, false, 12345.6789, 16, 9, "12345.678900000", 1},  // 15 characters: still fixed
        {0, false, 123456.789, 12, 9, "123456.789", 2},  // 16 would be too many: general
        {0, false, 1e16, 20, 0, "1e+16", 15},
        // The general format shows at most 15 significant digits: the 17th of
        // 2e12 + 2^-12 is rounding noise.
        {0, false, 2e12 + 0x1p-12, 11, 2, "2000000000000", 2},
        {0, false, 1.0 / 3.0 * 1e15, 20, 2, "333333333333333", 5},
        {1, true, 0.5, 12, 7, "0.500000000", 1},  // 9 decimals, the last of the table
        {1, false, 0.5, 12, 7, "0.5", 9},  // 10 decimals: beyond the table, general format
        {0, false, 0.5, 6, -1, "0.5", 3},
        {0, false, 0.5, 6, 10, "0.5", 3},
        {0, false, -0.001, 6, 2, "0.00", 2},
        {0, false, 2.5, 4, 0, "3", 3},
        {0, false, NaN, 8, 2, "NaN", 5},
        {0, false, Inf, 8, 2, "Inf", 5},
        {0, false, -Inf, 8, 2, "-Inf", 4},
    };
    for (const auto &c : cases) {
        // The trace names both switches, since the same value, width and decimals expect different
        // texts under them.
        SCOPED_TRACE(testing::Message() << c.value << " width " << c.width << " decimals " << c.decimals
                                        << " Shared().SmallValues " << c.smallValues << " Shared().LogisticMode " << c.logisticMode);
        // Both switches are set on every row because they are shared state, and the previous row's
        // values would otherwise carry over.
        Shared().SmallValues = c.smallValues;
        Shared().LogisticMode = c.logisticMode;
        EXPECT_EQ(FormatColumn(c.value, c.width, c.decimals), Blanks(c.blanks) + QString::fromLatin1(c.expected));
    }
}

TEST_F(ReportFormat, FormatColumnBarePrintsNoZeroBeforeThePoint)
{
    // Here SmallValues adds the same three or two decimals (1 becomes 4, or 3 with LogisticMode).
    // The fixed form stays up to 19 characters instead of 15, and the table ends at 8 decimals. So
    // 9 decimals, or 6 grown to 9, fall back to general notation and then keep their leading zero.
    const ColumnCase cases[] = {
        {0, false, 0.5, 8, 3, ".500", 4},
        {0, false, -0.5, 8, 3, "-.500", 3},
        {0, false, -12.3456, 9, 2, "-12.35", 3},
        {0, false, 0.0, 5, 0, "0", 4},  // nothing significant still prints a digit
        {0, false, 0.0, 5, 2, ".00", 2},
        {1, false, 0.25, 8, 1, ".2500", 3},
        {1, true, 0.25, 8, 1, ".250", 4},
        {0, false, 1234567890.5, 20, 8, "1234567890.50000000", 1},  // 19 characters: still fixed
        {0, false, 12345678901.5, 20, 8, "12345678901.5", 7},  // 20 would be too many: general
        {0, false, 123456789010.0 / 7.0, 20, 8, "17636684144.2857", 4},
        {0, false, 0.125, 8, 9, "0.125", 3},  // the table stops at 8 decimals
        {1, false, 0.125, 8, 6, "0.125", 3},
        {0, false, 123.0, 2, 1, "123.0", 2},
        {0, false, NaN, 6, 3, "NaN", 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " width " << c.width << " decimals " << c.decimals
                                        << " Shared().SmallValues " << c.smallValues << " Shared().LogisticMode " << c.logisticMode);
        Shared().SmallValues = c.smallValues;
        Shared().LogisticMode = c.logisticMode;
        EXPECT_EQ(FormatColumnBare(c.value, c.width, c.decimals),
                  Blanks(c.blanks) + QString::fromLatin1(c.expected));
    }
}

TEST_F(ReportFormat, JoinedColumnsNeverRunTogether)
{
    // Figures that fill their columns exactly, after a right-aligned name.
    const QString name = ColumnRight(QStringLiteral("X1"), 10);
    // FormatColumn(1700000001, 14, 3) gives 1700000001.000, exactly 14 characters with no blank,
    // so JoinColumn inserts one space before each figure. The nesting joins the second figure to
    // the result of the first join.
    EXPECT_EQ(JoinColumn(JoinColumn(name, FormatColumn(1700000001, 14, 3)), FormatColumn(1700000100, 14, 3)),
              QStringLiteral("        X1 1700000001.000 1700000100.000"));
    // SetOff puts the same single blank before a field that starts with a non-blank, so plain
    // concatenation gives the same line as JoinColumn.
    EXPECT_EQ(name + SetOff(FormatColumn(1700000001, 14, 3)), QStringLiteral("        X1 1700000001.000"));
    // Columns with room to spare, or after a blank or a rule, stay as they are.
    const struct {
        const char *line;
        const char *field;
        const char *joined;
    } cases[] = {
        {"        X1", "  170000001.000", "        X1  170000001.000"},
        {"Income = ", "-45348.115", "Income = -45348.115"},
        {"  |", "0.0001", "  |0.0001"},
        {"", "0.0001", "0.0001"},
        {"t 12.5", "", "t 12.5"},
        {"   4.000", "NaN", "   4.000 NaN"},
    };
    // No space is added when the field already starts with blanks, when the line ends in a blank
    // or a rule character, or when either side is empty; only the last row, where two non-blanks
    // meet, gets one.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(JoinColumn(QString::fromLatin1(c.line), QString::fromLatin1(c.field)), QString::fromLatin1(c.joined));
    }
    // SetOff leaves a field that already starts with a blank, and an empty field, as they are.
    EXPECT_EQ(SetOff(QStringLiteral("  1.5")), QStringLiteral("  1.5"));
    EXPECT_EQ(SetOff(QString()), QString());
}

TEST_F(ReportFormat, FormatTrimmedShowsOnlyTheDecimalsItNeeds)
{
    // Trailing zeros and the zero before the point are dropped: 0.1256 at 2 decimals is .13 and
    // -0.75 is -.75. Results that round to zero lose their sign and print 0. Zero or negative
    // decimals round to a whole number, so 1.25 gives 1. Large whole numbers are written out digit
    // by digit, not in exponent form.
    const struct {
        double value;
        int decimals;
        const char *expected;
    } cases[] = {
        {3.0, 7, "3"},
        {2.5, 7, "2.5"},
        {0.1256, 2, ".13"},
        {-2.5, 7, "-2.5"},
        {-2.0, 7, "-2"},
        {-0.75, 7, "-.75"},
        {0.0, 7, "0"},
        {-0.0, 7, "0"},
        {1e-8, 7, "0"},
        {-1e-8, 7, "0"},
        {1.25, 0, "1"},
        {1.25, -3, "1"},
        {1234567.0, 7, "1234567"},
        {1e19, 7, "10000000000000000000"},
        {18446744073709551616.0, 7, "18446744073709551616"},  // 2^64: past the whole-number test
        {NaN, 7, "NaN"},
        {Inf, 7, "Inf"},
        {-Inf, 7, "-Inf"},
    };
    Shared().SmallValues = 1;  // read only by the column functions
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " decimals " << c.decimals);
        EXPECT_EQ(FormatTrimmed(c.value, c.decimals), QString::fromLatin1(c.expected));
    }
}

TEST_F(ReportFormat, ColumnLeftAndRightPadOrCutToTheWidth)
{
    // Both functions pad to the width on their own side. A text that is too long is cut to one
    // character less than the width and ends in a blank on both sides alike, so Standard Deviation
    // at width 8 becomes Standar plus a space. A nonempty text keeps that one blank even at width
    // 0 or 1, while an empty text at width 0 or below gives an empty string.
    const struct {
        const char *text;
        int width;
        const char *left;
        const char *right;
    } cases[] = {
        {"Mean", 8, "Mean    ", "    Mean"},
        {"Mean", 4, "Mean", "Mean"},
        {"", 3, "   ", "   "},
        {"Standard Deviation", 8, "Standar ", "Standar "},
        {"Mean", 3, "Me ", "Me "},
        {"Mean", 1, " ", " "},
        {"Mean", 0, " ", " "},
        {"", 0, "", ""},
        {"", -2, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" width " << c.width);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(ColumnLeft(text, c.width), QString::fromLatin1(c.left));
        EXPECT_EQ(ColumnRight(text, c.width), QString::fromLatin1(c.right));
    }
}

TEST_F(ReportFormat, CutKeepsCharactersOutsideTheBasicPlaneWhole)
{
    const QString text = QStringLiteral("ab\U0001F600cd");  // the emoji is two UTF-16 units
    // At width 4 the cut would end after three UTF-16 units, inside the emoji's pair, so the whole
    // emoji goes and the result is only three units long.
    EXPECT_EQ(ColumnLeft(text, 4), QStringLiteral("ab "));
    // At width 5 the cut ends just after the pair, so the emoji stays whole before the closing
    // blank.
    EXPECT_EQ(ColumnLeft(text, 5), QStringLiteral("ab\U0001F600 "));
}

TEST_F(ReportFormat, SpacesAndRepeatText)
{
    EXPECT_EQ(Spaces(5), Blanks(5));
    EXPECT_EQ(Spaces(0), QString());
    EXPECT_EQ(Spaces(-3), QString());
    // The count is of repetitions, not of characters: three copies of a two-character text give
    // six characters.
    EXPECT_EQ(RepeatText(3, QStringLiteral("-+")), QStringLiteral("-+-+-+"));
    EXPECT_EQ(RepeatText(81, QStringLiteral("_")).size(), 81);
    // Zero and negative counts give an empty string, as they do for Spaces.
    EXPECT_EQ(RepeatText(0, QStringLiteral("-+")), QString());
    EXPECT_EQ(RepeatText(-1, QStringLiteral("-+")), QString());
}

TEST_F(ReportFormat, NotesFooterClosesAReport)
{
    const QString footer = NotesFooter();
    // The length 39 is a line feed, Notes, a line feed, 30 underscores and two line feeds: 1 + 5 +
    // 1 + 30 + 2.
    EXPECT_EQ(footer.size(), 39);
    EXPECT_EQ(footer, QStringLiteral("\nNotes\n") + QString(30, u'_') + QStringLiteral("\n\n"));
}

TEST_F(ReportFormat, LookupValueLabelFindsTheFirstMatchingRowIgnoringCase)
{
    // With no label rows filled, a value comes back unchanged and an empty value stays empty.
    EXPECT_EQ(LookupValueLabel(QStringLiteral("Male")), QStringLiteral("Male"));
    EXPECT_EQ(LookupValueLabel(QString()), QString());

    Shared().ValueLabels[0][1] = QStringLiteral("1");  // row 0 is not a label row
    Shared().ValueLabels[0][2] = QStringLiteral("Header");
    Shared().ValueLabels[1][1] = QStringLiteral("x");
    Shared().ValueLabels[1][2] = QStringLiteral("Ex");
    Shared().ValueLabels[3][1] = QStringLiteral("1");
    Shared().ValueLabels[3][2] = QStringLiteral("Male");
    Shared().ValueLabels[8][1] = QStringLiteral("F");
    Shared().ValueLabels[8][2] = QStringLiteral("Female");
    // Rows 3 and 5 both map the code 1; the lookup goes up from row 1 and returns Male from row 3,
    // even though row 5 was filled later.
    Shared().ValueLabels[5][1] = QStringLiteral("1");
    Shared().ValueLabels[5][2] = QStringLiteral("Later");
    EXPECT_EQ(LookupValueLabel(QStringLiteral("1")), QStringLiteral("Male"));
    // The input f matches the code F because codes are compared without regard to case.
    EXPECT_EQ(LookupValueLabel(QStringLiteral("f")), QStringLiteral("Female"));
    // A code found in no row is returned as given.
    EXPECT_EQ(LookupValueLabel(QStringLiteral("2")), QStringLiteral("2"));

    // Reset clears the label table, so the same code falls back to itself.
    Program().Reset();
    EXPECT_EQ(LookupValueLabel(QStringLiteral("1")), QStringLiteral("1"));
}

// Long reports compose their lines in a ReportLineBuffer: the pieces must be the
// texts the string functions return, under either switch, and a line longer
// than the line's own room must keep every piece.
TEST_F(ReportFormat, LineVersionsComposeTheSameTextsAsTheStringVersions)
{
    // The values cover zero, negative zero, rounding, a tiny negative, figures that go to general
    // notation, NaN and -Inf; decimals 10 lies beyond the table.
    const double values[] = {0.0, -0.0, 0.5, -0.001, 2.5, 3.14159, -12345.6789, 1e16, 123456.789, NaN, -Inf};
    const QString texts[] = {QString(), QStringLiteral("abc"), QStringLiteral("a label of twenty-five c"),
                             QStringLiteral("ab\U0001F600cd")};
    // Each switch value gets its own buffer and expected string, built up side by side so that the
    // first piece that differs stops the pass through ASSERT.
    for (const int smallValues : {0, 1}) {
        Shared().SmallValues = smallValues;
        ReportLineBuffer line;
        QString expected;
        for (const double value : values) {
            for (const int decimals : {0, 2, 7, 10}) {
                SCOPED_TRACE(testing::Message() << value << " decimals " << decimals << " small " << smallValues);
                AppendColumn(line, value, 14, decimals);
                expected += FormatColumn(value, 14, decimals);
                AppendTrimmed(line, value, decimals);
                expected += FormatTrimmed(value, decimals);
                // Compared after every pair of pieces, so the trace names the value and decimals
                // that first differ.
                ASSERT_EQ(line.View(), expected);
            }
        }
        for (const QString &text : texts) {
            for (const int width : {0, 3, 4, 5, 20}) {
                AppendColumnLeft(line, text, width);
                expected += ColumnLeft(text, width);
            }
        }
        // Checks that the pieces add up to more than 256 characters, so the comparisons below
        // cover a long line.
        EXPECT_GT(expected.size(), 256);
        EXPECT_EQ(line.View(), expected);
        QString report = QStringLiteral("head\n");
        // AppendLine must add the buffer's text after what the report already holds, keeping the
        // head line.
        AppendLine(report, line);
        EXPECT_EQ(report, QStringLiteral("head\n") + expected);
    }

    Shared().ValueLabels[2][1] = QStringLiteral("m");
    Shared().ValueLabels[2][2] = QStringLiteral("Male");
    Shared().ValueLabels[6][1] = QStringLiteral("F");
    Shared().ValueLabels[6][2] = QStringLiteral("Female");
    // Built after the label rows are set. Its View must agree with LookupValueLabel on two hits
    // typed in the opposite letter case, a miss and an empty value.
    const ValueLabelLookup labels;
    for (const QString &value : {QStringLiteral("M"), QStringLiteral("f"), QStringLiteral("x"), QString()})
        EXPECT_EQ(labels.View(value), LookupValueLabel(value)) << qPrintable(value);
}

// A line of a long table, written in one piece where it can, reads as the
// same line put together from the column pieces: short, full and long
// labels, figures that fit, fill or pass their column, every decimals
// setting and both small-value switches.
TEST_F(ReportFormat, FigureLinesReadAsTheColumnPiecesPutTogether)
{
    // The values include figures that round at their last decimal (2.675, 99.99999), a value just
    // above 2^32, values past the fixed-form limit, and the special values. The last label is 21
    // UTF-16 units, so the cut at 19 falls inside the emoji's pair.
    const double values[] = {0.0, -0.0, 0.125, -0.001, 2.675, 99.99999, 100.0, 33.333333333333336, -12345.6789,
                             4294967296.5, 1e13, 1e16, 123456789012.5, NaN, -Inf};
    const QString labels[] = {QString(), QStringLiteral("17"), QString(20, u'w'), QString(25, u'x'),
                              QString(18, u'y') + QStringLiteral("\U0001F600z")};
    // Passed through as given, between the label column and the figure column.
    const QString middle = QStringLiteral("            1           0.00");
    for (const int smallValues : {0, 1}) {
        for (const bool logisticMode : {false, true}) {
            Shared().SmallValues = smallValues;
            Shared().LogisticMode = logisticMode;
            for (const int decimals : {0, 2, 3, 7, 9}) {
                // Built once per decimals setting, after both switches are set, and reused for
                // every width, value and label.
                const ColumnFigures figures(decimals);
                for (const int width : {0, 4, 9, 16}) {
                    for (const double value : values) {
                        for (const QString &label : labels) {
                            SCOPED_TRACE(testing::Message() << value << " decimals " << decimals << " width "
                                                            << width << " small " << smallValues);
                            TextBuffer line;
                            // AppendFigureLine writes the label column, middle text, figure column
                            // and line feed in one call; the expected line is built from the
                            // separate pieces in that order.
                            AppendFigureLine(line, label, 20, middle, figures, width, value);
                            ReportLineBuffer expected;
                            AppendColumnLeft(expected, label, 20);
                            expected.Append(middle);
                            AppendColumn(expected, value, width, decimals);
                            expected.Append(u'\n');
                            ASSERT_EQ(line.View(), expected.View());
                        }
                    }
                }
            }
        }
    }
}

TEST_F(ReportFormat, ToIntegerDropsTheFractionAndSaturates)
{
    // The fraction is dropped toward zero, so -1.7 gives -1 and -0.5 gives 0. Values beyond the
    // 32-bit range and the infinities clamp to its ends, and NaN gives 0.
    const struct {
        double value;
        std::int32_t expected;
    } cases[] = {
        {1.7, 1},
        {-1.7, -1},
        {2.0, 2},
        {0.5, 0},
        {-0.5, 0},
        {0.7 * 60, 42},
        {2147483647.9, 2147483647},
        {2147483648.0, 2147483647},
        {1e300, 2147483647},
        {Inf, 2147483647},
        {-2147483648.9, -2147483647 - 1},
        {-1e300, -2147483647 - 1},
        {-Inf, -2147483647 - 1},
        {NaN, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ToInteger(c.value), c.expected);
    }
}

TEST_F(ReportFormat, FontAvailableComparesInstalledNamesIgnoringCase)
{
    EXPECT_FALSE(FontAvailable(QStringLiteral("Courier")));  // no font list: nothing installed

    // The provider replaces the installed-font query. Names must match whole, regardless of case,
    // so Courier New is not found though Courier is listed, and an empty name is not found.
    SetFontListProvider([] { return QStringList{QStringLiteral("Liberation Mono"), QStringLiteral("Courier")}; });
    EXPECT_TRUE(FontAvailable(QStringLiteral("courier")));
    EXPECT_TRUE(FontAvailable(QStringLiteral("LIBERATION MONO")));
    EXPECT_FALSE(FontAvailable(QStringLiteral("Courier New")));
    EXPECT_FALSE(FontAvailable(QString()));
}

TEST_F(ReportFormat, StateStartsWithoutExtraDecimals)
{
    Shared().SmallValues = 1;
    Shared().LogisticMode = true;
    // Reset must return both switches to their start values, after which 3.14159 at 2 decimals
    // prints as 3.14 again.
    Program().Reset();
    EXPECT_EQ(Shared().SmallValues, 0);
    EXPECT_FALSE(Shared().LogisticMode);
    EXPECT_EQ(FormatColumn(3.14159, 10, 2), Blanks(6) + QStringLiteral("3.14"));
}

}  // namespace
}  // namespace veltrona
