#pragma once

#include <QList>
#include <QString>

#include <array>

// The record format of the help topics ("Help101kw.txt") and the statistics
// glossary ("Statnotes.txt"): records end at "@#$%", the text after the last
// "@#$%" is no record, and a record's fields are separated by "<>": sort
// key, list title, category, subject, body. The text is taken as it is: a
// line end written after "@#$%" begins the next record's sort key.

namespace veltrona {

enum HelpField : int {
    HelpSortKey = 0,
    HelpListTitle = 1,
    HelpCategory = 2,
    HelpSubject = 3,
    HelpBody = 4,
};
inline constexpr int HelpFieldCount = 5;

inline const QString HelpRecordSeparator = QStringLiteral("@#$%");
inline const QString HelpFieldSeparator = QStringLiteral("<>");

// One row of the topic list: the five fields of a record, and whether a
// search has made its list title bold.
struct HelpRow
{
    std::array<QString, HelpFieldCount> cells;
    bool titleBold = false;

    bool operator==(const HelpRow &) const = default;
};

// The records of a resource text in file order. Missing fields are empty,
// fields after the fifth are dropped.
QList<HelpRow> ParseHelpRecords(const QString &fileText);

// Sorts ascending by the text of one field, comparing UTF-16 code units;
// rows with equal texts keep their order.
void SortHelpRows(QList<HelpRow> &rows, int field);

}  // namespace veltrona
