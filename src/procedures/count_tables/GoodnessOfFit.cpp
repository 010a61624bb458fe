#include "procedures/count_tables/GoodnessOfFit.h"

#include "base/NumberText.h"
#include "base/SharedState.h"
#include "output/ReportFormat.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "procedures/summary_tests/FormFrame.h"
#include "stats/Distributions.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace veltrona {

namespace {

// The running count n: the sum of the observed values with the fraction
// dropped after each addition, held to the 64-bit range so that large counts
// neither overflow nor wrap.
std::int64_t AddWhole(std::int64_t sum, double observed)
{
    const double next = std::trunc(static_cast<double>(sum) + observed);
    constexpr double Largest = 9223372036854775807.0;  // rounds to 2^63
    if (std::isnan(next))
        return sum;
    if (next >= Largest)
        return std::numeric_limits<std::int64_t>::max();
    if (next <= -Largest)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(next);
}

// Observed and expected frequencies repeat from category to category (equal
// expected counts are the usual hypothesis, and observed counts are small
// whole numbers), so what a run works out from one value alone -- its
// column text, the square root of an expected count -- is remembered for
// the values met last: a small table with one place for each of 256 groups
// of values, picked by the value's bits. A value met again gives exactly the
// result it gave before.
constexpr int MemoPlaces = 256;

size_t MemoPlace(std::uint64_t bits)
{
    return size_t((bits * 0x9E3779B97F4A7C15ull) >> 56);
}

// A value's text right-aligned in a report column (AppendColumn).
class ColumnTextMemo
{
public:
    ColumnTextMemo(int width, int decimals) : width_(width), decimals_(decimals) {}

    void Append(TextBuffer &report, double value)
    {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        Place &place = places_[MemoPlace(bits)];
        if (place.length > 0 && place.bits == bits) {
            report.Append(QStringView(place.text.data(), place.length));
            return;
        }
        const qsizetype start = report.Size();
        AppendColumn(report, value, width_, decimals_);
        const QStringView text = report.View().sliced(start);
        if (text.size() > qsizetype(place.text.size()))
            return;
        std::copy(text.utf16(), text.utf16() + text.size(), place.text.begin());
        place.length = int(text.size());
        place.bits = bits;
    }

private:
    struct Place {
        std::uint64_t bits = 0;
        int length = 0;  // 0: nothing remembered
        std::array<char16_t, 28> text;
    };
    int width_;
    int decimals_;
    std::array<Place, MemoPlaces> places_{};
};

// The square root of an expected count, taken as a power (e^0.5).
class SquareRootMemo
{
public:
    double operator()(double value)
    {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        Place &place = places_[MemoPlace(bits)];
        if (!place.used || place.bits != bits) {
            place.bits = bits;
            place.root = std::pow(value, 0.5);
            place.used = true;
        }
        return place.root;
    }

private:
    struct Place {
        std::uint64_t bits = 0;
        double root = 0.0;
        bool used = false;
    };
    std::array<Place, MemoPlaces> places_{};
};

}  // namespace

RunResult RunGoodnessOfFit(const RunInput &input)
{
    FormRun run(input, ProcGoodnessOfFit);
    // NaN marks a cell that is not a number: its row does not qualify.
    const std::vector<double> observed = run.Input().ColumnNumbers(1);
    const std::vector<double> expected = run.Input().ColumnNumbers(2);
    auto qualifies = [&](size_t i) { return !std::isnan(observed[i]) && !std::isnan(expected[i]); };

    // The first pass takes the counts and the statistic, which the report
    // prints above the residual table; the second writes the table and the
    // residual cells straight into their buffers.
    int k = 0;
    std::int64_t n = 0;
    size_t tableRows = 0;
    double chiSquare = 0.0;
    for (size_t i = 0; i < observed.size(); ++i) {
        if (!qualifies(i))
            continue;
        ++k;
        n = AddWhole(n, observed[i]);
        const double o = observed[i];
        const double e = expected[i];
        if (e > 0) {
            ++tableRows;
            chiSquare += std::pow(o - e, 2) / e;
        }
    }

    const int df = k - 1;
    const double p = ChiSquareUpperTailP(df, chiSquare);
    const QString chiText = FormatColumn(chiSquare, 14, 3);
    const QString dfText = QString::number(df);
    const QString pText = FormatColumn(p, 14, 4);
    const QString footer = NotesFooter();

    // A table line is 48 characters while its numbers fit their columns.
    TextBuffer report;
    report.Reserve(qsizetype(tableRows) * 48 + 600 + footer.size());
    report.Append(run.ReportHead());
    report.Append(u"Count (n)           ");
    AppendColumn(report, static_cast<double>(n), 10, 0);
    report.Append(u"\nCategories (k)      ");
    AppendColumn(report, k, 10, 0);
    report.Append(u"\n\n\nChi-square                         Value");
    report.AppendRepeated(u' ', 9);
    report.Append(u"DF");
    report.AppendRepeated(u' ', 10);
    report.Append(u"p < \n");
    report.AppendRepeated(u'-', 65);
    report.Append(u"\nTest Statistic            ");
    report.AppendRepeated(u' ', 9 - chiText.size());
    report.Append(chiText);
    report.AppendRepeated(u' ', 11 - dfText.size());
    report.Append(dfText);
    report.AppendRepeated(u' ', 12 - pText.size());
    report.Append(pText);
    report.Append(u"\n\n\nFreq Observed    Freq Expected    Std. Residual\n");
    report.AppendRepeated(u'-', 60);
    report.Append(u'\n');

    // The frame's result holds no cells yet; the residual cells (in row
    // order) and then the summary block go straight into the finished
    // result, so that a hundred thousand of them are never copied.
    RunResult result = run.Finish(QString(), QString());
    ResultCells &cells = result.cells;
    cells.Reserve(tableRows + 9, tableRows * 8 + 80);
    const NumberMask residualMask = NumberMask::Parse(u"-#0.00");
    TextBuffer residualText;
    PlainFixedText residualDigits;
    std::array<char16_t, 32> residualUnits;
    ColumnTextMemo observedColumn(13, 0);
    ColumnTextMemo expectedColumn(17, 2);
    SquareRootMemo squareRoot;
    for (size_t i = 0; i < observed.size(); ++i) {
        if (!qualifies(i) || !(expected[i] > 0))
            continue;
        const double o = observed[i];
        const double e = expected[i];
        const double residual = (o - e) / squareRoot(e);
        observedColumn.Append(report, o);
        expectedColumn.Append(report, e);
        AppendColumn(report, residual, 17, 2);
        report.Append(u'\n');
        // The residual mask is of the plain form: its digits go straight
        // into the cell's text.
        if (residualDigits.Prepare(residual, 2)) {
            residualDigits.Write(residualUnits.data());
            cells.Add(static_cast<int>(i) + 1, 3, QStringView(residualUnits.data(), residualDigits.Length()));
            continue;
        }
        residualText.Clear();
        AppendMasked(residualText, residual, residualMask);
        cells.Add(static_cast<int>(i) + 1, 3, residualText.View());
    }
    // Two empty lines before "Notes": one here, the second the footer's own.
    report.Append(u'\n');
    report.Append(footer);
    result.report = report.TakeText();

    const QString fourDecimals = QStringLiteral("-#.0000");
    cells.Add(2, 5, u"Goodness of Fit");
    cells.Add(4, 5, u"Count (n)");
    cells.Add(5, 5, u"Categories (k)");
    cells.Add(7, 5, u"Chi-Square");
    cells.Add(8, 5, u"P<");
    cells.Add(4, 6, FormatMask(static_cast<double>(n), QStringLiteral("0")));
    cells.Add(5, 6, FormatMask(k, QStringLiteral("0")));
    cells.Add(7, 6, FormatMask(chiSquare, fourDecimals));
    cells.Add(8, 6, FormatMask(p, fourDecimals));
    return result;
}

}  // namespace veltrona
