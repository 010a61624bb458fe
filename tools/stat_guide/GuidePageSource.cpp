/*
 * Parses a Stat Guide page source line by line into blocks (title, headings, paragraphs, list
 * items and report excerpts), recording each fault with its line number and carrying on rather
 * than stopping. ParseGuidePage feeds every line to a Parser, which holds at most one open block
 * that following lines may extend. A blank line, a new block or the end of the text closes that
 * block. GuideReportFaults then uses GuideQuotes and GuideReportExcerpt to find quotes the report
 * lacks and excerpts that fall outside its lines.
 */
#include "GuidePageSource.h"

#include <QRegularExpression>

#include <optional>

namespace veltrona {

namespace {

const QRegularExpression &ReportLinesPattern()
{
    // Matches a whole trimmed line such as "[report 3-7]", capturing the first and last report
    // line numbers.
    static const QRegularExpression pattern(QStringLiteral(R"(^\[report (\d+)-(\d+)\]$)"));
    return pattern;
}

class Parser
{
public:
    explicit Parser(GuidePageSource &source) : source_(source) {}

    void Line(int number, const QString &raw)
    {
        const QString line = raw.trimmed();
        // Comment lines are dropped first, so they neither close an open block nor get checked for
        // quotes.
        if (line.startsWith(QLatin1String("//")))
            return;
        if (line.isEmpty()) {
            Close();
            return;
        }
        // An odd number of backticks leaves a quote open; the line is still parsed and only the
        // error is recorded.
        if (line.count(QLatin1Char('`')) % 2 != 0)
            Error(number, QStringLiteral("a quote is not closed on its line"));
        // Indentation is read from the raw line because trimming removed it. An indented line
        // continues an open list item instead of starting a new block.
        const bool indented = raw.startsWith(QLatin1Char(' '));
        if (open_ && open_->kind == GuideBlock::ListItem && indented) {
            Append(line);
            return;
        }
        if (line.startsWith(QLatin1String("## "))) {
            Start(GuideBlock::Heading, line.mid(3).trimmed());
            // Headings take no continuation lines, so each is closed at once.
            Close();
        } else if (line.startsWith(QLatin1String("# "))) {
            // A title after any other block is flagged, but it is still added as a block.
            if (!source_.blocks.empty() || open_)
                Error(number, QStringLiteral("the title must come first"));
            Start(GuideBlock::Title, line.mid(2).trimmed());
            Close();
        } else if (line.startsWith(QLatin1String("- "))) {
            Start(GuideBlock::ListItem, line.mid(2).trimmed());
        } else if (line.startsWith(QLatin1Char('['))) {
            const QRegularExpressionMatch match = ReportLinesPattern().match(line);
            if (!match.hasMatch()) {
                Error(number, QStringLiteral("not a report excerpt: %1").arg(line));
                return;
            }
            Close();
            GuideBlock block;
            block.kind = GuideBlock::ReportLines;
            block.firstLine = match.captured(1).toInt();
            block.lastLine = match.captured(2).toInt();
            // "[report 5-3]" or "[report 0-2]" is flagged here yet kept as a block. Its excerpt
            // later comes out empty, so GuideReportFaults adds a second fault for it.
            if (block.firstLine < 1 || block.lastLine < block.firstLine)
                Error(number, QStringLiteral("an empty report excerpt: %1").arg(line));
            source_.blocks.push_back(block);
        } else if (open_ && open_->kind == GuideBlock::Paragraph) {
            // An unindented plain line joins an open paragraph, separated from it by a single
            // space.
            Append(line);
        } else {
            Start(GuideBlock::Paragraph, line);
        }
    }

    void Close()
    {
        if (open_)
            source_.blocks.push_back(*open_);
        open_.reset();
    }

private:
    void Start(GuideBlock::Kind kind, const QString &text)
    {
        Close();
        // A new block starts with excerpt bounds 0, which only ReportLines blocks use.
        open_ = GuideBlock{kind, text, 0, 0};
    }
    void Append(const QString &line) { open_->text += QLatin1Char(' ') + line; }
    void Error(int number, const QString &what)
    {
        source_.errors << QStringLiteral("line %1: %2").arg(number).arg(what);
    }

    GuidePageSource &source_;
    std::optional<GuideBlock> open_;
};

}  // namespace

int GuidePageOfFileName(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^(\d\d)-[a-z0-9-]+\.txt$)"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    // "07-t-test.txt" gives 7; any other shape of name gives -1.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

GuidePageSource ParseGuidePage(const QString &fileName, const QString &text)
{
    GuidePageSource source;
    source.page = GuidePageOfFileName(fileName);
    if (source.page < 0)
        source.errors << QStringLiteral("the file name does not start with a two-digit page number");
    Parser parser(source);
    // Splitting on '\n' alone leaves a trailing '\r' from CRLF text, which the trim in Line
    // removes.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i)
        parser.Line(i + 1, lines[i]);
    parser.Close();
    if (source.blocks.empty() || source.blocks.front().kind != GuideBlock::Title)
        source.errors << QStringLiteral("the page has no title");
    return source;
}

QStringList GuideQuotes(const QString &text)
{
    QStringList quotes;
    const QStringList parts = text.split(QLatin1Char('`'));
    // Odd-indexed parts lie between backticks: "a `b` c `d`" splits into a, b, c and d, giving b
    // and d. A quote left unclosed at the end is taken too.
    for (int i = 1; i < parts.size(); i += 2)
        quotes << parts[i];
    return quotes;
}

QStringList GuideQuotes(const GuidePageSource &source)
{
    QStringList quotes;
    for (const GuideBlock &block : source.blocks)
        quotes << GuideQuotes(block.text);
    return quotes;
}

QStringList GuideReportExcerpt(const QString &report, int firstLine, int lastLine)
{
    const QStringList lines = report.split(QLatin1Char('\n'));
    if (firstLine < 1 || lastLine < firstLine || lastLine > lines.size())
        return {};
    return lines.mid(firstLine - 1, lastLine - firstLine + 1);
}

QStringList GuideReportFaults(const GuidePageSource &source, const QString &report)
{
    // An empty report yields this single fault and skips the quote and excerpt checks.
    if (report.isEmpty())
        return {QStringLiteral("the page's procedure or tool writes no example report")};
    QStringList faults;
    for (const QString &quote : GuideQuotes(source)) {
        // Each quote is sought as a plain substring anywhere in the report, not line by line.
        if (!report.contains(quote))
            faults << QStringLiteral("the example report does not print `%1`").arg(quote);
    }
    for (const GuideBlock &block : source.blocks) {
        if (block.kind == GuideBlock::ReportLines
            && GuideReportExcerpt(report, block.firstLine, block.lastLine).isEmpty())
            faults << QStringLiteral("the report has no lines %1 to %2").arg(block.firstLine).arg(block.lastLine);
    }
    return faults;
}

}  // namespace veltrona
