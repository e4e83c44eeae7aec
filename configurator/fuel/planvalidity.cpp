#include "configurator/fuel/planvalidity.h"

#include "configurator/fuel/fuelunits.h"

namespace fuel {

std::optional<PlanFault> planFault(const FuelPlan& plan) {
    if (plan.tooShortForAltitude)
        return PlanFault::TooShortForAltitude;
    if (plan.tripFuel < 0)
        return PlanFault::NegativeTripFuel;
    return std::nullopt;
}

std::optional<QString> invalidPlanText(const FuelPlanInput& input, const FuelPlan& plan) {
    const auto fault = planFault(plan);
    if (!fault)
        return std::nullopt;
    if (*fault == PlanFault::TooShortForAltitude)
        return tooShortForAltitudeText(input, plan);
    return QStringLiteral("The trip fuel comes out at %1 kg, below zero.\n"
                          "This fuel plan is not valid.")
        .arg(plan.tripFuel);
}

} // namespace fuel
