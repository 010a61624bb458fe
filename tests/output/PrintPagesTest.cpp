/*
 * Checks the text of printed pages: PrintHeaderText puts the date after a fixed title and pads it
 * with blanks to 63 characters, and PrintPageTexts turns each entry into pages of at most 60
 * lines, each page being header, "Page n", two empty lines and the body. Page numbers run on
 * across entries and every entry begins a new page. Lines builds numbered text, and Body and
 * BodyLines cut a page at its first three line feeds to inspect the body.
 */
#include "output/PrintPages.h"

#include <gtest/gtest.h>

using namespace veltrona;

namespace {

const QString Header = PrintHeaderText("Tuesday, 3 March 2026");

// n lines "L1" .. "Ln" joined by line feeds, with a final line feed when asked.
QString Lines(int n, bool finalLineFeed = false, const QString &prefix = "L")
{
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines.append(prefix + QString::number(i));
    return lines.join('\n') + (finalLineFeed ? "\n" : "");
}

QString Body(const QString &page)
{
    // The first three consecutive line feeds end the page-number line and the two empty lines, so
    // the body is everything after them.
    const int start = page.indexOf("\n\n\n");
    return page.mid(start + 3);
}

int BodyLines(const QString &page)
{
    // Counts line feeds, not lines: 60 lines without a final line feed give 59.
    return int(Body(page).count('\n'));
}

TEST(PrintPages, The_header_pads_the_date_to_63_characters)
{
    const struct
    {
        int dateLength;
        int blanks;
    } cases[] = {{27, 36}, {62, 1}, {63, 0}, {70, 0}};
    for (const auto &c : cases) {
        const QString date(c.dateLength, 'd');
        EXPECT_EQ(PrintHeaderText(date), "Veltrona Output - " + date + QString(c.blanks, ' ')) << c.dateLength;
    }
    // "Page" then begins at the 82nd character.
    const QString page = PrintPageTexts({"x"}, PrintHeaderText(QString(27, 'd'))).first();
    // The 18-character "Veltrona Output - " plus 63 padded characters makes 81, so "Page 1" starts
    // at index 81.
    EXPECT_EQ(page.indexOf("Page 1"), 81);
}

TEST(PrintPages, A_page_is_header_page_number_two_empty_lines_and_the_body)
{
    const QStringList pages = PrintPageTexts({"one\ntwo"}, Header);
    EXPECT_EQ(pages, QStringList{Header + "Page 1\n\n\none\ntwo"});
    EXPECT_TRUE(Header.startsWith("Veltrona Output - Tuesday, 3 March 2026"));
}

TEST(PrintPages, Entries_are_cut_into_pages_of_60_lines)
{
    const struct
    {
        const char *name;
        QString text;
        QList<int> bodyLineFeeds;
    } cases[] = {
        // 60 lines print unchanged: 59 line feeds between them.
        {"60 lines", Lines(60), {59}},
        // A final line feed makes a 61st, empty line: a second page with one empty line.
        {"60 lines and a line feed", Lines(60, true), {60, 1}},
        {"150 lines", Lines(150), {60, 60, 30}},
        {"carriage returns only", Lines(200).replace('\n', '\r'), {0}},
    };
    // 150 lines give 60, 60 and 30 line feeds: each full page keeps the line feed after its 60th
    // line, and the last page of a split entry gets a final line feed, as "L150\n" shows; carriage
    // returns never end a line, so 200 lines joined by them fit one page with no line feeds.
    for (const auto &c : cases) {
        const QStringList pages = PrintPageTexts({c.text}, Header);
        QList<int> counts;
        for (const QString &p : pages)
            counts.append(BodyLines(p));
        EXPECT_EQ(counts, c.bodyLineFeeds) << c.name;
    }
    const QStringList two = PrintPageTexts({Lines(60, true)}, Header);
    EXPECT_EQ(Body(two[0]), Lines(60, true));
    EXPECT_EQ(Body(two[1]), "\n");
    const QStringList three = PrintPageTexts({Lines(150)}, Header);
    EXPECT_TRUE(Body(three[2]).startsWith("L121\n"));
    EXPECT_TRUE(Body(three[2]).endsWith("L150\n"));
}

TEST(PrintPages, Page_numbers_run_across_entries_and_each_entry_starts_a_page)
{
    // Entries of 1, 61, 1 and 70 lines give 1, 2, 1 and 2 pages, six in all, numbered 1 to 6; the
    // single-page entries keep their text with no line feed added.
    const QStringList pages = PrintPageTexts({"one page", Lines(61, false, "B"), "last", Lines(70, false, "D")}, Header);
    ASSERT_EQ(pages.size(), 6);
    for (int i = 0; i < pages.size(); ++i)
        EXPECT_TRUE(pages[i].startsWith(Header + "Page " + QString::number(i + 1) + "\n\n\n")) << i;
    EXPECT_EQ(Body(pages[0]), "one page");
    EXPECT_TRUE(Body(pages[1]).startsWith("B1\n"));
    EXPECT_EQ(Body(pages[2]), "B61\n");
    EXPECT_EQ(Body(pages[3]), "last");
    EXPECT_TRUE(Body(pages[4]).startsWith("D1\n"));
    EXPECT_EQ(BodyLines(pages[4]), 60);
    EXPECT_EQ(Body(pages[5]), Lines(70, true, "D").section('\n', 60));
}

TEST(PrintPages, No_entries_make_no_pages)
{
    // An empty entry list yields an empty page list, not a page with only a header.
    EXPECT_TRUE(PrintPageTexts({}, Header).isEmpty());
}

}  // namespace
