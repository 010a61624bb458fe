#pragma once

#include "decision_tools/DecisionToolReport.h"

#include <QString>

// Queuing analysis: the steady state of a queue with random (Poisson)
// arrivals and exponential service times at one server (M/M/1) or at k
// servers sharing one line (M/M/k), from the arrival rate, the service rate
// of one server and the number of servers. A queue whose servers cannot keep
// up with the arrivals grows without end ("explosive") and has no steady
// state.

namespace veltrona {

class DecisionToolWindow;

// The most servers a run takes; the sums of the measures grow with them.
inline constexpr int MaxQueueServers = 100000;

inline const QString ExplosiveQueueStatus = QStringLiteral("Error-Explosive Queue.  See Output Log.");

// The steady-state measures: times in hours, numbers of customers, and the
// probabilities that the system is empty (P0) and busy (p).
struct QueueMeasures
{
    double W = 0.0;   // time a customer spends in the system
    double Wq = 0.0;  // time a customer waits before service
    double L = 0.0;   // customers in the system
    double Lq = 0.0;  // customers in the waiting line
    double P0 = 0.0;
    double p = 0.0;
};

// True when servers x service does not exceed arrivals: the line grows
// without end.
bool IsExplosiveQueue(double arrivals, double service, int servers);

// The measures of a queue that is not explosive. With 0 servers or fewer
// only p (arrivals / service) is set. No arrivals give an empty line and W =
// 1 / service. Where the textbook formulas overflow (r^k or k! beyond the
// range of a Double) the measures come from the same formulas with every
// term scaled to the largest, which stay finite.
QueueMeasures QueueMeasuresOf(double arrivals, double service, int servers);

// n! in Double: 1 for n of 0 or less, +infinity from 171 on.
double QueueFactorial(int n);

// A duration in hours as whole hours and minutes after indent blanks:
// "30 Minutes" below one hour, else "1 Hrs + 45 Mins" (the fraction of each
// dropped).
QString FormatHoursMinutes(double hours, int indent);

// A run from the fields (arrival rate, service rate, servers): the report,
// display text and summary, the explosive queue's explanation, or a stop.
// problemText goes before the report of a queue that is not explosive.
DecisionToolRun QueuingRun(const DecisionFieldTexts &fields, const QString &problemText);

// Calculate on the queuing tool, with its problem text while the example's
// inputs are unchanged (ProblemTextForRun).
void RunQueuingAnalysis(DecisionToolWindow &window);

// The example: 10 arrivals and 12 services an hour at one server, and its
// problem text pending for the next run.
void LoadQueuingExample(DecisionToolWindow &window);
QString QueuingExampleProblem();

}  // namespace veltrona
