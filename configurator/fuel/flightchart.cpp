/*
 * Builds the chart data of one flight from its summary: the zero fuel, take-off and landing points
 * (weight in the shown unit against CG), the fuel line and both CG envelopes scaled from
 * kilograms, the known maxima, which points lie outside their CG limits, and the captions. A point
 * with no CG is left empty, so it is not drawn. Texts go through Qt's translator when
 * `translated`, else they stay in English.
 */
#include "configurator/fuel/flightchart.h"

#include "configurator/fuel/fuelunits.h"

#include <QCoreApplication>

namespace fuel {

balancechart::ChartData flightChart(const FlightSummary& summary, WeightUnit unit,
                                    bool translated) {
    balancechart::ChartData chart;
    chart.translated = translated;
    chart.unit = QLatin1String(unitSymbol(unit));
    const FlightLimits& limits = summary.limits;
    const FlightBalance& balance = summary.balance;
    // A point exists only when its CG is known. Its weight is the limits' figure, which is already
    // in the shown unit, so it is not scaled here.
    const auto point = [](std::int32_t weight, std::optional<double> cg) {
        return cg ? std::optional(balancechart::ChartPoint{static_cast<double>(weight), *cg})
                  : std::nullopt;
    };
    chart.zeroFuel = point(limits.zeroFuel, balance.zeroFuelCg);
    chart.takeoff = point(limits.takeoff, balance.takeoffCg);
    chart.landing = point(limits.landing, balance.landingCg);
    // The line is drawn, not read: the exact factor, no truncation.
    const double factor = weight::displayFactor(unit);
    // Fuel line weights are kilograms, so each is scaled by the display factor, unlike the three
    // points above.
    for (const BalancePoint& p : balance.fuelLine)
        chart.fuelLine.push_back({p.weightKg * factor, p.cgMac});
    const auto maximum = [](std::optional<std::int32_t> value) {
        return value ? std::optional<double>(*value) : std::nullopt;
    };
    chart.maxZeroFuel = maximum(limits.maxZeroFuel);
    chart.maxTakeoff = maximum(limits.maxTakeoff);
    chart.maxLanding = maximum(limits.maxLanding);
    const FlightCgLimits& cgLimits = summary.cgLimits;
    // Each pair ties a limit area to the vector it fills, so one loop scales both envelopes the
    // same way.
    for (const auto& [area, drawn] : {std::pair{&cgLimits.takeoffArea, &chart.envelope},
                                      std::pair{&cgLimits.landingArea, &chart.landingEnvelope}}) {
        for (const CgAreaPoint& p : *area)
            drawn->push_back({p.weightKg * factor, p.cgMac});
    }
    if (cgLimits.source)
        chart.limitsCaption = cgLimitsCaption(*cgLimits.source, translated);
    // A check that could not be made counts as within, so that point is not flagged.
    const auto outside = [](const std::optional<CgCheck>& check) {
        return check && !check->within();
    };
    chart.zeroFuelOutside = outside(cgLimits.zeroFuelCheck);
    chart.takeoffOutside = outside(cgLimits.takeoffCheck);
    chart.landingOutside = outside(cgLimits.landingCheck);
    // Set only when a reason is given. The translated form takes unavailableShown as %1; the
    // English form appends the raw unavailable text.
    if (!balance.unavailable.isEmpty()) {
        chart.unavailable =
            translated
                ? QCoreApplication::translate("FlightChart", "No take-off and landing CG: %1")
                      .arg(balance.unavailableShown)
                : QStringLiteral("No take-off and landing CG: ") + balance.unavailable;
    }
    return chart;
}

} // namespace fuel
