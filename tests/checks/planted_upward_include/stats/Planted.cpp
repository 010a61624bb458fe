// A statistics file that reaches up into the output log: the floor check
// must refuse it.
#include "stats/Distributions.h"
#include "output/OutputLog.h"
