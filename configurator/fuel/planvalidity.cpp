#include "configurator/fuel/planvalidity.h"

#include "configurator/fuel/fuelunits.h"

#include <QCoreApplication>
#include <cstdint>

namespace fuel {

std::optional<PlanFault> planFault(const FuelPlanInput& input, const FuelPlan& plan,
                                   bool weightsCounted) {
    if (plan.tooShortForAltitude)
        return PlanFault::TooShortForAltitude;
    if (input.altitude > kTopLevelFt)
        return PlanFault::AboveTopLevel;
    if (plan.tripFuel < 0)
        return PlanFault::NegativeTripFuel;
    // A figure pinned at the end of the range is no longer the sum it stands for.
    const bool pinned =
        plan.tripFuel == INT32_MAX || plan.routeReserve == INT32_MAX || plan.blockFuel == INT32_MAX;
    if (pinned || !weightsCounted)
        return PlanFault::BeyondCounting;
    return std::nullopt;
}

QString planFaultText(PlanFault fault, const FuelPlanInput& input, const FuelPlan& plan) {
    switch (fault) {
    case PlanFault::TooShortForAltitude:
        return tooShortForAltitudeText(input, plan);
    case PlanFault::AboveTopLevel:
        return QCoreApplication::translate(
                   "PlanValidity", "The cruising altitude of %1 ft is above %2 ft,\n"
                                   "the highest level of the aircraft's performance tables.\n"
                                   "This fuel plan is not valid.")
            .arg(input.altitude)
            .arg(kTopLevelFt);
    case PlanFault::NegativeTripFuel:
        return QCoreApplication::translate("PlanValidity",
                                           "The trip fuel comes out at %1 kg, below zero.\n"
                                           "This fuel plan is not valid.")
            .arg(plan.tripFuel);
    case PlanFault::BeyondCounting:
        break;
    }
    return QCoreApplication::translate(
        "PlanValidity", "The weights of this flight are beyond what the tools can count.\n"
                        "This fuel plan is not valid.");
}

std::optional<QString> invalidPlanText(const FuelPlanInput& input, const FuelPlan& plan) {
    const auto fault = planFault(input, plan);
    if (!fault)
        return std::nullopt;
    return planFaultText(*fault, input, plan);
}

} // namespace fuel
