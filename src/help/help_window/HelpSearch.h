#pragma once

#include "help/help_window/HelpRecords.h"

#include <QList>
#include <QString>

// The word search of the topic list. A row is a hit when its row text holds
// the search key: the typed words, trimmed and in lower case, with one blank
// on each side. So a word is found only as a whole word between blanks (the
// blanks that join the cells count), never next to punctuation, a tab or a
// line end, and a phrase only with exactly the blanks typed.

namespace veltrona {

// " " + the typed text trimmed and in lower case + " ".
QString HelpSearchKey(const QString &typed);

// The five cells joined by one blank, in lower case.
QString HelpRowText(const HelpRow &row);

bool IsHelpSearchHit(const HelpRow &row, const QString &key);

// Marks the hits: a hit's list title becomes bold, every other row's sort
// key becomes "1" (so that hits whose keys sort before "1" come first).
void MarkHelpSearchHits(QList<HelpRow> &rows, const QString &key);

}  // namespace veltrona
