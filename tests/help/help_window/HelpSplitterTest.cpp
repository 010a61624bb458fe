#include "help/help_window/HelpSplitter.h"

#include <gtest/gtest.h>

using namespace veltrona;

namespace {

// The window as it opens: list at 0, 193 wide; body text at 216; 739 wide.
constexpr int ListLeft = 0;
constexpr int TextLeft = 216;
constexpr int Width = 739;

TEST(SplitterStep, at_250_places_list_text_separator_and_marks)
{
    // After a step at 240 the text starts at 250.
    const auto step = SplitterStep(250, 197, ListLeft, 250, Width);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->listWidth, 250);
    EXPECT_EQ(step->textLeft, 260);
    EXPECT_EQ(step->textWidth, 479);
    EXPECT_EQ(step->separatorLeft, 250);
    EXPECT_EQ(step->separatorWidth, 489);
    EXPECT_EQ(step->splitterMark, 252);
    EXPECT_EQ(step->widthRightOfPointer, 489);
}

TEST(SplitterStep, needs_a_move_of_2_and_stays_within_reach_of_the_text)
{
    EXPECT_FALSE(SplitterStep(198, 197, ListLeft, TextLeft, Width)) << "a move of 1";
    EXPECT_FALSE(SplitterStep(197, 197, ListLeft, TextLeft, Width));
    EXPECT_FALSE(SplitterStep(196, 197, ListLeft, TextLeft, Width));
    EXPECT_TRUE(SplitterStep(199, 197, ListLeft, TextLeft, Width));
    EXPECT_TRUE(SplitterStep(195, 197, ListLeft, TextLeft, Width));
    EXPECT_FALSE(SplitterStep(226, 197, ListLeft, TextLeft, Width)) << "216 + 10 is out of reach";
    EXPECT_TRUE(SplitterStep(225, 197, ListLeft, TextLeft, Width));
}

TEST(SplitterStep, keeps_the_pointer_within_the_window_so_no_width_goes_negative)
{
    const auto left = SplitterStep(-40, 197, ListLeft, TextLeft, Width);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->listWidth, 0);
    EXPECT_EQ(left->textLeft, 10);
    EXPECT_EQ(left->textWidth, 729);

    // The text already near the right edge: a step far past it stops at W - 10.
    const auto right = SplitterStep(5000, 700, ListLeft, 5000, Width);
    ASSERT_TRUE(right);
    EXPECT_EQ(right->listWidth, 729);
    EXPECT_EQ(right->textLeft, 739);
    EXPECT_EQ(right->textWidth, 0);
    EXPECT_EQ(right->separatorWidth, 10);
    EXPECT_EQ(right->widthRightOfPointer, 10);
}

TEST(ShowsSplitterCursor, from_the_list_edge_to_6_past_the_mark)
{
    // List right edge 193, mark 195: x from 194 to 200.
    EXPECT_FALSE(ShowsSplitterCursor(193, 193, 195));
    for (int x = 194; x <= 200; ++x)
        EXPECT_TRUE(ShowsSplitterCursor(x, 193, 195)) << x;
    EXPECT_FALSE(ShowsSplitterCursor(201, 193, 195));
}

}  // namespace
