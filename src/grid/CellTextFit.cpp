/*
 * Chooses the text a cell shows by testing candidates in order against the caller's fits test. It
 * tries the text itself, then the trimmed text. For a finite number it then tries fixed-point
 * forms with one decimal fewer each step, then exponent forms from 15 mantissa digits down. The
 * helpers keep each candidate reading like the original (no leading zero) and make it shorter (no
 * trailing mantissa zeros).
 */
#include "grid/CellTextFit.h"

#include "base/NumberText.h"

#include <cmath>

namespace veltrona {

namespace {

// Digits after the point of a number written without an exponent; -1 for a
// text in exponent form.
int FixedDecimals(const QString &number)
{
    if (number.contains(u'e') || number.contains(u'E'))
        return -1;
    const qsizetype point = number.indexOf(u'.');
    // "12.345" has its point at index 2 of 6 characters, giving 6 - 2 - 1 = 3 decimals; a text
    // with no point gives 0.
    return point < 0 ? 0 : int(number.size() - point - 1);
}

bool HasNonZeroDigit(const QString &text)
{
    for (const QChar c : text) {
        if (c >= u'1' && c <= u'9')
            return true;
    }
    return false;
}

// "0.5" as ".5" where the cell wrote its number without the leading zero.
QString DropLeadingZero(QString text)
{
    if (text.startsWith(QStringLiteral("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QStringLiteral("-0.")))
        text.remove(1, 1);
    return text;
}

// "5.4300e+14" as "5.43e+14".
QString TrimMantissa(const QString &text)
{
    const qsizetype e = text.indexOf(u'e');
    const qsizetype point = text.indexOf(u'.');
    if (e < 0 || point < 0 || point > e)
        return text;
    qsizetype end = e;
    while (end > point + 1 && text[end - 1] == u'0')
        --end;
    // When only the point is left it goes too: "5.000e+14" loses its three zeros, then the point,
    // and becomes "5e+14".
    if (end == point + 1)
        end = point;
    return text.left(end) + text.mid(e);
}

}  // namespace

std::optional<QString> FitCellText(const QString &text, const CellTextFits &fits)
{
    if (fits(text))
        return text;
    const QString trimmed = text.trimmed();
    if (trimmed.size() != text.size() && fits(trimmed))
        return trimmed;

    double value = 0.0;
    // An infinite or NaN value yields nothing, because no rounding of it gives a figure.
    if (!TryTextToNumber(QStringView(trimmed), value) || !std::isfinite(value))
        return std::nullopt;

    const int decimals = FixedDecimals(trimmed);
    const bool noLeadingZero = trimmed.startsWith(u'.') || trimmed.startsWith(QStringLiteral("-."))
                               || trimmed.startsWith(QStringLiteral("+."));
    // k starts one below the text's own decimals, so "3.14159" tries 4 decimals down to 0. An
    // exponent-form text gives -1 and skips this loop.
    for (int k = decimals - 1; k >= 0; --k) {
        QString candidate = QString::number(value, 'f', k);
        // Fewer decimals can only round a small value further toward zero, so the loop stops here
        // and exponent form takes over.
        if (value != 0 && !HasNonZeroDigit(candidate))
            break;  // the rounded figure would read as zero
        if (noLeadingZero)
            candidate = DropLeadingZero(candidate);
        if (fits(candidate))
            return candidate;
    }
    for (int digits = 15; digits >= 0; --digits) {
        const QString candidate = TrimMantissa(QString::number(value, 'e', digits));
        if (fits(candidate))
            return candidate;
    }
    return std::nullopt;
}

}  // namespace veltrona
