#pragma once
// The pilot's own limits of each type, for a type the aircraft table knows
// nothing of or a weight variant other than the table's: maximum zero fuel
// and landing weights and a forward and an aft CG limit. Kept per user in
// the tools' own settings (QSettings), never in the simulator's files; each
// figure replaces the table's, one left out keeps it.

#include "configurator/aircraft/aircrafttable.h"
#include "configurator/aircraft/weightunit.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class QSettings;

// A weight as the pilot gave it, in its own unit: shown again as given.
struct PilotWeight {
    std::int32_t value = 0;
    WeightUnit unit = WeightUnit::Kilograms;

    std::int32_t kilograms() const { return weight::toKilograms(value, unit); }
    std::int32_t inUnit(WeightUnit shown) const {
        return shown == unit ? value : weight::toDisplayUnit(kilograms(), shown);
    }
};

struct PilotLimits {
    std::optional<PilotWeight> maxZeroFuel, maxLanding;
    // % MAC, one decimal; both or neither.
    std::optional<double> cgForward, cgAft;

    bool any() const { return maxZeroFuel || maxLanding || cgForward || cgAft; }
    bool hasCg() const { return cgForward && cgAft; }
};

// The limits in force for a type: the pilot's where given, else the table's.
// Maxima in kg, 0: not known.
std::int32_t maxZeroFuelKg(const AircraftType& type, const PilotLimits& pilot);
std::int32_t maxLandingKg(const AircraftType& type, const PilotLimits& pilot);

// Reads and writes the pilot's limits in `settings`, one group per type.
class PilotLimitsStore {
public:
    explicit PilotLimitsStore(QSettings& settings)
        : settings_(settings) {}

    PilotLimits read(const AircraftType& type) const;
    // Replaces the type's limits by `limits` (none: as reset()); false, with
    // why in `error`, when the settings could not be written.
    bool write(const AircraftType& type, const PilotLimits& limits, QString* error = nullptr);
    bool reset(const AircraftType& type, QString* error = nullptr) {
        return write(type, {}, error);
    }

private:
    QSettings& settings_;
};

// The tools' own settings: the INI file $VOLARO_SETTINGS_FILE names when set
// (the tests use this), else the user's settings of the program (the
// registry on Windows, ~/.config/Volaro/configurator.conf on Linux).
std::unique_ptr<QSettings> openToolSettings();

// The pilot's limits of `type` as kept in the tools' own settings.
PilotLimits readPilotLimits(const AircraftType& type);

// Which figure of the pilot's is refused, and the range it must lie in (in
// the unit it was given in; % MAC for a CG limit).
enum class PilotFigure { MaxZeroFuel, MaxLanding, CgForward, CgAft };
struct PilotLimitsProblem {
    PilotFigure figure;
    double lowest = 0, highest = 0;
    QString why; // "below the MLW of 180000 kg", may be empty
};

// Checks `limits` (the pilot's, all weights in `unit`) for `type` whose
// file's maximum take-off weight is `maxTakeoffKg` (nothing: unknown): MZFW <
// MLW <= MTOW, taking the table's figure where the pilot gives none, and
// 0 <= forward < aft <= 100 % MAC. The first figure refused, or nothing.
std::optional<PilotLimitsProblem> checkPilotLimits(const AircraftType& type,
                                                   const PilotLimits& limits, WeightUnit unit,
                                                   std::optional<std::int32_t> maxTakeoffKg);
