#pragma once
// Everything the tools say of one planned flight beyond the fuel: take-off
// and landing weights, the structural limits with the underload, the
// centres of gravity and the CG limits with a verdict on each.

#include "configurator/fuel/cglimits.h"
#include "configurator/fuel/flightbalance.h"
#include "configurator/fuel/flightlimits.h"
#include "configurator/fuel/takeoffweight.h"

namespace fuel {

struct FlightSummary {
    FlightWeights weights; // in the unit shown
    FlightLimits limits;   // in the unit shown
    FlightBalance balance;
    FlightCgLimits cgLimits;
};

} // namespace fuel
