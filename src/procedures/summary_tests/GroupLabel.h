#pragma once

#include <QString>

namespace veltrona {

// A group's label as the group reports print it: its first `width`
// characters, right-aligned in `width` (an empty label gives `width` blanks).
// Unlike ColumnRight, a label of exactly `width` characters or more keeps
// all `width` of them and no blank follows.
QString GroupLabel(const QString &label, int width);

}  // namespace veltrona
