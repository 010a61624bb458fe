// Draws the Stat Guide's pages from their written sources:
//
//   veltrona_draw_guide_pages <sources folder> <output folder> [--reports]
//
// draws every page into the picture file the guide shows for it or, with
// --reports, writes each page's example report as text for the writers. The
// resource texts the runs read (the critical t table) are taken from the
// sources folder's parent, where they are kept.
//
// A page whose source is faulty, quotes a text its report does not print,
// shows report lines the report does not have or runs past the printed
// part of the page fails the build with the reason.

#include "GuideExampleReports.h"
#include "GuidePageSource.h"

#include "app/ProgramState.h"
#include "base/ResourcesFolder.h"
#include "help/stat_guide/StatGuidePages.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QTextStream>

#include <cstdio>
#include <map>

using namespace veltrona;

namespace {

constexpr int PageWidth = 668;
constexpr int PageHeight = 935;
constexpr int PrintedHeight = 900;  // what Print takes of a page
constexpr int BandHeight = 56;
constexpr int Margin = 20;
constexpr int BodyTop = 66;

const QColor BandColour(34, 70, 125);

// The report of a page's example on a fresh program state, with the
// resource texts read from textsFolder.
QString ExampleReportOfPage(int page, const QString &textsFolder)
{
    ProgramState state;
    InstallProgramState(&state);
    SetResourcesFolderOverride(textsFolder);
    const QString report = GuideExampleReport(GuidePageSubject(page));
    InstallProgramState(nullptr);
    return report;
}

// Text with its `quotes` in the report's font.
QString TextHtml(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('`'));
    QString html;
    for (int i = 0; i < parts.size(); ++i) {
        const QString escaped = parts[i].toHtmlEscaped();
        if (i % 2 == 1)
            html += QStringLiteral("<span style=\"font-family:'Liberation Mono'; font-size:12px; color:#1f3f70;\">")
                    + QString(escaped).replace(QLatin1Char(' '), QStringLiteral("&nbsp;")) + QStringLiteral("</span>");
        else
            html += escaped;
    }
    return html;
}

QString ExcerptHtml(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line.toHtmlEscaped() + QLatin1Char('\n');
    text.chop(1);
    return QStringLiteral("<table width=\"100%\" cellpadding=\"6\" cellspacing=\"0\" bgcolor=\"#f1f3f7\" "
                          "style=\"margin-top:4px; margin-bottom:8px;\"><tr><td>"
                          "<pre style=\"font-family:'Liberation Mono'; font-size:11px;\">")
           + text + QStringLiteral("</pre></td></tr></table>");
}

// The body of a page (everything below its title) as rich text.
QString BodyHtml(const GuidePageSource &source, const QString &report)
{
    QString html;
    bool inList = false;
    for (const GuideBlock &block : source.blocks) {
        if (inList && block.kind != GuideBlock::ListItem) {
            html += QStringLiteral("</ul>");
            inList = false;
        }
        switch (block.kind) {
        case GuideBlock::Title:
            break;
        case GuideBlock::Heading:
            html += QStringLiteral("<p style=\"font-size:15px; font-weight:bold; color:#22467d; margin-top:8px; "
                                   "margin-bottom:3px;\">")
                    + TextHtml(block.text) + QStringLiteral("</p>");
            break;
        case GuideBlock::Paragraph:
            html += QStringLiteral("<p style=\"margin-top:0px; margin-bottom:6px;\">") + TextHtml(block.text)
                    + QStringLiteral("</p>");
            break;
        case GuideBlock::ListItem:
            if (!inList)
                html += QStringLiteral("<ul style=\"margin-top:0px; margin-bottom:6px; -qt-list-indent:1;\">");
            inList = true;
            html += QStringLiteral("<li style=\"margin-bottom:2px;\">") + TextHtml(block.text)
                    + QStringLiteral("</li>");
            break;
        case GuideBlock::ReportLines:
            html += ExcerptHtml(GuideReportExcerpt(report, block.firstLine, block.lastLine));
            break;
        }
    }
    if (inList)
        html += QStringLiteral("</ul>");
    return html;
}

QImage DrawPage(const GuidePageSource &source, const QString &report, QStringList &errors)
{
    QImage image(PageWidth, PageHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    painter.fillRect(QRect(0, 0, PageWidth, BandHeight), BandColour);
    QFont titleFont(QStringLiteral("Liberation Sans"));
    titleFont.setPixelSize(24);
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(Qt::white);
    painter.drawText(QRect(Margin, 0, PageWidth - 2 * Margin, BandHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     source.blocks.front().text);

    QTextDocument document;
    QFont bodyFont(QStringLiteral("Liberation Sans"));
    bodyFont.setPixelSize(13);
    document.setDefaultFont(bodyFont);
    document.setDocumentMargin(0);
    document.setTextWidth(PageWidth - 2 * Margin);
    document.setHtml(BodyHtml(source, report));
    const double bottom = BodyTop + document.size().height();
    if (bottom > PrintedHeight)
        errors << QStringLiteral("the text runs to row %1, past the %2 rows that print").arg(int(bottom)).arg(PrintedHeight);
    painter.translate(Margin, BodyTop);
    document.drawContents(&painter);
    return image;
}

void Fail(const QString &what)
{
    std::fprintf(stderr, "%s\n", qPrintable(what));
}

// Writes the reports into `folder`, made first when it does not exist; says
// what it could not do.
bool WriteReports(const QString &textsFolder, const QDir &folder)
{
    if (!folder.mkpath(QStringLiteral("."))) {
        Fail(QStringLiteral("%1: the folder cannot be made").arg(folder.path()));
        return false;
    }
    for (int page = 0; page < StatGuidePageCount; ++page) {
        QFile file(folder.filePath(QStringLiteral("%1.txt").arg(page, 2, 10, QLatin1Char('0'))));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
            Fail(QStringLiteral("%1: cannot be written").arg(file.fileName()));
            return false;
        }
        QTextStream(&file) << ExampleReportOfPage(page, textsFolder);
    }
    return true;
}

}  // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool reports = args.size() == 4 && args[3] == QLatin1String("--reports");
    if (args.size() != 3 && !reports) {
        Fail(QStringLiteral("usage: veltrona_draw_guide_pages <sources folder> <output folder> [--reports]"));
        return 2;
    }
    const QDir sources(args[1]);
    const QDir resources(args[2]);
    const QString textsFolder = QDir::cleanPath(sources.absoluteFilePath(QStringLiteral("..")));
    if (reports)
        return WriteReports(textsFolder, resources) ? 0 : 1;

    std::map<int, QString> files;
    bool failed = false;
    for (const QString &name : sources.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        const int page = GuidePageOfFileName(name);
        if (page < 0 || page >= StatGuidePageCount || files.count(page)) {
            Fail(QStringLiteral("%1: not the source of a page, or a second source of one").arg(name));
            failed = true;
            continue;
        }
        files[page] = name;
    }
    for (int page = 0; page < StatGuidePageCount; ++page) {
        if (!files.count(page)) {
            Fail(QStringLiteral("page %1 has no source").arg(page));
            failed = true;
            continue;
        }
        const QString name = files[page];
        QFile file(sources.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            Fail(QStringLiteral("%1: cannot be read").arg(name));
            failed = true;
            continue;
        }
        const GuidePageSource source = ParseGuidePage(name, QString::fromUtf8(file.readAll()));
        const QString report = ExampleReportOfPage(page, textsFolder);
        QStringList errors = source.errors + GuideReportFaults(source, report);
        QImage image;
        if (errors.isEmpty())
            image = DrawPage(source, report, errors);
        if (errors.isEmpty() && !image.save(resources.filePath(StatGuidePictureFile(page))))
            errors << QStringLiteral("cannot write %1").arg(StatGuidePictureFile(page));
        for (const QString &error : errors)
            Fail(QStringLiteral("%1: %2").arg(name, error));
        failed = failed || !errors.isEmpty();
    }
    return failed ? 1 : 0;
}
