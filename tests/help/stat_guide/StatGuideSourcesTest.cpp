// The written sources of the Stat Guide's pages: the markup they are read
// with, and that every page quotes only what its example's report prints.
#include "GuideExampleReports.h"
#include "GuidePageSource.h"

#include "base/ResourcesFolder.h"
#include "base/SharedState.h"
#include "help/stat_guide/StatGuidePages.h"

#include "CaseName.h"
#include "PrintTo.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <set>

using namespace veltrona;

namespace {

// One row of the markup table: a page source, the block kinds ParseGuidePage must yield in order,
// the texts of every block except report excerpts, and how many errors it must report.
struct MarkupCase
{
    const char *label;
    const char *source;
    std::vector<GuideBlock::Kind> kinds;
    std::vector<const char *> texts;  // of the text blocks, in order
    int errors;
};

class GuideMarkupTable : public ::testing::TestWithParam<MarkupCase>
{
};

TEST_P(GuideMarkupTable, reads_the_blocks_of_a_source)
{
    const MarkupCase &c = GetParam();
    // The page number comes from the file name, so this name's leading "07" must give page 7
    // whatever the source says.
    const GuidePageSource source = ParseGuidePage(QStringLiteral("07-sample.txt"), QString::fromUtf8(c.source));
    EXPECT_EQ(source.page, 7);
    // On a mismatch the parser's messages are printed one per line, so the failure shows which
    // rule fired.
    EXPECT_EQ(source.errors.size(), c.errors) << source.errors.join(QLatin1Char('\n')).toStdString();
    std::vector<GuideBlock::Kind> kinds;
    QStringList texts;
    for (const GuideBlock &block : source.blocks) {
        kinds.push_back(block.kind);
        // ReportLines blocks are left out of the text list, so a case lists fewer texts than
        // kinds: "headings, excerpts and comments" has four kinds but three texts.
        if (block.kind != GuideBlock::ReportLines)
            texts << block.text;
    }
    EXPECT_EQ(kinds, c.kinds);
    QStringList expected;
    for (const char *text : c.texts)
        expected << QString::fromUtf8(text);
    EXPECT_EQ(texts, expected);
}

using K = GuideBlock::Kind;
// Faults still yield blocks. An unclosed backtick stays in the joined text with two errors. The
// two bad excerpt lines give a single ReportLines block between them. A leading "//" line yields
// no block at all.
const MarkupCase kMarkupCases[] = {
    {"a paragraph joins its lines, a blank line ends it",
     "# Title\none\ntwo\n\nthree\n",
     {K::Title, K::Paragraph, K::Paragraph},
     {"Title", "one two", "three"},
     0},
    {"list items continue on indented lines",
     "# Title\n- first\n  more\n- second\nafter\n",
     {K::Title, K::ListItem, K::ListItem, K::Paragraph},
     {"Title", "first more", "second", "after"},
     0},
    {"headings, excerpts and comments",
     "// a note\n# Title\n## Part\n[report 2-5]\ntext\n",
     {K::Title, K::Heading, K::ReportLines, K::Paragraph},
     {"Title", "Part", "text"},
     0},
    {"no title", "text\n", {K::Paragraph}, {"text"}, 1},
    {"a title after the text", "text\n\n# Title\n", {K::Paragraph, K::Title}, {"text", "Title"}, 2},
    {"a quote left open", "# Title\nthe `Mean\nline`\n", {K::Title, K::Paragraph}, {"Title", "the `Mean line`"}, 2},
    {"a quote left open in a list item", "# Title\n- the `Mean\n  line`\n", {K::Title, K::ListItem},
     {"Title", "the `Mean line`"}, 2},
    {"a malformed or empty excerpt", "# Title\n[report 5]\n[report 5-2]\n", {K::Title, K::ReportLines}, {"Title"}, 2},
};

// Each label becomes the generated test's name through CaseName, so a failure names the case it
// came from.
INSTANTIATE_TEST_SUITE_P(Markup, GuideMarkupTable, ::testing::ValuesIn(kMarkupCases),
                         [](const auto &info) { return veltrona::testing::CaseName(info.param.label); });

TEST(GuideMarkup, finds_quotes_and_report_lines)
{
    // A quote is the text between a pair of backticks, kept exactly, trailing space included, as
    // "p < " shows.
    EXPECT_EQ(GuideQuotes(QStringLiteral("the `Count` and `p < ` here")),
              (QStringList{QStringLiteral("Count"), QStringLiteral("p < ")}));
    const QString report = QStringLiteral("a\nb\nc");
    EXPECT_EQ(GuideReportExcerpt(report, 2, 3), (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_TRUE(GuideReportExcerpt(report, 3, 4).isEmpty());
    EXPECT_TRUE(GuideReportExcerpt(report, 0, 1).isEmpty());
    EXPECT_EQ(GuidePageOfFileName(QStringLiteral("21-f-distribution.txt")), 21);
    // A name without a leading number gives -1 rather than a page.
    EXPECT_EQ(GuidePageOfFileName(QStringLiteral("f-distribution.txt")), -1);
}

TEST(GuidePageSubjects, continuation_pages_explain_the_report_of_the_page_before)
{
    EXPECT_EQ(GuidePageSubject(0).procedure, ProcFrequencies);
    // Page 16 continues the OLS page 15 and page 18 the Logistic page 17, so each takes the
    // subject of the page before.
    EXPECT_EQ(GuidePageSubject(16).procedure, ProcOlsRegression);
    EXPECT_EQ(GuidePageSubject(18).procedure, ProcLogisticRegression);
    EXPECT_EQ(GuidePageSubject(26).tool, 3);
    // A page past the last has neither a procedure nor a tool; both read -1.
    EXPECT_EQ(GuidePageSubject(27).procedure, -1);
    EXPECT_EQ(GuidePageSubject(27).tool, -1);
}

// Every page has one source, which reads without fault and quotes only what
// the report of its procedure's or tool's example prints.
TEST(GuidePageSources, quote_only_what_their_example_reports_print)
{
    const QDir folder(QStringLiteral(VELTRONA_GUIDE_SOURCES));
    // VELTRONA_GUIDE_SOURCES is a path fixed at build time. The resources folder is pointed at its
    // parent before any example report is produced.
    SetResourcesFolderOverride(QDir::cleanPath(folder.absoluteFilePath(QStringLiteral(".."))));
    std::set<int> pages;
    // Only .txt files are read, in name order; with zero-padded page numbers that is page order.
    for (const QString &name : folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        SCOPED_TRACE(name.toStdString());
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const GuidePageSource source = ParseGuidePage(name, QString::fromUtf8(file.readAll()));
        EXPECT_TRUE(source.errors.isEmpty()) << source.errors.join(QLatin1Char('\n')).toStdString();
        // insert reports false when two files name the same page.
        EXPECT_TRUE(pages.insert(source.page).second);

        // The faults are checked against the subject's example report, so a continuation page is
        // held to the report of the page it continues.
        const QStringList faults = GuideReportFaults(source, GuideExampleReport(GuidePageSubject(source.page)));
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
    // With the uniqueness check above, these three lines fix how many pages there are and which
    // numbers they start and end at.
    EXPECT_EQ(pages.size(), size_t(StatGuidePageCount));
    EXPECT_EQ(*pages.begin(), 0);
    EXPECT_EQ(*pages.rbegin(), StatGuideLastPage);
}

}  // namespace
