#pragma once
// The load manager window of one aircraft: four trackbars set the payload of
// the model it is given; every change shows the weights and the zero fuel
// weight at once. The window writes no file: the caller saves after OK.

#include "common/ui/dialogtemplate.h"
#include "configurator/aircraft/weightunit.h"

#include "configurator/fuel/flightplanimport.h"
#include "configurator/load/dialogs/plansourcedialog.h"

#include <QFont>
#include <QString>
#include <functional>
#include <optional>

class CLoadManager;
struct AircraftType;

namespace loadids {
inline constexpr int kBanner = 1036; // the template gives the banner no id of its own
inline constexpr int kBusinessTrackbar = 1018;
inline constexpr int kEconomyTrackbar = 1010;
inline constexpr int kForwardTrackbar = 1013;
inline constexpr int kAftTrackbar = 1014;
inline constexpr int kBusinessPax = 1012;
inline constexpr int kEconomyPax = 1015;
inline constexpr int kForwardPercent = 1016;
inline constexpr int kAftPercent = 1017;
inline constexpr int kBusinessWeight = 1019;
inline constexpr int kEconomyWeight = 1020;
inline constexpr int kForwardWeight = 1021;
inline constexpr int kAftWeight = 1022;
inline constexpr int kCabinImage = 1024;
inline constexpr int kBusinessBar = 1025;
inline constexpr int kEconomyBar = 1026;
inline constexpr int kCargoImage = 1027;
inline constexpr int kForwardBar = 1033;
inline constexpr int kAftBar = 1034;
inline constexpr int kPaxWeight = 1028;
inline constexpr int kCargoWeight = 1029;
inline constexpr int kAircraftWeight = 1035;
inline constexpr int kZfw = 1030;
inline constexpr int kMetric = 1031;
inline constexpr int kImperial = 1032;
// Beside the template's controls: the zero fuel weight centre of gravity,
// and a zero fuel weight to load to.
inline constexpr int kZfwCg = 1037;
inline constexpr int kTargetZfw = 1038;
inline constexpr int kLoadToZfw = 1039;
inline constexpr int kTargetZfwLabel = 1040;
// Under the ZFW caption: the maximum zero fuel weight, when the table knows it.
inline constexpr int kMaxZfw = 1041;
// Right of the payload: loading from a flight plan, and what it loaded.
inline constexpr int kFromFlightPlan = 1042;
inline constexpr int kPlanReport = 1043;
} // namespace loadids

class LoadManagerDialog : public ui::TemplateDialog {
    Q_OBJECT
public:
    // Reads the model's primary file and shows it, in kilograms. `model`
    // must outlive the dialog.
    explicit LoadManagerDialog(CLoadManager& model, QWidget* parent = nullptr);

    // The template resource number of the aircraft's window (134, 146, 147, 148).
    static int templateId(int aircraftCode);

    // How "From flight plan..." fetches a plan from the SimBrief service for
    // the aircraft; without one, only a file can be opened. Nothing: the user
    // cancelled or was told why there is no plan.
    using PlanFetcher = std::function<std::optional<fuel::FlightPlanImport>(QWidget* owner)>;
    void setPlanFetcher(PlanFetcher fetcher) { fetcher_ = std::move(fetcher); }
    // How the source is chosen; by default the PlanSourceDialog asks.
    using PlanSourceChooser = std::function<PlanSource(QWidget* owner, bool canFetch)>;
    void setPlanSourceChooser(PlanSourceChooser chooser) { chooseSource_ = std::move(chooser); }
    // Loads the positions from a plan read (or the error of its reading):
    // a message box naming the cause, nothing changed, when it cannot.
    bool loadFlightPlan(const fuel::FlightPlanImport& plan, const QString& source);

protected:
    void onCommand(int id) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUpImages(const AircraftType& aircraft);
    // The model's positions -> trackbars, without synchronising.
    void showPositions();
    // Positions -> counts, percents and bars, then the model's figures.
    void synchronise();
    void showFigures();
    // The typed target ZFW -> positions, or a message with what it may be.
    void loadToTarget();
    // Whether OK may close for a save: no file changed since it was read,
    // or the user chose to overwrite.
    bool confirmOutsideChanges();

    void showTargetInUnit();
    void fromFlightPlan();
    void showPlanReport();

    CLoadManager& model_;
    QFont zfwFont_;
    // The target as the user typed it, and in which unit: a unit switch
    // shows it converted from that figure, so switching back gives it again.
    QString targetTyped_;
    WeightUnit targetUnit_ = WeightUnit::Kilograms;
    PlanFetcher fetcher_;
    PlanSourceChooser chooseSource_;
    std::optional<fuel::ImportedFlight> plan_; // the last one loaded
    QString lastFolder_;                       // of the last plan opened
};
