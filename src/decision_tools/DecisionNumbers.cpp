#include "decision_tools/DecisionNumbers.h"

#include "base/NumberText.h"
#include "output/ReportFormat.h"

namespace veltrona {

namespace {

// The masks by number of decimals; the sign is part of every one so that a
// value written back into an input keeps it when it is read again.
const QString Masks[] = {
    QStringLiteral("-##,##0"),
    QStringLiteral("-##,##0.0"),
    QStringLiteral("-##,##0.00"),
    QStringLiteral("-##,##0.000"),
    QStringLiteral("-##,##0.0000"),
    QStringLiteral("-##,##0.00000"),
};

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

qsizetype SkipDigits(QStringView text, qsizetype i)
{
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i;
}

// The length of "[sign] d{1,3} (,ddd)+ [. digits]" at the start of text, or 0
// when the text does not start with digits grouped that way.
qsizetype MatchGrouped(QStringView text)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    const qsizetype lead = SkipDigits(text, i) - i;
    if (lead < 1 || lead > 3)
        return 0;
    i += lead;
    int groups = 0;
    while (i < text.size() && text[i] == u',' && SkipDigits(text, i + 1) - (i + 1) == 3) {
        i += 4;
        ++groups;
    }
    if (groups == 0)
        return 0;
    if (i < text.size() && text[i] == u'.')
        i = SkipDigits(text, i + 1);
    return i;
}

}  // namespace

QString FormatDecimals(double value, int decimals)
{
    const int places = decimals < 0 ? 0 : (decimals > 5 ? 5 : decimals);
    return FormatMask(value, Masks[places]);
}

QString FormatFixedWidth(double value, double decimals, int width)
{
    QString text;
    if (decimals == 0.0 || decimals == 1.0 || decimals == 2.0 || decimals == 3.0 || decimals == 4.0)
        text = FormatMask(value, Masks[int(decimals)]);
    else
        text = FormatMask(value, QString());
    return PadNumberToWidth(text, width);
}

QString PadToWidth(const QString &text, int width)
{
    if (width <= 0)
        return QString();
    const qsizetype shortfall = width - text.size();
    if (shortfall >= 0)
        return Spaces(int(shortfall)) + text;
    return text.left(width);
}

QString PadNumberToWidth(const QString &text, int width)
{
    const qsizetype shortfall = qsizetype(width) - text.size();
    if (shortfall >= 0)
        return Spaces(int(shortfall)) + text;
    return QLatin1Char(' ') + text;
}

double ReadPlainNumber(QStringView text)
{
    qsizetype begin = 0;
    while (begin < text.size() && IsBlank(text[begin]))
        ++begin;
    qsizetype i = begin;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    const qsizetype integerEnd = SkipDigits(text, i);
    qsizetype end = integerEnd;
    bool digits = integerEnd > i;
    if (end < text.size() && text[end] == u'.') {
        const qsizetype fractionEnd = SkipDigits(text, end + 1);
        digits = digits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!digits)
        return 0.0;
    // An exponent counts only when it is complete ("1e3"; "1e" is 1).
    if (end < text.size() && (text[end] == u'e' || text[end] == u'E')) {
        qsizetype e = end + 1;
        if (e < text.size() && (text[e] == u'-' || text[e] == u'+'))
            ++e;
        const qsizetype exponentEnd = SkipDigits(text, e);
        if (exponentEnd > e)
            end = exponentEnd;
    }
    double value = 0.0;
    // A number beyond the range of a Double is no number the tools can use.
    return TryTextToNumber(text.mid(begin, end - begin), value) ? value : 0.0;
}

bool TryReadGroupedNumber(QStringView text, double &value)
{
    if (TryTextToNumber(text, value))
        return true;
    QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty() || MatchGrouped(trimmed) != trimmed.size())
        return false;
    QString plain = trimmed.toString();
    plain.remove(QLatin1Char(','));
    return TryTextToNumber(plain, value);
}

double ReadGroupedNumber(QStringView text)
{
    double value = 0.0;
    return TryReadGroupedNumber(text, value) ? value : ReadPlainNumber(text);
}

double ReadDollarAmount(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    const qsizetype sign = !trimmed.isEmpty() && (trimmed[0] == u'-' || trimmed[0] == u'+') ? 1 : 0;
    if (trimmed.size() > sign && trimmed[sign] == u'$')
        return ReadGroupedNumber(trimmed.left(sign).toString() + trimmed.mid(sign + 1).toString());
    return ReadGroupedNumber(text);
}

}  // namespace veltrona
