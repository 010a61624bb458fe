#pragma once

class QAbstractItemView;
class QTabBar;

// What assistive technology is told about the program's grids and page tabs.
//
// A grid is presented as a table of its model's cells and nothing else (the
// grids show no headings): it answers for the cells its model has now and
// for no other index, however stale the index a screen reader asks for, and
// each cell reads out its whole text.
//
// Page tabs say which page is selected, and tell a change of page.

namespace veltrona {

void MakeGridAccessible(QAbstractItemView *view);
void MakePageTabsAccessible(QTabBar *bar);

}  // namespace veltrona
