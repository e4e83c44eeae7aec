/*
 * Works out a flight's centre of gravity with its fuel at take-off and at landing, and the line
 * the CG follows as fuel burns. flightBalance checks, in this order, that the plan's zero fuel
 * weight is the payload's, that the payload has a zero fuel CG, and that the file places every
 * tank the aircraft has. Any failure sets both unavailable texts and returns without the take-off
 * and landing CGs. The tank fuel comes from the plan's tanks less the taxi fuel at take-off, and
 * from the landing fuel refilled inner tanks first at landing. cgWithFuel adds each tank's fuel in
 * pounds at its file position to the station loads.
 */
#include "configurator/fuel/flightbalance.h"

#include "configurator/load/loadmanager.h"

#include <algorithm>
#include <array>

namespace fuel {
namespace {

// Points drawn along each leg of the fuel line.
constexpr int kLineSteps = 12;

// A tank of the aircraft: which amount of TankFuel it holds and under which
// names the [fuel] section places it.
struct TankPlace {
    // A member pointer selecting this tank's kilograms in a TankFuel.
    double TankFuel::*amount;
    // For a pair, the amount is per tank, and one mass is added for each of the two names.
    std::array<const char*, 2> names; // null: one tank only
    // A capacity of 0 or below means the aircraft lacks the tank; it is then skipped in the checks
    // and in the CG.
    std::int32_t AircraftType::*capacity;
};

// The order is inner, outer, centre, trim. missingTank reports the first missing tank in this
// order, which names it in the unavailable text.
constexpr TankPlace kTankPlaces[] = {
    {&TankFuel::inner, {"LeftMain", "RightMain"}, &AircraftType::innerCapacity},
    {&TankFuel::outer, {"LeftAux", "RightAux"}, &AircraftType::outerCapacity},
    {&TankFuel::center, {"Center1", nullptr}, &AircraftType::centerCapacity},
    {&TankFuel::trim, {"Center2", nullptr}, &AircraftType::trimCapacity},
};

// The first tank the aircraft has whose position the file lacks, or null.
const char* missingTank(const balance::BalanceFile& file, const AircraftType& type) {
    for (const TankPlace& place : kTankPlaces) {
        if (type.*place.capacity <= 0)
            continue;
        for (const char* name : place.names) {
            if (!name)
                continue;
            const auto it = file.tankPositions.find(name);
            // A name that is absent and a name whose position is empty both count as missing.
            if (it == file.tankPositions.end() || !it->second)
                return name;
        }
    }
    return nullptr;
}

// Takes `kilograms` out of `amount` (both tanks of a pair when `pair`);
// what they lack is left in `kilograms`.
void drain(double& amount, double& kilograms, bool pair) {
    // A pair gives up the same share from each tank. With 500 kg per wing and 1200 kg to take, 500
    // is taken from each tank and 200 kg remains for the next tanks.
    const int tanks = pair ? 2 : 1;
    const double taken = std::min(amount, kilograms / tanks);
    amount -= taken;
    kilograms -= taken * tanks;
}

// Puts `kilograms` into `amount` up to `capacity`; the rest stays.
void fill(double& amount, double& kilograms, std::int32_t capacity, bool pair) {
    if (capacity <= 0)
        return;
    const int tanks = pair ? 2 : 1;
    // This sets the amount rather than adding to it. With 10000 kg capacity per wing and 25000 kg
    // to place, each wing gets 10000 and 5000 kg remains.
    const double put = std::min(static_cast<double>(capacity), kilograms / tanks);
    amount = put;
    kilograms -= put * tanks;
}

TankFuel between(const TankFuel& from, const TankFuel& to, double share) {
    // A share of 0 gives `from`, a share of 1 gives `to`, and shares in between move each tank
    // linearly.
    const auto mix = [&](double a, double b) { return a + (b - a) * share; };
    return {mix(from.inner, to.inner), mix(from.outer, to.outer), mix(from.center, to.center),
            mix(from.trim, to.trim)};
}

// Kept in English here; setUnavailable also translates it.
constexpr const char* kMissingValue =
    QT_TRANSLATE_NOOP("FlightBalance", "aircraft.cfg lacks a value the centre of gravity needs");

// The fill for reasons that have no figures to insert.
QString asIs(const QString& text) {
    return text;
}

} // namespace

TankFuel takeoffTankFuel(const TankDistribution& tanks, std::int32_t taxiKg) {
    const auto amount = [](const TankLoad& load) {
        // A tank absent from the distribution counts as empty.
        return load.present ? static_cast<double>(load.amount) : 0.0;
    };
    TankFuel fuel{amount(tanks.Inner), amount(tanks.Outer), amount(tanks.Center),
                  amount(tanks.Trim)};
    // A negative taxi figure is treated as 0. Any taxi fuel left after the trim tank is not taken
    // from anywhere.
    double taxi = std::max(0, taxiKg);
    drain(fuel.inner, taxi, true);
    drain(fuel.outer, taxi, true);
    drain(fuel.center, taxi, false);
    drain(fuel.trim, taxi, false);
    return fuel;
}

TankFuel landingTankFuel(const AircraftType& type, double kilograms) {
    TankFuel fuel;
    // Negative landing fuel, when trip and taxi exceed the block, leaves every tank empty.
    double left = std::max(0.0, kilograms);
    fill(fuel.inner, left, type.innerCapacity, true);
    fill(fuel.outer, left, type.outerCapacity, true);
    fill(fuel.center, left, type.centerCapacity, false);
    fill(fuel.trim, left, type.trimCapacity, false);
    return fuel;
}

std::optional<double> cgWithFuel(const balance::BalanceFile& file,
                                 const std::map<int, balance::Mass>& loads,
                                 const AircraftType& type, const TankFuel& fuel) {
    // This check guarantees that every find below succeeds and has a position to dereference.
    if (missingTank(file, type))
        return std::nullopt;
    std::vector<balance::Mass> masses;
    for (const TankPlace& place : kTankPlaces) {
        if (type.*place.capacity <= 0)
            continue;
        // Masses are passed to cgPercentMac in pounds.
        const double pounds = fuel.*place.amount * weight::kKilogramsToPoundsOnSave;
        for (const char* name : place.names) {
            if (name)
                masses.push_back({pounds, *file.tankPositions.find(name)->second});
        }
    }
    return balance::cgPercentMac(file, loads, masses);
}

bool planIsForPayload(const CLoadManager& payload, std::int32_t zfwKg, std::int32_t zfwShown,
                      WeightUnit unit) {
    // The plan matches in kilograms, or, when the payload is refreshed in the same unit, by the
    // figure shown. For example, 393000 lb shown on both sides matches even if their kilogram
    // values differ by rounding.
    return payload.lastZfw() == zfwKg ||
           (payload.unit() == unit && payload.figures().zfw == zfwShown);
}

FlightBalance flightBalance(const CLoadManager& payload, const FuelPlanInput& input,
                            const FuelPlan& plan, std::int32_t zfwShown, WeightUnit unit) {
    FlightBalance balance;
    // Read before the checks, and reset below when the plan is for another payload.
    balance.zeroFuelCg = payload.zfwCgPercentMac();
    const AircraftType& type = payload.aircraft();
    const balance::BalanceFile& file = payload.balanceFile();
    if (!planIsForPayload(payload, input.zeroFuelWeight, zfwShown, unit)) {
        const QString symbol = QLatin1String(unitSymbol(unit));
        setUnavailable(balance,
                       QT_TRANSLATE_NOOP("FlightBalance",
                                         "the plan is for a zero fuel weight of %1 %3, the "
                                         "payload saved in aircraft.cfg gives %2 %3"),
                       [&](const QString& text) {
                           // The arguments fill %1 with the plan's zero fuel weight, %2 with the
                           // payload's and %3 with the unit symbol.
                           return text.arg(zfwShown).arg(payload.figures().zfw).arg(symbol);
                       });
        // The payload's CG is not that of the plan's zero fuel weight either.
        balance.zeroFuelCg.reset();
        return balance;
    }
    if (!balance.zeroFuelCg) {
        setUnavailable(balance, kMissingValue, asIs);
        return balance;
    }
    if (const char* missing = missingTank(file, type)) {
        setUnavailable(balance,
                       QT_TRANSLATE_NOOP("FlightBalance", "the [fuel] section of aircraft.cfg "
                                                          "does not place the %1 tank"),
                       [&](const QString& text) { return text.arg(QLatin1String(missing)); });
        return balance;
    }
    const auto loads = payload.stationLoads();
    const double zfw = payload.lastZfw();
    const TankFuel takeoff = takeoffTankFuel(plan.tanks, input.taxiFuel);
    // Landing fuel is block minus taxi minus trip. For example, 70120 − 250 − 60940 leaves 8930 kg
    // to place in the tanks.
    const double landingFuel = static_cast<double>(plan.blockFuel) - input.taxiFuel - plan.tripFuel;
    const TankFuel landing = landingTankFuel(type, landingFuel);
    balance.takeoffCg = cgWithFuel(file, loads, type, takeoff);
    balance.landingCg = cgWithFuel(file, loads, type, landing);
    // Both CGs are cleared if either is missing, so they are always given together or not at all.
    if (!balance.takeoffCg || !balance.landingCg) {
        balance.takeoffCg.reset();
        balance.landingCg.reset();
        setUnavailable(balance, kMissingValue, asIs);
        return balance;
    }
    // Each point's weight is the payload's zero fuel weight plus all the fuel in the tanks; points
    // without a CG are skipped.
    const auto add = [&](const TankFuel& fuel) {
        if (const auto cg = cgWithFuel(file, loads, type, fuel))
            balance.fuelLine.push_back({zfw + fuel.total(), *cg});
    };
    // This gives 13 points from take-off (share 0) to landing (share 1), with the tanks moving
    // linearly between the two.
    for (int step = 0; step <= kLineSteps; ++step)
        add(between(takeoff, landing, static_cast<double>(step) / kLineSteps));
    // This gives 12 more points, the landing fuel refilled inner tanks first at 11/12, 10/12 and
    // so on down to 0, so the last point is at the zero fuel weight.
    for (int step = 1; step <= kLineSteps; ++step)
        add(landingTankFuel(type, landing.total() * (kLineSteps - step) / kLineSteps));
    return balance;
}

} // namespace fuel
