#pragma once

#include "base/TextBuffer.h"

#include <QString>

#include <vector>

namespace veltrona {

struct RunResult;

// One distinct observation of a Frequencies run.
struct FrequencyRow
{
    double value = 0.0;  // number mode
    int count = 0;
};

// The distinct observations in ascending order with their counts.
struct FrequencyTable
{
    bool numeric = false;
    std::vector<FrequencyRow> rows;
    int total = 0;  // N, the sum of the counts

    // The name of row i in the chart and the ranking cells: the text itself
    // in text mode, the number in the general format in number mode. The
    // names stand one after the other in one buffer, so that a hundred
    // thousand categories cost no string each.
    QStringView Name(size_t i) const
    {
        const qsizetype begin = i == 0 ? 0 : nameEnds[i - 1];
        return QStringView(names.data() + begin, nameEnds[i] - begin);
    }
    void AddName(QStringView name)
    {
        names.insert(names.end(), name.utf16(), name.utf16() + name.size());
        nameEnds.push_back(qsizetype(names.size()));
    }
    std::vector<char16_t> names;
    std::vector<qsizetype> nameEnds;
};

// Both steps below take a table of at least one row (a run refuses fewer
// than two observations before it builds one).

// Appends the Pareto chart block (heading, rule, one line per category from the
// largest count down; equal counts in ascending value order). Posts the
// ranking into result rows 12 on, columns 3 and 4, up to lastCaseRow; the
// report always lists every category.
void AppendParetoBlock(TextBuffer &report, const FrequencyTable &table, int lastCaseRow, RunResult &result);

// At least the number of characters AppendParetoBlock adds.
qsizetype ParetoBlockLength(const FrequencyTable &table);

struct GoodnessOfFit
{
    QString block;           // the report lines
    QString chiSquareText;   // "0.000" form, for result cell (6, 4)
    QString pText;           // "0.0000" form, floored at 0.0001, for (7, 4)
};

// One-sample chi-square test of the hypothesis that every category is
// equally frequent (expected count N / k, k - 1 degrees of freedom).
GoodnessOfFit FrequencyGoodnessOfFit(const FrequencyTable &table);

}  // namespace veltrona
