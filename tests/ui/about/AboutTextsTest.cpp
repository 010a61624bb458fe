/*
 * Checks the About box's texts without a window: the version caption, and how a year is put into a
 * notice.
 */
#include "ui/about/AboutTexts.h"

#include "PrintTo.h"

#include <gtest/gtest.h>

using namespace veltrona;

TEST(AboutTexts, the_version_caption_shows_the_revision_only_when_it_is_not_0)
{
    // Each case pairs a version of three numbers with the caption it should give; the third number
    // is shown only when it is not 0, as in 6.1.2.
    const struct
    {
        AppVersion version;
        const char *caption;
    } cases[] = {{{6, 1, 0}, "Version 6.1"}, {{6, 1, 2}, "Version 6.1.2"}, {{10, 0, 0}, "Version 10.0"}};
    for (const auto &c : cases)
        EXPECT_EQ(AboutVersionCaption(c.version), QString::fromLatin1(c.caption));
}

TEST(AboutTexts, the_year_takes_the_place_of_every_percent_1)
{
    EXPECT_EQ(NoticeWithYear(QStringLiteral("(c) %1 Maker, %1"), 2031), QStringLiteral("(c) 2031 Maker, 2031"));
    // A notice with no %1 comes back unchanged.
    EXPECT_EQ(NoticeWithYear(QStringLiteral("(c) 2015 Maker"), 2031), QStringLiteral("(c) 2015 Maker"));
    // The program's own notice names its year and is shown as it stands.
    EXPECT_EQ(NoticeWithYear(AboutNotice, 2031), AboutNotice);
    EXPECT_TRUE(AboutNotice.contains(QStringLiteral("2015")));
}
