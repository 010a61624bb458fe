#include "procedures/summary_tests/StandardizedScore.h"

#include "base/NumberText.h"
#include "base/SharedState.h"
#include "output/ReportFormat.h"
#include "procedures/summary_tests/FormFrame.h"

#include <array>
#include <cmath>

namespace veltrona {

namespace {

// The bell curve: nine lines of 45 characters, centred on column 24, with an
// "*" at the two 1-based columns of each line.
constexpr std::array<std::array<int, 2>, 9> CurveStars{{
    {23, 25}, {21, 27}, {20, 28}, {19, 29}, {17, 31}, {15, 33}, {13, 35}, {9, 39}, {4, 44},
}};
constexpr int CurveWidth = 45;

QString BellCurve()
{
    QString curve;
    for (const auto &stars : CurveStars) {
        QString line(CurveWidth, u' ');
        line[stars[0] - 1] = u'*';
        line[stars[1] - 1] = u'*';
        curve += line + u'\n';
    }
    return curve;
}

// How far the bar stands from the curve's centre, -20 to 20 columns: it
// moves with the square root of |z| and reaches the end of the curve from
// |z| = 8 on. An undefined z leaves it at the centre (ToInteger gives 0).
int BarOffset(double z)
{
    const double sign = z < 0 ? -1.0 : 1.0;
    const double q = 64 - std::pow(z, 2);
    const double reach = (q < 0 || q == 0) ? sign * 1900 : sign * 700 * std::pow(std::fabs(z), 0.5);
    return ToInteger(reach / 1900 * 40 / 2);
}

// |z| with three decimals and no zero before the point (.500), after a "-"
// when z is negative.
QString ZText(double z)
{
    const QString magnitude = FormatMask(std::fabs(z), QStringLiteral("######.000"));
    return z < 0 ? u'-' + magnitude : magnitude;
}

// The four labelled values, each number right-aligned in width.
QString ValueLines(double score, double mean, double sd, const QString &zText, int width)
{
    return QStringLiteral("Individual Score     ") + FormatColumnBare(score, width, 3) + u'\n'
           + QStringLiteral("Mean                 ") + FormatColumnBare(mean, width, 3) + u'\n'
           + QStringLiteral("Standard Deviation   ") + FormatColumnBare(sd, width, 3) + u'\n'
           + QStringLiteral("Standardized Z-Score ") + ColumnRight(zText, width);
}

}  // namespace

RunResult RunZScore(const RunInput &input)
{
    FormRun run(input, ProcZScore);
    const double score = run.Number(1, 1);
    const double mean = run.Number(2, 1);
    const double sd = run.Number(3, 1);

    const double z = (score - mean) / sd;
    const int left = BarOffset(z) + 20;
    const int right = 40 - left;
    const QString zText = ZText(z);
    const QString marker = Spaces(3) + RepeatText(left, QStringLiteral("-")) + u'|' + RepeatText(right, QStringLiteral("-"));
    const QString value = Spaces(left + 2) + zText + Spaces(right + 2);
    const QString chart = BellCurve() + marker + u'\n' + value + u'\n' + QStringLiteral("\n\n");

    const QString body = ValueLines(score, mean, sd, zText, 18) + QStringLiteral("\n\n\n") + chart + QStringLiteral("\n\n\n");
    const QString summary = QStringLiteral("Z Score Results\n\n") + ValueLines(score, mean, sd, zText, 14);
    return run.Finish(run.Report(body), summary);
}

}  // namespace veltrona
