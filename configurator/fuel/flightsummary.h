#pragma once
// Everything the tools say of one planned flight beyond the fuel: take-off
// and landing weights, the structural limits with the underload, and the
// centres of gravity. Composed once, so the planner, the commands and the
// load sheet give the same figures.

#include "configurator/aircraft/aircrafttable.h"
#include "configurator/aircraft/weightunit.h"
#include "configurator/fuel/flightbalance.h"
#include "configurator/fuel/flightlimits.h"
#include "configurator/fuel/fuelplan.h"
#include "configurator/fuel/plannedflight.h"
#include "configurator/fuel/takeoffweight.h"

#include <optional>

class CLoadManager;

namespace fuel {

struct FlightSummary {
    FlightWeights weights; // in the unit shown
    FlightLimits limits;   // in the unit shown
    FlightBalance balance;
};

// `shown` holds the plan's weights as shown in `unit`; `payload` is the
// aircraft's payload loaded from its file and refreshed in `unit`, or null
// when the aircraft is not installed (no centre of gravity then).
FlightSummary summarizeFlight(const AircraftType& type, const FuelPlanInput& input,
                              const FuelPlan& plan, const FuelFigures& shown, WeightUnit unit,
                              std::optional<double> maxGrossLb, const CLoadManager* payload);

} // namespace fuel
