#pragma once

#include "data/DataStore.h"

// What a reader of a data file gives the Data Manager: a new store, or the
// news that the file could not be read to its end.

namespace veltrona {

struct StoreRead
{
    bool ok = false;       // false: the file could not be read to its end
    DataStore store;
    qint64 linesRead = 0;  // lines taken from the file before reading stopped
};

}  // namespace veltrona
