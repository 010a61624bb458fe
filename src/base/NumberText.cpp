#include "base/NumberText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>

namespace veltrona {

namespace {

// ---------------------------------------------------------------------------
// Reading numbers
//
// A numeric text is plain decimal notation and nothing else:
//   [blanks] [+|-] digits [. [digits]] [(e|E) [+|-] digits] [blanks]
//   or the same with no digit before the point (".5", "-.5"),
// where at least one digit stands before or after the point, "." is the
// decimal point whatever the locale and the digits are ASCII digits.
// Blanks, tabs and line ends around the number are allowed: a cell typed with
// a trailing blank or a pasted line that still ends in a carriage return
// holds a number all the same. Nothing else is: no blank inside the number, no
// thousands separator ("1,234" is refused: "," is the field separator of
// comma-delimited files and the decimal comma of many locales, so accepting
// it would read the wrong number rather than none), no currency or percent
// sign, no hexadecimal form, no "nan" or "inf", and no empty text. A text
// whose value lies outside the range of a Double ("1e999", and "1e-999",
// which cannot be told from zero) is refused too, so every numeric text
// converts to a finite number.

template <typename Char>
bool IsBlank(Char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

template <typename Char>
bool IsAsciiDigit(Char c)
{
    return c >= '0' && c <= '9';
}

// Powers of ten that a Double holds exactly.
constexpr double ExactPowersOfTen[] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};
constexpr int LargestExactPowerOfTen = 22;

// Significant digits the fast path gathers; more go to the full conversion.
constexpr int FastPathDigits = 19;

// Reads the plain-decimal form (after a possible sign) that fills [t, end)
// in full. Returns false when the text does not match it. On a match,
// `exact` tells whether `value` already holds the correctly rounded result:
// a decimal of at most 19 significant digits whose digits make an integer of
// at most 2^53 and whose power of ten is at most 22 either way is that
// integer multiplied or divided by an exactly held power of ten, one
// correctly rounded operation (Clinger's fast path). Otherwise the caller
// hands the text to the full conversion.
template <typename Char>
bool MatchDecimal(const Char *t, const Char *end, double &value, bool &exact)
{
    const Char *i = t;
    std::uint64_t mantissa = 0;
    int significant = 0;  // digits gathered into mantissa, from the first non-zero
    int dropped = 0;      // digits beyond FastPathDigits, which the fast path cannot hold
    int fractionDigits = 0;
    bool anyDigit = false;
    // Gathers the digits from i on into mantissa; those after the point
    // count as fraction digits.
    auto gatherDigits = [&](bool afterPoint) {
        for (; i < end && IsAsciiDigit(*i); ++i) {
            anyDigit = true;
            if (significant == FastPathDigits) {
                ++dropped;
                continue;
            }
            mantissa = mantissa * 10 + std::uint64_t(*i - '0');
            if (mantissa != 0)
                ++significant;
            if (afterPoint)
                ++fractionDigits;
        }
    };
    gatherDigits(false);
    if (i < end && *i == '.') {
        ++i;
        gatherDigits(true);
    }
    if (!anyDigit)
        return false;
    long long exponent = 0;
    if (i < end && (*i == 'e' || *i == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (*i == '+' || *i == '-')) {
            negativeExponent = *i == '-';
            ++i;
        }
        bool anyExponentDigit = false;
        for (; i < end && IsAsciiDigit(*i); ++i) {
            anyExponentDigit = true;
            if (exponent < 100000)
                exponent = exponent * 10 + (*i - '0');
        }
        if (!anyExponentDigit)
            return false;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != end)
        return false;

    exact = false;
    const long long power = exponent - fractionDigits;
    if (dropped == 0 && mantissa <= (std::uint64_t(1) << 53)
        && power >= -LargestExactPowerOfTen && power <= LargestExactPowerOfTen) {
        const double m = double(mantissa);
        value = power < 0 ? m / ExactPowersOfTen[-power] : m * ExactPowersOfTen[power];
        exact = true;
    }
    return true;
}

template <typename Char>
bool ParseNumber(const Char *begin, const Char *end, double &value)
{
    while (begin < end && IsBlank(*begin))
        ++begin;
    while (end > begin && IsBlank(*(end - 1)))
        --end;
    if (begin == end)
        return false;

    bool negative = false;
    if (*begin == '+' || *begin == '-') {
        negative = *begin == '-';
        ++begin;
    }
    double parsed = 0.0;
    bool exact = false;
    if (!MatchDecimal(begin, end, parsed, exact))
        return false;

    if (!exact) {
        // The text is ASCII from here on; hand it to the exact
        // decimal-to-binary conversion of the standard library (correctly
        // rounded).
        const qsizetype length = end - begin;
        char local[128];
        std::string heap;
        char *chars = local;
        if (length > qsizetype(sizeof local)) {
            heap.resize(size_t(length));
            chars = heap.data();
        }
        for (qsizetype i = 0; i < length; ++i)
            chars[i] = char(begin[i]);
        const auto result = std::from_chars(chars, chars + length, parsed, std::chars_format::general);
        if (result.ec != std::errc() || result.ptr != chars + length || !std::isfinite(parsed))
            return false;
    }
    value = negative ? -parsed : parsed;
    return true;
}

bool ParseNumber(QStringView text, double &value)
{
    const char16_t *chars = text.utf16();
    return ParseNumber(chars, chars + text.size(), value);
}

// ---------------------------------------------------------------------------
// Writing numbers

// Decimal places beyond this are not printed: a Double carries at most 17
// significant digits, and the buffers below stay on the stack.
constexpr int MaxDecimalPlaces = 100;

// Room for the integer digits of the largest Double (309), a carry digit, the
// point and MaxDecimalPlaces + 1 decimals.
constexpr int FixedBufferSize = 420;

void AppendAscii(NumberTextBuffer &out, const char *text, qsizetype length)
{
    char16_t *units = out.Extend(length);
    for (qsizetype i = 0; i < length; ++i)
        units[i] = char16_t(text[i]);
}

constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the decimal digits of value (at least one) two at a time, from the
// last, so that they end just before end; returns the first. Kept inline:
// a call costs as much as the few digits of a report figure.
template <typename Unit>
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline Unit *WriteDigitsBefore(std::uint64_t value, Unit *end)
{
    while (value >= 100) {
        const auto pair = size_t(value % 100) * 2;
        value /= 100;
        *--end = Unit(DigitPairs[pair + 1]);
        *--end = Unit(DigitPairs[pair]);
    }
    if (value >= 10) {
        *--end = Unit(DigitPairs[value * 2 + 1]);
        *--end = Unit(DigitPairs[value * 2]);
    } else {
        *--end = Unit('0' + value);
    }
    return end;
}

void AppendText(NumberTextBuffer &out, QStringView text)
{
    out.Append(text);
}

// Writes magnitude (finite, not negative) rounded to places decimals into
// buffer as "digits[.digits]" and returns its length.
//
// The rounding works on the exact value of the Double, not on a shortened
// decimal form of it: 2.675 is stored as 2.67499999999999982..., which is
// below the halfway point and gives 2.67 with two decimals, every time and
// on every machine. A value exactly halfway between two results (0.125 with
// two decimals, 2.5 with none) goes away from zero: 0.13, 3.
//
// A value is exactly halfway at p decimals when it is an odd multiple of
// 2^-(p + 1): its exact decimal expansion then ends in a 5 at place p + 1.
// The standard library's fixed conversion rounds exactly but sends such ties
// to the even digit, so ties are detected here and rounded up by hand from
// their exact expansion.
//
// Report columns mostly print values whose scaled form magnitude * 10^places
// stays below 10^18; those are rounded by FixedDigitsSmall in integer
// arithmetic on the exact binary value, which gives the same digits.
int FixedDigitsSmall(double magnitude, int places, char *buffer);

// 10^places for the places FixedDigitsSmall takes, and up to 10^18, the
// bound of its scaled values, for counting their digits.
constexpr std::uint64_t PowersOfTen[] = {
    1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull, 100000000ull,
    1000000000ull, 10000000000ull, 100000000000ull, 1000000000000ull, 10000000000000ull,
    100000000000000ull, 1000000000000000ull, 10000000000000000ull, 100000000000000000ull,
    1000000000000000000ull,
};

// The largest magnitude FixedDigitsSmall takes for each number of places:
// the scaled value stays below 10^18, inside 64 bits after rounding.
constexpr double SmallFixedLimits[] = {
    1e18, 1e17, 1e16, 1e15, 1e14, 1e13, 1e12, 1e11, 1e10, 1e9, 1e8, 1e7, 1e6, 1e5, 1e4, 1e3, 1e2,
};
constexpr int SmallFixedPlaces = 16;

// True when FixedDigitsSmall takes the magnitude (not negative; NaN is not
// taken) with that many places.
bool IsSmallFixed(double magnitude, int places)
{
    return places >= 0 && places <= SmallFixedPlaces && magnitude < SmallFixedLimits[places];
}

int FixedDigits(double magnitude, int places, char *buffer)
{
    if (IsSmallFixed(magnitude, places))
        return FixedDigitsSmall(magnitude, places, buffer);
    const double scaled = std::ldexp(magnitude, places + 1);
    const bool tie = scaled < 9007199254740992.0  // 2^53: larger Doubles are even integers
                     && std::floor(scaled) == scaled && std::fmod(scaled, 2.0) == 1.0;
    if (!tie) {
        const auto r = std::to_chars(buffer, buffer + FixedBufferSize, magnitude,
                                     std::chars_format::fixed, places);
        return int(r.ptr - buffer);
    }

    // Exact expansion with one more place, which ends in the 5 of the tie.
    // The integer part of a tie is below 2^53, so a leading byte stays free
    // for a carry.
    char *digits = buffer + 1;
    const auto r = std::to_chars(digits, buffer + FixedBufferSize, magnitude,
                                 std::chars_format::fixed, places + 1);
    int length = int(r.ptr - digits) - 1;  // drop the 5
    if (places == 0)
        --length;  // and the point before it
    int i = length - 1;
    for (; i >= 0; --i) {
        if (digits[i] == '.')
            continue;
        if (digits[i] == '9') {
            digits[i] = '0';
            continue;
        }
        ++digits[i];
        break;
    }
    if (i < 0) {
        buffer[0] = '1';
        return length + 1;
    }
    std::memmove(buffer, digits, size_t(length));
    return length;
}

// magnitude (0 <= magnitude < SmallFixedLimits[places]) = m * 2^e with m
// an integer of at most 53 bits; magnitude * 10^places = m * 10^places * 2^e
// is exact in 128 bits (m * 10^16 < 2^107), so its integer part and the
// remainder below it are exact, and rounding half away from zero is one
// comparison. Returns magnitude * 10^places so rounded.
std::uint64_t ScaledFixedWide(double magnitude, int places)
{
    // The fields of the Double: a biased exponent of 0 marks a subnormal,
    // whose mantissa lacks the leading 1 and whose exponent is that of 1.
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = int(bits >> 52);
    const std::uint64_t fieldBits = bits & ((std::uint64_t(1) << 52) - 1);
    const std::uint64_t m = biased == 0 ? fieldBits : fieldBits | (std::uint64_t(1) << 52);
    const int shift = 1075 - std::max(biased, 1);  // magnitude = m / 2^shift
    if (magnitude == 0)
        return 0;
    if (std::trunc(magnitude) == magnitude) {
        // A whole number (counts, whole values) needs no rounding: below
        // 10^18 / 10^places, its scaled value is exact in 64 bits.
        return static_cast<std::uint64_t>(magnitude) * PowersOfTen[places];
    }
    if (shift >= 128)
        return 0;  // product < 2^107 is below a quarter of 2^shift: rounds to 0
    // shift is above 0 here: only a whole number has shift <= 0.
    const unsigned __int128 product = static_cast<unsigned __int128>(m) * PowersOfTen[places];
    const unsigned __int128 whole = product >> shift;
    const unsigned __int128 rest = product - (whole << shift);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    return static_cast<std::uint64_t>(whole) + (rest >= half ? 1 : 0);
}

// Most report figures lie between 2^-11 and 2^31 and have at most three
// places: m * 10^places < 2^63 and 22 <= shift <= 63, so 64 bits hold the
// work, whole numbers included (their remainder is 0), and the remainder
// reaches half exactly when its top bit is set. Kept inline for them.
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline std::uint64_t ScaledFixed(double magnitude, int places)
{
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = int(bits >> 52);
    if (places <= 3 && biased >= 1012 && biased <= 1053) {
        const int shift = 1075 - biased;
        const std::uint64_t m = (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
        const std::uint64_t product = m * PowersOfTen[places];
        return (product >> shift) + ((product >> (shift - 1)) & 1);
    }
    return ScaledFixedWide(magnitude, places);
}

// The length of "digits[.digits]" for a scaled value (at most 10^18) with the
// point before its last `places` digits and at least one digit before it.
int FixedLength(std::uint64_t scaled, int places)
{
    // Counted by comparisons: a division by a power of ten chosen at run
    // time costs more than the whole digit loop of WriteFixed.
    int digits = 1;
    while (digits < 19 && scaled >= PowersOfTen[digits])
        ++digits;
    const int integerDigits = std::max(digits - places, 1);
    return integerDigits + (places > 0 ? places + 1 : 0);
}

// Writes "digits[.digits]" of a scaled value, the point before its last
// `places` digits, from the last character, so that it ends just before
// end; returns its first character.
template <typename Unit>
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline Unit *WriteFixedBefore(std::uint64_t scaled, int places, Unit *end)
{
    Unit *first = end;
    int decimals = places;
    for (; decimals >= 2; decimals -= 2) {
        const auto pair = size_t(scaled % 100) * 2;
        scaled /= 100;
        *--first = Unit(DigitPairs[pair + 1]);
        *--first = Unit(DigitPairs[pair]);
    }
    if (decimals == 1) {
        *--first = Unit('0' + scaled % 10);
        scaled /= 10;
    }
    if (places > 0)
        *--first = Unit('.');
    return WriteDigitsBefore(scaled, first);
}

// Writes the `length` characters (FixedLength) of a scaled value.
template <typename Unit>
void WriteFixed(std::uint64_t scaled, int places, int length, Unit *out)
{
    WriteFixedBefore(scaled, places, out + length);
}

int FixedDigitsSmall(double magnitude, int places, char *buffer)
{
    const std::uint64_t scaled = ScaledFixed(magnitude, places);
    const int length = FixedLength(scaled, places);
    WriteFixed(scaled, places, length, buffer);
    return length;
}

// A mask of the form "0.00", "-0.00" or "-###": no literal but a leading
// sign, no grouping, one "0" place before the point and only "0" places
// after it.
bool IsPlainMask(const NumberMask &mask)
{
    // Without decimal places, a "#" integer part prints the same: a value
    // that rounds to 0 still prints "0".
    const bool oneIntegerDigit = mask.minIntegerDigits == 1 || (mask.minIntegerDigits == 0 && mask.decimalPlaces == 0);
    return mask.suffix.isEmpty() && !mask.grouping && oneIntegerDigit
           && mask.requiredDecimals == mask.decimalPlaces
           && (mask.prefix.isEmpty() || (mask.prefix.size() == 1 && mask.prefix.front() == u'-'));
}

void AppendSpecial(NumberTextBuffer &out, double value, bool showSign)
{
    if (std::isnan(value)) {
        AppendText(out, QStringView(NotANumberText));
        return;
    }
    if (value < 0 && showSign)
        out.Append(u'-');
    AppendText(out, QStringView(InfinityText));
}

// A literal part of a mask, with "-" standing for the sign.
void AppendLiteral(NumberTextBuffer &out, QStringView literal, bool minus)
{
    for (QChar c : literal) {
        if (c == u'-') {
            if (minus)
                out.Append(u'-');
        } else {
            out.Append(c.unicode());
        }
    }
}

}  // namespace

bool TryTextToNumber(QStringView text, double &value)
{
    return ParseNumber(text, value);
}

bool TryTextToNumber(QLatin1StringView text, double &value)
{
    return ParseNumber(text.data(), text.data() + text.size(), value);
}

bool IsNumericText(QStringView text)
{
    double ignored = 0.0;
    return ParseNumber(text, ignored);
}

bool IsNumericText(const QString &text)
{
    return IsNumericText(QStringView(text));
}

double TextToNumber(QStringView text)
{
    double value = 0.0;
    if (!ParseNumber(text, value))
        return 0.0;
    return value;
}

double TextToNumber(const QString &text)
{
    return TextToNumber(QStringView(text));
}

NumberMask NumberMask::Parse(QStringView mask)
{
    NumberMask m;
    if (mask.isEmpty()) {
        m.general = true;
        return m;
    }
    auto isPlace = [](QChar c) { return c == u'0' || c == u'#' || c == u',' || c == u'.'; };

    qsizetype first = 0;
    while (first < mask.size() && !isPlace(mask[first]))
        ++first;
    qsizetype last = first;
    while (last < mask.size() && isPlace(mask[last]))
        ++last;
    m.prefix = mask.left(first).toString();
    m.suffix = mask.mid(last).toString();
    m.showsSign = m.prefix.contains(u'-') || m.suffix.contains(u'-');

    bool inDecimals = false;
    int integerPlaces = 0;
    int firstZero = -1;
    for (qsizetype i = first; i < last; ++i) {
        const QChar c = mask[i];
        if (c == u'.') {
            inDecimals = true;
        } else if (c == u',') {
            if (!inDecimals)
                m.grouping = true;
        } else if (!inDecimals) {
            if (c == u'0' && firstZero < 0)
                firstZero = integerPlaces;
            ++integerPlaces;
        } else {
            ++m.decimalPlaces;
            if (c == u'0')
                m.requiredDecimals = m.decimalPlaces;
        }
    }
    m.minIntegerDigits = firstZero < 0 ? 0 : integerPlaces - firstZero;
    if (m.decimalPlaces > MaxDecimalPlaces)
        m.decimalPlaces = MaxDecimalPlaces;
    if (m.requiredDecimals > m.decimalPlaces)
        m.requiredDecimals = m.decimalPlaces;
    return m;
}

// A negative value whose rounded digits are all zero prints without its
// sign: -0.001 with two decimals is "0.00", not "-0.00", and -0 is "0".
void AppendMasked(NumberTextBuffer &out, double value, const NumberMask &mask)
{
    if (mask.general) {
        AppendGeneral(out, value);
        return;
    }
    if (!std::isfinite(value)) {
        AppendSpecial(out, value, mask.showsSign);
        return;
    }

    char buffer[FixedBufferSize];
    const int length = FixedDigits(std::fabs(value), mask.decimalPlaces, buffer);
    if (IsPlainMask(mask)) {
        // The fixed digits are already the text: one digit or more before
        // the point, every decimal place shown.
        const bool nonZero = std::any_of(buffer, buffer + length, [](char c) { return c >= '1' && c <= '9'; });
        if (value < 0 && nonZero && mask.showsSign)
            out.Append(u'-');
        AppendAscii(out, buffer, length);
        return;
    }
    const char *found = std::find(buffer, buffer + length, '.');
    const char *point = found == buffer + length ? nullptr : found;
    const int integerLength = point ? int(point - buffer) : length;

    // Integer digits without leading zeros, then as many zeros in front as
    // the mask's "0" places ask for.
    int start = 0;
    while (start < integerLength && buffer[start] == '0')
        ++start;
    const int significant = integerLength - start;

    // Decimal digits: the optional "#" places drop their trailing zeros.
    const char *decimals = point ? point + 1 : buffer + length;
    int decimalCount = point ? int(buffer + length - decimals) : 0;
    bool nonZero = significant > 0;
    for (int i = 0; i < decimalCount && !nonZero; ++i)
        nonZero = decimals[i] != '0';
    while (decimalCount > mask.requiredDecimals && decimals[decimalCount - 1] == '0')
        --decimalCount;

    int zeros = mask.minIntegerDigits > significant ? mask.minIntegerDigits - significant : 0;
    if (significant + zeros == 0 && decimalCount == 0)
        zeros = 1;  // a mask that would print nothing prints "0"

    const bool minus = value < 0 && nonZero && mask.showsSign;
    AppendLiteral(out, mask.prefix, minus);
    const int digitCount = zeros + significant;
    for (int i = 0; i < digitCount; ++i) {
        if (mask.grouping && i > 0 && (digitCount - i) % 3 == 0)
            out.Append(u',');
        out.Append(i < zeros ? u'0' : char16_t(buffer[start + i - zeros]));
    }
    if (decimalCount > 0) {
        out.Append(u'.');
        AppendAscii(out, decimals, decimalCount);
    }
    AppendLiteral(out, mask.suffix, minus);
}

bool PlainFixedText::Prepare(double value, int places)
{
    const double magnitude = std::fabs(value);
    if (!IsSmallFixed(magnitude, places)) {
        length_ = 0;
        return false;
    }
    scaled_ = ScaledFixed(magnitude, places);
    places_ = places;
    minus_ = value < 0 && scaled_ != 0;
    length_ = FixedLength(scaled_, places) + (minus_ ? 1 : 0);
    return true;
}

void PlainFixedText::Write(char16_t *out) const
{
    if (minus_)
        *out++ = u'-';
    WriteFixed(scaled_, places_, length_ - (minus_ ? 1 : 0), out);
}

bool WritePlainFixedRight(char16_t *begin, char16_t *end, double value, int places, int maxLength)
{
    const double magnitude = std::fabs(value);
    if (!IsSmallFixed(magnitude, places))
        return false;
    const std::uint64_t scaled = ScaledFixed(magnitude, places);
    const bool minus = value < 0 && scaled != 0;
    // The digits the room leaves, with at least one before the point.
    const int room = int(std::min<qsizetype>(maxLength, end - begin));
    const int roomForDigits = room - (places > 0 ? 1 : 0) - (minus ? 1 : 0);
    if (roomForDigits < places + 1)
        return false;
    if (roomForDigits < int(std::size(PowersOfTen)) && scaled >= PowersOfTen[roomForDigits])
        return false;
    FillShortUnits(begin, end - begin, u' ');
    char16_t *first = WriteFixedBefore(scaled, places, end);
    if (minus)
        *--first = u'-';
    return true;
}

void AppendGeneral(NumberTextBuffer &out, double value)
{
    AppendGeneral(out, value, 17);
}

void AppendGeneral(NumberTextBuffer &out, double value, int maxDigits)
{
    maxDigits = std::clamp(maxDigits, 1, 17);
    if (!std::isfinite(value)) {
        AppendSpecial(out, value, true);
        return;
    }
    if (value == 0) {
        out.Append(u'0');  // also for -0
        return;
    }
    // A whole number below 10^15 is its digits: the shortest form of a whole
    // number below 2^53 holds them all, and plain notation puts them back.
    const double magnitude = std::fabs(value);
    if (magnitude < 1e15 && std::trunc(magnitude) == magnitude && maxDigits >= 15) {
        if (value < 0)
            out.Append(u'-');
        std::uint64_t whole = static_cast<std::uint64_t>(magnitude);
        int count = 1;
        while (whole >= PowersOfTen[count])
            ++count;
        WriteDigitsBefore(whole, out.Extend(count) + count);
        return;
    }

    // The shortest digits that read back as the same Double, as d.ddde+XX.
    char sci[40];
    auto r = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific);
    char *end = r.ptr;
    char *e = static_cast<char *>(std::memchr(sci, 'e', size_t(end - sci)));
    // More digits than asked for: the value rounded to maxDigits significant
    // digits (which may carry into the exponent), without trailing zeros.
    const int shortestDigits = int(std::count_if(sci, e, [](char c) { return c >= '0' && c <= '9'; }));
    if (shortestDigits > maxDigits) {
        r = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, maxDigits - 1);
        end = r.ptr;
        e = static_cast<char *>(std::memchr(sci, 'e', size_t(end - sci)));
        char *mantissaEnd = e;
        while (mantissaEnd[-1] == '0')
            --mantissaEnd;
        if (mantissaEnd[-1] == '.')
            --mantissaEnd;
        const qsizetype exponentLength = end - e;
        std::memmove(mantissaEnd, e, size_t(exponentLength));
        e = mantissaEnd;
        end = mantissaEnd + exponentLength;
    }
    int exponent = 0;
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, end, exponent);
    if (exponent < -5 || exponent >= 15) {
        AppendAscii(out, sci, end - sci);
        return;
    }

    // Plain notation: place the point among the significant digits.
    const char *p = sci;
    if (*p == '-') {
        out.Append(u'-');
        ++p;
    }
    char digits[20];
    int count = 0;
    for (; p < e; ++p) {
        if (*p != '.')
            digits[count++] = *p;
    }
    if (exponent < 0) {
        out.Append(u'0');
        out.Append(u'.');
        for (int i = 0; i < -exponent - 1; ++i)
            out.Append(u'0');
        AppendAscii(out, digits, count);
    } else {
        const int integerDigits = exponent + 1;
        for (int i = 0; i < integerDigits; ++i)
            out.Append(i < count ? char16_t(digits[i]) : u'0');
        if (count > integerDigits) {
            out.Append(u'.');
            AppendAscii(out, digits + integerDigits, count - integerDigits);
        }
    }
}

QString FormatMask(double value, const NumberMask &mask)
{
    NumberTextBuffer out;
    AppendMasked(out, value, mask);
    return out.View().toString();
}

QString FormatMask(double value, const QString &mask)
{
    return FormatMask(value, NumberMask::Parse(mask));
}

QString FormatGeneral(double value)
{
    NumberTextBuffer out;
    AppendGeneral(out, value);
    return out.View().toString();
}

QString FormatGeneral(double value, int maxDigits)
{
    NumberTextBuffer out;
    AppendGeneral(out, value, maxDigits);
    return out.View().toString();
}

}  // namespace veltrona
