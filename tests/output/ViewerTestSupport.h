#pragma once

#include "FakeWindowStatus.h"
#include "base/Prompts.h"
#include "base/SharedState.h"
#include "app/Startup.h"
#include "output/DataExchangeActions.h"
#include "output/ChoiceDialog.h"
#include "output/OutputState.h"
#include "output/OutputLog.h"
#include "output/OutputPrinting.h"
#include "output/OutputViewer.h"
#include "base/SharedState.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace veltrona::test {

// Answers the file dialogs from a queue and records beeps and messages.
class FakePrompts : public Prompts
{
public:
    QStringList fileAnswers;  // an empty answer is a cancelled dialog
    QStringList fileCaptions;
    QStringList messages;
    int beeps = 0;

    void Beep() override { ++beeps; }
    void Message(const QString &text, QWidget *) override { messages.append(text); }
    Answer AskYesNoCancel(const QString &, QWidget *) override { return Cancel; }
    QString OpenFileName(const QString &caption, const QString &, const QString &, QWidget *) override
    {
        return Next(caption);
    }
    QString SaveFileName(const QString &caption, const QString &, const QString &, QWidget *) override
    {
        return Next(caption);
    }

private:
    QString Next(const QString &caption)
    {
        fileCaptions.append(caption);
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
};

// Confirms the printer dialog with a PDF file, or cancels it.
class FakePrinterDialog : public PrinterDialog
{
public:
    QString pdfPath;
    bool confirm = true;
    int asked = 0;

    bool Ask(QPrinter &printer, QWidget *) override
    {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        return confirm;
    }
};

class FakeDataExchange : public DataExchangeActions
{
public:
    QStringList calls;
    void ExportTabDelimited() override { calls.append("export tab"); }
    void ExportCommaDelimited() override { calls.append("export csv"); }
    bool ImportTextDataFile(const QString &kind) override
    {
        calls.append("import " + kind);
        return false;
    }
    bool OpenSystemDataFile() override
    {
        calls.append("system file");
        return false;
    }
};

// The viewer on controls of its own, with the main window's hooks recorded.
struct ViewerWindow : testing::FakeWindowStatus
{
    QWidget window;
    QPlainTextEdit *output = new QPlainTextEdit(&window);
    QTableWidget *logList = new QTableWidget(&window);
    int page = PageStatisticalTools;
    QList<int> pagesShown;
    int toolbarUpdates = 0;
    bool dropDelay = false;
    QList<bool> dropDelayAtToolbarUpdate;
    std::unique_ptr<OutputViewer> viewer;

    ViewerWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(output);
        layout->addWidget(logList);
        OutputViewerHooks hooks;
        hooks.status = this;
        hooks.showPage = [this](int p) {
            // A change of page puts "Ready" on the status line, as the
            // main window's page change does.
            if (p != page)
                status = QStringLiteral("Ready");
            page = p;
            pagesShown.append(p);
        };
        hooks.currentPage = [this] { return page; };
        hooks.updateToolbarState = [this] {
            ++toolbarUpdates;
            dropDelayAtToolbarUpdate.append(dropDelay);
        };
        hooks.dropDelay = &dropDelay;
        viewer = std::make_unique<OutputViewer>(output, logList, hooks);
        window.resize(500, 400);
        window.show();
    }
    ~ViewerWindow()
    {
        CloseChoiceDialog();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Start-up values for everything the viewer touches.
inline void ResetOutputModules()
{
    PrepareShell();
}

// A procedure run as the runner makes it.
inline void RunProcedureReport(QPlainTextEdit *output, const QString &title, const QString &report)
{
    Shared().CalculationBusy = true;
    Shared().OutputText = report;
    output->setPlainText(report);
    AddLogEntry(title);
    Shared().CalculationBusy = false;
}

}  // namespace veltrona::test
