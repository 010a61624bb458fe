#pragma once

#include "output/OutputLog.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The saved output log: a UTF-8 text file, one block per entry
//
//     "Output Log: " title LF
//     text LF
//     LF
//     "<Page Break>" LF
//
// and one platform line end after the last block.

namespace veltrona {

// "\r\n" on Windows, "\n" elsewhere.
QString PlatformLineEnd();

// The blocks of the entries, in order, with lineEnd after the title line, the
// text, the empty line and the page-break line. The file uses "\n"; the
// clipboard copy of the log uses the platform's line end.
QString OutputLogBlocks(const QList<LogEntry> &entries, const QString &lineEnd);

// The bytes of a saved log file holding entries.
QByteArray WriteSavedOutputLog(const QList<LogEntry> &entries);

// The entries of a saved log file. Lines end at LF; a line containing
// "Output Log: " (any letter case) names the pending entry by its text from
// the twelfth character on, a line containing "<Page Break>" completes it, and
// every other line is part of its text. An entry completed without a name is
// called "Out " and its block number. The two line feeds that the writer adds
// after each text are taken off again, and whatever follows the last page
// break is not part of any entry.
QList<LogEntry> ReadSavedOutputLog(const QByteArray &bytes);

// The entries of bytes when they are a saved log: UTF-8 text without NUL
// bytes that completes at least one entry. Anything else (a data file, a
// picture, an empty file) gives nothing, so that opening it can leave the
// log as it was.
std::optional<QList<LogEntry>> ReadCheckedSavedOutputLog(const QByteArray &bytes);

}  // namespace veltrona
