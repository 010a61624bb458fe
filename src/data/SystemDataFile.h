#pragma once

#include "data/StoreRead.h"

#include <QChar>

class QIODevice;

// The program's own read-only data file (".dcs"): fields separated by the
// character with code 1, no quoting, nothing cleaned; lines 1 to 15 a header
// that is never read, line 16 the variable names (an empty last field
// counts), every later line one case, an empty line a case of empty fields.

namespace veltrona {

inline constexpr QChar SystemDataSeparator = QChar(1);
inline constexpr int SystemDataHeaderLines = 15;

// Reads a system data file from the device into a new store, at most
// caseLimit cases (lines 17 to caseLimit + 16; the rest is only counted). A file
// of 15 lines or fewer gives an empty store.
StoreRead ReadSystemDataStore(QIODevice &device, int caseLimit);

}  // namespace veltrona
