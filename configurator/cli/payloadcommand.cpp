/*
 * Implements `configurator payload`. It reads the load options and, with --ofp or --simbrief,
 * imports a flight plan that can supply the aircraft and the load. It then opens the aircraft's
 * payload in a CLoadManager with those figures applied. The result prints either as aligned text
 * or as a single compact JSON line, and the plan's figures are added when its payload was loaded.
 * With --save, the command first refuses if any aircraft file changed since it was read, then
 * writes through savePayload and reports each file. BeforePayloadSave lets a test run code between
 * the read and that check.
 */
#include "configurator/cli/payloadcommand.h"

#include "configurator/cli/backuptext.h"
#include "configurator/cli/flightoptions.h"
#include "configurator/cli/payloadoptions.h"
#include "configurator/cli/sharedoptions.h"
#include "configurator/fuel/planpayload.h"
#include "configurator/load/loadmanager.h"
#include "configurator/load/payloadsave.h"
#include "configurator/session/installpaths.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTextStream>
#include <optional>
#include <utility>

namespace {

// Points at the innermost live BeforePayloadSave; each object restores the one before it on
// destruction.
BeforePayloadSave* beforeSave = nullptr; // test hook only

// The text layout has one row per cabin and hold, then the totals, the zero fuel weight in the
// shown unit and in kg, and the CG.
void printText(const CLoadManager& model, QTextStream& out) {
    const PayloadFigures& f = model.figures();
    const char* unit = unitSymbol(model.unit());
    out << QCoreApplication::translate("cli", "%1 payload (weights in %2)")
               .arg(QLatin1String(model.aircraft().designation), QLatin1String(unit))
        << "\n";
    // Labels marked QT_TRANSLATE_NOOP("cli", ...), in columns as the English has them.
    const auto row = [&](const char* label, int position, const char* what, int weight) {
        // Column widths are 16 + 4 + 1 + 4 + 8 = 33 characters. The totals' 25 + 8 = 33 keeps
        // their figures in the same right-hand column.
        out << QCoreApplication::translate("cli", label).leftJustified(16)
            << QString::number(position).rightJustified(4) << ' '
            << QCoreApplication::translate("cli", what).leftJustified(4)
            << QString::number(weight).rightJustified(8) << "\n";
    };
    row(QT_TRANSLATE_NOOP("cli", "Business Class"), model.business(),
        QT_TRANSLATE_NOOP("cli", "pax"), f.businessWeight);
    // The "pax" on this line is not marked for translation again; the Business Class row already
    // marks that string.
    row(QT_TRANSLATE_NOOP("cli", "Economy Class"), model.economy(), "pax", f.economyWeight);
    row(QT_TRANSLATE_NOOP("cli", "Forward Cargo"), model.forward(), "%", f.forwardWeight);
    row(QT_TRANSLATE_NOOP("cli", "Aft Cargo"), model.aft(), "%", f.aftWeight);
    const auto total = [&](const char* label, int weight) {
        out << QCoreApplication::translate("cli", label).leftJustified(25)
            << QString::number(weight).rightJustified(8) << "\n";
    };
    total(QT_TRANSLATE_NOOP("cli", "Pax Weight"), f.paxWeight);
    total(QT_TRANSLATE_NOOP("cli", "Cargo Weight"), f.cargoWeight);
    total(QT_TRANSLATE_NOOP("cli", "Aircraft Weight"), f.aircraftWeight);
    // "ZFW" is in the shown unit; the next line always gives kilograms.
    total("ZFW", f.zfw);
    total("ZFW (kg)", model.lastZfw());
    // The CG is right-aligned under the weights.
    out << QCoreApplication::translate("cli", "ZFW CG (% MAC)").leftJustified(25)
        << QString::fromStdString(balance::percentMacText(model.zfwCgPercentMac()))
               .rightJustified(8)
        << "\n";
}

// One decimal, as the window shows it; null for "---".
QJsonValue cgJson(std::optional<double> percent) {
    // roundedToTenth yields nothing when there is no CG, and JSON then carries null where the text
    // shows "---".
    const auto shown = balance::roundedToTenth(percent);
    return shown ? QJsonValue(*shown) : QJsonValue(QJsonValue::Null);
}

// Prints the plan's passenger and weight comparison, indented two spaces under a "From <plan>:"
// heading.
void printPlanText(const CLoadManager& model, const fuel::ImportedFlight& plan,
                   const QString& planName, QTextStream& out) {
    out << "\n" << QCoreApplication::translate("cli", "From %1:").arg(planName) << "\n";
    for (const QString& text :
         fuel::planPayloadLines(fuel::planPayloadReport(model, plan), model.unit()))
        out << "  " << text << "\n";
}

// Emits one compact JSON object per run. The plan keys are added only when a plan is given.
void printJson(const CLoadManager& model, const fuel::ImportedFlight* plan, QTextStream& out) {
    const PayloadFigures& f = model.figures();
    QJsonObject json{
        {QStringLiteral("aircraft"), QLatin1String(model.aircraft().designation)},
        {QStringLiteral("installed"), model.isInstalled()},
        {QStringLiteral("business"), model.business()},
        {QStringLiteral("economy"), model.economy()},
        {QStringLiteral("forward"), model.forward()},
        {QStringLiteral("aft"), model.aft()},
        {QStringLiteral("unit"), QLatin1String(unitSymbol(model.unit()))},
        {QStringLiteral("business_weight"), f.businessWeight},
        {QStringLiteral("economy_weight"), f.economyWeight},
        {QStringLiteral("pax_weight"), f.paxWeight},
        {QStringLiteral("forward_weight"), f.forwardWeight},
        {QStringLiteral("aft_weight"), f.aftWeight},
        {QStringLiteral("cargo_weight"), f.cargoWeight},
        {QStringLiteral("aircraft_weight"), f.aircraftWeight},
        {QStringLiteral("zfw"), f.zfw},
        {QStringLiteral("zfw_kg"), model.lastZfw()},
        {QStringLiteral("zfw_cg_mac"), cgJson(model.zfwCgPercentMac())},
    };
    // Only when the plan's payload was loaded; otherwise these keys are absent rather than null.
    if (plan) {
        // In the unit shown, beside "zfw" loaded.
        const fuel::PlanPayloadReport report = fuel::planPayloadReport(model, *plan);
        json.insert(QStringLiteral("passengers"), report.passengers);
        json.insert(QStringLiteral("plan_passengers"), report.planPassengers);
        json.insert(QStringLiteral("plan_zfw"), report.planZfw);
        // plan_oew is null when the report has no operating empty weight.
        json.insert(QStringLiteral("plan_oew"),
                    report.planOew ? QJsonValue(*report.planOew) : QJsonValue(QJsonValue::Null));
    }
    out << QJsonDocument(json).toJson(QJsonDocument::Compact) << "\n";
}

// A flag with no value.
const cli::Option kSaveOption{
    "save", nullptr, QT_TRANSLATE_NOOP("cli", "write the payload into the aircraft files")};
// Reuses the shared --ofp and --simbrief options and replaces only their help text for this
// command.
const cli::Option kPlanOption = cli_options::kOfpOption.withHelp(QStringLiteral(QT_TRANSLATE_NOOP(
    "cli", "load the passengers and cargo of a SimBrief flight plan (XML); the figures "
           "given win")));
const cli::Option kFetchedPlanOption =
    cli_options::kSimbriefOption.withHelp(QStringLiteral(QT_TRANSLATE_NOOP(
        "cli", "as --ofp, with the latest flight plan of this SimBrief user name or pilot ID "
               "(digits only), fetched (the service's address: $VOLARO_SIMBRIEF_URL, else "
               "https://www.simbrief.com)")));

// The order here is also the help order: the payload options, then the plan options, --save,
// --json and the simulator root.
std::vector<cli::Option> payloadOptions() {
    std::vector<cli::Option> list = cli_options::payloadOptions(
        {QT_TRANSLATE_NOOP("cli", "(required without --ofp)"),
         QT_TRANSLATE_NOOP("cli", "unit of the weights given and shown (kg)")});
    list.insert(list.end(), {kPlanOption, kFetchedPlanOption, kSaveOption, cli_options::kJsonOption,
                             cli_options::kFsRootOption});
    return list;
}

// Both ways of giving the load, each with the options both take.
QByteArray payloadUsage() {
    using namespace cli_options;
    // A prefix shared by the two forms that name --aircraft.
    const QString command = QStringLiteral("configurator ") +
                            cli_options::kFsRootOption.bracketed() + QStringLiteral(" payload ") +
                            kAircraftOption.synopsis();
    // The optional tail that all three forms share.
    const QString end =
        QStringLiteral("\n    ") + cli::bracketed({kUnitOption, kSaveOption, kJsonOption});
    const QString fromPlan = QStringLiteral("configurator ") +
                             cli_options::kFsRootOption.bracketed() + QStringLiteral(" payload ") +
                             kPlanOption.synopsis() + u'|' + kFetchedPlanOption.synopsis() +
                             QStringLiteral("\n    ") + kAircraftOption.bracketed() +
                             QStringLiteral("\n    ") + loadsUsage() + end;
    // The three forms are given counts, --target-zfw, and a plan with optional aircraft and loads.
    // Latin-1 suffices because all the text here is ASCII option syntax.
    return (command + QStringLiteral("\n    ") + loadsUsage() + end + u'\n' + command + u' ' +
            kTargetZfwOption.synopsis() + end + u'\n' + fromPlan)
        .toLatin1();
}

} // namespace

// Pushes this hook, so nested hooks stack and only the newest one runs.
BeforePayloadSave::BeforePayloadSave(std::function<void()> run)
    : run_(std::move(run))
    , previous_(beforeSave) {
    beforeSave = this;
}

// Restores the previous hook. Hooks must therefore be destroyed in reverse order of creation.
BeforePayloadSave::~BeforePayloadSave() {
    beforeSave = previous_;
}

const cli::CommandSyntax& payloadCommandSyntax() {
    // Static because the syntax keeps usage.constData().
    static const QByteArray usage = payloadUsage();
    static const cli::CommandSyntax syntax{
        "configurator payload",
        usage.constData(),
        QT_TRANSLATE_NOOP(
            "cli", "Opens the aircraft's payload as the load manager does, applies the given\n"
                   "passenger counts (0 to the seats of the aircraft) and cargo percents (0 to\n"
                   "100), and prints every weight in the unit. With --save the payload is written\n"
                   "into the aircraft's aircraft.cfg files as OK does, as one save that one\n"
                   "'configurator restore --save' undoes.\n"
                   "With --target-zfw (kg, or lb with --unit lb) the passengers are seated\n"
                   "business class first, then economy, and both holds filled to one percent, so\n"
                   "that the zero fuel weight in kg comes as close to the target as whole\n"
                   "passengers and percents allow, never above it; of equal weights, the one\n"
                   "with more passengers. Pounds are turned into kg as the fuel planner does.\n"
                   "With --ofp the aircraft is loaded as the SimBrief flight plan (XML) says: its\n"
                   "passengers (<weights><pax_count>) seated business class first, then both\n"
                   "holds at one percent so that the zero fuel weight comes closest to the\n"
                   "plan's (<weights><est_zfw>) without going above it; the passengers, cargo\n"
                   "and zero fuel weight loaded are printed against the plan's. Passengers and\n"
                   "cargo given on the line replace the plan's; --target-zfw replaces the plan's\n"
                   "load. The plan must be for the --aircraft given, if any. --simbrief USER\n"
                   "fetches the latest plan of that SimBrief user name or pilot ID instead."),
        payloadOptions(),
        nullptr,
        QT_TRANSLATE_NOOP("cli",
                          "0 done, 1 a save failed, the simulator folder is missing, a file "
                          "cannot be read or the flight plan cannot be used, 2 bad arguments, "
                          "3 not installed"),
    };
    return syntax;
}

int runPayloadCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    const cli::CommandSyntax& syntax = payloadCommandSyntax();
    const cli::ParsedLine line = cli::parse(syntax, args);
    if (const auto answered = cli::answerBadOrHelp(syntax, line, out, err))
        return *answered;
    cli_options::PayloadOptions request;
    const bool fromPlan = cli_options::namesPlan(line);
    // --aircraft is mandatory only when no plan is named.
    if (const auto error = cli_options::readPayloadOptions(line, !fromPlan, request))
        return cli::badArguments(syntax, *error, err);
    std::optional<fuel::ImportedFlight> plan;
    if (fromPlan) {
        cli_options::FlightOptions flight;
        // Only the plan source is read here; the distance and altitude options of the flight are
        // not used by this command.
        if (const auto error = cli_options::readPlanSource(line, flight.plan))
            return cli::badArguments(syntax, *error, err);
        if (const auto problem = cli_options::readFlightPlan(flight, request.aircraft, plan))
            return cli::failure(syntax, *problem, err);
        if (!request.aircraft) {
            // A flight plan names its aircraft itself.
            request.aircraft = plan->aircraft;
            if (const auto loads = cli_options::readLoads(line, request))
                return cli::badArguments(syntax, *loads, err);
        }
        // Points into the local optional plan, which outlives every use below.
        request.plan = &*plan;
        request.planName = flight.plan.description();
        // With a plan, openPayload is told that the plan's payload is expected.
        request.planPayloadRequired = true;
    }

    CLoadManager model(*request.aircraft);
    // A nonzero status means opening or applying the payload failed and the message is already
    // printed.
    if (const auto status = cli_options::openPayload(request, model, syntax, err))
        return *status;

    const bool json = line.isSet(cli_options::kJsonOption);
    // Null when the request did not end up loading the plan's payload, so no plan comparison is
    // printed.
    const fuel::ImportedFlight* loadedPlan =
        cli_options::loadsPlanPayload(request) ? request.plan : nullptr;
    if (json) {
        printJson(model, loadedPlan, out);
    } else {
        printText(model, out);
        if (loadedPlan)
            printPlanText(model, *loadedPlan, request.planName, out);
    }

    // Without --save, the command ends after printing.
    if (!line.isSet(kSaveOption))
        return cli::kExitOk;
    // Runs after the read and before the changed-files check, so a test can alter a file in
    // between.
    if (beforeSave)
        beforeSave->run_();
    // All files or none: a change made by another program since the read is
    // never overwritten unseen (the save itself checks again, file by file).
    if (const std::vector<std::string> changed = model.changedFiles(); !changed.empty()) {
        for (const std::string& file : changed)
            err << "configurator payload: "
                << QCoreApplication::translate("cli", "%1 was changed by another program after "
                                                      "it was read; nothing was saved")
                       .arg(QString::fromStdString(file))
                << "\n";
        return cli::kExitFailed;
    }
    // Saving uses the positions only; the unit shown does not matter.
    const std::vector<profile::WriteResult> results = savePayload(model);
    int status = cli::kExitOk;
    if (results.empty()) {
        err << "configurator payload: "
            << QCoreApplication::translate("cli",
                                           "no aircraft file could be opened; nothing was saved")
            << "\n";
        status = cli::kExitFailed;
    }
    // Each file gets its own line. "Saved:" is left out in JSON mode so that stdout holds only the
    // JSON line.
    for (const profile::WriteResult& result : results) {
        // As the disk spells it: Windows opens Aircraft.cfg for aircraft.cfg.
        const QString file = backup_text::native(QString::fromStdString(result.hostPath));
        if (result.ok) {
            if (!json)
                out << QCoreApplication::translate("cli", "Saved: %1").arg(file) << "\n";
        } else {
            err << "configurator payload: "
                << QCoreApplication::translate("cli", "could not save %1: %2")
                       .arg(file, QString::fromStdString(result.reason))
                << "\n";
            // The loop goes on after a failure so that every file's outcome is reported, and the
            // exit code is 1 if any failed.
            status = cli::kExitFailed;
        }
    }
    return status;
}
