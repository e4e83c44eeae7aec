#include "configurator/load/targetzfw.h"

#include "configurator/load/loadmanager.h"

#include <algorithm>

namespace {

struct Load {
    int passengers;
    int percent; // of both holds
};

// The sum refresh() truncates to lastZfw: every term is a whole number of
// kilograms, so integers give the same figure.
long long zfwKg(const CLoadManager& model, Load load) {
    const AircraftType& aircraft = model.aircraft();
    return model.emptyWeightKg() +
           static_cast<long long>(load.passengers) * payload::kPassengerMassKg +
           load.percent * aircraft.forwardCargoMaxKg / 100 +
           load.percent * aircraft.aftCargoMaxKg / 100;
}

int seats(const AircraftType& aircraft) {
    return aircraft.businessSeats + aircraft.economySeats;
}

// The smallest typed figure whose kilograms reach `kg`, and the largest whose
// kilograms stay within it. The conversion truncates through a float, so
// step from just outside kg x factor.
int lowestTypedFor(int kg, WeightUnit unit) {
    int typed = weight::truncated(kg * static_cast<double>(weight::displayFactor(unit))) - 2;
    while (zfwKgOfTyped(typed, unit) < kg)
        ++typed;
    return typed;
}

int highestTypedFor(int kg, WeightUnit unit) {
    int typed = weight::truncated(kg * static_cast<double>(weight::displayFactor(unit))) + 3;
    while (zfwKgOfTyped(typed, unit) > kg)
        --typed;
    return typed;
}

} // namespace

ZfwRange reachableZfw(const CLoadManager& model, WeightUnit unit) {
    const int emptyKg = static_cast<int>(zfwKg(model, {0, 0}));
    const int fullKg = static_cast<int>(zfwKg(model, {seats(model.aircraft()), 100}));
    // The empty aircraft's ZFW as refresh() shows it: its weight truncated in
    // the unit, which in pounds may turn back into a kilogram less.
    const int emptyShown =
        weight::truncated(emptyKg * static_cast<double>(weight::displayFactor(unit)));
    return {std::min(emptyShown, lowestTypedFor(emptyKg, unit)), highestTypedFor(fullKg, unit)};
}

// As the fuel planner reads a weight typed in `unit`.
int zfwKgOfTyped(int typed, WeightUnit unit) {
    return weight::toKilograms(typed, unit);
}

namespace {

void setLoad(CLoadManager& model, Load load) {
    const int business = std::min(load.passengers, model.aircraft().businessSeats);
    model.setBusiness(business);
    model.setEconomy(load.passengers - business);
    model.setForward(load.percent);
    model.setAft(load.percent);
    model.refresh();
}

} // namespace

bool loadToTargetZfw(CLoadManager& model, int targetKg) {
    // The lowest figure shown in pounds may be a kilogram below the empty one.
    const ZfwRange range = reachableZfw(model);
    const int lowestKg = std::min(
        range.lowest, zfwKgOfTyped(reachableZfw(model, model.unit()).lowest, model.unit()));
    if (targetKg < lowestKg || targetKg > range.highest)
        return false;
    // Passengers first: as many as the target holds, up to every seat. Then
    // the holds; to come closer than one percent of cargo allows, the last
    // few passengers (as many as weigh one percent of both holds) may give
    // way to cargo, never more: a full cabin is not emptied for freight.
    const AircraftType& aircraft = model.aircraft();
    const long long room = std::max<long long>(0, targetKg - zfwKg(model, {0, 0}));
    const int seated =
        static_cast<int>(std::min<long long>(seats(aircraft), room / payload::kPassengerMassKg));
    const int tradable =
        (aircraft.forwardCargoMaxKg + aircraft.aftCargoMaxKg) / 100 / payload::kPassengerMassKg + 1;
    Load best{seated, 0};
    long long bestKg = zfwKg(model, best);
    for (int passengers = std::max(0, seated - tradable); passengers <= seated; ++passengers) {
        for (int percent = 0; percent <= 100; ++percent) {
            const Load load{passengers, percent};
            const long long kg = zfwKg(model, load);
            if (kg > targetKg)
                break; // the ZFW grows with the percent
            if (kg > bestKg || (kg == bestKg && passengers > best.passengers)) {
                best = load;
                bestKg = kg;
            }
        }
    }
    setLoad(model, best);
    return true;
}

bool loadPassengersToZfw(CLoadManager& model, int passengers, int targetKg) {
    if (passengers < 0 || passengers > seats(model.aircraft()))
        return false;
    if (zfwKg(model, {passengers, 0}) > targetKg)
        return loadToTargetZfw(model, targetKg);
    Load load{passengers, 0};
    while (load.percent < 100 && zfwKg(model, {passengers, load.percent + 1}) <= targetKg)
        ++load.percent;
    setLoad(model, load);
    return true;
}
