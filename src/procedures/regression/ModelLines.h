#pragma once

#include <QString>
#include <QStringList>

// The two model lines of the regression reports, "Y = Constant + X1 + ..."
// and "Y = b1 + b2(X1) + ...", broken after the term that carries the text
// past 65 characters, then past 130, 195 and so on.

namespace veltrona {

// start followed by the terms (each term brings its own " + "). After each
// term, when the whole text so far (earlier lines, line feeds and indents
// included) is longer than the threshold, a line feed and `indent` blanks
// follow and the threshold grows by 65; it starts at 65. A break after the
// last term leaves the indent at the end.
QString WrapModelTerms(const QString &start, const QStringList &terms, int indent);

// The explanatory line: yName " = ", then names 1 .. k (element 0 unused)
// joined by " + ", continuation lines indented by the width of yName,
// " = " and "Constant". The caller appends " + e".
QString ExplanatoryModelLine(const QString &yName, const QStringList &names);

// The estimated-model line: yName " = ", coefficients 1 (the constant's
// text alone), then " + ", coefficient j's text and "(" name j ")" for
// j = 2 .. k (element 0 of both lists unused), continuation lines indented
// by the width of yName, " = " and the constant's text.
QString EstimatedModelLine(const QString &yName, const QStringList &coefficients, const QStringList &names);

}  // namespace veltrona
