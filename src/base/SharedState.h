#pragma once

#include <QString>

// The state that many subsystems observe: the flags of the data and the
// output, the selected procedure and its grid's shape, and the report channel
// that every run writes and the output log reads. It is one part of
// ProgramState; Shared() reaches the running program's copy. Everything runs
// on the user-interface thread, so the members are plain and read directly.

namespace veltrona {

// The 21 procedures. Tables keyed by procedure use this number, never the
// row of the procedure list.
enum ProcedureId : int {
    ProcDescriptives = 0,
    ProcWeightedMean = 1,
    ProcZScore = 2,
    ProcMeanCI = 3,
    ProcProportionCI = 4,
    ProcDiagnosticAccuracy = 5,
    ProcGoodnessOfFit = 6,
    ProcChiSquareIndependence = 7,
    ProcZTest1 = 8,
    ProcZTest2 = 9,
    ProcTTest1 = 10,
    ProcTTest2 = 11,
    ProcAnova = 12,
    ProcCorrelation = 13,
    ProcOlsRegression = 14,
    ProcLogisticRegression = 15,
    ProcZDistribution = 16,
    ProcTDistribution = 17,
    ProcFDistribution = 18,
    ProcChiSquareDistribution = 19,
    ProcFrequencies = 20,
};
inline constexpr int ProcedureCount = 21;

// TabView pages.
enum TabPage : int { PageStatisticalTools = 0, PageDecisionTools = 1, PageOutputViewer = 2 };

// Decision tools.
enum DecisionToolId : int { ToolDecisionTable = 0, ToolQueuing = 1, ToolConstantDollars = 2, ToolPriceElasticity = 3 };

inline constexpr int DefaultRowLimit = 2002;  // 2,000 cases + the name row + 1

// Value labels of the frequency tables: rows 0 to 8, columns 0 to 2; rows 1
// to 8 hold a value in column 1 and its label in column 2.
inline constexpr int ValueLabelRows = 9;
inline constexpr int ValueLabelColumns = 3;

struct SharedState
{
    bool DataEntered = false;       // data typed, pasted, dropped, loaded or an example
    bool OutputChanged = false;     // the output log changed since it was last saved
    bool CalculationBusy = false;   // a calculation is writing the output
    int CurrentProcedure = 0;       // the selected ProcedureId
    int CurrentDecisionTool = 0;
    int RowLimit = 0;               // data limit + 2
    bool RawDataLayout = false;     // the grid shows the observations layout
    int DataColumnCount = 0;        // data columns of the observations layout
    bool RestoreSavedGrid = false;  // SetupProcedure puts the saved cells back
    int GridRowHeight = 0;
    int ListsProcedure = 0;

    // The report channel.
    QString OutputText;   // the full report of the last run, line-feed line ends
    QString SummaryText;  // the short result of a form procedure or Weighted Mean
    bool ProcError = false;  // an observation procedure stopped on its input

    // Set by the runner around the runs of Descriptive Statistics, Pearson
    // Correlation and OLS regression.
    bool DispatchRun = false;

    // 1 while reports show small values: every request for one or more
    // decimals from FormatColumn and FormatColumnBare gets three more (two
    // more while LogisticMode is true). Descriptive Statistics sets it when
    // its mean is below 1; One-Way ANOVA sets or clears it by its
    // within-groups mean square.
    int SmallValues = 0;
    // True from the start of a logistic regression run, false from the start
    // of an OLS regression run.
    bool LogisticMode = false;

    QString ValueLabels[ValueLabelRows][ValueLabelColumns];
};

// The running program's shared state.
SharedState &Shared();

}  // namespace veltrona
