#pragma once

#include <QString>
#include <QStringView>

// The 21 procedures of the Statistical Tools tab: their place in the
// procedure list, titles, layout kinds, log titles, entry regions and
// instruction texts, one row per procedure keyed by ProcedureId, never by
// list row.

namespace veltrona {

enum class LayoutKind { Observations, Form };

// The rectangle of cells the user may type into. lastRow -1 means "to the
// grid's last row".
struct EntryRegion
{
    int firstColumn;
    int lastColumn;
    int firstRow;
    int lastRow;
};

// Everything the program keeps per procedure, one row each; a procedure
// added later adds its row here and its run to the runner's table.
struct ProcedureInfo
{
    int listRow;              // row of the procedure list
    QStringView listText;     // the text shown in that row
    QStringView title;        // the text of the title label
    LayoutKind kind;          // observation columns or a form
    int dataColumns;          // DataColumnCount of the layout (0 for a form)
    QStringView logTitle;     // title of the procedure's output-log entry
    EntryRegion entry;        // the cells the user may type into
    QStringView instruction;  // the status-line instruction text
    bool cubeHint;            // the instruction ends with the drop target's hint
};

inline constexpr int ProcedureListRows = 21;

bool IsProcedureId(int procedure);

// The catalogue entry of a ProcedureId; nullptr outside 0 to 20.
const ProcedureInfo *FindProcedure(int procedure);

// List row r stands for procedure r - 1, row 0 for Frequencies (20); -1 for
// a row outside the list (no row selected).
int ProcedureOfListRow(int listRow);
// The inverse; -1 outside 0 to 20.
int ListRowOfProcedure(int procedure);

// True for the procedures that read observation columns.
bool IsObservationProcedure(int procedure);

// The entry region of a procedure; nullptr outside 0 to 20.
const EntryRegion *FindEntryRegion(int procedure);

// The status-line instruction text of a procedure; empty outside 0 to 20.
QString InstructionText(int procedure);

}  // namespace veltrona
