#pragma once

#include "data/DataStore.h"
#include "data/LineReader.h"

#include <utility>

// What a reader of a data file gives the Data Manager: a new store, or the
// news that the file could not be read to its end.

namespace veltrona {

struct StoreRead
{
    bool ok = false;       // false: the file could not be read to its end
    DataStore store;
    qint64 linesRead = 0;  // lines taken from the file before reading stopped
};

// The end of a reader's work: the store it filled, unless its lines could not
// be read to the end.
inline StoreRead FinishedRead(DataStore store, const LineReader &lines)
{
    StoreRead read;
    read.ok = !lines.Failed();
    read.linesRead = lines.LinesRead();
    if (read.ok)
        read.store = std::move(store);
    return read;
}

}  // namespace veltrona
