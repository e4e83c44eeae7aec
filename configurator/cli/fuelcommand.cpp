#include "configurator/cli/fuelcommand.h"

#include "configurator/cli/flightoptions.h"
#include "configurator/cli/payloadoptions.h"
#include "configurator/cli/sharedoptions.h"
#include "configurator/cli/simulatorfolder.h"
#include "configurator/fuel/flightmodel.h"
#include "configurator/fuel/fuelunits.h"
#include "configurator/load/balance.h"
#include "configurator/load/loadmanager.h"
#include "configurator/session/installpaths.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTextStream>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// The text output: rows of a label (marked QT_TRANSLATE_NOOP("cli", ...))
// and its value, aligned on the longest label (16 columns at least, as the
// English has them), and lines as they stand.
class TextRows {
public:
    void row(const char* label, const QString& value) {
        lines_.push_back({QCoreApplication::translate("cli", label), value, true});
    }
    void line(const QString& text) { lines_.push_back({text, {}, false}); }
    void print(QTextStream& out) const {
        qsizetype width = 16;
        for (const Line& line : lines_) {
            if (line.isRow)
                width = std::max(width, line.text.size() + 1);
        }
        for (const Line& line : lines_)
            out << (line.isRow ? line.text.leftJustified(width) + line.value : line.text) << "\n";
    }

private:
    struct Line {
        QString text, value;
        bool isRow;
    };
    std::vector<Line> lines_;
};

QString tankOrMissing(const fuel::TankLoad& tank, WeightUnit unit) {
    return tank.present ? fuel::tankText(tank.amount, tank.fraction, unit) : QStringLiteral("---");
}

QString cgText(std::optional<double> cg) {
    return QString::fromStdString(balance::percentMacWithUnit(cg));
}

QJsonValue jsonCg(std::optional<double> cg) {
    const auto shown = balance::roundedToTenth(cg);
    return shown ? QJsonValue(*shown) : QJsonValue(QJsonValue::Null);
}

QJsonValue jsonWeight(std::optional<std::int32_t> weight) {
    return weight ? QJsonValue(*weight) : QJsonValue(QJsonValue::Null);
}

QString rangeText(const fuel::CgRange& range) {
    return QStringLiteral("%1 - %2 % MAC")
        .arg(fuel::cgLimitText(range.forward), fuel::cgLimitText(range.aft));
}

// The limits in force with their source, and the verdict on each CG.
template <class Row> void printCgLimits(const fuel::FlightCgLimits& limits, const Row& row) {
    if (!limits.source) {
        row(QT_TRANSLATE_NOOP("cli", "CG limits"), QCoreApplication::translate("cli", "not known"));
        return;
    }
    // "from the manufacturer's ...": the caption after its first two words.
    row(QT_TRANSLATE_NOOP("cli", "CG limits"),
        fuel::cgLimitsCaption(*limits.source).section(u' ', 2));
    const auto verdict = [&](const char* label, const std::optional<fuel::CgRange>& range,
                             const std::optional<fuel::CgCheck>& check) {
        if (!range)
            return;
        QString text = rangeText(*range);
        if (check)
            text += check->within() ? QCoreApplication::translate("cli", ": within")
                    : check->side == fuel::CgSide::AftOf
                        ? QCoreApplication::translate("cli", ": aft of it")
                        : QCoreApplication::translate("cli", ": forward of it");
        row(label, text);
    };
    verdict(QT_TRANSLATE_NOOP("cli", "ZFW CG limits"), limits.zeroFuel, limits.zeroFuelCheck);
    verdict(QT_TRANSLATE_NOOP("cli", "TOW CG limits"), limits.takeoff, limits.takeoffCheck);
    verdict(QT_TRANSLATE_NOOP("cli", "LW CG limits"), limits.landing, limits.landingCheck);
    if (limits.fileBeside)
        row(QT_TRANSLATE_NOOP("cli", "File CG limits"),
            rangeText(*limits.fileBeside) + QCoreApplication::translate("cli", " (not used)"));
}

QJsonValue jsonRange(const std::optional<fuel::CgRange>& range) {
    if (!range)
        return QJsonValue(QJsonValue::Null);
    return QJsonArray{jsonCg(range->forward), jsonCg(range->aft)};
}

QJsonValue jsonWithin(const std::optional<fuel::CgCheck>& check) {
    return check ? QJsonValue(check->within()) : QJsonValue(QJsonValue::Null);
}

void printText(const fuel::FlightModel& flight, QTextStream& out) {
    const AircraftType& aircraft = flight.aircraft();
    const fuel::FuelPlanInput& input = flight.input();
    const fuel::FuelPlan& plan = flight.fuelPlan();
    const fuel::FlightFigures& shown = flight.figures();
    const fuel::FlightSummary& summary = flight.summary();
    const WeightUnit unit = flight.unit();
    const fuel::FlightWeights& weights = summary.weights;
    const fuel::FlightLimits& limits = summary.limits;
    TextRows rows;
    const auto row = [&](const char* label, const QString& value) { rows.row(label, value); };
    const QString symbol = QLatin1String(unitSymbol(unit));
    const auto kg = [&](std::int32_t value) {
        return QStringLiteral("%1 %2").arg(value).arg(symbol);
    };
    rows.line(QCoreApplication::translate("cli", "%1 fuel plan")
                  .arg(QLatin1String(aircraft.designation)));
    row(QT_TRANSLATE_NOOP("cli", "Zero Fuel Wt"), kg(shown.zeroFuelWeight));
    row(QT_TRANSLATE_NOOP("cli", "Trip Fuel"), kg(shown.tripFuel));
    row(QT_TRANSLATE_NOOP("cli", "Route Reserve"),
        QStringLiteral("%1 (%2%)").arg(kg(shown.routeReserve)).arg(input.reservePercent));
    row(QT_TRANSLATE_NOOP("cli", "Taxi Fuel"), kg(shown.taxiFuel));
    row(QT_TRANSLATE_NOOP("cli", "Final Fuel"), kg(shown.finalFuel));
    row(QT_TRANSLATE_NOOP("cli", "FOB"),
        flight.blockIsPlans()
            ? kg(shown.blockFuel) + QCoreApplication::translate("cli", " (from the plan)")
            : kg(shown.blockFuel));
    const fuel::TankDistribution& tanks = plan.tanks;
    row(QT_TRANSLATE_NOOP("cli", "LEFT / RIGHT"),
        tankOrMissing(tanks.Inner, unit) + QCoreApplication::translate("cli", " each"));
    row(QT_TRANSLATE_NOOP("cli", "Outer L / R"),
        tankOrMissing(tanks.Outer, unit) +
            (tanks.Outer.present ? QCoreApplication::translate("cli", " each") : QString()));
    row(QT_TRANSLATE_NOOP("cli", "CENTER"), tankOrMissing(tanks.Center, unit));
    row(QT_TRANSLATE_NOOP("cli", "TRIM"), tankOrMissing(tanks.Trim, unit));
    row(QT_TRANSLATE_NOOP("cli", "TOW"), kg(weights.takeoff));
    row(QT_TRANSLATE_NOOP("cli", "LW"), kg(weights.landing));
    row(QT_TRANSLATE_NOOP("cli", "Max TOW"),
        weights.maxTakeoff
            ? kg(*weights.maxTakeoff)
            : QCoreApplication::translate("cli", "unknown (no aircraft.cfg to read)"));
    const auto maximum = [&](std::optional<std::int32_t> value) {
        return value ? kg(*value) : QCoreApplication::translate("cli", "not known");
    };
    row(QT_TRANSLATE_NOOP("cli", "Max ZFW"), maximum(limits.maxZeroFuel));
    row(QT_TRANSLATE_NOOP("cli", "Max LW"), maximum(limits.maxLanding));
    if (limits.underload) {
        row(QT_TRANSLATE_NOOP("cli", "Underload"),
            QCoreApplication::translate("cli", "%1 (%2 limited)%3")
                .arg(kg(*limits.underload))
                .arg(QLatin1String(fuel::limitMark(*limits.limitedBy)))
                .arg(*limits.underload < 0 ? QCoreApplication::translate("cli", ": an overload")
                                           : QString()));
    }
    if (const auto planned = flight.planFigures()) {
        const auto given = [&](std::optional<std::int32_t> value) {
            return value ? kg(*value) : QCoreApplication::translate("cli", "not given");
        };
        row(QT_TRANSLATE_NOOP("cli", "Plan ZFW"), kg(planned->zeroFuelWeight));
        row(QT_TRANSLATE_NOOP("cli", "Plan Trip Fuel"), given(planned->tripFuel));
        row(QT_TRANSLATE_NOOP("cli", "Plan FOB"), given(planned->blockFuel));
        row(QT_TRANSLATE_NOOP("cli", "Plan TOW"), given(planned->takeoffWeight));
        row(QT_TRANSLATE_NOOP("cli", "Plan LW"), given(planned->landingWeight));
    }
    const fuel::FlightBalance& balance = summary.balance;
    row(QT_TRANSLATE_NOOP("cli", "ZFW CG"), cgText(balance.zeroFuelCg));
    row(QT_TRANSLATE_NOOP("cli", "TOW CG"), cgText(balance.takeoffCg));
    row(QT_TRANSLATE_NOOP("cli", "LW CG"), cgText(balance.landingCg));
    if (!balance.unavailable.isEmpty())
        rows.line(QCoreApplication::translate("cli", "(no take-off and landing CG: %1)")
                      .arg(balance.unavailable));
    printCgLimits(summary.cgLimits, row);
    if (const auto invalid = flight.faultText())
        rows.line(u'\n' + QString(*invalid).replace(u'\n', u' '));
    if (fuel::exceedsCapacity(tanks)) {
        rows.line(QCoreApplication::translate(
                      "cli", "\nWarning.\nThis fuel quantity may be too low for this trip.\n"
                             "(%1 %2 do not fit in the tanks)")
                      .arg(shown.remainder)
                      .arg(symbol));
    }
    if (const QString warning = flight.limitsWarningText(); !warning.isEmpty())
        rows.line(u'\n' + warning);
    if (!flight.fault() && flight.zeroFuelWeightBelowEmpty())
        rows.line(u'\n' + flight.noSheetReason()->replace(u'\n', u' '));
    rows.print(out);
}

// In kilograms the tank's amount is "kg"; in pounds "lb" as well, beside it.
QJsonValue jsonTank(const fuel::TankLoad& tank, WeightUnit unit) {
    if (!tank.present)
        return QJsonValue(QJsonValue::Null);
    // Six significant digits, as a person reads a fraction of a tank.
    const double fraction = QString::number(static_cast<double>(tank.fraction), 'g', 6).toDouble();
    QJsonObject json{{QStringLiteral("kg"), tank.amount}, {QStringLiteral("fraction"), fraction}};
    if (unit == WeightUnit::Pounds)
        json.insert(QStringLiteral("lb"), fuel::toDisplayUnit(tank.amount, unit));
    return json;
}

// The flight plan's figures beside ours; null where it gives none.
void insertPlanFigures(const fuel::FlightModel& flight, bool zfwFromPlanPayload,
                       QJsonObject& json) {
    const auto planned = flight.planFigures();
    const auto figure = [&](std::optional<std::int32_t> fuel::PlanFigures::*value) {
        return planned ? jsonWeight((*planned).*value) : QJsonValue(QJsonValue::Null);
    };
    json.insert(QStringLiteral("plan_zero_fuel_weight"),
                planned ? QJsonValue(planned->zeroFuelWeight) : QJsonValue(QJsonValue::Null));
    json.insert(QStringLiteral("plan_block_fuel"), figure(&fuel::PlanFigures::blockFuel));
    json.insert(QStringLiteral("plan_trip_fuel"), figure(&fuel::PlanFigures::tripFuel));
    json.insert(QStringLiteral("plan_takeoff_weight"), figure(&fuel::PlanFigures::takeoffWeight));
    json.insert(QStringLiteral("plan_landing_weight"), figure(&fuel::PlanFigures::landingWeight));
    json.insert(QStringLiteral("block_from_plan"), flight.blockIsPlans());
    json.insert(QStringLiteral("zfw_from_plan_payload"), zfwFromPlanPayload);
}

void printJson(const fuel::FlightModel& flight, bool zfwFromPayload, bool zfwFromPlanPayload,
               QTextStream& out) {
    const AircraftType& aircraft = flight.aircraft();
    const fuel::FuelPlanInput& input = flight.input();
    const fuel::FuelPlan& plan = flight.fuelPlan();
    const fuel::FlightFigures& shown = flight.figures();
    const fuel::FlightSummary& summary = flight.summary();
    const WeightUnit unit = flight.unit();
    const fuel::TankDistribution& tanks = plan.tanks;
    const fuel::FlightWeights& weights = summary.weights;
    const fuel::FlightLimits& limits = summary.limits;
    const fuel::FlightBalance& balance = summary.balance;
    const fuel::FlightCgLimits& cgLimits = summary.cgLimits;
    QJsonObject json{
        {QStringLiteral("aircraft"), QLatin1String(aircraft.designation)},
        {QStringLiteral("trip_fuel"), shown.tripFuel},
        {QStringLiteral("route_reserve"), shown.routeReserve},
        {QStringLiteral("block_fuel"), shown.blockFuel},
        {QStringLiteral("remainder"), shown.remainder},
        {QStringLiteral("capacity_warning"), fuel::exceedsCapacity(tanks)},
        {QStringLiteral("too_short_for_altitude"), plan.tooShortForAltitude},
        {QStringLiteral("inner"), jsonTank(tanks.Inner, unit)},
        {QStringLiteral("outer"), jsonTank(tanks.Outer, unit)},
        {QStringLiteral("center"), jsonTank(tanks.Center, unit)},
        {QStringLiteral("trim"), jsonTank(tanks.Trim, unit)},
        {QStringLiteral("takeoff_weight"), weights.takeoff},
        {QStringLiteral("landing_weight"), weights.landing},
        {QStringLiteral("max_takeoff_weight"),
         weights.maxTakeoff ? QJsonValue(*weights.maxTakeoff) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("takeoff_weight_warning"), weights.overMaximum},
        {QStringLiteral("zero_fuel_weight"), shown.zeroFuelWeight},
        {QStringLiteral("max_zero_fuel_weight"), jsonWeight(limits.maxZeroFuel)},
        {QStringLiteral("max_landing_weight"), jsonWeight(limits.maxLanding)},
        {QStringLiteral("zero_fuel_weight_warning"), limits.overZeroFuel},
        {QStringLiteral("landing_weight_warning"), limits.overLanding},
        {QStringLiteral("underload"), jsonWeight(limits.underload)},
        {QStringLiteral("limited_by"),
         limits.limitedBy ? QJsonValue(QLatin1String(fuel::limitKey(*limits.limitedBy)))
                          : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("zfw_cg_mac"), jsonCg(balance.zeroFuelCg)},
        {QStringLiteral("takeoff_cg_mac"), jsonCg(balance.takeoffCg)},
        {QStringLiteral("landing_cg_mac"), jsonCg(balance.landingCg)},
        {QStringLiteral("cg_unavailable"), balance.unavailable.isEmpty()
                                               ? QJsonValue(QJsonValue::Null)
                                               : QJsonValue(balance.unavailable)},
        {QStringLiteral("cg_limits_source"),
         cgLimits.source ? QJsonValue(QLatin1String(fuel::cgLimitsSourceKey(*cgLimits.source)))
                         : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("takeoff_cg_limits"), jsonRange(cgLimits.takeoff)},
        {QStringLiteral("landing_cg_limits"), jsonRange(cgLimits.landing)},
        {QStringLiteral("zfw_cg_limits"), jsonRange(cgLimits.zeroFuel)},
        {QStringLiteral("takeoff_cg_within_limits"), jsonWithin(cgLimits.takeoffCheck)},
        {QStringLiteral("landing_cg_within_limits"), jsonWithin(cgLimits.landingCheck)},
        {QStringLiteral("zfw_cg_within_limits"), jsonWithin(cgLimits.zeroFuelCheck)},
        {QStringLiteral("file_cg_limits"), jsonRange(cgLimits.fileBeside)},
        {QStringLiteral("zfw_from_payload"), zfwFromPayload},
        {QStringLiteral("zero_fuel_weight_below_empty"), flight.zeroFuelWeightBelowEmpty()},
        // What the plan was made of, so that an import can be checked.
        {QStringLiteral("distance"), input.distance},
        {QStringLiteral("altitude"), input.altitude},
        {QStringLiteral("cost_index"), input.costIndex},
        {QStringLiteral("taxi_fuel"), shown.taxiFuel},
        {QStringLiteral("final_fuel"), shown.finalFuel},
        {QStringLiteral("reserve_percent"), input.reservePercent},
    };
    if (flight.flightPlan())
        insertPlanFigures(flight, zfwFromPlanPayload, json);
    // Only in pounds, so a plan in kilograms reads as it always has.
    if (unit == WeightUnit::Pounds)
        json.insert(QStringLiteral("unit"), QLatin1String(unitSymbol(unit)));
    out << QJsonDocument(json).toJson(QJsonDocument::Compact) << "\n";
}

std::vector<cli::Option> fuelOptions() {
    std::vector<cli::Option> list = cli_options::payloadOptions(
        {QT_TRANSLATE_NOOP("cli", "(required without --ofp)"),
         QT_TRANSLATE_NOOP("cli", "unit of the weights given and shown (kg)"), false});
    const std::vector<cli::Option> flight = cli_options::flightOptions(true);
    // As the help has always listed them: the aircraft, the flight, the unit.
    list.insert(list.begin() + 1, flight.begin(), flight.end());
    list.push_back(cli_options::kJsonOption);
    list.push_back(cli_options::kFsRootOption);
    return list;
}

} // namespace

const cli::CommandSyntax& fuelCommandSyntax() {
    using namespace cli_options;
    static const std::string usage =
        (QStringLiteral("configurator %1 fuel %2\n    %3 %4 %5\n    ")
             .arg(kFsRootOption.bracketed(), kAircraftOption.synopsis(), kDistanceOption.synopsis(),
                  kAltitudeOption.synopsis(), kZfwOption.bracketed()) +
         QLatin1String(flightDefaultsUsage()) +
         QStringLiteral("\n    %1\nconfigurator %2 fuel %3 %4\n    %5 [any option above]"
                        "\nconfigurator %2 fuel %6 %4\n    %5 [any option above]")
             .arg(cli::bracketed({kUnitOption, kJsonOption}), kFsRootOption.bracketed(),
                  kOfpOption.synopsis(), kAircraftOption.bracketed(),
                  kBlockFromPlanOption.bracketed(), kSimbriefOption.synopsis()))
            .toStdString();
    static const cli::CommandSyntax syntax{
        "configurator fuel",
        usage.c_str(),
        QT_TRANSLATE_NOOP(
            "cli", "Computes the fuel plan as the fuel planner's Validate does: trip fuel,\n"
                   "route reserve (percent of the trip fuel), block fuel (FOB) and the load of\n"
                   "each tank, in kilograms, or in pounds with --unit lb (the weights given\n"
                   "are then pounds too). Then the take-off and landing weights; the\n"
                   "take-off weight is checked against max_gross_weight of the aircraft's\n"
                   "aircraft.cfg when the simulator folder has the aircraft, the zero fuel\n"
                   "and landing weights against the type's maxima where they are known,\n"
                   "with the underload; and the centre of gravity (% MAC) at zero fuel,\n"
                   "take-off and landing when the plan is for the payload saved in the\n"
                   "aircraft.cfg. Without --zfw the zero fuel weight is that payload's.\n"
                   "Each CG is judged against the CG limits at its weight: yours ('configurator\n"
                   "limits'), else the manufacturer's planning charts (A330 types), else the\n"
                   "aircraft file's CG_forward_limit and CG_aft_limit.\n"
                   "With --ofp, distance (air distance, else route distance), altitude, cost\n"
                   "index, zero fuel weight and taxi fuel come from a SimBrief flight plan (XML),\n"
                   "its pounds turned into kilograms; a figure given on the line replaces the\n"
                   "plan's. The plan must be for the --aircraft given, if any. The plan's block\n"
                   "fuel, trip fuel, take-off and landing weights are printed beside ours; with\n"
                   "--block-from-plan its block fuel fills the tanks instead of the computed one.\n"
                   "Without --zfw, when the payload saved is the one the plan loads ('payload\n"
                   "--ofp FILE --save'), the zero fuel weight is that payload's.\n"
                   "--simbrief USER fetches the latest plan of that SimBrief user name or pilot\n"
                   "ID instead of reading a file (one request, at most 20 s).\n"
                   "A plan that is not valid (a distance too short for the altitude, an altitude\n"
                   "above the performance tables, a trip fuel below zero) is printed with the\n"
                   "warning, and the exit status is 1."),
        fuelOptions(),
        nullptr,
        QT_TRANSLATE_NOOP(
            "cli", "0 done, 1 the plan is not valid, the flight plan cannot be read or used or "
                   "the simulator folder is missing, 2 bad arguments"),
    };
    return syntax;
}

int runFuelCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    const cli::CommandSyntax& syntax = fuelCommandSyntax();
    const cli::ParsedLine line = cli::parse(syntax, args);
    if (const auto answered = cli::answerBadOrHelp(syntax, line, out, err))
        return *answered;
    cli_options::PayloadOptions payload;
    cli_options::FlightOptions flight;
    if (auto error = cli_options::readPayloadOptions(line, false, payload); !error) {
        // A flight plan names its aircraft itself.
        if (!payload.aircraft && !cli_options::namesPlan(line))
            error = QCoreApplication::translate("cli", "--aircraft is required");
        else
            error = cli_options::readFlightOptions(line, flight);
        if (error)
            return cli::badArguments(syntax, *error, err);
    } else {
        return cli::badArguments(syntax, *error, err);
    }

    std::optional<fuel::ImportedFlight> imported;
    if (const auto problem = cli_options::readFlightPlan(flight, payload.aircraft, imported))
        return cli::failure(syntax, *problem, err);
    // A flight plan names its aircraft itself.
    const AircraftType& aircraft = imported ? *imported->aircraft : *payload.aircraft;
    fuel::FlightModel model(aircraft);
    cli_options::enterFlight(flight, imported ? &*imported : nullptr, payload.unit, model);
    if (const auto missing = cli_options::missingMandatoryFigures(model, false)) {
        err << *missing << "\n";
        return cli::kExitBadArguments;
    }
    // The maximum take-off weight and the payload are read from the aircraft's
    // file: the payload for the centres of gravity, and for the zero fuel
    // weight when none is given.
    if (const auto status = refuseMissingSimulatorFolder(syntax, err))
        return *status;
    model.readSaved();
    // The plan's payload saved: its zero fuel weight is the payload's.
    const bool zfwFromPlanPayload = !flight.zfw && model.takePlanPayloadZfw();
    const CLoadManager* saved = model.payload();
    // Only when none is given: one typed that comes to less than a kilogram is missing.
    const bool zfwFromPayload = model.entries().zeroFuelWeight.empty && saved;
    if (zfwFromPayload) {
        fuel::FlightEntries entries = model.entries();
        entries.zeroFuelWeight = fuel::EnteredWeight::of(saved->lastZfw(), WeightUnit::Kilograms);
        model.setEntries(entries);
    }
    if (const auto missing = cli_options::missingMandatoryFigures(model, true)) {
        err << *missing << "\n";
        return cli::kExitBadArguments;
    }
    model.plan();
    const bool json = line.isSet(cli_options::kJsonOption);
    if (json) {
        printJson(model, zfwFromPayload, zfwFromPlanPayload, out);
    } else {
        const QString zfw = QString::number(model.figures().zeroFuelWeight);
        const QLatin1String symbol(unitSymbol(model.unit()));
        if (zfwFromPlanPayload)
            out << QCoreApplication::translate(
                       "cli",
                       "Zero fuel weight %1 %2, from the payload saved in aircraft.cfg, which the "
                       "flight plan loads")
                       .arg(zfw, symbol)
                << "\n";
        if (zfwFromPayload)
            out << QCoreApplication::translate(
                       "cli", "Zero fuel weight %1 %2, from the payload saved in aircraft.cfg")
                       .arg(zfw, symbol)
                << "\n";
        printText(model, out);
    }
    // Shown all the same, as the planner shows it, but no plan to fly; the
    // text output has said why already.
    if (const auto invalid = model.faultText()) {
        if (json)
            cli::failure(syntax, QString(*invalid).replace(u'\n', u' '), err);
        return cli::kExitFailed;
    }
    return cli::kExitOk;
}
