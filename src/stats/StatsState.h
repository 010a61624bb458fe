#pragma once

namespace veltrona {

// Start-up state of the statistical function library: the critical t table
// all 0 (until LoadTCritTable) and the odds-ratio and relative-risk results
// five zeros each.
void CreateStatsState();

}  // namespace veltrona
