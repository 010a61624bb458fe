/*
 * Reports how many variables the running program's Data Manager store holds.
 */
#include "data/DataManagerState.h"

namespace veltrona {

int StoreColumns()
{
    return DataManager().store.Columns();
}

}  // namespace veltrona
