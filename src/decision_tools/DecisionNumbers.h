#pragma once

#include <QString>
#include <QStringView>

// Numbers of the decision tools: the texts that their reports, result boxes,
// fields and grid cells show, and the two ways their inputs are read.

namespace veltrona {

// value with thousands separators and decimals decimals (0 to 4; 5 or more
// give five; a negative count gives none), a leading "-" when negative, no
// blanks: what a run writes back into a field or a grid cell.
QString FormatDecimals(double value, int decimals);

// value with thousands separators, a sign and decimals decimals (exactly 0,
// 1, 2, 3 or 4; any other count gives the general number format),
// right-aligned in width characters. A number wider than the column is not
// cut: it comes back whole after one blank.
QString FormatFixedWidth(double value, double decimals, int width);

// text right-aligned in width characters; a longer text is cut to its first
// width characters (labels and names in report columns).
QString PadToWidth(const QString &text, int width);

// A number's text right-aligned in width characters; a longer one comes back
// whole after one blank, so a column of numbers never loses digits.
QString PadNumberToWidth(const QString &text, int width);

// The plain reading of counts and decimals: the number at the start of the
// text ("." the decimal point, blanks before it skipped), 0 when the text does
// not start with one. "2.7 rows" reads 2.7, "abc" and "" read 0.
double ReadPlainNumber(QStringView text);

// The reading of amounts, probabilities and payoffs: a plain number, or one
// whose integer digits are grouped in threes by "," as FormatDecimals writes
// them ("1,262,080", "-816,000.00"). Any other text reads as ReadPlainNumber
// reads it.
double ReadGroupedNumber(QStringView text);

// The strict form of ReadGroupedNumber: true and the value only when the
// whole text (blanks around it aside) is such a number.
bool TryReadGroupedNumber(QStringView text, double &value);

// The reading of dollar amounts: what ReadGroupedNumber reads, also after a
// "$" that follows the sign or starts the text ("$80,000.00",
// "-$80,000.00"), so that an amount written with its currency sign reads back
// as the same number.
double ReadDollarAmount(QStringView text);

}  // namespace veltrona
