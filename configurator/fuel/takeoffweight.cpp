#include "configurator/fuel/takeoffweight.h"

#include "configurator/aircraft/cfgnumber.h"
#include "configurator/fuel/fuelunits.h"
#include "configurator/load/loadmanager.h"
#include "configurator/session/installpaths.h"

#include <cmath>
#include <limits>
#include <string>

namespace fuel {
namespace {

bool isPounds(WeightUnit unit) {
    return unit == WeightUnit::Pounds;
}

} // namespace

FlightWeights flightWeights(std::int32_t zfw, std::int32_t taxi, const FuelPlan& plan,
                            WeightUnit unit, std::optional<double> maxGrossLb) {
    return flightWeights(zfw, taxi, toDisplayUnit(plan.blockFuel, unit),
                         toDisplayUnit(plan.tripFuel, unit), unit, maxGrossLb);
}

FlightWeights flightWeights(std::int32_t zfw, std::int32_t taxi, std::int32_t block,
                            std::int32_t trip, WeightUnit unit, std::optional<double> maxGrossLb) {
    FlightWeights weights;
    weights.takeoff = weight::truncated(static_cast<double>(zfw) + block - taxi);
    weights.landing = weight::truncated(static_cast<double>(weights.takeoff) - trip);
    if (maxGrossLb) {
        weights.maxTakeoff = fileWeightShown(*maxGrossLb, unit);
        weights.overMaximum = weights.takeoff > *weights.maxTakeoff;
    }
    return weights;
}

std::optional<double> maxGrossWeightLb(std::int32_t code) {
    const AircraftType* aircraft = aircraftOfCode(code);
    if (!aircraft)
        return std::nullopt;
    const std::string primary = std::string(InstallFolder) + aircraftFileTexts(*aircraft).front();
    const auto pounds = aircraftcfg::readNumber(payload::kSection, "max_gross_weight", primary);
    if (!pounds || !(*pounds > 0))
        return std::nullopt;
    return pounds;
}

std::int32_t fileWeightShown(double pounds, WeightUnit unit) {
    const double shown = isPounds(unit) ? pounds : pounds * weight::kPoundsToKilograms;
    return weight::rounded(shown);
}

} // namespace fuel
