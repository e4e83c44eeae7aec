/*
 * Declares, reads, checks and applies the payload options shared by the commands that take them. A
 * command lists them through payloadOptions and fills a PayloadOptions with readPayloadOptions, or
 * with readLoads once it knows the aircraft. It then hands the result to openPayload, which opens
 * the aircraft's files, loads a flight plan's payload when asked, and lays the options over it
 * through applyPayloadOptions. The kLoads table ties each load option to its PayloadOptions field
 * and to the aircraft's seat count, so reading and range checks walk the four loads in one loop.
 */
#include "configurator/cli/payloadoptions.h"

#include "configurator/cli/figureoption.h"
#include "configurator/cli/simulatorfolder.h"
#include "configurator/fuel/planpayload.h"
#include "configurator/load/loadmanager.h"
#include "configurator/load/targetzfw.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>
#include <string>

namespace cli_options {

namespace {

// One load option, with the PayloadOptions field its figure goes to and the AircraftType field
// that bounds it.
struct Load {
    const cli::Option* option;
    // A member pointer, written through as options.*value in readLoads.
    std::optional<int> PayloadOptions::*value;
    int AircraftType::*seats; // nullptr: percent of the hold
};

// Business, economy, forward, aft: readLoads stops at the first error, so the first bad figure in
// this order is the one reported.
constexpr Load kLoads[] = {
    {&kBusinessOption, &PayloadOptions::business, &AircraftType::businessSeats},
    {&kEconomyOption, &PayloadOptions::economy, &AircraftType::economySeats},
    {&kForwardOption, &PayloadOptions::forward, nullptr},
    {&kAftOption, &PayloadOptions::aft, nullptr},
};

// What a load option takes on `aircraft`.
FigureRange loadRange(const AircraftType& aircraft, const Load& load) {
    // A seat option runs from 0 to the aircraft's own count: an aircraft with 36 business seats
    // takes --business 0 to 36, and the message names its designation.
    if (load.seats)
        return {0, aircraft.*load.seats,
                QCoreApplication::translate("cli", "the seats of the %1")
                    .arg(QLatin1String(aircraft.designation))};
    // Cargo options are percentages from 0 to 100, whatever the aircraft.
    return {0, 100, QCoreApplication::translate("cli", "percent of the hold")};
}

// "A330-200, A330-300, A340-300" and "A340-600", for "... or ...".
struct AircraftNames {
    QString first, last;
};
// Collects every designation in kAircraftTypes order, takes off the last and joins the rest with
// ", ": types A, B and C give first "A, B" and last "C".
AircraftNames aircraftNames() {
    QStringList names;
    for (const AircraftType& type : kAircraftTypes)
        names << QLatin1String(type.designation);
    const QString last = names.takeLast();
    return {names.join(QStringLiteral(", ")), last};
}

// aircraftNamesText() in the language of the run.
QString aircraftNamesTranslated() {
    const AircraftNames names = aircraftNames();
    // Only the joining words are translated; the designations stay as written.
    return QCoreApplication::translate("cli", "%1 or %2").arg(names.first, names.last);
}

// `fuel` takes the group without its loads.
bool takesLoads(const cli::ParsedLine& line) {
    // payloadOptions declares --target-zfw only together with the four load options, so its
    // declaration tells whether the command parsing this line takes loads at all.
    return line.declares(kTargetZfwOption);
}

} // namespace

std::vector<cli::Option> payloadOptions(const PayloadGroup& group) {
    // The words translated, the names as they are.
    const AircraftNames names = aircraftNames();
    std::vector<cli::Option> options{kAircraftOption.withHelp(
        QStringLiteral(QT_TRANSLATE_NOOP("cli", "%1 or %2 %3")),
        {names.first, names.last, QString::fromLatin1(group.aircraftNote)})};
    // The five go in together, which is what takesLoads relies on.
    if (group.loads)
        options.insert(options.end(), {kBusinessOption, kEconomyOption, kForwardOption, kAftOption,
                                       kTargetZfwOption});
    // --unit always comes last, with the command's own help text.
    options.push_back(kUnitOption.withHelp(QString::fromLatin1(group.unitHelp)));
    return options;
}

QString loadsUsage() {
    return cli::bracketed({kBusinessOption, kEconomyOption, kForwardOption, kAftOption});
}

std::optional<QString> readPayloadOptions(const cli::ParsedLine& line, bool aircraftRequired,
                                          PayloadOptions& options) {
    // Without --aircraft, the aircraft stays null unless one is required, and the loads wait for
    // readLoads, which the command calls once it knows the aircraft.
    if (!line.isSet(kAircraftOption)) {
        if (aircraftRequired)
            return QCoreApplication::translate("cli", "--aircraft is required");
    } else {
        const QString name = line.value(kAircraftOption);
        if (name.isEmpty())
            return QCoreApplication::translate("cli", "--aircraft needs a value");
        options.aircraft = aircraftNamed(name.toStdString());
        if (!options.aircraft)
            return QCoreApplication::translate("cli", "unknown aircraft '%1' (use %2)")
                .arg(name, aircraftNamesTranslated());
    }
    if (line.isSet(kUnitOption)) {
        // A symbol weightUnitOfSymbol does not know gives no unit and an error; without --unit,
        // options.unit keeps what it held (kilograms by default).
        const auto unit = weightUnitOfSymbol(line.value(kUnitOption).toStdString());
        if (!unit)
            return QCoreApplication::translate("cli", "--unit must be kg or lb");
        options.unit = *unit;
    }
    // --target-zfw replaces the four loads, so a load given beside it is an error naming that
    // option, for example "--target-zfw and --business cannot be used together".
    if (takesLoads(line) && line.isSet(kTargetZfwOption)) {
        for (const Load& load : kLoads) {
            if (line.isSet(*load.option))
                return QCoreApplication::translate("cli",
                                                   "--target-zfw and --%1 cannot be used together")
                    .arg(load.option->name());
        }
        // Its range depends on the empty weight in the aircraft's file.
        options.targetZfw = wholeNumber(line.value(kTargetZfwOption));
        // Text that wholeNumber cannot read as a whole number gives nothing, and so this error.
        if (!options.targetZfw)
            return QCoreApplication::translate("cli", "--target-zfw needs a whole number");
    }
    // Loads are read only when the aircraft is known, because the seat ranges come from it.
    if (options.aircraft)
        return readLoads(line, options);
    return std::nullopt;
}

// options.aircraft must be set, since each range is read from it. Each figure goes through
// readFigure with its range. The first error ends the loop, and an option not given leaves its
// field as it was.
std::optional<QString> readLoads(const cli::ParsedLine& line, PayloadOptions& options) {
    if (!takesLoads(line))
        return std::nullopt;
    for (const Load& load : kLoads) {
        const ReadFigure figure =
            readFigure(line, *load.option, loadRange(*options.aircraft, load));
        if (figure.error)
            return figure.error;
        if (figure.value)
            options.*load.value = static_cast<int>(*figure.value);
    }
    return std::nullopt;
}

std::optional<QString> applyPayloadOptions(const PayloadOptions& options, CLoadManager& model) {
    // With a target the four loads are skipped; readPayloadOptions never lets both through.
    if (options.targetZfw) {
        const ZfwRange range = reachableZfw(model, options.unit);
        // The bounds come from reachableZfw in the chosen unit, so a target in lb is compared with
        // bounds in lb. When the target is out of range, the model is returned untouched.
        if (*options.targetZfw < range.lowest || *options.targetZfw > range.highest)
            return QCoreApplication::translate("cli", "--target-zfw must be from %1 to %2 %3 (what "
                                                      "the %4 can weigh without fuel)")
                .arg(range.lowest)
                .arg(range.highest)
                .arg(QLatin1String(unitSymbol(options.unit)),
                     QLatin1String(model.aircraft().designation));
        // The unit is set before loading, and the target is turned into kilograms for
        // loadToTargetZfw.
        model.setUnit(options.unit);
        loadToTargetZfw(model, zfwKgOfTyped(static_cast<int>(*options.targetZfw), options.unit));
        return std::nullopt;
    }
    // A load not given keeps what the model holds, whether it came from the aircraft's file or
    // from a plan's payload loaded before this call.
    if (options.business)
        model.setBusiness(*options.business);
    if (options.economy)
        model.setEconomy(*options.economy);
    if (options.forward)
        model.setForward(*options.forward);
    if (options.aft)
        model.setAft(*options.aft);
    model.setUnit(options.unit);
    model.refresh();
    return std::nullopt;
}

bool loadsPlanPayload(const PayloadOptions& options) {
    // A plan's payload is loaded only when there is a plan, no target ZFW, and either a passenger
    // count in the plan or a command that requires its payload.
    return options.plan && !options.targetZfw &&
           (options.plan->passengers || options.planPayloadRequired);
}

std::optional<int> openPayload(const PayloadOptions& options, CLoadManager& model,
                               const cli::CommandSyntax& syntax, QTextStream& err) {
    // A missing simulator folder ends the run before any file is looked at.
    if (const auto missing = refuseMissingSimulatorFolder(syntax, err))
        return missing;
    // A file that is there but cannot be read would make the aircraft look
    // not installed, or show the defaults: say which file and why.
    bool unreadable = false;
    // Every file of the model is checked and each unreadable one reported, so one run lists them
    // all.
    for (const std::string& path : model.filePaths()) {
        if (const auto problem = profile::readProblem(path)) {
            err << syntax.program << ": "
                << QCoreApplication::translate("cli", "cannot read %1: %2")
                       .arg(QString::fromStdString(problem->hostPath),
                            QString::fromStdString(problem->reason))
                << "\n";
            unreadable = true;
        }
    }
    // When the aircraft looks not installed and a file could not be read, the read failures
    // explain it. The not-installed message is then left out and the status is kExitFailed. An
    // installed aircraft with an unreadable file goes on after the messages.
    if (!model.isInstalled() && unreadable)
        return cli::kExitFailed;
    if (!model.isInstalled()) {
        err << QCoreApplication::translate("cli",
                                           "Sorry, this aircraft is not installed on your system")
            << "\n";
        return cli::kExitNotInstalled;
    }
    // The model is read from its files first; the plan and the options are laid over what was
    // read.
    model.load();
    if (loadsPlanPayload(options)) {
        // The plan's payload comes first and the options after, so --business and the others win
        // over the plan's figures.
        if (const auto error = fuel::loadPlanPayload(model, *options.plan))
            return cli::failure(syntax,
                                QCoreApplication::translate("cli", "cannot use %1: %2")
                                    .arg(options.planName, *error),
                                err);
    }
    // A target out of reach is reported as a bad argument.
    if (const auto error = applyPayloadOptions(options, model))
        return cli::badArguments(syntax, *error, err);
    return std::nullopt;
}

} // namespace cli_options
