#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The pages of a printed output log, as text. Every page begins with the
// header line, which ends in "Page n", and two empty lines; every entry starts
// on a new page, and an entry of more than 60 lines is cut into pages of 60.

namespace veltrona {

inline constexpr int PrintLinesPerPage = 60;

// The date in the system locale's long form.
QString LongDateText(const QDate &date);

// "Veltrona Output - ", the date, then blanks up to 63 characters for the date
// and the blanks together.
QString PrintHeaderText(const QString &longDate);

// The text of every page for the entries, in order; page numbers run from 1
// across all entries.
QStringList PrintPageTexts(const QStringList &entryTexts, const QString &header);

}  // namespace veltrona
