#pragma once
// Whether a computed fuel plan is one to fly and to print: a plan whose
// distance is too short for its altitude, whose altitude lies above the
// performance tables, whose trip fuel comes out negative, or whose figures
// go beyond what 32 bits count, is computed all the same but is no plan.

#include "configurator/fuel/fuelplan.h"

#include <QString>
#include <optional>

namespace fuel {

enum class PlanFault { TooShortForAltitude, AboveTopLevel, NegativeTripFuel, BeyondCounting };

// Why the plan of `input` is no plan (the first that holds); nothing when it
// is one. `weightsCounted`: the weights made of it stay within 32 bits.
std::optional<PlanFault> planFault(const FuelPlanInput& input, const FuelPlan& plan,
                                   bool weightsCounted = true);

// The warning that says why (lines separated by '\n').
QString planFaultText(PlanFault fault, const FuelPlanInput& input, const FuelPlan& plan);

// The warning of the plan's first fault, or nothing when it is valid.
std::optional<QString> invalidPlanText(const FuelPlanInput& input, const FuelPlan& plan);

} // namespace fuel
