#pragma once

#include "data/DataStore.h"

#include <QString>

#include <vector>

// The three lists of the Data Manager's "File Manager" page as a model: the
// variable list (VarList), the analysis list (DVList, at most one row) and
// the independent list (IVList, at most ten rows), with what the window
// shows around them: the headings, the independent list's size and
// visibility, and whether Load and Clear All can be pressed. The window
// shows this model and hands it the user's clicks, drops and heading
// presses; every rule lives here.
//
// A row has two cells: the variable's name and its store column as decimal
// text. Rows added to the analysis and independent lists are always built
// from the variable last picked in the variable list (PickedName and
// PickedColumn of the Data Manager's state), never from what a drag carries.

namespace veltrona {

struct VariableRow
{
    QString name;
    QString column;  // the store column, decimal text
};

inline const QString DesignAnalysisHeading = QStringLiteral("Analysis Variable");
inline const QString DesignIndependentHeading = QStringLiteral("Independent Variables");
inline constexpr int AnalysisListHeight = 42;
inline constexpr int DesignIndependentListHeight = 206;
inline constexpr int MostIndependentRows = 10;

// A new window's lists, as designed.
struct VariableLists
{
    std::vector<VariableRow> variables;
    std::vector<VariableRow> analysis;
    std::vector<VariableRow> independent;
    // The selected row of each list, -1 for none. The window reports the
    // user's selections here; the rules below keep them as a list would.
    int selectedVariable = -1;
    int selectedAnalysis = -1;
    int selectedIndependent = -1;

    QString analysisHeadingShown = DesignAnalysisHeading;
    QString independentHeadingShown = DesignIndependentHeading;
    bool independentVisible = true;
    int independentHeight = DesignIndependentListHeight;
    bool loadEnabled = true;
    bool clearAllEnabled = true;

    // IndependentCount: always the number of independent rows.
    int IndependentCount() const { return static_cast<int>(independent.size()); }

    // The variable list: one row per store column, in column order.
    void ListStoreVariables(const DataStore &store);
    // All three lists emptied.
    void EmptyAll();

    // ConfigureDataManagerLists' rules for a procedure: the analysis and
    // independent lists emptied (and Load disabled) unless they were last
    // loaded for this procedure; the headings and the independent list's
    // size by procedure; Clear All enabled while the store holds variables.
    void Configure(int procedure);

    // A click on a variable-list row: that row's variable becomes the picked
    // one and both headings read "[+] ".
    void PickVariable(int row);
    // A drag within the variable list moved a row.
    void MoveVariable(int from, int to);

    // A drop on the analysis list, or a press on its heading: the picked
    // variable replaces its row, and Load is enabled.
    void AddToAnalysis();
    // A drop on the independent list: the picked variable is added while the
    // procedure takes another row (one for Weighted Mean, Goodness of Fit and
    // Correlation, ten for the regressions, none for the others).
    void DropOnIndependent(int procedure);
    // A press on the independent list's heading (see VariableLists.cpp).
    void IndependentHeadingPressed(int procedure);
    // Clicks in the analysis and independent lists: their headings read "[-] ".
    void AnalysisClicked();
    void IndependentClicked();
    // A double-click, or a drag leaving the list: the selected row, if any,
    // leaves it (Load disabled when it leaves the analysis list).
    void RemoveSelectedAnalysis();
    void RemoveSelectedIndependent();
    // A drag within the independent list moved a row.
    void MoveIndependent(int from, int to);
};

// The independent rows that a procedure's drop accepts: 1 for Weighted
// Mean, Goodness of Fit and Correlation, 10 for the regressions, else 0.
int IndependentRowsTaken(int procedure);

}  // namespace veltrona
