/*
 * Tests the number text routines: which texts read as numbers and to what value, how the Latin-1
 * and padded word-at-a-time readers compare with the full reader, and how FormatMask handles
 * placeholders, separators, sign and rounding. It also covers PlainFixedText's quick fixed form
 * and FormatGeneral's shortest and digit-limited forms. Rounding is checked on chosen ties and
 * against ExactlyRounded, which rounds each value's exact decimal expansion as text, over many
 * random values. The padded reader is compared bit for bit over fixed cases and random short
 * texts.
 */
#include "base/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace veltrona {
namespace {

// Non-finite inputs, for which the formatters must write their fixed texts "NaN", "Inf" and
// "-Inf".
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(NumericText, PlainDecimalNotationIsNumeric)
{
    // Surrounding blanks, tabs and line ends are allowed, and a point may have digits on one side
    // only.
    const struct {
        const char *text;
        double value;
    } cases[] = {
        {"0", 0.0},           {"42", 42.0},          {"-3.25", -3.25},     {"+7", 7.0},
        {".5", 0.5},          {"-.5", -0.5},         {"5.", 5.0},          {"007", 7.0},
        {"1e3", 1000.0},      {"2.5E-2", 0.025},     {"-1.5e+02", -150.0}, {"  12  ", 12.0},
        {"\t3.5\r\n", 3.5},   {"1e308", 1e308},      {"0.1", 0.1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_TRUE(IsNumericText(text));
        EXPECT_EQ(TextToNumber(text), c.value);
        double value = -99.0;
        EXPECT_TRUE(TryTextToNumber(text, value));
        EXPECT_EQ(value, c.value);
    }
}

TEST(NumericText, EverythingElseIsRefusedAndReadsAsZero)
{
    // Refused: digit groupings, currency and percent signs, lone signs or points, unfinished
    // exponents, hexadecimal, words for infinities and NaN, full-width digits, and exponents that
    // overflow or underflow to zero.
    const char *cases[] = {
        "",      "   ",    "abc",    "12abc",  "1 000", "1,000", "1,5",   "$5",   "5%",
        ".",     "-",      "+",      "+-1",    "--1",   "1e",    "1e+",   "e5",   "1.2.3",
        "nan",   "NaN",    "inf",    "-inf",   "Infinity", "0x10", "0x1p3", "1e999", "-1e999",
        "1e-999", "1_000", "１２",
    };
    for (const char *c : cases) {
        const QString text = QString::fromUtf8(c);
        SCOPED_TRACE(c);
        EXPECT_FALSE(IsNumericText(text));
        EXPECT_EQ(TextToNumber(text), 0.0);
        // On refusal TryTextToNumber leaves its output untouched, which the surviving -99 shows.
        double value = -99.0;
        EXPECT_FALSE(TryTextToNumber(text, value));
        EXPECT_EQ(value, -99.0);
    }
}

TEST(NumericText, LongTextsAreReadInFull)
{
    // Three hundred zeros after the point, then "1" and "1e300": 10^-301 times 10^300 gives 0.1,
    // so no digit may be cut off before the exponent is applied.
    const QString longZeros = QStringLiteral("0.") + QString(300, u'0') + QStringLiteral("1e300");
    EXPECT_TRUE(IsNumericText(longZeros));
    EXPECT_DOUBLE_EQ(TextToNumber(longZeros), 1e-1);
}

// The cell store keeps most texts as Latin-1 bytes: they must read exactly as
// the same text in UTF-16 does, on both sides of the short path for texts of
// at most 19 digits and powers of ten up to 22.
TEST(NumericText, LatinOneBytesReadAsTheSameText)
{
    // Halfway cases round to even: 2^53 + 1 falls back to 2^53, while 2^53 + 3 goes up to 2^53 +
    // 4. "0e999" is numeric because zero stays zero at any exponent, and bytes above 127 are
    // refused.
    const struct {
        const char *text;
        bool numeric;
        double value;
    } cases[] = {
        {"25011.250", true, 25011.25},
        {"-0", true, -0.0},
        {"9007199254740992", true, 9007199254740992.0},
        {"9007199254740993", true, 9007199254740992.0},  // halfway: to even
        {"9007199254740995", true, 9007199254740996.0},
        {"1234567890123456789", true, 1234567890123456789.0},
        {"12345678901234567890123", true, 12345678901234567890123.0},
        {"1e22", true, 1e22},
        {"1e23", true, 1e23},
        {"3e-22", true, 3e-22},
        {"0.000000000000000000000000001", true, 1e-27},
        {"2.2250738585072011e-308", true, 2.2250738585072011e-308},
        {"1.7976931348623157e308", true, 1.7976931348623157e308},
        {"1e999", false, 0.0},
        {"0e999", true, 0.0},
        {"1.5e", false, 0.0},
        {"caf\xe9", false, 0.0},
        {"\xbd", false, 0.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const QLatin1StringView bytes(c.text);
        double fromBytes = -99.0;
        double fromText = -99.0;
        EXPECT_EQ(TryTextToNumber(bytes, fromBytes), c.numeric);
        EXPECT_EQ(TryTextToNumber(QStringView(QString(bytes)), fromText), c.numeric);
        if (c.numeric) {
            EXPECT_EQ(fromBytes, c.value);
            // signbit tells -0 from 0, which compare equal.
            EXPECT_EQ(std::signbit(fromBytes), std::signbit(c.value));
        }
        // Refused texts are compared too; both outputs must still hold the -99 they started with.
        EXPECT_EQ(fromBytes, fromText);
    }
}

// The word-at-a-time reading of short Latin-1 texts must give the full
// reading's answer, to the bit, for every text, whatever bytes follow the
// text in its buffer.
void ExpectPaddedReadingMatches(const std::string &text, char filler)
{
    // Filler bytes after the text's length let a reader that loads whole words see past the end;
    // its result must not depend on them.
    std::string buffer = text + std::string(PaddedTextReach, filler);
    const QLatin1StringView bytes(buffer.data(), qsizetype(text.size()));
    double full = -99.0;
    double padded = -99.0;
    const bool fullNumeric = TryTextToNumber(bytes, full);
    ASSERT_EQ(TryPaddedTextToNumber(bytes, padded), fullNumeric) << '"' << text << "\" then " << filler;
    // memcmp compares bits, so -0 against 0 counts as a mismatch where == would not.
    ASSERT_EQ(std::memcmp(&padded, &full, sizeof full), 0) << '"' << text << "\" then " << filler << ": " << padded
                                                            << " against " << full;
}

TEST(NumericText, ShortTextsReadAWordAtATimeAsInFull)
{
    // Cases around eight digits, the empty text, lone and doubled signs and points, exponents,
    // blanks, separators and bytes above 127.
    const char *cases[] = {
        "",         "0",         "-0",        "+0",         "7",          "-7",        "12345678",
        "99999999", "00000000",  "1234567.",  ".1234567",   "-1234567",   "+1234567",  "-.5",
        "+.5",      "12.",       "-12.3456",  "0.1",        "0.3",        "2.675",     "9.999999",
        "0.000001", "123456789", "1.2345678", "-12345678",  ".",          "-",         "+",
        "-.",       "..",        "1..2",      "1.2.3",      ".5.",        "+-1",       "-+1",
        "--1",      "1e5",       "1E5",       " 12",        "12 ",        "1 2",       "1,5",
        "1/2",      "1:2",       "/",         ":",          "\xb9",       "1\xb2",     "12\t",
    };
    for (const char *text : cases) {
        // The fillers include a digit, a point and a sign, any of which would extend the number if
        // it were read as part of the text, plus a zero byte and a letter.
        for (char filler : {'9', '.', '\0', '-', 'x'})
            ExpectPaddedReadingMatches(text, filler);
    }
    // Random texts of up to nine characters over digits, signs, points and
    // their neighbours in the character table.
    std::mt19937 random(20240614);
    const std::string alphabet = "0123456789012345.-+e /:";
    for (int i = 0; i < 200000; ++i) {
        // Lengths run from 0 to 9; the digits 0 to 5 appear twice in the alphabet, which makes
        // digits the most frequent characters.
        std::string text(random() % 10, ' ');
        for (char &c : text)
            c = alphabet[random() % alphabet.size()];
        ExpectPaddedReadingMatches(text, char(random() % 256));
    }
}

struct MaskCase {
    const char *mask;
    double value;
    const char *expected;
};

void ExpectMasks(const MaskCase *begin, const MaskCase *end)
{
    for (const MaskCase *c = begin; c != end; ++c) {
        SCOPED_TRACE(testing::Message() << '"' << c->mask << "\" of " << c->value);
        EXPECT_EQ(FormatMask(c->value, QString::fromLatin1(c->mask)), QString::fromLatin1(c->expected));
    }
}

TEST(FormatMask, DigitPlacesSignAndPoint)
{
    // '0' always prints a digit and '#' only a needed one. A leading '-' allows a minus sign, and
    // without it the magnitude is printed. Integer digits beyond the mask's places are still
    // printed.
    const MaskCase cases[] = {
        {"-0", 12345.0, "12345"},  // the integer part is printed in full
        {"-0", -12345.4, "-12345"},
        {"0", 7.0, "7"},
        {"-0.00", -0.25, "-0.25"},
        {"0.00", -3.14159, "3.14"},  // no "-" in the mask: the magnitude
        {"0.0000", 0.0, "0.0000"},
        {"-#.0000", 0.5, ".5000"},
        {"-#.0000", -1.25, "-1.2500"},
        {"-#.0000", 12345.6, "12345.6000"},
        {"######.000", 0.5, ".500"},
        {"######.000", 0.0, ".000"},
        {"######.000", -1.5, "1.500"},
        {"-#0.00", -0.5, "-0.50"},
        {"##0.0", 215.303, "215.3"},
        {"000.000", 5.5, "005.500"},
        {"00.000", 123.4567, "123.457"},
        {"000.0000", -1.0, "001.0000"},
        {"-############.000", 0.5, ".500"},
        {"-############.000", -12.3456, "-12.346"},
        {"-0", 1e20, "100000000000000000000"},
    };
    ExpectMasks(std::begin(cases), std::end(cases));
}

TEST(FormatMask, ThousandsSeparators)
{
    // A ',' groups the integer digits by threes across the whole integer part, and other
    // characters such as '$' are copied. Rounding can add a group, as when 999.999 becomes
    // "1,000.00".
    const MaskCase cases[] = {
        {"-##,##0.00", 1234.5, "1,234.50"},
        {"-##,##0.00", -1234567.891, "-1,234,567.89"},
        {"-##,##0.00", 0.25, "0.25"},
        {"-##,##0.00", 999.999, "1,000.00"},
        {"-##,##0.00", 100.0, "100.00"},
        {"-##,##0", 42.0, "42"},
        {"-##,##0", -999999.5, "-1,000,000"},
        {"-##,##0.0", 123456.78, "123,456.8"},
        {"-##,##0.000", -0.5, "-0.500"},
        {"-##,##0.0000", 9876.54321, "9,876.5432"},
        {"##,##0", 1234567.0, "1,234,567"},
        {"##,##0", 0.0, "0"},
        {"##,##0", -1234.0, "1,234"},
        {"##,##0.00", 0.25, "0.25"},
        {"##,##0.00000", 1234.123456, "1,234.12346"},
        {"$###,###,##0.00", 80000.0, "$80,000.00"},
        {"$###,###,##0.00", 1234567890.125, "$1,234,567,890.13"},
    };
    ExpectMasks(std::begin(cases), std::end(cases));
}

TEST(FormatMask, ExactTiesGoAwayFromZeroOtherValuesByTheirExactValue)
{
    // Rounding goes by the stored binary value: a value exactly halfway goes away from zero, while
    // literals stored just below halfway round down.
    const MaskCase cases[] = {
        {"-0", 2.5, "3"},
        {"-0", -2.5, "-3"},
        {"-0", 0.5, "1"},
        {"-0", 1.5, "2"},
        {"-0", 999.5, "1000"},  // the carry runs through every digit
        {"##,##0", 999.5, "1,000"},
        {"0.00", 0.125, "0.13"},
        {"-0.00", -0.125, "-0.13"},
        {"0.00", 0.375, "0.38"},
        {"0.0", 9.75, "9.8"},
        {"0.0", 9.95, "9.9"},     // stored as 9.9499999999999992...
        {"0.00", 2.675, "2.67"},  // stored as 2.67499999999999982...
        {"0.00", 1.005, "1.00"},  // stored as 1.00499999999999989...
        {"0.00", 0.9999, "1.00"},
        {"-#.0000", 0.99995, "1.0000"},  // stored just above the halfway point
    };
    ExpectMasks(std::begin(cases), std::end(cases));
}

// Values whose scaled digits stay below 10^18 are rounded in integer
// arithmetic, the others by the library's exact conversion: both must give
// the digits of the exact value, ties away from zero.
TEST(FormatMask, RoundingIsExactOnBothSidesOfTheIntegerPath)
{
    // 2^-17 has 17 decimals ending in 5: cut to 16 places it is a tie and rounds up, and at 17
    // places it prints exactly. -5e-324 rounds to zero and loses its sign.
    const MaskCase cases[] = {
        {"0", 123456789012345678.0, "123456789012345680"},
        {"0", 1e18, "1000000000000000000"},
        {"0.00", 9999999999999998.0, "9999999999999998.00"},
        {"0.00", 1e16, "10000000000000000.00"},
        {"0.0000000000000000", 0.1, "0.1000000000000000"},
        {"0.0000000000000000", 0.0000076293945312500, "0.0000076293945313"},  // 2^-17, a tie
        {"0.00000000000000000", 0.0000076293945312500, "0.00000762939453125"},
        {"-0.00", -5e-324, "0.00"},
        {"0.000", 1.0005, "1.000"},  // stored as 1.000499999999999945...
        {"0.000", 1.0625, "1.063"},  // exactly halfway
    };
    ExpectMasks(std::begin(cases), std::end(cases));
}

TEST(FormatMask, NegativeValueRoundingToZeroPrintsNoSign)
{
    // The sign follows the rounded digits, so -0.0 also prints as "0".
    const MaskCase cases[] = {
        {"-0.00", -0.001, "0.00"},
        {"-0", -0.4, "0"},
        {"-0", -0.0, "0"},
        {"-##,##0.00", -0.004, "0.00"},
        {"-0.00", -0.005, "-0.01"},  // -0.005 is stored just beyond the halfway point
    };
    ExpectMasks(std::begin(cases), std::end(cases));
}

TEST(FormatMask, MaskThatWouldPrintNothingPrintsZero)
{
    // When no digit would show, a single "0" is printed. A point appears only if a decimal digit
    // follows it, so 0.1256 gives ".13" and -2.0 gives "-2".
    const MaskCase cases[] = {
        {"-############", 0.0, "0"},
        {"-############", 0.4, "0"},
        {"-############", -0.6, "-1"},
        {"-######.##", 0.001, "0"},
        {"-######.#######", 2.5, "2.5"},
        {"-######.#######", -2.0, "-2"},  // no point when no decimal digit shows
        {"-######.##", 0.1256, ".13"},
        {"#", 0.0, "0"},
    };
    ExpectMasks(std::begin(cases), std::end(cases));
}

TEST(FormatMask, NotANumberAndInfinitiesHaveOneTextEach)
{
    // Infinities and NaN ignore the mask's digits. A mask without '-' still drops the sign of
    // -Inf, as it does for finite values, while an empty mask keeps "-Inf".
    const struct {
        const char *mask;
        double value;
        const char *expected;
    } cases[] = {
        {"-0.00", NaN, "NaN"},  {"-0.00", Inf, "Inf"},         {"-0.00", -Inf, "-Inf"},
        {"######.000", -Inf, "Inf"}, {"-##,##0", -Inf, "-Inf"}, {"", NaN, "NaN"},
        {"", -Inf, "-Inf"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(FormatMask(c.value, QString::fromLatin1(c.mask)), QString::fromLatin1(c.expected));
    }
    EXPECT_EQ(FormatGeneral(NaN), QStringLiteral("NaN"));
    EXPECT_EQ(FormatGeneral(Inf), QStringLiteral("Inf"));
    EXPECT_EQ(FormatGeneral(-Inf), QStringLiteral("-Inf"));
    // The formatters write these texts, yet the readers refuse them, so they never read back as
    // numbers.
    for (const char *text : {"NaN", "Inf", "-Inf"})
        EXPECT_FALSE(IsNumericText(QString::fromLatin1(text))) << text;
}

TEST(FormatMask, EmptyMaskUsesTheGeneralFormat)
{
    EXPECT_EQ(FormatMask(0.1, QString()), QStringLiteral("0.1"));
    EXPECT_EQ(FormatMask(-1234.5, QString()), QStringLiteral("-1234.5"));
}

TEST(FormatMask, ExtremeValuesAndManyDecimalsStayInBounds)
{
    const double largest = std::numeric_limits<double>::max();
    const QString manyDecimals = QStringLiteral("-0.") + QString(150, u'0');
    const QString big = FormatMask(-largest, manyDecimals);
    EXPECT_TRUE(big.startsWith(QStringLiteral("-17976931348623157")));
    // One sign, 309 integer digits for a value near 1.8e308, one point and 100 decimals.
    EXPECT_EQ(big.size(), 1 + 309 + 1 + 100);  // decimal places stop at 100
    const QString tiny = FormatMask(std::numeric_limits<double>::denorm_min(), manyDecimals);
    EXPECT_EQ(tiny, QStringLiteral("0.") + QString(100, u'0'));
    // The 309 integer digits form 103 groups of three, which adds 102 commas.
    EXPECT_EQ(FormatMask(-largest, QStringLiteral("-##,##0")).size(), 1 + 309 + 102);
}

// The quick fixed form must write exactly what the mask "-0.00..." writes,
// and refuse what it cannot hold, leaving those values to the mask.
TEST(PlainFixedText, WritesWhatThePlainMaskWritesAndRefusesTheRest)
{
    // The values sit around ties, decimals stored just below halfway, subnormals, and sizes from
    // 10^15 to 10^18 where the quick form starts to refuse.
    const double values[] = {
        0.0, -0.0, 0.5, -0.5, 2.5, 0.125, -0.125, 2.675, 1.005, 0.99995, -0.004, -0.005, 5e-324,
        -5e-324, 123.456789, 99.99999999, 0.1, 1e15, 1e16 - 2, 4503599627370495.5, 9999999999999998.0,
        123456789012345678.0, 99.99999999999999, 12345.678901234567,
    };
    for (int decimals = 0; decimals <= 16; ++decimals) {
        const QString mask = decimals == 0 ? QStringLiteral("-0") : QStringLiteral("-0.") + QString(decimals, u'0');
        for (const double value : values) {
            SCOPED_TRACE(testing::Message() << value << " with " << decimals << " decimals");
            PlainFixedText fixed;
            // A refusal must leave Length at zero, and the check accepts refusals only once the
            // scaled value reaches 10^17.
            if (!fixed.Prepare(value, decimals)) {
                EXPECT_EQ(fixed.Length(), 0);
                // Refused only when the scaled value would pass 10^18.
                EXPECT_GE(std::fabs(value) * std::pow(10.0, decimals), 1e17);
                continue;
            }
            // The buffer starts as '?', so any unit that Write leaves unset shows up in the
            // comparison.
            std::u16string units(size_t(fixed.Length()), u'?');
            fixed.Write(units.data());
            EXPECT_EQ(QString::fromStdU16String(units), FormatMask(value, mask));
        }
    }
    PlainFixedText fixed;
    for (const double value : {NaN, Inf, -Inf})
        EXPECT_FALSE(fixed.Prepare(value, 2));
    // Decimal counts outside 0 to 16 are refused.
    EXPECT_FALSE(fixed.Prepare(1.0, -1));
    EXPECT_FALSE(fixed.Prepare(1.0, 17));
}

// The value rounded to `places` decimals from its exact decimal expansion
// (every Double has a finite one), ties away from zero: worked on the digits
// as text, independently of the formatter's integer arithmetic.
std::string ExactlyRounded(double value, int places)
{
    char buffer[1200];
    // With 1100 fixed decimals to_chars writes the full expansion; a double needs at most 1074
    // decimals, so the digit after the kept places always exists.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, 1100).ptr;
    std::string digits(buffer, end);
    const size_t point = digits.find('.');
    std::string kept = digits.substr(0, point) + digits.substr(point + 1, size_t(places));
    // Only the first dropped digit is tested; with the exact expansion, a '5' there means at least
    // halfway, so ties go away from zero.
    if (digits[point + 1 + size_t(places)] >= '5') {
        int i = int(kept.size()) - 1;
        // Trailing nines turn into zeros until a digit can be raised; if every digit was a nine, a
        // '1' goes in front, as 999.5 becomes 1000.
        for (; i >= 0 && kept[size_t(i)] == '9'; --i)
            kept[size_t(i)] = '0';
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[size_t(i)];
    }
    if (places > 0)
        kept.insert(kept.end() - places, '.');
    // A result made only of zeros and a point gets no '-', matching FormatMask's unsigned zero.
    const bool zero = kept.find_first_not_of("0.") == std::string::npos;
    return (value < 0 && !zero ? "-" : "") + kept;
}

// Figures of up to three decimals between 2^-11 and 2^31 are rounded in 64
// bits, the others in 128: both by the exact value, across the edges of the
// short range as well.
TEST(FormatMask, FixedFiguresRoundByTheExactValueOnEverySideOfTheShortRange)
{
    std::mt19937_64 random(20261212);
    std::uniform_int_distribution<int> exponents(-16, 36);
    std::uniform_real_distribution<double> fractions(1.0, 2.0);
    // Fixed values lie on both sides of 2^-11 and 2^31, plus ties such as 0.0625 at three places
    // and 2147483647.5 at none.
    std::vector<double> values = {std::ldexp(1.0, -11), std::nextafter(std::ldexp(1.0, -11), 0.0),
                                  std::ldexp(1.0, 31), std::nextafter(std::ldexp(1.0, 31), 0.0),
                                  2147483647.5, 0.0625, 0.0005, 0.00048828125, 999.9995, 0.0};
    for (int i = 0; i < 20000; ++i) {
        // Magnitudes run from 2^-16 to just under 2^37, so random values also cross both edges.
        double value = std::ldexp(fractions(random), exponents(random));
        // Every fourth value a tie or near one: a few binary places only.
        if (i % 4 == 0)
            value = std::ldexp(std::round(std::ldexp(value, 12)), -12);
        values.push_back(i % 2 == 0 ? value : -value);
    }
    for (int places = 0; places <= 5; ++places) {
        const QString mask = places == 0 ? QStringLiteral("-0") : QStringLiteral("-0.") + QString(places, u'0');
        for (const double value : values) {
            ASSERT_EQ(FormatMask(value, mask).toStdString(), ExactlyRounded(value, places))
                << value << " with " << places << " decimals";
        }
    }
}

TEST(FormatGeneral, ShortestDigitsPlainInTheMiddleRangeExponentOutside)
{
    // Plain notation is used from 0.00001 up to below 10^15; outside that range an exponent with a
    // sign and at least two digits appears, and -0 prints as "0".
    const struct {
        double value;
        const char *expected;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {123456.789, "123456.789"},
        {12345678901.5, "12345678901.5"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1e+15"},
        {1e20, "1e+20"},
        {-1.5e300, "-1.5e+300"},
        {0.00001, "0.00001"},
        {0.000001, "1e-06"},
        {1.0 / 3.0, "0.3333333333333333"},
        {0.1 + 0.2, "0.30000000000000004"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatGeneral(c.value), QString::fromLatin1(c.expected));
    }
}

TEST(FormatGeneral, AtMostTheDigitsAsked)
{
    // 2e12 + 2^-12 needs more than 15 digits, so at 15 its fraction rounds away. At 17 digits the
    // 16-digit shortest form of 1/3 is kept as it is.
    const struct {
        double value;
        int maxDigits;
        const char *expected;
    } cases[] = {
        // Shortest forms of 15 digits or fewer are kept.
        {123456.789, 15, "123456.789"},
        {123456789012345.0, 15, "123456789012345"},
        {-1.5e300, 15, "-1.5e+300"},
        {0.1, 15, "0.1"},
        // Longer ones are rounded, trailing zeros dropped.
        {0.1 + 0.2, 15, "0.3"},
        {1.0 / 3.0, 15, "0.333333333333333"},
        {2e12 + 0x1p-12, 15, "2000000000000"},
        {-2.0 / 3.0 * 1e-7, 15, "-6.66666666666667e-08"},
        // A carry into the next power of ten.
        {999999999999999.9, 15, "1e+15"},
        {0.99999999999999989, 15, "1"},
        {1.0 / 3.0, 3, "0.333"},
        {1.0 / 3.0, 17, "0.3333333333333333"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatGeneral(c.value, c.maxDigits), QString::fromLatin1(c.expected));
    }
}

TEST(FormatGeneral, ReadsBackAsTheSameNumber)
{
    // The values reach from the largest double to the smallest subnormal, so FormatGeneral must
    // write enough digits for an exact read-back at both ends.
    const double values[] = {0.1, -2.5, 1.0 / 3.0, 6.02214076e23, -1.602176634e-19, 1e-300,
                             std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                             123456789.123456789, 98765.4321};
    for (double v : values) {
        const QString text = FormatGeneral(v);
        SCOPED_TRACE(text.toStdString());
        ASSERT_TRUE(IsNumericText(text));
        EXPECT_EQ(TextToNumber(text), v);
    }
}

}  // namespace
}  // namespace veltrona
