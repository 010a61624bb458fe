/*
 * Decides whether a text is a decimal number and converts it, with "." as the point in every
 * locale.
 */
#include "output/NumberText.h"

#include <cmath>

namespace veltrona {

// Provisional: a plain decimal number, optional surrounding blanks.
bool IsNumericText(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    int i = 0;
    const int n = t.size();
    if (t[i] == u'+' || t[i] == u'-')
        ++i;
    int digits = 0;
    // Only ASCII digits count; other Unicode digits end the run.
    while (i < n && t[i].isDigit() && t[i].unicode() < 128) { ++i; ++digits; }
    if (i < n && t[i] == u'.') {
        ++i;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) { ++i; ++digits; }
    }
    // Requires at least one digit before or after the point: ".5" and "5." pass, while "." and "-"
    // fail.
    if (digits == 0)
        return false;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            ++i;
        int expDigits = 0;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) { ++i; ++expDigits; }
        // An "e" must be followed by digits, so "2e" and "2e+" fail.
        if (expDigits == 0)
            return false;
    }
    // Any character left over, such as "1.2.3" or "12abc", rejects the text.
    if (i != n)
        return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    // The syntax check passes "1e400", but this final check rejects it because its value does not
    // fit a finite double.
    return ok && std::isfinite(v);
}

double TextToNumber(const QString &text)
{
    // Converts the same trimmed text the test accepted, so "  2.5 " gives 2.5 and "abc" gives 0.
    if (!IsNumericText(text))
        return 0.0;
    return text.trimmed().toDouble();
}

}  // namespace veltrona
