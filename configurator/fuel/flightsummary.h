#pragma once
// Everything the tools say of one planned flight beyond the fuel: take-off
// and landing weights, the structural limits with the underload, and the
// centres of gravity.

#include "configurator/fuel/flightbalance.h"
#include "configurator/fuel/flightlimits.h"
#include "configurator/fuel/takeoffweight.h"

namespace fuel {

struct FlightSummary {
    FlightWeights weights; // in the unit shown
    FlightLimits limits;   // in the unit shown
    FlightBalance balance;
};

} // namespace fuel
