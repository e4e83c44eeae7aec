/*
 * Works out a flight's structural limits in the unit shown. Each maximum is the pilot's where
 * given, else the aircraft table's. Each weight is flagged when it is above its maximum, and the
 * underload is the least margin left under any known maximum, together with the limit that sets
 * it. It also maps each WeightLimit to its JSON key and load-sheet mark, and assembles the
 * translated warning for every maximum exceeded.
 */
#include "configurator/fuel/flightlimits.h"

#include "configurator/fuel/fuelunits.h"

#include <QCoreApplication>

namespace fuel {

// The table writes 0 for a maximum it does not know, so zero or less gives nothing rather than a
// limit of 0.
std::optional<std::int32_t> tableLimitShown(std::int32_t kilograms, WeightUnit unit) {
    if (kilograms <= 0)
        return std::nullopt;
    return toDisplayUnit(kilograms, unit);
}

std::optional<std::int32_t> maximumShown(const std::optional<PilotWeight>& pilot,
                                         std::int32_t tableKg, WeightUnit unit) {
    // The pilot's figure wins even when the table also has one.
    return pilot ? std::optional(pilot->inUnit(unit)) : tableLimitShown(tableKg, unit);
}

FlightLimits flightLimits(const AircraftType& type, std::int32_t zfwShown,
                          const FlightWeights& weights, WeightUnit unit, const PilotLimits& pilot) {
    FlightLimits limits;
    limits.zeroFuel = zfwShown;
    limits.takeoff = weights.takeoff;
    limits.landing = weights.landing;
    limits.maxZeroFuel = maximumShown(pilot.maxZeroFuel, type.maxZeroFuelKg, unit);
    limits.maxTakeoff = weights.maxTakeoff;
    limits.maxLanding = maximumShown(pilot.maxLanding, type.maxLandingKg, unit);
    // A weight equal to its maximum is not over, and a missing maximum never flags.
    limits.overZeroFuel = limits.maxZeroFuel && limits.zeroFuel > *limits.maxZeroFuel;
    limits.overTakeoff = limits.maxTakeoff && limits.takeoff > *limits.maxTakeoff;
    limits.overLanding = limits.maxLanding && limits.landing > *limits.maxLanding;

    // In the order a load sheet lists them; the first of equal margins sets it.
    const struct {
        WeightLimit limit;
        std::optional<std::int32_t> maximum;
        std::int32_t weight;
    } margins[] = {
        {WeightLimit::Takeoff, limits.maxTakeoff, limits.takeoff},
        {WeightLimit::ZeroFuel, limits.maxZeroFuel, limits.zeroFuel},
        {WeightLimit::Landing, limits.maxLanding, limits.landing},
    };
    // Example: MTOW 70000 and TOW 65000 leave 5000; MZFW 62000 and ZFW 58000 leave 4000; MLW 64000
    // and LW 61000 leave 3000. Landing is then the limit, with an underload of 3000. Limits
    // without a maximum are skipped, and if none is known both results stay empty.
    for (const auto& margin : margins) {
        if (!margin.maximum)
            continue;
        // The subtraction is done in 64 bits, so the difference of two 32-bit figures cannot
        // overflow before it is compared.
        const std::int64_t left = static_cast<std::int64_t>(*margin.maximum) - margin.weight;
        // The first known maximum always sets the result. Later ones replace it only when strictly
        // smaller, so on a tie the earlier limit in load-sheet order is kept.
        if (!limits.underload || left < *limits.underload) {
            limits.underload = static_cast<std::int32_t>(left);
            limits.limitedBy = margin.limit;
        }
    }
    return limits;
}

namespace {

// As the JSON names a limit, and as a load sheet marks it; by WeightLimit.
struct LimitNames {
    const char* key;
    const char* mark;
};
// The rows follow the WeightLimit enum order (Takeoff, ZeroFuel, Landing) because limitKey and
// limitMark index this array by the enum's value.
constexpr LimitNames kLimitNames[] = {
    {"takeoff", "TOW"},
    {"zero_fuel", "ZFW"},
    {"landing", "LAW"},
};

} // namespace

const char* limitKey(WeightLimit limit) {
    return kLimitNames[static_cast<int>(limit)].key;
}

const char* limitMark(WeightLimit limit) {
    return kLimitNames[static_cast<int>(limit)].mark;
}

QString limitsWarningText(const FlightLimits& limits, WeightUnit unit) {
    const QString symbol = QLatin1String(unitSymbol(unit));
    QString text;
    // `sentence` is the untranslated source text marked with QT_TRANSLATE_NOOP under the same
    // context, so translate() finds it. Its placeholders are %1 the weight, %2 the maximum and %3
    // the unit symbol.
    const auto exceeded = [&](bool over, const char* sentence, std::int32_t weight,
                              std::optional<std::int32_t> maximum) {
        if (!over)
            return;
        text += QCoreApplication::translate("FlightLimits", sentence)
                    .arg(weight)
                    .arg(maximum.value_or(0))
                    .arg(symbol);
    };
    exceeded(limits.overZeroFuel,
             QT_TRANSLATE_NOOP("FlightLimits", "The zero fuel weight of %1 %3 is above\n"
                                               "the maximum zero fuel weight of %2 %3 of this "
                                               "aircraft.\n"),
             limits.zeroFuel, limits.maxZeroFuel);
    exceeded(limits.overTakeoff,
             QT_TRANSLATE_NOOP("FlightLimits", "The take-off weight of %1 %3 is above\n"
                                               "the maximum take-off weight of %2 %3 of this "
                                               "aircraft.\n"),
             limits.takeoff, limits.maxTakeoff);
    exceeded(limits.overLanding,
             QT_TRANSLATE_NOOP("FlightLimits", "The landing weight of %1 %3 is above\n"
                                               "the maximum landing weight of %2 %3 of this "
                                               "aircraft.\n"),
             limits.landing, limits.maxLanding);
    // The closing advice is added only after at least one exceeded sentence.
    if (!text.isEmpty())
        text += QCoreApplication::translate("FlightLimits", "Reduce the payload or the fuel.");
    return text;
}

} // namespace fuel
