#pragma once

#include "data/StoreRead.h"

#include <QChar>
#include <QString>
#include <QStringView>

class QIODevice;

// Tab- and comma-delimited data files: one record per line, fields split at
// every separator (no quoting, no escapes), the first record the variable
// names. Every line is cleaned of "%", "$", blanks and double quotes before
// it is split.

namespace veltrona {

inline constexpr QChar TabSeparator = u'\t';
inline constexpr QChar CommaSeparator = u',';

// The separator of a kind: "csv" gives ",", anything else Tab.
QChar SeparatorOfKind(QStringView kind);

// The text without "%", "$", blanks (code 32) and double quotes; tabs,
// commas and everything else stay. The text has already been decoded from
// the file (LineReader), so it is in the program's one text encoding. The
// flag says whether the text is comma-separated and does not change the
// result.
QString CleanNumberText(const QString &text, bool commaSeparated);
// The same cleaning for a reader's lines: the line itself when it holds
// nothing to remove, else the cleaned text in `room`.
QStringView CleanedLine(QStringView line, QString &room);

// The fields of a line: one more than its separators.
int FieldCount(QStringView line, QChar separator);

// The number of variables a names line gives, counted on the line as read,
// before cleaning: its fields, less one when the line ends with the
// separator (one empty last field is dropped, never more).
int NamesLineFieldCount(QStringView line, QChar separator);

// Reads a delimited file from the device into a new store: lines empty
// after cleaning are skipped wherever they stand, the first other line gives
// the names, and at most caseLimit cases are stored; the rest of the file is
// only counted. Short records get empty fields; fields beyond the names are
// dropped.
StoreRead ReadDelimitedStore(QIODevice &device, QChar separator, int caseLimit);

}  // namespace veltrona
