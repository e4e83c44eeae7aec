#include "configurator/fuel/flightsummary.h"

namespace fuel {

FlightSummary summarizeFlight(const AircraftType& type, const FuelPlanInput& input,
                              const FuelPlan& plan, const FuelFigures& shown, WeightUnit unit,
                              std::optional<double> maxGrossLb, const CLoadManager* payload) {
    FlightSummary summary;
    summary.weights = flightWeights(shown.zeroFuelWeight, shown.taxiFuel, plan, unit, maxGrossLb);
    summary.limits = flightLimits(type, shown.zeroFuelWeight, summary.weights, unit);
    if (payload)
        summary.balance = flightBalance(*payload, input, plan, shown.zeroFuelWeight, unit);
    else
        summary.balance.unavailable = QStringLiteral("the aircraft is not installed");
    return summary;
}

} // namespace fuel
