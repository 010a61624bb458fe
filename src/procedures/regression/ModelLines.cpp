/*
 * Builds the explanatory and estimated model lines of the regression reports: each builder turns
 * names or coefficient texts into terms and passes them, with the opening "Y = " text, to
 * WrapModelTerms, which adds the line breaks and indents.
 */
#include "procedures/regression/ModelLines.h"

#include "output/ReportFormat.h"

namespace veltrona {

namespace {

constexpr int LineLength = 65;

}  // namespace

QString WrapModelTerms(const QString &start, const QStringList &terms, int indent)
{
    QString text = start;
    // The threshold is measured against the whole text, so a second break comes once everything
    // written passes 130 characters.
    qsizetype threshold = LineLength;
    for (const QString &term : terms) {
        text += term;
        if (text.size() > threshold) {
            text += u'\n';
            text += Spaces(indent);
            threshold += LineLength;
        }
    }
    return text;
}

QString ExplanatoryModelLine(const QString &yName, const QStringList &names)
{
    QStringList terms;
    for (qsizetype i = 1; i < names.size(); ++i)
        terms.append(i > 1 ? QStringLiteral(" + ") + names[i] : names[i]);
    const QString start = yName + QStringLiteral(" = ");
    // For yName "Y", the indent is 4 + 8 = 12 blanks, lining continuation lines up after "Y =
    // Constant".
    return WrapModelTerms(start, terms, int(start.size() + QStringLiteral("Constant").size()));
}

QString EstimatedModelLine(const QString &yName, const QStringList &coefficients, const QStringList &names)
{
    // The constant's term has no " + " or name, and its text's width sets the indent.
    const QString &constant = coefficients.at(1);
    QStringList terms{constant};
    for (qsizetype j = 2; j < coefficients.size(); ++j)
        terms.append(QStringLiteral(" + ") + coefficients[j] + u'(' + names.value(j) + u')');
    const QString start = yName + QStringLiteral(" = ");
    return WrapModelTerms(start, terms, int(start.size() + constant.size()));
}

}  // namespace veltrona
