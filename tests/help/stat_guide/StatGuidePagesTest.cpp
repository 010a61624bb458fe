/*
 * Checks the stat guide's page lookup and scrolling arithmetic against fixed expectations. A
 * parameterized table builds openings for the statistical tools page, the decision tools page or
 * the output viewer and passes each through StatGuideOpeningPage. When a page comes back, it also
 * checks that page's picture file and button state. Plain tests walk the procedure and popup-item
 * mappings in order, confirm that pages 16 and 18 link to nothing, and pin the bar, wheel and
 * arrow-key offsets, including their clamps.
 */
#include "help/stat_guide/StatGuidePages.h"

#include "base/SharedState.h"

#include "CaseName.h"
#include "PrintTo.h"

#include <gtest/gtest.h>

#include <optional>

using namespace veltrona;

namespace {

// Expected result where a lookup finds no page; it is compared directly with the optional that the
// lookup functions return.
constexpr std::optional<int> NoPage = std::nullopt;

struct OpeningCase
{
    // Readable case label, turned into the test name by CaseName.
    const char *label;
    StatGuideOpening opening;
    // Expected page; when it is empty, the picture and button fields are not checked.
    std::optional<int> page;
    const char *pictureFile;  // of the page, when there is one
    StatGuideButtons buttons; // what the page leaves enabled
};

class StatGuideOpeningTable : public ::testing::TestWithParam<OpeningCase>
{
};

TEST_P(StatGuideOpeningTable, chooses_the_page_of_what_the_main_window_shows)
{
    const OpeningCase &c = GetParam();
    const std::optional<int> page = StatGuideOpeningPage(c.opening);
    ASSERT_EQ(page, c.page);
    // A picture and buttons exist only for a page, so a case with no page stops after the page
    // check.
    if (!page)
        return;
    EXPECT_EQ(StatGuidePictureFile(*page), QString::fromLatin1(c.pictureFile));
    EXPECT_EQ(StatGuideButtonsFor(*page), c.buttons);
}

// Statistical tools openings vary only the procedure, with tool 0 and no title.
StatGuideOpening Procedure(int id) { return {PageStatisticalTools, id, 0, {}}; }
// Decision tools openings vary only the tool, with the procedure fixed at Frequencies.
StatGuideOpening Tool(int id) { return {PageDecisionTools, ProcFrequencies, id, {}}; }
// Output viewer openings keep the same procedure and tool, so the cases show that the title alone
// picks the page: Log("Frequencies") gives 0 while Log("Chi-Square") gives 8.
StatGuideOpening Log(const char *title) { return {PageOutputViewer, ProcFrequencies, 3, QString::fromLatin1(title)}; }

// Button pairs are back first and forward second, so page 0 lacks back and page 26 lacks forward.
constexpr StatGuideButtons Both{true, true};
constexpr StatGuideButtons NoBack{false, true};
constexpr StatGuideButtons NoForward{true, false};

// Picture names don't always follow the page number: page 21 uses SB22.png and page 22 uses
// SB21.png. Unknown tools 4 and -1 fall back to page 0. Log titles match regardless of case but
// must match whole, so a trailing blank, the prefix "Chi", an added " - Error" or an empty title
// finds no page.
INSTANTIATE_TEST_SUITE_P(
    StatGuide, StatGuideOpeningTable,
    ::testing::Values(
        OpeningCase{"Frequencies", Procedure(ProcFrequencies), 0, "SB0a.png", NoBack},
        OpeningCase{"Descriptives", Procedure(ProcDescriptives), 1, "SB1.png", Both},
        OpeningCase{"OLS", Procedure(ProcOlsRegression), 15, "SB15.png", Both},
        OpeningCase{"Logistic", Procedure(ProcLogisticRegression), 17, "SB17.png", Both},
        OpeningCase{"F distribution", Procedure(ProcFDistribution), 21, "SB22.png", Both},
        OpeningCase{"Chi Square distribution", Procedure(ProcChiSquareDistribution), 22, "SB21.png", Both},
        OpeningCase{"Decision Table", Tool(ToolDecisionTable), 23, "DM1.png", Both},
        OpeningCase{"Price Elasticity tool", Tool(ToolPriceElasticity), 26, "DM4.png", NoForward},
        OpeningCase{"tool 4", Tool(4), 0, "SB0a.png", NoBack},
        OpeningCase{"tool -1", Tool(-1), 0, "SB0a.png", NoBack},
        OpeningCase{"log Chi-Square", Log("Chi-Square"), 8, "SB8.png", Both},
        OpeningCase{"log chi-square", Log("chi-square"), 8, "SB8.png", Both},
        OpeningCase{"log Chi-Square Distribution", Log("Chi-Square Distribution"), 22, "SB21.png", Both},
        OpeningCase{"log PRICE ELASTICITY", Log("PRICE ELASTICITY"), 26, "DM4.png", NoForward},
        OpeningCase{"log Frequencies", Log("Frequencies"), 0, "SB0a.png", NoBack},
        OpeningCase{"log error entry", Log("Descriptives - Error"), NoPage, "", Both},
        OpeningCase{"log title with a blank after it", Log("OLS "), NoPage, "", Both},
        OpeningCase{"log part of a title", Log("Chi"), NoPage, "", Both},
        OpeningCase{"no log entry selected", Log(""), NoPage, "", Both}),
    [](const ::testing::TestParamInfo<OpeningCase> &info) { return veltrona::testing::CaseName(info.param.label); });

TEST(StatGuidePages, every_procedure_leads_to_its_own_page_in_list_order)
{
    // Frequencies heads the list; the continuation pages follow OLS and
    // Logistic.
    for (int p = 0; p < ProcedureCount; ++p) {
        // Procedures 0 to 14 land on pages 1 to 15, and procedure 15 lands on 17, skipping page
        // 16. Procedures 16 to 19 land on 19 to 22, skipping 18, so 16 gives 19. Any later
        // procedure lands on page 0, and since page 0 names one procedure, only one such number
        // can pass.
        const int expected = p <= 14 ? p + 1 : p == 15 ? 17 : p <= 19 ? p + 3 : 0;
        EXPECT_EQ(StatGuidePageOfProcedure(p), expected) << p;
        EXPECT_EQ(StatGuidePages[expected].procedure, p) << p;
    }
    // Procedure 21 is also expected on page 0, without the check that page 0 names it.
    EXPECT_EQ(StatGuidePageOfProcedure(21), 0);
}

TEST(StatGuidePages, every_popup_item_leads_to_the_page_titled_like_it)
{
    const std::array<QString, StatGuidePopupItemCount> items = StatGuidePopupItems();
    const QStringList expectedItems = {
        "Frequencies", "Descriptives", "Weighted Mean", "Standardized Score", "Mean CI", "Proportion CI",
        "Accuracy", "Goodness of Fit", "Chi-Square", "z-test 1-Sample", "z-test 2-Sample", "t-test 1-Sample",
        "t-test 2-Sample", "ANOVA", "Correlation", "OLS", "Logistic", "z-Distribution", "t-Distribution",
        "F-Distribution", "Chi-Square Distribution", "Decision Table", "Queuing", "Constant Dollars",
        "Price Elasticity"};
    for (int i = 0; i < StatGuidePopupItemCount; ++i) {
        EXPECT_EQ(items[i], expectedItems[i]) << i;
        // Items 0 to 15 share their page number and item 16, Logistic, skips to 17. Later items
        // shift by two past pages 16 and 18, so item 24, Price Elasticity, reaches 26.
        const int expected = i <= 15 ? i : i == 16 ? 17 : i + 2;
        EXPECT_EQ(StatGuidePageOfPopupItem(i), expected) << i;
        // Each item text is also the log title that finds the page.
        EXPECT_EQ(StatGuidePageOfLogTitle(items[i]), expected) << i;
    }
    // Indexes outside the 25 items give no page rather than a fallback.
    EXPECT_EQ(StatGuidePageOfPopupItem(-1), NoPage);
    EXPECT_EQ(StatGuidePageOfPopupItem(25), NoPage);
}

TEST(StatGuidePages, the_continuation_pages_are_reached_only_by_stepping)
{
    for (int page : {16, 18}) {
        EXPECT_EQ(StatGuidePages[page].popupItem, NoStatGuideLink);
        EXPECT_EQ(StatGuidePages[page].procedure, NoStatGuideLink);
        EXPECT_EQ(StatGuidePages[page].tool, NoStatGuideLink);
        // Continuation pictures follow the page number, so page 16 uses SB16.png.
        EXPECT_EQ(StatGuidePictureFile(page), QStringLiteral("SB%1.png").arg(page));
    }
    // Page 27 lies past the last page, 26, and has no picture.
    EXPECT_EQ(StatGuidePictureFile(27), QString());
}

TEST(StatGuidePages, the_page_buttons_stop_at_the_first_and_last_page)
{
    EXPECT_EQ(StatGuideButtonsFor(0), NoBack);
    EXPECT_EQ(StatGuideButtonsFor(1), Both);
    EXPECT_EQ(StatGuideButtonsFor(25), Both);
    EXPECT_EQ(StatGuideButtonsFor(26), NoForward);
}

TEST(StatGuideScrolling, the_bar_moves_the_page_eight_pixels_a_line_but_shows_its_top_4_lower)
{
    // Bar value 0 gives -4, while other values give -8 per value, so 20 gives -160 and 70 gives
    // -560.
    EXPECT_EQ(StatGuideBarOffset(0), -4);
    EXPECT_EQ(StatGuideBarOffset(1), -8);
    EXPECT_EQ(StatGuideBarOffset(20), -160);
    EXPECT_EQ(StatGuideBarOffset(70), -560);
}

TEST(StatGuideScrolling, the_wheel_moves_three_pixels_a_notch_within_its_limits)
{
    // Each notch moves 3 pixels down, so -4 with one notch gives -7, and the offset is held
    // between -4 and -550.
    EXPECT_EQ(StatGuideWheelOffset(-4, 1), -7);
    EXPECT_EQ(StatGuideWheelOffset(-4, -1), -4);
    EXPECT_EQ(StatGuideWheelOffset(-100, -2), -94);
    EXPECT_EQ(StatGuideWheelOffset(-4, 1000), -550);
    // Notch counts at the int limits must clamp to the stops rather than overflow when scaled by
    // 3.
    EXPECT_EQ(StatGuideWheelOffset(-4, 2147483647), -550);
    EXPECT_EQ(StatGuideWheelOffset(-550, -2147483647 - 1), -4);
    // From the bar's end the wheel comes back within its own stop.
    EXPECT_EQ(StatGuideWheelOffset(-560, 1), -550);
}

TEST(StatGuideScrolling, the_bar_follows_the_wheel_to_the_line_that_holds_the_offset)
{
    // The bar value is the whole number of 8-pixel lines in the offset: -7 gives 0, -8 gives 1,
    // and -550 gives 68 since 550/8 is 68.75.
    EXPECT_EQ(StatGuideBarValueOfOffset(-4), 0);
    EXPECT_EQ(StatGuideBarValueOfOffset(-7), 0);
    EXPECT_EQ(StatGuideBarValueOfOffset(-8), 1);
    EXPECT_EQ(StatGuideBarValueOfOffset(-550), 68);
}

TEST(StatGuideScrolling, an_arrow_key_moves_the_bar_one_line_within_its_range)
{
    // With true the value rises by one and with false it falls by one, held within 0 to 70.
    EXPECT_EQ(StatGuideArrowBarValue(0, false), 0);
    EXPECT_EQ(StatGuideArrowBarValue(0, true), 1);
    EXPECT_EQ(StatGuideArrowBarValue(5, false), 4);
    EXPECT_EQ(StatGuideArrowBarValue(70, true), 70);
}

}  // namespace
