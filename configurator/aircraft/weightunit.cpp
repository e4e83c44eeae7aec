/*
 * Converts whole weights between kilograms and the shown unit, and splits a total into whole
 * parts. toDisplayUnit and toKilograms use the float display factor in pounds, and
 * convertShownWeight the double factors used for aircraft.cfg. Every result passes through
 * truncated, so a NaN gives 0 and an out-of-range value saturates instead of being undefined.
 */
#include "configurator/aircraft/weightunit.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace weight {

// In kilograms the factor is exactly 1: the figure is the kilograms, also
// beyond the 2^24 a float holds exactly.
std::int32_t toDisplayUnit(std::int32_t kilograms, WeightUnit unit) {
    if (unit == WeightUnit::Kilograms)
        return kilograms;
    // A float product cut toward zero: 1 kg shows as 2.2045855 truncated to 2 lb.
    return truncated(static_cast<float>(kilograms) * displayFactor(unit));
}

std::int32_t toKilograms(std::int32_t shown, WeightUnit unit) {
    if (unit == WeightUnit::Kilograms)
        return shown;
    // Also cut toward zero: 10 lb is 10 / 2.2045855 = 4.536, so 4 kg, and those 4 kg show again as
    // 8.8, so 8 lb. A typed figure need not survive a round trip.
    return truncated(static_cast<float>(shown) / displayFactor(unit));
}

std::int32_t convertShownWeight(std::int32_t shown, WeightUnit to) {
    // Works in double precision and truncates: 1000 kg switched to lb is 2204.58, so 2204, and
    // switched back is 2204 x 0.4536 = 999.7, so 999.
    return truncated(shown *
                     (to == WeightUnit::Pounds ? kKilogramsToPoundsOnSave : kPoundsToKilograms));
}

std::vector<std::int32_t> apportioned(std::int32_t total, std::span<const double> exact) {
    std::vector<std::int32_t> parts;
    std::vector<double> fractions;
    std::int64_t sum = 0;
    for (const double value : exact) {
        // A NaN or infinite entry counts as whole 0 with fraction 0, so it gets a unit only by the
        // spreading below.
        const double whole = std::isfinite(value) ? std::floor(value) : 0.0;
        parts.push_back(truncated(whole));
        fractions.push_back(std::isfinite(value) ? value - whole : 0.0);
        sum += parts.back();
    }
    if (parts.empty())
        return parts;
    // Figures apart by more than one per part (never from one flight's
    // weights) are spread evenly first.
    const auto count = static_cast<std::int64_t>(parts.size());
    // Negative when the whole figures already exceed total; the 64-bit sum keeps this exact for
    // many large parts.
    const std::int64_t missing = total - sum;
    for (std::int32_t& part : parts)
        part = truncated(static_cast<double>(part) + static_cast<double>(missing / count));
    const std::int64_t rest = missing % count;
    std::vector<std::size_t> order(parts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Largest fractions first when units are missing, smallest first when some must be taken;
    // stable_sort keeps index order among equal fractions. Example: total 10 from {3.6, 3.3, 2.1}
    // gives {3, 3, 2}, so missing is 2 and rest is 2, and the first two get one each: {4, 4, 2}.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return rest > 0 ? fractions[a] > fractions[b] : fractions[a] < fractions[b];
    });
    // At most |rest| parts change, each by exactly one unit, and |rest| < count keeps every index
    // inside order.
    for (std::int64_t i = 0; i < (rest > 0 ? rest : -rest); ++i) {
        std::int32_t& part = parts[order[static_cast<std::size_t>(i)]];
        part = truncated(static_cast<double>(part) + (rest > 0 ? 1 : -1));
    }
    return parts;
}

} // namespace weight
