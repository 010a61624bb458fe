#pragma once

#include <QString>

#include <vector>

namespace veltrona {

// The body of the Pearson Correlation report: the title, a 10 x 10 text plot
// of the (x, y) pairs with labelled axes, the number of cases and the lines
// for r (with the ready-made p text) and r squared. The k-th y belongs with
// the k-th x; n (2 or more) pairs are used. A variable without spread gives
// only the message "Range of data are not sufficient to produce a
// scatterplot.". No line feed after the last line.
QString ScatterplotText(const std::vector<double> &y, const std::vector<double> &x, int n,
                        const QString &yName, const QString &xName, double r,
                        const QString &pText);

// The extremes of the first n pairs: the first smallest and the last largest
// y and x (all 0 for no pairs).
struct PlotExtremes
{
    double minY = 0.0, maxY = 0.0, minX = 0.0, maxX = 0.0;
};
PlotExtremes FindPlotExtremes(const std::vector<double> &y, const std::vector<double> &x, int n);

// The same text from extremes already known, for a caller that found them
// while it gathered the pairs.
QString ScatterplotText(const std::vector<double> &y, const std::vector<double> &x, int n,
                        const QString &yName, const QString &xName, double r,
                        const QString &pText, const PlotExtremes &extremes);

}  // namespace veltrona
