#pragma once
// The payload options of `payload`, `fuel` and `loadsheet`, declared and
// read once so the same line means the same in each command:
// --aircraft --business --economy --forward --aft --target-zfw --unit.

#include "common/cli/commandsyntax.h"
#include "configurator/aircraft/aircrafttable.h"
#include "configurator/aircraft/weightunit.h"

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

class CLoadManager;
class QTextStream;
namespace fuel {
struct ImportedFlight;
}

namespace cli_options {

struct PayloadOptions {
    const AircraftType* aircraft = nullptr;
    std::optional<int> business, economy, forward, aft; // passengers, percent of the hold
    // Instead of the four above; in `unit`, checked against the aircraft's
    // empty weight once its file is read.
    std::optional<long long> targetZfw;
    WeightUnit unit = WeightUnit::Kilograms;
    // A flight plan whose payload is loaded before the figures above, which
    // win; --target-zfw replaces it. Without a passenger count in the plan
    // the file's payload stays, unless `planPayloadRequired`.
    const fuel::ImportedFlight* plan = nullptr;
    QString planName; // "the flight plan FILE", for messages
    bool planPayloadRequired = false;
};

// The group's options, read through these in every command. --aircraft and
// --unit are listed with the command's own help (PayloadGroup).
inline const cli::Option kAircraftOption{"aircraft", "TYPE", QString()};
inline const cli::Option kBusinessOption{"business", "N",
                                         QT_TRANSLATE_NOOP("cli", "passengers in business class")};
inline const cli::Option kEconomyOption{"economy", "N",
                                        QT_TRANSLATE_NOOP("cli", "passengers in economy class")};
inline const cli::Option kForwardOption{
    "forward", "PCT", QT_TRANSLATE_NOOP("cli", "forward cargo, percent of the hold")};
inline const cli::Option kAftOption{"aft", "PCT",
                                    QT_TRANSLATE_NOOP("cli", "aft cargo, percent of the hold")};
inline const cli::Option kTargetZfwOption{
    "target-zfw", "KG",
    QT_TRANSLATE_NOOP("cli", "instead of the four above: load to this zero fuel weight, in the "
                             "unit, passengers first, then cargo, never above it")};
inline const cli::Option kUnitOption{"unit", "kg|lb", QString()};

// How a command takes the group.
struct PayloadGroup {
    // Both marked QT_TRANSLATE_NOOP("cli", ...).
    const char* aircraftNote; // after the names in --aircraft's help: "(required)"
    const char* unitHelp;     // "unit of the weights shown (kg)"
    bool loads = true;        // the passenger and cargo options are there
};

// --aircraft, the load options when the group has them, then --unit.
std::vector<cli::Option> payloadOptions(const PayloadGroup& group);

// "[--business N] [--economy N] [--forward PCT] [--aft PCT]", for usages.
QString loadsUsage();

// Reads the group from `line`; an error text for the user, or nothing.
// `aircraftRequired`: a missing --aircraft is an error. The loads are read
// once the aircraft is known: here when --aircraft is given, else by
// readLoads once the command knows it.
std::optional<QString> readPayloadOptions(const cli::ParsedLine& line, bool aircraftRequired,
                                          PayloadOptions& options);

// Reads the passenger and cargo options for `options.aircraft` (set): from 0
// to its seats, from 0 to 100 %. An error text for the user, or nothing.
std::optional<QString> readLoads(const cli::ParsedLine& line, PayloadOptions& options);

// Applies the loads, or the target zero fuel weight, to `model` (loaded from
// its file) in `options`' unit and refreshes it. An error text for the user
// (a target the aircraft cannot weigh), the model untouched, or nothing.
std::optional<QString> applyPayloadOptions(const PayloadOptions& options, CLoadManager& model);

// Opens the aircraft's payload as the load manager does and applies the
// options: the model, or the exit status after the problem was told on `err`
// (no simulator folder, a file that cannot be read, the aircraft not
// installed, a target zero fuel weight out of its reach, a plan whose
// payload cannot be loaded).
// Whether the plan's payload is loaded by openPayload.
bool loadsPlanPayload(const PayloadOptions& options);

std::optional<int> openPayload(const PayloadOptions& options, CLoadManager& model,
                               const cli::CommandSyntax& syntax, QTextStream& err);

} // namespace cli_options
