// The help topics and the statistics glossary as shipped: their records are
// well formed, their sort keys keep the lists in title order and put search
// hits first, and every address the link rule cuts out of them opens.
#include "base/MakerWebPages.h"
#include "base/ResourceTexts.h"
#include "help/help_window/HelpLinks.h"
#include "help/help_window/HelpRecords.h"
#include "help/help_window/HelpSearch.h"

#include "PrintTo.h"

#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

using namespace veltrona;

namespace {

// Pairs a shipped file's name with the function that returns its loaded text; the name is used in
// messages and to pick which file must hold addresses.
struct ShippedText
{
    const char *fileName;
    const QString &(*text)();
};

class ShippedHelpText : public ::testing::TestWithParam<ShippedText>
{
protected:
    QString Text() const { return GetParam().text(); }
};

// The records are cut here with plain splits, not ParseHelpRecords, so a sixth field or text after
// the last separator fails instead of being dropped.
TEST_P(ShippedHelpText, has_records_of_five_fields_with_title_subject_and_body)
{
    const QString text = Text();
    ASSERT_FALSE(text.isEmpty()) << GetParam().fileName << " not found in the Resources folder";
    QStringList segments = text.split(HelpRecordSeparator);
    ASSERT_GT(segments.size(), 1);
    // Only whitespace may follow the last separator.
    EXPECT_TRUE(segments.takeLast().trimmed().isEmpty()) << "text after the last record";
    for (const QString &segment : segments) {
        const QStringList fields = segment.split(HelpFieldSeparator);
        ASSERT_EQ(fields.size(), HelpFieldCount) << segment.left(60).toStdString();
        for (int field : {HelpListTitle, HelpSubject, HelpBody})
            EXPECT_FALSE(fields[field].trimmed().isEmpty()) << segment.left(60).toStdString();
        EXPECT_EQ(fields[HelpListTitle], fields[HelpListTitle].trimmed());
    }
}

// Every key must sort before 1 because marking a search puts 1 in the key of each row that is not
// a hit, which lets the hits sort first. Keys must also be unique, and sorting by key must give
// the same order as sorting by title.
TEST_P(ShippedHelpText, sort_keys_come_before_1_and_follow_the_titles)
{
    QList<HelpRow> byTitle = ParseHelpRecords(Text());
    ASSERT_FALSE(byTitle.isEmpty());
    QList<HelpRow> byKey = byTitle;
    SortHelpRows(byTitle, HelpListTitle);
    SortHelpRows(byKey, HelpSortKey);
    QStringList keys;
    for (qsizetype i = 0; i < byTitle.size(); ++i) {
        const QString &key = byTitle[i].cells[HelpSortKey];
        EXPECT_LT(QString::compare(key, QStringLiteral("1")), 0) << key.toStdString();
        EXPECT_FALSE(keys.contains(key)) << "key given twice: " << key.toStdString();
        keys << key;
        EXPECT_EQ(byKey[i].cells[HelpListTitle], byTitle[i].cells[HelpListTitle]) << "row " << i;
    }
}

// Each address LinkStretches finds in a body with either marker is checked. A mail address must
// match the mail pattern. A web address must parse as a strict URL with a web scheme, the host of
// MakerSiteAddress and a path of word segments with an optional file name, and it must pass
// LinkAddress and IsOpenableLinkAddress.
TEST_P(ShippedHelpText, every_address_the_link_rule_cuts_out_is_well_formed)
{
    const QString host = QUrl(MakerSiteAddress).host();
    const QRegularExpression webPath(QStringLiteral("^(/[A-Za-z0-9_-]+)*(/[A-Za-z0-9_-]+\\.[a-z]+)?/?$"));
    const QRegularExpression mail(QStringLiteral("^[A-Za-z0-9._-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+$"));
    int addresses = 0;
    for (const HelpRow &row : ParseHelpRecords(Text())) {
        const QString &body = row.cells[HelpBody];
        for (const char *marker : {"http", "@"}) {
            for (const TextStretch &link : LinkStretches(body, QString::fromLatin1(marker))) {
                const QString address = body.mid(link.start, link.length);
                ++addresses;
                if (address.contains(QLatin1Char('@'))) {
                    EXPECT_TRUE(mail.match(address).hasMatch()) << address.toStdString();
                    continue;
                }
                const QUrl url(address, QUrl::StrictMode);
                EXPECT_TRUE(url.isValid()) << address.toStdString();
                EXPECT_TRUE(url.scheme() == "http" || url.scheme() == "https") << address.toStdString();
                EXPECT_EQ(url.host(), host) << address.toStdString();
                EXPECT_TRUE(webPath.match(url.path()).hasMatch()) << address.toStdString();
                EXPECT_TRUE(IsOpenableLinkAddress(LinkAddress(address))) << address.toStdString();
            }
        }
    }
    // Only the help topics must hold an address; the glossary may hold none.
    if (QString::fromLatin1(GetParam().fileName) == QStringLiteral("Help101kw.txt")) {
        EXPECT_GT(addresses, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Resources, ShippedHelpText,
                         ::testing::Values(ShippedText{"Help101kw.txt", HelpFileText},
                                           ShippedText{"Statnotes.txt", GlossaryFileText}),
                         [](const ::testing::TestParamInfo<ShippedText> &info) {
                             // Names the two instances by their index rather than by file name.
                             return info.index == 0 ? std::string("HelpTopics") : std::string("Glossary");
                         });

// The steps follow a search: sort by title, mark the hits, then sort by key. The hits keep their
// own keys and so come before the rows keyed 1, which makes the leading bold rows the hits.
TEST(ShippedGlossary, a_search_for_variance_lists_its_hits_first)
{
    QList<HelpRow> rows = ParseHelpRecords(GlossaryFileText());
    SortHelpRows(rows, HelpListTitle);
    MarkHelpSearchHits(rows, HelpSearchKey(QStringLiteral("variance")));
    SortHelpRows(rows, HelpSortKey);
    qsizetype hits = 0;
    while (hits < rows.size() && rows[hits].titleBold)
        ++hits;
    EXPECT_GE(hits, 3);
    for (qsizetype i = hits; i < rows.size(); ++i)
        EXPECT_FALSE(rows[i].titleBold) << rows[i].cells[HelpListTitle].toStdString();
    QStringList titles;
    for (qsizetype i = 0; i < hits; ++i)
        titles << rows[i].cells[HelpListTitle];
    EXPECT_TRUE(titles.contains(QStringLiteral("Variance"))) << titles.join(", ").toStdString();
}

}  // namespace
