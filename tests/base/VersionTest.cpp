/*
 * Checks that ApplicationVersion and its short text both report 6.1.0.
 */
#include "base/Version.h"

#include <gtest/gtest.h>

TEST(Version, comes_from_the_project_version)
{
    const auto v = veltrona::ApplicationVersion();
    EXPECT_EQ(v.major, 6);
    EXPECT_EQ(v.minor, 1);
    EXPECT_EQ(v.revision, 0);
    EXPECT_EQ(veltrona::ShortVersionText(), QStringLiteral("6.1.0"));
}
