#include "procedures/regression/RegressionData.h"

#include "output/ReportFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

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
    // The line is put after the variable's name: a first figure that fills
    // its column is set off from it, and each next one from the one before.
    QString line = SetOff(FormatColumn(summary.minimum, 14, 3));
    for (double value : {summary.maximum, summary.median, summary.mean, summary.standardDeviation})
        line = JoinColumn(line, FormatColumn(value, 14, 3));
    return line;
}

// The median by selection over a copy of all values.
double MedianBySelection(std::span<const double> values)
{
    std::vector<double> a(values.begin(), values.end());
    const size_t k = a.size() / 2;
    std::nth_element(a.begin(), a.begin() + std::ptrdiff_t(k), a.end());
    if (a.size() % 2 != 0)
        return a[k];
    return (*std::max_element(a.begin(), a.begin() + std::ptrdiff_t(k)) + a[k]) / 2;
}

// The median of values whose smallest and largest are known: the middle
// value of the sorted list, or for an even count the mean of the two middle
// values. Found without sorting: the values are counted into buckets of
// equal width over their range, and only the one or two buckets that hold
// the middle ranks are searched. The bucket of a value never decreases as
// the value grows, so the ranks are exact. The counting is left to the
// caller, so that it can share a pass over the values.
class MedianBuckets
{
public:
    MedianBuckets(size_t n, double minimum, double maximum) : n_(n), minimum_(minimum)
    {
        const double range = maximum - minimum;
        // Equal values need no buckets; an infinite range or one of
        // denormal size (an infinite scale) cannot be bucketed.
        if (minimum == maximum || !std::isfinite(range))
            return;
        buckets_ = std::clamp<size_t>(n / 8, 1, 65536);
        scale_ = double(buckets_) / range;
        if (!std::isfinite(scale_)) {
            buckets_ = 0;
            return;
        }
        counts_.assign(buckets_, 0);
    }

    bool Usable() const { return buckets_ > 0; }
    void Count(double v) { ++counts_[Of(v)]; }

    // After every value was counted.
    double Median(std::span<const double> values) const
    {
        const size_t upperRank = n_ / 2;
        const size_t lowerRank = n_ % 2 == 0 ? upperRank - 1 : upperRank;
        // The buckets of the two middle ranks (the same one for an odd
        // count, or when both ranks fall into it) and the rank of the first
        // value of the lower one.
        size_t lowerBucket = 0;
        size_t below = 0;
        while (below + counts_[lowerBucket] <= lowerRank)
            below += counts_[lowerBucket++];
        size_t upperBucket = lowerBucket;
        size_t belowUpper = below;
        while (belowUpper + counts_[upperBucket] <= upperRank)
            belowUpper += counts_[upperBucket++];

        // Any bucket between the two is empty, so the values of the two hold
        // the ranks from `below` on.
        std::vector<double> middle;
        middle.reserve(counts_[lowerBucket] + (upperBucket != lowerBucket ? counts_[upperBucket] : 0));
        for (double v : values) {
            const size_t bucket = Of(v);
            if (bucket == lowerBucket || bucket == upperBucket)
                middle.push_back(v);
        }
        const auto upper = middle.begin() + std::ptrdiff_t(upperRank - below);
        std::nth_element(middle.begin(), upper, middle.end());
        if (lowerRank == upperRank)
            return *upper;
        return (*std::max_element(middle.begin(), upper) + *upper) / 2;
    }

private:
    // (v - minimum) * scale lies in 0 .. buckets (give or take rounding),
    // well inside the range of a signed 64-bit integer.
    size_t Of(double v) const { return std::min(size_t(std::int64_t((v - minimum_) * scale_)), buckets_ - 1); }

    size_t n_;
    double minimum_;
    double scale_ = 0.0;
    size_t buckets_ = 0;
    std::vector<std::uint32_t> counts_;
};

// The summaries of up to four columns at a time. Each column's sums run
// over its values in order, as a sum of that column alone would; taking
// several columns in one pass over the rows only lets their additions, each
// waiting for the one before, overlap.
constexpr int SummaryGroup = 4;

template <int Count>
void SummarizeGroup(const double *const *columns, size_t n, ColumnSummary *summaries)
{
    double sum[Count];
    double minimum[Count];
    double maximum[Count];
    for (int c = 0; c < Count; ++c) {
        sum[c] = 0.0;
        minimum[c] = columns[c][0];
        maximum[c] = columns[c][0];
    }
    for (size_t i = 0; i < n; ++i) {
#pragma GCC unroll 4
        for (int c = 0; c < Count; ++c) {
            const double v = columns[c][i];
            sum[c] += v;
            minimum[c] = std::min(minimum[c], v);
            maximum[c] = std::max(maximum[c], v);
        }
    }
    std::optional<MedianBuckets> buckets[Count];
    double mean[Count];
    bool allUsable = true;
    for (int c = 0; c < Count; ++c) {
        mean[c] = sum[c] / double(n);
        buckets[c].emplace(n, minimum[c], maximum[c]);
        allUsable = allUsable && buckets[c]->Usable();
    }
    // The squares and the median's counts share one pass.
    double squares[Count] = {};
    if (allUsable) {
        for (size_t i = 0; i < n; ++i) {
#pragma GCC unroll 4
            for (int c = 0; c < Count; ++c) {
                const double v = columns[c][i];
                const double deviation = v - mean[c];
                squares[c] += deviation * deviation;
                buckets[c]->Count(v);
            }
        }
    } else {
        for (size_t i = 0; i < n; ++i) {
#pragma GCC unroll 4
            for (int c = 0; c < Count; ++c) {
                const double deviation = columns[c][i] - mean[c];
                squares[c] += deviation * deviation;
            }
        }
        for (int c = 0; c < Count; ++c) {
            if (buckets[c]->Usable()) {
                for (size_t i = 0; i < n; ++i)
                    buckets[c]->Count(columns[c][i]);
            }
        }
    }
    for (int c = 0; c < Count; ++c) {
        ColumnSummary &summary = summaries[c];
        summary.minimum = minimum[c];
        summary.maximum = maximum[c];
        summary.mean = mean[c];
        summary.squares = squares[c];
        summary.standardDeviation = std::sqrt(squares[c] / double(n - 1));
        const std::span<const double> values(columns[c], n);
        if (minimum[c] == maximum[c])
            summary.median = minimum[c];
        else
            summary.median = buckets[c]->Usable() ? buckets[c]->Median(values) : MedianBySelection(values);
    }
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

    // Every cell is tested and converted once, without a string of it; a
    // cell that is not numeric reads as NaN and drops its row. The complete
    // rows are moved up in place, in grid order.
    const size_t rows = size_t(input.LastCaseRow());
    double *column[MaxXColumns + 2] = {};
    std::vector<double> block(rows * size_t(lastColumn));
    for (int j = 1; j <= lastColumn; ++j) {
        column[j] = block.data() + size_t(j - 1) * rows;
        input.ReadColumnNumbers(j, column[j]);
    }
    size_t n = 0;
    for (size_t row = 0; row < rows; ++row) {
        // Every column tested, without a branch on each.
        bool complete = true;
        for (int j = 1; j <= lastColumn; ++j)
            complete &= !std::isnan(column[j][row]);
        if (!complete)
            continue;
        // Up to the first incomplete row, every case is where it belongs.
        if (n != row) {
            for (int j = 1; j <= lastColumn; ++j)
                column[j][n] = column[j][row];
        }
        ++n;
    }
    data.rowsUsed = int(n);
    if (data.TooFewCases())
        return data;

    // Column j moves down to (j - 1) n; no column overtakes the next.
    for (int j = 2; j <= lastColumn; ++j) {
        double *to = block.data() + size_t(j - 1) * n;
        std::memmove(to, column[j], n * sizeof(double));
        column[j] = to;
    }
    block.resize(n * size_t(lastColumn));
    data.block = std::move(block);

    data.names.append(QString());
    for (int j = 1; j <= lastColumn; ++j)
        data.names.append(input.Cell(0, j));

    data.summaryLines.append(SummaryHeadingBlock(lastHeadingWidth));
    data.means = ZeroVector(lastColumn);
    const double *values[MaxXColumns + 1] = {};
    for (int j = 1; j <= lastColumn; ++j)
        values[j - 1] = data.Column(j);
    ColumnSummary summaries[MaxXColumns + 1];
    SummarizeColumns(values, lastColumn, n, summaries);
    // The total sum of squares of Y is the sum its summary adds up.
    data.sst = summaries[0].squares;
    for (int j = 1; j <= lastColumn; ++j) {
        data.means[size_t(j)] = summaries[j - 1].mean;
        data.summaryLines.append(SummaryLine(summaries[j - 1]));
    }
    return data;
}

}  // namespace

void SummarizeColumns(const double *const *columns, int count, size_t n, ColumnSummary *summaries)
{
    if (n == 0) {
        std::fill_n(summaries, count, ColumnSummary());
        return;
    }
    for (int first = 0; first < count; first += SummaryGroup) {
        switch (std::min(SummaryGroup, count - first)) {
        case 1: SummarizeGroup<1>(columns + first, n, summaries + first); break;
        case 2: SummarizeGroup<2>(columns + first, n, summaries + first); break;
        case 3: SummarizeGroup<3>(columns + first, n, summaries + first); break;
        default: SummarizeGroup<4>(columns + first, n, summaries + first); break;
        }
    }
}

ColumnSummary SummarizeColumn(std::span<const double> values)
{
    ColumnSummary summary;
    const double *column = values.data();
    SummarizeColumns(&column, 1, values.size(), &summary);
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
    data.unscaled.resize(size_t(lastColumn) + 1);
    const size_t n = size_t(data.CaseCount());
    for (int j = 2; j <= lastColumn; ++j) {
        const std::span<double> values(data.Column(j), n);
        // The mean of the summary line, the same sum in the same order.
        const double factor = LogisticScaleFactor(data.means[size_t(j)]);
        data.scale[size_t(j)] = factor;
        // A divisor of 1 leaves the values as they are.
        if (factor == 1)
            continue;
        data.unscaled[size_t(j)].assign(values.begin(), values.end());
        for (double &v : values)
            v = v / factor;
    }
    return data;
}

RegressionDesign BuildDesign(RegressionData &data)
{
    RegressionDesign design;
    design.n = data.CaseCount();
    design.k = data.XCount() + 1;
    design.names.append(QString());
    design.names.append(QStringLiteral("Constant"));
    for (int c = 2; c <= design.k; ++c)
        design.names.append(data.names.value(c));
    design.block = std::move(data.block);
    data.block.clear();
    return design;
}

QString TooFewCasesMessage(const QString &yName)
{
    return QStringLiteral("   Regression Comparison for Y = ") + yName
           + QStringLiteral("\n\n"
                            "   Procedure Aborted - There must be at least\n"
                            "   two observations to run the procedure.");
}

RunResult RegressionRefusal(const RunInput &input, const QString &title, const QString &message, bool logisticMode)
{
    RunResult result = AbortedRun(input, title, message);
    result.LogisticMode = logisticMode;
    return result;
}

}  // namespace veltrona
