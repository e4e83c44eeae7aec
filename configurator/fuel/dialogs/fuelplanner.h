#pragma once
// The fuel planner window: the user types the flight's figures, Validate
// shows the trip fuel, the block fuel (FOB) and each tank's load, in
// kilograms or pounds. The window shows a flight model and maps its fields
// to it; nothing is saved.

#include "common/ui/dialogtemplate.h"
#include "configurator/fuel/flightmodel.h"
#include "configurator/simbrief/dialogs/interactivefetch.h"

#include <cstdint>

class QLineEdit;
namespace balancechart {
class BalanceChartWindow;
}

class CFuelPlanner : public ui::TemplateDialog {
    Q_OBJECT
public:
    // Control ids of the window's template.
    enum : int {
        kDistance = 1009,
        kAltitude = 1010,
        kCostIndex = 1011,
        kZeroFuelWeight = 1012,
        kTaxiFuel = 1013,
        kTripFuel = 1014,
        kRouteReserve = 1015,
        kFinalFuel = 1016,
        kOuterLeft = 1023,
        kValidate = 1024,
        kOuterRight = 1025,
        kInnerLeft = 1026,
        kInnerRight = 1027,
        kCenter = 1028,
        kMetric = 1029,
        kImperial = 1030,
        kZfwUnit = 1031,
        kBlockFuel = 1032,
        kCostIndexUnit = 1033,
        kTaxiUnit = 1034,
        kTripUnit = 1035,
        kFinalUnit = 1036,
        kBlockUnit = 1037,
        kTrim = 1038,
        kBanner = 1039,
        kPlanView = 1040,
        // Beside the template's controls: take-off and landing weights.
        kTakeoffWeight = 1041,
        kTakeoffUnit = 1042, // "kg", or the maximum with its unit
        kLandingWeight = 1043,
        kLandingUnit = 1044,
        // Below the tanks: the balance of the flight.
        kZfwCg = 1045,
        kTakeoffCg = 1046,
        kLandingCg = 1047,
        kUnderload = 1048,
        kUnderloadLimit = 1049, // which limit sets it, or "overload"
        kBalanceNote = 1050,    // why there are no take-off and landing CGs
        // In the free left of the bottom row: a flight plan in, a load sheet out.
        kImportOfp = 1060,
        kExportLoadSheet = 1061,
        kBalanceChart = 1062,
        // Under the zero fuel weight: its maximum, when the table knows it.
        kZeroFuelMax = 1063,
        // Beside "Import OFP...": the latest plan from the SimBrief service.
        kFetchOfp = 1064,
        // Right of the flight's figures: the flight plan's own, and whose
        // block fuel the tanks take.
        kPlanZfw = 1070,
        kPlanTrip = 1071,
        kPlanBlock = 1072,
        kPlanTakeoff = 1073,
        kPlanLanding = 1074,
        kBlockComputed = 1075,
        kBlockFromPlan = 1076,
        kPlanNote = 1077, // which plan, or that there is none
        // In the Weight and Balance group: the pilot's own limits.
        kLimits = 1065,
    };

    // Shows `model`, which outlives the window: its aircraft, its entries
    // and its plan.
    explicit CFuelPlanner(fuel::FlightModel& model, QWidget* parent = nullptr);
    ~CFuelPlanner() override;

    QLineEdit* field(int id) const;
    const fuel::FlightModel& model() const { return model_; }
    WeightUnit unit() const { return model_.unit(); }
    // The results shown belong to the figures shown (Validate since the last
    // change of a figure).
    bool resultsShown() const { return model_.planned(); }
    // Weights, limits and balance of the plan shown; valid while resultsShown().
    const fuel::FlightSummary& summary() const { return model_.summary(); }
    // Takes `kilograms` as the zero fuel weight and validates: false when
    // Validate refused it.
    bool planWithZeroFuelWeight(std::int32_t kilograms);
    // Where "Fetch OFP..." remembers the SimBrief user and how long it waits.
    void setFetchSetup(const simbrief::FetchSetup& setup) { fetchSetup_ = setup; }

Q_SIGNALS:
    // "Export load sheet..." after a Validate that computed a plan to fly:
    // for whoever prints the sheet of model().
    void loadSheetRequested();

protected:
    void onCommand(int id) override;

private:
    void open();
    bool validate(); // false: a mandatory figure is missing
    void switchUnit(WeightUnit unit);
    void importFlightPlan();
    void fetchFlightPlan();
    // Fills the figures the plan gives; false after saying why it cannot,
    // `source` naming it ("The flight plan\nFILE").
    bool takeFlightPlan(const fuel::FlightPlanImport& plan, const QString& source);
    void exportLoadSheet();
    void showBalanceChart();
    void editLimits();
    void showCgLimits();
    void showBalance();
    void showTanks();
    void showResults();
    void clearResults();
    void showWeightUnits();
    void showOverMaxima();
    void showEntries();
    void showPlanFigures();
    void chooseBlock(bool fromPlan);
    void setFieldText(int id, const QString& text);
    void fieldEdited(int id);
    std::int32_t readField(int id) const;

    fuel::FlightModel& model_;
    bool writing_ = false; // the window writes a field, not the user
    QString lastFolder_;   // of the last flight plan opened
    simbrief::FetchSetup fetchSetup_;
    QPalette inputColors_; // of an input not marked
    balancechart::BalanceChartWindow* chartWindow_ = nullptr;
};
