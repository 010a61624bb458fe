#include "procedures/descriptive/Frequencies.h"

#include "base/SharedState.h"
#include "base/NumberText.h"
#include "output/ReportFormat.h"
#include "procedures/descriptive/ParetoChart.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace veltrona {

namespace {

// The report lines this procedure composes end with the platform's line end.
constexpr char16_t LineEnd = u'\n';

constexpr int DataColumn = 1;
constexpr int ModeRows = 5;  // the cases that decide number or text mode

const QString ProcedureName = QStringLiteral("Frequencies");

// A whole number prints without a decimal point, any other value with up to
// seven decimals. Zero and negative whole numbers get their plain digits:
// the trimmed mask alone would leave zero empty and a negative whole number
// with a trailing point.
bool IsWholeLabel(double value)
{
    return std::fabs(value) < 1e15 && std::trunc(value) == value;
}

void NumberLabel(ReportLineBuffer &label, double value)
{
    // Below 10^15 the general format of a whole number is the same plain
    // digits, written without the work of a mask.
    if (IsWholeLabel(value)) {
        AppendGeneral(label, value);
        return;
    }
    AppendTrimmed(label, value, 7);
    if (label.View().endsWith(u'.'))
        label.RemoveLast();
    if (label.Size() == 0 || label.View() == u"-") {
        label.Clear();
        label.Append(u'0');
    }
}

// Sorts numbers (none of them NaN) in ascending order: a least significant
// digit first radix sort on their bits, one byte a pass, each pass stable.
// The bits of a Double ordered as unsigned integers follow its value once a
// positive number has its sign bit set and a negative one has every bit
// flipped; -0 then sorts just before 0. A byte that every number shares
// needs no pass, so small whole numbers take few.
void SortNumbers(std::vector<double> &numbers)
{
    constexpr size_t Passes = sizeof(std::uint64_t);
    constexpr std::uint64_t SignBit = std::uint64_t(1) << 63;
    const size_t n = numbers.size();
    std::vector<std::uint64_t> keys(n);
    std::array<std::array<size_t, 256>, Passes> counts{};
    for (size_t i = 0; i < n; ++i) {
        const auto bits = std::bit_cast<std::uint64_t>(numbers[i]);
        const std::uint64_t key = (bits & SignBit) ? ~bits : bits | SignBit;
        keys[i] = key;
        for (size_t pass = 0; pass < Passes; ++pass)
            ++counts[pass][(key >> (8 * pass)) & 0xFF];
    }
    std::vector<std::uint64_t> sorted(n);
    for (size_t pass = 0; pass < Passes && n > 0; ++pass) {
        std::array<size_t, 256> &count = counts[pass];
        const int shift = int(8 * pass);
        if (count[(keys[0] >> shift) & 0xFF] == n)
            continue;
        size_t start = 0;
        for (size_t &c : count)
            start += std::exchange(c, start);
        for (const std::uint64_t key : keys)
            sorted[count[(key >> shift) & 0xFF]++] = key;
        keys.swap(sorted);
    }
    for (size_t i = 0; i < n; ++i) {
        const std::uint64_t key = keys[i];
        numbers[i] = std::bit_cast<double>((key & SignBit) ? key & ~SignBit : ~key);
    }
}

// Whole numbers whose span is not much wider than their count (codes,
// scores, years) are counted straight into a table indexed by value: one
// pass, no sort. False, with table untouched, for any other observations.
bool CountWholeNumbers(const std::vector<double> &observations, std::vector<FrequencyRow> &rows)
{
    constexpr double Bound = 2147483648.0;  // 2^31: the values fit an int
    double lowest = observations.front();
    double highest = lowest;
    bool whole = true;
    for (const double value : observations) {
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        whole = whole && std::trunc(value) == value;
    }
    // The bounds come first: they also keep out the infinities.
    if (!whole || !(lowest > -Bound && highest < Bound))
        return false;
    const std::int64_t base = std::int64_t(lowest);
    const std::int64_t span = std::int64_t(highest) - base + 1;
    if (span > 4 * std::int64_t(observations.size()) + 1024)
        return false;
    std::vector<int> counts(size_t(span), 0);
    for (const double value : observations)
        ++counts[size_t(std::int64_t(value) - base)];
    size_t distinct = 0;
    for (const int count : counts)
        distinct += count != 0;
    rows.reserve(distinct);
    for (std::int64_t offset = 0; offset < span; ++offset) {
        if (const int count = counts[size_t(offset)]) {
            FrequencyRow row;
            // -0 and 0 were counted as one value, printed 0.
            row.value = double(base + offset);
            row.count = count;
            rows.push_back(row);
        }
    }
    return true;
}

void CountSortedNumbers(std::vector<double> &observations, std::vector<FrequencyRow> &rows)
{
    SortNumbers(observations);
    size_t distinct = 0;
    for (size_t i = 0; i < observations.size(); ++i) {
        if (i == 0 || observations[i] != observations[i - 1])
            ++distinct;
    }
    rows.reserve(distinct);
    for (const double value : observations) {
        if (!rows.empty() && rows.back().value == value) {
            ++rows.back().count;
        } else {
            FrequencyRow row;
            row.value = value == 0.0 ? 0.0 : value;  // -0 and 0 are one value, printed 0
            row.count = 1;
            rows.push_back(row);
        }
    }
}

FrequencyTable CountNumbers(std::vector<double> &observations)
{
    FrequencyTable table;
    table.numeric = true;
    table.total = int(observations.size());
    if (!CountWholeNumbers(observations, table.rows))
        CountSortedNumbers(observations, table.rows);
    // The names are written one after the other into one buffer, which
    // then becomes the table's in one copy. A name takes a few characters,
    // seldom more than eight.
    const size_t distinct = table.rows.size();
    NumberTextBuffer names;
    names.Reserve(qsizetype(8 * distinct));
    table.nameEnds.reserve(distinct);
    for (const FrequencyRow &row : table.rows) {
        AppendGeneral(names, row.value);
        table.nameEnds.push_back(names.Size());
    }
    const QStringView all = names.View();
    table.names.assign(all.utf16(), all.utf16() + all.size());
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
    const QString *last = nullptr;
    for (const QString &text : observations) {
        if (last && QString::compare(*last, text, Qt::CaseSensitive) == 0) {
            ++table.rows.back().count;
        } else {
            FrequencyRow row;
            row.count = 1;
            table.rows.push_back(row);
            table.AddName(text);
            last = &text;
        }
    }
    return table;
}

// Appends the table of values, counts and percents to the report.
void AppendValueTable(TextBuffer &report, const FrequencyTable &table, const QString &variableName)
{
    const double n = table.total;
    const int k = int(table.rows.size());

    report.Append(u"Frequencies");
    report.Append(LineEnd);
    report.Append(u"Variable: ");
    report.Append(variableName);
    report.Append(LineEnd);
    report.Append(LineEnd);
    report.Append(u"Value                       Count        Percent      Cumulative");
    report.Append(LineEnd);
    report.AppendRepeated(u'-', 65);
    report.Append(LineEnd);
    // The count and percent columns depend on the count alone: rows with the
    // count of the row before reuse their text.
    constexpr int LabelWidth = 20;
    constexpr int CumulativeWidth = 16;
    double cumulative = 0.0;
    int lastCount = 0;
    ReportLineBuffer countColumns;
    ReportLineBuffer label;
    const ValueLabelLookup labels;
    const ColumnFigures cumulativeFigures(2);
    for (size_t i = 0; i < table.rows.size(); ++i) {
        const FrequencyRow &row = table.rows[i];
        const double percent = row.count / n * 100;
        cumulative += percent;
        QStringView text;
        if (table.numeric && !IsWholeLabel(row.value)) {
            label.Clear();
            NumberLabel(label, row.value);
            text = labels.View(label.View());
        } else {
            // A whole number's label is its name, the general format.
            text = labels.View(table.Name(i));
        }
        if (row.count != lastCount) {
            lastCount = row.count;
            countColumns.Clear();
            AppendColumn(countColumns, row.count, 13, 0);
            AppendColumn(countColumns, percent, 15, 2);
        }
        AppendFigureLine(report, text, LabelWidth, countColumns.View(), cumulativeFigures, CumulativeWidth,
                         cumulative);
    }
    report.AppendRepeated(u'-', 65);
    report.Append(LineEnd);
    report.Append(u"           Total        ");
    AppendColumn(report, table.total, 9, 0);
    report.Append(LineEnd);
    report.Append(u"           Value Count  ");
    AppendColumn(report, k, 9, 0);
    report.Append(LineEnd);
    report.Append(LineEnd);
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
    const GoodnessOfFit fit = FrequencyGoodnessOfFit(table);

    // The report is written in one pass into storage reserved for all of it
    // (a line of up to 66 characters per category in the value table, the
    // Pareto chart's lines after it), which then becomes the report without
    // a copy: at 100,000 categories it holds millions of characters.
    const QString footer = NotesFooter();
    TextBuffer report;
    report.Reserve(qsizetype(table.rows.size()) * 66 + 400 + varName.size() + fit.block.size()
                   + ParetoBlockLength(table) + footer.size() + 64);
    AppendValueTable(report, table, varName);
    report.Append(LineEnd);
    report.Append(LineEnd);
    report.Append(fit.block);
    report.Append(LineEnd);
    // The ranking cells, at most two a category, and the six below.
    result.cells.Reserve(2 * table.rows.size() + 6, 16 * table.rows.size() + 80);
    AppendParetoBlock(report, table, lastCaseRow, result);
    report.Append(LineEnd);
    report.Append(footer);
    report.Append(LineEnd);
    result.entry = RunResult::Entry::Results;
    result.title = ProcedureName;
    result.report = report.TakeText();

    result.SetCell(4, 4, FormatColumn(table.total, 9, 0));
    result.SetCell(5, 4, FormatColumn(int(table.rows.size()), 9, 0));
    result.SetCell(6, 4, fit.chiSquareText);
    result.SetCell(7, 4, fit.pText);
    result.SetCell(10, 3, QStringLiteral("Categories in Rank Order    "));
    result.SetCell(10, 4, QStringLiteral("Count"));
    return result;
}

}  // namespace veltrona
