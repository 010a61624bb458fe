/*
 * Accessors that hand out the grid cells, saved grids and cell buffer held in Grids().
 */
#include "grid/GridState.h"

namespace veltrona {

GridCells &SumGridCells()
{
    return Grids().grid;
}

SavedGrids &SavedGridStore()
{
    return Grids().saved;
}

CellBuffer &ProcedureCellBuffer()
{
    return Grids().cellBuffer;
}

}  // namespace veltrona
