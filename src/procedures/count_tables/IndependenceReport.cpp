/*
 * Turns a CountTable and its computed IndependenceValues into fixed-width report text.
 * CrosstabulationText writes four lines per table row plus the totals. IndependenceStatisticsText
 * appends the chi-square tests, the 2 x 2 lines and agreement lines when those values are present,
 * the association measures and the small-expectation note. IndependenceResultBox gives the short
 * result-box version. The small helpers pad each number with FormatColumn so that it ends under
 * its heading, and Line adds the line feed to each finished line.
 */
#include "procedures/count_tables/IndependenceReport.h"

#include "base/NumberText.h"
#include "output/ReportFormat.h"

namespace veltrona {

namespace {

// Width of a crosstabulation column and of the row-label column before it.
constexpr int CellWidth = 9;
// 13 is the width of the lead "        Count" before its "|", so the row labels line up with the
// heading leads.
constexpr int LabelWidth = 13;

QString Line(const QString &text)
{
    return text + u'\n';
}

QString Rule(int length)
{
    return Line(QString(length, u'-'));
}

QString Count(double value)
{
    return FormatColumn(value, CellWidth, 0);
}

QString Percent(double value)
{
    return FormatColumn(value, CellWidth, 2);
}

// One line of a row block: the lead, then each of values by format and "|".
template <typename Format>
QString CellsLine(const QString &lead, const std::vector<double> &values, Format format)
{
    // Each value takes CellWidth characters and its own "|", so one column is 10 characters wide.
    QString line = lead + u'|';
    for (double value : values)
        line += format(value) + u'|';
    return line;
}

// The degrees of freedom as plain digits right-aligned in 11 characters.
QString DfField(int df)
{
    // For df 4, this gives 10 blanks and then "4".
    const QString digits = FormatGeneral(df);
    return Spaces(11 - int(digits.size())) + digits;
}

// The label's 23 characters, the 5 blanks and a 10-character value make the 38 characters of the
// section's rule.
QString Measure(const QString &label, const QString &text)
{
    return Line(label + Spaces(5) + text);
}

QString Measure(const QString &label, double value)
{
    return Measure(label, FormatColumn(value, 10, 3));
}

QString RatioLine(const QString &label, const RatioLimits &ratio)
{
    // The four values follow the heading's order (value, SE, 95% lower and upper limit): a
    // 16-character label, then four 10-character fields with 2 blanks between them, 62 characters
    // in all, as long as the rule.
    return Line(label + FormatColumn(ratio[0], 10, 3) + Spaces(2) + FormatColumn(ratio[1], 10, 3) + Spaces(2)
                + FormatColumn(ratio[2], 10, 3) + Spaces(2) + FormatColumn(ratio[3], 10, 3));
}

QString AgreementLines(const AgreementValues &agreement)
{
    QString standardError = FormatColumn(agreement.standardError, 10, 3);
    QString p = FormatColumn(agreement.p, 10, 3);
    // A probability too small for three decimals is shown as its bound.
    if (p.trimmed() == QStringLiteral("0.000"))
        p = QStringLiteral("0.001");
    // Perfect agreement leaves nothing to test.
    if (agreement.observed == 1) {
        standardError = QStringLiteral("  NA");
        p = QStringLiteral("  NA");
    }
    return QStringLiteral("\n\n") + Line(QStringLiteral("Agreement Statistics")) + Rule(38)
           + Measure(QStringLiteral("Proportion Agree       "), agreement.observed)
           + Measure(QStringLiteral("Kappa Coefficient      "), agreement.kappa)
           + Measure(QStringLiteral("Kappa Standard Error   "), standardError)
           + Measure(QStringLiteral("Kappa Significance (p<)"), p);
}

// Yates' line, Fisher's line and the risk measures of a 2 x 2 table; the p
// texts end under "p < " of the heading.
QString TwoByTwoLines(const TwoByTwoValues &values, const QString &dfField, const QString &pText)
{
    // With a 14-character pText, the 4 blanks and the 10-character field end the Yates p at
    // character 65, where Pearson's p ends; a longer pText takes its excess from the blanks.
    QString text = Line(QStringLiteral("Yate's Correction             ") + FormatColumn(values.yates, 10, 3) + dfField
                        + Spaces(18 - int(pText.size())) + FormatColumn(values.yatesP, 10, 4));
    // The Fisher line appears only when ComputeIndependence set fisherP, which it does for a 2 x 2
    // table with N below 100. Its 26-character label and 29 blanks also end the p at character 65.
    if (values.fisherP)
        text += Line(QStringLiteral("Fisher's Exact (2-tailed) ") + Spaces(29) + FormatColumn(*values.fisherP, 10, 4));
    return text + QStringLiteral("\n\n") + Line(QStringLiteral("Risk Measures        Value          SE       95%LL       95%UL"))
           + Rule(62) + RatioLine(QStringLiteral("Odds Ratio      "), values.oddsRatio)
           + RatioLine(QStringLiteral("Relative Risk   "), values.relativeRisk) + QStringLiteral("\n\n");
}

}  // namespace

QString CrosstabulationText(const CountTable &table)
{
    // A rule of 10 x Columns + 24 covers the 13-character lead and its "|", 10 characters per
    // column and the 10-character total. For example, 3 columns give 54 dashes.
    const int rule = 10 * table.Columns() + 24;
    QString text = Line(QStringLiteral("        Count|")) + Line(QStringLiteral("       Row % |"))
                   + Line(QStringLiteral("       Col % |"));
    QString heading = QStringLiteral("     Total % |");
    for (const QString &label : table.columnLabels)
        heading += ColumnLeft(label, CellWidth) + u'|';
    text += Line(heading + QStringLiteral("    Total ")) + Rule(rule);

    const QString noLabel = Spaces(LabelWidth);
    for (int k = 0; k < table.Rows(); ++k) {
        // A row block has four lines: the counts with the row total, then the row percentages,
        // then the column percentages with the row's share of N, then the total percentages.
        text += Line(CellsLine(ColumnLeft(table.rowLabels[k], LabelWidth), table.counts[k], Count)
                     + Count(table.rowTotals[k]));
        text += Line(CellsLine(noLabel, table.rowPercents[k], Percent));
        text += Line(CellsLine(noLabel, table.columnPercents[k], Percent) + Percent(table.rowShares[k]));
        text += Line(CellsLine(noLabel, table.totalPercents[k], Percent));
        text += Rule(rule);
    }
    // The last two lines are the column totals with N, and the column shares with 100.00.
    text += Line(CellsLine(noLabel, table.columnTotals, Count) + Count(table.total));
    text += Line(CellsLine(QStringLiteral("       Total "), table.columnShares, Percent) + Percent(100));
    return text + QStringLiteral("\n\n\n");
}

QString IndependenceStatisticsText(const IndependenceValues &values)
{
    const QString dfField = DfField(values.df);
    const QString pText = FormatColumn(values.chiSquareP, 14, 4);
    QString likelihoodRatio;
    QString likelihoodRatioP;
    // A likelihood ratio of 0 or less leaves both fields empty, so its line shows only the label
    // and the df.
    if (values.likelihoodRatio > 0) {
        likelihoodRatio = FormatColumn(values.likelihoodRatio, 14, 3);
        likelihoodRatioP = FormatColumn(values.likelihoodRatioP.value_or(1), 14, 4);
    }

    QString text = Line(QStringLiteral("Chi-square                         Value") + Spaces(9) + QStringLiteral("DF")
                        + Spaces(10) + QStringLiteral("p < "))
                   + Rule(65)
                   + Line(QStringLiteral("Pearson                   ") + FormatColumn(values.chiSquare, 14, 3) + dfField
                          + pText)
                   + Line(QStringLiteral("Likelihood Ratio          ") + likelihoodRatio + dfField + likelihoodRatioP);
    // ComputeIndependence sets twoByTwo only for df 1. Without it, the two line feeds give the
    // same gap before the association measures that TwoByTwoLines ends with.
    if (values.twoByTwo)
        text += TwoByTwoLines(*values.twoByTwo, dfField, pText);
    else
        text += QStringLiteral("\n\n");

    text += Line(QStringLiteral("Measures of Association")) + Rule(38)
            + Measure(QStringLiteral("Cramer's V             "), values.cramersV)
            + Measure(QStringLiteral("Pearson C              "), values.contingency)
            + Measure(QStringLiteral("Lambda Symmetric       "), values.lambdaSymmetric)
            + Measure(QStringLiteral("Lambda Dependent=Column"), values.lambdaColumn)
            + Measure(QStringLiteral("Lambda Dependent=Row   "), values.lambdaRow);
    if (values.agreement)
        text += AgreementLines(*values.agreement);

    // The five line feeds close the body before the "Notes" footer.
    return text + QStringLiteral("\n\n") + Line(QStringLiteral("Note: ") + FormatColumn(values.smallExpectationPercent, 5, 2)
                                                + QStringLiteral("% of the cells have an expected frequency <5 "))
           + QString(5, u'\n');
}

QString IndependenceResultBox(const IndependenceValues &values)
{
    // The Value, DF and p fields are 10, 8 and 11 characters wide, so each one ends under its
    // heading within the 47-character rule. The p has 3 decimals here, not the 4 used in the
    // report.
    return Line(QStringLiteral("Chi-square            Value") + QStringLiteral("      DF") + QStringLiteral("        p < "))
           + Rule(47)
           + Line(QStringLiteral("Pearson          ") + FormatColumn(values.chiSquare, 10, 3)
                  + FormatColumn(values.df, 8, 0) + FormatColumn(values.chiSquareP, 11, 3));
}

}  // namespace veltrona
