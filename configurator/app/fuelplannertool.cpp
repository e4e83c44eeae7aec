/*
 * Builds the planner's flight from the session's chosen aircraft and runs the planner with
 * load-sheet export attached.
 */
#include "configurator/app/fuelplannertool.h"

#include "configurator/fuel/dialogs/fuelplanner.h"
#include "configurator/loadsheet/dialogs/loadsheetexport.h"
#include "configurator/session/sessionstate.h"

std::optional<fuel::FlightModel> sessionFlight() {
    const AircraftType* aircraft = aircraftOfCode(CurrentAircraft);
    if (!aircraft)
        return std::nullopt;
    fuel::FlightModel flight(*aircraft);
    fuel::FlightEntries entries;
    // The ZFW last saved by the load manager for this aircraft. A value of 0 or below leaves the
    // entry unset, so the planner starts without a zero fuel weight.
    const std::int32_t zfw = AircraftZfw[CurrentAircraft - kFirstAircraft];
    if (zfw > 0)
        entries.zeroFuelWeight = fuel::EnteredWeight::of(zfw, WeightUnit::Kilograms);
    flight.setEntries(entries);
    // The entries are set before readSaved runs.
    flight.readSaved();
    return flight;
}

void runFuelPlanner(QWidget* parent) {
    auto flight = sessionFlight();
    if (!flight)
        return; // the menu opens the planner only once an aircraft is chosen
    CFuelPlanner planner(*flight, parent);
    loadsheet::attachExport(planner);
    planner.exec();
}
