/*
 * Finds web and mail addresses in help text by growing a stretch outward from one character until
 * a stop character lies on each side, then keeping only stretches long enough that hold a period.
 * LinkStretches runs that search once per marker, and StretchBeforePosition maps a caret position
 * to a stretch. LinkAddress and IsOpenableLinkAddress turn a pressed stretch's text into an
 * address and decide whether it may be opened.
 */
#include "help/help_window/HelpLinks.h"

namespace veltrona {

namespace {

constexpr int MinimumLinkLength = 6;

bool IsLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

}  // namespace

bool IsLinkStop(const QString &text, qsizetype index)
{
    const QChar c = text.at(index);
    if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('(') || c == QLatin1Char(')') ||
        IsLineEnd(c))
        return true;
    // A period stops a stretch only when a blank follows it, so "x.org." at the end of the text
    // keeps its final period.
    return c == QLatin1Char('.') && index + 1 < text.size() && text.at(index + 1) == QLatin1Char(' ');
}

TextStretch StretchAround(const QString &text, qsizetype index)
{
    if (index < 0 || index >= text.size() || IsLinkStop(text, index))
        return {qBound(qsizetype(0), index, text.size()), 0};
    qsizetype start = index;
    while (start > 0 && !IsLinkStop(text, start - 1))
        --start;
    qsizetype end = index + 1;
    while (end < text.size() && !IsLinkStop(text, end))
        ++end;
    return {start, end - start};
}

QList<TextStretch> LinkStretches(const QString &text, const QString &marker)
{
    QList<TextStretch> links;
    if (marker.isEmpty())
        return links;
    qsizetype from = 0;
    qsizetype found;
    while ((found = text.indexOf(marker, from, Qt::CaseInsensitive)) >= 0) {
        const TextStretch stretch = StretchAround(text, found);
        if (stretch.length >= MinimumLinkLength && text.mid(stretch.start, stretch.length).contains(QLatin1Char('.')))
            links.append(stretch);
        // Going on from the stretch's end skips further markers inside the same stretch, and found
        // + 1 keeps the search moving when the stretch is empty, as when the marker starts with a
        // stop character.
        from = qMax(stretch.End(), found + 1);
    }
    return links;
}

TextStretch StretchBeforePosition(const QString &text, qsizetype position)
{
    return StretchAround(text, position > 0 ? position - 1 : 0);
}

QString LinkAddress(const QString &linkText)
{
    if (linkText.contains(QLatin1Char('@')))
        return QStringLiteral("mailto:") + linkText;
    return linkText;
}

bool IsOpenableLinkAddress(const QString &address)
{
    const QString mail = QStringLiteral("mailto:");
    // A bare "mailto:" with nothing after it is refused, as is a scheme prefix standing alone.
    if (address.startsWith(mail, Qt::CaseInsensitive))
        return address.size() > mail.size();
    for (const char *scheme : {"http://", "https://"}) {
        const QString prefix = QString::fromLatin1(scheme);
        if (address.startsWith(prefix, Qt::CaseInsensitive))
            return address.size() > prefix.size();
    }
    return false;
}

}  // namespace veltrona
