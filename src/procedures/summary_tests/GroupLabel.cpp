#include "procedures/summary_tests/GroupLabel.h"

#include "output/ReportFormat.h"

#include <algorithm>

namespace veltrona {

QString GroupLabel(const QString &label, int width)
{
    qsizetype keep = std::min<qsizetype>(label.size(), std::max(width, 0));
    // A character outside the basic plane is kept whole or left out whole.
    if (keep > 0 && keep < label.size() && label.at(keep - 1).isHighSurrogate())
        --keep;
    return Spaces(width - int(keep)) + label.left(keep);
}

}  // namespace veltrona
