/*
 * Reads, writes and checks the weight and CG limits a pilot enters per aircraft type, kept in a
 * settings group named after the type's designation. The zero fuel and landing getters prefer the
 * pilot's figure over the table's. Reading drops figures that are missing, not numbers, out of
 * range or an unusable CG pair. Writing replaces the whole group and reports a failed sync.
 * checkPilotLimits returns the first problem found, with its allowed range and a reason.
 */
#include "configurator/aircraft/pilotlimits.h"

#include <QSettings>
#include <cmath>

namespace {

// When this environment variable names a file, openToolSettings uses that INI file instead of the
// default settings.
constexpr char kSettingsFileEnv[] = "VOLARO_SETTINGS_FILE";

// Keys of a type's group, "limits/A330-200".
constexpr char kMaxZeroFuel[] = "max_zero_fuel_weight";
constexpr char kMaxLanding[] = "max_landing_weight";
constexpr char kUnit[] = "unit";
constexpr char kCgForward[] = "cg_forward_limit";
constexpr char kCgAft[] = "cg_aft_limit";
// Upper bound for any stored or entered weight, and the top of a range when no higher limit is
// known.
constexpr double kHighestWeight = 99999999;

QString groupOf(const AircraftType& type) {
    return QStringLiteral("limits/") + QLatin1String(type.designation);
}

// A figure kept in the settings; nothing when missing or not a number
// (a file edited by hand).
std::optional<double> number(const QSettings& settings, const char* key) {
    bool ok = false;
    // Read as text and parsed, so a hand-edited non-numeric value yields nothing rather than zero;
    // infinities and NaN are rejected too.
    const double value = settings.value(QLatin1String(key)).toString().toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace

std::int32_t maxZeroFuelKg(const AircraftType& type, const PilotLimits& pilot) {
    // The pilot's figure wins; otherwise the table's, which is 0 where none is known.
    return pilot.maxZeroFuel ? pilot.maxZeroFuel->kilograms() : type.maxZeroFuelKg;
}

std::int32_t maxLandingKg(const AircraftType& type, const PilotLimits& pilot) {
    return pilot.maxLanding ? pilot.maxLanding->kilograms() : type.maxLandingKg;
}

PilotLimits PilotLimitsStore::read(const AircraftType& type) const {
    PilotLimits limits;
    settings_.beginGroup(groupOf(type));
    // A missing or unknown unit symbol falls back to kilograms.
    const auto unit =
        weightUnitOfSymbol(settings_.value(QLatin1String(kUnit)).toString().toStdString())
            .value_or(WeightUnit::Kilograms);
    const auto weightOf = [&](const char* key) -> std::optional<PilotWeight> {
        const auto value = number(settings_, key);
        // Anything below 1 or above kHighestWeight counts as not given.
        if (!value || *value < 1 || *value > kHighestWeight)
            return std::nullopt;
        return PilotWeight{static_cast<std::int32_t>(*value), unit};
    };
    limits.maxZeroFuel = weightOf(kMaxZeroFuel);
    limits.maxLanding = weightOf(kMaxLanding);
    const auto forward = number(settings_, kCgForward);
    const auto aft = number(settings_, kCgAft);
    // A pair the tools would refuse counts as none.
    if (forward && aft && *forward >= 0 && *forward < *aft && *aft <= 100) {
        limits.cgForward = forward;
        limits.cgAft = aft;
    }
    settings_.endGroup();
    return limits;
}

bool PilotLimitsStore::write(const AircraftType& type, const PilotLimits& limits, QString* error) {
    // The old group goes first, so a figure left out of `limits` is removed from the file, and
    // limits with nothing set leave no group at all.
    settings_.remove(groupOf(type));
    if (limits.any()) {
        settings_.beginGroup(groupOf(type));
        // The unit written is the zero fuel weight's if given, else the landing weight's; a CG
        // pair alone writes no unit.
        const PilotWeight* any = limits.maxZeroFuel  ? &*limits.maxZeroFuel
                                 : limits.maxLanding ? &*limits.maxLanding
                                                     : nullptr;
        if (any)
            settings_.setValue(QLatin1String(kUnit), QLatin1String(unitSymbol(any->unit)));
        // Both weights in one unit, the first's.
        const auto put = [&](const char* key, const std::optional<PilotWeight>& weight) {
            // Whenever a weight is present, `any` took the first present one, so it is non-null
            // here.
            if (weight)
                settings_.setValue(QLatin1String(key), weight->inUnit(any->unit));
        };
        put(kMaxZeroFuel, limits.maxZeroFuel);
        put(kMaxLanding, limits.maxLanding);
        if (limits.hasCg()) {
            settings_.setValue(QLatin1String(kCgForward),
                               QString::number(*limits.cgForward, 'f', 1));
            settings_.setValue(QLatin1String(kCgAft), QString::number(*limits.cgAft, 'f', 1));
        }
        settings_.endGroup();
    }
    // sync writes the file now, so status() reflects this write.
    settings_.sync();
    if (settings_.status() != QSettings::NoError) {
        if (error)
            *error =
                QStringLiteral("the settings in %1 cannot be written").arg(settings_.fileName());
        return false;
    }
    return true;
}

std::unique_ptr<QSettings> openToolSettings() {
    const QString file = qEnvironmentVariable(kSettingsFileEnv);
    if (!file.isEmpty())
        return std::make_unique<QSettings>(file, QSettings::IniFormat);
    return std::make_unique<QSettings>();
}

PilotLimits readPilotLimits(const AircraftType& type) {
    const auto settings = openToolSettings();
    return PilotLimitsStore(*settings).read(type);
}

std::optional<PilotLimitsProblem> checkPilotLimits(const AircraftType& type,
                                                   const PilotLimits& limits, WeightUnit unit,
                                                   std::optional<std::int32_t> maxTakeoffKg) {
    const QString symbol = QLatin1String(unitSymbol(unit));
    // Table figures of 0 mean unknown and become nothing, so nothing is checked against them.
    const auto shown = [&](std::int32_t kilograms) {
        return kilograms > 0 ? std::optional<double>(weight::toDisplayUnit(kilograms, unit))
                             : std::nullopt;
    };
    const auto given = [&](const std::optional<PilotWeight>& weight) {
        return weight ? std::optional<double>(weight->inUnit(unit)) : std::nullopt;
    };
    // Each limit is the pilot's if given, else the table's, all in the display unit so that ranges
    // and messages match what is shown.
    const std::optional<double> mzfw =
        limits.maxZeroFuel ? given(limits.maxZeroFuel) : shown(type.maxZeroFuelKg);
    const std::optional<double> mlw =
        limits.maxLanding ? given(limits.maxLanding) : shown(type.maxLandingKg);
    const std::optional<double> mtow = maxTakeoffKg ? shown(*maxTakeoffKg) : std::nullopt;

    // The landing weight is checked only when the pilot entered it: from 1 up to the MTOW when
    // that is known.
    if (limits.maxLanding) {
        PilotLimitsProblem range{PilotFigure::MaxLanding, 1, kHighestWeight, {}};
        if (mtow) {
            range.highest = *mtow;
            range.why =
                QStringLiteral("at most the MTOW of %1 %2 in aircraft.cfg").arg(*mtow).arg(symbol);
        }
        if (*mlw < range.lowest || *mlw > range.highest)
            return range;
    }
    if (limits.maxZeroFuel) {
        PilotLimitsProblem range{PilotFigure::MaxZeroFuel, 1, kHighestWeight, {}};
        // The zero fuel weight must lie below the landing weight, or below the MTOW when there is
        // none; with an MLW of 180000 kg the highest allowed is 179999.
        const std::optional<double> above = mlw ? mlw : mtow;
        if (above) {
            range.highest = *above - 1;
            range.why = QStringLiteral("below the %1 of %2 %3")
                            .arg(mlw ? QStringLiteral("MLW") : QStringLiteral("MTOW"))
                            .arg(*above)
                            .arg(symbol);
        }
        if (*mzfw < range.lowest || *mzfw > range.highest)
            return range;
    } else if (limits.maxLanding && mzfw && *mlw <= *mzfw) {
        // Reached when only a landing weight was entered and the table has a zero fuel weight: an
        // MZFW of 168000 kg gives a range from 168001 up to the MTOW.
        return PilotLimitsProblem{PilotFigure::MaxLanding, *mzfw + 1, mtow.value_or(kHighestWeight),
                                  QStringLiteral("above the MZFW of %1 %2").arg(*mzfw).arg(symbol)};
    }

    if (limits.cgForward || limits.cgAft) {
        // CG limits come as a pair: a single one is reported against the missing one.
        if (!limits.cgAft)
            return PilotLimitsProblem{PilotFigure::CgAft, 0, 100,
                                      QStringLiteral("give both CG limits or neither")};
        if (!limits.cgForward)
            return PilotLimitsProblem{PilotFigure::CgForward, 0, 100,
                                      QStringLiteral("give both CG limits or neither")};
        if (!(*limits.cgAft >= 0 && *limits.cgAft <= 100))
            return PilotLimitsProblem{PilotFigure::CgAft, 0, 100, QStringLiteral("% MAC")};
        // Forward must lie below aft; the range offered ends 0.1 % MAC under aft, so an aft of
        // 38.0 gives 0 to 37.9.
        if (!(*limits.cgForward >= 0 && *limits.cgForward < *limits.cgAft))
            return PilotLimitsProblem{PilotFigure::CgForward, 0, std::max(0.0, *limits.cgAft - 0.1),
                                      QStringLiteral("% MAC, forward of the aft limit of %1")
                                          .arg(QString::number(*limits.cgAft, 'f', 1))};
    }
    return std::nullopt;
}
