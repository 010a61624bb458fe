#pragma once

#include <QString>

#include <functional>
#include <optional>

// What a cell shows of a text wider than the cell. A number is never cut: it
// loses decimals first, then goes to exponent form with as many digits as
// the cell holds, so that the figure shown is always the value rounded, never
// a piece of it. The view elides whatever cannot be shown so.

namespace veltrona {

// True when a text fits the cell; the view measures in its own font.
using CellTextFits = std::function<bool(const QString &)>;

// The text to show for `text`: the text itself when it fits; without the
// blanks around it when that fits; for a numeric text (the one numeric test)
// the same value with fewer decimals, and then in exponent form ("5.4321e+14")
// with fewer mantissa digits, the first that fits. Fewer decimals are taken
// only while the rounded figure keeps a significant digit. Nothing (an empty
// optional) when no form of a number fits, or when a text that is not a
// number does not fit: the view then elides it on the right.
std::optional<QString> FitCellText(const QString &text, const CellTextFits &fits);

}  // namespace veltrona
