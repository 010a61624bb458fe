#pragma once

#include <QString>
#include <QStringView>

#include "base/TextBuffer.h"

#include <bit>
#include <cstdint>
#include <cstring>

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
// The same, for a caller that may read the PaddedTextReach bytes from
// text.data() on whatever the text's length (the bytes past its end are
// ignored): a plain decimal of at most 8 characters is read in a few word
// operations rather than character by character. Same values, same
// refusals.
inline constexpr qsizetype PaddedTextReach = 8;
inline bool TryPaddedTextToNumber(QLatin1StringView text, double &value);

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

// The same text right-aligned in the units from begin to end, blanks before
// it, for a column of a table: true when it is written. False, with nothing
// written, when PlainFixedText would refuse the value or the text would take
// more than maxLength units (or more than the room).
bool WritePlainFixedRight(char16_t *begin, char16_t *end, double value, int decimals, int maxLength);

namespace number_text_detail {

// The byte b in every byte of a word.
constexpr std::uint64_t EveryByte(unsigned char b)
{
    return 0x0101010101010101ull * b;
}

inline constexpr double ShortDecimalPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};

// The short form of a plain decimal, [+|-] digits [. digits] in at most 8
// bytes with at least one digit, read from one little-endian word (the
// text's first byte lowest) by the word-parallel method: find the point,
// squeeze it out, test every byte for a digit at once, and combine the
// digits pairwise into an integer in three multiplications. Returns false
// for anything else, which goes to the full reading. At most 8 digits make
// an integer below 2^53 and at most 7 decimals an exactly held power of
// ten, so the value is the one correctly rounded division that the full
// reading also makes.
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline bool ShortDecimal(std::uint64_t word, int length, double &value)
{
    const unsigned first = unsigned(word & 0xFF);
    const bool negative = first == '-';
    const int signLength = negative || first == '+' ? 1 : 0;
    word >>= 8 * signLength;
    length -= signLength;
    if (length <= 0 || length > 8)
        return false;
    const std::uint64_t inText = length == 8 ? ~std::uint64_t(0) : (std::uint64_t(1) << (8 * length)) - 1;
    word &= inText;

    // A byte equal to '.' becomes a zero byte of `points`; the lowest zero
    // byte is marked exactly (marks above it may be false, and are not
    // used: a second point then fails the digit test below).
    const std::uint64_t points = word ^ EveryByte('.');
    const std::uint64_t marks = (points - EveryByte(1)) & ~points & EveryByte(0x80) & inText;
    int digits = length;
    int fractionDigits = 0;
    if (marks != 0) {
        const int point = std::countr_zero(marks) / 8;
        const std::uint64_t before = word & ((std::uint64_t(1) << (8 * point)) - 1);
        const std::uint64_t after = point == 7 ? 0 : (word >> (8 * (point + 1))) << (8 * point);
        word = before | after;
        --digits;
        fractionDigits = digits - point;
    }
    if (digits == 0)
        return false;
    // The digits to the top bytes, leading '0's below them.
    if (digits < 8)
        word = (word << (8 * (8 - digits))) | (EveryByte('0') >> (8 * digits));
    // Every byte in '0' .. '9': its high half 3, and still 3 after adding 6.
    if (((word & EveryByte(0xF0)) | (((word + EveryByte(0x06)) & EveryByte(0xF0)) >> 4)) != EveryByte(0x33))
        return false;

    // Pairs of digits, then the pairs weighted by 10^6, 10^4, 10^2 and 1:
    // each step leaves its partial numbers in separate bytes or halves.
    std::uint64_t v = word - EveryByte('0');
    v = v * 10 + (v >> 8);
    v = (((v & 0x000000FF000000FFull) * (100 + (1000000ull << 32)))
         + (((v >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32))))
        >> 32;
    const double parsed = double(std::uint32_t(v)) / ShortDecimalPowers[fractionDigits];
    // Negated by its sign bit, which is what negation does, without a
    // branch on the sign.
    value = std::bit_cast<double>(std::bit_cast<std::uint64_t>(parsed) ^ (std::uint64_t(negative) << 63));
    return true;
}

}  // namespace number_text_detail

#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline bool TryPaddedTextToNumber(QLatin1StringView text, double &value)
{
    if constexpr (std::endian::native == std::endian::little) {
        if (text.size() <= PaddedTextReach) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data(), sizeof word);
            if (number_text_detail::ShortDecimal(word, int(text.size()), value))
                return true;
        }
    }
    return TryTextToNumber(text, value);
}

}  // namespace veltrona
