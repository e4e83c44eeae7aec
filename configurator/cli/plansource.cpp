/*
 * Reads where a command's flight plan comes from, then gets and parses that plan. readPlanSource
 * fills a PlanSource from the parsed line. Later, readPlan reads the file or fetches the SimBrief
 * user's latest plan, parses it for the aircraft, and sets the caller's optional only on success.
 */
#include "configurator/cli/plansource.h"

#include "configurator/simbrief/fetchaddress.h"
#include "configurator/simbrief/planfetch.h"

#include <QBuffer>
#include <QCoreApplication>

namespace cli_options {

QString PlanSource::description() const {
    // When a file is set it is the one described, as in readPlan, where a file is read before any
    // pilot is looked at.
    if (!file.isEmpty())
        return QCoreApplication::translate("cli", "the flight plan %1").arg(file);
    return QCoreApplication::translate("cli", "the latest flight plan of %1")
        .arg(simbrief::pilotDescription(pilot));
}

std::vector<cli::Option> planSourceOptions() {
    return {kOfpOption, kSimbriefOption};
}

bool namesPlan(const cli::ParsedLine& line) {
    // Each option is checked as declared before it is read, so a line of a command that declares
    // only one of them counts only that one.
    return (line.declares(kOfpOption) && line.isSet(kOfpOption)) ||
           (line.declares(kSimbriefOption) && line.isSet(kSimbriefOption));
}

std::optional<QString> readPlanSource(const cli::ParsedLine& line, PlanSource& source) {
    const bool file = line.declares(kOfpOption) && line.isSet(kOfpOption);
    const bool fetched = line.declares(kSimbriefOption) && line.isSet(kSimbriefOption);
    if (file && fetched)
        return QCoreApplication::translate("cli", "--ofp and --simbrief cannot be given together");
    if (file) {
        source.file = line.value(kOfpOption);
        if (source.file.isEmpty())
            return QCoreApplication::translate("cli", "--ofp needs a file");
    }
    if (fetched) {
        // The pilot is cleaned first, so a value that cleans to nothing is refused like an empty
        // one.
        source.pilot = simbrief::cleanPilot(line.value(kSimbriefOption));
        if (source.pilot.isEmpty())
            return QCoreApplication::translate("cli",
                                               "--simbrief needs a SimBrief user name or pilot ID");
    }
    return std::nullopt;
}

std::optional<QString> readPlan(const PlanSource& source, const AircraftType* aircraft,
                                std::optional<fuel::ImportedFlight>& imported) {
    // On any failure `imported` is left as it was; it is set only after a plan has been parsed.
    if (!source.file.isEmpty()) {
        const fuel::FlightPlanImport plan = fuel::readFlightPlanFile(source.file, aircraft);
        if (!plan.flight)
            return QCoreApplication::translate("cli", "cannot use the flight plan %1: %2")
                .arg(source.file, plan.error);
        imported = plan.flight;
        return std::nullopt;
    }
    if (source.pilot.isEmpty())
        return std::nullopt;
    const simbrief::FetchResult fetched = simbrief::fetchPlan(source.pilot);
    if (!fetched.plan)
        return QCoreApplication::translate("cli", "cannot fetch the latest flight plan of %1: %2")
            .arg(simbrief::pilotDescription(source.pilot), fetched.error);
    // The fetched bytes are copied into a local array, so a read-only QBuffer can give them to
    // readFlightPlan as a device, the way a file would be.
    QByteArray bytes = *fetched.plan;
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    const fuel::FlightPlanImport plan = fuel::readFlightPlan(device, aircraft);
    if (!plan.flight)
        return QCoreApplication::translate("cli", "cannot use the latest flight plan of %1: %2")
            .arg(simbrief::pilotDescription(source.pilot), plan.error);
    imported = plan.flight;
    return std::nullopt;
}

} // namespace cli_options
