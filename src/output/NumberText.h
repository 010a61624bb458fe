#pragma once

#include <QString>

// Numbers as text: the one numeric-text test, the one text-to-number
// conversion, the mask formatter and the general number format used by every
// subsystem. "." is the decimal point whatever the locale.

namespace veltrona {

// True when the text is a plain decimal number (see NumberText.cpp for the
// exact rules).
bool IsNumericText(const QString &text);

// The value of a numeric text; 0 for a text that is not numeric.
double TextToNumber(const QString &text);

// The value formatted by a mask of "0", "#", ",", "." and "-"
// (e.g. "-#.0000", "######.000", "-##,##0.00", "0.00").
QString FormatMask(double value, const QString &mask);

// The general number format (shortest form, no mask).
QString FormatGeneral(double value);

}  // namespace veltrona
