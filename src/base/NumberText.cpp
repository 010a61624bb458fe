#include "base/NumberText.h"

#include <charconv>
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

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool IsAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// The number of characters of the plain-decimal form at the start of text
// (after a possible sign), or 0 when the text does not match it in full.
qsizetype MatchDecimal(QStringView t)
{
    const qsizetype n = t.size();
    qsizetype i = 0;
    qsizetype digits = 0;
    while (i < n && IsAsciiDigit(t[i].unicode())) { ++i; ++digits; }
    if (i < n && t[i] == u'.') {
        ++i;
        while (i < n && IsAsciiDigit(t[i].unicode())) { ++i; ++digits; }
    }
    if (digits == 0)
        return 0;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            ++i;
        qsizetype expDigits = 0;
        while (i < n && IsAsciiDigit(t[i].unicode())) { ++i; ++expDigits; }
        if (expDigits == 0)
            return 0;
    }
    return i == n ? i : 0;
}

bool ParseNumber(QStringView text, double &value)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin].unicode()))
        ++begin;
    while (end > begin && IsBlank(text[end - 1].unicode()))
        --end;
    QStringView t = text.mid(begin, end - begin);
    if (t.isEmpty())
        return false;

    bool negative = false;
    if (t[0] == u'+' || t[0] == u'-') {
        negative = t[0] == u'-';
        t = t.mid(1);
    }
    if (MatchDecimal(t) == 0)
        return false;

    // The text is ASCII from here on; hand it to the exact decimal-to-binary
    // conversion of the standard library (correctly rounded).
    char local[128];
    std::string heap;
    char *chars = local;
    if (t.size() > qsizetype(sizeof local)) {
        heap.resize(size_t(t.size()));
        chars = heap.data();
    }
    for (qsizetype i = 0; i < t.size(); ++i)
        chars[i] = char(t[i].unicode());

    double parsed = 0.0;
    const auto result = std::from_chars(chars, chars + t.size(), parsed, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != chars + t.size() || !std::isfinite(parsed))
        return false;
    value = negative ? -parsed : parsed;
    return true;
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
    for (qsizetype i = 0; i < length; ++i)
        out.append(char16_t(text[i]));
}

void AppendText(NumberTextBuffer &out, QStringView text)
{
    out.append(reinterpret_cast<const char16_t *>(text.utf16()), text.size());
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
int FixedDigits(double magnitude, int places, char *buffer)
{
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

void AppendSpecial(NumberTextBuffer &out, double value, bool showSign)
{
    if (std::isnan(value)) {
        AppendText(out, QStringView(NotANumberText));
        return;
    }
    if (value < 0 && showSign)
        out.append(u'-');
    AppendText(out, QStringView(InfinityText));
}

// A literal part of a mask, with "-" standing for the sign.
void AppendLiteral(NumberTextBuffer &out, QStringView literal, bool minus)
{
    for (QChar c : literal) {
        if (c == u'-') {
            if (minus)
                out.append(u'-');
        } else {
            out.append(c.unicode());
        }
    }
}

}  // namespace

bool TryTextToNumber(QStringView text, double &value)
{
    return ParseNumber(text, value);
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
    const char *point = static_cast<const char *>(std::memchr(buffer, '.', size_t(length)));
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
            out.append(u',');
        out.append(i < zeros ? u'0' : char16_t(buffer[start + i - zeros]));
    }
    if (decimalCount > 0) {
        out.append(u'.');
        AppendAscii(out, decimals, decimalCount);
    }
    AppendLiteral(out, mask.suffix, minus);
}

void AppendGeneral(NumberTextBuffer &out, double value)
{
    if (!std::isfinite(value)) {
        AppendSpecial(out, value, true);
        return;
    }
    if (value == 0) {
        out.append(u'0');  // also for -0
        return;
    }

    // The shortest digits that read back as the same Double, as d.ddde+XX.
    char sci[40];
    const auto r = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific);
    const char *end = r.ptr;
    const char *e = static_cast<const char *>(std::memchr(sci, 'e', size_t(end - sci)));
    int exponent = 0;
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, end, exponent);
    if (exponent < -5 || exponent >= 15) {
        AppendAscii(out, sci, end - sci);
        return;
    }

    // Plain notation: place the point among the significant digits.
    const char *p = sci;
    if (*p == '-') {
        out.append(u'-');
        ++p;
    }
    char digits[20];
    int count = 0;
    for (; p < e; ++p) {
        if (*p != '.')
            digits[count++] = *p;
    }
    if (exponent < 0) {
        out.append(u'0');
        out.append(u'.');
        for (int i = 0; i < -exponent - 1; ++i)
            out.append(u'0');
        AppendAscii(out, digits, count);
    } else {
        const int integerDigits = exponent + 1;
        for (int i = 0; i < integerDigits; ++i)
            out.append(i < count ? char16_t(digits[i]) : u'0');
        if (count > integerDigits) {
            out.append(u'.');
            AppendAscii(out, digits + integerDigits, count - integerDigits);
        }
    }
}

QString FormatMask(double value, const NumberMask &mask)
{
    NumberTextBuffer out;
    AppendMasked(out, value, mask);
    return QString(reinterpret_cast<const QChar *>(out.constData()), out.size());
}

QString FormatMask(double value, const QString &mask)
{
    return FormatMask(value, NumberMask::Parse(mask));
}

QString FormatGeneral(double value)
{
    NumberTextBuffer out;
    AppendGeneral(out, value);
    return QString(reinterpret_cast<const QChar *>(out.constData()), out.size());
}

}  // namespace veltrona
