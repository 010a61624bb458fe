/*
 * Turns entry texts into printable page texts, each page led by the shared header and its page
 * number, and builds that header from the locale's long date.
 */
#include "output/PrintPages.h"

#include <QLocale>

namespace veltrona {

QString LongDateText(const QDate &date)
{
    return QLocale::system().toString(date, QLocale::LongFormat);
}

QString PrintHeaderText(const QString &longDate)
{
    // For example, a 20-character date gets 43 blanks; a date of 63 or more characters gets none.
    const int blanks = 63 - int(longDate.size());
    return QStringLiteral("Veltrona Output - ") + longDate + QString(blanks > 0 ? blanks : 0, QLatin1Char(' '));
}

QStringList PrintPageTexts(const QStringList &entryTexts, const QString &header)
{
    QStringList pages;
    const auto addPage = [&](const QString &body) {
        // The page number is the count of pages so far plus one, so numbering runs on across
        // entries.
        pages.append(header + QStringLiteral("Page ") + QString::number(pages.size() + 1)
                     + QStringLiteral("\n\n\n") + body);
    };
    for (const QString &text : entryTexts) {
        const QStringList lines = text.split(QLatin1Char('\n'));
        // A text that ending in a line end splits into one extra empty element, which counts
        // toward the 60.
        if (lines.size() <= PrintLinesPerPage) {
            addPage(text);
            continue;
        }
        QString body;
        int linesInBody = 0;
        for (const QString &line : lines) {
            // In a cut entry every line gets its own line end; 130 lines give pages of 60, 60 and
            // 10 lines.
            body += line + QLatin1Char('\n');
            if (++linesInBody == PrintLinesPerPage) {
                addPage(body);
                body.clear();
                linesInBody = 0;
            }
        }
        if (linesInBody > 0)
            addPage(body);
    }
    return pages;
}

}  // namespace veltrona
