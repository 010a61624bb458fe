#pragma once

#include <QString>

#include <vector>

// The built-in example data sets, one per procedure: the cells that Example
// Data writes into the freshly laid-out grid, with their texts exactly as a
// user would type them.

namespace veltrona {

struct ExampleWrite
{
    int row = 0;
    int column = 0;
    QString text;
};

// The writes of the set of a ProcedureId in the order they are made: data
// column by data column, each from its top row down (a case set writes its
// variable name in row 0 first). Empty for an id outside 0 to 20.
std::vector<ExampleWrite> ExampleDataSet(int procedure);

}  // namespace veltrona
