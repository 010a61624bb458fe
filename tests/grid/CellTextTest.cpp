// What typed text keeps in a cell: one line, and no control character that
// a text data file cannot hold.

#include "grid/CellText.h"

#include <gtest/gtest.h>

namespace veltrona {
namespace {

TEST(CellText, control_characters_that_text_holds_stay_and_every_other_becomes_a_blank)
{
    for (char16_t code = 0; code < 32; ++code) {
        const bool text = code == 11 || code == 12 || code == 26;  // vertical tab, form feed, Ctrl-Z
        const QString typed = QStringLiteral("a") + QChar(code) + QStringLiteral("b");
        const QString kept = QStringLiteral("a") + (text ? QChar(code) : QChar(u' ')) + QStringLiteral("b");
        EXPECT_EQ(OneLineCellText(typed), kept) << "code " << int(code);
        EXPECT_EQ(IsNonTextControl(code), !text && code != 9 && code != 10 && code != 13) << "code " << int(code);
    }
}

TEST(CellText, a_typed_text_keeps_one_line_and_everything_else)
{
    struct Case {
        QString typed;
        QString kept;
    };
    const Case cases[] = {
        {QStringLiteral("x\u2028y\u2029z"), "x y z"},                     // line and paragraph separators
        {QStringLiteral("\r\n1\t2\r"), "  1 2 "},
        {QStringLiteral("\u007F\u0085\u00A0"), QStringLiteral("\u007F\u0085\u00A0")},  // not below code 32
        {QStringLiteral("\uFEFF\uFEFF\u03A9 \"$%,"), QStringLiteral("\uFEFF\uFEFF\u03A9 \"$%,")},
        {QStringLiteral("\U0001F600"), QStringLiteral("\U0001F600")},
        // Halves of a surrogate pair alone, at either end and between pairs.
        {QString::fromUtf16(u"\xD83Dx\xDE00", 3), QStringLiteral(" x ")},
        {QString::fromUtf16(u"\xD83D\xDE00\xDE00\xD83D\xD83D\xDE00", 6),
         QString::fromUtf16(u"\xD83D\xDE00  \xD83D\xDE00", 6)},
        {QString(), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(OneLineCellText(c.typed), c.kept) << c.typed.toStdString();
}

TEST(CellText, blanking_says_whether_it_changed_the_text)
{
    QString clean = QStringLiteral("a\tb\x0B");
    EXPECT_FALSE(BlankNonTextControls(clean));
    EXPECT_EQ(clean, QStringLiteral("a\tb\x0B"));
    QString controls = QString::fromUtf16(u"\0\x08x\x1B\xDC00", 5);
    EXPECT_TRUE(BlankNonTextControls(controls));
    EXPECT_EQ(controls, "  x  ");
}

}  // namespace
}  // namespace veltrona
