#pragma once

#include <cstddef>
#include <vector>

// The vectors and matrices of the regression routines. They are indexed
// from 0 to an upper bound, and the routines use index 1 upward, as the
// published forms of the algorithms count; element 0 (row and column 0) is
// there and stays 0.

namespace veltrona {

using RegVector = std::vector<double>;
// The same in long double, for the sums and solutions kept to more digits.
using ExtendedVector = std::vector<long double>;

// A vector with elements 0 .. upperBound, all 0.
inline RegVector ZeroVector(int upperBound)
{
    return RegVector(std::size_t(upperBound < 0 ? 0 : upperBound) + 1, 0.0);
}

// A matrix with rows 0 .. Rows() and columns 0 .. Columns(), row by row in
// one block, so that the loops over the cases run through memory in order.
class RegMatrix
{
public:
    RegMatrix() : RegMatrix(0, 0) {}
    RegMatrix(int rows, int columns)
        : rows_(rows < 0 ? 0 : rows), columns_(columns < 0 ? 0 : columns),
          stride_(std::size_t(columns_) + 1), values_((std::size_t(rows_) + 1) * stride_, 0.0)
    {
    }

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }

    double &operator()(int row, int column) { return values_[std::size_t(row) * stride_ + std::size_t(column)]; }
    double operator()(int row, int column) const
    {
        return values_[std::size_t(row) * stride_ + std::size_t(column)];
    }

    // Row `row` from column 0 on, for the loops over one case.
    const double *Row(int row) const { return values_.data() + std::size_t(row) * stride_; }
    double *Row(int row) { return values_.data() + std::size_t(row) * stride_; }

    bool operator==(const RegMatrix &other) const = default;

private:
    int rows_;
    int columns_;
    std::size_t stride_;
    std::vector<double> values_;
};

}  // namespace veltrona
