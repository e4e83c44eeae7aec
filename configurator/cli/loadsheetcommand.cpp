/*
 * Implements `configurator loadsheet`. It reads the payload, flight and --pdf options, imports a
 * SimBrief plan when one is named, and builds a fuel::FlightModel for the aircraft. It then opens
 * the payload in a CLoadManager and forces the model's zero fuel weight to that payload's. After
 * planning, it writes the composed sheet as a PDF and prints the sheet's lines. Each stage returns
 * its own exit code at the first problem, so no PDF is written unless every earlier step
 * succeeded. The syntax and usage are built once in static locals and reused by every later call.
 */
#include "configurator/cli/loadsheetcommand.h"

#include "configurator/cli/flightoptions.h"
#include "configurator/cli/payloadoptions.h"
#include "configurator/cli/sharedoptions.h"
#include "configurator/fuel/flightmodel.h"
#include "configurator/fuel/takeoffweight.h"
#include "configurator/load/loadmanager.h"
#include "configurator/loadsheet/loadsheet.h"
#include "configurator/loadsheet/loadsheetpdf.h"
#include "configurator/session/installpaths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QTextStream>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace {

// The parser does not enforce the "(required)" in the help text; runLoadSheetCommand checks it by
// hand, and it also rejects an empty value.
const cli::Option kPdfOption{"pdf", "FILE",
                             QT_TRANSLATE_NOOP("cli", "the PDF file to write (required)")};

// Builds the help and parse order: the payload options without their last entry, then the flight
// options, then that last entry (the unit), then --pdf and the simulator root option.
std::vector<cli::Option> loadsheetOptions() {
    std::vector<cli::Option> list = cli_options::payloadOptions(
        {QT_TRANSLATE_NOOP("cli", "(required without --ofp)"),
         QT_TRANSLATE_NOOP("cli", "unit of the weights given and on the sheet (kg)")});
    // The last option from payloadOptions is held back here so that it can go after the flight
    // options.
    const cli::Option unit = list.back();
    list.pop_back();
    // As the help has always listed them: the payload, the flight, the unit.
    std::vector<cli::Option> flight = cli_options::flightOptions(false);
    // A left rotation by one moves only the first flight option to the end and keeps the others in
    // their order.
    std::rotate(flight.begin(), flight.begin() + 1, flight.end()); // --ofp last
    list.insert(list.end(), flight.begin(), flight.end());
    list.push_back(unit);
    list.push_back(kPdfOption);
    list.push_back(cli_options::kFsRootOption);
    return list;
}

} // namespace

// Both statics live for the whole program. The syntax keeps usage.c_str(), so the std::string must
// stay alive as long as the syntax does.
const cli::CommandSyntax& loadSheetCommandSyntax() {
    using namespace cli_options;
    const QString program =
        QStringLiteral("configurator %1 loadsheet").arg(cli_options::kFsRootOption.bracketed());
    // The usage has two forms. In the first, the aircraft, loads, distance and altitude are given
    // on the line. In the second, the figures come from --ofp or --simbrief with an optional
    // --aircraft, and "[any option above]" overrides them.
    static const std::string usage =
        (QStringLiteral("%1 %2\n    %3\n    %4 %5 %6 %7\n    ")
             .arg(program, kAircraftOption.synopsis(), loadsUsage(), kTargetZfwOption.bracketed(),
                  kDistanceOption.synopsis(), kAltitudeOption.synopsis(), kOfpOption.bracketed()) +
         QLatin1String(flightDefaultsUsage()) +
         QStringLiteral("\n    %1 %2\n%3 %4 %5\n    [any option above] %2"
                        "\n%3 %6 %5\n    [any option above] %2")
             .arg(kUnitOption.bracketed(), kPdfOption.synopsis(), program, kOfpOption.synopsis(),
                  kAircraftOption.bracketed(), kSimbriefOption.synopsis()))
            .toStdString();
    static const cli::CommandSyntax syntax{
        "configurator loadsheet",
        usage.c_str(),
        QT_TRANSLATE_NOOP(
            "cli", "Writes the load sheet of one flight as a one-page PDF and prints its lines:\n"
                   "the payload as 'payload' gives it (the aircraft's aircraft.cfg, changed by\n"
                   "the options given), its zero fuel weight and centre of gravity, the fuel plan\n"
                   "'fuel' computes for that zero fuel weight, the tanks, the weights with their\n"
                   "limits and the underload, the CG at take-off and landing, and the balance\n"
                   "chart. With --ofp, distance, altitude, cost index and taxi fuel come from a\n"
                   "SimBrief flight plan (XML) unless given on the line, and the aircraft too\n"
                   "when --aircraft is not given, and the flight number, airports and date head\n"
                   "the sheet; the payload is the plan's, loaded as 'payload --ofp' loads it\n"
                   "(when the plan gives its passengers; passengers and cargo given on the line\n"
                   "win, --target-zfw replaces it), and --block-from-plan takes the plan's block\n"
                   "fuel; the zero fuel weight is always the payload's. --simbrief USER\n"
                   "fetches the latest plan of that SimBrief user name or pilot ID instead. A\n"
                   "fuel plan that is not valid (a distance too short for the altitude, an\n"
                   "altitude above the performance tables, a trip fuel below zero), a zero fuel\n"
                   "weight below the aircraft's empty weight or block fuel the tanks cannot hold\n"
                   "is no load sheet: nothing is written and the reason is told."),
        loadsheetOptions(),
        nullptr,
        QT_TRANSLATE_NOOP(
            "cli", "0 done, 1 the fuel plan is not valid, the PDF or a file it needs cannot be "
                   "written or read, or the simulator folder is missing, 2 bad arguments, "
                   "3 not installed"),
    };
    return syntax;
}

// Returns one of the cli exit codes: 0 when the PDF is written, 1 for failures, 2 for bad
// arguments. The ordering matters: the aircraft must be known before the loads, the model and the
// payload.
int runLoadSheetCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    const cli::CommandSyntax& syntax = loadSheetCommandSyntax();
    const cli::ParsedLine line = cli::parse(syntax, args);
    if (const auto answered = cli::answerBadOrHelp(syntax, line, out, err))
        return *answered;
    cli_options::PayloadOptions payload;
    cli_options::FlightOptions flight;
    // A flight plan names its aircraft itself.
    auto error = cli_options::readPayloadOptions(line, !cli_options::namesPlan(line), payload);
    // Runs only when the payload options parsed, so the first error found is the one reported.
    if (!error && (!line.isSet(kPdfOption) || line.value(kPdfOption).isEmpty()))
        error = QCoreApplication::translate("cli", "--pdf FILE is required");
    if (!error)
        error = cli_options::readFlightOptions(line, flight);
    if (error)
        return cli::badArguments(syntax, *error, err);
    const QString pdf = line.value(kPdfOption);

    std::optional<fuel::ImportedFlight> imported;
    // On success, imported holds the plan whenever a plan source was given; otherwise the problem
    // ends the command with a failure status.
    if (const auto problem = cli_options::readFlightPlan(flight, payload.aircraft, imported))
        return cli::failure(syntax, *problem, err);
    // Without --aircraft, the aircraft comes from the plan, and the line's load options are read
    // again for that aircraft.
    if (!payload.aircraft) {
        payload.aircraft = imported->aircraft;
        if (const auto loads = cli_options::readLoads(line, payload))
            return cli::badArguments(syntax, *loads, err);
    }
    // The model gets the flight figures in the payload's unit. It gets a null plan pointer when
    // none was imported.
    fuel::FlightModel model(*payload.aircraft);
    cli_options::enterFlight(flight, imported ? &*imported : nullptr, payload.unit, model);
    // A missing figure ends the command with exit 2, printing only the message and no usage text.
    if (const auto missing = cli_options::missingMandatoryFigures(model, false)) {
        err << *missing << "\n";
        return cli::kExitBadArguments;
    }

    // The plan's payload, when it gives one, under the line's figures.
    if (imported) {
        // This points into imported, which lives until the function returns, so openPayload can
        // read it.
        payload.plan = &*imported;
        payload.planName = flight.plan.description();
    }
    // Held by unique_ptr because ownership passes to the model in setSaved below.
    auto saved = std::make_unique<CLoadManager>(*payload.aircraft);
    if (const auto status = cli_options::openPayload(payload, *saved, syntax, err))
        return *status;
    // The zero fuel weight is always the payload's.
    fuel::FlightEntries entries = model.entries();
    // lastZfw is entered as kilograms whatever --unit says, and it replaces any zero fuel weight
    // the flight options set.
    entries.zeroFuelWeight = fuel::EnteredWeight::of(saved->lastZfw(), WeightUnit::Kilograms);
    model.setEntries(entries);
    // The model receives the opened load manager, the maximum gross weight for the aircraft code
    // and the pilot's own limits. This must happen before plan().
    model.setSaved({std::move(saved), fuel::maxGrossWeightLb(payload.aircraft->code),
                    readPilotLimits(*payload.aircraft)});
    model.plan();
    // The reason may span lines. Newlines become spaces so that the failure stays a single line,
    // with the "No load sheet was written." sentence appended.
    if (const auto invalid = model.noSheetReason()) {
        return cli::failure(syntax,
                            QString(*invalid).replace(u'\n', u' ') + u' ' +
                                QCoreApplication::translate("cli", "No load sheet was written."),
                            err);
    }
    // The sheet is stamped with the current UTC time.
    const loadsheet::Sheet sheet = loadsheet::composeSheet(model, QDateTime::currentDateTimeUtc());

    // writePdf returns an empty string on success. The lines are printed only after the file
    // exists, so a failed write prints no sheet.
    if (const QString problem = loadsheet::writePdf(sheet, pdf); !problem.isEmpty())
        return cli::failure(
            syntax, QCoreApplication::translate("cli", "could not write %1: %2").arg(pdf, problem),
            err);
    for (const QString& text : loadsheet::sheetLines(sheet))
        out << text << "\n";
    // The path is echoed with the platform's separators, for example backslashes on Windows.
    out << "\nSaved: " << QDir::toNativeSeparators(pdf) << "\n";
    return cli::kExitOk;
}
