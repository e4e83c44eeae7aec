#pragma once
// A flight plan's payload put into the aircraft: the plan's passengers
// seated as the target-ZFW rule seats them, then both holds at one percent
// so that the zero fuel weight comes closest to the plan's without going
// above it. What was loaded is said against the plan.

#include "configurator/fuel/flightplanimport.h"

#include <QString>
#include <QStringList>
#include <optional>

class CLoadManager;

namespace fuel {

// Sets the positions of `model` (loaded from its file) to the plan's load
// and refreshes it. The reason for the user when the plan cannot be loaded
// (no passenger count, more passengers than seats, a zero fuel weight the
// aircraft cannot weigh), the model untouched.
std::optional<QString> loadPlanPayload(CLoadManager& model, const ImportedFlight& flight);

// Whether the positions of `model` are those the plan loads into it.
bool holdsPlanPayload(const CLoadManager& model, const ImportedFlight& flight);

// The load of `model` (loaded with the plan's payload) against the plan, in
// the unit the model shows.
struct PlanPayloadReport {
    int passengers = 0, planPassengers = 0;
    int cargoPercent = 0; // of both holds
    int cargoWeight = 0;
    int zfw = 0, planZfw = 0;
    // The plan's operating empty weight and the file's empty weight, when
    // they differ by more than a tonne: why the zero fuel weights differ.
    std::optional<int> planOew;
    int emptyWeight = 0;
};
PlanPayloadReport planPayloadReport(const CLoadManager& model, const ImportedFlight& flight);

// The report as lines for a terminal.
QStringList planPayloadLines(const PlanPayloadReport& report, WeightUnit unit);
// The report in two short sentences, for the window's one strip of text.
QString planPayloadSummary(const PlanPayloadReport& report, WeightUnit unit);

} // namespace fuel
