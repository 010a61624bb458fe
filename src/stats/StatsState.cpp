/*
 * Sets the critical t table and ratio results to start-up state.
 */
#include "stats/StatsState.h"

#include "stats/CriticalValues.h"
#include "stats/TwoByTwo.h"

namespace veltrona {

void CreateStatsState()
{
    InitTCritTable();
    InitRatioResults();
}

}  // namespace veltrona
