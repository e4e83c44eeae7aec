#include "configurator/fuel/planpayload.h"

#include "configurator/load/loadmanager.h"
#include "configurator/load/targetzfw.h"

#include <QCoreApplication>
#include <cstdlib>

namespace fuel {

namespace {

// An OEW within a tonne of the file's is the same aircraft, as planners round.
constexpr int kOewTolerance = 1000;

} // namespace

std::optional<QString> loadPlanPayload(CLoadManager& model, const ImportedFlight& flight) {
    const AircraftType& aircraft = model.aircraft();
    if (!flight.passengers)
        return QCoreApplication::translate("PlanPayload",
                                           "it has no <weights><pax_count> (passengers)");
    const int seats = aircraft.businessSeats + aircraft.economySeats;
    if (*flight.passengers > seats)
        return QCoreApplication::translate(
                   "PlanPayload", "its <weights><pax_count> (passengers) of %1 is more than the %2 "
                                  "seats of the %3")
            .arg(*flight.passengers)
            .arg(seats)
            .arg(QLatin1String(aircraft.designation));
    const ZfwRange range = reachableZfw(model);
    const int target = flight.zeroFuelWeight.kilograms;
    if (target < range.lowest) {
        const QString unit = QLatin1String(unitSymbol(flight.zeroFuelWeight.unit));
        return QCoreApplication::translate(
                   "PlanPayload", "its <weights><est_zfw> (zero fuel weight) of %1 %2 is below the "
                                  "empty weight of the %3 (%4 kg)")
            .arg(flight.zeroFuelWeight.asWritten)
            .arg(unit, QLatin1String(aircraft.designation))
            .arg(model.emptyWeightKg());
    }
    if (!loadPassengersToZfw(model, *flight.passengers, target))
        return QCoreApplication::translate("PlanPayload",
                                           "its zero fuel weight cannot be loaded into the %1")
            .arg(QLatin1String(aircraft.designation));
    return std::nullopt;
}

bool holdsPlanPayload(const CLoadManager& model, const ImportedFlight& flight) {
    CLoadManager planned = model;
    if (loadPlanPayload(planned, flight))
        return false;
    return planned.business() == model.business() && planned.economy() == model.economy() &&
           planned.forward() == model.forward() && planned.aft() == model.aft();
}

PlanPayloadReport planPayloadReport(const CLoadManager& model, const ImportedFlight& flight) {
    const WeightUnit unit = model.unit();
    PlanPayloadReport report;
    report.passengers = model.business() + model.economy();
    report.planPassengers = flight.passengers.value_or(0);
    report.cargoPercent = model.forward();
    report.cargoWeight = model.figures().cargoWeight;
    report.zfw = model.figures().zfw;
    report.planZfw = flight.zeroFuelWeight.inUnit(unit);
    report.emptyWeight = model.figures().aircraftWeight;
    if (const auto& oew = flight.operatingEmptyWeight;
        oew && std::abs(oew->kilograms - model.emptyWeightKg()) > kOewTolerance)
        report.planOew = oew->inUnit(unit);
    return report;
}

QStringList planPayloadLines(const PlanPayloadReport& report, WeightUnit unit) {
    const QString symbol = QLatin1String(unitSymbol(unit));
    QStringList lines;
    lines << QCoreApplication::translate("PlanPayload", "Passengers: %1 (the plan: %2)")
                 .arg(report.passengers)
                 .arg(report.planPassengers);
    lines << QCoreApplication::translate("PlanPayload", "Cargo: %1 %2, both holds at %3 %")
                 .arg(report.cargoWeight)
                 .arg(symbol)
                 .arg(report.cargoPercent);
    lines << QCoreApplication::translate("PlanPayload", "ZFW loaded: %1 %3 (the plan: %2 %3)")
                 .arg(report.zfw)
                 .arg(report.planZfw)
                 .arg(symbol);
    if (report.planOew)
        lines << QCoreApplication::translate(
                     "PlanPayload", "The plan's empty weight (OEW) is %1 %3, aircraft.cfg's %2 %3")
                     .arg(*report.planOew)
                     .arg(report.emptyWeight)
                     .arg(symbol);
    return lines;
}

QString planPayloadSummary(const PlanPayloadReport& report, WeightUnit unit) {
    const QString symbol = QLatin1String(unitSymbol(unit));
    QString text = QCoreApplication::translate(
                       "PlanPayload", "Loaded %1 pax (plan %2), cargo %3 % = %4 %6, ZFW %5 %6")
                       .arg(report.passengers)
                       .arg(report.planPassengers)
                       .arg(report.cargoPercent)
                       .arg(report.cargoWeight)
                       .arg(report.zfw)
                       .arg(symbol);
    text += QCoreApplication::translate("PlanPayload", " (plan %1 %2).")
                .arg(report.planZfw)
                .arg(symbol);
    if (report.planOew)
        text += QCoreApplication::translate("PlanPayload", " Plan OEW %1 %3, aircraft.cfg %2 %3.")
                    .arg(*report.planOew)
                    .arg(report.emptyWeight)
                    .arg(symbol);
    return text;
}

} // namespace fuel
