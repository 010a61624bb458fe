#pragma once

// Example Data on the Statistical Tools tab: lays the grid out afresh for
// CurrentProcedure, with nothing saved put back, writes the example set of
// `procedure` into it in one update, sets DataEntered and brings the toolbar
// up to date. It runs no calculation, adds no log entry and sets no status
// text. A write that falls outside the laid-out grid (a set given to another
// procedure's layout) is skipped.
namespace veltrona {

void LoadExample(int procedure);

}  // namespace veltrona
