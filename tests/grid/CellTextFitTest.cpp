#include "grid/CellTextFit.h"

#include <gtest/gtest.h>

namespace veltrona {
namespace {

// A cell `width` characters wide, as in a fixed-pitch font.
CellTextFits Chars(int width)
{
    return [width](const QString &text) { return text.size() <= width; };
}

TEST(CellTextFitTest, A_number_wider_than_its_cell_shows_its_value_rounded_never_a_piece_of_it)
{
    struct Case {
        const char *text;
        int width;
        const char *shown;  // nullptr: nothing fits, the view elides
    };
    const Case cases[] = {
        {"12.5000", 7, "12.5000"},                        // fits as it stands
        {"       12.5000", 7, "12.5000"},                 // the padding goes first
        {"123456.7891", 8, "123456.8"},                   // fewer decimals
        {"123456.7891", 6, "123457"},
        {".5000", 3, ".50"},                               // keeps its form without the 0
        {"-.5000", 3, "-.5"},
        {"543209876654320.2000", 12, "5.432099e+14"},     // then exponent form
        {"5.432098766543202e+14", 9, "5.432e+14"},
        {"5.0554602962439005e+29", 12, "5.05546e+29"},
        {"12345678", 7, "1.2e+07"},
        {"0.0000012345", 8, "0.000001"},
        {"0.0000012345", 6, "1e-06"},                     // 0.00000 would read as zero
        {"0.0000", 3, "0.0"},                              // a zero stays a zero
        {"-98765.4321", 7, "-98765"},
        {"-987654321", 8, "-9.9e+08"},
        {"543209876654320.2000", 4, nullptr},
        {"Population Variance", 10, nullptr},             // a word is elided by the view
        {"NaN", 2, nullptr},
    };
    for (const Case &c : cases) {
        const std::optional<QString> shown = FitCellText(QString::fromLatin1(c.text), Chars(c.width));
        if (c.shown == nullptr)
            EXPECT_FALSE(shown.has_value()) << c.text << " in " << c.width;
        else
            EXPECT_EQ(shown.value_or(QStringLiteral("<none>")).toStdString(), c.shown) << c.text << " in " << c.width;
    }
}

}  // namespace
}  // namespace veltrona
