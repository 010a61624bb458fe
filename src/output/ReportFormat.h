#pragma once

#include <QString>

#include <initializer_list>
#include <QStringList>

#include "base/NumberText.h"
#include "base/SharedState.h"
#include "base/TextBuffer.h"
#include "output/OutputState.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

// The pieces of the fixed-pitch report texts: numbers right-aligned in
// columns, trimmed numbers, padded and cut texts, runs of blanks and rules,
// the closing "Notes" block and the value-label look-up, with the switches
// that give small values more decimals.

namespace veltrona {

// The switches SmallValues and LogisticMode and the ValueLabels table are
// part of the shared state (app/SharedState.h).

// A line of a report being composed. Reports of thousands of lines compose
// each line here, column by column, and add it to the report whole, without
// making a string of each piece.
using ReportLineBuffer = TextBuffer;

// value with a fixed number of decimals (and a zero before the point),
// right-aligned in width; a text longer than width is set off by two blanks
// instead of being cut. Fixed forms longer than 15 characters, and decimals
// outside 0 to 9 (after the SmallValues increase), use the general format
// with at most 15 significant digits.
QString FormatColumn(double value, int width, int decimals);

// The decimals a column shows for a request of decimals, with the extra ones
// for small values. Requests for no decimals are never changed.
long long EffectiveDecimals(int decimals);

// As FormatColumn without a zero before the point (.500), for decimals 0 to
// 8; fixed forms longer than 19 characters use the general format.
QString FormatColumnBare(double value, int width, int decimals);

// The place of the last digit that FormatColumn (bare false) or
// FormatColumnBare (bare true) prints of value for decimals: 10^-d for the
// fixed form of d decimals, and for the general format that of the 15th
// significant digit, the last it claims.
double PrintedDigitPlace(double value, int decimals, bool bare);

// value without a point when it is a whole number of 0 or more, otherwise with
// at most decimals decimals and no trailing zeros; not padded.
QString FormatTrimmed(double value, int decimals);

// text followed by blanks up to width; a longer text is cut to its first
// width - 1 characters followed by one blank, so the column keeps its width.
// A width below 0 counts as 0.
QString ColumnLeft(const QString &text, int width);

// Blanks up to width followed by text; a longer text is cut as by ColumnLeft.
QString ColumnRight(const QString &text, int width);

// A text that fills its column exactly starts with no blank: put after a
// name or another column it would run into it ("X11700000001.000"). Tables
// put their columns together with these:
// line followed by field, with one blank between when field begins with a
// non-blank right after a letter or digit;
QString JoinColumn(const QString &line, const QString &field);
// the pieces joined left to right with JoinColumn;
QString JoinColumns(std::initializer_list<QString> pieces);
// field with one blank before it when it begins with a non-blank (the first
// column of a line that is put after a name).
QString SetOff(const QString &field);

// count blanks; empty for a count below 1.
QString Spaces(int count);

// count copies of text one after the other; empty for a count below 1.
QString RepeatText(int count, const QString &text);

// The pieces above added to a line: line += FormatColumn(value, width,
// decimals), line += FormatTrimmed(value, decimals), line += ColumnLeft(text,
// width); and report += line.
void AppendColumn(ReportLineBuffer &line, double value, int width, int decimals);
void AppendTrimmed(ReportLineBuffer &line, double value, int decimals);
void AppendColumnLeft(ReportLineBuffer &line, QStringView text, int width);
void AppendLine(QString &report, const ReportLineBuffer &line);

// The figures of one column of a table of many rows, each the text that
// AppendColumn(line, value, width, decimals) adds: the decimals, with the
// extra ones for small values, are settled once for the column.
class ColumnFigures
{
public:
    explicit ColumnFigures(int decimals);
    // The figure right-aligned in the width units from out, blanks before
    // it, when it is a plain fixed figure that fits there: true. Otherwise
    // false, with nothing written; AppendColumn then gives its text.
    bool WriteInto(char16_t *out, int width, double value) const
    {
        return places_ >= 0 && WritePlainFixedRight(out, out + width, value, places_, FixedLimit);
    }
    int Decimals() const { return decimals_; }

    // The longest fixed form a column prints before it turns to the general
    // number format.
    static constexpr int FixedLimit = 15;

private:
    int decimals_ = 0;
    int places_ = -1;  // -1: no fixed form (the general format)
};

// A line of such a table: the label in a column of labelWidth (as
// AppendColumnLeft), the columns in `middle` as they stand, the figure of
// value in a column of figureWidth and a line end. A label that fits its
// column and a plain figure are written straight into the report (inline,
// so that a table's fixed widths shape the copies); any other line is put
// together from the column pieces.
void AppendFigureLinePieces(TextBuffer &report, QStringView label, int labelWidth, QStringView middle,
                            const ColumnFigures &figures, int figureWidth, double value);
inline void AppendFigureLine(TextBuffer &report, QStringView label, int labelWidth, QStringView middle,
                             const ColumnFigures &figures, int figureWidth, double value)
{
    if (label.size() <= labelWidth) {
        const qsizetype middleLength = middle.size();
        const qsizetype length = labelWidth + middleLength + figureWidth + 1;
        char16_t *line = report.Extend(length);
        char16_t *figure = line + labelWidth + middleLength;
        if (figures.WriteInto(figure, figureWidth, value)) {
            FillShortUnits(line, labelWidth, u' ');
            CopyShortUnits(line, label.utf16(), label.size());
            CopyShortUnits(line + labelWidth, middle.utf16(), middleLength);
            figure[figureWidth] = u'\n';
            return;
        }
        report.Chop(length);
    }
    AppendFigureLinePieces(report, label, labelWidth, middle, figures, figureWidth, value);
}

// The closing block of a procedure report: a line feed, "Notes", a rule of
// 30 "_" and an empty line.
QString NotesFooter();

// The label of value from ValueLabels (case-insensitive), else value itself.
QString LookupValueLabel(const QString &value);

// The same look-up for a report that names every category: the rows of
// ValueLabels in use are found once, when the lookup is made, so a table
// without labels costs nothing a category. Views stay valid while value and
// ValueLabels stay as they are.
class ValueLabelLookup
{
public:
    ValueLabelLookup();
    QStringView View(QStringView value) const
    {
        return usedCount_ == 0 && !value.isEmpty() ? value : Find(value);
    }

private:
    QStringView Find(QStringView value) const;

    std::array<int, ValueLabelRows> usedRows_{};
    int usedCount_ = 0;
};

// value without its fraction (toward zero), held to the 32-bit range;
// not-a-number gives 0.
std::int32_t ToInteger(double value);

// True when a font of that name (ignoring case) is installed. The list of
// installed fonts comes from the provider set by the windowing layer; with
// none set no font counts as installed.
bool FontAvailable(const QString &name);

void SetFontListProvider(FontListProvider provider);

}  // namespace veltrona
