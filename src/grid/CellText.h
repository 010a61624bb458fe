#pragma once

#include <QString>

// The characters a cell may hold. An exported cell becomes a field of a
// line of a text data file, so a cell holds only what the readers of such
// files take as text: no line break, and none of the control characters
// below code 32 but Tab, vertical tab, form feed and the DOS end-of-file
// mark (Ctrl-Z). Text that comes into the grid from outside the program
// (typed, pasted or dropped) has every other control character turned into
// a blank; the readers refuse a file that holds one.

namespace veltrona {

// Bit c set: control character c stands in text (Tab, vertical tab, form
// feed, Ctrl-Z). CR and LF end lines and are not among them.
inline constexpr unsigned TextControlBits = (1u << 9) | (1u << 11) | (1u << 12) | (1u << 26);

// A control character that no text holds: below code 32, and neither a line
// end nor one of TextControlBits.
constexpr bool IsNonTextControl(char16_t unit)
{
    return unit < 32 && unit != u'\r' && unit != u'\n' && ((TextControlBits >> unit) & 1u) == 0;
}

// Tab, CR, LF, and the line and paragraph separators: what parts the cells
// of a pasted block, and what no typed text keeps.
constexpr bool IsLineBreakOrTab(QChar c)
{
    const char16_t unit = c.unicode();
    return unit == u'\t' || unit == u'\n' || unit == u'\r' || unit == QChar::LineSeparator
           || unit == QChar::ParagraphSeparator;
}

// Turns every IsNonTextControl character of the text, and every half of a
// surrogate pair that stands without its other half, into a blank; false
// when there was none.
bool BlankNonTextControls(QString &text);

// A typed text as one cell keeps it: each tab, line break (CR, LF, line and
// paragraph separator), IsNonTextControl character and lone surrogate a
// blank.
QString OneLineCellText(QString text);

}  // namespace veltrona
