/*
 * Checks the help search. HelpSearchKey turns the typed text into a key padded with one blank on
 * each side, and HelpRowText joins a row's five cells in lower case. IsHelpSearchHit decides
 * whether a row matches a key, and MarkHelpSearchHits marks every row of a list. The cases show
 * that a hit needs the key's words with a blank on each side.
 */
#include "help/help_window/HelpSearch.h"

#include "CaseName.h"
#include "PrintTo.h"

#include <gtest/gtest.h>

using namespace veltrona;

namespace {

// The cells are given in the order sort key, list title, category, subject, body.
HelpRow Row(const QString &key, const QString &title, const QString &category, const QString &subject,
            const QString &body)
{
    HelpRow row;
    row.cells = {key, title, category, subject, body};
    return row;
}

// Whitespace, tabs included, is trimmed from both ends and the rest is lowered, with inner blanks
// kept as typed; an empty or blank text gives two blanks.
TEST(HelpSearchKey, is_the_trimmed_lower_case_text_between_two_blanks)
{
    EXPECT_EQ(HelpSearchKey("mean"), " mean ");
    EXPECT_EQ(HelpSearchKey("  MEAN \t"), " mean ");
    EXPECT_EQ(HelpSearchKey("Standard  Deviation"), " standard  deviation ");
    EXPECT_EQ(HelpSearchKey(""), "  ");
    EXPECT_EQ(HelpSearchKey("   "), "  ");
}

TEST(HelpRowText, joins_the_five_cells_with_one_blank_in_lower_case)
{
    EXPECT_EQ(HelpRowText(Row("K", "Title", "Cat", "Sub", "Body Text")), "k title cat sub body text");
    // Five empty cells joined with single blanks give four blanks.
    EXPECT_EQ(HelpRowText(HelpRow{}), "    ");
}

struct HitCase
{
    const char *label;
    const char *typed;
    HelpRow row;
    bool hit;
};

class HelpSearchHits : public ::testing::TestWithParam<HitCase>
{
};

TEST_P(HelpSearchHits, finds_whole_words_between_blanks)
{
    const HitCase &c = GetParam();
    EXPECT_EQ(IsHelpSearchHit(c.row, HelpSearchKey(QString::fromUtf8(c.typed))), c.hit);
}

// The row text has no blank before its first word or after its last, so those words never match.
// The empty field's key of two blanks matches an empty cell or a double blank.
INSTANTIATE_TEST_SUITE_P(
    HelpSearch, HelpSearchHits,
    ::testing::Values(
        HitCase{"between blanks", "mean", Row("k", "T", "c", "s", "the mean of x"), true},
        HitCase{"before punctuation", "mean", Row("k", "T", "c", "s", "the mean, of x"), false},
        HitCase{"inside a longer word", "mean", Row("k", "T", "c", "s", "the means of x"), false},
        HitCase{"at a line end", "mean", Row("k", "T", "c", "s", "the mean\nof x"), false},
        HitCase{"after a tab", "mean", Row("k", "T", "c", "s", "the\tmean of x"), false},
        HitCase{"last word of the body", "mean", Row("k", "T", "c", "s", "the mean"), false},
        HitCase{"first word of the sort key", "mean", Row("mean x", "T", "c", "s", "b"), false},
        HitCase{"typed in capitals", "MEAN", Row("k", "T", "c", "s", "the mean of x"), true},
        HitCase{"typed with blanks around", " mean ", Row("k", "T", "c", "s", "the Mean of x"), true},
        HitCase{"two words with one blank", "standard deviation",
                Row("k", "T", "c", "s", "the standard deviation of x"), true},
        HitCase{"two words with two blanks in the text", "standard deviation",
                Row("k", "T", "c", "s", "the standard  deviation of x"), false},
        HitCase{"a title equal to the word", "mean", Row("k", "Mean", "c", "s", "b"), true},
        HitCase{"a title ending in the word", "mean", Row("k", "Arithmetic Mean", "c", "s", "b"), true},
        HitCase{"words across two cells", "sub body", Row("k", "T", "c", "Sub", "Body text"), true},
        HitCase{"empty field finds an empty cell", "", Row("k", "T", "", "s", "b"), true},
        HitCase{"empty field finds two blanks", "", Row("k", "T", "c", "s", "a  b"), true},
        HitCase{"empty field misses full cells", "", Row("k", "T", "c", "s", "a b"), false}),
    [](const ::testing::TestParamInfo<HitCase> &info) { return veltrona::testing::CaseName(info.param.label); });

// Rows 0 and 2 are hits, because the title of row 0 and the body of row 2 hold the word between
// blanks. Row 1 is not a hit, so its key becomes 1.
TEST(MarkHelpSearchHits, makes_hit_titles_bold_and_puts_1_in_the_other_keys)
{
    QList<HelpRow> rows{Row("a01", "Mean", "c", "s", "b"), Row("a02", "Median", "c", "s", "the middle value"),
                        Row("a03", "Mode", "c", "s", "not the mean value")};
    MarkHelpSearchHits(rows, HelpSearchKey("mean"));
    EXPECT_TRUE(rows[0].titleBold);
    EXPECT_EQ(rows[0].cells[HelpSortKey], "a01");
    EXPECT_FALSE(rows[1].titleBold);
    EXPECT_EQ(rows[1].cells[HelpSortKey], "1");
    EXPECT_TRUE(rows[2].titleBold);
    EXPECT_EQ(rows[2].cells[HelpSortKey], "a03");
}

}  // namespace
