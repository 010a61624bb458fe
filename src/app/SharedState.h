#pragma once

// Program-wide state that several subsystems read and write. Everything runs
// on the user-interface thread, so plain variables serve. Each subsystem keeps
// the rest of its state in its own module.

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

// True for the procedures that read observation columns.
bool IsObservationProcedure(int procedure);

// TabView pages.
enum TabPage : int { PageStatisticalTools = 0, PageDecisionTools = 1, PageOutputViewer = 2 };

// Decision tools.
enum DecisionToolId : int { ToolDecisionTable = 0, ToolQueuing = 1, ToolConstantDollars = 2, ToolPriceElasticity = 3 };

inline constexpr int DefaultRowLimit = 2002;  // 2,000 cases + the name row + 1

extern bool DataEntered;       // data typed, pasted, dropped, loaded or an example
extern bool OutputChanged;     // the output log changed since it was last saved
extern bool CalculationBusy;   // a calculation is writing the output
extern int CurrentProcedure;   // the selected ProcedureId
extern int CurrentDecisionTool;
extern int RowLimit;           // data limit + 2
extern bool RawDataLayout;     // the grid shows the observations layout
extern int DataColumnCount;    // data columns of the observations layout
extern bool RestoreSavedGrid;  // SetupProcedure puts the saved cells back
extern int LogNameMode;
extern int GridRowHeight;
extern int ListsProcedure;

// The start-up values of the variables above.
void ResetSharedState();

}  // namespace veltrona
