#pragma once

#include <QString>

// The data limit: how many cases the grid and the Data Manager's store hold,
// 100 to 100,000, 2,000 at start. The program keeps it as RowLimit, the
// limit plus 2 (the names row and one past the last case row).

namespace veltrona {

inline constexpr int SmallestDataLimit = 100;
inline constexpr int LargestDataLimit = 100000;
inline constexpr int StartDataLimit = 2000;

struct DataLimitEntry
{
    int limit = StartDataLimit;
    bool clamped = false;  // the entry lay outside 100 to 100,000 (or was no number)
};

// The limit a typed entry asks for: a text that is no number reads as 0;
// below 100 gives 100, above 100,000 gives 100,000; a fraction is truncated.
DataLimitEntry ReadDataLimit(const QString &text);

// Makes `limit` the data limit and lays the current procedure's grid out
// anew, empty. The other procedures' saved cells stay, cut to the new limit
// by the set-up.
void ApplyDataLimit(int limit);

}  // namespace veltrona
