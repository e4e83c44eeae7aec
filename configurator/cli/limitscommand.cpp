/*
 * Implements the "configurator limits" command, which shows or changes a pilot's own weight and CG
 * limits for one aircraft type. runLimitsCommand reads the aircraft and unit through the shared
 * payload options, then reads any MZFW, MLW and CG figures into a PilotLimits. With figures or
 * --reset it merges them into the limits kept in the tool settings. The merge converts weights
 * into the chosen unit, requires both CG limits together and validates them with checkPilotLimits
 * against the aircraft.cfg MTOW before writing. In every successful case it then builds
 * fuel::TypeLimits from the saved aircraft and the pilot limits, and prints them as text through
 * limitsPrintText or as JSON through limitsPrintJson.
 */
#include "configurator/cli/limitscommand.h"

#include "configurator/aircraft/pilotlimits.h"
#include "configurator/cli/figureoption.h"
#include "configurator/cli/payloadoptions.h"
#include "configurator/cli/sharedoptions.h"
#include "configurator/cli/simulatorfolder.h"
#include "configurator/fuel/typelimits.h"
#include "configurator/load/balance.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTextStream>
#include <cmath>

namespace {

const cli::Option kMzfwOption{
    "mzfw", "W", QT_TRANSLATE_NOOP("cli", "your maximum zero fuel weight, in the unit")};
const cli::Option kMlwOption{"mlw", "W",
                             QT_TRANSLATE_NOOP("cli", "your maximum landing weight, in the unit")};
const cli::Option kCgForwardOption{
    "cg-forward", "PCT",
    QT_TRANSLATE_NOOP("cli", "your forward CG limit, % MAC (with --cg-aft, unless kept)")};
const cli::Option kCgAftOption{
    "cg-aft", "PCT",
    QT_TRANSLATE_NOOP("cli", "your aft CG limit, % MAC (with --cg-forward, unless kept)")};
// A flag with no value; runLimitsCommand refuses it together with any figure.
const cli::Option kResetOption{"reset", nullptr,
                               QT_TRANSLATE_NOOP("cli", "forget your limits of the type: the "
                                                        "manufacturer's or the aircraft file's "
                                                        "hold again")};

// Starts from the shared payload options, with the aircraft marked required and the unit help text
// given here, then appends the options of this command.
std::vector<cli::Option> limitsOptions() {
    std::vector<cli::Option> list = cli_options::payloadOptions(
        {QT_TRANSLATE_NOOP("cli", "(required)"),
         QT_TRANSLATE_NOOP("cli", "unit of the weights given and shown (kg)"), false});
    list.insert(list.end(), {kMzfwOption, kMlwOption, kCgForwardOption, kCgAftOption, kResetOption,
                             cli_options::kJsonOption, cli_options::kFsRootOption});
    return list;
}

// A CG limit as given: a number from 0 to 100, kept to a tenth.
std::optional<QString> limitsReadCg(const cli::ParsedLine& line, const cli::Option& option,
                                    std::optional<double>& value) {
    // When the option is absent, value is left as it was and no error is returned.
    if (!line.isSet(option))
        return std::nullopt;
    bool ok = false;
    const double given = line.value(option).trimmed().toDouble(&ok);
    // The negated range test also rejects NaN, since every comparison with NaN is false.
    if (!ok || !(given >= 0 && given <= 100))
        return cli_options::outOfRangeText(QStringLiteral("--") + option.name(),
                                           {0, 100, QStringLiteral("% MAC")});
    // Keeps one decimal: 25.46 becomes 254.6, rounds to 255 and ends as 25.5.
    value = std::round(given * 10) / 10;
    return std::nullopt;
}

// Maps the figure named by a checkPilotLimits problem back to its option for the error message.
// CgAft breaks out to the final return, so any figure not listed also maps to --cg-aft.
const cli::Option& limitsOptionOf(PilotFigure figure) {
    switch (figure) {
    case PilotFigure::MaxZeroFuel:
        return kMzfwOption;
    case PilotFigure::MaxLanding:
        return kMlwOption;
    case PilotFigure::CgForward:
        return kCgForwardOption;
    case PilotFigure::CgAft:
        break;
    }
    return kCgAftOption;
}

// Whole values print without decimals and others with one: 61000.0 gives "61000" and 25.5 gives
// "25.5".
QString limitsFigureText(double value) {
    return value == std::floor(value) ? QString::number(static_cast<long long>(value))
                                      : QString::number(value, 'f', 1);
}

QString limitsRangeText(const fuel::CgRange& range) {
    return QStringLiteral("%1 - %2 % MAC")
        .arg(fuel::cgLimitText(range.forward), fuel::cgLimitText(range.aft));
}

// A single corner means the limit does not vary with weight, so only the % MAC is shown. Otherwise
// each corner's weight is converted from kilograms to the shown unit, giving for example "20 at
// 50000 kg, 25 at 60000 kg (% MAC)".
QString limitsLineText(const fuel::CgLimitLine& line, const QString& unit, WeightUnit shown) {
    if (line.corners.size() == 1)
        return fuel::cgLimitText(line.corners.front().cgMac) + QStringLiteral(" % MAC");
    QStringList corners;
    for (const CgCorner& corner : line.corners)
        corners << QCoreApplication::translate("cli", "%1 at %2 %3")
                       .arg(fuel::cgLimitText(corner.cgMac))
                       .arg(weight::toDisplayUnit(corner.weightKg, shown))
                       .arg(unit);
    return corners.join(QStringLiteral(", ")) + QStringLiteral(" (% MAC)");
}

// Each row is its translated label padded to 16 columns, followed by the value.
void limitsPrintText(const AircraftType& type, const fuel::TypeLimits& limits, WeightUnit unit,
                     QTextStream& out) {
    const QString symbol = QLatin1String(unitSymbol(unit));
    // Labels marked QT_TRANSLATE_NOOP("cli", ...), in the English columns.
    const auto row = [&](const char* label, const QString& value) {
        out << QCoreApplication::translate("cli", label).leftJustified(16) << value << "\n";
    };
    const auto weight = [&](const std::optional<fuel::SourcedWeight>& w) {
        if (!w)
            return QCoreApplication::translate("cli", "not known");
        // A weight neither the pilot's nor the manufacturer's is reported as coming from
        // aircraft.cfg's max_gross_weight.
        const char* source = w->source == fuel::LimitSource::Pilot
                                 ? QT_TRANSLATE_NOOP("cli", "yours")
                             : w->source == fuel::LimitSource::Manufacturer
                                 ? QT_TRANSLATE_NOOP("cli", "the manufacturer's")
                                 : "aircraft.cfg, max_gross_weight";
        return QStringLiteral("%1 %2 (%3)")
            .arg(w->weight)
            .arg(symbol, QCoreApplication::translate("cli", source));
    };
    out << QCoreApplication::translate("cli", "%1 limits").arg(QLatin1String(type.designation))
        << "\n";
    row("MZFW", weight(limits.maxZeroFuel));
    row("MLW", weight(limits.maxLanding));
    row("MTOW", weight(limits.maxTakeoff));
    if (!limits.cg) {
        row(QT_TRANSLATE_NOOP("cli", "CG limits"), QCoreApplication::translate("cli", "not known"));
    } else {
        const fuel::CgLimits& cg = *limits.cg;
        // Keeps the source caption from its third space-separated word on.
        row(QT_TRANSLATE_NOOP("cli", "CG limits"),
            fuel::cgLimitsCaption(cg.source).section(u' ', 2));
        row(QT_TRANSLATE_NOOP("cli", "  forward"), limitsLineText(cg.forward, symbol, unit));
        // When the aft limit holds at every weight, one aft row is printed; otherwise take-off and
        // landing each get their own aft row.
        if (cg.holdAtEveryWeight()) {
            row(QT_TRANSLATE_NOOP("cli", "  aft"), limitsLineText(cg.aftTakeoff, symbol, unit));
        } else {
            row(QT_TRANSLATE_NOOP("cli", "  aft, take-off"),
                limitsLineText(cg.aftTakeoff, symbol, unit));
            row(QT_TRANSLATE_NOOP("cli", "  aft, landing"),
                limitsLineText(cg.aftLanding, symbol, unit));
        }
    }
    // Beside the manufacturer's only when they differ by more than 1 % MAC.
    if (limits.fileBeside)
        row(QT_TRANSLATE_NOOP("cli", "aircraft.cfg CG"),
            limitsRangeText(*limits.fileBeside) +
                QCoreApplication::translate("cli", " (not used)"));
    // The manufacturer's source is cited only when its figures are in force, and the MZFW source
    // stands for all the weights.
    if (limits.maxZeroFuel && limits.maxZeroFuel->source == fuel::LimitSource::Manufacturer)
        out << QCoreApplication::translate("cli", "Weights from %1.")
                   .arg(fuel::manufacturerWeightsSource())
            << "\n";
    if (limits.cg && limits.cg->source == fuel::CgLimitsSource::Manufacturer)
        out << QCoreApplication::translate("cli", "CG limits from %1.")
                   .arg(fuel::manufacturerCgSource())
            << "\n";
    // The hint appears when MZFW, MLW or the CG limits are unknown; a missing MTOW alone does not
    // trigger it.
    if (!limits.maxZeroFuel || !limits.maxLanding || !limits.cg)
        out << QCoreApplication::translate(
                   "cli", "No public document gives the limits not known at this file's "
                          "weights: enter yours with --mzfw, --mlw, --cg-forward and --cg-aft.")
            << "\n";
    out << fuel::simulationOnlyText() << "\n";
}

// An unknown weight becomes JSON null, so the weight key and its source key are present in every
// output.
QJsonValue limitsJsonWeight(const std::optional<fuel::SourcedWeight>& w) {
    return w ? QJsonValue(w->weight) : QJsonValue(QJsonValue::Null);
}
QJsonValue limitsJsonSource(const std::optional<fuel::SourcedWeight>& w) {
    return w ? QJsonValue(QLatin1String(fuel::limitSourceKey(w->source)))
             : QJsonValue(QJsonValue::Null);
}
// Each corner becomes [weight in the unit, % MAC to a tenth]. A line with one corner gets a null
// weight, as the comment in limitsPrintJson describes.
QJsonValue limitsJsonLine(const fuel::CgLimitLine& line, WeightUnit unit) {
    QJsonArray corners;
    for (const CgCorner& corner : line.corners)
        corners.append(QJsonArray{line.corners.size() == 1
                                      ? QJsonValue(QJsonValue::Null)
                                      : QJsonValue(weight::toDisplayUnit(corner.weightKg, unit)),
                                  *balance::roundedToTenth(corner.cgMac)});
    return corners;
}
QJsonValue limitsJsonRange(const std::optional<fuel::CgRange>& range) {
    if (!range)
        return QJsonValue(QJsonValue::Null);
    return QJsonArray{*balance::roundedToTenth(range->forward),
                      *balance::roundedToTenth(range->aft)};
}

void limitsPrintJson(const AircraftType& type, const fuel::TypeLimits& limits, WeightUnit unit,
                     QTextStream& out) {
    // These keys are always written, with null for anything unknown; the output is one compact
    // line ended by a newline.
    QJsonObject json{
        {QStringLiteral("aircraft"), QLatin1String(type.designation)},
        {QStringLiteral("max_zero_fuel_weight"), limitsJsonWeight(limits.maxZeroFuel)},
        {QStringLiteral("max_zero_fuel_weight_source"), limitsJsonSource(limits.maxZeroFuel)},
        {QStringLiteral("max_landing_weight"), limitsJsonWeight(limits.maxLanding)},
        {QStringLiteral("max_landing_weight_source"), limitsJsonSource(limits.maxLanding)},
        {QStringLiteral("max_takeoff_weight"), limitsJsonWeight(limits.maxTakeoff)},
        {QStringLiteral("cg_limits_source"),
         limits.cg ? QJsonValue(QLatin1String(fuel::cgLimitsSourceKey(limits.cg->source)))
                   : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("file_cg_limits"), limitsJsonRange(limits.fileCg)},
        {QStringLiteral("unit"), QLatin1String(unitSymbol(unit))},
    };
    // The three cg_* line keys are added only when CG limits are known, unlike the keys above.
    if (limits.cg) {
        // Corners [weight, % MAC]; a limit constant over the weight has one
        // corner without a weight.
        json.insert(QStringLiteral("cg_forward"), limitsJsonLine(limits.cg->forward, unit));
        json.insert(QStringLiteral("cg_aft_takeoff"), limitsJsonLine(limits.cg->aftTakeoff, unit));
        json.insert(QStringLiteral("cg_aft_landing"), limitsJsonLine(limits.cg->aftLanding, unit));
    }
    out << QJsonDocument(json).toJson(QJsonDocument::Compact) << "\n";
}

} // namespace

const cli::CommandSyntax& limitsCommandSyntax() {
    using namespace cli_options;
    // The syntax keeps usage.c_str(), so usage is a function-local static and the pointer stays
    // valid.
    static const std::string usage =
        (QStringLiteral("configurator %1 limits %2\n    %3")
             .arg(kFsRootOption.bracketed(), kAircraftOption.synopsis(),
                  cli::bracketed({kMzfwOption, kMlwOption, kCgForwardOption, kCgAftOption,
                                  kUnitOption, kResetOption, kJsonOption})))
            .toStdString();
    static const cli::CommandSyntax syntax{
        "configurator limits",
        usage.c_str(),
        QT_TRANSLATE_NOOP(
            "cli", "Your own limits of a type, for one the tools know no limits of or a weight\n"
                   "variant of your own: maximum zero fuel and landing weights (in the unit) and\n"
                   "a forward and an aft CG limit (% MAC). Each replaces the manufacturer's\n"
                   "figure, or the aircraft file's CG_forward_limit and CG_aft_limit, in the fuel\n"
                   "planner, 'configurator fuel' and the load sheet. They are kept for your user\n"
                   "in the tools' own settings, never in Prefs.cfg or an aircraft.cfg. Checked:\n"
                   "MZFW below MLW, MLW at most the MTOW of aircraft.cfg, the forward limit\n"
                   "ahead of the aft one. Without a figure the limits in force are printed, with\n"
                   "where each comes from. For simulation only, not for real-world operation."),
        limitsOptions(),
        nullptr,
        QT_TRANSLATE_NOOP(
            "cli", "0 done, 1 the settings cannot be written or the simulator folder is missing, "
                   "2 bad arguments"),
    };
    return syntax;
}

int runLimitsCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    const cli::CommandSyntax& syntax = limitsCommandSyntax();
    const cli::ParsedLine line = cli::parse(syntax, args);
    if (const auto answered = cli::answerBadOrHelp(syntax, line, out, err))
        return *answered;
    cli_options::PayloadOptions request;
    // Any error reading the aircraft or the unit is reported as bad arguments, exit code 2.
    if (const auto error = cli_options::readPayloadOptions(line, true, request))
        return cli::badArguments(syntax, *error, err);
    const AircraftType& type = *request.aircraft;
    const WeightUnit unit = request.unit;

    PilotLimits given;
    // Weights must be whole figures from 1 to 99999999 in the unit given.
    const cli_options::FigureRange weights{1, 99999999, {}};
    // Each pair links an option to the PilotLimits field it fills; a figure given is stored with
    // the unit given, cast to a 32-bit integer.
    for (const auto& [option, limit] :
         {std::pair{&kMzfwOption, &given.maxZeroFuel}, std::pair{&kMlwOption, &given.maxLanding}}) {
        const auto read = cli_options::readFigure(line, *option, weights);
        if (read.error)
            return cli::badArguments(syntax, *read.error, err);
        if (read.value)
            *limit = PilotWeight{static_cast<std::int32_t>(*read.value), unit};
    }
    // The CG options are read the same way, and the first error ends the command.
    for (const auto& [option, limit] :
         {std::pair{&kCgForwardOption, &given.cgForward}, std::pair{&kCgAftOption, &given.cgAft}}) {
        if (const auto error = limitsReadCg(line, *option, *limit))
            return cli::badArguments(syntax, *error, err);
    }
    const bool reset = line.isSet(kResetOption);
    // --reset with any figure is refused before the folder or settings are touched.
    if (reset && given.any())
        return cli::badArguments(
            syntax, QCoreApplication::translate("cli", "--reset takes no figures"), err);

    if (const auto status = refuseMissingSimulatorFolder(syntax, err))
        return *status;
    // The saved aircraft supplies maxGrossLb for the MTOW check and the payload and pilot limits
    // for the limits printed.
    fuel::SavedAircraft saved = fuel::readSavedAircraft(type);
    const auto settings = openToolSettings();
    PilotLimitsStore store(*settings);
    if (reset || given.any()) {
        // A reset starts from nothing, and with no figures given nothing is merged, so empty
        // limits are written and the type's kept limits are forgotten. Otherwise the stored limits
        // are the base.
        PilotLimits kept = reset ? PilotLimits{} : store.read(type);
        // The figures given replace the kept ones; the others stay.
        const auto keep = [](auto& into, const auto& from) {
            if (from)
                into = from;
        };
        keep(kept.maxZeroFuel, given.maxZeroFuel);
        keep(kept.maxLanding, given.maxLanding);
        keep(kept.cgForward, given.cgForward);
        keep(kept.cgAft, given.cgAft);
        // Both weights in the unit given.
        for (auto* limit : {&kept.maxZeroFuel, &kept.maxLanding}) {
            if (*limit && (*limit)->unit != unit)
                **limit = PilotWeight{(*limit)->inUnit(unit), unit};
        }
        // This check runs after the merge: --cg-forward alone passes when an aft limit is already
        // kept, and fails when none is.
        if (kept.cgForward.has_value() != kept.cgAft.has_value())
            return cli::badArguments(
                syntax,
                kept.cgForward
                    ? QCoreApplication::translate(
                          "cli", "--cg-forward and --cg-aft go together: no aft CG limit of "
                                 "yours is kept")
                    : QCoreApplication::translate(
                          "cli", "--cg-forward and --cg-aft go together: no forward CG limit of "
                                 "yours is kept"),
                err);
        // The aircraft.cfg maximum gross weight, in pounds, is turned into rounded kilograms;
        // without it the check gets no MTOW.
        const auto mtowKg =
            saved.maxGrossLb
                ? std::optional(weight::rounded(*saved.maxGrossLb * weight::kPoundsToKilograms))
                : std::nullopt;
        // A failed check is reported, for example, as "--mzfw must be from 1 to 61000 kg
        // (reason)". The unit is added only for weights, and the reason only when one is given.
        if (const auto problem = checkPilotLimits(type, kept, unit, mtowKg)) {
            const bool cg =
                problem->figure == PilotFigure::CgForward || problem->figure == PilotFigure::CgAft;
            QString text =
                QCoreApplication::translate("cli", "--%1 must be from %2 to %3")
                    .arg(limitsOptionOf(problem->figure).name(), limitsFigureText(problem->lowest),
                         limitsFigureText(problem->highest));
            if (!cg)
                text += u' ' + QLatin1String(unitSymbol(unit));
            if (!problem->why.isEmpty())
                text += QStringLiteral(" (%1)").arg(problem->why);
            return cli::badArguments(syntax, text, err);
        }
        QString error;
        // A settings write failure is exit code 1 with the store's message.
        if (!store.write(type, kept, &error))
            return cli::failure(syntax, error, err);
        // The printed limits use what was just written, with no reread from the store.
        saved.pilot = kept;
    }
    // This runs whether or not anything was written, so a call without figures prints the limits
    // currently in force.
    const fuel::TypeLimits limits =
        fuel::typeLimits(type, saved.payload.get(), saved.maxGrossLb, saved.pilot, unit);
    if (line.isSet(cli_options::kJsonOption))
        limitsPrintJson(type, limits, unit, out);
    else
        limitsPrintText(type, limits, unit, out);
    return cli::kExitOk;
}
