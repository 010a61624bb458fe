#include "stats/Distributions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

namespace veltrona {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kFourDecimals = 0.00005;

// Seconds a call takes; the guarded inputs must come back at once.
double SecondsFor(const std::function<void()> &call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(LogGamma, matches_known_values_to_four_decimals)
{
    const struct { double x, expected; } cases[] = {
        {0.5, 0.5724}, {1, 0.0}, {2, 0.0}, {5, 3.1781}, {10, 12.8018}, {50, 144.5657},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(LogGamma(c.x), c.expected, kFourDecimals) << "x " << c.x;
}

TEST(IncompleteBeta, matches_known_values_and_is_exact_at_the_ends)
{
    const struct { double a, b, x, expected; } cases[] = {
        {2, 3, 0.4, 0.5248}, {1, 1, 0.3, 0.3000}, {10, 2, 0.9, 0.6974},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(IncompleteBeta(c.a, c.b, c.x), c.expected, kFourDecimals) << c.a << ", " << c.b << ", " << c.x;
    EXPECT_EQ(IncompleteBeta(5, 5, 0), 0.0);
    EXPECT_EQ(IncompleteBeta(5, 5, 1), 1.0);
    EXPECT_TRUE(std::isnan(IncompleteBeta(5, 5, 1.5)));
}

TEST(FUpperTailP, matches_tabled_critical_values)
{
    const struct { double df1, df2, f, expected; } cases[] = {
        {1, 10, 4.965, 0.0500}, {2, 10, 4.103, 0.0500}, {3, 20, 3.098, 0.0500},
        {5, 5, 1, 0.5000},      {4, 30, 1.5, 0.2272},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(FUpperTailP(c.df1, c.df2, c.f), c.expected, kFourDecimals) << c.df1 << ", " << c.df2 << ", " << c.f;
    EXPECT_EQ(FUpperTailP(2, 10, 0), 1.0);
    EXPECT_EQ(FUpperTailP(2, 10, kInf), 0.0);
    EXPECT_TRUE(std::isnan(FUpperTailP(2, 10, -1)));
}

TEST(ChiSquareUpperTailP, matches_tabled_values)
{
    const struct { int df; double x, expected; } cases[] = {
        {1, 3.841, 0.0500}, {2, 5.991, 0.0500}, {10, 18.307, 0.0500},
        {2, 2, 0.3679},     {4, 1, 0.9098},     {1, 0.5, 0.4795},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(ChiSquareUpperTailP(c.df, c.x), c.expected, kFourDecimals) << c.df << ", " << c.x;
    // A tiny tail keeps its digits (mpmath: 1.5239706048321052e-23), and one
    // below the smallest normal double is 0.
    EXPECT_NEAR(ChiSquareUpperTailP(1, 100), 1.5239706048321052e-23, 1e-35);
    EXPECT_EQ(ChiSquareUpperTailP(1, 1500), 0.0);
}

TEST(ChiSquareUpperTailP, gives_exactly_one_for_a_statistic_of_zero_at_every_df)
{
    for (int df : {-3, 0, 1, 5, 1000})
        EXPECT_EQ(ChiSquareUpperTailP(df, 0), 1.0) << "df " << df;
}

TEST(ChiSquareUpperTailP, returns_at_once_where_the_series_would_overflow)
{
    // Far above df the tail lies below the smallest normal double; a plain
    // series for the lower tail would overflow here (x near 1,424 at df 1)
    // before its leading factor underflows (near 1,497).
    double worst = 0.0;
    const double seconds = SecondsFor([&] {
        for (double x = 1400; x <= 1510; x += 0.5)
            worst = std::max(worst, std::fabs(ChiSquareUpperTailP(1, x)));
        worst = std::max(worst, std::fabs(ChiSquareUpperTailP(10, 1500)));
    });
    EXPECT_LT(worst, 1e-6);  // far below the 4 decimals shown
    EXPECT_LT(seconds, 2.0);
    EXPECT_EQ(ChiSquareUpperTailP(1, 1450), 0.0);
}

TEST(ChiSquareUpperTailP, defines_results_outside_the_domain)
{
    EXPECT_EQ(ChiSquareUpperTailP(1, kInf), 0.0);
    EXPECT_EQ(ChiSquareUpperTailP(30, kInf), 0.0);
    EXPECT_TRUE(std::isnan(ChiSquareUpperTailP(1, kNaN)));
    EXPECT_TRUE(std::isnan(ChiSquareUpperTailP(1, -2)));
    EXPECT_TRUE(std::isnan(ChiSquareUpperTailP(0, 3)));
    EXPECT_TRUE(std::isnan(ChiSquareUpperTailP(-2, 3)));  // a zero denominator in the series
}

TEST(ChiSquareUpperTailP, is_one_when_x_lies_far_below_a_large_df)
{
    // The leading factor underflows here although the tail is all but 1.
    EXPECT_EQ(ChiSquareUpperTailP(5000, 10), 1.0);
    EXPECT_NEAR(ChiSquareUpperTailP(5000, 5000), 0.4973, 0.0001);
}

TEST(NormalTwoTailedP, matches_the_normal_table_on_both_formulas)
{
    const struct { double z, expected; } cases[] = {
        {1, 0.3173},     {1.28, 0.2005},   {1.2800001, 0.2005}, {1.645, 0.1000},
        {1.96, 0.0500},  {-1.96, 0.0500},  {2.576, 0.0100},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(NormalTwoTailedP(c.z), c.expected, kFourDecimals) << "z " << c.z;
    EXPECT_EQ(NormalTwoTailedP(0), 1.0);
    EXPECT_NEAR(NormalTwoTailedP(12.7), 5.9e-37, 0.1e-37);
    EXPECT_EQ(NormalTwoTailedP(12.71), 0.0);
    EXPECT_EQ(NormalTwoTailedP(-kInf), 0.0);
    EXPECT_TRUE(std::isnan(NormalTwoTailedP(kNaN)));
}

TEST(TTwoTailedP, matches_the_t_table_for_odd_and_even_df)
{
    const struct { double df, t, expected; } cases[] = {
        {1, 1, 0.5000},     {2, 2, 0.1835},       {3, 1.5, 0.2306},     {7, 1, 0.3506},
        {10, 2.228, 0.0500}, {10, -2.228, 0.0500}, {1, 12.706, 0.0500}, {100, 1.984, 0.0500},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(TTwoTailedP(c.df, c.t), c.expected, kFourDecimals) << c.df << ", " << c.t;
    EXPECT_EQ(TTwoTailedP(6, 0), 1.0);
}

TEST(TTwoTailedP, uses_the_incomplete_beta_form_for_fractional_df)
{
    // Exact two-tailed values of Student's t with df 1.5 and 10.5.
    EXPECT_NEAR(TTwoTailedP(1.5, 2), 0.2241883304, 1e-8);
    EXPECT_NEAR(TTwoTailedP(10.5, 2), 0.0720338002, 1e-8);
    EXPECT_NEAR(TTwoTailedP(10.5, -2), 0.0720338002, 1e-8);
    // It lies between its whole neighbours.
    EXPECT_GT(TTwoTailedP(10.5, 2), TTwoTailedP(11, 2));
    EXPECT_LT(TTwoTailedP(10.5, 2), TTwoTailedP(10, 2));
}

TEST(TTwoTailedP, stays_cheap_and_accurate_at_huge_df)
{
    double p = 0.0;
    const double seconds = SecondsFor([&] { p = TTwoTailedP(1e12, 2); });
    EXPECT_LT(seconds, 1.0);
    EXPECT_NEAR(p, NormalTwoTailedP(2), 5e-7);
    // Exact two-tailed values, and the forms agree where one takes over.
    const struct { double df, t, expected; } cases[] = {
        {1e6, 2, 0.0455005338513}, {1e6 + 0.5, 2, 0.0455005338513}, {1e6 + 1, 3, 0.0026998625414},
        {1e9, 2, 0.0455002641663}, {1e9 + 1, 2, 0.0455002641663},   {1e14, 3, 0.0026997960633},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(TTwoTailedP(c.df, c.t), c.expected, 2e-9) << c.df << ", " << c.t;
}

struct TCase {
    const char *label;
    double df;
    double t;
    double expected;
};

void PrintTo(const TCase &c, std::ostream *os)
{
    *os << c.label;
}

class TTwoTailedReference : public ::testing::TestWithParam<TCase> {};

TEST_P(TTwoTailedReference, matches_the_reference_to_1e_12_relative)
{
    const TCase &c = GetParam();
    const double p = TTwoTailedP(c.df, c.t);
    if (c.expected >= 1e-300) {
        EXPECT_LE(std::fabs(p - c.expected), 1e-12 * c.expected) << "got " << p << ", expected " << c.expected;
    } else {
        EXPECT_GE(p, 0.0);
        EXPECT_LE(p, 1e-300);
    }
}

// I_x(df/2, ½) at x = df / (df + t²) with mpmath 1.3: betainc(df/2, ½, 0, x)
// where x <= ½, else 1 − betainc(½, df/2, 0, 1 − x) with the working
// precision raised by the digits the subtraction cancels (40 digits plus
// log10 df plus those); cut to 17 digits. Both small and whole df (the
// series), fractional df, df far beyond the series and tiny df.
INSTANTIATE_TEST_SUITE_P(Distributions, TTwoTailedReference, ::testing::Values(
    TCase{"df1_t1em8", 1, 1e-8, 0.99999999363380228},
    TCase{"df3_t0p5", 3, 0.5, 0.65144796484815099},
    TCase{"df5_t10", 5, 10, 0.00017094757574296359},
    TCase{"df7_tm1", 7, -1, 0.35061666282020753},
    TCase{"df30_t2p5", 30, 2.5, 0.018115649068066694},
    TCase{"df101_t1p96", 101, 1.96, 0.052751249508782371},
    TCase{"df199_t3", 199, 3, 0.0030448267251061726},
    TCase{"df200_t100", 200, 100, 9.9568435904535527e-173},
    TCase{"df201_t2", 201, 2, 0.046846439926963092},
    TCase{"df250_tm1p2849", 250, -1.2849, 0.20001641906680504},
    TCase{"df999_t37", 999, 37, 1.99537683062631e-189},
    TCase{"df1000_t20", 1000, 20, 4.0622884995247713e-75},
    TCase{"df12345p5_t3", 12345.5, 3, 0.0027051836940020219},
    TCase{"df1e5_t2", 1e5, 2, 0.045502963457506463},
    TCase{"df1e6p1_t30", 1e6 + 1, 30, 1.2020091797113766e-197},
    TCase{"df1e7_t1p96", 1e7, 1.96, 0.049995818025314192},
    TCase{"df999999999_t5", 999999999, 5, 5.7330324039516294e-7},
    TCase{"df2e12_t1p96", 2e12, 1.96, 0.049995790296579517},
    TCase{"df2e12_t37", 2e12, 37, 1.145114513162777e-299},
    TCase{"df1e14_t10", 1e14, 10, 1.5239706048709629e-23},
    TCase{"df1e77_t2", 1e77, 2, 0.045500263896358414},
    TCase{"df1e77_t8", 1e77, 8, 1.2441921148543568e-15},
    TCase{"df1e300_t5", 1e300, 5, 5.7330314375838782e-7},
    TCase{"df0p5_t2", 0.5, 2, 0.44551489018313123},
    TCase{"df1em10_t1em8", 1e-10, 1e-8, 0.9999999999999},
    TCase{"df1em81_t1", 1e-81, 1, 1.0},
    TCase{"df1em81_t1e160", 1e-81, 1e160, 1.0},
    TCase{"df1em300_t1e300", 1e-300, 1e300, 1.0},
    TCase{"df3_t1e150", 3, 1e150, 0.0}),  // 2.2e-450
    [](const ::testing::TestParamInfo<TCase> &info) { return std::string(info.param.label); });

TEST(TTwoTailedP, defines_results_for_infinite_and_missing_arguments)
{
    EXPECT_EQ(TTwoTailedP(5, kInf), 0.0);
    EXPECT_EQ(TTwoTailedP(5.5, -kInf), 0.0);
    EXPECT_DOUBLE_EQ(TTwoTailedP(kInf, 1.96), std::erfc(1.96 / std::sqrt(2.0)));
    for (double df : {kNaN, 0.0, -1.0, -kInf})
        EXPECT_TRUE(std::isnan(TTwoTailedP(df, 2))) << "df " << df;
    EXPECT_TRUE(std::isnan(TTwoTailedP(5, kNaN)));
}

// A computed tail against its reference: within 1e-10 relative where the
// reference is at least 1e-300, and at most 1e-300 (never negative) below.
void ExpectTail(double actual, double expected)
{
    if (expected >= 1e-300) {
        EXPECT_LE(std::fabs(actual - expected), 1e-10 * expected) << "got " << actual << ", expected " << expected;
    } else {
        EXPECT_GE(actual, 0.0);
        EXPECT_LE(actual, 1e-300);
    }
}

struct ChiSquareCase {
    const char *label;
    int df;
    double x;
    double expected;
};

void PrintTo(const ChiSquareCase &c, std::ostream *os)
{
    *os << c.label;
}

class ChiSquareUpperTailReference : public ::testing::TestWithParam<ChiSquareCase> {};

TEST_P(ChiSquareUpperTailReference, matches_the_reference)
{
    const ChiSquareCase &c = GetParam();
    const double p = ChiSquareUpperTailP(c.df, c.x);
    ExpectTail(p, c.expected);
    // The stated accuracy: 1e-12 relative or 1e-15 absolute.
    EXPECT_TRUE(std::fabs(p - c.expected) <= 1e-12 * c.expected || std::fabs(p - c.expected) <= 1e-15)
        << "got " << p << ", expected " << c.expected;
}

// Q(df/2, x/2) from mpmath 1.2 (gammainc, 50 digits), cut to 17 digits. Tails
// below 1e-300 are written as 0 with their value in the comment.
INSTANTIATE_TEST_SUITE_P(Distributions, ChiSquareUpperTailReference, ::testing::Values(
    ChiSquareCase{"df1_x0p001", 1, 0.001, 0.97477287936996039},
    ChiSquareCase{"df1_x0p5", 1, 0.5, 0.47950012218695346},
    ChiSquareCase{"df1_x1", 1, 1, 0.31731050786291410},
    ChiSquareCase{"df1_x3p841", 1, 3.841, 0.050013683763956699},
    ChiSquareCase{"df1_x10", 1, 10, 0.0015654022580025497},
    ChiSquareCase{"df1_x100", 1, 100, 1.5239706048321052e-23},
    ChiSquareCase{"df1_x700", 1, 700, 2.9902269751246203e-154},
    ChiSquareCase{"df2_x0p02", 2, 0.02, 0.99004983374916805},
    ChiSquareCase{"df2_x1", 2, 1, 0.60653065971263342},
    ChiSquareCase{"df2_x2", 2, 2, 0.36787944117144232},
    ChiSquareCase{"df2_x5p991", 2, 5.991, 0.050011615026579090},
    ChiSquareCase{"df2_x20", 2, 20, 4.5399929762484852e-5},
    ChiSquareCase{"df2_x200", 2, 200, 3.7200759760208360e-44},
    ChiSquareCase{"df10_x0p1", 10, 0.1, 0.99999999750204866},
    ChiSquareCase{"df10_x5", 10, 5, 0.89117801891415124},
    ChiSquareCase{"df10_x10", 10, 10, 0.44049328506521241},
    ChiSquareCase{"df10_x18p307", 10, 18.307, 0.050000589091398120},
    ChiSquareCase{"df10_x50", 10, 50, 2.6690834249044956e-7},
    ChiSquareCase{"df10_x100", 10, 100, 5.4497019829205293e-17},
    ChiSquareCase{"df10_x400", 10, 400, 9.4132919911834761e-80},
    ChiSquareCase{"df200_x2", 200, 2, 1.0000000000000000},
    ChiSquareCase{"df200_x100", 200, 100, 0.99999999967999347},
    ChiSquareCase{"df200_x180", 200, 180, 0.84177901081356983},
    ChiSquareCase{"df200_x200", 200, 200, 0.48670120172085134},
    ChiSquareCase{"df200_x234", 200, 234, 0.049973377638439065},
    ChiSquareCase{"df200_x300", 200, 300, 5.9245403354839158e-6},
    ChiSquareCase{"df200_x1000", 200, 1000, 1.5008794119250894e-106},
    ChiSquareCase{"df200_x2000", 200, 2000, 6.0358275296312782e-294},
    ChiSquareCase{"df2000_x20", 2000, 20, 1.0000000000000000},
    ChiSquareCase{"df2000_x1000", 2000, 1000, 1.0000000000000000},
    ChiSquareCase{"df2000_x1900", 2000, 1900, 0.94494531376926197},
    ChiSquareCase{"df2000_x2000", 2000, 2000, 0.49579475581978449},
    ChiSquareCase{"df2000_x2104p8", 2000, 2104.8, 0.050560805644219356},
    ChiSquareCase{"df2000_x2400", 2000, 2400, 1.2881606086281433e-9},
    ChiSquareCase{"df2000_x4000", 2000, 4000, 6.8473494596147532e-136},
    ChiSquareCase{"df2000_x20000", 2000, 20000, 0.0},  // 3.14e-2912
    ChiSquareCase{"df1e5_x1000", 100000, 1000, 1.0000000000000000},
    ChiSquareCase{"df1e5_x50000", 100000, 50000, 1.0000000000000000},
    ChiSquareCase{"df1e5_x99000", 100000, 99000, 0.98752168436191720},
    ChiSquareCase{"df1e5_x1e5", 100000, 100000, 0.49940529189520669},
    ChiSquareCase{"df1e5_x101000", 100000, 101000, 0.012868840377233670},
    ChiSquareCase{"df1e5_x103000", 100000, 103000, 1.5289130117302352e-11},
    ChiSquareCase{"df1e5_x110000", 100000, 110000, 2.5841772471796376e-104},
    ChiSquareCase{"df1e5_x1e6", 100000, 1000000, 0.0},  // 6.03e-145437
    // Large df near the centre, where the series and the continued fraction
    // would take O(√df) steps: the integral of the gamma density in 40-digit
    // arithmetic (mpmath 1.3 quad), cut to 17 digits.
    ChiSquareCase{"df2e5_x2e5", 200000, 200000, 0.49957947788963482},
    ChiSquareCase{"df2e6_x1997172", 2000000, 1997172, 0.92136801832534173},
    ChiSquareCase{"df2e7_x20030000", 20000000, 20030000, 1.0625307916318843e-6},
    ChiSquareCase{"df1e9_x1e9", 1000000000, 1e9, 0.49999405291961276},
    ChiSquareCase{"df1e9_x1000044721p36", 1000000000, 1000044721.35955, 0.15865525385078408},
    ChiSquareCase{"dfmax_xdf", 2147483647, 2147483647, 0.49999594174926253},
    ChiSquareCase{"dfmax_x2147811327", 2147483647, 2147811326.9999237, 2.8701472863699553e-7},
    ChiSquareCase{"df4e5_x3e5", 400000, 300000, 1.0},
    ChiSquareCase{"df4e5_x6e5", 400000, 600000, 0.0}),  // 1.14e-8214
    [](const ::testing::TestParamInfo<ChiSquareCase> &info) { return std::string(info.param.label); });

struct FCase {
    const char *label;
    double df1;
    double df2;
    double f;
    double expected;
};

void PrintTo(const FCase &c, std::ostream *os)
{
    *os << c.label;
}

class FUpperTailReference : public ::testing::TestWithParam<FCase> {};

TEST_P(FUpperTailReference, matches_the_reference_to_1e_10_relative)
{
    const FCase &c = GetParam();
    ExpectTail(FUpperTailP(c.df1, c.df2, c.f), c.expected);
}

// I_x(df2/2, df1/2) at x = df2 / (df2 + df1·f) in 50-digit arithmetic with
// mpmath 1.2 (the incomplete beta continued fraction with mpmath's loggamma),
// checked against mpmath's betainc where that converges and against its quad
// of the beta density elsewhere; cut to 17 digits.
INSTANTIATE_TEST_SUITE_P(Distributions, FUpperTailReference, ::testing::Values(
    FCase{"df1_1_f1", 1, 1, 1.0, 0.50000000000000000},
    FCase{"df1_1_f161p4476", 1, 1, 161.4476, 0.050000005983092066},
    FCase{"df1_1_f1e6", 1, 1, 1000000.0, 0.00063661956016111788},
    FCase{"df1_10_f0p01", 1, 10, 0.01, 0.92232071856440832},
    FCase{"df1_10_f4p965", 1, 10, 4.965, 0.049992443857365074},
    FCase{"df1_10_f1000", 1, 10, 1000, 2.3512191643196085e-11},
    FCase{"df5_5_f1", 5, 5, 1.0, 0.50000000000000000},
    FCase{"df5_5_f5p05", 5, 5, 5.05, 0.050006256524899827},
    FCase{"df5_5_f10000", 5, 5, 10000.0, 5.4305490022799848e-10},
    FCase{"df10_200_f0p3", 10, 200, 0.3, 0.98054201731178021},
    FCase{"df10_200_f1p5", 10, 200, 1.5, 0.14143592479879329},
    FCase{"df10_200_f10", 10, 200, 10, 1.5136306435378243e-13},
    FCase{"df200_10_f0p5", 200, 10, 0.5, 0.96496482034491802},
    FCase{"df200_10_f2p5", 200, 10, 2.5, 0.054439506292210219},
    FCase{"df1000_1000_f0p9", 1000, 1000, 0.9, 0.95205307481365506},
    FCase{"df1000_1000_f1p1", 1000, 1000, 1.1, 0.065991926286882412},
    FCase{"df1000_1000_f1p5", 1000, 1000, 1.5, 8.4245036989361141e-11},
    FCase{"df3_1e5_f2p6", 3, 100000.0, 2.6, 0.050337079010994585},
    FCase{"df3_1e5_f40", 3, 100000.0, 40, 7.9946889882122343e-26},
    FCase{"df1_1e7_f3p84", 1, 10000000.0, 3.84, 0.050043548984821765},
    FCase{"df1_1e7_f20", 1, 10000000.0, 20, 7.7443014804651312e-6},
    FCase{"df1_1e7_f100", 1, 10000000.0, 100, 1.5243592290273756e-23},
    FCase{"df10_1e7_f0p5", 10, 10000000.0, 0.5, 0.89117796881346293},
    FCase{"df10_1e7_f1p83", 10, 10000000.0, 1.83, 0.050109207597864260},
    FCase{"df10_1e7_f10", 10, 10000000.0, 10, 5.4508573381711041e-17},
    FCase{"df1e7_10_f0p5", 10000000.0, 10, 0.5, 0.97074719842316660},
    FCase{"df1e7_10_f2", 10000000.0, 10, 2, 0.10882203118653707},
    FCase{"df1000_1e7_f0p95", 1000.0, 10000000.0, 0.95, 0.86911285383294764},
    FCase{"df1000_1e7_f1p05", 1000.0, 10000000.0, 1.05, 0.13248672063380189},
    FCase{"df1000_1e7_f1p3", 1000.0, 10000000.0, 1.3, 3.8987991964118274e-10},
    FCase{"df1e7_1000_f0p95", 10000000.0, 1000.0, 0.95, 0.87932595199065199},
    FCase{"df1e7_1000_f1p05", 10000000.0, 1000.0, 1.05, 0.14294904342450855},
    FCase{"df1e5_1e5_f1", 100000.0, 100000.0, 1.0, 0.50000000000000000},
    FCase{"df1e5_1e5_f1p02", 100000.0, 100000.0, 1.02, 0.00087095139440336141},
    FCase{"df1e5_1e5_f1p1", 100000.0, 100000.0, 1.1, 1.3353309369690859e-51},
    FCase{"df1e7_1e7_f0p999", 10000000.0, 10000000.0, 0.999, 0.94316720766138029},
    FCase{"df1e7_1e7_f1", 10000000.0, 10000000.0, 1.0, 0.50000000000000000},
    FCase{"df1e7_1e7_f1p001", 10000000.0, 10000000.0, 1.001, 0.057013514704199588},
    FCase{"df1e7_1e7_f1p003", 10000000.0, 10000000.0, 1.003, 1.0881984912206066e-6},
    FCase{"df1e7_1e7_f1p01", 10000000.0, 10000000.0, 1.01, 4.5052311343245164e-56},
    FCase{"df1e7_1e7_f1p1", 10000000.0, 10000000.0, 1.1, 0.0}),  // 7.21e-4933
    [](const ::testing::TestParamInfo<FCase> &info) { return std::string(info.param.label); });

// Degrees of freedom from 1e-3 to 1e300 on either side and F from 1e-300 to
// 1e300: one df far beyond the other, where it counts as infinite only if
// its share of the spread of F is lost in rounding; F near 1 with both df
// huge; tails whose x = df2/(df2 + df1·F) lies within a rounding of 0 or 1.
// The integral of the density of ln F from ln f upward in mpmath 1.2 (quad,
// 60 digits plus log10 of the larger df, to carry the cancellation in
// ln B(df2/2, df1/2)), checked where both df lie between 1 and 1e100 by a
// second partition of the range (steps of half the local scale of the
// density, Gauss-Legendre); the rows with a df of 1e-3 or 2e-3 also by
// mpmath's betainc at the same precision, which agrees to 1e-50, and
// df0p5_1e300_f1e3 by gammainc(0.25, 250), its limit. Cut to 17 digits;
// tails below 1e-300 are written as 0 with their value in the comment.
INSTANTIATE_TEST_SUITE_P(ExtremeDf, FUpperTailReference, ::testing::Values(
    FCase{"df1em3_1em3_f1em300", 1e-3, 1e-3, 1e-300, 0.64602696234867404},
    FCase{"df1em3_1em3_f1", 1e-3, 1e-3, 1.0, 0.5},
    FCase{"df1em3_1em3_f1e300", 1e-3, 1e-3, 1e300, 0.35397303765132596},
    FCase{"df1em3_1e5_f1em3", 1e-3, 1e5, 1e-3, 0.0069417259856978434},
    FCase{"df2em3_3e16_f1em300", 2e-3, 3e16, 1e-300, 0.50197593985427457},
    FCase{"df1em3_1e300_f1em300", 1e-3, 1e300, 1e-300, 0.29453619490692316},
    FCase{"df1em3_1e300_f1", 1e-3, 1e300, 1.0, 0.0035061379014989744},
    FCase{"df1e300_1em3_f1", 1e300, 1e-3, 1.0, 0.99649386209850103},
    FCase{"df1e300_1em3_f1e300", 1e300, 1e-3, 1e300, 0.70546380509307684},
    FCase{"df0p5_1e300_f1e3", 0.5, 1e300, 1e3, 1.1674751609445016e-111},
    FCase{"df2_1e300_f1em300", 2, 1e300, 1e-300, 1.0},
    FCase{"df1e5_1e300_f1p01", 1e5, 1e300, 1.01, 0.012868840377233604},
    FCase{"df1e15_10_f1", 1e15, 10, 1.0, 0.55950671493478671},
    FCase{"df10_1e15_f1", 10, 1e15, 1.0, 0.44049328506521329},
    FCase{"df1e20_1e3_f1p2", 1e20, 1e3, 1.2, 4.0486876344135642e-5},
    FCase{"df10_1e19_f3", 10, 1e19, 3.0, 0.0008566412107753004},
    FCase{"df1e12_1e5_f1p01", 1e12, 1e5, 1.01, 0.01321665488532762},
    FCase{"df3e7_1e15_f0p999", 3e7, 1e15, 0.999, 0.99994650980923758},
    FCase{"df1e9_4e9_f1p00003", 1e9, 4e9, 1.00003, 0.27425218470574491},
    FCase{"df1e20_1e11_f1em300", 1e20, 1e11, 1e-300, 1.0},
    FCase{"df1e11_1e20_f1e300", 1e11, 1e20, 1e300, 0.0},  // 1.4e-14549999999528285277049
    FCase{"df1e20_1e11_f1p00002", 1e20, 1e11, 1.00002, 3.8732153784731803e-6},
    FCase{"df1e11_1e20_f0p99998", 1e11, 1e20, 0.99998, 0.99999612840471219},
    FCase{"df8p116e19_5p939e20_f1p1455em9", 8.116e19, 5.939e20, 1.0 + 1.455e-9, 1.7541752185911451e-18},
    FCase{"df1e47_1e11_f1p0001", 1e47, 1e11, 1.0001, 4.9142641331011772e-111},
    FCase{"df1e25_1e40_f1m2em12", 1e25, 1e40, 1.0 - 2e-12, 0.99999612609954846},
    FCase{"df1e30_1e30_f1p1em14", 1e30, 1e30, 1.0 + 1e-14, 2.9265282445003301e-7},
    FCase{"df1e44_1e30_f1p1em14", 1e44, 1e30, 1.0 + 1e-14, 8.0067728881977823e-13},
    FCase{"df1e100_1e101_f1", 1e100, 1e101, 1.0, 0.5},
    FCase{"df1e300_1e299_f1", 1e300, 1e299, 1.0, 0.5},
    FCase{"df1e300_1e200_f1em300", 1e300, 1e200, 1e-300, 1.0},
    FCase{"df1e200_1e300_f1e300", 1e200, 1e300, 1e300, 0.0}),  // about 10^(-1e20)
    [](const ::testing::TestParamInfo<FCase> &info) { return std::string(info.param.label); });

TEST(FUpperTailP, gives_a_probability_for_every_positive_argument)
{
    const double values[] = {
        4.9406564584124654e-324, 1e-310, 1e-300, 1e-3, 0.5, 1, 2, 10, 1e3, 1e7, 1e12, 1e20, 1e100, 1e300,
        std::numeric_limits<double>::max(),
    };
    for (double df1 : values) {
        for (double df2 : values) {
            for (double f : values) {
                for (double nudge : {1.0, 1.0 + 0x1p-52, 1.0 - 0x1p-53}) {
                    const double p = FUpperTailP(df1, df2, f * nudge);
                    EXPECT_TRUE(p >= 0.0 && p <= 1.0) << df1 << ", " << df2 << ", " << f * nudge << ": " << p;
                }
            }
        }
    }
}

TEST(IncompleteBeta, keeps_its_digits_at_large_parameters)
{
    // Symmetric: exactly ½ at the centre.
    EXPECT_NEAR(IncompleteBeta(1e5, 1e5, 0.5), 0.5, 1e-13);
    EXPECT_NEAR(IncompleteBeta(5e6, 5e6, 0.5), 0.5, 1e-12);
    // 50-digit references, computed as for the F tails above.
    const struct { double a, b, x, expected; } cases[] = {
        {5e4, 5e4, 1.0 / 2.02, 0.00087095139440336133},
        {5e6, 0.5, 0.9999997, 0.083264501269610644},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(IncompleteBeta(c.a, c.b, c.x), c.expected, 1e-10 * c.expected) << c.a << ", " << c.b << ", " << c.x;
}

struct InfiniteDfCase {
    const char *label;
    double df1;
    double df2;
    double f;
    double expected;
};

void PrintTo(const InfiniteDfCase &c, std::ostream *os)
{
    *os << c.label;
}

class FUpperTailAtInfiniteDf : public ::testing::TestWithParam<InfiniteDfCase> {};

TEST_P(FUpperTailAtInfiniteDf, gives_the_tail_of_the_limit_distribution)
{
    const InfiniteDfCase &c = GetParam();
    EXPECT_NEAR(FUpperTailP(c.df1, c.df2, c.f), c.expected, 1e-12);
}

// df2 = ∞: P(χ²(df1) >= df1·f); df1 = ∞: P(χ²(df2) <= df2 / f); both: F is 1
// and the tail at f = 1 tends to ½. Values from mpmath 1.2 (gammainc, 30
// digits).
INSTANTIATE_TEST_SUITE_P(Distributions, FUpperTailAtInfiniteDf, ::testing::Values(
    InfiniteDfCase{"df1_inf_f3p841", 1, kInf, 3.841458820694124, 0.050000000000000057},
    InfiniteDfCase{"df5_inf_f2", 5, kInf, 2, 0.075235246146512179},
    InfiniteDfCase{"df2p5_inf_f0", 2.5, kInf, 0, 1.0},
    InfiniteDfCase{"dfinf_10_f0p5", kInf, 10, 0.5, 0.97074731192303893},
    InfiniteDfCase{"dfinf_1_f2", kInf, 1, 2, 0.52049987781304654},
    InfiniteDfCase{"dfinf_5_f2", kInf, 5, 2, 0.22350492887667729},
    InfiniteDfCase{"dfinf_3_finf", kInf, 3, kInf, 0.0},
    InfiniteDfCase{"dfinf_inf_f2", kInf, kInf, 2, 0.0},
    InfiniteDfCase{"dfinf_inf_f0p5", kInf, kInf, 0.5, 1.0},
    InfiniteDfCase{"dfinf_inf_f1", kInf, kInf, 1, 0.5}),
    [](const ::testing::TestParamInfo<InfiniteDfCase> &info) { return std::string(info.param.label); });

TEST(FUpperTailP, approaches_the_limit_as_a_df_grows)
{
    // The error of the limit is of order 1/df.
    EXPECT_NEAR(FUpperTailP(5, 1e9, 2), FUpperTailP(5, kInf, 2), 1e-8);
    EXPECT_NEAR(FUpperTailP(1e9, 5, 2), FUpperTailP(kInf, 5, 2), 1e-8);
    EXPECT_NEAR(FUpperTailP(1e9, 1e9, 1), FUpperTailP(kInf, kInf, 1), 1e-8);
    EXPECT_TRUE(std::isnan(FUpperTailP(kInf, kInf, kNaN)));
}

TEST(FUpperTailP, keeps_its_digits_when_both_df_are_huge)
{
    // The integral of the density of ln F from ln f upward, in 60-digit
    // arithmetic (mpmath 1.3 quad); cut to 17 digits.
    const struct { double df1, df2, f, expected; } cases[] = {
        {1e12, 1e12, 1.0, 0.5},
        {1e12, 1e12, 1.000001, 0.30853762675679469},
        {1e12, 4e12, 1.000002, 0.10295173006820609},
        {1e13, 1e13, 0.999998, 0.99921730737110581},
        {3e15, 1e14, 1.0000005, 0.00025254677045581484},
        {1e20, 1e20, 1.0, 0.5},
        {1e20, 1e21, 1.0000000001, 0.25009211080016265},
        {1e20, 1e21, 0.9999999997, 0.97844278525167351},
        {1e300, 1e300, 1.0, 0.5},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(FUpperTailP(c.df1, c.df2, c.f), c.expected, 1e-12 * c.expected) << c.df1 << ", " << c.df2 << ", " << c.f;
    // One df beyond 1e20 gives the tail of the limit distribution.
    EXPECT_DOUBLE_EQ(FUpperTailP(1e300, 10, 0.5), FUpperTailP(kInf, 10, 0.5));
    EXPECT_DOUBLE_EQ(FUpperTailP(5, 1e300, 2), FUpperTailP(5, kInf, 2));
}

TEST(LogGamma, is_finite_down_to_the_smallest_denormal)
{
    // mpmath 1.2, loggamma at 30 digits.
    const struct { double x, expected; } cases[] = {
        {4.9406564584124654e-324, 744.44007192138126},
        {1e-310, 713.80137882815416},
        {5e-307, 705.28418563673792},
    };
    for (const auto &c : cases) {
        EXPECT_TRUE(std::isfinite(LogGamma(c.x))) << "x " << c.x;
        EXPECT_NEAR(LogGamma(c.x), c.expected, 1e-12 * c.expected) << "x " << c.x;
    }
    // Near the top of the double range ln Γ is still finite (1.7955951755681236e308).
    EXPECT_NEAR(LogGamma(2.557e305), 1.7955951755681236e308, 1e-9 * 1.7955951755681236e308);
}

struct TDfCase {
    const char *label;
    double df;
};

void PrintTo(const TDfCase &c, std::ostream *os)
{
    *os << c.label;
}

class TTwoTailedPRange : public ::testing::TestWithParam<TDfCase> {};

TEST_P(TTwoTailedPRange, every_result_lies_in_0_to_1)
{
    const double df = GetParam().df;
    for (double t : {1e-300, 1e-10, 0.3, 1.0, 1.96, 10.0, 1e10, 1e300}) {
        for (double sign : {1.0, -1.0}) {
            const double p = TTwoTailedP(df, sign * t);
            EXPECT_GE(p, 0.0) << "t " << sign * t;
            EXPECT_LE(p, 1.0) << "t " << sign * t;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Distributions, TTwoTailedPRange, ::testing::Values(
    TDfCase{"df1em300", 1e-300}, TDfCase{"df1em100", 1e-100}, TDfCase{"df1em10", 1e-10},
    TDfCase{"df0p001", 0.001},   TDfCase{"df0p5", 0.5},       TDfCase{"df1", 1},
    TDfCase{"df1p5", 1.5},       TDfCase{"df2", 2},           TDfCase{"df3", 3},
    TDfCase{"df7p5", 7.5},       TDfCase{"df30", 30},         TDfCase{"df1e6p5", 1e6 + 0.5},
    TDfCase{"df2e6", 2e6},       TDfCase{"df1e9p5", 1e9 + 0.5}, TDfCase{"dfinf", kInf},
    TDfCase{"df1em81", 1e-81},   TDfCase{"df1e77", 1e77},     TDfCase{"df1e300", 1e300}),
    [](const ::testing::TestParamInfo<TDfCase> &info) { return std::string(info.param.label); });

}  // namespace
}  // namespace veltrona
