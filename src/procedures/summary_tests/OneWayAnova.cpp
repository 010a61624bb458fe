#include "procedures/summary_tests/OneWayAnova.h"

#include "base/SharedState.h"
#include "output/ReportFormat.h"
#include "procedures/summary_tests/FormFrame.h"
#include "procedures/summary_tests/TestReports.h"
#include "stats/Distributions.h"

#include <array>
#include <cmath>

namespace veltrona {

namespace {

constexpr int MaxGroups = 6;
// The copied rows of the form: an empty row, the labels, the means, the
// standard deviations and the counts, group g in column g.
constexpr int FormRows = 5;
constexpr int LabelRow = 1;
constexpr int MeanRow = 2;
constexpr int SdRow = 3;
constexpr int CountRow = 4;
constexpr int TableColumnWidth = 11;

constexpr double FewestWithinDf = 18;

const QString NoSecondGroup = QStringLiteral("You must have 10 more observations for at least two groups.");
const QString TooFewCases = QStringLiteral("A minimum of 10 cases is required for each group.");

struct Group
{
    double mean;
    double sd;
    double n;
};

struct Anova
{
    double ssb, ssw, sst;
    double dfb, dfw, dft;
    double msb, msw;
    double f, p;
    double eta;
};

// The groups analysed: the leading groups whose count is above 0. A group
// after the first empty one is left out, typed values and all, as the group
// table leaves it out.
int LeadingGroups(const std::array<Group, MaxGroups> &groups)
{
    int k = 0;
    while (k < MaxGroups && groups[size_t(k)].n > 0)
        ++k;
    return k;
}

// The sums of squares about the grand mean: SSB = sum n (m - M)^2 with M the
// grand mean, SSW = sum s^2 (n - 1). The deviations are taken from the first
// group's mean and the grand mean is found as a shift from it, so that means
// sharing a large offset (a year, a weight in grams, a time stamp) keep their
// digits: the textbook form sum T^2 / n - G^2 / N subtracts two nearly equal
// large numbers and loses them all.
Anova SumsOfSquares(const std::array<Group, MaxGroups> &groups, int k)
{
    const double reference = groups[0].mean;
    double cases = 0;
    double shiftTotal = 0;
    double within = 0;
    for (int g = 0; g < k; ++g) {
        const Group &group = groups[size_t(g)];
        cases += group.n;
        shiftTotal += group.n * (group.mean - reference);
        within += std::pow(group.sd, 2) * (group.n - 1);
    }
    const double grandShift = shiftTotal / cases;
    double between = 0;
    for (int g = 0; g < k; ++g) {
        const Group &group = groups[size_t(g)];
        between += group.n * std::pow((group.mean - reference) - grandShift, 2);
    }
    Anova anova{};
    anova.ssb = between;
    anova.ssw = within;
    anova.dfb = k - 1;
    anova.dfw = cases - k;
    anova.msb = anova.ssb / anova.dfb;
    anova.msw = anova.ssw / anova.dfw;
    anova.f = anova.msb / anova.msw;
    return anova;
}

// The p column: a p whose text is all zeros prints as the smallest p the
// report claims, in the column's own fixed text.
QString PColumn(double p, int width, const QString &floorText)
{
    const QString text = FormatColumn(p, width, 4);
    const QStringView digits = QStringView(text).trimmed();
    const bool allZeros = digits.startsWith(u"0.") && digits.size() > 2
                          && digits.sliced(2).count(u'0') == digits.size() - 2;
    return allZeros ? floorText : text;
}

// The group table: the typed texts of the form's rows, columns 0 to k, each
// right-aligned in 11 and followed by a blank; the group labels cut to 11.
QString GroupTable(const FormRun &run, int k)
{
    QString table;
    for (int row = 0; row < FormRows; ++row) {
        for (int column = 0; column <= k; ++column) {
            const QString &text = run.Text(row, column);
            table += (row == LabelRow && column > 0 ? GroupLabel(text, TableColumnWidth)
                                                    : ColumnRight(text, TableColumnWidth))
                     + u' ';
        }
        table += u'\n';
    }
    return table;
}

}  // namespace

RunResult RunOneWayAnova(const RunInput &input)
{
    FormRun run(input, ProcAnova);
    std::array<Group, MaxGroups> groups;
    for (int g = 0; g < MaxGroups; ++g)
        groups[size_t(g)] = {run.Number(MeanRow, g + 1), run.Number(SdRow, g + 1), run.Number(CountRow, g + 1)};
    if (groups[0].n == 0 || groups[1].n == 0)
        return run.Refuse(NoSecondGroup);
    if (groups[0].n < 0 || groups[1].n < 0)
        return run.Stop();

    const int k = LeadingGroups(groups);
    Anova anova = SumsOfSquares(groups, k);
    if (anova.dfw < FewestWithinDf)
        return run.Refuse(TooFewCases);

    anova.p = FUpperTailP(anova.dfb, anova.dfw, anova.f);
    anova.sst = anova.ssb + anova.ssw;
    anova.dft = anova.dfb + anova.dfw;
    anova.eta = std::pow(anova.ssb / anova.sst, 0.5);
    // Before anything is formatted: this report already shows the small
    // mean squares with more decimals.
    run.SetSmallValues(anova.msw < 1 ? 1 : 0);

    const QString body = GroupTable(run, k) + QStringList{
        {},
        QStringLiteral("                     Sum of Squares      df       Mean Squares         F       p<"),
        RepeatText(81, QStringLiteral("-")),
        JoinColumn(JoinColumn(QStringLiteral("Between Groups ") + FormatColumnBare(anova.ssb, 20, 3) + Spaces(2)
                                  + FormatColumn(anova.dfb, 6, 0) + u' ' + FormatColumnBare(anova.msb, 18, 3),
                              FormatColumn(anova.f, 10, 3)),
                   PColumn(anova.p, 9, QStringLiteral("   0.0001"))),
        QStringLiteral(" Within Groups ") + FormatColumnBare(anova.ssw, 20, 3) + Spaces(2) + FormatColumn(anova.dfw, 6, 0)
            + u' ' + FormatColumnBare(anova.msw, 18, 3),
        QStringLiteral("         Total ") + FormatColumnBare(anova.sst, 20, 3) + Spaces(2) + FormatColumn(anova.dft, 6, 0),
        {}, {}, {},
        QStringLiteral("Measures of Association "),
        RepeatText(28, QStringLiteral("-")),
        QStringLiteral("Eta              ") + FormatColumn(anova.eta, 11, 3),
        QStringLiteral("Eta Squared      ") + FormatColumn(std::pow(anova.eta, 2), 11, 3),
        {}, {}, {}, {},
    }.join(u'\n');
    const QString summary = QStringList{
        QStringLiteral("ANOVA Results"),
        {},
        QStringLiteral("             Sum Of Sqrs   df        Mean Sqr       F       p<"),
        RepeatText(62, QStringLiteral("-")),
        JoinColumn(JoinColumn(QStringLiteral("Between ") + FormatColumnBare(anova.ssb, 16, 0) + u' '
                                  + FormatColumn(anova.dfb, 4, 0) + u' ' + FormatColumnBare(anova.msb, 16, 2),
                              FormatColumn(anova.f, 8, 3)),
                   PColumn(anova.p, 8, QStringLiteral("  0.0001"))),
        QStringLiteral(" Within ") + FormatColumnBare(anova.ssw, 16, 0) + u' ' + FormatColumn(anova.dfw, 4, 0) + u' '
            + FormatColumnBare(anova.msw, 16, 2),
        QStringLiteral("  Total ") + FormatColumnBare(anova.sst, 16, 0) + u' ' + FormatColumn(anova.dft, 4, 0) + u' ',
        {},
        {},
    }.join(u'\n');
    return run.Finish(run.Report(body, {}, 1), summary);
}

}  // namespace veltrona
