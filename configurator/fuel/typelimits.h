#pragma once
// The limits in force for one type, each with where it comes from: the
// pilot's own, the manufacturer's (the aircraft table) or the aircraft
// file's. What the `limits` command prints and the Limits window shows.

#include "configurator/aircraft/aircrafttable.h"
#include "configurator/aircraft/pilotlimits.h"
#include "configurator/aircraft/weightunit.h"
#include "configurator/fuel/cglimits.h"
#include "configurator/fuel/flightmodel.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace fuel {

enum class LimitSource { Manufacturer, AircraftFile, Pilot };

// "manufacturer", "aircraft file", "pilot".
const char* limitSourceKey(LimitSource source);

struct SourcedWeight {
    std::int32_t weight = 0; // in the unit shown
    LimitSource source = LimitSource::Manufacturer;
};

struct TypeLimits {
    std::optional<SourcedWeight> maxZeroFuel, maxLanding, maxTakeoff;
    std::optional<CgLimits> cg;        // in force
    std::optional<CgRange> fileCg;     // the aircraft file's, whether in force or not
    std::optional<CgRange> fileBeside; // the file's, differing from the manufacturer's in force
};

// The limits of `type` in `unit`, from its payload's file as loaded (null:
// not installed), the file's max_gross_weight and the pilot's limits.
TypeLimits typeLimits(const AircraftType& type, const CLoadManager* payload,
                      std::optional<double> maxGrossLb, const PilotLimits& pilot, WeightUnit unit);

// The document a manufacturer's figure of `type` comes from, as the aircraft
// table cites it; empty when the table has none.
QString manufacturerWeightsSource();
QString manufacturerCgSource();

// The text the tools put beside the pilot's limits.
QString simulationOnlyText();

} // namespace fuel
