/*
 * Holds one flight: the entries as the user gave them, the imported flight plan, the aircraft's
 * saved files and what is computed from them. Changing the entries or the block fuel source clears
 * planned_. plan() turns the entries into kilograms in input_, runs PlanFuel and may replace the
 * block and trip fuel with the imported plan's. compute() then derives the figures in the shown
 * unit, and from them the weights, limits, balance and CG limits. setUnit and setSaved recompute a
 * plan already made, so its figures follow the unit and the files.
 */
#include "configurator/fuel/flightmodel.h"

#include "configurator/fuel/fuelunits.h"
#include "configurator/fuel/planpayload.h"
#include "configurator/fuel/takeoffweight.h"
#include "configurator/load/loadmanager.h"

#include <QCoreApplication>

namespace fuel {

// The other unit's figure is taken from the plan weight itself, so switching units shows the
// plan's own figure rather than a conversion of it.
EnteredWeight EnteredWeight::of(const PlanWeight& weight) {
    const WeightUnit other =
        weight.unit == WeightUnit::Pounds ? WeightUnit::Kilograms : WeightUnit::Pounds;
    return {weight.asWritten, weight.unit, false, weight.inUnit(other)};
}

// An empty weight gives 0, which missingFigures counts as missing for the zero fuel weight.
std::int32_t EnteredWeight::kilograms() const {
    return empty ? 0 : toKilograms(value, unit);
}

// Checked in order: the figure as given in its own unit, then the figure the source gave for the
// other unit, then a conversion.
std::int32_t EnteredWeight::inUnit(WeightUnit shown) const {
    if (empty)
        return 0;
    if (shown == unit)
        return value;
    if (inOtherUnit)
        return *inOtherUnit;
    // In kilograms the figure is the kilograms the plan takes.
    return shown == WeightUnit::Kilograms ? kilograms() : convertShownWeight(value, shown);
}

SavedAircraft readSavedAircraft(const AircraftType& type) {
    SavedAircraft saved;
    // The load manager is kept only when the aircraft is installed; otherwise it is released, and
    // every caller must handle a null payload.
    saved.payload = std::make_unique<CLoadManager>(type);
    if (saved.payload->isInstalled())
        saved.payload->load();
    else
        saved.payload.reset();
    saved.maxGrossLb = maxGrossWeightLb(type.code);
    saved.pilot = readPilotLimits(type);
    return saved;
}

FlightModel::FlightModel(const AircraftType& type)
    : type_(&type) {}

FlightModel::~FlightModel() = default;
FlightModel::FlightModel(FlightModel&&) noexcept = default;
FlightModel& FlightModel::operator=(FlightModel&&) noexcept = default;

// Any new entries make the earlier plan stale until plan() runs again.
void FlightModel::setEntries(const FlightEntries& entries) {
    entries_ = entries;
    planned_ = false;
}

// Only these fields are overwritten. The reserve percent and the final fuel keep their current
// values.
void FlightModel::takeFlightPlan(const ImportedFlight& flight) {
    entries_.distance = flight.distance;
    entries_.altitude = flight.altitude;
    entries_.costIndex = flight.costIndex;
    entries_.zeroFuelWeight = EnteredWeight::of(flight.zeroFuelWeight);
    entries_.taxiFuel = EnteredWeight::of(flight.taxiFuel);
    identity_ = flight.identity;
    imported_ = flight;
    planned_ = false;
}

std::optional<PlanFigures> FlightModel::planFigures() const {
    if (!imported_)
        return std::nullopt;
    // Optional plan weights the plan does not give stay empty.
    const auto shown = [this](const std::optional<PlanWeight>& weight) {
        return weight ? std::optional<std::int32_t>(weight->inUnit(unit_)) : std::nullopt;
    };
    PlanFigures figures;
    figures.zeroFuelWeight = imported_->zeroFuelWeight.inUnit(unit_);
    figures.blockFuel = shown(imported_->blockFuel);
    figures.tripFuel = shown(imported_->tripFuel);
    figures.takeoffWeight = shown(imported_->takeoffWeight);
    figures.landingWeight = shown(imported_->landingWeight);
    return figures;
}

void FlightModel::setBlockFromPlan(bool fromPlan) {
    blockFromPlan_ = fromPlan;
    planned_ = false;
}

bool FlightModel::payloadIsPlans() const {
    const CLoadManager* payload = saved_.payload.get();
    return payload && imported_ && holdsPlanPayload(*payload, *imported_);
}

// The zero fuel weight is still the plan's only when both its value and its unit equal the
// imported one, so an edited entry is left alone.
bool FlightModel::takePlanPayloadZfw() {
    const EnteredWeight planZfw =
        EnteredWeight::of(imported_ ? imported_->zeroFuelWeight : PlanWeight{});
    const EnteredWeight& zfw = entries_.zeroFuelWeight;
    const bool stillPlans =
        imported_ && !zfw.empty && zfw.unit == planZfw.unit && zfw.value == planZfw.value;
    if (!stillPlans || !payloadIsPlans())
        return false;
    // The payload's last zero fuel weight is in kilograms.
    entries_.zeroFuelWeight = EnteredWeight::of(saved_.payload->lastZfw(), WeightUnit::Kilograms);
    planned_ = false;
    return true;
}

// The payload is set to the new unit before compute(), because compute() reads the payload's
// figures through zeroFuelWeightShown.
void FlightModel::setUnit(WeightUnit unit) {
    unit_ = unit;
    showPayloadInUnit();
    if (planned_)
        compute();
}

// The payload is shown in the current unit before recomputing, for the same reason as in setUnit.
void FlightModel::setSaved(SavedAircraft saved) {
    saved_ = std::move(saved);
    showPayloadInUnit();
    if (planned_)
        compute();
}

// The payload's figures in the unit of the flight's.
void FlightModel::showPayloadInUnit() {
    if (CLoadManager* payload = saved_.payload.get()) {
        payload->setUnit(unit_);
        payload->refresh();
    }
}

// The zero fuel weight is judged through kilograms(), so an empty entry counts as missing. A cost
// index of 0 is allowed.
MissingFigures FlightModel::missingFigures() const {
    MissingFigures missing;
    missing.distance = entries_.distance <= 0;
    missing.altitude = entries_.altitude <= 0;
    missing.costIndex = !entries_.costIndex || *entries_.costIndex < 0;
    missing.zeroFuelWeight = entries_.zeroFuelWeight.kilograms() <= 0;
    return missing;
}

// When a figure is missing the earlier results stay in place, but planned() reports false.
bool FlightModel::plan() {
    if (missingFigures().any()) {
        planned_ = false;
        return false;
    }
    input_.distance = entries_.distance;
    input_.altitude = entries_.altitude;
    input_.costIndex = *entries_.costIndex;
    input_.zeroFuelWeight = entries_.zeroFuelWeight.kilograms();
    input_.taxiFuel = entries_.taxiFuel.kilograms();
    input_.reservePercent = entries_.reservePercent;
    input_.finalFuel = entries_.finalFuel.kilograms();
    plan_ = PlanFuel(*type_, input_);
    // canTakeBlockFromPlan makes sure the plan gives a block fuel before it is dereferenced below.
    blockIsPlans_ = blockFromPlan_ && canTakeBlockFromPlan();
    if (blockIsPlans_) {
        // Shared out as a computed block is; the reserve is what it leaves.
        if (imported_->tripFuel)
            plan_.tripFuel = imported_->tripFuel->kilograms;
        plan_.blockFuel = imported_->blockFuel->kilograms;
        // Example: a block of 10000 with trip 6000, final 1200 and taxi 300 leaves a route reserve
        // of 2500. Without a trip fuel from the plan, the computed trip fuel stays.
        plan_.routeReserve = plan_.blockFuel - plan_.tripFuel - input_.finalFuel - input_.taxiFuel;
        // The tanks are filled again for the plan's block fuel.
        plan_.tanks = DistributeFuel(*type_, plan_.blockFuel);
    }
    planned_ = true;
    compute();
    return true;
}

bool FlightModel::isForPayload() const {
    const CLoadManager* payload = saved_.payload.get();
    return payload &&
           planIsForPayload(*payload, input_.zeroFuelWeight, figures_.zeroFuelWeight, unit_);
}

// The payload's own figure when the weight given is the payload's in the
// other unit: the load manager and the plan then show one zero fuel weight.
std::int32_t FlightModel::zeroFuelWeightShown() const {
    const EnteredWeight& zfw = entries_.zeroFuelWeight;
    const CLoadManager* payload = saved_.payload.get();
    // Example: a zero fuel weight typed in kilograms that equals the payload's kilograms, while
    // pounds are shown, takes the payload's own pound figure.
    if (!zfw.empty && zfw.unit != unit_ && payload && zfw.kilograms() == payload->lastZfw())
        return payload->figures().zfw;
    return zfw.inUnit(unit_);
}

// The figures in the unit shown as 64-bit sums of their parts: one pinned at
// the end of the 32-bit range is no longer the sum it stands for.
std::optional<PlanFault> FlightModel::fault() const {
    const FlightFigures& f = figures_;
    const FlightWeights& w = summary_.weights;
    // Summed in 64 bits. `counted` holds only when the parts add up to the block fuel, both
    // weights match, and neither block fuel nor take-off weight sits at INT32_MAX.
    const std::int64_t block = std::int64_t{f.tripFuel} + f.routeReserve + f.finalFuel + f.taxiFuel;
    const std::int64_t takeoff = std::int64_t{f.zeroFuelWeight} + f.blockFuel - f.taxiFuel;
    const std::int64_t landing = takeoff - f.tripFuel;
    const bool counted = block == f.blockFuel && takeoff == w.takeoff && landing == w.landing &&
                         f.blockFuel < INT32_MAX && w.takeoff < INT32_MAX;
    return planFault(input_, plan_, counted);
}

std::optional<QString> FlightModel::faultText() const {
    const auto found = fault();
    if (!found)
        return std::nullopt;
    return planFaultText(*found, input_, plan_);
}

std::int32_t FlightModel::emptyWeightShown() const {
    // The payload's figure is already in unit_, because showPayloadInUnit set its unit.
    if (const CLoadManager* payload = saved_.payload.get())
        return payload->figures().aircraftWeight;
    const double kilograms = type_->defaultEmptyWeightLb * weight::kPoundsToKilograms;
    return toDisplayUnit(weight::truncated(kilograms), unit_);
}

bool FlightModel::zeroFuelWeightBelowEmpty() const {
    const CLoadManager* payload = saved_.payload.get();
    const std::int32_t emptyKg =
        payload ? payload->emptyWeightKg()
                : weight::truncated(type_->defaultEmptyWeightLb * weight::kPoundsToKilograms);
    // Both sides are kilograms, so the unit shown does not matter.
    return input_.zeroFuelWeight < emptyKg;
}

// The first reason found is returned: a fault, then a zero fuel weight below the empty weight,
// then block fuel that overflows the tanks.
std::optional<QString> FlightModel::noSheetReason() const {
    if (const auto text = faultText())
        return text;
    const QString unit = QLatin1String(unitSymbol(unit_));
    if (zeroFuelWeightBelowEmpty())
        return QCoreApplication::translate(
                   "FlightModel", "The zero fuel weight of %1 %3 is below the empty weight\n"
                                  "of %2 %3 of this aircraft: the plan is not for it.")
            .arg(figures_.zeroFuelWeight)
            .arg(emptyWeightShown())
            .arg(unit);
    if (exceedsCapacity(plan_.tanks))
        return QCoreApplication::translate("FlightModel",
                                           "The block fuel of %1 %3 does not fit in the tanks:\n"
                                           "%2 %3 do not fit.")
            .arg(figures_.blockFuel)
            .arg(figures_.remainder)
            .arg(unit);
    return std::nullopt;
}

std::optional<std::int32_t> FlightModel::maxTakeoffShown() const {
    if (!saved_.maxGrossLb)
        return std::nullopt;
    // max_gross_weight is in pounds in the file and is converted to the shown unit.
    return fileWeightShown(*saved_.maxGrossLb, unit_);
}

std::optional<std::int32_t> FlightModel::maxZeroFuelShown() const {
    return maximumShown(saved_.pilot.maxZeroFuel, type_->maxZeroFuelKg, unit_);
}

std::optional<std::int32_t> FlightModel::maxLandingShown() const {
    return maximumShown(saved_.pilot.maxLanding, type_->maxLandingKg, unit_);
}

QString FlightModel::limitsWarningText() const {
    QString text = fuel::limitsWarningText(summary_.limits, unit_);
    const QString cg = cgLimitsWarningText(summary_.cgLimits, true);
    // A blank line separates the two parts only when both have text.
    if (!text.isEmpty() && !cg.isEmpty())
        text += QStringLiteral("\n\n");
    return text + cg;
}

void FlightModel::compute() {
    FlightFigures& f = figures_;
    // The zero fuel, taxi and final fuel figures come from the entries as given; trip and block
    // fuel come from the plan's kilograms.
    f.zeroFuelWeight = zeroFuelWeightShown();
    f.taxiFuel = entries_.taxiFuel.inUnit(unit_);
    f.finalFuel = entries_.finalFuel.inUnit(unit_);
    f.tripFuel = toDisplayUnit(plan_.tripFuel, unit_);
    f.blockFuel = toDisplayUnit(plan_.blockFuel, unit_);
    if (blockIsPlans_) {
        // The plan's figures as it writes them in its own unit.
        f.blockFuel = imported_->blockFuel->inUnit(unit_);
        if (imported_->tripFuel)
            f.tripFuel = imported_->tripFuel->inUnit(unit_);
    }
    // The route reserve is what the block fuel leaves, computed in double and then truncated, so
    // the shown parts add up to the block fuel.
    f.routeReserve =
        weight::truncated(static_cast<double>(f.blockFuel) - f.tripFuel - f.finalFuel - f.taxiFuel);
    // Taxi and final fuel typed in pounds stand for up to a kilogram more
    // than the plan holds; with no reserve to take that up, the block fuel
    // shown is their sum rather than a reserve below zero.
    if (f.routeReserve < 0 && plan_.routeReserve >= 0 && plan_.tripFuel >= 0) {
        f.blockFuel = weight::truncated(static_cast<double>(f.blockFuel) - f.routeReserve);
        f.routeReserve = 0;
    }
    // Uses the block fuel after any adjustment above.
    f.takeoffFuel = weight::truncated(static_cast<double>(f.blockFuel) - f.taxiFuel);
    f.remainder = toDisplayUnit(plan_.tanks.remainder, unit_);

    // The weights and limits use the shown figures; the balance uses the kilograms of input_ and
    // plan_.
    summary_.weights = flightWeights(f.zeroFuelWeight, f.taxiFuel, f.blockFuel, f.tripFuel, unit_,
                                     saved_.maxGrossLb);
    summary_.limits = flightLimits(*type_, f.zeroFuelWeight, summary_.weights, unit_, saved_.pilot);
    if (const CLoadManager* payload = saved_.payload.get()) {
        summary_.balance = flightBalance(*payload, input_, plan_, f.zeroFuelWeight, unit_);
    } else {
        summary_.balance = {};
        // Without an installed aircraft there is no balance. The reason is marked for translation,
        // and the identity function passes it through unchanged.
        setUnavailable(summary_.balance,
                       QT_TRANSLATE_NOOP("FlightBalance", "the aircraft is not installed"),
                       [](const QString& text) { return text; });
    }
    // Runs last, because it reads the CGs of the balance just computed.
    computeCgLimits();
}

// The limits at the plan's own kilograms, whichever unit is shown.
void FlightModel::computeCgLimits() {
    const CLoadManager* payload = saved_.payload.get();
    const auto file = payload ? fileCgLimits(payload->balanceFile()) : std::nullopt;
    const auto limits = cgLimitsInForce(*type_, saved_.pilot, file);
    FlightCgPoints points;
    points.zeroFuelKg = input_.zeroFuelWeight;
    // The weights are kilograms derived from the plan: take-off is zero fuel plus block minus
    // taxi, and landing is take-off minus trip.
    points.takeoffKg = points.zeroFuelKg + plan_.blockFuel - static_cast<double>(input_.taxiFuel);
    points.landingKg = points.takeoffKg - plan_.tripFuel;
    const FlightBalance& balance = summary_.balance;
    points.zeroFuelCg = balance.zeroFuelCg;
    points.takeoffCg = balance.takeoffCg;
    points.landingCg = balance.landingCg;
    // 0 when the file gives no max_gross_weight; otherwise the pounds are converted to kilograms.
    const double maxTakeoffKg =
        saved_.maxGrossLb ? *saved_.maxGrossLb * weight::kPoundsToKilograms : 0;
    summary_.cgLimits = flightCgLimits(limits, fileLimitsBeside(limits, file), points, maxTakeoffKg,
                                       maxLandingKg(*type_, saved_.pilot));
}

} // namespace fuel
