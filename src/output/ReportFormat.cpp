#include "output/ReportFormat.h"

#include "base/SharedState.h"
#include "base/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace veltrona {

namespace {

// Masks of FormatColumn by the number of decimals: a digit always before the
// point.
constexpr std::array<const char16_t *, 10> ColumnMaskTexts = {
    u"-0",          u"-0.0",         u"-0.00",         u"-0.000",         u"-0.0000",
    u"-0.00000",    u"-0.000000",    u"-0.0000000",    u"-0.00000000",    u"-0.000000000",
};

// Masks of FormatColumnBare: no digit before the point when the integer part
// is 0.
constexpr std::array<const char16_t *, 9> BareMaskTexts = {
    u"-############",
    u"-############.0",
    u"-############.00",
    u"-############.000",
    u"-############.0000",
    u"-############.00000",
    u"-############.000000",
    u"-############.0000000",
    u"-############.00000000",
};

// Longest fixed form each column function prints before it turns to the
// general number format.
constexpr qsizetype ColumnFixedLimit = ColumnFigures::FixedLimit;
constexpr qsizetype BareFixedLimit = 19;

template <size_t N>
std::array<NumberMask, N> ParseMasks(const std::array<const char16_t *, N> &texts)
{
    std::array<NumberMask, N> masks;
    for (size_t i = 0; i < N; ++i)
        masks[i] = NumberMask::Parse(QStringView(texts[i]));
    return masks;
}

const std::array<NumberMask, 10> &ColumnMasks()
{
    static const auto masks = ParseMasks(ColumnMaskTexts);
    return masks;
}

const std::array<NumberMask, 9> &BareMasks()
{
    static const auto masks = ParseMasks(BareMaskTexts);
    return masks;
}

// Writes value into the empty text by the mask for d decimals from masks:
// false, the text left empty, when d is outside the table or the fixed form
// is longer than limit, for the general format to take over.
template <size_t N>
bool AppendFixedForm(NumberTextBuffer &text, double value, long long d, const std::array<NumberMask, N> &masks,
                     qsizetype limit)
{
    if (d < 0 || d >= (long long)N)
        return false;
    AppendMasked(text, value, masks[size_t(d)]);
    if (text.Size() <= limit)
        return true;
    text.Clear();
    return false;
}

// value by the mask for d decimals from masks, or in the general format when d
// is outside the table or the fixed form is longer than limit; then right-
// aligned in width, or set off by two blanks when it does not fit.
template <size_t N>
void AppendInColumn(ReportLineBuffer &line, double value, int width, long long d,
                    const std::array<NumberMask, N> &masks, qsizetype limit)
{
    NumberTextBuffer text;
    if (!AppendFixedForm(text, value, d, masks, limit))
        AppendGeneral(text, value, FaithfulDigits);
    line.AppendRepeated(u' ', text.Size() > width ? 2 : width - text.Size());
    line.Append(text.View());
}

// The first width - 1 characters of text and one blank: exactly width
// characters, so a long name does not push the columns after it out of line.
// A character outside the basic plane is not split in two.
void AppendCutToColumn(ReportLineBuffer &line, QStringView text, int width)
{
    qsizetype keep = std::max(width - 1, 0);
    if (keep > 0 && text.at(keep - 1).isHighSurrogate())
        --keep;
    line.Append(text.left(keep));
    line.Append(u' ');
}

QString ToString(const ReportLineBuffer &line)
{
    return line.View().toString();
}

// The row of ValueLabels whose value matches value (case-insensitive), or 0.
int ValueLabelRow(QStringView value)
{
    const SharedState &shared = Shared();
    for (int row = 1; row < ValueLabelRows; ++row) {
        const QString &label = shared.ValueLabels[row][1];
        // Reports look up every category; an unused row cannot match a
        // value that is not empty, so it is passed without a comparison.
        if (label.isEmpty() && !value.isEmpty())
            continue;
        if (QStringView(label).compare(value, Qt::CaseInsensitive) == 0)
            return row;
    }
    return 0;
}

FontListProvider &InstalledFonts()
{
    return LogState().installedFonts;
}

}  // namespace

// The decimals a column shows for a request of decimals, with the extra ones
// for small values. Requests for no decimals are never changed.
double PrintedDigitPlace(double value, int decimals, bool bare)
{
    const long long d = EffectiveDecimals(decimals);
    NumberTextBuffer text;
    if (bare ? AppendFixedForm(text, value, d, BareMasks(), BareFixedLimit)
             : AppendFixedForm(text, value, d, ColumnMasks(), ColumnFixedLimit))
        return std::pow(10.0, double(-d));
    if (!std::isfinite(value) || value == 0)
        return 0.0;
    return std::pow(10.0, std::floor(std::log10(std::fabs(value))) - (FaithfulDigits - 1));
}

long long EffectiveDecimals(int decimals)
{
    long long d = decimals;
    const SharedState &shared = Shared();
    if (shared.SmallValues == 1 && decimals > 0)
        d += shared.LogisticMode ? 2 : 3;
    return d;
}

QString FormatColumn(double value, int width, int decimals)
{
    ReportLineBuffer line;
    AppendColumn(line, value, width, decimals);
    return ToString(line);
}

QString FormatColumnBare(double value, int width, int decimals)
{
    ReportLineBuffer line;
    AppendInColumn(line, value, width, EffectiveDecimals(decimals), BareMasks(), BareFixedLimit);
    return ToString(line);
}

void AppendColumn(ReportLineBuffer &line, double value, int width, int decimals)
{
    const long long d = EffectiveDecimals(decimals);
    // The column masks are all of the plain form: the digits are worked out
    // once and written straight into the line, the blanks before them.
    PlainFixedText fixed;
    if (d >= 0 && d < (long long)ColumnMaskTexts.size() && fixed.Prepare(value, int(d))
        && fixed.Length() <= ColumnFixedLimit) {
        const int length = fixed.Length();
        line.AppendRepeated(u' ', length > width ? 2 : width - length);
        fixed.Write(line.Extend(length));
        return;
    }
    AppendInColumn(line, value, width, d, ColumnMasks(), ColumnFixedLimit);
}

ColumnFigures::ColumnFigures(int decimals) : decimals_(decimals)
{
    const long long d = EffectiveDecimals(decimals);
    if (d >= 0 && d < (long long)ColumnMaskTexts.size())
        places_ = int(d);
}

void AppendFigureLinePieces(TextBuffer &report, QStringView label, int labelWidth, QStringView middle,
                            const ColumnFigures &figures, int figureWidth, double value)
{
    AppendColumnLeft(report, label, labelWidth);
    report.Append(middle);
    AppendColumn(report, value, figureWidth, figures.Decimals());
    report.Append(u'\n');
}

void AppendTrimmed(ReportLineBuffer &line, double value, int decimals)
{
    static const NumberMask wholeMask = NumberMask::Parse(u"-######");
    static const NumberMask fractionMask = NumberMask::Parse(u"-######.");

    // Whole means a whole number from 0 up to below 2^64; the range and the
    // sign are checked before anything is made an integer. Every other value
    // (negative whole numbers included) takes the "#" decimal places, which
    // print no trailing zeros and no point when no decimal digit shows.
    const bool whole = value >= 0.0 && value < 18446744073709551616.0 && std::trunc(value) == value;
    NumberTextBuffer text;
    if (whole) {
        AppendMasked(text, value, wholeMask);
    } else {
        NumberMask mask = fractionMask;
        mask.decimalPlaces = std::clamp(decimals, 0, 100);
        AppendMasked(text, value, mask);
    }
    line.Append(text.View());
}

QString FormatTrimmed(double value, int decimals)
{
    ReportLineBuffer line;
    AppendTrimmed(line, value, decimals);
    return ToString(line);
}

QString ColumnLeft(const QString &text, int width)
{
    ReportLineBuffer line;
    AppendColumnLeft(line, text, width);
    return ToString(line);
}

void AppendColumnLeft(ReportLineBuffer &line, QStringView text, int width)
{
    width = std::max(width, 0);
    if (width < text.size()) {
        AppendCutToColumn(line, text, width);
        return;
    }
    line.Append(text);
    line.AppendRepeated(u' ', width - text.size());
}

void AppendLine(QString &report, const ReportLineBuffer &line)
{
    report.append(line.View());
}

QString ColumnRight(const QString &text, int width)
{
    width = std::max(width, 0);
    if (width < text.size()) {
        ReportLineBuffer line;
        AppendCutToColumn(line, text, width);
        return ToString(line);
    }
    QString result;
    result.reserve(width);
    result.append(QString(width - text.size(), u' '));
    result.append(text);
    return result;
}

QString SetOff(const QString &field)
{
    return !field.isEmpty() && field.front() != u' ' ? u' ' + field : field;
}

QString JoinColumn(const QString &line, const QString &field)
{
    const bool touching = !line.isEmpty() && line.back().isLetterOrNumber() && !field.isEmpty()
                          && field.front() != u' ';
    return touching ? line + u' ' + field : line + field;
}

QString JoinColumns(std::initializer_list<QString> pieces)
{
    QString line;
    for (const QString &piece : pieces)
        line = JoinColumn(line, piece);
    return line;
}

QString Spaces(int count)
{
    if (count < 1)
        return QString();
    return QString(count, u' ');
}

QString RepeatText(int count, const QString &text)
{
    if (count < 1)
        return QString();
    return text.repeated(count);
}

QString NotesFooter()
{
    return QStringLiteral("\nNotes\n______________________________\n\n");
}

QString LookupValueLabel(const QString &value)
{
    const int row = ValueLabelRow(value);
    return row == 0 ? value : Shared().ValueLabels[row][2];
}

ValueLabelLookup::ValueLabelLookup()
{
    const SharedState &shared = Shared();
    for (int row = 1; row < ValueLabelRows; ++row) {
        if (!shared.ValueLabels[row][1].isEmpty())
            usedRows_[size_t(usedCount_++)] = row;
    }
}

QStringView ValueLabelLookup::Find(QStringView value) const
{
    // An empty value matches the first unused row: the full search finds it.
    if (value.isEmpty()) {
        const int row = ValueLabelRow(value);
        return row == 0 ? value : QStringView(Shared().ValueLabels[row][2]);
    }
    if (usedCount_ == 0)
        return value;
    const SharedState &shared = Shared();
    for (int k = 0; k < usedCount_; ++k) {
        const int row = usedRows_[size_t(k)];
        if (QStringView(shared.ValueLabels[row][1]).compare(value, Qt::CaseInsensitive) == 0)
            return QStringView(shared.ValueLabels[row][2]);
    }
    return value;
}

std::int32_t ToInteger(double value)
{
    // Converting a Double outside the target range is undefined in C++, so
    // the bounds are settled first; inside them the conversion truncates.
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (value <= double(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

bool FontAvailable(const QString &name)
{
    const FontListProvider &provider = InstalledFonts();
    if (!provider)
        return false;
    const QStringList fonts = provider();
    for (const QString &font : fonts) {
        if (font.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void SetFontListProvider(FontListProvider provider)
{
    InstalledFonts() = std::move(provider);
}

}  // namespace veltrona
