#include "procedures/descriptive/Frequencies.h"

#include "base/SharedState.h"
#include "base/NumberText.h"
#include "output/ReportFormat.h"
#include "procedures/descriptive/ParetoChart.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace veltrona {

namespace {

// The report lines this procedure composes end with the platform's line end.
constexpr QChar LineEnd = u'\n';

constexpr int DataColumn = 1;
constexpr int ModeRows = 5;  // the cases that decide number or text mode

const QString ProcedureName = QStringLiteral("Frequencies");

// A whole number prints without a decimal point, any other value with up to
// seven decimals. Zero and negative whole numbers get their plain digits:
// the trimmed mask alone would leave zero empty and a negative whole number
// with a trailing point.
QString NumberLabel(double value)
{
    QString label = FormatTrimmed(value, 7);
    if (label.endsWith(u'.'))
        label.chop(1);
    if (label.isEmpty() || label == QStringLiteral("-"))
        label = QStringLiteral("0");
    return label;
}

FrequencyTable CountNumbers(std::vector<double> &observations)
{
    std::sort(observations.begin(), observations.end());
    FrequencyTable table;
    table.numeric = true;
    table.total = int(observations.size());
    for (const double value : observations) {
        if (!table.rows.empty() && table.rows.back().value == value) {
            ++table.rows.back().count;
        } else {
            FrequencyRow row;
            row.value = value == 0.0 ? 0.0 : value;  // -0 and 0 are one value, printed 0
            row.count = 1;
            table.rows.push_back(row);
        }
    }
    return table;
}

// Categories are compared exactly: ordinal, case-sensitive, no trimming, for
// the sort and for equality alike, so equal texts always end up side by side
// and "A", "a" and "a " are three categories.
FrequencyTable CountTexts(std::vector<QString> &observations)
{
    std::sort(observations.begin(), observations.end(),
              [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    FrequencyTable table;
    table.numeric = false;
    table.total = int(observations.size());
    for (QString &text : observations) {
        if (!table.rows.empty() && QString::compare(table.rows.back().text, text, Qt::CaseSensitive) == 0) {
            ++table.rows.back().count;
        } else {
            FrequencyRow row;
            row.text = std::move(text);
            row.count = 1;
            table.rows.push_back(std::move(row));
        }
    }
    return table;
}

QString ValueTable(const FrequencyTable &table, const QString &variableName)
{
    const double n = table.total;
    const int k = int(table.rows.size());
    const QString rule = RepeatText(65, QStringLiteral("-"));

    QString text;
    text.reserve(qsizetype(k) * 66 + 400);
    text += QStringLiteral("Frequencies");
    text += LineEnd;
    text += QStringLiteral("Variable: ");
    text += variableName;
    text += LineEnd;
    text += LineEnd;
    text += QStringLiteral("Value                       Count        Percent      Cumulative");
    text += LineEnd;
    text += rule;
    text += LineEnd;
    double cumulative = 0.0;
    for (const FrequencyRow &row : table.rows) {
        const double percent = row.count / n * 100;
        cumulative += percent;
        const QString label = table.numeric ? NumberLabel(row.value) : row.text;
        text += ColumnLeft(LookupValueLabel(label), 20);
        text += FormatColumn(row.count, 13, 0);
        text += FormatColumn(percent, 15, 2);
        text += FormatColumn(cumulative, 16, 2);
        text += LineEnd;
    }
    text += rule;
    text += LineEnd;
    text += QStringLiteral("           Total        ");
    text += FormatColumn(table.total, 9, 0);
    text += LineEnd;
    text += QStringLiteral("           Value Count  ");
    text += FormatColumn(k, 9, 0);
    text += LineEnd;
    text += LineEnd;
    return text;
}

}  // namespace

RunResult RunFrequencies(const RunInput &input)
{
    // The cases stand in rows 1 to RowLimit - 2; a grid that still has more
    // rows (the data limit lowered without a new layout) is read no further.
    const int lastCaseRow = input.LastCaseRow();

    // Any number among the first five cases makes the whole column numeric;
    // rows further down never change the mode.
    bool numeric = false;
    for (int row = 1; row <= ModeRows && row <= lastCaseRow; ++row) {
        if (IsNumericText(input.Cell(row, DataColumn))) {
            numeric = true;
            break;
        }
    }
    const QString &varName = input.Cell(0, DataColumn);

    std::vector<double> numbers;
    std::vector<QString> texts;
    if (numeric) {
        numbers = input.ColumnNumbers(DataColumn);
        std::erase_if(numbers, [](double x) { return std::isnan(x); });
    } else {
        texts.reserve(size_t(lastCaseRow));
        for (int row = 1; row <= lastCaseRow; ++row) {
            const QString &cell = input.Cell(row, DataColumn);
            if (!cell.isEmpty())
                texts.push_back(cell);
        }
    }

    const size_t observations = numeric ? numbers.size() : texts.size();
    if (observations < 2) {
        return AbortedRun(input, ProcedureName,
                          QStringLiteral("   Procedure Help - There must be at least") + LineEnd
                              + QStringLiteral("   two observations to run the procedure."));
    }

    const FrequencyTable table = numeric ? CountNumbers(numbers) : CountTexts(texts);

    RunResult result = StartRun(input);
    const QString pareto = ParetoBlock(table, lastCaseRow, result);
    const GoodnessOfFit fit = FrequencyGoodnessOfFit(table);

    QString report = ValueTable(table, varName);
    report.reserve(report.size() + fit.block.size() + pareto.size() + 64);
    report += LineEnd;
    report += LineEnd;
    report += fit.block;
    report += LineEnd;
    report += pareto;
    report += LineEnd;
    report += NotesFooter();
    report += LineEnd;
    result.entry = RunResult::Entry::Results;
    result.title = ProcedureName;
    result.report = std::move(report);

    result.SetCell(4, 4, FormatColumn(table.total, 9, 0));
    result.SetCell(5, 4, FormatColumn(int(table.rows.size()), 9, 0));
    result.SetCell(6, 4, fit.chiSquareText);
    result.SetCell(7, 4, fit.pText);
    result.SetCell(10, 3, QStringLiteral("Categories in Rank Order    "));
    result.SetCell(10, 4, QStringLiteral("Count"));
    return result;
}

}  // namespace veltrona
