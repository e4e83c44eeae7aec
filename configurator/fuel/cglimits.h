#pragma once
// The CG limits of one aircraft and the verdict on each CG of a flight. The
// limits come from the pilot (pilotlimits.h), else from the aircraft table
// (the manufacturer's planning charts: forward, aft at take-off, aft at
// landing, each a line over the weight), else from the aircraft file
// (CG_forward_limit and CG_aft_limit, the simulator's own, constant over the
// weight). A CG is judged as shown, to a tenth of a per cent of the MAC: a
// CG shown equal to its limit is within it.

#include "configurator/aircraft/aircrafttable.h"
#include "configurator/aircraft/pilotlimits.h"
#include "configurator/load/balance.h"

#include <QString>
#include <optional>
#include <vector>

namespace fuel {

enum class CgLimitsSource { Manufacturer, AircraftFile, Pilot };

// "manufacturer", "aircraft file", "pilot", as the JSON names the source.
const char* cgLimitsSourceKey(CgLimitsSource source);
// What the chart and the sheet say of them: "CG limits from the
// manufacturer's airport-planning charts, approximate"; in the language of
// the run when translated, else in English (the commands' tables read it).
QString cgLimitsCaption(CgLimitsSource source, bool translated = false);

// Forward and aft limit at one weight, % MAC.
struct CgRange {
    double forward = 0, aft = 0;
};

// A limit over the weight: corners by ascending weight (kg), a straight line
// between them, constant beyond the ends. One corner: constant everywhere.
struct CgLimitLine {
    std::vector<CgCorner> corners;
    double at(double weightKg) const;
};

struct CgLimits {
    CgLimitsSource source = CgLimitsSource::AircraftFile;
    CgLimitLine forward; // take-off and landing
    CgLimitLine aftTakeoff, aftLanding;

    // Limits constant over the weight (the file's, the pilot's) hold at
    // zero fuel too; the manufacturer's charts give none there.
    bool holdAtEveryWeight() const { return source != CgLimitsSource::Manufacturer; }
    CgRange takeoffAt(double weightKg) const;
    CgRange landingAt(double weightKg) const;
};

// The file's CG_forward_limit and CG_aft_limit in % MAC; nothing when either
// is missing or the forward one is not ahead of the aft one.
std::optional<CgRange> fileCgLimits(const balance::BalanceFile& file);

// The limits in force for `type`: the pilot's CG limits, else the table's,
// else the file's (`file`); nothing when none is known.
std::optional<CgLimits> cgLimitsInForce(const AircraftType& type, const PilotLimits& pilot,
                                        const std::optional<CgRange>& file);

// The file's limits, to be shown beside the manufacturer's in force when
// either differs by more than 1 % MAC from the charts' outermost limit on
// its side (the most forward, the most aft); nothing otherwise.
std::optional<CgRange> fileLimitsBeside(const std::optional<CgLimits>& inForce,
                                        const std::optional<CgRange>& file);

enum class CgSide { Within, ForwardOf, AftOf };

// `cg` against `range`, both as shown (one decimal).
CgSide judgeCg(double cg, const CgRange& range);

// One CG of a flight against the limits at its weight.
struct CgCheck {
    double cg = 0; // % MAC
    CgRange limits;
    CgSide side = CgSide::Within;
    bool within() const { return side == CgSide::Within; }
};

// A point of the drawn areas: weight in kg, CG in % MAC.
struct CgAreaPoint {
    double weightKg = 0;
    double cgMac = 0;
};

// The CG limits of one planned flight; each part nothing where not known.
struct FlightCgLimits {
    std::optional<CgLimitsSource> source;
    std::optional<CgRange> takeoff, landing, zeroFuel; // at the TOW, the LW, every weight
    // The verdicts; nothing where the CG or the limits are not known (the
    // zero fuel CG with the manufacturer's limits).
    std::optional<CgCheck> takeoffCheck, landingCheck, zeroFuelCheck;
    // The file's limits beside the manufacturer's, when they differ.
    std::optional<CgRange> fileBeside;
    // Closed polygons of the take-off and landing areas; empty: none drawn.
    std::vector<CgAreaPoint> takeoffArea, landingArea;

    bool anyOutside() const {
        const auto out = [](const std::optional<CgCheck>& c) { return c && !c->within(); };
        return out(takeoffCheck) || out(landingCheck) || out(zeroFuelCheck);
    }
};

// The weights of a flight, kg, and its CGs (% MAC, nothing when not known).
struct FlightCgPoints {
    double zeroFuelKg = 0, takeoffKg = 0, landingKg = 0;
    std::optional<double> zeroFuelCg, takeoffCg, landingCg;
};

// The verdicts and areas of `points` under `limits` (nothing: none known).
// `maxTakeoffKg` and `maxLandingKg` (0: not known) end the areas of limits
// constant over the weight.
FlightCgLimits flightCgLimits(const std::optional<CgLimits>& limits,
                              const std::optional<CgRange>& fileBeside,
                              const FlightCgPoints& points, double maxTakeoffKg,
                              double maxLandingKg);

// One line per CG outside its limits, "TOW CG 40.1 % MAC is aft of the
// take-off limit 38.9 % MAC"; empty when none is. In the language of the
// run when translated, else in English (the load sheet's own language).
QString cgLimitsWarningText(const FlightCgLimits& limits, bool translated = false);

// "27.4" as a limit is shown.
QString cgLimitText(double cgMac);

} // namespace fuel
