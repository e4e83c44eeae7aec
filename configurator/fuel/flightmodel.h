#pragma once
// One flight: the aircraft, the payload saved in its files, the figures the
// user gave (each weight as given, with its unit) and everything the tools
// say of it: the fuel plan, the weights, the limits and the underload, the
// centres of gravity and whether it is a plan to fly. Each figure of the
// flight is made here once, in either unit, so that the planner, the
// commands and the load sheet cannot disagree.

#include "configurator/aircraft/aircrafttable.h"
#include "configurator/aircraft/weightunit.h"
#include "configurator/fuel/flightplanimport.h"
#include "configurator/fuel/flightsummary.h"
#include "configurator/fuel/fueldefaults.h"
#include "configurator/fuel/fuelplan.h"
#include "configurator/fuel/planvalidity.h"
#include "configurator/load/loadmanager.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace fuel {

// A weight as the user gave it (typed, imported or a default): a unit switch
// never changes it, it is shown as given in its own unit.
struct EnteredWeight {
    std::int32_t value = 0;
    WeightUnit unit = WeightUnit::Kilograms;
    bool empty = true;
    // Its figure in the other unit where its source gives one (a flight
    // plan's weight: the figure that reads back as its kilograms).
    std::optional<std::int32_t> inOtherUnit;

    static EnteredWeight of(std::int32_t value, WeightUnit unit) {
        return {value, unit, false, std::nullopt};
    }
    static EnteredWeight of(const PlanWeight& weight);
    // As the plan takes it: a figure given in pounds is read the way the
    // unit's factor reads it; one in kilograms stays exact. 0 when empty.
    std::int32_t kilograms() const;
    // The figure shown in `unit`: as given in its own unit, else converted
    // from that figure.
    std::int32_t inUnit(WeightUnit unit) const;
};

// The figures of a flight as the user gives them; 0 distance or altitude
// and no cost index are figures not given.
struct FlightEntries {
    std::int32_t distance = 0;
    std::int32_t altitude = 0;
    std::optional<std::int32_t> costIndex = kDefaultCostIndex;
    std::int32_t reservePercent = kDefaultReservePercent;
    EnteredWeight zeroFuelWeight;
    EnteredWeight taxiFuel = EnteredWeight::of(kDefaultTaxiFuel, WeightUnit::Kilograms);
    EnteredWeight finalFuel = EnteredWeight::of(kDefaultFinalFuel, WeightUnit::Kilograms);
};

// The figures the plan cannot do without, when one is missing.
struct MissingFigures {
    bool distance = false, altitude = false, costIndex = false, zeroFuelWeight = false;
    bool any() const { return distance || altitude || costIndex || zeroFuelWeight; }
};

// What the aircraft's files hold for a flight: the payload saved in them
// (loaded; null when the aircraft is not installed) and the maximum
// take-off weight (max_gross_weight, pounds; nothing when unknown); and the
// pilot's own limits of the type, kept in the tools' settings.
struct SavedAircraft {
    std::unique_ptr<CLoadManager> payload;
    std::optional<double> maxGrossLb;
    PilotLimits pilot;
};

// Reads them now from the aircraft's files below InstallFolder and the
// tools' settings.
SavedAircraft readSavedAircraft(const AircraftType& type);

// Every figure of the plan in the unit shown. Where the planner shows a
// figure (trip fuel, block fuel, the weights typed) it is the planner's; the
// route reserve, which it does not show, is what the block fuel leaves, so
// that the parts add up to the block fuel in either unit.
// The flight plan's own figures in the unit shown, beside ours; nothing
// where the plan does not give one.
struct PlanFigures {
    std::int32_t zeroFuelWeight = 0;
    std::optional<std::int32_t> blockFuel, tripFuel, takeoffWeight, landingWeight;
};

struct FlightFigures {
    std::int32_t zeroFuelWeight = 0, taxiFuel = 0, tripFuel = 0, routeReserve = 0, finalFuel = 0,
                 blockFuel = 0;
    std::int32_t takeoffFuel = 0; // block fuel - taxi fuel
    std::int32_t remainder = 0;   // what no tank took
};

class FlightModel {
public:
    explicit FlightModel(const AircraftType& type);
    ~FlightModel();
    FlightModel(FlightModel&&) noexcept;
    FlightModel& operator=(FlightModel&&) noexcept;

    const AircraftType& aircraft() const { return *type_; }

    // The entries; a change makes the plan computed before stale (clear()).
    const FlightEntries& entries() const { return entries_; }
    void setEntries(const FlightEntries& entries);
    // The flight plan's figures, as an import fills them; the rest stays.
    void takeFlightPlan(const ImportedFlight& flight);
    const FlightIdentity& identity() const { return identity_; }
    // The flight plan last taken, if any.
    const std::optional<ImportedFlight>& flightPlan() const { return imported_; }
    // Its figures in unit(); nothing without a plan.
    std::optional<PlanFigures> planFigures() const;

    // The plan's block fuel instead of the computed one: the tanks, weights,
    // balance and sheet then follow the plan's (with its trip fuel when it
    // gives one). Takes effect at the next plan(); only with a plan giving
    // its block fuel (canTakeBlockFromPlan).
    void setBlockFromPlan(bool fromPlan);
    bool blockFromPlan() const { return blockFromPlan_; }
    bool canTakeBlockFromPlan() const { return imported_ && imported_->blockFuel.has_value(); }
    // The last plan() took the plan's block fuel.
    bool blockIsPlans() const { return planned_ && blockIsPlans_; }

    // The payload saved is the one the flight plan loads (its passengers and
    // cargo as loadPlanPayload sets them).
    bool payloadIsPlans() const;
    // When it is and the zero fuel weight is still the plan's, the payload's
    // zero fuel weight replaces it: the plan's could not be loaded exactly,
    // and the CGs belong to the payload. True when it did.
    bool takePlanPayloadZfw();

    WeightUnit unit() const { return unit_; }
    // Every figure is then given in `unit`; a plan computed stays computed.
    void setUnit(WeightUnit unit);

    // The aircraft's files as read now, or as a command changed them.
    void setSaved(SavedAircraft saved);
    void readSaved() { setSaved(readSavedAircraft(*type_)); }
    const CLoadManager* payload() const { return saved_.payload.get(); }

    // What the entries lack for a plan: distance, altitude and the zero fuel
    // weight must be at least 1, the cost index given (0 is one).
    MissingFigures missingFigures() const;
    // Computes the plan of the entries; false, and nothing computed, when a
    // figure is missing.
    bool plan();
    bool planned() const { return planned_; }
    void clear() { planned_ = false; }

    // Of the last plan():
    const FuelPlanInput& input() const { return input_; } // kg
    const FuelPlan& fuelPlan() const { return plan_; }    // kg
    const FlightFigures& figures() const { return figures_; }
    const FlightSummary& summary() const { return summary_; }
    // Why the plan is no plan to fly; nothing when it is one.
    std::optional<PlanFault> fault() const;
    std::optional<QString> faultText() const;
    // The zero fuel weight is below the aircraft's empty weight (its file's,
    // else the type's): a plan typed or imported for another aircraft.
    bool zeroFuelWeightBelowEmpty() const;
    // The aircraft's empty weight in unit(), as the load manager shows it.
    std::int32_t emptyWeightShown() const;
    // Why no load sheet is printed for this plan: a fault, a zero fuel weight
    // below the empty weight, block fuel the tanks cannot hold. Nothing when
    // one is.
    std::optional<QString> noSheetReason() const;
    // The plan is for the payload saved: its zero fuel weight is the payload's.
    bool isForPayload() const;

    // The zero fuel weight entered, in unit(): the payload's own figure when
    // it is the payload's weight given in the other unit.
    std::int32_t zeroFuelWeightShown() const;
    // The maximum take-off weight of the aircraft's file in unit(); nothing
    // when the file gives none.
    std::optional<std::int32_t> maxTakeoffShown() const;
    // The maximum zero fuel and landing weights in force in unit(): the
    // pilot's, else the table's; nothing when not known.
    std::optional<std::int32_t> maxZeroFuelShown() const;
    std::optional<std::int32_t> maxLandingShown() const;
    const PilotLimits& pilotLimits() const { return saved_.pilot; }
    // max_gross_weight of the aircraft's file, pounds; nothing when unknown.
    std::optional<double> maxGrossLb() const { return saved_.maxGrossLb; }
    // The one box after Validate: every maximum exceeded, with both weights,
    // and every CG outside its limits; empty when none is.
    QString limitsWarningText() const;

private:
    void compute();
    void computeCgLimits();
    void showPayloadInUnit();

    const AircraftType* type_;
    FlightEntries entries_;
    FlightIdentity identity_;
    std::optional<ImportedFlight> imported_;
    bool blockFromPlan_ = false;
    bool blockIsPlans_ = false;
    WeightUnit unit_ = WeightUnit::Kilograms;
    SavedAircraft saved_;
    bool planned_ = false;
    FuelPlanInput input_ = kDefaultInput;
    FuelPlan plan_;
    FlightFigures figures_;
    FlightSummary summary_;
};

} // namespace fuel
