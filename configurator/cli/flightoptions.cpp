#include "configurator/cli/flightoptions.h"

#include "configurator/cli/figureoption.h"
#include "configurator/fuel/fueldefaults.h"

#include <QCoreApplication>
#include <QStringList>
#include <string>

namespace cli_options {

namespace {

struct Figure {
    const cli::Option* option;
    std::optional<std::int32_t> FlightOptions::*value;
    long long lowest; // as the planner's Validate and the flight-plan import take it
};

const Figure kFigures[] = {
    {&kDistanceOption, &FlightOptions::distance, 1},
    {&kAltitudeOption, &FlightOptions::altitude, 1},
    {&kZfwOption, &FlightOptions::zfw, 1},
    {&kCostIndexOption, &FlightOptions::costIndex, 0},
    {&kTaxiOption, &FlightOptions::taxi, 0},
    {&kReserveOption, &FlightOptions::reserve, 0},
    {&kFinalOption, &FlightOptions::finalFuel, 0},
};

} // namespace

std::vector<cli::Option> flightOptions(bool withZfw) {
    std::vector<cli::Option> options{kOfpOption, kDistanceOption, kAltitudeOption};
    if (withZfw)
        options.push_back(kZfwOption);
    options.insert(options.end(), {kCostIndexOption, kTaxiOption, kReserveOption, kFinalOption,
                                   kSimbriefOption, kBlockFromPlanOption});
    return options;
}

const char* flightDefaultsUsage() {
    static const std::string usage = "[--cost-index " + std::to_string(fuel::kDefaultCostIndex) +
                                     "] [--taxi " + std::to_string(fuel::kDefaultTaxiFuel) +
                                     "] [--reserve " +
                                     std::to_string(fuel::kDefaultReservePercent) + "] [--final " +
                                     std::to_string(fuel::kDefaultFinalFuel) + "]";
    return usage.c_str();
}

std::optional<QString> readFlightOptions(const cli::ParsedLine& line, FlightOptions& options) {
    if (const auto error = readPlanSource(line, options.plan))
        return error;
    options.blockFromPlan = line.isSet(kBlockFromPlanOption);
    if (options.blockFromPlan && !options.plan.given())
        return QCoreApplication::translate(
            "cli", "--block-from-plan needs a flight plan (--ofp or --simbrief)");
    for (const Figure& figure : kFigures) {
        if (!line.declares(*figure.option))
            continue; // `loadsheet` takes no --zfw
        const ReadFigure read =
            readFigure(line, *figure.option, {figure.lowest, kLargestFigure, {}});
        if (read.error)
            return read.error;
        if (read.value)
            options.*figure.value = static_cast<std::int32_t>(*read.value);
    }
    return std::nullopt;
}

std::optional<QString> readFlightPlan(const FlightOptions& options, const AircraftType* aircraft,
                                      std::optional<fuel::ImportedFlight>& imported) {
    if (const auto error = readPlan(options.plan, aircraft, imported))
        return error;
    if (imported && options.blockFromPlan && !imported->blockFuel) {
        imported.reset();
        return QCoreApplication::translate("cli", "cannot take the block fuel of %1: it has no "
                                                  "<fuel><plan_ramp> (block fuel)")
            .arg(options.plan.description());
    }
    return std::nullopt;
}

void enterFlight(const FlightOptions& options, const fuel::ImportedFlight* imported,
                 WeightUnit unit, fuel::FlightModel& flight) {
    flight.setUnit(unit);
    if (imported)
        flight.takeFlightPlan(*imported);
    fuel::FlightEntries entries = flight.entries();
    entries.distance = options.distance.value_or(entries.distance);
    entries.altitude = options.altitude.value_or(entries.altitude);
    if (options.costIndex)
        entries.costIndex = options.costIndex;
    entries.reservePercent = options.reserve.value_or(entries.reservePercent);
    const auto given = [unit](std::int32_t value) { return fuel::EnteredWeight::of(value, unit); };
    if (options.zfw)
        entries.zeroFuelWeight = given(*options.zfw);
    if (options.taxi)
        entries.taxiFuel = given(*options.taxi);
    if (options.finalFuel)
        entries.finalFuel = given(*options.finalFuel);
    flight.setEntries(entries);
    flight.setBlockFromPlan(options.blockFromPlan);
}

std::optional<QString> missingMandatoryFigures(const fuel::FlightModel& flight, bool withZfw) {
    const fuel::MissingFigures figures = flight.missingFigures();
    QStringList missing;
    if (figures.distance)
        missing << QStringLiteral("--distance");
    if (figures.altitude)
        missing << QStringLiteral("--altitude");
    if (figures.costIndex)
        missing << QStringLiteral("--cost-index");
    if (withZfw && figures.zeroFuelWeight)
        missing << QStringLiteral("--zfw");
    if (missing.isEmpty())
        return std::nullopt;
    // The planner's own sentence, then what the command line lacks.
    return QCoreApplication::translate("cli",
                                       "All the mandatory fields must be filled. (missing: %1)")
        .arg(missing.join(QStringLiteral(", ")));
}

} // namespace cli_options
