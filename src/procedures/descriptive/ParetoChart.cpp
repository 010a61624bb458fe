#include "procedures/descriptive/ParetoChart.h"

#include "base/SharedState.h"
#include "base/NumberText.h"
#include "output/ReportFormat.h"
#include "procedures/ProcedureRun.h"
#include "stats/Distributions.h"

#include <algorithm>
#include <numeric>

namespace veltrona {

namespace {

// The report lines this procedure composes end with the platform's line end.
constexpr QChar LineEnd = u'\n';

constexpr int RankingFirstRow = 12;
constexpr int RankingTextColumn = 3;
constexpr int RankingCountColumn = 4;

// 50 characters of bar stand for all N observations.
int BarLength(int count, double n)
{
    return ToInteger(count / n * 50);
}

// Right-aligned in width, with no cut and no padding when the text is wider.
QString AlignRight(const QString &text, int width)
{
    return Spaces(width - int(text.size())) + text;
}

// The text that names a category in the chart and the ranking cells: the
// number in the general format, or the text itself.
QString CategoryText(const FrequencyRow &row, bool numeric)
{
    return numeric ? FormatGeneral(row.value) : row.text;
}

}  // namespace

QString ParetoBlock(const FrequencyTable &table, int lastCaseRow, RunResult &result)
{
    const std::vector<FrequencyRow> &rows = table.rows;
    const int k = int(rows.size());
    const double n = table.total;

    // Largest count first; categories with equal counts keep the ascending
    // value order of the frequency table.
    std::vector<int> ranking(k);
    std::iota(ranking.begin(), ranking.end(), 0);
    std::stable_sort(ranking.begin(), ranking.end(),
                     [&rows](int a, int b) { return rows[a].count > rows[b].count; });

    const int firstBar = BarLength(rows[ranking[0]].count, n);
    const QString barUnit = QStringLiteral("]");

    QString block;
    block.reserve(qsizetype(k) * (firstBar + 52) + 200);
    block += QStringLiteral("Pareto Sort                 Count ");
    block += Spaces(firstBar + 4);
    block += QStringLiteral("Cumulative");
    block += LineEnd;
    block += RepeatText(firstBar + 49, QStringLiteral("-"));
    block += LineEnd;

    // The ranking cells stop at the last case row of the grid (RowLimit - 2)
    // or at the grid's last row, whichever comes first; a column with more
    // categories than rows below row 12 still gets its full chart.
    int countSoFar = 0;
    for (int i = 0; i < k; ++i) {
        const FrequencyRow &row = rows[ranking[i]];
        countSoFar += row.count;
        const double cumulative = countSoFar / n * 100;
        const QString text = CategoryText(row, table.numeric);

        block += ColumnLeft(LookupValueLabel(text), 20);
        block += FormatColumn(row.count, 13, 0);
        block += Spaces(5);
        // Every cumulative percent ends under the end of "Cumulative": the
        // bar and the field after it always fill firstBar + 10 characters.
        if (i == 0) {
            block += RepeatText(firstBar, barUnit);
            block += FormatColumn(cumulative, 10, 2);
        } else {
            int bar = BarLength(row.count, n);
            if (bar < 1) {
                bar = 1;
                block += QChar(u'-');
            } else {
                block += RepeatText(bar, barUnit);
            }
            block += FormatColumn(cumulative, firstBar + 10 - bar, 2);
        }
        block += LineEnd;

        const int gridRow = RankingFirstRow + i;
        if (gridRow <= lastCaseRow) {
            result.SetCell(gridRow, RankingTextColumn, text);
            result.SetCell(gridRow, RankingCountColumn, FormatMask(row.count, QStringLiteral("0")));
        }
    }
    return block;
}

GoodnessOfFit FrequencyGoodnessOfFit(const FrequencyTable &table)
{
    const int k = int(table.rows.size());
    const double n = table.total;
    const double expected = n / k;
    double chiSquare = 0.0;
    for (const FrequencyRow &row : table.rows) {
        const double deviation = row.count - expected;
        chiSquare += deviation * deviation / expected;
    }
    const int df = k - 1;
    const double p = ChiSquareUpperTailP(df, chiSquare);

    GoodnessOfFit result;
    result.chiSquareText = FormatMask(chiSquare, QStringLiteral("0.000"));
    result.pText = FormatMask(p, QStringLiteral("0.0000"));
    // The p column is headed "p < ": a p that rounds to zero shows the
    // smallest printable bound instead.
    if (result.pText.trimmed() == QStringLiteral("0.0000") || result.pText.isEmpty())
        result.pText = QStringLiteral("0.0001");
    // A chi-square that prints as zero (equal counts, or a single category
    // with df 0) means no evidence against equal frequencies.
    if (TextToNumber(result.chiSquareText) == 0)
        result.pText = QStringLiteral("1.0000");

    QString &block = result.block;
    block += LineEnd;
    block += QStringLiteral("Goodness-of-Fit               Value");
    block += Spaces(9);
    block += QStringLiteral("DF");
    block += Spaces(12);
    block += QStringLiteral("p < ");
    block += LineEnd;
    block += RepeatText(65, QStringLiteral("-"));
    block += LineEnd;
    block += QStringLiteral("One-Sample Chi-square     ");
    block += AlignRight(result.chiSquareText, 9);
    block += AlignRight(QString::number(df), 11);
    block += AlignRight(result.pText, 15);
    block += LineEnd;
    block += LineEnd;
    block += QStringLiteral("Note: Frequency Expected = ");
    block += FormatMask(expected, QStringLiteral("0.00"));
    block += LineEnd;
    block += LineEnd;
    return result;
}

}  // namespace veltrona
