#include "procedures/descriptive/ParetoChart.h"

#include "base/SharedState.h"
#include "base/NumberText.h"
#include "output/ReportFormat.h"
#include "procedures/ProcedureRun.h"
#include "stats/Distributions.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace veltrona {

namespace {

// The report lines this procedure composes end with the platform's line end.
constexpr char16_t LineEnd = u'\n';

constexpr int RankingFirstRow = 12;
constexpr int RankingTextColumn = 3;
constexpr int RankingCountColumn = 4;
constexpr int LabelWidth = 20;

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

// The bar of the largest count, the first line's.
int FirstBarLength(const std::vector<FrequencyRow> &rows, double n)
{
    int largest = 0;
    for (const FrequencyRow &row : rows)
        largest = std::max(largest, row.count);
    return BarLength(largest, n);
}

// The rows' indices from the largest count down; rows with equal counts keep
// their order (the ascending values of the frequency table). A counting sort
// on the counts, which lie between 1 and N.
std::vector<int> RankByCount(const std::vector<FrequencyRow> &rows)
{
    int largest = 0;
    for (const FrequencyRow &row : rows)
        largest = std::max(largest, row.count);
    // Place p of the rows whose count is largest - p starts at first[p].
    std::vector<int> first(size_t(largest) + 2, 0);
    for (const FrequencyRow &row : rows)
        ++first[size_t(largest - row.count) + 1];
    std::partial_sum(first.begin(), first.end(), first.begin());
    std::vector<int> ranking(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        ranking[size_t(first[size_t(largest - rows[i].count)]++)] = int(i);
    return ranking;
}

}  // namespace

qsizetype ParetoBlockLength(const FrequencyTable &table)
{
    const int k = int(table.rows.size());
    const qsizetype firstBar = FirstBarLength(table.rows, table.total);
    return qsizetype(k) * (firstBar + 52) + 200;
}

void AppendParetoBlock(TextBuffer &block, const FrequencyTable &table, int lastCaseRow, RunResult &result)
{
    const std::vector<FrequencyRow> &rows = table.rows;
    const int k = int(rows.size());
    const double n = table.total;

    const std::vector<int> ranking = RankByCount(rows);
    const int firstBar = FirstBarLength(rows, n);

    block.Append(u"Pareto Sort                 Count ");
    block.AppendRepeated(u' ', firstBar + 4);
    block.Append(u"Cumulative");
    block.Append(LineEnd);
    block.AppendRepeated(u'-', firstBar + 49);
    block.Append(LineEnd);

    // After the first line, the count and the bar depend on the count alone;
    // the ranking puts equal counts side by side, so a line with the count
    // of the line before reuses their text.
    int countSoFar = 0;
    int lastCount = 0;
    ReportLineBuffer countAndBar;
    const ValueLabelLookup labels;
    const ColumnFigures cumulativeFigures(2);
    int bar = firstBar;
    for (int i = 0; i < k; ++i) {
        const FrequencyRow &row = rows[ranking[i]];
        countSoFar += row.count;
        const double cumulative = countSoFar / n * 100;
        const QStringView text = table.Name(size_t(ranking[i]));

        const QStringView label = labels.View(text);
        if (i <= 1 || row.count != lastCount) {
            lastCount = row.count;
            countAndBar.Clear();
            AppendColumn(countAndBar, row.count, 13, 0);
            countAndBar.AppendRepeated(u' ', 5);
            // Every cumulative percent ends under the end of "Cumulative":
            // the bar and the field after it always fill firstBar + 10
            // characters. The first line's bar is the largest.
            bar = i == 0 ? firstBar : BarLength(row.count, n);
            if (i > 0 && bar < 1) {
                bar = 1;
                countAndBar.Append(u'-');
            } else {
                countAndBar.AppendRepeated(u']', bar);
            }
        }
        AppendFigureLine(block, label, LabelWidth, countAndBar.View(), cumulativeFigures, firstBar + 10 - bar,
                         cumulative);
    }

    // The ranking cells stop at the last case row of the grid (RowLimit - 2)
    // or at the grid's last row, whichever comes first; a column with more
    // categories than rows below row 12 still gets its full chart. They are
    // set a column at a time, so that each column's texts stand together.
    const int rankedCells = std::clamp(lastCaseRow - RankingFirstRow + 1, 0, k);
    // A category's text and count take a few characters each, seldom more
    // than sixteen together.
    result.cells.Reserve(2 * size_t(rankedCells), 16 * size_t(rankedCells));
    for (int i = 0; i < rankedCells; ++i)
        result.SetCell(RankingFirstRow + i, RankingTextColumn, table.Name(size_t(ranking[i])));
    const NumberMask countMask = NumberMask::Parse(u"0");
    TextBuffer countCell;
    for (int i = 0; i < rankedCells; ++i) {
        const int count = rows[ranking[i]].count;
        if (i == 0 || count != rows[ranking[i - 1]].count) {
            countCell.Clear();
            AppendMasked(countCell, count, countMask);
        }
        result.SetCell(RankingFirstRow + i, RankingCountColumn, countCell.View());
    }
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
