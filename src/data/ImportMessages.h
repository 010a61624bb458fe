#pragma once

#include <QString>

// What the readers of data files tell the user when a file is not what they
// can take: the texts of the message boxes, the Data Manager's label and the
// status line.

namespace veltrona {

// A file that cannot be opened or read to its end.
inline const QString ImportErrorMessage = QStringLiteral("Import Error\n\nThere was an error when opening the file.");

// A file holding a NUL byte or a control character that text does not:
// 'Import Error', then '"name" is not a text data file.', naming the file
// by its name without its folder.
QString NotTextMessage(const QString &path);

// '"name" holds no data.': a file without any record.
QString NoDataText(const QString &path);

// "2,000 of 100,000 rows loaded: the data limit is 2,000": the cases a read
// cut by the data limit kept, those the file holds, and the limit.
QString DataLimitCutText(qint64 casesRead, qint64 casesInFile, int limit);

}  // namespace veltrona
