#pragma once

#include "data/DataStore.h"
#include "data/LineReader.h"

#include <utility>

// What a reader of a data file gives the Data Manager: a new store, or the
// news that the file could not be read to its end or is no text file.

namespace veltrona {

struct StoreRead
{
    bool ok = false;       // false: the file could not be read to its end, or is no text
    bool notText = false;  // the file holds a NUL byte or a control character text does not
    DataStore store;
    // The cases the whole file holds; more than the store's when the data
    // limit cut the read.
    qint64 casesInFile = 0;

    qint64 CasesRead() const { return store.Rows() > 0 ? store.Rows() - 1 : 0; }
};

// The end of a reader's work: the store it filled, unless its lines could not
// be read to the end.
inline StoreRead FinishedRead(DataStore store, const LineReader &lines, qint64 casesInFile)
{
    StoreRead read;
    read.ok = !lines.Failed();
    read.notText = lines.NotText();
    if (read.ok) {
        read.store = std::move(store);
        read.casesInFile = casesInFile;
    }
    return read;
}

}  // namespace veltrona
