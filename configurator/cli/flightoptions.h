#pragma once
// The flight options of `fuel` and `loadsheet`, declared and read once:
// --distance --altitude --cost-index --taxi --reserve --final --zfw, and the
// flight plan (--ofp or --simbrief).
// Figures are taken in the unit of the payload options (--unit).

#include "common/cli/commandoption.h"
#include "common/cli/commandsyntax.h"
#include "configurator/aircraft/aircrafttable.h"
#include "configurator/aircraft/weightunit.h"
#include "configurator/cli/plansource.h"
#include "configurator/fuel/flightmodel.h"
#include "configurator/fuel/flightplanimport.h"
#include "configurator/fuel/fueldefaults.h"

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace cli_options {

// As many digits as the planner's fields take.
inline constexpr long long kLargestFigure = 99999999;

inline const cli::Option kBlockFromPlanOption{
    "block-from-plan", nullptr,
    QT_TRANSLATE_NOOP("cli",
                      "with --ofp or --simbrief: the flight plan's block fuel (<fuel><plan_ramp>) "
                      "in the tanks instead of the computed one")};
inline const cli::Option kDistanceOption{
    "distance", "NM", QT_TRANSLATE_NOOP("cli", "flight distance (required without --ofp)")};
inline const cli::Option kAltitudeOption{
    "altitude", "FT", QT_TRANSLATE_NOOP("cli", "cruising altitude (required without --ofp)")};
inline const cli::Option kZfwOption{
    "zfw", "KG",
    QT_TRANSLATE_NOOP("cli", "zero fuel weight (default: the flight plan's, else the "
                             "payload saved in aircraft.cfg)")};
// The defaults as arguments, so that the translation places them.
inline const cli::Option kCostIndexOption = cli::Option{"cost-index", "N", QString()}.withHelp(
    QStringLiteral(QT_TRANSLATE_NOOP("cli", "cost index (%1)")),
    {QString::number(fuel::kDefaultCostIndex)});
inline const cli::Option kTaxiOption = cli::Option{"taxi", "KG", QString()}.withHelp(
    QStringLiteral(QT_TRANSLATE_NOOP("cli", "taxi fuel (%1)")),
    {QString::number(fuel::kDefaultTaxiFuel)});
inline const cli::Option kReserveOption = cli::Option{"reserve", "PCT", QString()}.withHelp(
    QStringLiteral(QT_TRANSLATE_NOOP("cli", "route reserve, percent of the trip fuel (%1)")),
    {QString::number(fuel::kDefaultReservePercent)});
inline const cli::Option kFinalOption = cli::Option{"final", "KG", QString()}.withHelp(
    QStringLiteral(QT_TRANSLATE_NOOP("cli", "final reserve fuel (%1)")),
    {QString::number(fuel::kDefaultFinalFuel)});

struct FlightOptions {
    std::optional<std::int32_t> distance, altitude, zfw; // zfw in the unit given
    std::optional<std::int32_t> costIndex, taxi, reserve, finalFuel;
    PlanSource plan; // empty: no flight plan
    bool blockFromPlan = false;
};

// `withZfw`: the command takes the zero fuel weight from the line (`fuel`)
// rather than from the payload (`loadsheet`).
std::vector<cli::Option> flightOptions(bool withZfw);

// "[--cost-index 50] [--taxi 200] [--reserve 5] [--final 1000]", for usages.
const char* flightDefaultsUsage();

// Reads the group from `line`; an error text for the user, or nothing.
std::optional<QString> readFlightOptions(const cli::ParsedLine& line, FlightOptions& options);

// The flight plan of --ofp or --simbrief, when the line names one, read for
// `aircraft` (null: the plan's own type). The error for the user when it
// cannot be used (with --block-from-plan, a plan without its block fuel too).
std::optional<QString> readFlightPlan(const FlightOptions& options, const AircraftType* aircraft,
                                      std::optional<fuel::ImportedFlight>& imported);

// The flight's entries in `unit`: the defaults, then the flight plan's
// figures (`imported`, when there is one), then the line's, which win.
void enterFlight(const FlightOptions& options, const fuel::ImportedFlight* imported,
                 WeightUnit unit, fuel::FlightModel& flight);

// Distance, altitude and cost index are there, and the zero fuel weight when
// `withZfw`: the planner's "mandatory fields" (a cost index of 0 is one).
// Nothing when they are, else the planner's message naming the options.
std::optional<QString> missingMandatoryFigures(const fuel::FlightModel& flight, bool withZfw);

} // namespace cli_options
