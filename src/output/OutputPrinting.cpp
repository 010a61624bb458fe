#include "output/OutputPrinting.h"

#include "output/OutputWindows.h"
#include "output/ReportFormat.h"

#include <QFont>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace veltrona {

bool PrinterDialog::Ask(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

namespace {

QFont PrintFont()
{
    QFont font(FontAvailable(QStringLiteral("Courier")) ? QStringLiteral("Courier") : QStringLiteral("Courier New"));
    // Where neither face is installed the fallback must still be monospaced.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // The painter works in points, so 9 units are 9 points.
    font.setPixelSize(9);
    return font;
}

}  // namespace

PrinterDialog &UserPrinterDialog()
{
    OutputWindowsState &state = OutputWindows();
    return state.printerDialog ? *state.printerDialog : state.defaultPrinterDialog;
}

void SetPrinterDialog(PrinterDialog *dialog)
{
    OutputWindows().printerDialog = dialog;
}

bool DrawPrintPages(QPrinter &printer, const QStringList &pages)
{
    if (pages.isEmpty())
        return true;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const qreal scale = printer.resolution() / 72.0;
    painter.scale(scale, scale);
    painter.setFont(PrintFont());
    // A rectangle far larger than any sheet: lines run off the page rather
    // than wrap, and the first baseline lies one ascent below its top.
    const QRectF area(50, 50, 100000, 100000);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0)
            printer.newPage();
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextExpandTabs, pages[i]);
    }
    return painter.end();
}

}  // namespace veltrona
