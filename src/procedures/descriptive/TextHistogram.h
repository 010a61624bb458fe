#pragma once

#include <QString>

#include <vector>

namespace veltrona {

// The "Horizontal Bar Chart" of the Descriptive Statistics report: nine
// intervals of equal width from min to max, one line each with its bounds,
// its count and a bar of "X" (30 for the fullest interval). Uses the first n
// values of the list; min and max are the smallest and largest of them.
// The text begins with a line feed and ends with an empty line.
QString BarChartText(const std::vector<double> &values, double min, double max, int n);

// The text right-aligned in 30 characters and followed by one blank; a longer
// text is cut to 30. Always 31 characters.
QString AlignRight30(const QString &text);

}  // namespace veltrona
