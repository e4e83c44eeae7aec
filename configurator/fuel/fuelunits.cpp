#include "configurator/fuel/fuelunits.h"

#include "common/text/leadinginteger.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdio>
#include <limits>

namespace fuel {

QString tankText(std::int32_t kilograms, float fraction, WeightUnit unit) {
    char text[64];
    std::snprintf(text, sizeof text, "%d (%.1f%%)", toDisplayUnit(kilograms, unit),
                  static_cast<double>(fraction * 100.0f));
    return QString::fromLatin1(text);
}

std::int32_t leadingInteger(const QString& text) {
    // Digits, signs and "%d"'s white space are all the scan looks at.
    std::string head;
    for (const QChar c : text.left(98))
        head.push_back(c.isSpace()          ? ' '
                       : c.unicode() < 0x80 ? static_cast<char>(c.unicode())
                                            : '?');
    return text::scanDecimal(head, text::Overflow::Saturates).value_or(0);
}

QString tooShortForAltitudeText(const FuelPlanInput& input, const FuelPlan& plan) {
    const std::int32_t needed = weight::truncated(std::ceil(plan.climbDescentDistance));
    return QCoreApplication::translate("FuelUnits",
                                       "The flying distance of %1 NM is too short\n"
                                       "for a cruising altitude of %2 ft:\n"
                                       "the climb and the descent alone take about %3 NM.\n"
                                       "This fuel plan is not valid.")
        .arg(input.distance)
        .arg(input.altitude)
        .arg(needed);
}

} // namespace fuel
