#pragma once

// Filling the help window with the help topics or the glossary, the word
// search of its list, and the main window's Help and Glossary commands.

namespace veltrona {

// Fill the window (made hidden when none is open) with the records of
// "Help101kw.txt" or "Statnotes.txt", sorted by list title, and dress it for
// the list: title, heading, list heading, text fonts and count label. They
// neither show the window nor select a row nor touch the search.
void LoadHelpTopics();
void LoadGlossaryIndex();

// Called while the full list is shown: makes the titles of the hits bold,
// puts "1" in the sort key of every other row and sorts on the sort key.
// Called again: loads the list shown afresh, empties the search field and
// sorts on the sort key. Either way the first row is then shown and selected
// (with no rows: empty texts, nothing selected).
void SearchHelpList();

// The Help and Glossary commands: load, show the first row's record (empty
// texts when there is none), and show the window; the toolbar's Help also
// selects that row.
void ShowHelpTopics(bool selectFirstRow);
void ShowGlossary();

}  // namespace veltrona
