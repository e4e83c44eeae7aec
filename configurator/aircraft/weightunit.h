#pragma once
// The unit weights are shown in, and every factor and conversion between
// kilograms and pounds. Inside the tools a weight is whole kilograms;
// aircraft.cfg holds whole pounds.

#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

enum class WeightUnit { Kilograms, Pounds };

// "kg" or "lb", as fields, commands and the load sheet write it.
constexpr const char* unitSymbol(WeightUnit unit) {
    return unit == WeightUnit::Pounds ? "lb" : "kg";
}

// The unit of "kg" or "lb"; nothing for any other text.
constexpr std::optional<WeightUnit> weightUnitOfSymbol(std::string_view symbol) {
    if (symbol == "kg")
        return WeightUnit::Kilograms;
    if (symbol == "lb")
        return WeightUnit::Pounds;
    return std::nullopt;
}

namespace weight {

// Every weight read from aircraft.cfg: pounds times this.
inline constexpr double kPoundsToKilograms = 0.4536;
// Every weight written to aircraft.cfg, and a shown weight switched to
// pounds: kilograms times this (2.204585537918871).
inline constexpr double kKilogramsToPoundsOnSave = 1.0 / kPoundsToKilograms;
// The unit factor while pounds are shown: the same factor held as a float
// (2.204585552215576), so a shown weight can differ from the written one in
// its last digit.
inline constexpr float kPoundsDisplayFactor = std::bit_cast<float>(std::uint32_t{0x400D17EE});

// The unit factor of `unit`: exactly 1 in kilograms.
constexpr float displayFactor(WeightUnit unit) {
    return unit == WeightUnit::Pounds ? kPoundsDisplayFactor : 1.0f;
}

// Toward zero, as a conversion to integer cuts, but defined for every value:
// beyond the 32-bit range it saturates, and NaN gives 0.
constexpr std::int32_t truncated(double value) {
    if (value != value)
        return 0;
    if (value >= 2147483647.0)
        return INT32_MAX;
    if (value <= -2147483648.0)
        return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

// Add 0.5, then truncate.
constexpr std::int32_t rounded(double value) {
    return truncated(value + 0.5);
}

// A kilogram figure as the windows show it in `unit`, truncated: in
// kilograms the kilograms, in pounds times the display factor, a float's
// product.
std::int32_t toDisplayUnit(std::int32_t kilograms, WeightUnit unit);
// A figure typed in `unit` as kilograms, truncated (divided by the display
// factor in pounds, a float's quotient).
std::int32_t toKilograms(std::int32_t shown, WeightUnit unit);
// A shown weight re-expressed after a unit switch to `to` (x 0.4536 to kg,
// x 2.204585537918871 to lb, double precision, truncated).
std::int32_t convertShownWeight(std::int32_t shown, WeightUnit to);

// Whole parts of `exact` that add up to `total`: each part's whole figure,
// then the units still missing (or in excess) given to (taken from) the parts
// with the largest (smallest) fractions, the first of equal ones first.
std::vector<std::int32_t> apportioned(std::int32_t total, std::span<const double> exact);

} // namespace weight
