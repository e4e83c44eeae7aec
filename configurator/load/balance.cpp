/*
 * Reads the weight-and-balance and wing-geometry keys of an aircraft.cfg into a BalanceFile and
 * gives the centre of gravity in per cent of the mean aerodynamic chord. readBalanceFile collects
 * the values and leaves each one empty when it is missing or not a number. meanAerodynamicChord
 * turns the trapezoidal wing into a chord length and a leading-edge position, and cgPercentMac
 * sums the moments of the empty weight, the stations, the loads and any added masses. The rounding
 * and text helpers produce one-decimal figures through std::to_chars, so every place that shows
 * the figure shows the same digits.
 */
#include "configurator/load/balance.h"

#include "common/profile/profile.h"
#include "configurator/aircraft/cfgnumber.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace balance {
namespace {

constexpr std::string_view kWeightAndBalance = "WEIGHT_AND_BALANCE";
constexpr std::string_view kGeometry = "airplane_geometry";
constexpr std::string_view kStationPrefix = "station_load.";
constexpr std::string_view kFuel = "fuel";
// The capacity passed to profile::readString for each value read from the file.
constexpr int kReadCapacity = 99;

// N of "station_load.N" as the simulator writes the name ("%d", N >= 0);
// another spelling is a key it never looks up.
std::optional<int> stationNumber(std::string_view key) {
    // A key that is only the prefix, or shorter, carries no number.
    if (key.size() <= kStationPrefix.size())
        return std::nullopt;
    // The prefix matches with ASCII letters in either case, so "STATION_LOAD.3" gives 3.
    for (std::size_t i = 0; i < kStationPrefix.size(); ++i) {
        const char c = key[i];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != kStationPrefix[i])
            return std::nullopt;
    }
    const std::string_view digits = key.substr(kStationPrefix.size());
    // At most nine digits keep the number within an int. A leading zero, as in "07", is refused,
    // while "0" on its own is accepted.
    if (digits.size() > 9 || (digits.size() > 1 && digits.front() == '0'))
        return std::nullopt;
    int number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

std::optional<WingGeometry> readWing(std::string_view path) {
    const auto read = [&](const char* key) {
        return aircraftcfg::readNumber(kGeometry, key, path);
    };
    const auto area = read("wing_area");
    const auto span = read("wing_span");
    const auto root = read("wing_root_chord");
    const auto sweep = read("wing_sweep");
    const auto apex = read("wing_pos_apex_lon");
    // A wing is used only when all five keys are numbers.
    if (!area || !span || !root || !sweep || !apex)
        return std::nullopt;
    return WingGeometry{*area, *span, *root, *sweep, *apex};
}

} // namespace

const char* const kFuelTankNames[6] = {"LeftMain", "RightMain", "LeftAux",
                                       "RightAux", "Center1",   "Center2"};

std::optional<MeanChord> meanAerodynamicChord(const WingGeometry& wing) {
    // The negated comparisons also reject NaN values.
    if (!(wing.area > 0) || !(wing.span > 0) || !(wing.rootChord > 0) ||
        !(std::fabs(wing.sweepDegrees) < 90))
        return std::nullopt;
    // Mean geometric chord, area over span: 100 sq ft over a 20 ft span gives 5 ft.
    const double geometricChord = wing.area / wing.span;
    // A root chord the trapezoid cannot have (a negative tip) counts as the
    // mean geometric chord: a rectangular wing.
    const double root = wing.rootChord > 2 * geometricChord ? geometricChord : wing.rootChord;
    // The tip follows from the trapezoid's area: a 7 ft root with a 5 ft mean gives a 3 ft tip and
    // a taper of 3/7.
    const double tip = 2 * geometricChord - root;
    const double taper = tip / root;
    // Standard trapezoid MAC: with root 7 and taper 3/7 the length is 2/3 * 7 * 1.612 / 1.429,
    // about 5.27 ft. A rectangular wing (taper 1) gives the root chord itself.
    const double length = 2.0 / 3.0 * root * (1 + taper + taper * taper) / (1 + taper);
    // Spanwise distance of the MAC from the centreline: span 20 and taper 3/7 give 20/6 * 1.3,
    // about 4.33 ft; a rectangular wing gives span/4.
    const double spanwise = wing.span / 6 * (1 + 2 * taper) / (1 + taper);
    const double sweep = wing.sweepDegrees * std::numbers::pi / 180;
    // Positions grow forward, so sweep puts the MAC's leading edge behind the apex by its spanwise
    // distance times tan(sweep).
    const MeanChord chord{length, wing.apexLon - spanwise * std::tan(sweep)};
    // Guards against NaN or infinity coming from extreme input.
    if (!std::isfinite(chord.length) || !std::isfinite(chord.leadingEdge) || !(chord.length > 0))
        return std::nullopt;
    return chord;
}

BalanceFile readBalanceFile(std::string_view path) {
    BalanceFile file;
    file.wing = readWing(path);
    file.datum = aircraftcfg::readNumber(kWeightAndBalance, "reference_datum_position", path);
    const auto emptyWeight = aircraftcfg::readNumber(kWeightAndBalance, "empty_weight", path);
    const auto emptyCg =
        aircraftcfg::readNumber(kWeightAndBalance, "empty_weight_CG_position", path);
    // An empty mass needs both its weight and its CG position.
    if (emptyWeight && emptyCg)
        file.empty = Mass{*emptyWeight, *emptyCg};
    for (const std::string& key : profile::readKeys(kWeightAndBalance, path)) {
        const auto number = stationNumber(key);
        // Each number keeps a single entry: a later key with another spelling of the same number
        // is skipped.
        if (!number || file.stations.contains(*number))
            continue;
        // Read by its canonical name, as the simulator looks it up.
        const std::string value = profile::readString(
            kWeightAndBalance, std::string(kStationPrefix) + std::to_string(*number),
            profile::kUndefined, kReadCapacity, path);
        // The first two numbers of the value are taken as pounds and position: "2000, 10.5" gives
        // 2000 lb at 10.5 ft.
        const auto pounds = aircraftcfg::numberAt(value, 0);
        const auto position = aircraftcfg::numberAt(value, 1);
        // The station is kept even when unusable, so cgPercentMac fails unless a load of the same
        // number replaces it.
        file.stations[*number] =
            pounds && position ? std::optional<Mass>(Mass{*pounds, *position}) : std::nullopt;
    }
    file.cgForwardLimit = aircraftcfg::readNumber(kWeightAndBalance, "CG_forward_limit", path);
    file.cgAftLimit = aircraftcfg::readNumber(kWeightAndBalance, "CG_aft_limit", path);
    for (const char* name : kFuelTankNames) {
        const std::string value =
            profile::readString(kFuel, name, profile::kUndefined, kReadCapacity, path);
        // A tank is recorded only when its key exists; its value is empty when the first field is
        // not a number.
        if (value != profile::kUndefined)
            file.tankPositions[name] = aircraftcfg::numberAt(value, 0);
    }
    return file;
}

std::optional<double> cgPercentMac(const BalanceFile& file, const std::map<int, Mass>& loads) {
    // The same figure with no added masses.
    return cgPercentMac(file, loads, {});
}

std::optional<double> cgPercentMac(const BalanceFile& file, const std::map<int, Mass>& loads,
                                   const std::vector<Mass>& added) {
    if (!file.wing || !file.datum || !file.empty)
        return std::nullopt;
    const auto chord = meanAerodynamicChord(*file.wing);
    if (!chord)
        return std::nullopt;
    double weight = file.empty->pounds;
    double moment = file.empty->pounds * file.empty->position;
    const auto add = [&](const Mass& mass) {
        weight += mass.pounds;
        moment += mass.pounds * mass.position;
    };
    // Stations that a load replaces are skipped. Any other station without a usable mass makes the
    // whole figure unavailable.
    for (const auto& [number, station] : file.stations) {
        if (loads.contains(number))
            continue;
        if (!station)
            return std::nullopt;
        add(*station);
    }
    // Loads count even for numbers the file has no station for.
    for (const auto& [number, load] : loads)
        add(load);
    for (const Mass& mass : added)
        add(mass);
    // Also catches a NaN weight.
    if (!(weight > 0))
        return std::nullopt;
    // Moment over weight is measured from the datum; adding the datum's own position measures it
    // from the reference point, as the chord's leading edge is.
    const double cg = moment / weight + *file.datum;
    // Forward is positive, so a CG 1.3 ft behind a leading edge at 10 ft on a 5.2 ft chord gives
    // (10 - 8.7) / 5.2 * 100 = 25 %.
    const double percent = (chord->leadingEdge - cg) / chord->length * 100;
    if (!std::isfinite(percent))
        return std::nullopt;
    return percent;
}

std::string percentMacText(std::optional<double> percent) {
    // The value is rounded first, so the text and the rounded figure agree, and a value with no
    // figure gives "---".
    const auto shown = roundedToTenth(percent);
    if (!shown)
        return "---";
    // Large enough for any value below a million with one decimal.
    char text[32];
    const auto result =
        std::to_chars(text, text + sizeof text, *shown, std::chars_format::fixed, 1);
    return std::string(text, result.ptr);
}

std::string percentMacWithUnit(std::optional<double> percent) {
    // "---" stands alone, without the unit.
    return roundedToTenth(percent) ? percentMacText(percent) + " % MAC" : "---";
}

std::optional<double> roundedToTenth(std::optional<double> percent) {
    // Beyond a million per cent the file's figures describe no aircraft.
    if (!percent || !(std::fabs(*percent) < 1e6))
        return std::nullopt;
    // Rounded through its decimal text (not the user's locale), so the
    // window, the JSON and a printed sheet show one figure.
    char text[32];
    const auto written =
        std::to_chars(text, text + sizeof text, *percent, std::chars_format::fixed, 1);
    double value = 0;
    std::from_chars(text, written.ptr, value);
    // -0.04 prints as "-0.0" and reads back as negative zero, which compares equal to 0; the
    // assignment replaces it with positive zero.
    if (value == 0)
        value = 0; // no "-0.0"
    return value;
}

} // namespace balance
