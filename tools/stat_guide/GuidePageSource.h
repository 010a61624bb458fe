#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The written source of a Stat Guide page: a small plain-text markup, one
// file a page, named by its page number ("00-frequencies.txt").
//
//   # Title                the page's heading (the first block)
//   ## Heading             a section heading
//   lines of text          a paragraph; a blank line ends it
//   - text                 a list item; indented lines continue it
//   [report 3-14]          lines 3 to 14 of the example report, as printed
//   // anything            a comment for the writers, not shown
//
// Within text, `label` marks a quote of the report: it is shown in the
// report's font, and a test checks that the example report prints it.

namespace veltrona {

struct GuideBlock
{
    enum Kind { Title, Heading, Paragraph, ListItem, ReportLines };
    Kind kind = Paragraph;
    QString text;        // Title, Heading, Paragraph, ListItem
    int firstLine = 0;   // ReportLines: 1-based, inclusive
    int lastLine = 0;
};

struct GuidePageSource
{
    int page = -1;
    std::vector<GuideBlock> blocks;
    QStringList errors;  // what the source got wrong, with line numbers
};

// The page number that starts a source file's name; -1 when there is none.
int GuidePageOfFileName(const QString &fileName);

GuidePageSource ParseGuidePage(const QString &fileName, const QString &text);

// The `quoted` report texts of a piece of text, in order.
QStringList GuideQuotes(const QString &text);
// All the quotes of a page: those of its text blocks.
QStringList GuideQuotes(const GuidePageSource &source);

// The report lines an excerpt shows; empty when the range is not in it.
QStringList GuideReportExcerpt(const QString &report, int firstLine, int lastLine);

// What a page gets wrong about its example's report: an empty report, a
// quote the report does not print, an excerpt of lines it does not have.
QStringList GuideReportFaults(const GuidePageSource &source, const QString &report);

}  // namespace veltrona
