#pragma once
// The balance chart's figures of one planned flight, in the unit shown: the
// planner's window and the load sheet draw the same chart.

#include "configurator/aircraft/weightunit.h"
#include "configurator/balancechart/chartdata.h"
#include "configurator/fuel/flightsummary.h"

namespace fuel {

// Its texts in the language of the run when `translated` (the windows), else in
// English (the load sheet's own language).
balancechart::ChartData flightChart(const FlightSummary& summary, WeightUnit unit,
                                    bool translated = false);

} // namespace fuel
