/*
 * Converts a dollar amount between two years' dollars by the ratio of their consumer price
 * indexes, using a built-in table of annual CPI-U averages. Typing a year fills the matching index
 * field through LookUpCpi, and the lock label toggles whether the user may overwrite those
 * indexes. A run reads all five field texts, builds the report and summary in ConstantDollarsRun,
 * and hands the result to ApplyDecisionToolRun. CpiForYear returns 1.0 for a year outside the
 * table, and that value is what every caller tests to mean "no index". The example loader fills
 * the fields and queues its problem text for the next run.
 */
#include "decision_tools/ConstantDollars.h"

#include "base/NumberText.h"
#include "base/SharedState.h"
#include "decision_tools/DecisionNumbers.h"
#include "decision_tools/DecisionToolState.h"
#include "decision_tools/DecisionToolTable.h"
#include "decision_tools/DecisionToolWindow.h"
#include "output/ReportFormat.h"

#include <iterator>

namespace veltrona {

namespace {

constexpr int FirstCpiYear = 1913;

// CPI-U, U.S. city average, all items, annual average (1982-84 = 100), for
// 1913 on: one decimal up to 2006, three from 2007.
constexpr double CpiTable[] = {
    9.9,     10.0,    10.1,    10.9,    12.8,    15.1,    17.3,                       // 1913-1919
    20.0,    17.9,    16.8,    17.1,    17.1,    17.5,    17.7,    17.4,    17.1,    17.1,     // 1920s
    16.7,    15.2,    13.7,    13.0,    13.4,    13.7,    13.9,    14.4,    14.1,    13.9,     // 1930s
    14.0,    14.7,    16.3,    17.3,    17.6,    18.0,    19.5,    22.3,    24.1,    23.8,     // 1940s
    24.1,    26.0,    26.5,    26.7,    26.9,    26.8,    27.2,    28.1,    28.9,    29.1,     // 1950s
    29.6,    29.9,    30.2,    30.6,    31.0,    31.5,    32.4,    33.4,    34.8,    36.7,     // 1960s
    38.8,    40.5,    41.8,    44.4,    49.3,    53.8,    56.9,    60.6,    65.2,    72.6,     // 1970s
    82.4,    90.9,    96.5,    99.6,    103.9,   107.6,   109.6,   113.6,   118.3,   124.0,    // 1980s
    130.7,   136.2,   140.3,   144.5,   148.2,   152.4,   156.9,   160.5,   163.0,   166.6,    // 1990s
    172.2,   177.1,   179.9,   184.0,   188.9,   195.3,   201.6,   207.342, 215.303, 214.537,  // 2000s
    218.056, 224.939, 229.594, 232.957, 236.736, 238.638,                                   // 2010-2015
};
// The table's length fixes the last year: 1913 + 103 entries - 1 = 2015, and the static_assert
// stops the build if a row is added or dropped without the count being checked.
constexpr int LastCpiYear = FirstCpiYear + int(std::size(CpiTable)) - 1;
static_assert(LastCpiYear == 2015);

// A year lookup shows its index with one decimal.
const QString LookupMask = QStringLiteral("##0.0");
// Dollar amounts; the sign in front keeps a negative amount negative.
const QString DollarMask = QStringLiteral("-$###,###,##0.00");

QString Dollars(double value)
{
    return FormatMask(value, DollarMask);
}

int YearOf(const QString &text)
{
    return ToInteger(ReadPlainNumber(text));
}

// An index to divide by: a number above 0, the whole text being the number.
bool ReadCpi(const QString &text, double &cpi)
{
    return TryReadGroupedNumber(text, cpi) && cpi > 0.0;
}

QString ValueLine(const QString &amount, const QString &from, const QString &to, double value)
{
    return QStringLiteral("Value of ") + amount + QStringLiteral(" from ") + from + QStringLiteral(" dollars to ") + to
           + QStringLiteral(" dollars = ") + Dollars(value);
}

}  // namespace

double CpiForYear(int year)
{
    // A table index is never 1.0, so 1.0 can mark a year outside 1913 to 2015 without clashing
    // with a real value.
    if (year < FirstCpiYear || year > LastCpiYear)
        return 1.0;
    return CpiTable[year - FirstCpiYear];
}

CpiLookup LookUpCpi(int index, const QString &text)
{
    CpiLookup lookup;
    const bool yearField = index == BaseYearField || index == ComparisonYearField;
    const int cpiField = index == BaseYearField ? BaseCpiField : ComparisonCpiField;
    // Texts of up to three characters clear the index field, because fieldText is left empty, and
    // they leave the status line alone because status stays null.
    if (text.size() <= 3) {
        // A year being typed or deleted has no index yet.
        if (yearField)
            lookup.field = cpiField;
        return lookup;
    }
    lookup.status = QStringLiteral("Ready");
    // A longer text in the amount or an index field only sets the status to "Ready" and fills no
    // field.
    if (!yearField)
        return lookup;
    lookup.field = cpiField;
    const double cpi = CpiForYear(YearOf(text));
    // This tests for the 1.0 that CpiForYear returns for a year with no entry, as with "2020" or
    // "1900".
    if (cpi == 1.0) {
        lookup.fieldText = QStringLiteral("?");
        lookup.status = CpiUnavailableMessage;
        lookup.failed = true;
    } else {
        lookup.fieldText = FormatMask(cpi, LookupMask);
    }
    return lookup;
}

CpiLock ToggleCpiLock(bool fieldsEnabled)
{
    if (fieldsEnabled)
        return {false, QStringLiteral("Unlock")};
    return {true, QStringLiteral("Lock")};
}

DecisionToolRun ConstantDollarsRun(const DecisionFieldTexts &fields, const QString &problemText)
{
    DecisionToolRun run;
    // This is set before either early return, so a stopped run carries it as well as a completed
    // one.
    run.emptiesDisplay = true;
    if (HasEmptyRequiredField(ToolConstantDollars, fields))
        return run;
    // An index that is missing, "?" or not above 0 gives no factor: the run
    // stops before it rewrites anything.
    double baseCpi = 0.0;
    double comparisonCpi = 0.0;
    // Checking that both indexes are above 0 is what makes the two divisions below unable to
    // divide by zero.
    if (!ReadCpi(fields[BaseCpiField], baseCpi) || !ReadCpi(fields[ComparisonCpiField], comparisonCpi)) {
        run.stopStatus = CpiUnavailableMessage;
        return run;
    }

    const double amount = ReadDollarAmount(fields[AmountField]);
    const QString amountText = Dollars(amount);
    const QString &baseYear = fields[BaseYearField];
    const QString &comparisonYear = fields[ComparisonYearField];
    // In the example, 1998 is entry 85 (163.0) and 2008 is entry 95 (215.303), so inflation is
    // 215.303 / 163.0 ≈ 1.3209 and $80,000 becomes about $105,670. Deflation is about 0.7571,
    // giving about $60,565.
    const double inflation = comparisonCpi / baseCpi;
    const double deflation = baseCpi / comparisonCpi;
    const QString inflated = ValueLine(amountText, baseYear, comparisonYear, amount * inflation);
    const QString deflated = ValueLine(amountText, comparisonYear, baseYear, amount * deflation);
    // The rule is a line of 27 dashes that sits under each factor line.
    const QString rule = RepeatText(27, QStringLiteral("-"));

    const QStringList lines{
        FindDecisionTool(ToolConstantDollars)->reportTitle.toString(),
        RepeatText(80, QStringLiteral("-")),
        QString(),
        // The amount is never cut; the year texts are, to their column.
        QStringLiteral("Base Dollars     ") + PadNumberToWidth(amountText, 20) + QStringLiteral("      CPI"),
        QStringLiteral("Base Year        ") + PadToWidth(baseYear, 20) + FormatFixedWidth(baseCpi, 1, 10),
        QStringLiteral("Comparison Year  ") + PadToWidth(comparisonYear, 20) + FormatFixedWidth(comparisonCpi, 1, 10),
        QString(),
        QString(),
        QStringLiteral("Inflation Factor ") + FormatFixedWidth(inflation, 2, 10),
        rule,
        inflated,
        QString(),
        QString(),
        QStringLiteral("Deflation Factor ") + FormatFixedWidth(deflation, 2, 10),
        rule,
        deflated,
        QString(),
        QStringLiteral("Note: Override default CPI by unlocking and entering the CPI you desire."),
    };

    run.completed = true;
    // The amount is written back in dollar form, so "80000" is redisplayed as a formatted dollar
    // amount that ReadDollarAmount reads back as the same number.
    run.rewrites.push_back({AmountField, amountText});
    run.texts.report = problemText + JoinReportLines(lines, QString(), false);
    run.texts.displayText = run.texts.report;
    // The summary holds only a line of 77 underscores and the two value lines. The report and the
    // display text also carry the problem text and the table.
    run.texts.summary = RepeatText(77, QStringLiteral("_")) + QLatin1Char('\n') + inflated + QLatin1Char('\n') + deflated;
    return run;
}

void RunConstantDollars(DecisionToolWindow &window)
{
    ApplyDecisionToolRun(ToolConstantDollars,
                         ConstantDollarsRun(ReadFieldTexts(window), ProblemTextForRun(ToolConstantDollars, window)),
                         window);
}

void LoadConstantDollarsExample(DecisionToolWindow &window)
{
    window.SetFieldText(AmountField, QStringLiteral("80000"));
    window.SetFieldText(BaseYearField, QStringLiteral("1998"));
    window.SetFieldText(ComparisonYearField, QStringLiteral("2008"));
    // The example's indexes keep all the table's decimals.
    window.SetFieldText(BaseCpiField, FormatGeneral(CpiForYear(YearOf(window.FieldText(BaseYearField)))));
    window.SetFieldText(ComparisonCpiField, FormatGeneral(CpiForYear(YearOf(window.FieldText(ComparisonYearField)))));
    // The problem text is queued only after all five fields are set.
    SetPendingProblem(ToolConstantDollars, ConstantDollarsExampleProblem(), window);
}

QString ConstantDollarsExampleProblem()
{
    return QStringLiteral(
        "Problem:  Park facility rental fees have not increased since 1998. Demand\n"
        "(the number of rentals) has remained the same so the park still generates\n"
        "$80,000 a year in fees. In 1998 the fees covered park maintenance costs.\n"
        "They do not now. What is the current value of park fees in 2008 dollars?\n"
        "\n"
        "Answer:  The park is generating about $60,565 in 2008 dollars. If park\n"
        "fees had increased with inflation, the park would currently be generating\n"
        "about $105,670 per year in rental fees.\n"
        "\n"
        "\n");
}

void ConstantDollarsKeyUp(DecisionToolWindow &window, int index)
{
    const CpiLookup lookup = LookUpCpi(index, window.FieldText(index));
    // A field of -1 means the key was in a field that fills nothing, or in a year field whose text
    // is too short to look up.
    if (lookup.field >= 0)
        window.SetFieldText(lookup.field, lookup.fieldText);
    // On a failed lookup the unavailable message is also stored in the shared DecisionToolText,
    // besides being shown on the status line.
    if (lookup.failed)
        DecisionTools().DecisionToolText = CpiUnavailableMessage;
    if (!lookup.status.isNull())
        window.SetStatusText(lookup.status);
}

void ConstantDollarsLabelClick(DecisionToolWindow &window, int index)
{
    if (index != CpiLockLabel)
        return;
    // Only the base index field's enabled state is read, and the result is applied to both fields,
    // which keeps the two in step.
    const CpiLock lock = ToggleCpiLock(window.FieldEnabled(BaseCpiField));
    window.SetFieldEnabled(BaseCpiField, lock.fieldsEnabled);
    window.SetFieldEnabled(ComparisonCpiField, lock.fieldsEnabled);
    window.SetLabelText(CpiLockLabel, lock.caption);
}

}  // namespace veltrona
