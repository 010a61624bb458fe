/*
 * Carries out the Data Manager list rules as edits to the VariableLists vectors, their selection
 * indexes and the headings shown. A table keyed by procedure sets the list headings and the
 * independent list's size, with a last row for every other procedure. Each row added to the
 * analysis or independent list comes from the picked variable in the shared Data Manager state,
 * which PickVariable sets. MoveRow and RemoveSelected keep each selection index in step with its
 * rows.
 */
#include "data/VariableLists.h"

#include "base/NumberText.h"
#include "base/SharedState.h"
#include "data/DataManagerState.h"
#include "output/ReportFormat.h"

#include <array>

namespace veltrona {

namespace {

// Unchanged keeps the independent list's size and visibility; Short gives it the analysis list's
// height; Tall gives it the designed height.
enum class IndependentList { Unchanged, Hidden, Short, Tall };

struct ListsOfProcedure
{
    int procedure;
    const char16_t *analysisHeading;     // nullptr: unchanged
    const char16_t *independentHeading;  // nullptr: unchanged
    IndependentList independent;
};

const std::array<ListsOfProcedure, 8> ListsByProcedure{{
    {ProcDescriptives, u"Analysis Variable", nullptr, IndependentList::Hidden},
    {ProcFrequencies, u"Analysis Variable", nullptr, IndependentList::Hidden},
    {ProcWeightedMean, u"Mean", u"Count", IndependentList::Short},
    {ProcGoodnessOfFit, u"Observed", u"Expected", IndependentList::Short},
    {ProcCorrelation, u"Y Variable", u"X Variable", IndependentList::Short},
    {ProcOlsRegression, u"Dependent", u"Independent", IndependentList::Tall},
    {ProcLogisticRegression, u"Dependent", u"Independent", IndependentList::Tall},
    // The form procedures change nothing.
    {-1, nullptr, nullptr, IndependentList::Unchanged},
}};

const ListsOfProcedure &ListsOf(int procedure)
{
    for (const ListsOfProcedure &row : ListsByProcedure) {
        if (row.procedure == procedure)
            return row;
    }
    // Any procedure not in the table, the -1 marker included, gets the last row.
    return ListsByProcedure.back();
}

const QString AddMark = QStringLiteral("[+] ");
const QString RemoveMark = QStringLiteral("[-] ");

VariableRow PickedRow()
{
    // Built from the shared picked variable, not from a list row or a drag; the column is turned
    // back into decimal text.
    return {DataManager().PickedName, QString::number(DataManager().PickedColumn)};
}

bool IsPairProcedure(int procedure)
{
    return procedure == ProcWeightedMean || procedure == ProcGoodnessOfFit || procedure == ProcCorrelation;
}

bool IsRegression(int procedure)
{
    return procedure == ProcOlsRegression || procedure == ProcLogisticRegression;
}

// Moves a row as a drag within a list does; the selection follows the row.
void MoveRow(std::vector<VariableRow> &rows, int &selected, int from, int to)
{
    const int count = static_cast<int>(rows.size());
    // Out-of-range indexes and a move onto the same place change nothing.
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    VariableRow row = std::move(rows[static_cast<size_t>(from)]);
    rows.erase(rows.begin() + from);
    rows.insert(rows.begin() + to, std::move(row));
    // With rows A B C D and C selected (2), moving 0 to 3 gives B C D A with selected 1; moving 3
    // to 1 gives A D B C with selected 3.
    if (selected == from)
        selected = to;
    else if (from < selected && selected <= to)
        --selected;
    else if (to <= selected && selected < from)
        ++selected;
}

// Removes the selected row; false when none is selected.
bool RemoveSelected(std::vector<VariableRow> &rows, int &selected)
{
    if (selected < 0 || selected >= static_cast<int>(rows.size()))
        return false;
    rows.erase(rows.begin() + selected);
    // The selection is dropped rather than passed to a neighbouring row.
    selected = -1;
    return true;
}

}  // namespace

int IndependentRowsTaken(int procedure)
{
    if (IsPairProcedure(procedure))
        return 1;
    if (IsRegression(procedure))
        return MostIndependentRows;
    return 0;
}

void VariableLists::ListStoreVariables(const DataStore &store)
{
    variables.clear();
    selectedVariable = -1;
    // The names line is split once: reading it cell by cell would scan it
    // from its start for every variable.
    std::vector<QStringView> names;
    // Row 0 holds the names; its fields become the variables, numbered from 1, so the third name
    // gets column "3".
    store.SplitRow(0, names);
    variables.reserve(names.size());
    for (size_t j = 0; j < names.size(); ++j)
        variables.push_back({names[j].toString(), QString::number(j + 1)});
}

void VariableLists::EmptyAll()
{
    variables.clear();
    analysis.clear();
    independent.clear();
    selectedVariable = selectedAnalysis = selectedIndependent = -1;
}

void VariableLists::Configure(int procedure)
{
    // The lists survive only when Shared().ListsProcedure already equals this procedure; Configure
    // itself does not set it.
    if (Shared().ListsProcedure != procedure) {
        analysis.clear();
        independent.clear();
        selectedAnalysis = selectedIndependent = -1;
        loadEnabled = false;
    }
    const ListsOfProcedure &lists = ListsOf(procedure);
    // A heading from the table also resets the shown text, dropping any [+] or [-] mark; a null
    // heading leaves both as they were.
    if (lists.analysisHeading) {
        DataManager().AnalysisHeading = QString::fromUtf16(lists.analysisHeading);
        analysisHeadingShown = DataManager().AnalysisHeading;
    }
    if (lists.independentHeading) {
        DataManager().IndependentHeading = QString::fromUtf16(lists.independentHeading);
        independentHeadingShown = DataManager().IndependentHeading;
    }
    switch (lists.independent) {
    case IndependentList::Hidden:
        independentVisible = false;
        break;
    case IndependentList::Short:
        independentHeight = AnalysisListHeight;
        independentVisible = true;
        break;
    case IndependentList::Tall:
        independentHeight = DesignIndependentListHeight;
        independentVisible = true;
        break;
    case IndependentList::Unchanged:
        break;
    }
    // Unlike the lists, this flag is recomputed from StoreColumns() on every call.
    clearAllEnabled = StoreColumns() != 0;
}

void VariableLists::PickVariable(int row)
{
    // An out-of-range row is ignored, keeping the previous pick and selection.
    if (row < 0 || row >= static_cast<int>(variables.size()))
        return;
    const VariableRow &picked = variables[static_cast<size_t>(row)];
    DataManager().PickedName = picked.name;
    // The column cell is decimal text, parsed back into a number for the shared state.
    DataManager().PickedColumn = ToInteger(TextToNumber(picked.column));
    selectedVariable = row;
    analysisHeadingShown = AddMark + DataManager().AnalysisHeading;
    independentHeadingShown = AddMark + DataManager().IndependentHeading;
}

void VariableLists::MoveVariable(int from, int to)
{
    MoveRow(variables, selectedVariable, from, to);
}

void VariableLists::AddToAnalysis()
{
    // The list is cleared first, so it holds at most one row; selectedVariable is not checked, so
    // the last pick is used.
    analysis.clear();
    selectedAnalysis = -1;
    analysis.push_back(PickedRow());
    loadEnabled = true;
}

void VariableLists::DropOnIndependent(int procedure)
{
    // Correlation takes one row, so a second drop is ignored; Descriptives takes none, so a drop
    // never adds a row.
    if (IndependentCount() < IndependentRowsTaken(procedure))
        independent.push_back(PickedRow());
}

// Decided by the selections alone, whatever mark the heading shows: a
// selected independent row is replaced by the picked variable (the pair
// procedures) or removed (the regressions); with none selected, the picked
// variable is added while a variable is selected and the list has room,
// whatever the procedure, so the pair procedures can collect more rows this
// way (Load reads only the first).
void VariableLists::IndependentHeadingPressed(int procedure)
{
    if (selectedIndependent >= 0) {
        if (IsPairProcedure(procedure)) {
            // The list is cleared rather than edited in place, so a list that collected several
            // rows ends with only the picked one.
            independent.clear();
            selectedIndependent = -1;
            independent.push_back(PickedRow());
        } else if (IsRegression(procedure)) {
            RemoveSelected(independent, selectedIndependent);
        }
        return;
    }
    if (selectedVariable >= 0 && IndependentCount() < MostIndependentRows)
        independent.push_back(PickedRow());
}

void VariableLists::AnalysisClicked()
{
    analysisHeadingShown = RemoveMark + DataManager().AnalysisHeading;
}

void VariableLists::IndependentClicked()
{
    independentHeadingShown = RemoveMark + DataManager().IndependentHeading;
}

void VariableLists::RemoveSelectedAnalysis()
{
    // Load is disabled only when a row actually left the list.
    if (RemoveSelected(analysis, selectedAnalysis))
        loadEnabled = false;
}

void VariableLists::RemoveSelectedIndependent()
{
    // loadEnabled is left unchanged here.
    RemoveSelected(independent, selectedIndependent);
}

void VariableLists::MoveIndependent(int from, int to)
{
    MoveRow(independent, selectedIndependent, from, to);
}

}  // namespace veltrona
