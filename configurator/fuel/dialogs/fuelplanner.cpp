/*
 * A dialog over a fuel::FlightModel: the user types the flight's figures, and Validate plans the
 * fuel, then shows trip and block fuel, tank loads, weights against their maxima and CGs against
 * their limits. Each field edit goes into the model through fieldEdited and clears the results, so
 * the results never outlive the figures they came from. setFieldText raises writing_ so that the
 * dialog's own writes are not taken as edits. Flight plans imported from a file or fetched from
 * SimBrief fill the entries and a side column, and a unit switch redisplays every weight. The load
 * sheet and the balance chart validate first when no plan is shown.
 */
#include "configurator/fuel/dialogs/fuelplanner.h"

#include "common/ui/coloredit.h"
#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "configurator/balancechart/dialogs/balancechartwindow.h"
#include "configurator/fuel/dialogs/limitsdialog.h"
#include "configurator/fuel/flightchart.h"
#include "configurator/fuel/flightplanimport.h"
#include "configurator/fuel/fuelunits.h"
#include "configurator/load/balance.h"
#include "configurator/res/fuelplannerart.h"
#include "configurator/res/shellart.h"
#include "configurator/simbrief/fetchaddress.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QStandardPaths>

namespace {

using ui::Kind;

// Typed figures; a unit switch may write one digit more, which the
// arithmetic's 64-bit sums still hold.
constexpr int kMaxDigits = 8;

// In French, "Zero Fuel Weight *", "Taxi Fuel", "Trip Fuel" and "Route Reserve"
// take the glossary's short forms: its full terms are wider than these labels.
constexpr ui::Control kControls[] = {
    {CFuelPlanner::kBanner, Kind::Bitmap, "", 7, 6, 300, 43},

    {ui::kNoId, Kind::GroupBox, QT_TRANSLATE_NOOP("CFuelPlanner", "Flight Information"), 7, 52, 300,
     83},
    {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("CFuelPlanner", "Flying Distance *"), 14, 66, 68, 10},
    {CFuelPlanner::kDistance, Kind::Edit, "", 84, 64, 44, 12, ui::Right},
    {ui::kNoId, Kind::Text, "NM", 131, 66, 28, 10},
    {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("CFuelPlanner", "Cruising Altitude *"), 14, 82, 68,
     10},
    {CFuelPlanner::kAltitude, Kind::Edit, "", 84, 80, 44, 12, ui::Right},
    {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("CFuelPlanner", "feet"), 131, 82, 28, 10},
    {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("CFuelPlanner", "Cost Index *"), 14, 98, 68, 10},
    {CFuelPlanner::kCostIndex, Kind::Edit, "", 84, 96, 44, 12, ui::Right},
    {CFuelPlanner::kCostIndexUnit, Kind::Text, "kg/min", 131, 98, 28, 10},
    {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("CFuelPlanner", "Zero Fuel Weight *"), 14, 114, 68,
     10},
    {CFuelPlanner::kZeroFuelWeight, Kind::Edit, "", 84, 112, 44, 12, ui::Right},
    {CFuelPlanner::kZfwUnit, Kind::Text, "kg", 131, 114, 28, 10},
    {CFuelPlanner::kZeroFuelMax, Kind::Text, "", 84, 125, 80, 9},
    {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("CFuelPlanner", "Taxi Fuel"), 170, 66, 54, 10},
    {CFuelPlanner::kTaxiFuel, Kind::Edit, "", 226, 64, 44, 12, ui::Right},
    {CFuelPlanner::kTaxiUnit, Kind::Text, "kg", 273, 66, 28, 10},
    {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("CFuelPlanner", "Trip Fuel"), 170, 82, 54, 10},
    {CFuelPlanner::kTripFuel, Kind::Edit, "", 226, 80, 44, 12, ui::Right | ui::ReadOnly},
    {CFuelPlanner::kTripUnit, Kind::Text, "kg", 273, 82, 28, 10},
    {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("CFuelPlanner", "Route Reserve"), 170, 98, 54, 10},
    {CFuelPlanner::kRouteReserve, Kind::Edit, "", 226, 96, 44, 12, ui::Right},
    {ui::kNoId, Kind::Text, "%", 273, 98, 28, 10},
    {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("CFuelPlanner", "Final Fuel"), 170, 114, 54, 10},
    {CFuelPlanner::kFinalFuel, Kind::Edit, "", 226, 112, 44, 12, ui::Right},
    {CFuelPlanner::kFinalUnit, Kind::Text, "kg", 273, 114, 28, 10},

    {ui::kNoId, Kind::GroupBox, QT_TRANSLATE_NOOP("CFuelPlanner", "Unit System"), 7, 139, 300, 26},
    {CFuelPlanner::kMetric, Kind::RadioButton, QT_TRANSLATE_NOOP("CFuelPlanner", "Metric (kg)"), 62,
     151, 70, 10, ui::GroupStart},
    {CFuelPlanner::kImperial, Kind::RadioButton,
     QT_TRANSLATE_NOOP("CFuelPlanner", "Imperial (lbs)"), 182, 151, 70, 10},

    {CFuelPlanner::kValidate, Kind::DefaultButton, QT_TRANSLATE_NOOP("CFuelPlanner", "Validate"),
     129, 170, 56, 15},

    {ui::kNoId, Kind::GroupBox, QT_TRANSLATE_NOOP("CFuelPlanner", "Fuel Management"), 7, 190, 300,
     104},
    {CFuelPlanner::kPlanView, Kind::Bitmap, "", 10, 198, 294, 94},
    {ui::kNoId, Kind::Text, "FOB", 100, 206, 25, 10, ui::Right},
    {CFuelPlanner::kBlockFuel, Kind::Custom, "", 129, 204, 56, 13},
    {CFuelPlanner::kBlockUnit, Kind::Text, "kg", 189, 207, 20, 10},
    {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("CFuelPlanner", "LEFT"), 71, 228, 56, 10,
     ui::Centered},
    {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("CFuelPlanner", "CENTER"), 129, 228, 56, 10,
     ui::Centered},
    {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("CFuelPlanner", "RIGHT"), 187, 228, 56, 10,
     ui::Centered},
    {CFuelPlanner::kOuterLeft, Kind::Custom, "", 13, 239, 56, 13},
    {CFuelPlanner::kInnerLeft, Kind::Custom, "", 71, 239, 56, 13},
    {CFuelPlanner::kCenter, Kind::Custom, "", 129, 239, 56, 13},
    {CFuelPlanner::kInnerRight, Kind::Custom, "", 187, 239, 56, 13},
    {CFuelPlanner::kOuterRight, Kind::Custom, "", 245, 239, 56, 13},
    {ui::kNoId, Kind::Text, "TRIM", 129, 258, 56, 10, ui::Centered},
    {CFuelPlanner::kTrim, Kind::Custom, "", 129, 268, 56, 13},
    {ui::kNoId, Kind::Text, "(Center2)", 129, 282, 56, 10, ui::Centered},
    // In the free corners below the wings, level with TRIM.
    {ui::kNoId, Kind::Text, "TOW", 13, 258, 56, 10, ui::Centered},
    {CFuelPlanner::kTakeoffWeight, Kind::Edit, "", 13, 268, 56, 13, ui::Centered | ui::ReadOnly},
    {CFuelPlanner::kTakeoffUnit, Kind::Text, "kg", 13, 282, 56, 10, ui::Centered},
    {ui::kNoId, Kind::Text, "LW", 245, 258, 56, 10, ui::Centered},
    {CFuelPlanner::kLandingWeight, Kind::Edit, "", 245, 268, 56, 13, ui::Centered | ui::ReadOnly},
    {CFuelPlanner::kLandingUnit, Kind::Text, "kg", 245, 282, 56, 10, ui::Centered},

    // The balance of the flight, after Validate.
    {ui::kNoId, Kind::GroupBox, QT_TRANSLATE_NOOP("CFuelPlanner", "Weight and Balance"), 7, 297,
     300, 62},
    {ui::kNoId, Kind::Text, "ZFW CG", 13, 307, 56, 10, ui::Centered},
    {CFuelPlanner::kZfwCg, Kind::Edit, "", 13, 317, 56, 12, ui::Centered | ui::ReadOnly},
    {ui::kNoId, Kind::Text, "TOW CG", 73, 307, 56, 10, ui::Centered},
    {CFuelPlanner::kTakeoffCg, Kind::Edit, "", 73, 317, 56, 12, ui::Centered | ui::ReadOnly},
    {ui::kNoId, Kind::Text, "LW CG", 133, 307, 56, 10, ui::Centered},
    {CFuelPlanner::kLandingCg, Kind::Edit, "", 133, 317, 56, 12, ui::Centered | ui::ReadOnly},
    {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("CFuelPlanner", "Underload"), 231, 307, 70, 10,
     ui::Centered},
    {CFuelPlanner::kUnderload, Kind::Edit, "", 231, 317, 70, 12, ui::Centered | ui::ReadOnly},
    {CFuelPlanner::kBalanceNote, Kind::Text, QT_TRANSLATE_NOOP("CFuelPlanner", "CG in % MAC"), 13,
     332, 212, 26},
    {CFuelPlanner::kUnderloadLimit, Kind::Text, "kg", 231, 332, 70, 20, ui::Centered},
    // Between the CGs and the underload, which the group has room for.
    {CFuelPlanner::kLimits, Kind::PushButton, QT_TRANSLATE_NOOP("CFuelPlanner", "&Limits..."), 193,
     316, 34, 14},

    // Each as wide as its text in the widest font the windows are tested in.
    {CFuelPlanner::kImportOfp, Kind::PushButton,
     QT_TRANSLATE_NOOP("CFuelPlanner", "&Import OFP..."), 7, 364, 54, 14},
    {CFuelPlanner::kFetchOfp, Kind::PushButton, QT_TRANSLATE_NOOP("CFuelPlanner", "&Fetch OFP..."),
     64, 364, 51, 14},
    {CFuelPlanner::kExportLoadSheet, Kind::PushButton,
     QT_TRANSLATE_NOOP("CFuelPlanner", "&Export load sheet..."), 118, 364, 78, 14},
    {CFuelPlanner::kBalanceChart, Kind::PushButton,
     QT_TRANSLATE_NOOP("CFuelPlanner", "&Balance chart..."), 199, 364, 64, 14},
    {2, Kind::PushButton, QT_TRANSLATE_NOOP("CFuelPlanner", "Close"), 266, 364, 41, 14},

    // A column of its own right of the template's: the flight plan's figures
    // beside ours, and whose block fuel fills the tanks.
    {ui::kNoId, Kind::GroupBox, QT_TRANSLATE_NOOP("CFuelPlanner", "Flight Plan"), 313, 52, 110,
     134},
    {ui::kNoId, Kind::Text, "ZFW", 319, 66, 30, 10},
    {CFuelPlanner::kPlanZfw, Kind::Edit, "", 351, 64, 48, 12, ui::Right | ui::ReadOnly},
    {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("CFuelPlanner", "Trip Fuel"), 319, 82, 30, 10},
    {CFuelPlanner::kPlanTrip, Kind::Edit, "", 351, 80, 48, 12, ui::Right | ui::ReadOnly},
    {ui::kNoId, Kind::Text, "FOB", 319, 98, 30, 10},
    {CFuelPlanner::kPlanBlock, Kind::Edit, "", 351, 96, 48, 12, ui::Right | ui::ReadOnly},
    {ui::kNoId, Kind::Text, "TOW", 319, 114, 30, 10},
    {CFuelPlanner::kPlanTakeoff, Kind::Edit, "", 351, 112, 48, 12, ui::Right | ui::ReadOnly},
    {ui::kNoId, Kind::Text, "LW", 319, 130, 30, 10},
    {CFuelPlanner::kPlanLanding, Kind::Edit, "", 351, 128, 48, 12, ui::Right | ui::ReadOnly},
    {CFuelPlanner::kPlanNote, Kind::Text, "", 319, 143, 100, 9},
    {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("CFuelPlanner", "Block fuel:"), 319, 153, 100, 9},
    {CFuelPlanner::kBlockComputed, Kind::RadioButton,
     QT_TRANSLATE_NOOP("CFuelPlanner", "&computed"), 319, 162, 100, 10, ui::GroupStart},
    {CFuelPlanner::kBlockFromPlan, Kind::RadioButton,
     QT_TRANSLATE_NOOP("CFuelPlanner", "from the &plan"), 319, 173, 100, 10},
};

// The title, size and control table from which the TemplateDialog base builds the window.
constexpr ui::DialogTemplate kTemplate{QT_TRANSLATE_NOOP("CFuelPlanner", "Fuel Planner"), 428, 385,
                                       kControls, "CFuelPlanner"};

// The editable figures. Each gets the digit validator and an edit handler in the constructor, and
// fieldEdited maps each one to its entry.
constexpr int kInputFields[] = {
    CFuelPlanner::kDistance,       CFuelPlanner::kAltitude, CFuelPlanner::kCostIndex,
    CFuelPlanner::kZeroFuelWeight, CFuelPlanner::kTaxiFuel, CFuelPlanner::kRouteReserve,
    CFuelPlanner::kFinalFuel,
};

// What Validate writes; cleared when a figure changes.
constexpr int kResultFields[] = {
    CFuelPlanner::kTripFuel,      CFuelPlanner::kBlockFuel, CFuelPlanner::kOuterLeft,
    CFuelPlanner::kInnerLeft,     CFuelPlanner::kCenter,    CFuelPlanner::kInnerRight,
    CFuelPlanner::kOuterRight,    CFuelPlanner::kTrim,      CFuelPlanner::kTakeoffWeight,
    CFuelPlanner::kLandingWeight, CFuelPlanner::kZfwCg,     CFuelPlanner::kTakeoffCg,
    CFuelPlanner::kLandingCg,     CFuelPlanner::kUnderload};

// A weight while it is above its maximum.
const QColor kOverMaximumBackground{255, 190, 190};
const QColor kOverMaximumText{120, 0, 0};

// Fixed colours for a custom result field.
struct FieldColors {
    int id;
    QColor background;
    QColor text;
};

// Each row becomes a CColorEdit in the constructor, placed at the custom control of that id; these
// are the tank fields and the block fuel.
const FieldColors kFieldColors[] = {
    {CFuelPlanner::kOuterLeft, {255, 255, 128}, Qt::black},
    {CFuelPlanner::kOuterRight, {255, 255, 128}, Qt::black},
    {CFuelPlanner::kInnerLeft, {255, 200, 130}, Qt::black},
    {CFuelPlanner::kInnerRight, {255, 200, 130}, Qt::black},
    {CFuelPlanner::kCenter, {192, 255, 192}, Qt::black},
    {CFuelPlanner::kTrim, {192, 255, 192}, Qt::black},
    {CFuelPlanner::kBlockFuel, {0, 0, 150}, Qt::white},
};

// Sets the same base and text colours for the active, inactive and disabled groups, so the marking
// holds whether or not the window is active.
void paintField(QLineEdit* field, const QColor& background, const QColor& text) {
    QPalette colors = field->palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colors.setColor(group, QPalette::Base, background);
        colors.setColor(group, QPalette::Text, text);
    }
    field->setPalette(colors);
}

const QString kMissingTank = QStringLiteral("---");

// Where the CG limits come from, in the little room below the CGs.
QString limitsSourceNote(std::optional<fuel::CgLimitsSource> source) {
    // No source means no limits are known at all, so the note sends the user to the Limits dialog.
    if (!source)
        return QCoreApplication::translate("CFuelPlanner",
                                           "No CG limits known: Limits... to enter yours.");
    switch (*source) {
    case fuel::CgLimitsSource::Manufacturer:
        return QCoreApplication::translate("CFuelPlanner",
                                           "Limits: the manufacturer's charts, approximate.");
    case fuel::CgLimitsSource::Pilot:
        return QCoreApplication::translate("CFuelPlanner", "Limits: yours (Limits...).");
    // AircraftFile, and any value outside the enum, ends at the return after the switch.
    case fuel::CgLimitsSource::AircraftFile:
        break;
    }
    return QCoreApplication::translate("CFuelPlanner", "Limits: the aircraft file's.");
}

// The maximum a weight exceeds, as the overload names it.
QLatin1String maximumMark(fuel::WeightLimit limit) {
    // Takeoff, and any value outside the enum, ends after the switch as MTOW.
    switch (limit) {
    case fuel::WeightLimit::ZeroFuel:
        return QLatin1String("MZFW");
    case fuel::WeightLimit::Landing:
        return QLatin1String("MLW");
    case fuel::WeightLimit::Takeoff:
        break;
    }
    return QLatin1String("MTOW");
}

} // namespace

// The base class builds every control of kTemplate, so the constructor body can look each one up
// by id.
CFuelPlanner::CFuelPlanner(fuel::FlightModel& model, QWidget* parent)
    : ui::TemplateDialog(kTemplate, parent)
    , model_(model) {
    // Bitmap 138, the image of the main menu's fuel planner button, naming
    // the aircraft the plan is for.
    setImage(kBanner, QPixmap::fromImage(art::fuelPlannerBanner(model_.aircraft().code)));
    // The plan-view art is drawn at the size the template gave its bitmap control.
    const QRect planView = control(kPlanView)->geometry();
    setImage(kPlanView, QPixmap::fromImage(art::fuelTankPlanView(planView.size())));

    // Accepts only up to kMaxDigits digits, with no sign or separator. An empty field is also
    // accepted, and fieldEdited treats it as missing.
    const QRegularExpression digits(QStringLiteral("[0-9]{0,%1}").arg(kMaxDigits));
    for (int id : kInputFields) {
        QLineEdit* input = field(id);
        input->setValidator(new QRegularExpressionValidator(digits, input));
        // Each edit reports its own id. The signal also fires on the dialog's own setText, which
        // fieldEdited ignores while writing_ is set.
        connect(input, &QLineEdit::textChanged, this, [this, id] { fieldEdited(id); });
    }
    // Results, not inputs: the keyboard skips them and they look read-only.
    for (int id : {kTripFuel, kTakeoffWeight, kLandingWeight, kZfwCg, kTakeoffCg, kLandingCg,
                   kUnderload, kPlanZfw, kPlanTrip, kPlanBlock, kPlanTakeoff, kPlanLanding}) {
        field(id)->setFocusPolicy(Qt::NoFocus);
        // Painted in the window's colours so they read as labels rather than inputs.
        paintField(field(id), palette().color(QPalette::Window),
                   palette().color(QPalette::WindowText));
    }
    for (const FieldColors& colors : kFieldColors) {
        // placeCustom puts the edit at the place of the custom control with the same id, with that
        // row's fixed colours.
        auto* result = new CColorEdit;
        result->setBackgroundColor(colors.background);
        result->setTextColor(colors.text);
        placeCustom(colors.id, result);
    }
    control<QLabel>(kBalanceNote)->setWordWrap(true);
    control<QPushButton>(kFetchOfp)->setToolTip(QCoreApplication::translate(
        "CFuelPlanner", "The latest flight plan of your SimBrief account.\n"
                        "Shift+click to change the SimBrief user name or pilot ID."));
    // The zero fuel weight's own palette, taken before any marking, so showOverMaxima can restore
    // it once the weight is no longer over its maximum.
    inputColors_ = field(kZeroFuelWeight)->palette();
    QFont bold = field(kBlockFuel)->font();
    bold.setBold(true);
    field(kBlockFuel)->setFont(bold);
    // Filling the fields from the model comes last, once validators and colours are in place; a
    // model already planned shows its results at once.
    open();
}

CFuelPlanner::~CFuelPlanner() = default;

QLineEdit* CFuelPlanner::field(int id) const {
    return control<QLineEdit>(id);
}

void CFuelPlanner::open() {
    // Checks the radio button that matches the model's unit.
    setChecked(model_.unit() == WeightUnit::Pounds ? kImperial : kMetric, true);
    showEntries();
    showPlanFigures();
    showWeightUnits();
    if (model_.planned())
        showResults();
}

// Every entry of the model in its field, weights in the unit shown.
void CFuelPlanner::showEntries() {
    const fuel::FlightEntries& entries = model_.entries();
    // A distance or altitude of 0 or less shows as empty, so it reads as missing, as it did before
    // it was typed.
    const auto figure = [](std::int32_t value) {
        return value > 0 ? QString::number(value) : QString();
    };
    // A weight left empty stays empty rather than showing 0. The zero fuel weight comes through
    // the model's shown value; the others are converted with inUnit.
    const auto weight = [&](const fuel::EnteredWeight& entered, std::int32_t shown) {
        return entered.empty ? QString() : QString::number(shown);
    };
    const WeightUnit unit = model_.unit();
    setFieldText(kDistance, figure(entries.distance));
    setFieldText(kAltitude, figure(entries.altitude));
    setFieldText(kCostIndex, entries.costIndex ? QString::number(*entries.costIndex) : QString());
    setFieldText(kZeroFuelWeight, weight(entries.zeroFuelWeight, model_.zeroFuelWeightShown()));
    setFieldText(kTaxiFuel, weight(entries.taxiFuel, entries.taxiFuel.inUnit(unit)));
    // The reserve percentage is shown even when it is 0.
    setFieldText(kRouteReserve, QString::number(entries.reservePercent));
    setFieldText(kFinalFuel, weight(entries.finalFuel, entries.finalFuel.inUnit(unit)));
}

void CFuelPlanner::onCommand(int id) {
    // Each button id maps to one action; the Close button's id and any other id go to the base
    // dialog.
    switch (id) {
    case kValidate:
        validate();
        break;
    case kMetric:
        switchUnit(WeightUnit::Kilograms);
        break;
    case kImperial:
        switchUnit(WeightUnit::Pounds);
        break;
    case kImportOfp:
        importFlightPlan();
        break;
    case kBlockComputed:
    case kBlockFromPlan:
        chooseBlock(id == kBlockFromPlan);
        break;
    case kFetchOfp:
        fetchFlightPlan();
        break;
    case kExportLoadSheet:
        exportLoadSheet();
        break;
    case kBalanceChart:
        showBalanceChart();
        break;
    case kLimits:
        editLimits();
        break;
    default:
        ui::TemplateDialog::onCommand(id);
        break;
    }
}

std::int32_t CFuelPlanner::readField(int id) const {
    return fuel::leadingInteger(field(id)->text());
}

void CFuelPlanner::setFieldText(int id, const QString& text) {
    // Restores the previous flag instead of clearing it, so a write made while another write is
    // under way leaves that outer write still marked.
    const bool writing = writing_;
    writing_ = true;
    field(id)->setText(text);
    writing_ = writing;
}

// The user changed a figure: the model takes it, and the results shown were
// for other figures.
void CFuelPlanner::fieldEdited(int id) {
    // The dialog's own writes are not edits: the model already holds these values.
    if (writing_)
        return;
    fuel::FlightEntries entries = model_.entries();
    // readField gives 0 for both an empty field and a typed 0; this flag records which one it was.
    const bool empty = field(id)->text().trimmed().isEmpty();
    const std::int32_t value = readField(id);
    // Built for every id but used only by the three weight fields, in the unit shown when the
    // value was typed.
    const fuel::EnteredWeight weight{value, model_.unit(), empty, std::nullopt};
    switch (id) {
    case kDistance:
        entries.distance = value;
        break;
    case kAltitude:
        entries.altitude = value;
        break;
    case kCostIndex:
        // An empty cost index is missing; 0 is a cost index (the longest range).
        entries.costIndex = empty ? std::nullopt : std::optional(value);
        break;
    case kRouteReserve:
        entries.reservePercent = value;
        break;
    case kZeroFuelWeight:
        entries.zeroFuelWeight = weight;
        break;
    case kTaxiFuel:
        entries.taxiFuel = weight;
        break;
    case kFinalFuel:
        entries.finalFuel = weight;
        break;
    default:
        break;
    }
    // The whole entry set is written back, then the results are cleared, since they were computed
    // for the old figures.
    model_.setEntries(entries);
    clearResults();
}

void CFuelPlanner::clearResults() {
    // The model drops its plan first, so showOverMaxima, called below, sees planned() as false and
    // unmarks every weight.
    model_.clear();
    for (int id : kResultFields)
        setFieldText(id, QString());
    showOverMaxima();
    for (int id : {kZfwCg, kTakeoffCg, kLandingCg}) {
        paintField(field(id), palette().color(QPalette::Window),
                   palette().color(QPalette::WindowText));
        field(id)->setToolTip(QString());
    }
    control<QLabel>(kBalanceNote)
        ->setText(QCoreApplication::translate("CFuelPlanner", "CG in % MAC"));
    control<QLabel>(kUnderloadLimit)->setText(QLatin1String(unitSymbol(model_.unit())));
    if (chartWindow_)
        chartWindow_->close(); // its chart was of the plan cleared
}

bool CFuelPlanner::validate() {
    // A missing mandatory figure stops here with nothing computed, and the caller gets false.
    if (model_.missingFigures().any()) {
        ui::showMessage(
            this,
            QCoreApplication::translate("CFuelPlanner", "All the mandatory fields must be filled."),
            QCoreApplication::translate("CFuelPlanner", "ERROR"), ui::MessageIcon::Error);
        return false;
    }
    // The payload and the maximum saved in the files, read at each Validate;
    // a unit switch shows the same ones again.
    model_.readSaved();
    // The plan's payload saved since the import: its zero fuel weight now.
    if (model_.takePlanPayloadZfw()) {
        // The zero fuel weight field follows the saved payload, and the plan column is shown
        // again.
        setFieldText(kZeroFuelWeight, QString::number(model_.zeroFuelWeightShown()));
        showPlanFigures();
    }
    // plan() must run before showResults, which reads the figures, tanks and summary it produces.
    model_.plan();
    showResults();
    const WeightUnit unit = model_.unit();
    // The figures stay as computed; the user must not take them for a plan.
    if (const auto fault = model_.faultText())
        ui::showMessage(this, *fault, QCoreApplication::translate("CFuelPlanner", "WARNING"),
                        ui::MessageIcon::Exclamation);
    else if (model_.zeroFuelWeightBelowEmpty())
        ui::showMessage(this, *model_.noSheetReason(),
                        QCoreApplication::translate("CFuelPlanner", "WARNING"),
                        ui::MessageIcon::Exclamation);
    // Checked on the tank distribution of the plan just made.
    if (fuel::exceedsCapacity(model_.fuelPlan().tanks)) {
        // The amount that does not fit, as the terminal says it, beside the text.
        ui::showMessage(this,
                        QCoreApplication::translate(
                            "CFuelPlanner",
                            "Warning.\nThis fuel quantity may be too low for this trip.\n"
                            "(%1 %2 do not fit in the tanks)")
                            .arg(model_.figures().remainder)
                            .arg(QLatin1String(unitSymbol(unit))),
                        QCoreApplication::translate("CFuelPlanner", "Fuel Capacity Warning"),
                        ui::MessageIcon::Information);
    }
    // Every maximum exceeded and every CG outside its limits, in one box.
    if (const QString warning = model_.limitsWarningText(); !warning.isEmpty())
        ui::showMessage(this, warning, QCoreApplication::translate("CFuelPlanner", "WARNING"),
                        ui::MessageIcon::Exclamation);
    // Returns true even after warnings: the plan exists and is shown. Only missing figures return
    // false.
    return true;
}

void CFuelPlanner::showBalance() {
    const fuel::FlightBalance& balance = model_.summary().balance;
    const auto cg = [](std::optional<double> value) {
        return QString::fromStdString(balance::percentMacText(value));
    };
    setFieldText(kZfwCg, cg(balance.zeroFuelCg));
    setFieldText(kTakeoffCg, cg(balance.takeoffCg));
    setFieldText(kLandingCg, cg(balance.landingCg));
    // When no take-off and landing CG can be given, the note states why instead of the usual
    // caption.
    control<QLabel>(kBalanceNote)
        ->setText(
            balance.unavailable.isEmpty()
                ? QCoreApplication::translate("CFuelPlanner", "CG in % MAC")
                : QCoreApplication::translate("CFuelPlanner", "No take-off and landing CG: %1.")
                      .arg(balance.unavailableShown));
    // showCgLimits rewrites the note, but returns early when CGs are unavailable, so the reason
    // written above stays.
    showCgLimits();
    const fuel::FlightLimits& limits = model_.summary().limits;
    const QString symbol = QLatin1String(unitSymbol(model_.unit()));
    // An unknown underload shows as ---.
    setFieldText(kUnderload,
                 limits.underload ? QString::number(*limits.underload) : QStringLiteral("---"));
    QString limit = symbol;
    // A negative underload with a limiting maximum names that maximum through maximumMark, for
    // example "kg, an overload by MTOW". A negative one without it just says overload. Otherwise
    // the limiting maximum is named through limitMark.
    if (limits.underload && *limits.underload < 0 && limits.limitedBy)
        limit = QCoreApplication::translate("CFuelPlanner", "%1, an overload\nby %2")
                    .arg(symbol, maximumMark(*limits.limitedBy));
    else if (limits.underload && *limits.underload < 0)
        limit = QCoreApplication::translate("CFuelPlanner", "%1\nan overload").arg(symbol);
    else if (limits.limitedBy)
        limit = QCoreApplication::translate("CFuelPlanner", "%1, limited\nby %2")
                    .arg(symbol, QLatin1String(fuel::limitMark(*limits.limitedBy)));
    control<QLabel>(kUnderloadLimit)->setText(limit);
    // An open chart follows the plan just shown.
    if (chartWindow_)
        chartWindow_->setData(fuel::flightChart(model_.summary(), model_.unit(), true));
}

// Each CG marked while outside its limits, the limit it passes in the note
// below; the limits at its weight in its tip.
void CFuelPlanner::showCgLimits() {
    const fuel::FlightCgLimits& limits = model_.summary().cgLimits;
    const auto mark = [&](int id, const std::optional<fuel::CgRange>& range,
                          const std::optional<fuel::CgCheck>& check) {
        // Only a check that exists and is outside is painted red; a missing or passing check gets
        // the window's colours.
        if (check && !check->within())
            paintField(field(id), kOverMaximumBackground, kOverMaximumText);
        else
            paintField(field(id), palette().color(QPalette::Window),
                       palette().color(QPalette::WindowText));
        // The tooltip shows the range at that weight, for example "Limits 17.0 - 38.9 % MAC"; with
        // no range, the tooltip is cleared.
        field(id)->setToolTip(
            range ? QCoreApplication::translate("CFuelPlanner", "Limits %1 - %2 % MAC")
                        .arg(fuel::cgLimitText(range->forward), fuel::cgLimitText(range->aft))
                  : QString());
    };
    mark(kZfwCg, limits.zeroFuel, limits.zeroFuelCheck);
    mark(kTakeoffCg, limits.takeoff, limits.takeoffCheck);
    mark(kLandingCg, limits.landing, limits.landingCheck);
    auto* note = control<QLabel>(kBalanceNote);
    // The note already explains why the CGs are missing, so it is left as showBalance wrote it.
    if (!model_.summary().balance.unavailable.isEmpty())
        return;
    QString text;
    // Warnings come first. Otherwise "within the limits" is shown only when a take-off or landing
    // verdict exists.
    if (const QString outside = fuel::cgLimitsWarningText(limits, true); !outside.isEmpty())
        text = outside;
    else if (limits.takeoffCheck || limits.landingCheck)
        text = QCoreApplication::translate("CFuelPlanner", "CG in % MAC, within the limits");
    else
        text = QCoreApplication::translate("CFuelPlanner", "CG in % MAC");
    // The source of the limits is added as a second line under the verdict.
    text += QStringLiteral("\n") + limitsSourceNote(limits.source);
    note->setText(text);
}

void CFuelPlanner::editLimits() {
    // The settings are held for as long as the limits dialog runs.
    const auto settings = openToolSettings();
    CLimitsDialog dialog(model_, *settings, this);
    // Only an accepted dialog, with result 1, changes anything here.
    if (dialog.exec() != 1)
        return;
    // The plan shown is judged again by the limits now in force.
    model_.readSaved();
    showWeightUnits();
    if (model_.planned())
        showResults();
}

// The chart of the plan shown, validated first when the figures changed.
void CFuelPlanner::showBalanceChart() {
    // An unplanned model is validated first, and a failed Validate shows no chart.
    if (!model_.planned() && !validate())
        return;
    const balancechart::ChartData data = fuel::flightChart(model_.summary(), model_.unit(), true);
    // One chart window at a time: it is created on first use, and after that only given new data.
    if (!chartWindow_) {
        chartWindow_ = new balancechart::BalanceChartWindow(
            QCoreApplication::translate("CFuelPlanner", "Balance Chart %1")
                .arg(QLatin1String(model_.aircraft().designation)),
            data, this);
        // The window deletes itself when closed, and the destroyed handler resets chartWindow_, so
        // the next call creates a new window instead of reaching a deleted one.
        chartWindow_->setAttribute(Qt::WA_DeleteOnClose);
        connect(chartWindow_, &QObject::destroyed, this, [this] { chartWindow_ = nullptr; });
        chartWindow_->placeBeside(*this);
    } else {
        chartWindow_->setData(data);
    }
    chartWindow_->show();
    chartWindow_->raise();
    chartWindow_->activateWindow();
}

// The unit below each weight, with the maximum it is checked against: the
// take-off one once Validate has read it from the aircraft's file, the zero
// fuel and landing ones whenever the table knows them.
void CFuelPlanner::showWeightUnits() {
    const QString unit = QLatin1String(unitSymbol(model_.unit()));
    // For example, "max 79000 kg" when the maximum is known, else the bare unit.
    const auto withMaximum = [&](std::optional<std::int32_t> maximum) {
        return maximum ? QCoreApplication::translate("CFuelPlanner", "max %1 %2")
                             .arg(*maximum)
                             .arg(unit)
                       : unit;
    };
    control<QLabel>(kLandingUnit)->setText(withMaximum(model_.maxLandingShown()));
    control<QLabel>(kTakeoffUnit)->setText(withMaximum(model_.maxTakeoffShown()));
    const auto maxZeroFuel = model_.maxZeroFuelShown();
    control<QLabel>(kZeroFuelMax)
        ->setText(maxZeroFuel ? QCoreApplication::translate("CFuelPlanner", "max %1 %2")
                                    .arg(*maxZeroFuel)
                                    .arg(unit)
                              : QString());
    // Before a plan, the label under the underload shows only the unit; once a plan exists,
    // showBalance writes it.
    if (!model_.planned())
        control<QLabel>(kUnderloadLimit)->setText(unit);
}

// Red while a weight of the plan shown is above its maximum; the zero fuel
// weight typed is marked as a result is, until it is edited.
void CFuelPlanner::showOverMaxima() {
    const bool planned = model_.planned();
    const fuel::FlightLimits& limits = model_.summary().limits;
    const auto mark = [&](int id, bool over) {
        // Red only while a plan is shown. The zero fuel weight is an input, so it returns to its
        // saved input palette rather than the result colours.
        if (planned && over)
            paintField(field(id), kOverMaximumBackground, kOverMaximumText);
        else if (id == kZeroFuelWeight)
            field(id)->setPalette(inputColors_);
        else
            paintField(field(id), palette().color(QPalette::Window),
                       palette().color(QPalette::WindowText));
    };
    // The take-off weight is red when either the weights summary or the limits report it over its
    // maximum.
    mark(kTakeoffWeight, model_.summary().weights.overMaximum || limits.overTakeoff);
    mark(kZeroFuelWeight, limits.overZeroFuel);
    mark(kLandingWeight, limits.overLanding);
}

// Every tank field, "---" for a tank the aircraft lacks.
void CFuelPlanner::showTanks() {
    const AircraftType& aircraft = model_.aircraft();
    const auto show = [&](std::initializer_list<int> ids, const fuel::TankLoad& load,
                          bool present) {
        // Both fields of a pair, left and right, get the same text. The inner tanks are always
        // shown as present.
        const QString text =
            present ? fuel::tankText(load.amount, load.fraction, model_.unit()) : kMissingTank;
        for (int id : ids)
            setFieldText(id, text);
    };
    const fuel::TankDistribution& tanks = model_.fuelPlan().tanks;
    show({kInnerLeft, kInnerRight}, tanks.Inner, true);
    show({kOuterLeft, kOuterRight}, tanks.Outer, aircraft.outerCapacity > 0);
    show({kCenter}, tanks.Center, aircraft.centerCapacity > 0);
    show({kTrim}, tanks.Trim, aircraft.trimCapacity > 0);
}

// The plan in the unit shown; the weights add up with the figures beside them.
void CFuelPlanner::showResults() {
    const fuel::FlightFigures& figures = model_.figures();
    // The figures come from the model already in the unit shown.
    setFieldText(kTripFuel, QString::number(figures.tripFuel));
    setFieldText(kBlockFuel, QString::number(figures.blockFuel));
    showTanks();
    const fuel::FlightWeights& weights = model_.summary().weights;
    setFieldText(kTakeoffWeight, QString::number(weights.takeoff));
    setFieldText(kLandingWeight, QString::number(weights.landing));
    // The maxima are marked after the weights are written. showBalance runs last because it also
    // updates an open chart.
    showOverMaxima();
    showWeightUnits();
    showBalance();
}

void CFuelPlanner::switchUnit(WeightUnit unit) {
    // Clicking the button that is already checked does nothing.
    if (unit == model_.unit())
        return;
    model_.setUnit(unit);
    const bool pounds = unit == WeightUnit::Pounds;
    const QString weightUnit = pounds ? QStringLiteral("lb") : QStringLiteral("kg");
    for (int id : {kZfwUnit, kTaxiUnit, kTripUnit, kFinalUnit, kBlockUnit})
        control<QLabel>(id)->setText(weightUnit);
    // The cost index unit changes with the unit system too.
    control<QLabel>(kCostIndexUnit)
        ->setText(pounds ? QStringLiteral("100lb/h") : QStringLiteral("kg/min"));

    // Each weight as the user gave it, in its own unit, else converted from
    // that figure: any number of switches gives back what was typed.
    const fuel::FlightEntries& entries = model_.entries();
    if (!entries.zeroFuelWeight.empty)
        setFieldText(kZeroFuelWeight, QString::number(model_.zeroFuelWeightShown()));
    for (const auto& [id, weight] :
         {std::pair{kTaxiFuel, entries.taxiFuel}, std::pair{kFinalFuel, entries.finalFuel}}) {
        if (!weight.empty)
            setFieldText(id, QString::number(weight.inUnit(unit)));
    }
    // A plan already shown is redisplayed in the new unit; nothing is planned again here.
    if (model_.planned())
        showResults();
    showWeightUnits();
    showPlanFigures();
}

// The plan's figures in the unit shown, and the choice of block fuel, which
// only a plan giving its block fuel offers.
void CFuelPlanner::showPlanFigures() {
    const auto planned = model_.planFigures();
    const auto text = [](std::optional<std::int32_t> value) {
        return value ? QString::number(*value) : QString();
    };
    // A plan always has a zero fuel weight; its other figures are optional and show empty when
    // missing.
    setFieldText(kPlanZfw, planned ? QString::number(planned->zeroFuelWeight) : QString());
    setFieldText(kPlanTrip, text(planned ? planned->tripFuel : std::nullopt));
    setFieldText(kPlanBlock, text(planned ? planned->blockFuel : std::nullopt));
    setFieldText(kPlanTakeoff, text(planned ? planned->takeoffWeight : std::nullopt));
    setFieldText(kPlanLanding, text(planned ? planned->landingWeight : std::nullopt));
    QString note = QCoreApplication::translate("CFuelPlanner", "none imported");
    // For example, "in kg, payload loaded" when the plan's payload is the one saved.
    if (planned)
        note = QCoreApplication::translate("CFuelPlanner", "in %1%2")
                   .arg(QLatin1String(unitSymbol(model_.unit())),
                        model_.payloadIsPlans()
                            ? QCoreApplication::translate("CFuelPlanner", ", payload loaded")
                            : QString());
    control<QLabel>(kPlanNote)->setText(note);
    // Both buttons are disabled together when the plan gives no block fuel, and computed is then
    // checked.
    const bool offered = model_.canTakeBlockFromPlan();
    control(kBlockFromPlan)->setEnabled(offered);
    control(kBlockComputed)->setEnabled(offered);
    setChecked(offered && model_.blockFromPlan() ? kBlockFromPlan : kBlockComputed, true);
}

// The tanks take the other block fuel: the results shown are of the block
// fuel before, so they are computed again.
void CFuelPlanner::chooseBlock(bool fromPlan) {
    // Choosing the current source again does nothing.
    if (fromPlan == model_.blockFromPlan())
        return;
    // Read before clearResults, which clears the plan, so only a plan that was shown is validated
    // again.
    const bool shown = model_.planned();
    model_.setBlockFromPlan(fromPlan);
    clearResults();
    if (shown)
        validate();
}

// Fills the flight's figures from a SimBrief plan; the user still presses
// Validate. A plan that cannot be used changes no field.
void CFuelPlanner::importFlightPlan() {
    // The last folder a plan came from, else the documents: a folder that is there.
    QString folder = lastFolder_;
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    const QString file =
        ui::askForFile({this, ui::FileDialogMode::Open,
                        QCoreApplication::translate("CFuelPlanner", "Import OFP"), folder,
                        QCoreApplication::translate(
                            "CFuelPlanner", "SimBrief flight plans (*.xml);;All files (*)")});
    if (file.isEmpty())
        return;
    // The folder is remembered even if the plan then fails to import.
    lastFolder_ = QFileInfo(file).absolutePath();
    // The file's path, in native separators, names the source in any error message.
    takeFlightPlan(fuel::readFlightPlanFile(file, &model_.aircraft()),
                   QCoreApplication::translate("CFuelPlanner", "The flight plan\n%1")
                       .arg(QDir::toNativeSeparators(file)));
}

// The latest plan of the user's SimBrief account, read as an imported file
// is; with Shift the SimBrief user name or pilot ID is asked again.
void CFuelPlanner::fetchFlightPlan() {
    const simbrief::PilotChoice choice = QGuiApplication::keyboardModifiers() & Qt::ShiftModifier
                                             ? simbrief::PilotChoice::Ask
                                             : simbrief::PilotChoice::Remembered;
    const auto fetched = simbrief::fetchPlanInteractively(this, fetchSetup_, choice);
    // An empty result returns without changing anything.
    if (!fetched)
        return;
    // The fetched bytes go through a QBuffer, so the same device reader that parses a file parses
    // them.
    QByteArray bytes = fetched->plan;
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    takeFlightPlan(fuel::readFlightPlan(device, &model_.aircraft()),
                   QCoreApplication::translate("CFuelPlanner", "The latest flight plan of %1")
                       .arg(simbrief::pilotDescription(fetched->pilot)));
}

bool CFuelPlanner::takeFlightPlan(const fuel::FlightPlanImport& plan, const QString& source) {
    // An import with no flight shows its error and leaves every field and entry unchanged.
    if (!plan.flight) {
        ui::showMessage(this,
                        QCoreApplication::translate(
                            "CFuelPlanner", "%1\ncannot be imported: %2.\nNo field was changed.")
                            .arg(source, plan.error),
                        QCoreApplication::translate("CFuelPlanner", "ERROR"),
                        ui::MessageIcon::Error);
        return false;
    }
    model_.takeFlightPlan(*plan.flight);
    // The plan's payload saved: the zero fuel weight is the payload's, the
    // plan's stays beside it.
    model_.readSaved();
    // Its result is not used here: the field below shows the model's zero fuel weight either way.
    model_.takePlanPayloadZfw();
    const fuel::FlightEntries& entries = model_.entries();
    setFieldText(kDistance, QString::number(entries.distance));
    setFieldText(kAltitude, QString::number(entries.altitude));
    // A plan without a cost index shows 0 here.
    setFieldText(kCostIndex, QString::number(entries.costIndex.value_or(0)));
    setFieldText(kZeroFuelWeight, QString::number(model_.zeroFuelWeightShown()));
    setFieldText(kTaxiFuel, QString::number(entries.taxiFuel.inUnit(model_.unit())));
    showPlanFigures();
    // The fields were written while writing_ was set, so no edit cleared the results; they are
    // cleared here, and the user must press Validate.
    clearResults();
    return true;
}

// Sets the zero fuel weight in kilograms, whatever unit is shown, then plans at once and returns
// what validate returns.
bool CFuelPlanner::planWithZeroFuelWeight(std::int32_t kilograms) {
    fuel::FlightEntries entries = model_.entries();
    entries.zeroFuelWeight = fuel::EnteredWeight::of(kilograms, WeightUnit::Kilograms);
    model_.setEntries(entries);
    setFieldText(kZeroFuelWeight, QString::number(model_.zeroFuelWeightShown()));
    clearResults();
    return validate();
}

// The sheet shows what the window shows: the plan of the figures shown,
// validated first when they changed since.
void CFuelPlanner::exportLoadSheet() {
    // Validates first unless a plan is shown; a failed Validate exports nothing.
    if (!model_.planned() && !validate())
        return;
    // A plan Validate warned about is no plan to fly, nor to print.
    if (const auto reason = model_.noSheetReason()) {
        // The reason the model gives is shown, and no sheet is requested.
        ui::showMessage(this,
                        QCoreApplication::translate("CFuelPlanner",
                                                    "No load sheet is printed for this plan:\n%1")
                            .arg(*reason),
                        QCoreApplication::translate("CFuelPlanner", "ERROR"),
                        ui::MessageIcon::Error);
        return;
    }
    // The dialog only emits the request; whatever is connected to loadSheetRequested produces the
    // sheet.
    Q_EMIT loadSheetRequested();
}
