/*
 * Turns output-log entries into the saved text form and back. Writing joins each entry's title
 * line, text and page-break marker. Reading splits the text at line feeds and walks the lines
 * once, collecting text until a page-break line completes the pending entry. The checked reader
 * adds the tests that tell a saved log from other bytes before it hands back any entries.
 */
#include "output/SavedOutputLog.h"

#include <QStringDecoder>

namespace veltrona {

namespace {
const QString TitleMarker = QStringLiteral("Output Log: ");
const QString PageBreakMarker = QStringLiteral("<Page Break>");
}  // namespace

QString PlatformLineEnd()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\r\n");
#else
    return QStringLiteral("\n");
#endif
}

QString OutputLogBlocks(const QList<LogEntry> &entries, const QString &lineEnd)
{
    QString text;
    for (const LogEntry &entry : entries) {
        text += TitleMarker + entry.title + lineEnd;
        text += entry.text + lineEnd + lineEnd;
        text += PageBreakMarker + lineEnd;
    }
    return text;
}

QByteArray WriteSavedOutputLog(const QList<LogEntry> &entries)
{
    return (OutputLogBlocks(entries, QStringLiteral("\n")) + PlatformLineEnd()).toUtf8();
}

namespace {

QList<LogEntry> EntriesOfText(const QString &all)
{
    QStringList lines = all.split(QLatin1Char('\n'));
    // A final line feed ends the last line; it does not begin another.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    QList<LogEntry> entries;
    QString pendingText;
    QString pendingTitle;
    int blockNumber = 0;
    for (const QString &line : std::as_const(lines)) {
        if (line.contains(TitleMarker, Qt::CaseInsensitive)) {
            // Index 11 keeps the blank before the title: "Output Log: Means" gives " Means", and
            // trimmed() at completion takes the blank off.
            pendingTitle = line.mid(TitleMarker.size() - 1);
        } else if (line.contains(PageBreakMarker, Qt::CaseInsensitive)) {
            ++blockNumber;
            // blockNumber counts page breaks, so an unnamed third block is called "Out 3".
            if (pendingTitle.isEmpty())
                pendingTitle = QStringLiteral("Out ") + QString::number(blockNumber);
            // The writer ends every text with a line feed and an empty line.
            for (int k = 0; k < 2 && pendingText.endsWith(QLatin1Char('\n')); ++k)
                pendingText.chop(1);
            entries.append({pendingTitle.trimmed(), pendingText});
            pendingText.clear();
            pendingTitle.clear();
        } else {
            // split dropped the line feed, so it is put back here; a carriage return before it
            // stays in the text.
            pendingText += line + QLatin1Char('\n');
        }
    }
    return entries;
}

}  // namespace

QList<LogEntry> ReadSavedOutputLog(const QByteArray &bytes)
{
    return EntriesOfText(QString::fromUtf8(bytes));
}

std::optional<QList<LogEntry>> ReadCheckedSavedOutputLog(const QByteArray &bytes)
{
    if (bytes.contains('\0'))
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    // Any malformed UTF-8 sequence rejects the whole file.
    if (decoder.hasError())
        return std::nullopt;
    QList<LogEntry> entries = EntriesOfText(text);
    if (entries.isEmpty())
        return std::nullopt;
    return entries;
}

}  // namespace veltrona
