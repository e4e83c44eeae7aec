#pragma once
// The structural limits of one flight: zero fuel, take-off and landing
// weights against their maxima, and the underload an airline load sheet
// shows (what could still be loaded before the first limit is reached).

#include "configurator/aircraft/aircrafttable.h"
#include "configurator/aircraft/pilotlimits.h"
#include "configurator/aircraft/weightunit.h"
#include "configurator/fuel/takeoffweight.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace fuel {

enum class WeightLimit { Takeoff, ZeroFuel, Landing }; // 0, 1, 2

// Every figure in the unit shown.
struct FlightLimits {
    std::int32_t zeroFuel = 0, takeoff = 0, landing = 0;
    std::optional<std::int32_t> maxZeroFuel, maxTakeoff, maxLanding; // nothing: not known
    bool overZeroFuel = false, overTakeoff = false, overLanding = false;
    // The least of MTOW - TOW, MZFW - ZFW (MZFW + take-off fuel - TOW) and
    // MLW - LW (MLW + trip fuel - TOW); negative: an overload. Nothing when
    // no maximum is known.
    std::optional<std::int32_t> underload;
    std::optional<WeightLimit> limitedBy;

    bool anyExceeded() const { return overZeroFuel || overTakeoff || overLanding; }
};

// A maximum of the aircraft table (kg; 0: not known) in `unit`, as the
// planner shows a kilogram figure there.
std::optional<std::int32_t> tableLimitShown(std::int32_t kilograms, WeightUnit unit);

// The limits of a flight whose zero fuel weight is `zfwShown` and whose
// take-off and landing weights are `weights`, all in `unit`; the maxima are
// the pilot's where given, else the table's. A weight equal to its maximum
// is within it.
FlightLimits flightLimits(const AircraftType& type, std::int32_t zfwShown,
                          const FlightWeights& weights, WeightUnit unit,
                          const PilotLimits& pilot = {});
// A maximum in force in `unit`: the pilot's figure as given in its unit, else
// the table's (tableLimitShown); nothing when neither is known.
std::optional<std::int32_t> maximumShown(const std::optional<PilotWeight>& pilot,
                                         std::int32_t tableKg, WeightUnit unit);

// "takeoff", "zero_fuel", "landing", as the JSON names the limit.
const char* limitKey(WeightLimit limit);
// "TOW", "ZFW", "LAW", as a load sheet marks it.
const char* limitMark(WeightLimit limit);

// The box after Validate naming every maximum exceeded, each with both
// weights; empty when none is.
QString limitsWarningText(const FlightLimits& limits, WeightUnit unit);

} // namespace fuel
