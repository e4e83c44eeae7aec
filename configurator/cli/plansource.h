#pragma once
// Where a command's flight plan comes from: a file (--ofp FILE) or the latest
// plan of a SimBrief user (--simbrief USER), never both. Declared and read
// once for every command that takes a plan.

#include "common/cli/commandoption.h"
#include "common/cli/commandsyntax.h"
#include "configurator/aircraft/aircrafttable.h"
#include "configurator/fuel/flightplanimport.h"

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace cli_options {

inline const cli::Option kOfpOption{
    "ofp", "FILE", QT_TRANSLATE_NOOP("cli", "a flight plan in SimBrief's XML format")};
inline const cli::Option kSimbriefOption{
    "simbrief", "USER",
    QT_TRANSLATE_NOOP("cli", "the latest flight plan of this SimBrief user name or pilot ID "
                             "(digits only), fetched (the service's address: "
                             "$VOLARO_SIMBRIEF_URL, else https://www.simbrief.com)")};

struct PlanSource {
    QString file;  // --ofp
    QString pilot; // --simbrief
    bool given() const { return !file.isEmpty() || !pilot.isEmpty(); }
    // "the flight plan FILE", "the latest flight plan of SimBrief user NAME".
    QString description() const;
};

// --ofp and --simbrief, for a command's option list.
std::vector<cli::Option> planSourceOptions();

// Whether the line names a plan (the plan names the aircraft then).
bool namesPlan(const cli::ParsedLine& line);

// Reads --ofp or --simbrief from `line`; an error text for the user, or nothing.
std::optional<QString> readPlanSource(const cli::ParsedLine& line, PlanSource& source);

// The plan of `source`, read for `aircraft` (null: the plan's own type); the
// error for the user when it cannot be had or used. Nothing is read when the
// source is empty. A fetch waits at most simbrief::kTimeLimit.
std::optional<QString> readPlan(const PlanSource& source, const AircraftType* aircraft,
                                std::optional<fuel::ImportedFlight>& imported);

} // namespace cli_options
