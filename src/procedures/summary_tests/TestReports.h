#pragma once

#include "procedures/ProcedureRun.h"

#include <QString>
#include <QStringList>

// Pieces the reports of the z and t tests and the analysis of variance share.

namespace veltrona {

class FormRun;

// A group's label as the group reports print it: its first `width`
// characters, right-aligned in `width` (an empty label gives `width` blanks).
// Unlike ColumnRight, a label of exactly `width` characters or more keeps
// all `width` of them and no blank follows.
QString GroupLabel(const QString &label, int width);

// The end of a one-sample test: the report's input lines (each label padded
// to labelWidth), the test statistic and its two-tailed p below them; the
// result box repeats those two under boxTitle.
RunResult FinishOneSampleTest(const FormRun &run, const QStringList &inputLines, int labelWidth, double statistic,
                              double p, const QString &boxTitle);

}  // namespace veltrona
