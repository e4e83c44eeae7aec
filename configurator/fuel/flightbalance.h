#pragma once
// The centre of gravity of one flight at take-off and at landing: the
// aircraft as its file loads it (empty weight and every station, as the zero
// fuel CG counts them) plus the fuel of each tank at the tank's position in
// the file's [fuel] section.

#include "configurator/aircraft/aircrafttable.h"
#include "configurator/aircraft/weightunit.h"
#include "configurator/fuel/fuelplan.h"
#include "configurator/load/balance.h"

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class CLoadManager;

namespace fuel {

// Kilograms in each tank; inner and outer per wing.
struct TankFuel {
    double inner = 0, outer = 0, center = 0, trim = 0;
    double total() const { return 2 * inner + 2 * outer + center + trim; }
};

// The plan's tanks less the taxi fuel, taken from the inner tanks equally
// (then from the outer, centre and trim tanks when the inner ones hold less).
TankFuel takeoffTankFuel(const TankDistribution& tanks, std::int32_t taxiKg);
// `kilograms` in the inner tanks equally; what they do not hold goes to the
// outer tanks, then the centre, then the trim tank.
TankFuel landingTankFuel(const AircraftType& type, double kilograms);

// The centre of gravity (% MAC) of the file's aircraft with `loads` at its
// stations and `fuel` in its tanks; nothing when the file lacks a value it
// needs, the position of a tank the aircraft has among them.
std::optional<double> cgWithFuel(const balance::BalanceFile& file,
                                 const std::map<int, balance::Mass>& loads,
                                 const AircraftType& type, const TankFuel& fuel);

struct BalancePoint {
    double weightKg = 0;
    double cgMac = 0;
};

struct FlightBalance {
    std::optional<double> zeroFuelCg, takeoffCg, landingCg; // % MAC
    // Why the take-off and landing CGs are not given, in English (the JSON
    // output and the load sheet read it) and in the language of the run (the
    // windows); empty when they are given.
    QString unavailable, unavailableShown;
    // The CG as the fuel is burnt, from take-off to landing and on to zero
    // fuel; empty when the CGs are not given.
    std::vector<BalancePoint> fuelLine;
};

// Sets both texts of why the CGs are not given: `reason` (marked
// QT_TRANSLATE_NOOP("FlightBalance", ...)) in English and translated, each
// with its figures filled in by `fill`.
template <typename Fill>
void setUnavailable(FlightBalance& balance, const char* reason, Fill fill) {
    balance.unavailable = fill(QString::fromLatin1(reason));
    balance.unavailableShown = fill(QCoreApplication::translate("FlightBalance", reason));
}

// Whether the plan is for the payload `payload` holds (loaded from its file
// and refreshed in `unit`): its zero fuel weight is the payload's, in
// kilograms or as shown in `unit` (`zfwShown`).
bool planIsForPayload(const CLoadManager& payload, std::int32_t zfwKg, std::int32_t zfwShown,
                      WeightUnit unit);

// The balance of the flight of `input` and `plan` with the payload `payload`
// holds (refreshed in `unit`; `zfwShown` is the plan's zero fuel weight as
// shown in it). The CGs belong to one flight: they are given only when the
// plan is for that payload (planIsForPayload).
FlightBalance flightBalance(const CLoadManager& payload, const FuelPlanInput& input,
                            const FuelPlan& plan, std::int32_t zfwShown, WeightUnit unit);

} // namespace fuel
