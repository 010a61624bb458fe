#pragma once

#include "grid/CellBuffer.h"
#include "grid/GridCells.h"
#include "grid/SavedGrids.h"

// The grid's part of ProgramState: the cells of the data-entry grid that
// every procedure reads and writes, the saved grids of every procedure and
// the form procedures' cell buffer.

namespace veltrona {

struct GridState
{
    GridCells grid;
    SavedGrids saved;
    CellBuffer cellBuffer;
};

// The running program's grid state.
GridState &Grids();

GridCells &SumGridCells();
SavedGrids &SavedGridStore();
CellBuffer &ProcedureCellBuffer();

}  // namespace veltrona
