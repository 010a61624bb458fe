/*
 * Checks three pure pieces of the update check: which of two version strings counts as newer,
 * which text a page's title tags give, and how recording the running version or a check's page
 * changes the state that Updates() returns. The first two are parameterised, one case per row,
 * each named from its label. The last two tests share that state, and the second ends with
 * Program().Reset() so that nothing it recorded reaches later tests.
 */
#include "ui/update/UpdateCheck.h"

#include "app/ProgramState.h"
#include "ui/update/UpdateState.h"
#include "CaseName.h"
#include "PrintTo.h"

#include <gtest/gtest.h>

using namespace veltrona;

namespace {

struct VersionCase
{
    // Readable case description, turned into the gtest case name by CaseName.
    const char *label;
    const char *running;
    const char *latest;
    // Expected result of IsNewerVersion(running, latest), that is, whether latest is newer.
    bool newer;
};

class VersionComparison : public ::testing::TestWithParam<VersionCase>
{
};

TEST_P(VersionComparison, compares_three_parts_as_numbers)
{
    const VersionCase &c = GetParam();
    EXPECT_EQ(IsNewerVersion(QString::fromLatin1(c.running), QString::fromLatin1(c.latest)), c.newer);
}

INSTANTIATE_TEST_SUITE_P(
    Update, VersionComparison,
    ::testing::Values(VersionCase{"3.9 against 3.10", "3.9", "3.10", true},
                      VersionCase{"3.1 against 3.1", "3.1", "3.1", false},
                      VersionCase{"3.1 against 3.1.1", "3.1", "3.1.1", true},
                      VersionCase{"3.1 against 4", "3.1", "4", true},
                      VersionCase{"3.1 against 3", "3.1", "3", false},
                      VersionCase{"6.1 against the older 5.9", "6.1", "5.9", false},
                      VersionCase{"3.1.2 against 3.1.2.7", "3.1.2", "3.1.2.7", false},
                      VersionCase{"3.1 against an empty title", "3.1", "", false}),
    [](const ::testing::TestParamInfo<VersionCase> &info) { return veltrona::testing::CaseName(info.param.label); });

struct TitleCase
{
    const char *label;
    const char *page;
    // nullopt means the page has no usable title pair. An empty QString means the tags are there
    // with nothing between them, and the two must stay distinct.
    std::optional<QString> title;
};

class TitleOfPage : public ::testing::TestWithParam<TitleCase>
{
};

TEST_P(TitleOfPage, is_the_text_between_the_title_tags)
{
    const TitleCase &c = GetParam();
    EXPECT_EQ(PageTitle(QString::fromLatin1(c.page)), c.title);
}

// Tag case is ignored. A closing tag that is missing, or that comes before the opening one, gives
// no title at all.
INSTANTIATE_TEST_SUITE_P(
    Update, TitleOfPage,
    ::testing::Values(
        TitleCase{"lower case", "<html><head><title>6.2</title></head></html>", QStringLiteral("6.2")},
        TitleCase{"any letter case", "<HTML><HEAD><Title>6.2.1</TITLE></HEAD>", QStringLiteral("6.2.1")},
        TitleCase{"empty title", "<title></title>", QString()},
        TitleCase{"no title", "<html><body>6.2</body></html>", std::nullopt},
        TitleCase{"no closing tag", "<title>6.2</head>", std::nullopt},
        TitleCase{"closing tag before the title", "</title>6.2<title>", std::nullopt},
        TitleCase{"empty page", "", std::nullopt}),
    [](const ::testing::TestParamInfo<TitleCase> &info) { return veltrona::testing::CaseName(info.param.label); });

}  // namespace

TEST(UpdateCheck, the_current_version_caption_leaves_out_a_revision_of_0)
{
    // A revision of 0 is dropped both from the returned caption and from AppVersionText. A nonzero
    // revision is kept in both.
    EXPECT_EQ(RecordRunningVersion({3, 1, 0}), QStringLiteral("Current Version 3.1"));
    EXPECT_EQ(Updates().AppVersionText, QStringLiteral("3.1"));
    EXPECT_EQ(RecordRunningVersion({3, 1, 2}), QStringLiteral("Current Version 3.1.2"));
    EXPECT_EQ(Updates().AppVersionText, QStringLiteral("3.1.2"));
}

TEST(UpdateCheck, a_titled_page_is_recorded_and_a_later_check_without_a_title_keeps_it)
{
    EXPECT_EQ(RecordUpdateCheck({6, 1, 0}, QStringLiteral("<title>6.2</title>")),
              UpdateCheckOutcome::UpdateAvailable);
    // The running version's parts also leave out the zero revision, giving two parts and not
    // three.
    EXPECT_EQ(Updates().AppVersionParts, QStringList({"6", "1"}));
    EXPECT_EQ(Updates().LatestVersionText, QStringLiteral("6.2"));
    EXPECT_EQ(Updates().LatestVersionParts, QStringList({"6", "2"}));
    EXPECT_TRUE(Updates().UpdateAvailable);

    // A failed request or a page without a title teaches nothing.
    for (const QString &page : {QString(), QStringLiteral("<html>Not Found</html>")}) {
        // An empty page stands for a failed request. It and a titleless 404 body both return
        // Failed and leave the stored latest version and flag as they were.
        EXPECT_EQ(RecordUpdateCheck({6, 1, 0}, page), UpdateCheckOutcome::Failed);
        EXPECT_EQ(Updates().LatestVersionText, QStringLiteral("6.2"));
        EXPECT_TRUE(Updates().UpdateAvailable);
    }

    // A title equal to the running version clears UpdateAvailable.
    EXPECT_EQ(RecordUpdateCheck({6, 1, 0}, QStringLiteral("<title>6.1</title>")), UpdateCheckOutcome::NoUpdate);
    EXPECT_FALSE(Updates().UpdateAvailable);

    // Reset empties every update field checked here, so the tests that follow in this binary start
    // from a blank update state.
    Program().Reset();
    EXPECT_TRUE(Updates().LatestVersionText.isEmpty());
    EXPECT_TRUE(Updates().AppVersionParts.isEmpty());
    EXPECT_FALSE(Updates().UpdateAvailable);
}
