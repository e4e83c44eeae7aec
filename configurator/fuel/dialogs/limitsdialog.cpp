/*
 * A dialog laid out from kLimitsControls that shows the pilot's four limits for one type beside
 * the figures in force without them, and stores the edited limits in the given QSettings through
 * PilotLimitsStore. The constructor fills the in-force labels and the sources paragraph from
 * fuel::typeLimits computed with empty pilot limits, then loads the stored limits into the fields
 * with showLimits. onCommand empties the fields on Reset and closes on OK only when keep succeeds.
 * keep parses the fields, checks them with checkPilotLimits, reports the refused figure, and
 * writes only limits that pass. The dialog keeps references to the flight and the settings, so
 * both must outlive it.
 */
#include "configurator/fuel/dialogs/limitsdialog.h"

#include "common/ui/messagebox.h"
#include "configurator/fuel/typelimits.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <algorithm>
#include <cmath>

namespace {

using ui::Kind;

// Each row gives an id, a kind, a text and a rectangle, with an optional alignment. Ids 1 and 2
// are OK and Cancel. The "kg" texts are replaced by the flight's unit symbol in the constructor.
constexpr ui::Control kLimitsControls[] = {
    {CLimitsDialog::kIntro, Kind::Text, "", 7, 7, 326, 27},

    {ui::kNoId, Kind::Text, "MZFW", 7, 40, 50, 10},
    {CLimitsDialog::kMaxZeroFuel, Kind::Edit, "", 60, 38, 50, 12, ui::Right},
    {CLimitsDialog::kZeroFuelUnit, Kind::Text, "kg", 113, 40, 27, 10},
    {CLimitsDialog::kZeroFuelInForce, Kind::Text, "", 142, 40, 191, 10},
    {ui::kNoId, Kind::Text, "MLW", 7, 56, 50, 10},
    {CLimitsDialog::kMaxLanding, Kind::Edit, "", 60, 54, 50, 12, ui::Right},
    {CLimitsDialog::kLandingUnit, Kind::Text, "kg", 113, 56, 27, 10},
    {CLimitsDialog::kLandingInForce, Kind::Text, "", 142, 56, 191, 10},
    {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("CLimitsDialog", "Forward CG"), 7, 72, 50, 10},
    {CLimitsDialog::kCgForward, Kind::Edit, "", 60, 70, 50, 12, ui::Right},
    {ui::kNoId, Kind::Text, "% MAC", 113, 72, 27, 10},
    {CLimitsDialog::kForwardInForce, Kind::Text, "", 142, 72, 191, 10},
    {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("CLimitsDialog", "Aft CG"), 7, 88, 50, 10},
    {CLimitsDialog::kCgAft, Kind::Edit, "", 60, 86, 50, 12, ui::Right},
    {ui::kNoId, Kind::Text, "% MAC", 113, 88, 27, 10},
    {CLimitsDialog::kAftInForce, Kind::Text, "", 142, 88, 191, 10},

    {ui::kNoId, Kind::GroupBox, QT_TRANSLATE_NOOP("CLimitsDialog", "Where the figures come from"),
     7, 104, 326, 62},
    {CLimitsDialog::kSources, Kind::Text, "", 13, 115, 314, 48},

    {CLimitsDialog::kReset, Kind::PushButton, QT_TRANSLATE_NOOP("CLimitsDialog", "&Reset"), 7, 172,
     50, 14},
    {1, Kind::DefaultButton, QT_TRANSLATE_NOOP("CLimitsDialog", "OK"), 229, 172, 50, 14},
    {2, Kind::PushButton, QT_TRANSLATE_NOOP("CLimitsDialog", "Cancel"), 283, 172, 50, 14},
};

// The title given here is replaced in the constructor by one that names the aircraft.
constexpr ui::DialogTemplate kLimitsTemplate{QT_TRANSLATE_NOOP("CLimitsDialog", "Limits"), 340, 193,
                                             kLimitsControls, "CLimitsDialog"};

// The four edit fields that hold the pilot's figures, each given a validator in the constructor.
constexpr int kLimitFields[] = {CLimitsDialog::kMaxZeroFuel, CLimitsDialog::kMaxLanding,
                                CLimitsDialog::kCgForward, CLimitsDialog::kCgAft};

QString limitCgText(double cg) {
    return fuel::cgLimitText(cg);
}

// "18.0 to 21.4", the span of a limit over the weight, or its one figure.
QString cgSpanText(const fuel::CgLimitLine& line) {
    // With no corners the result is empty, so the label shows only the source name followed by a
    // colon.
    if (line.corners.empty())
        return {};
    // minmax_element compares by cgMac. For example, corners at 19.2, 18.0 and 21.4 give low 18.0
    // and high 21.4.
    const auto [low, high] =
        std::minmax_element(line.corners.begin(), line.corners.end(),
                            [](const CgCorner& a, const CgCorner& b) { return a.cgMac < b.cgMac; });
    // Equal extremes, such as a limit of 20.0 at every corner, give a single figure.
    if (low->cgMac == high->cgMac)
        return limitCgText(low->cgMac);
    return QCoreApplication::translate("CLimitsDialog", "%1 to %2")
        .arg(limitCgText(low->cgMac), limitCgText(high->cgMac));
}

// Any source other than Manufacturer is named as the aircraft file.
QString cgSourceName(fuel::CgLimitsSource source) {
    return source == fuel::CgLimitsSource::Manufacturer
               ? QCoreApplication::translate("CLimitsDialog", "charts")
               : QCoreApplication::translate("CLimitsDialog", "aircraft file");
}

} // namespace

CLimitsDialog::CLimitsDialog(const fuel::FlightModel& flight, QSettings& settings, QWidget* parent)
    : ui::TemplateDialog(kLimitsTemplate, parent)
    , flight_(flight)
    , settings_(settings) {
    setObjectName(QStringLiteral("limitsDialog"));
    const AircraftType& type = flight.aircraft();
    setWindowTitle(QCoreApplication::translate("CLimitsDialog", "Limits %1")
                       .arg(QLatin1String(type.designation)));
    const WeightUnit unit = flight.unit();
    const QString symbol = QLatin1String(unitSymbol(unit));
    control<QLabel>(kIntro)->setWordWrap(true);
    control<QLabel>(kIntro)->setText(
        QCoreApplication::translate(
            "CLimitsDialog",
            "Your own limits of the %1, for another weight variant or where none is "
            "known, kept for you in the tools' settings (never in the "
            "simulator's files). An empty field keeps the figure beside it.")
            .arg(QLatin1String(type.designation)));
    control<QLabel>(kZeroFuelUnit)->setText(symbol);
    control<QLabel>(kLandingUnit)->setText(symbol);

    // Weights accept up to eight digits only, with no sign or decimal point, so keep's toInt sees
    // a whole number or empty text. Percentages accept up to three digits and then at most one
    // decimal after a point or comma: "21,4" and "21." pass, "21.45" does not.
    const QRegularExpression weights(QStringLiteral("[0-9]{0,8}"));
    const QRegularExpression percent(QStringLiteral("[0-9]{0,3}([.,][0-9]?)?"));
    for (int id : kLimitFields) {
        const bool cg = id == kCgForward || id == kCgAft;
        // Each validator is parented to its field, so Qt deletes it with that field.
        field(id)->setValidator(new QRegularExpressionValidator(cg ? percent : weights, field(id)));
    }

    // What holds when a field is left empty: the limits without the pilot's.
    const fuel::TypeLimits table =
        fuel::typeLimits(type, flight.payload(), flight.maxGrossLb(), {}, unit);
    // A known weight reads, for example, "manufacturer's: 230000 kg"; an unknown one reads "not
    // known".
    const auto weightInForce = [&](const std::optional<fuel::SourcedWeight>& w) {
        return w ? QCoreApplication::translate("CLimitsDialog", "manufacturer's: %1 %2")
                       .arg(w->weight)
                       .arg(symbol)
                 : QCoreApplication::translate("CLimitsDialog", "not known");
    };
    control<QLabel>(kZeroFuelInForce)->setText(weightInForce(table.maxZeroFuel));
    control<QLabel>(kLandingInForce)->setText(weightInForce(table.maxLanding));
    if (table.cg) {
        const QString name = cgSourceName(table.cg->source);
        // When the limits hold at every weight, no " by weight" is added and the aft label shows
        // only the take-off span. Otherwise the aft label shows the take-off and landing spans,
        // for example "charts: 19.0 to 38.0, landing 20.0 to 40.0".
        const QString byWeight = table.cg->holdAtEveryWeight()
                                     ? QString()
                                     : QCoreApplication::translate("CLimitsDialog", " by weight");
        control<QLabel>(kForwardInForce)
            ->setText(QCoreApplication::translate("CLimitsDialog", "%1: %2%3")
                          .arg(name, cgSpanText(table.cg->forward), byWeight));
        const QString aft =
            table.cg->holdAtEveryWeight()
                ? cgSpanText(table.cg->aftTakeoff)
                : QCoreApplication::translate("CLimitsDialog", "%1, landing %2")
                      .arg(cgSpanText(table.cg->aftTakeoff), cgSpanText(table.cg->aftLanding));
        control<QLabel>(kAftInForce)
            ->setText(QCoreApplication::translate("CLimitsDialog", "%1: %2").arg(name, aft));
    } else {
        control<QLabel>(kForwardInForce)
            ->setText(QCoreApplication::translate("CLimitsDialog", "not known"));
        control<QLabel>(kAftInForce)
            ->setText(QCoreApplication::translate("CLimitsDialog", "not known"));
    }

    // The sources paragraph is built in order from what typeLimits found. The weights source is
    // listed only when maxZeroFuel is known.
    QStringList sources;
    if (table.maxZeroFuel)
        sources << QCoreApplication::translate("CLimitsDialog", "Weights: %1.")
                       .arg(fuel::manufacturerWeightsSource());
    if (table.cg && table.cg->source == fuel::CgLimitsSource::Manufacturer)
        sources << QCoreApplication::translate("CLimitsDialog", "CG: %1.")
                       .arg(fuel::manufacturerCgSource());
    // The file's CG limits are credited when they are the ones in force or when no table CG
    // exists. Otherwise, file limits that exist beside the table are reported as unused.
    if (table.fileCg && (!table.cg || table.cg->source == fuel::CgLimitsSource::AircraftFile))
        sources << QCoreApplication::translate(
            "CLimitsDialog", "CG: the aircraft file's CG_forward_limit and CG_aft_limit.");
    else if (table.fileBeside)
        sources << QCoreApplication::translate(
                       "CLimitsDialog",
                       "The aircraft file's own CG limits, %1 to %2 % MAC, are not "
                       "used.")
                       .arg(limitCgText(table.fileBeside->forward),
                            limitCgText(table.fileBeside->aft));
    // When nothing above applies, a sentence says the pilot's limits are the only ones; the
    // simulation-only text is always appended.
    if (sources.isEmpty())
        sources << QCoreApplication::translate(
            "CLimitsDialog", "No public source gives this type's limits at its file's "
                             "weights: yours are the only ones.");
    sources << fuel::simulationOnlyText();
    control<QLabel>(kSources)->setWordWrap(true);
    control<QLabel>(kSources)->setText(sources.join(u' '));

    // Stored limits for this type fill the fields last, after the validators are in place.
    showLimits(PilotLimitsStore(settings_).read(type));
}

QLineEdit* CLimitsDialog::field(int id) const {
    return control<QLineEdit>(id);
}

// An absent figure leaves its field empty. Weights are shown converted into the flight's unit with
// inUnit, and CG limits use the same text as the in-force labels.
void CLimitsDialog::showLimits(const PilotLimits& limits) {
    const WeightUnit unit = flight_.unit();
    const auto weightText = [&](const std::optional<PilotWeight>& w) {
        return w ? QString::number(w->inUnit(unit)) : QString();
    };
    field(kMaxZeroFuel)->setText(weightText(limits.maxZeroFuel));
    field(kMaxLanding)->setText(weightText(limits.maxLanding));
    field(kCgForward)->setText(limits.cgForward ? limitCgText(*limits.cgForward) : QString());
    field(kCgAft)->setText(limits.cgAft ? limitCgText(*limits.cgAft) : QString());
}

void CLimitsDialog::onCommand(int id) {
    switch (id) {
    // Reset changes only the fields; nothing is stored until OK runs keep.
    case kReset:
        // Empty fields: the figures beside them hold again once OK keeps it.
        showLimits({});
        field(kMaxZeroFuel)->setFocus();
        break;
    // Id 1 is the template's OK button. done(1) closes the dialog only after keep has stored the
    // limits.
    case 1:
        if (keep())
            done(1);
        break;
    default:
        // Cancel (id 2) and any other id go to the base dialog.
        ui::TemplateDialog::onCommand(id);
        break;
    }
}

bool CLimitsDialog::keep() {
    const WeightUnit unit = flight_.unit();
    PilotLimits limits;
    const auto weightOf = [&](int id) -> std::optional<PilotWeight> {
        const QString text = field(id)->text().trimmed();
        if (text.isEmpty())
            return std::nullopt;
        // The validator allows at most eight digits, which fit an int; the number is taken in the
        // flight's current unit.
        return PilotWeight{text.toInt(), unit};
    };
    const auto cgOf = [&](int id) -> std::optional<double> {
        QString text = field(id)->text().trimmed();
        if (text.isEmpty())
            return std::nullopt;
        // Accepting a comma as the decimal mark: "21,4" becomes "21.4", which rounds to a tenth as
        // 214 / 10 = 21.4. A bare "21." gives 21.0.
        text.replace(u',', u'.');
        return std::round(text.toDouble() * 10) / 10;
    };
    limits.maxZeroFuel = weightOf(kMaxZeroFuel);
    limits.maxLanding = weightOf(kMaxLanding);
    limits.cgForward = cgOf(kCgForward);
    limits.cgAft = cgOf(kCgAft);

    // The maximum gross weight is held in pounds and is converted here to whole kilograms for the
    // check; an unknown one stays unknown.
    const auto mtow = flight_.maxGrossLb();
    const auto mtowKg =
        mtow ? std::optional(weight::rounded(*mtow * weight::kPoundsToKilograms)) : std::nullopt;
    if (const auto problem = checkPilotLimits(flight_.aircraft(), limits, unit, mtowKg)) {
        struct Named {
            const char* name;
            int id;
            bool cg;
        };
        const Named named[] = {
            {"MZFW", kMaxZeroFuel, false},
            {"MLW", kMaxLanding, false},
            {QT_TRANSLATE_NOOP("CLimitsDialog", "forward CG limit"), kCgForward, true},
            {QT_TRANSLATE_NOOP("CLimitsDialog", "aft CG limit"), kCgAft, true}};
        // problem->figure is used as an index, so its order must be the same as this array: MZFW,
        // MLW, forward CG, aft CG.
        const Named& figure = named[static_cast<int>(problem->figure)];
        // Whole figures as such (0 to 100), a CG limit's tenth where it has one.
        const auto number = [](double value) {
            return value == std::floor(value) ? QString::number(static_cast<long long>(value))
                                              : QString::number(value, 'f', 1);
        };
        // For example: "The MZFW must be from 120000 to 180000 kg".
        QString text =
            QCoreApplication::translate("CLimitsDialog", "The %1 must be from %2 to %3 %4")
                .arg(QCoreApplication::translate("CLimitsDialog", figure.name),
                     number(problem->lowest), number(problem->highest),
                     figure.cg ? QStringLiteral("% MAC") : QLatin1String(unitSymbol(unit)));
        // The reason is added in parentheses, unless it is empty or would only repeat "% MAC".
        if (!problem->why.isEmpty() && problem->why != QLatin1String("% MAC"))
            text += QStringLiteral(" (%1)").arg(problem->why);
        ui::showMessage(this, text + u'.', QCoreApplication::translate("CLimitsDialog", "ERROR"),
                        ui::MessageIcon::Error);
        // Focusing and selecting the refused field lets the pilot retype it at once.
        field(figure.id)->setFocus();
        field(figure.id)->selectAll();
        return false;
    }
    QString error;
    // A failed write shows its error and keeps the dialog open, so the entered figures are not
    // lost.
    if (!PilotLimitsStore(settings_).write(flight_.aircraft(), limits, &error)) {
        ui::showMessage(
            this,
            QCoreApplication::translate("CLimitsDialog", "Your limits were not kept: %1.")
                .arg(error),
            QCoreApplication::translate("CLimitsDialog", "ERROR"), ui::MessageIcon::Error);
        return false;
    }
    return true;
}
