#pragma once
// How the planner shows and reads weights: whole kilograms inside, the
// current unit (kg or lb) in the fields.

#include "configurator/aircraft/weightunit.h"
#include "configurator/fuel/fuelplan.h"

#include <QString>
#include <cstdint>

namespace fuel {

using weight::convertShownWeight;
using weight::toDisplayUnit;
using weight::toKilograms;

// A tank as the planner shows it: "24747 (73.3%)".
QString tankText(std::int32_t kilograms, float fraction, WeightUnit unit);

// What the planner says after a plan whose distance is too short for its
// cruising altitude: the figures and the climb and descent distance, whole NM
// rounded up.
QString tooShortForAltitudeText(const FuelPlanInput& input, const FuelPlan& plan);

// The leading decimal integer of a field's text (at most its first 98
// characters), 0 when there is none; saturates instead of overflowing.
std::int32_t leadingInteger(const QString& text);

} // namespace fuel
