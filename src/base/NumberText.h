#pragma once

#include <QString>
#include <QStringView>

#include "base/TextBuffer.h"

// Numbers as text: the one numeric-text test, the one text-to-number
// conversion, the mask formatter and the general number format used by every
// subsystem. "." is the decimal point whatever the locale.
//
// Texts for the values that are not ordinary numbers, the same in every
// formatter of the program (masks, the general format and so the report
// columns): not-a-number prints "NaN", the infinities "Inf" and "-Inf". None
// of them passes the numeric-text test, so such a text written into a cell
// is never read back as a number. Under a mask the text stands alone (no
// literal such as "$" around it); "-Inf" keeps its sign only where the mask
// shows signs.

namespace veltrona {

inline constexpr char16_t NotANumberText[] = u"NaN";
inline constexpr char16_t InfinityText[] = u"Inf";

// True when the text is a plain decimal number (see NumberText.cpp for the
// exact rules).
bool IsNumericText(const QString &text);
bool IsNumericText(QStringView text);

// The value of a numeric text; 0 for a text that is not numeric.
double TextToNumber(const QString &text);
double TextToNumber(QStringView text);

// The numeric test and the conversion in one pass: true and the value when
// the text is numeric, false (value untouched) otherwise.
bool TryTextToNumber(QStringView text, double &value);
// The same for a text held as Latin-1 bytes (the cell store keeps most
// cells that way).
bool TryTextToNumber(QLatin1StringView text, double &value);

// A mask of "0", "#", ",", "." and "-", read once so that a formatter called
// many times with the same mask does not read it again.
//  "0"  a digit place that always shows a digit;
//  "#"  a digit place that shows a digit only when it is significant, so an
//       integer part made only of "#" prints no leading zero (.5 for 0.5);
//  ","  anywhere in the integer part: group the integer digits in threes;
//  "."  the decimal point;
//  "-"  before or after the digits: a minus sign for a negative value, nothing
//       otherwise. A mask without "-" prints the magnitude of a negative value.
// Any other character before or after the digit places ("$") is printed as it
// stands. The integer part is printed in full however few places the mask
// gives it. An empty mask formats in the general number format.
struct NumberMask {
    static NumberMask Parse(QStringView mask);

    QString prefix;             // text before the digit places ("-" = sign)
    QString suffix;             // text after the digit places ("-" = sign)
    int minIntegerDigits = 0;   // places from the first "0" of the integer part on
    int decimalPlaces = 0;      // digit places after the point
    int requiredDecimals = 0;   // decimal places up to the last "0"
    bool grouping = false;      // "," in the integer part
    bool showsSign = false;     // "-" in the prefix or suffix
    bool general = false;       // empty mask: the general number format
};

// The value formatted by a mask of "0", "#", ",", "." and "-"
// (e.g. "-#.0000", "######.000", "-##,##0.00", "0.00").
QString FormatMask(double value, const QString &mask);
QString FormatMask(double value, const NumberMask &mask);

// The general number format: the shortest digits that read back as the same
// Double, in plain decimal notation for magnitudes from 1e-5 up to below 1e15
// and as d.ddde+XX (at least two exponent digits) outside that range.
QString FormatGeneral(double value);

// The general number format with at most maxDigits significant digits (1 to
// 17): the shortest form when it has no more, otherwise the value rounded to
// maxDigits digits with trailing zeros dropped. 15 digits are the most that
// every Double holds faithfully; a 16th or 17th digit of a computed result
// is rounding noise (2000000000000.0002 for a result of 2e12).
QString FormatGeneral(double value, int maxDigits);
inline constexpr int FaithfulDigits = 15;

// The same formatters writing into a caller's buffer, for callers that pad or
// measure the text before making a QString of it (report columns format many
// thousands of values).
using NumberTextBuffer = TextBuffer;
void AppendMasked(NumberTextBuffer &out, double value, const NumberMask &mask);
void AppendGeneral(NumberTextBuffer &out, double value);
void AppendGeneral(NumberTextBuffer &out, double value, int maxDigits);

// A value with a fixed number of decimals, exactly as AppendMasked writes it
// under a mask of the form "-0", "-0.00", "-#0.000" (a minus for a negative
// value that does not round to zero, one digit or more before the point,
// every decimal place), worked out first and written after, so that a
// caller can pad or place it without a buffer between. Prepare() refuses (a
// length of 0) a value that is not finite or is too large for this form,
// and decimals outside 0 to 16; the caller then takes AppendMasked.
class PlainFixedText
{
public:
    bool Prepare(double value, int decimals);
    int Length() const { return length_; }
    // Writes Length() units.
    void Write(char16_t *out) const;

private:
    std::uint64_t scaled_ = 0;  // the magnitude times 10^decimals, rounded
    int places_ = 0;
    int length_ = 0;
    bool minus_ = false;
};

}  // namespace veltrona
