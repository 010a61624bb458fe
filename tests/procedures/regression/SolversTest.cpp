/*
 * Tests the two linear solvers used by the regression code: a conjugate-gradient solve and an
 * inverse built from Jacobi rotations. Vectors and matrices are 1-based; VectorOf pads element 0
 * and MatrixOf copies 0-based rows into an n by n RegMatrix. For the conjugate-gradient solve, the
 * caller prepares the residual r, the direction p, the solution x and the squared residual norm
 * rr, and the solver updates all of these in place. The Jacobi tests read the rotation state left
 * in JacobiWork, including the pivot pair, cos, sin and the rotated matrix.
 */
#include "CaseName.h"

#include "procedures/regression/ConjugateGradient.h"
#include "procedures/regression/JacobiInverse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace veltrona {
namespace {

using Rows = std::vector<std::vector<double>>;

RegMatrix MatrixOf(const Rows &rows)
{
    const int n = int(rows.size());
    // The matrix is square with its order taken from the number of rows, so each row must have
    // that many entries.
    RegMatrix m(n, n);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j)
            m(i, j) = rows[size_t(i - 1)][size_t(j - 1)];
    }
    return m;
}

RegVector VectorOf(const std::vector<double> &values)
{
    // Element 0 is padding so that the values land at indexes 1 to n.
    RegVector v{0.0};
    v.insert(v.end(), values.begin(), values.end());
    return v;
}

// The cross products of example data: a constant, years of education and
// years of work of 20 people (condition number about 1e5).
const Rows ExampleCrossProducts = {
    {20, 312, 771},
    {312, 4960, 12270},
    {771, 12270, 32785},
};

// ---------------------------------------------------------------------------
// Conjugate gradients

struct SolveCase {
    const char *label;
    Rows a;
    std::vector<double> b;
    std::vector<double> x;  // the solution expected
    double tolerance;       // 0: exactly
};

class ConjugateGradientTest : public ::testing::TestWithParam<SolveCase>
{
};

TEST_P(ConjugateGradientTest, Solves)
{
    const SolveCase &c = GetParam();
    const int n = int(c.b.size());
    // Starting from x = 0, the residual equals b, the direction starts at zero and rr is |b|².
    RegVector r = VectorOf(c.b);
    RegVector p = ZeroVector(n);
    // x starts at 7 to show that the solver does not build on what it finds there.
    RegVector x = VectorOf(std::vector<double>(size_t(n), 7.0));  // whatever the caller left
    double rr = 0.0;
    for (double v : c.b)
        rr += v * v;

    SolveConjugateGradient(MatrixOf(c.a), r, p, x, rr, n);

    for (int i = 1; i <= n; ++i) {
        // A tolerance of 0 demands the exact value.
        if (c.tolerance == 0)
            EXPECT_EQ(x[size_t(i)], c.x[size_t(i - 1)]) << "x(" << i << ")";
        else
            EXPECT_NEAR(x[size_t(i)], c.x[size_t(i - 1)], c.tolerance) << "x(" << i << ")";
    }
}

// For the positive-definite case the check is A·(0.25, 0, 1.5) = (1, 1.75, 3). The ill-conditioned
// case builds b as A·(1, 2, -0.5).
const SolveCase SolveCases[] = {
    {"zero right-hand side", {{2, 1}, {1, 3}}, {0, 0}, {0, 0}, 0},
    {"identity", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {1, -2, 3}, {1, -2, 3}, 0},
    {"order 1", {{4}}, {2}, {0.5}, 0},
    {"residual norm exactly 0.0001", {{1}}, {0.0001}, {0.0001}, 0},
    // A system of small magnitude is solved, not left at x = 0.
    {"small right-hand side", {{2}}, {0.00005}, {0.000025}, 1e-20},
    {"symmetric positive definite", {{4, 1, 0}, {1, 3, 1}, {0, 1, 2}}, {1, 1.75, 3}, {0.25, 0, 1.5}, 1e-12},
    // The normal equations of the example with y = 1 + 2 x1 - 0.5 x2.
    {"ill-conditioned normal equations", ExampleCrossProducts,
     {20 + 2 * 312 - 0.5 * 771, 312 + 2 * 4960 - 0.5 * 12270, 771 + 2 * 12270 - 0.5 * 32785}, {1, 2, -0.5}, 1e-8},
};

INSTANTIATE_TEST_SUITE_P(Systems, ConjugateGradientTest, ::testing::ValuesIn(SolveCases),
                         [](const auto &info) { return testing::CaseName(info.param.label); });

TEST(ConjugateGradientEdgeTest, What_the_solver_leaves_in_the_residual_and_the_direction)
{
    struct Case {
        const char *label;
        Rows a;
        RegVector r, p, x;         // on entry (element 0 is never touched)
        RegVector rAfter, pAfter;  // x is checked against the solution
        RegVector solution;
    };
    const Case cases[] = {
        // Returns before any update: r and p as they came, x cleared.
        {"zero right-hand side", {{2, 1}, {1, 3}}, {0, 0, 0}, {9, 0, 0}, {0, 5, 6}, {0, 0, 0}, {9, 0, 0}, {0, 0, 0}},
        // One step leaves no residual; the second iteration stops.
        {"identity", {{1, 0}, {0, 1}}, {0, 3, 4}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 3, 4}, {0, 3, 4}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        RegVector r = c.r, p = c.p, x = c.x;
        const double rr = c.r[1] * c.r[1] + c.r[2] * c.r[2];
        SolveConjugateGradient(MatrixOf(c.a), r, p, x, rr, 2);
        EXPECT_EQ(x, c.solution);
        EXPECT_EQ(r, c.rAfter);
        EXPECT_EQ(p, c.pAfter);
    }
}

TEST(ConjugateGradientEdgeTest, A_zero_matrix_gives_a_non_finite_answer_and_returns)
{
    // Here p'Ap is 0, so the step divides by zero and x comes out non-finite.
    RegVector r{0, 1, 1};
    RegVector p{0, 0, 0};
    RegVector x{0, 0, 0};
    SolveConjugateGradient(MatrixOf({{0, 0}, {0, 0}}), r, p, x, 2.0, 2);
    EXPECT_FALSE(std::isfinite(x[1]));
    EXPECT_FALSE(std::isfinite(x[2]));
}

TEST(MatrixTimesVectorTest, More_passes_give_the_same_product)
{
    const RegMatrix a = MatrixOf({{1, 2}, {3, 4}});
    const RegVector v{0, 5, -1};
    RegVector once = ZeroVector(2);
    RegVector twice = ZeroVector(2);
    MatrixTimesVector(a, v, once, 2, 2, 1);
    // The last argument is a pass count, and the product is (1·5 - 2, 3·5 - 4) = (3, 11) however
    // many passes run.
    MatrixTimesVector(a, v, twice, 2, 2, 2);
    EXPECT_EQ(once, (RegVector{0, 3, 11}));
    EXPECT_EQ(twice, once);
}

// ---------------------------------------------------------------------------
// Jacobi inverse

struct InverseCase {
    const char *label;
    Rows a;
    Rows inverse;
    double tolerance;
};

class JacobiInverseTest : public ::testing::TestWithParam<InverseCase>
{
};

TEST_P(JacobiInverseTest, Inverts)
{
    const InverseCase &c = GetParam();
    const int n = int(c.a.size());
    const RegMatrix inverse = InvertByJacobi(n, MatrixOf(c.a));
    ASSERT_EQ(inverse.Rows(), n);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            EXPECT_NEAR(inverse(i, j), c.inverse[size_t(i - 1)][size_t(j - 1)], c.tolerance)
                << "(" << i << ", " << j << ")";
        }
    }
}

const InverseCase InverseCases[] = {
    {"diagonal", {{2, 0}, {0, 4}}, {{0.5, 0}, {0, 0.25}}, 0},
    {"zero eigenvalue skipped", {{2, 0}, {0, 0}}, {{0.5, 0}, {0, 0}}, 0},
    {"equal diagonal", {{2, 1}, {1, 2}}, {{2.0 / 3, -1.0 / 3}, {-1.0 / 3, 2.0 / 3}}, 1e-15},
    {"unequal diagonal", {{3, 1}, {1, 2}}, {{0.4, -0.2}, {-0.2, 0.6}}, 1e-15},
    {"singular", {{1, 1}, {1, 1}}, {{0.25, 0.25}, {0.25, 0.25}}, 1e-15},
    // Entries far below the absolute tolerance are still rotated away, not
    // read as a diagonal of 33,333.3.
    {"small entries", {{0.00003, 0.00002}, {0.00002, 0.00003}}, {{60000, -40000}, {-40000, 60000}}, 1e-7},
    {"order 1", {{4}}, {{0.25}}, 0},
    {"order 1 zero", {{0}}, {{0}}, 0},
    {"example cross products", ExampleCrossProducts,
     {{2.6744026183676004, -0.17046664064856043, 0.00090472051232016462},
      {-0.17046664064856043, 0.013583890652995334, -0.0010750208440510191},
      {0.00090472051232016462, -0.0010750208440510191, 0.00041155913501623175}},
     1e-11},
};

INSTANTIATE_TEST_SUITE_P(Matrices, JacobiInverseTest, ::testing::ValuesIn(InverseCases),
                         [](const auto &info) { return testing::CaseName(info.param.label); });

TEST(JacobiDecompositionTest, One_rotation_diagonalizes_a_2_by_2_matrix)
{
    // This overload exposes the state after the last rotation, and the same work object is reused
    // across the calls below.
    JacobiWork work;
    InvertByJacobi(2, MatrixOf({{2, 1}, {1, 2}}), work);
    // With equal diagonal entries the rotation angle is 45 degrees, which leaves the eigenvalues 1
    // and 3 on the diagonal.
    EXPECT_DOUBLE_EQ(work.cos, std::sqrt(0.5));
    EXPECT_DOUBLE_EQ(work.sin, std::sqrt(0.5));
    EXPECT_NEAR(work.matrix(1, 1), 1, 1e-15);
    EXPECT_NEAR(work.matrix(2, 2), 3, 1e-15);
    EXPECT_NEAR(work.matrix(1, 2), 0, 1e-15);

    InvertByJacobi(2, MatrixOf({{3, 1}, {1, 2}}), work);
    // For this matrix trace 5 and det 5 give the eigenvalues (5 ± √5)/2, with the larger one at
    // (1,1).
    EXPECT_NEAR(work.matrix(1, 1), (5 + std::sqrt(5.0)) / 2, 1e-14);
    EXPECT_NEAR(work.matrix(2, 2), (5 - std::sqrt(5.0)) / 2, 1e-14);

    // With this order of operations the first eigenvalue of ((1,1),(1,1)) is
    // exactly 0.
    InvertByJacobi(2, MatrixOf({{1, 1}, {1, 1}}), work);
    EXPECT_EQ(work.matrix(1, 1), 0.0);
}

TEST(JacobiDecompositionTest, Rotations_stop_only_below_the_tolerance)
{
    JacobiWork work;
    InvertByJacobi(2, MatrixOf({{1, 0}, {0, 2}}), work);
    // A matrix that is already diagonal is left unrotated.
    EXPECT_EQ(work.sin, 0.0);  // no rotation

    InvertByJacobi(2, MatrixOf({{1, 0.0001}, {0.0001, 2}}), work);
    EXPECT_NE(work.sin, 0.0);  // an off-diagonal 0.0001 is rotated
    EXPECT_LT(std::fabs(work.matrix(1, 2)), 1e-12);
}

TEST(JacobiDecompositionTest, The_pivot_is_the_first_largest_of_the_upper_triangle)
{
    JacobiWork work;
    // |-3| at (1,3) ties with 3 at (2,3), and the earlier one wins; the 9 and -9 below the
    // diagonal are never considered.
    work.matrix = MatrixOf({{1, 0.5, -3}, {9, 1, 3}, {-9, 3, 1}});  // the lower triangle is not read
    FindLargestOffDiagonal(work, 3);
    EXPECT_EQ(work.p, 1);
    EXPECT_EQ(work.q, 3);

    work.matrix = MatrixOf({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    FindLargestOffDiagonal(work, 3);
    // When every off-diagonal entry is zero, the first pair (1,2) is still chosen.
    EXPECT_EQ(work.p, 1);
    EXPECT_EQ(work.q, 2);
}

TEST(SignOfTest, Gives_the_sign)
{
    EXPECT_EQ(SignOf(-2), -1);
    // Zero maps to 0, not to either sign.
    EXPECT_EQ(SignOf(0), 0);
    EXPECT_EQ(SignOf(0.5), 1);
    EXPECT_EQ(SignOf(7), 1);
}

}  // namespace
}  // namespace veltrona
