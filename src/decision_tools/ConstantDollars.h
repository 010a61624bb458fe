#pragma once

#include "decision_tools/DecisionToolReport.h"

#include <QString>

// Constant dollars: an amount of one year's dollars in another year's, by the
// consumer price index of all urban consumers (CPI-U) of the two years. The
// index of a year comes from a built-in table of annual averages and fills
// its field as soon as a year is typed; the two index fields stay locked
// against typing until the user unlocks them to enter other values.

namespace veltrona {

class DecisionToolWindow;

// The fields of the tool.
inline constexpr int AmountField = 0;
inline constexpr int BaseYearField = 1;
inline constexpr int ComparisonYearField = 2;
inline constexpr int BaseCpiField = 3;
inline constexpr int ComparisonCpiField = 4;
// The label that locks and unlocks the two index fields.
inline constexpr int CpiLockLabel = 5;

// Shown on the status line when a year has no index in the table, or when a
// run finds an index it cannot divide by.
inline const QString CpiUnavailableMessage =
    QStringLiteral("Unable to calculate.\n\nOverride the default CPI by clicking 'Unlock' and entering the CPI.");

// The annual average CPI-U of year for 1913 to 2015; 1 for any other year,
// which means the table has none.
double CpiForYear(int year);

// What a key released in field index, holding text, does: the index field
// it fills or empties (-1 none) with its text, and the status text (null: the
// status line stays). failed: the year has no index (the message is the
// status text).
struct CpiLookup
{
    int field = -1;
    QString fieldText;
    QString status;
    bool failed = false;
};
CpiLookup LookUpCpi(int index, const QString &text);

// A click on the lock label: the index fields' new enabled state and the
// label's caption ("Lock" while they can be typed into, else "Unlock").
struct CpiLock
{
    bool fieldsEnabled;
    QString caption;
};
CpiLock ToggleCpiLock(bool fieldsEnabled);

// A run from the fields (amount, base year, comparison year and their
// indexes): the amount rewritten with "$" and separators, the report (also
// the display text) and the summary; or a stop, without report, when a
// required field is empty or an index is not a number above 0.
DecisionToolRun ConstantDollarsRun(const DecisionFieldTexts &fields, const QString &problemText);

// Calculate on the constant-dollars tool, with its problem text while the
// example's inputs are unchanged (ProblemTextForRun).
void RunConstantDollars(DecisionToolWindow &window);

// The example: $80,000 of 1998 in 2008, the two indexes in full, and its
// problem text pending for the next run.
void LoadConstantDollarsExample(DecisionToolWindow &window);
QString ConstantDollarsExampleProblem();

// The tab's handlers while the tool is shown: a key released in a field
// (the year lookup) and a click on a label (the lock).
void ConstantDollarsKeyUp(DecisionToolWindow &window, int index);
void ConstantDollarsLabelClick(DecisionToolWindow &window, int index);

}  // namespace veltrona
