#pragma once

#include <QStringList>

class QPrinter;
class QWidget;

// Printing the output log's pages on a printer.

namespace veltrona {

// The printer dialog, behind a seam so tests can confirm it with a printer of
// their own (a PDF file) in place of a person.
class PrinterDialog
{
public:
    virtual ~PrinterDialog() = default;
    // Shows the dialog for printer; true when the user confirmed it.
    virtual bool Ask(QPrinter &printer, QWidget *parent);
};

// The dialog in use. Never null.
PrinterDialog &UserPrinterDialog();
// Test seam: replaces the dialog in use; nullptr restores the default. The
// caller keeps ownership.
void SetPrinterDialog(PrinterDialog *dialog);

// Draws one page per text in a 9-point fixed-pitch font, the text's top-left
// corner 50 points from the printable area's top-left corner, lines never
// wrapped. No text, no page. False when the printer could not be started.
bool DrawPrintPages(QPrinter &printer, const QStringList &pages);

}  // namespace veltrona
