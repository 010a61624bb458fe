#include "procedures/regression/RegressionData.h"

#include "output/ReportFormat.h"

#include <algorithm>
#include <cmath>

namespace veltrona {

namespace {

// The width of the last heading label, "Std. Dev.": the OLS heading ends
// with it, the logistic one four blanks later.
constexpr int OlsLastHeadingWidth = 9;
constexpr int LogisticLastHeadingWidth = 13;

QString SummaryHeadingBlock(int lastHeadingWidth)
{
    return QStringLiteral("Summary Statistics\n\n") + ColumnLeft(QStringLiteral("Variable"), 21)
           + ColumnLeft(QStringLiteral("Min"), 14) + ColumnLeft(QStringLiteral("Max"), 11)
           + ColumnLeft(QStringLiteral("Median"), 16) + ColumnLeft(QStringLiteral("Mean"), 9)
           + ColumnLeft(QStringLiteral("Std. Dev."), lastHeadingWidth) + QStringLiteral("\n")
           + RepeatText(80, QStringLiteral("-"));
}

QString SummaryLine(const ColumnSummary &summary)
{
    return FormatColumn(summary.minimum, 14, 3) + FormatColumn(summary.maximum, 14, 3)
           + FormatColumn(summary.median, 14, 3) + FormatColumn(summary.mean, 14, 3)
           + FormatColumn(summary.standardDeviation, 14, 3);
}

double MeanOf(const std::vector<double> &values)
{
    double sum = 0.0;
    for (double v : values)
        sum += v;
    return sum / double(values.size());
}

RegressionData Collect(const RunInput &input, int lastHeadingWidth)
{
    RegressionData data;
    // Only the first case row says which X columns there are, and they are
    // counted, not located: two filled row-1 cells make columns 2 and 3 the
    // X variables wherever the filled cells stand.
    for (int column = 2; column <= MaxXColumns + 1; ++column) {
        if (!input.Cell(1, column).isEmpty())
            ++data.xColumns;
    }
    const int lastColumn = data.xColumns + 1;

    // Every cell is tested and converted once; a cell that is not numeric
    // reads as NaN and drops its row. The complete rows are moved up in
    // place, in grid order.
    std::vector<std::vector<double>> columns(size_t(lastColumn) + 1);
    for (int j = 1; j <= lastColumn; ++j)
        columns[size_t(j)] = input.ColumnNumbers(j);
    const size_t rows = size_t(input.LastCaseRow());
    size_t n = 0;
    for (size_t row = 0; row < rows; ++row) {
        bool complete = true;
        for (int j = 1; j <= lastColumn && complete; ++j)
            complete = !std::isnan(columns[size_t(j)][row]);
        if (!complete)
            continue;
        for (int j = 1; j <= lastColumn; ++j)
            columns[size_t(j)][n] = columns[size_t(j)][row];
        ++n;
    }
    data.rowsUsed = int(n);
    if (data.TooFewCases())
        return data;

    for (int j = 1; j <= lastColumn; ++j) {
        columns[size_t(j)].resize(n);
        columns[size_t(j)].shrink_to_fit();
    }
    data.columns = std::move(columns);

    const std::vector<double> &y = data.columns[1];
    const double meanY = MeanOf(y);
    for (double v : y) {
        const double deviation = v - meanY;
        data.sst += deviation * deviation;
    }

    data.names.append(QString());
    for (int j = 1; j <= lastColumn; ++j)
        data.names.append(input.Cell(0, j));

    data.summaryLines.append(SummaryHeadingBlock(lastHeadingWidth));
    for (int j = 1; j <= lastColumn; ++j)
        data.summaryLines.append(SummaryLine(SummarizeColumn(data.columns[size_t(j)])));
    return data;
}

}  // namespace

ColumnSummary SummarizeColumn(const std::vector<double> &values)
{
    ColumnSummary summary;
    if (values.empty())
        return summary;
    const size_t n = values.size();
    summary.mean = MeanOf(values);
    double squares = 0.0;
    for (double v : values) {
        const double deviation = v - summary.mean;
        squares += deviation * deviation;
    }
    summary.standardDeviation = std::sqrt(squares / double(n - 1));

    const auto [smallest, largest] = std::minmax_element(values.begin(), values.end());
    summary.minimum = *smallest;
    summary.maximum = *largest;

    // The median by selection rather than a full sort: the middle value, or
    // for an even count the mean of the two middle values.
    std::vector<double> a = values;
    const size_t k = n / 2;
    std::nth_element(a.begin(), a.begin() + std::ptrdiff_t(k), a.end());
    const double upper = a[k];
    if (n % 2 == 0) {
        const double lower = *std::max_element(a.begin(), a.begin() + std::ptrdiff_t(k));
        summary.median = (lower + upper) / 2;
    } else {
        summary.median = upper;
    }
    return summary;
}

double LogisticScaleFactor(double mean)
{
    const double size = std::fabs(mean);
    if (size < 1000)
        return 1;
    if (size < 10000)
        return 1000;
    if (size < 100000)
        return 10000;
    if (size < 1000000)
        return 100000;
    return 1000000;
}

RegressionData CollectOlsData(const RunInput &input)
{
    return Collect(input, OlsLastHeadingWidth);
}

RegressionData CollectLogisticData(const RunInput &input)
{
    RegressionData data = Collect(input, LogisticLastHeadingWidth);
    if (data.TooFewCases())
        return data;
    const int lastColumn = data.xColumns + 1;
    data.scale = ZeroVector(lastColumn);
    data.scale[1] = 1;
    for (int j = 2; j <= lastColumn; ++j) {
        std::vector<double> &values = data.columns[size_t(j)];
        const double factor = LogisticScaleFactor(MeanOf(values));
        data.scale[size_t(j)] = factor;
        for (double &v : values)
            v = v / factor;
    }
    return data;
}

RegressionDesign BuildDesign(const RegressionData &data)
{
    RegressionDesign design;
    design.n = data.CaseCount();
    design.k = data.XCount() + 1;
    design.names.append(QString());
    design.names.append(QStringLiteral("Constant"));
    for (int c = 2; c <= design.k; ++c)
        design.names.append(data.names.value(c));

    design.y = ZeroVector(design.n);
    design.x = RegMatrix(design.n, design.k);
    const std::vector<double> &y = data.columns[1];
    for (int i = 1; i <= design.n; ++i) {
        design.y[size_t(i)] = y[size_t(i - 1)];
        design.x(i, 1) = 1.0;
    }
    for (int c = 2; c <= design.k; ++c) {
        const std::vector<double> &values = data.columns[size_t(c)];
        for (int i = 1; i <= design.n; ++i)
            design.x(i, c) = values[size_t(i - 1)];
    }
    return design;
}

QString TooFewCasesMessage(const QString &yName)
{
    return QStringLiteral("   Regression Comparison for Y = ") + yName
           + QStringLiteral("\n\n"
                            "   Procedure Aborted - There must be at least\n"
                            "   two observations to run the procedure.");
}

}  // namespace veltrona
