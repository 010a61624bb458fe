/*
 * Prints a plain text as word-wrapped paragraphs in one column that starts 50 points from the
 * page's top left. Any kind of line end splits the text into paragraphs. QTextLayout lays out each
 * paragraph, and its lines are drawn one below another. A new page begins when the next line would
 * reach past the bottom margin. Returns false when painting on the printer cannot begin; otherwise
 * it returns what ending the painter reports.
 */
#include "help/help_window/HelpWindow.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

namespace veltrona {

namespace {

constexpr qreal PrintLeft = 50;
constexpr qreal FirstBaseline = 50;
constexpr qreal BottomMargin = 50;
constexpr qreal WrapWidth = 500;
constexpr int PrintTextSize = 10;

}  // namespace

bool PrintHelpText(QPrinter &printer, const QString &text)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The painter works in points.
    const qreal scale = printer.resolution() / 72.0;
    painter.scale(scale, scale);
    QFont font = painter.font();
    font.setPixelSize(PrintTextSize);
    painter.setFont(font);
    // The wrap width is widened by the font's ascent, so lines run a little past the nominal 500
    // points.
    const qreal lineWidth = WrapWidth + QFontMetricsF(font).ascent();
    const qreal bottom = printer.pageLayout().paintRectPoints().height() - BottomMargin;

    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal baseline = FirstBaseline;
    bool pageHasLines = false;
    QString lines = text;
    // CRLF is replaced first and lone CR second, so a CRLF pair gives one paragraph break and not
    // an extra empty paragraph.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString &paragraph : lines.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(wrapping);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(lineWidth);
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            // pageHasLines is false only before the first line is drawn and is never reset, so the
            // print never opens with an empty page even when that first line overflows.
            if (pageHasLines && baseline + line.descent() > bottom) {
                printer.newPage();
                baseline = FirstBaseline;
            }
            // draw takes the layout's top-left, so subtracting the line's y and ascent puts this
            // line's baseline exactly at baseline.
            line.draw(&painter, QPointF(PrintLeft, baseline - line.ascent() - line.y()));
            pageHasLines = true;
            baseline += line.height();
        }
    }
    return painter.end();
}

}  // namespace veltrona
