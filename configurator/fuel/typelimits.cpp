#include "configurator/fuel/typelimits.h"

#include "configurator/fuel/flightlimits.h"
#include "configurator/load/loadmanager.h"

#include <QCoreApplication>

namespace fuel {

const char* limitSourceKey(LimitSource source) {
    switch (source) {
    case LimitSource::Manufacturer:
        return "manufacturer";
    case LimitSource::Pilot:
        return "pilot";
    case LimitSource::AircraftFile:
        break;
    }
    return "aircraft file";
}

TypeLimits typeLimits(const AircraftType& type, const CLoadManager* payload,
                      std::optional<double> maxGrossLb, const PilotLimits& pilot, WeightUnit unit) {
    TypeLimits limits;
    const auto sourced = [&](const std::optional<PilotWeight>& pilot,
                             std::int32_t tableKg) -> std::optional<SourcedWeight> {
        if (pilot)
            return SourcedWeight{pilot->inUnit(unit), LimitSource::Pilot};
        if (const auto shown = tableLimitShown(tableKg, unit))
            return SourcedWeight{*shown, LimitSource::Manufacturer};
        return std::nullopt;
    };
    limits.maxZeroFuel = sourced(pilot.maxZeroFuel, type.maxZeroFuelKg);
    limits.maxLanding = sourced(pilot.maxLanding, type.maxLandingKg);
    if (maxGrossLb)
        limits.maxTakeoff =
            SourcedWeight{fileWeightShown(*maxGrossLb, unit), LimitSource::AircraftFile};
    if (payload)
        limits.fileCg = fileCgLimits(payload->balanceFile());
    limits.cg = cgLimitsInForce(type, pilot, limits.fileCg);
    limits.fileBeside = fileLimitsBeside(limits.cg, limits.fileCg);
    return limits;
}

QString manufacturerWeightsSource() {
    return QCoreApplication::translate(
        "TypeLimits", "the manufacturer's A330 Airplane Characteristics for Airport "
                      "Planning (AC), Rev. 20, section 2-1-1 (weight variant WV020)");
}

QString manufacturerCgSource() {
    return QCoreApplication::translate("TypeLimits",
                                       "the manufacturer's airport-planning charts (same document, "
                                       "section 7-4-1, Landing Gear Loading on Pavement), read off "
                                       "to about 0.3 % MAC");
}

QString simulationOnlyText() {
    return QCoreApplication::translate("TypeLimits",
                                       "For simulation only: these figures are not for real-world "
                                       "operation.");
}

} // namespace fuel
