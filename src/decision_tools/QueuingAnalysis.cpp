#include "decision_tools/QueuingAnalysis.h"

#include "base/NumberText.h"
#include "base/SharedState.h"
#include "decision_tools/DecisionNumbers.h"
#include "decision_tools/DecisionToolState.h"
#include "decision_tools/DecisionToolTable.h"
#include "decision_tools/DecisionToolWindow.h"
#include "output/ReportFormat.h"

#include <QStringList>

#include <cmath>

namespace veltrona {

namespace {

const QString TooManyServersStatus =
    QStringLiteral("The number of servers must not be above 100,000.");

// Terms of the scaled sums are divided by this whenever one grows past it;
// k terms of at most this size, times r, stay far below the Double range.
constexpr double ScaleStep = 1e250;

bool AllFinite(const QueueMeasures &m)
{
    return std::isfinite(m.W) && std::isfinite(m.Wq) && std::isfinite(m.L) && std::isfinite(m.Lq)
           && std::isfinite(m.P0);
}

// The waiting times from the line's length; an empty stream of arrivals
// waits for nothing (the limit of Lq / lambda as lambda goes to 0).
void SetTimes(QueueMeasures &m, double arrivals, double service)
{
    m.Wq = arrivals == 0.0 ? 0.0 : m.Lq / arrivals;
    m.W = m.Wq + 1.0 / service;
}

// The textbook formulas: for one server W = 1 / (mu - lambda) and its
// companions; for k servers the Erlang C form, with
//   P0 = 1 / (sum_{i<k} r^i / i! + r^k / (k! (1 - rho)))
//   Lq = P0 r^k rho / (k! (1 - rho)^2).
QueueMeasures TextbookMeasures(double lambda, double mu, int k)
{
    QueueMeasures m;
    const double r = lambda / mu;
    if (k == 1) {
        m.W = 1.0 / (mu - lambda);
        m.Wq = lambda / (mu * (mu - lambda));
        m.L = lambda / (mu - lambda);
        m.Lq = std::pow(lambda, 2) / (mu * (mu - lambda));
        m.P0 = 1.0 - lambda / mu;
        m.p = r;
        return m;
    }
    const double rho = r / k;
    const double R = std::pow(r, k);
    // i! carried from term to term: the same products as QueueFactorial(i).
    double factorial = 1.0;
    double S = 0.0;
    for (int i = 0; i < k; ++i) {
        if (i > 0)
            factorial *= i;
        S += std::pow(r, i) / factorial;
    }
    const double F = factorial * k;
    m.P0 = 1.0 / (S + R / (F * (1.0 - rho)));
    m.Lq = (m.P0 * R * rho) / (F * std::pow(1.0 - rho, 2));
    m.L = m.Lq + r;
    SetTimes(m, lambda, mu);
    m.p = rho;
    return m;
}

// The same measures with the terms r^i / i! taken each from the one before
// and kept relative to the largest, so that neither r^k nor k! overflows.
// The scale cancels in Lq / L / W; P0 carries it and may underflow to 0.
QueueMeasures ScaledMeasures(double lambda, double mu, int k)
{
    QueueMeasures m;
    const double r = lambda / mu;
    const double rho = r / k;
    double term = 1.0;
    double sum = 0.0;
    int scalings = 0;
    auto keepInRange = [&] {
        if (std::fabs(term) > ScaleStep) {
            term /= ScaleStep;
            sum /= ScaleStep;
            ++scalings;
        }
    };
    for (int i = 0; i < k; ++i) {
        if (i > 0) {
            term = term * (r / i);
            keepInRange();
        }
        sum += term;
    }
    term = term * (r / k);
    keepInRange();
    const double waiting = term / (1.0 - rho);
    const double total = sum + waiting;
    double p0 = 1.0 / total;
    for (int s = 0; s < scalings && p0 != 0.0; ++s)
        p0 /= ScaleStep;
    m.P0 = p0;
    m.Lq = waiting / total * (rho / (1.0 - rho));
    m.L = m.Lq + r;
    SetTimes(m, lambda, mu);
    m.p = rho;
    return m;
}

QString Number(double value)
{
    return FormatFixedWidth(value, 3, 10);
}

QString Duration(double hours)
{
    return FormatHoursMinutes(hours, 3);
}

// The report's lines from the title on; the display text names the number
// in the system with a second blank before "(L)".
QStringList ReportLines(double lambda, double mu, int k, const QueueMeasures &m, bool display)
{
    const QString title = FindDecisionTool(ToolQueuing)->reportTitle.toString();
    const QString busyLabel = k == 1 ? QStringLiteral("Probability system is busy (p)                        ")
                                     : QStringLiteral("Probability system is busy (mean p)                   ");
    const QString inSystemLabel = display ? QStringLiteral("Average number of customers in system  (L)            ")
                                          : QStringLiteral("Average number of customers in system (L)             ");
    return {
        title,
        RepeatText(77, QStringLiteral("-")),
        QString(),
        QStringLiteral("Average arrival rate per hour                         ") + Number(lambda),
        QStringLiteral("Average service rate per hour (u)                     ") + Number(mu),
        QStringLiteral("Number of servers (k)                                 ") + FormatFixedWidth(k, 0, 10),
        QString(),
        QStringLiteral("Average time a customer spends in system  (W)         ") + Number(m.W) + Duration(m.W),
        QStringLiteral("Average waiting time per customer, before service (Wq)") + Number(m.Wq) + Duration(m.Wq),
        QString(),
        inSystemLabel + Number(m.L),
        QStringLiteral("Average number of customers in waiting line (Lq)      ") + Number(m.Lq),
        QString(),
        QStringLiteral("Probability no customers in system (P0)               ") + Number(m.P0),
        busyLabel + Number(m.p),
    };
}

DecisionToolTexts SteadyStateTexts(double lambda, double mu, int k, const QString &problemText)
{
    const QueueMeasures m = QueueMeasuresOf(lambda, mu, k);
    DecisionToolTexts texts;
    texts.report = problemText + JoinReportLines(ReportLines(lambda, mu, k, m, false), QString(), true);
    texts.displayText = QLatin1Char('\n') + problemText
                        + JoinReportLines(ReportLines(lambda, mu, k, m, true), Spaces(3), true);
    texts.summary = RepeatText(77, QStringLiteral("_")) + QLatin1Char('\n')
                    + QStringLiteral("Average time a customer spends in system (W) ") + Duration(m.W)
                    + QLatin1Char('\n') + QStringLiteral("Average waiting time per customer, before service (Wq) ")
                    + Duration(m.Wq);
    return texts;
}

DecisionToolTexts ExplosiveTexts()
{
    const QStringList lines{
        FindDecisionTool(ToolQueuing)->reportTitle.toString(),
        RepeatText(84, QStringLiteral("-")),
        QString(),
        QStringLiteral("This is an explosive Queue.  The average arrival rate "),
        QStringLiteral("must be less than the product of the number of "),
        QStringLiteral("servers times the average service rate."),
    };
    DecisionToolTexts texts;
    texts.report = JoinReportLines(lines, QString(), false);
    texts.displayText = JoinReportLines(lines, Spaces(3), false);
    texts.summary = RepeatText(80, QStringLiteral("_")) + QLatin1Char('\n')
                    + QStringLiteral("This is an explosive Queue.  The average arrival rate must be less than the "
                                     "product of the number of servers times the average service rate.");
    texts.statusText = ExplosiveQueueStatus;
    return texts;
}

}  // namespace

bool IsExplosiveQueue(double arrivals, double service, int servers)
{
    return !(servers * service > arrivals);
}

QueueMeasures QueueMeasuresOf(double arrivals, double service, int servers)
{
    if (servers <= 0) {
        QueueMeasures m;
        m.p = arrivals / service;
        return m;
    }
    const QueueMeasures textbook = TextbookMeasures(arrivals, service, servers);
    if (AllFinite(textbook))
        return textbook;
    return ScaledMeasures(arrivals, service, servers);
}

double QueueFactorial(int n)
{
    double factorial = 1.0;
    for (int i = 1; i <= n && !std::isinf(factorial); ++i)
        factorial *= i;
    return factorial;
}

QString FormatHoursMinutes(double hours, int indent)
{
    QString text;
    if (!std::isfinite(hours)) {
        text = FormatGeneral(hours) + QStringLiteral(" Hrs");
    } else {
        // Whole hours from the Double itself, so that a duration beyond the
        // range of a 32-bit number keeps its digits.
        const double whole = std::trunc(hours);
        if (whole == 0.0)
            text = QString::number(ToInteger(hours * 60)) + QStringLiteral(" Minutes");
        else
            text = QString::number(whole, 'f', 0) + QStringLiteral(" Hrs + ") + QString::number(ToInteger((hours - whole) * 60))
                   + QStringLiteral(" Mins");
    }
    return Spaces(indent) + text;
}

DecisionToolRun QueuingRun(const DecisionFieldTexts &fields, const QString &problemText)
{
    DecisionToolRun run;
    run.emptiesDisplay = true;
    if (HasEmptyRequiredField(ToolQueuing, fields))
        return run;
    const double lambda = ReadGroupedNumber(fields[0]);
    const double mu = ReadGroupedNumber(fields[1]);
    const int k = ToInteger(ReadPlainNumber(fields[2]));
    if (k > MaxQueueServers) {
        run.stopStatus = TooManyServersStatus;
        return run;
    }
    run.completed = true;
    // The explanation of an explosive queue leaves the problem text out but
    // still uses it up.
    run.texts = IsExplosiveQueue(lambda, mu, k) ? ExplosiveTexts() : SteadyStateTexts(lambda, mu, k, problemText);
    return run;
}

void RunQueuingAnalysis(DecisionToolWindow &window)
{
    ApplyDecisionToolRun(ToolQueuing, QueuingRun(ReadFieldTexts(window), ProblemTextForRun(ToolQueuing, window)),
                         window);
}

void LoadQueuingExample(DecisionToolWindow &window)
{
    window.SetFieldText(0, QStringLiteral("10"));
    window.SetFieldText(1, QStringLiteral("12"));
    window.SetFieldText(2, QStringLiteral("1"));
    SetPendingProblem(ToolQueuing, QueuingExampleProblem(), window);
}

QString QueuingExampleProblem()
{
    return QStringLiteral(
        "Problem:  The computer help center uses one technician to resolve computer\n"
        "problems. There have been complaints that there are long waiting lines. You\n"
        "collect data to calculate the average number of customers served and the average\n"
        "number of customers arriving each hour. Assuming random arrivals, how long do\n"
        "customers have to wait before getting service? What is the impact of adding one\n"
        "more technician?\n"
        "\n"
        "Answer:  Customers have to wait 25 minutes. One more technician reduces the\n"
        "wait time to 1 minute.  [enter 2 for servers and recalculate]\n"
        "\n"
        "\n");
}

}  // namespace veltrona
