#include "data/DataLimit.h"

#include "base/NumberText.h"
#include "base/SharedState.h"
#include "procedures/catalogue/ProcedureSetup.h"

#include <cmath>

namespace veltrona {

DataLimitEntry ReadDataLimit(const QString &text)
{
    const double value = TextToNumber(text.trimmed());
    // NaN compares false both ways: it is no number, so it reads as 0.
    if (!(value >= SmallestDataLimit))
        return {SmallestDataLimit, true};
    if (value > LargestDataLimit)
        return {LargestDataLimit, true};
    return {static_cast<int>(std::trunc(value)), false};
}

void ApplyDataLimit(int limit)
{
    Shared().RowLimit = limit + 2;
    Shared().RestoreSavedGrid = false;
    SetupProcedure();
}

}  // namespace veltrona
