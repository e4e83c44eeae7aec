/*
 * Builds the CG limits in force for an aircraft and judges a flight's CGs against them. The limits
 * come from the pilot, else the manufacturer's charts, else the aircraft file. cgLimitsInForce
 * picks the source. flightCgLimits evaluates each limit line at the flight's weights, checks each
 * CG to a tenth of a per cent, and builds closed polygons for drawing. CgLimitLine::at
 * interpolates between corners and holds the end values beyond them, and cgLimitsWarningText turns
 * failed checks into sentences.
 */
#include "configurator/fuel/cglimits.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace fuel {
namespace {

// Tenths of a per cent, as a CG or a limit is shown.
long long tenths(double cgMac) {
    // Compares values as they are displayed: 27.44 and 27.36 both become 274, so a CG that shows
    // equal to its limit is judged within. A value that roundedToTenth rejects counts as 0.
    const auto shown = balance::roundedToTenth(cgMac);
    return shown ? std::llround(*shown * 10) : 0;
}

CgLimitLine lineOf(std::span<const CgCorner> corners) {
    return {std::vector<CgCorner>(corners.begin(), corners.end())};
}

// A single corner at 0 kg makes at() return cgMac for every weight.
CgLimitLine constantLine(double cgMac) {
    return {{CgCorner{0, cgMac}}};
}

// The area between `forward` and `aft` from `bottom` to `top` (kg), closed.
std::vector<CgAreaPoint> areaBetween(const CgLimitLine& forward, const CgLimitLine& aft,
                                     double bottom, double top) {
    // A range that is empty, reversed or NaN gives no area.
    if (!(top > bottom))
        return {};
    // The polygon needs a vertex at both ends and at every corner of either line strictly inside
    // the range, so its straight edges follow both lines exactly.
    std::vector<double> weights{bottom, top};
    for (const CgLimitLine* line : {&forward, &aft}) {
        for (const CgCorner& corner : line->corners) {
            if (corner.weightKg > bottom && corner.weightKg < top)
                weights.push_back(corner.weightKg);
        }
    }
    std::sort(weights.begin(), weights.end());
    // Removes duplicates, so a corner shared by both lines, or one lying on an end, gives a single
    // vertex.
    weights.erase(std::unique(weights.begin(), weights.end()), weights.end());
    std::vector<CgAreaPoint> area;
    // Goes up the forward line by ascending weight, then back down the aft line, which closes the
    // outline. For example, weights {40000, 60000} give (40000,fwd), (60000,fwd), (60000,aft),
    // (40000,aft).
    for (double w : weights)
        area.push_back({w, forward.at(w)});
    for (auto w = weights.rbegin(); w != weights.rend(); ++w)
        area.push_back({*w, aft.at(*w)});
    return area;
}

// An empty line gives 0, which then pulls the chart area's lower bound down to 0 in
// flightCgLimits.
double firstWeight(const CgLimitLine& line) {
    return line.corners.empty() ? 0 : line.corners.front().weightKg;
}
double lastWeight(const CgLimitLine& line) {
    return line.corners.empty() ? 0 : line.corners.back().weightKg;
}

std::optional<CgCheck> check(const std::optional<double>& cg, const std::optional<CgRange>& range) {
    // There is no verdict when the CG or the range is unknown, or when the CG cannot be rounded to
    // a tenth.
    if (!cg || !range || !balance::roundedToTenth(cg))
        return std::nullopt;
    return CgCheck{*cg, *range, judgeCg(*cg, *range)};
}

} // namespace

const char* cgLimitsSourceKey(CgLimitsSource source) {
    // AircraftFile falls through to the return after the switch, and that return also covers any
    // value outside the enum.
    switch (source) {
    case CgLimitsSource::Manufacturer:
        return "manufacturer";
    case CgLimitsSource::Pilot:
        return "pilot";
    case CgLimitsSource::AircraftFile:
        break;
    }
    return "aircraft file";
}

QString cgLimitsCaption(CgLimitsSource source, bool translated) {
    const char* caption = QT_TRANSLATE_NOOP("CgLimits", "CG limits of the aircraft file");
    switch (source) {
    case CgLimitsSource::Manufacturer:
        caption = QT_TRANSLATE_NOOP(
            "CgLimits", "CG limits from the manufacturer's airport-planning charts, approximate");
        break;
    case CgLimitsSource::Pilot:
        caption = QT_TRANSLATE_NOOP("CgLimits", "CG limits entered by the pilot");
        break;
    case CgLimitsSource::AircraftFile:
        break;
    }
    // QT_TRANSLATE_NOOP only marks the strings for extraction; the lookup happens here, under the
    // same context.
    return translated ? QCoreApplication::translate("CgLimits", caption)
                      : QString::fromLatin1(caption);
}

// For example, with corners (40000 kg, 20) and (60000 kg, 30), at(50000) gives a share of 0.5 and
// so 25, at(30000) gives 20, and at(70000) gives 30.
double CgLimitLine::at(double weightKg) const {
    if (corners.empty())
        return 0;
    // At or below the first corner, the first corner's value holds.
    if (weightKg <= corners.front().weightKg)
        return corners.front().cgMac;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const CgCorner& low = corners[i - 1];
        const CgCorner& high = corners[i];
        if (weightKg <= high.weightKg) {
            const double share = (weightKg - low.weightKg) / (high.weightKg - low.weightKg);
            return low.cgMac + (high.cgMac - low.cgMac) * share;
        }
    }
    // Above the last corner, the last corner's value holds.
    return corners.back().cgMac;
}

CgRange CgLimits::takeoffAt(double weightKg) const {
    return {forward.at(weightKg), aftTakeoff.at(weightKg)};
}

CgRange CgLimits::landingAt(double weightKg) const {
    return {forward.at(weightKg), aftLanding.at(weightKg)};
}

std::optional<CgRange> fileCgLimits(const balance::BalanceFile& file) {
    if (!file.cgForwardLimit || !file.cgAftLimit)
        return std::nullopt;
    // The file's values are scaled by 100 into % MAC.
    const CgRange range{*file.cgForwardLimit * 100, *file.cgAftLimit * 100};
    // The negated comparisons also reject NaN, and the 1e6 bound rejects infinities and absurd
    // magnitudes.
    if (!(range.forward < range.aft) || !(std::fabs(range.forward) < 1e6) ||
        !(std::fabs(range.aft) < 1e6))
        return std::nullopt;
    return range;
}

std::optional<CgLimits> cgLimitsInForce(const AircraftType& type, const PilotLimits& pilot,
                                        const std::optional<CgRange>& file) {
    CgLimits limits;
    // The pilot's limits win even when the table has charts. They are constant lines, with one aft
    // value serving both take-off and landing.
    if (pilot.hasCg()) {
        limits.source = CgLimitsSource::Pilot;
        limits.forward = constantLine(*pilot.cgForward);
        limits.aftTakeoff = limits.aftLanding = constantLine(*pilot.cgAft);
    } else if (type.cgLimits) {
        limits.source = CgLimitsSource::Manufacturer;
        limits.forward = lineOf(type.cgLimits->forward);
        limits.aftTakeoff = lineOf(type.cgLimits->aftTakeoff);
        limits.aftLanding = lineOf(type.cgLimits->aftLanding);
    } else if (file) {
        limits.source = CgLimitsSource::AircraftFile;
        limits.forward = constantLine(file->forward);
        limits.aftTakeoff = limits.aftLanding = constantLine(file->aft);
    } else {
        return std::nullopt;
    }
    return limits;
}

std::optional<CgRange> fileLimitsBeside(const std::optional<CgLimits>& inForce,
                                        const std::optional<CgRange>& file) {
    // The file's limits are shown only beside the manufacturer's charts; with the pilot's or the
    // file's own limits in force there is nothing to set them against.
    if (!inForce || !file || inForce->source != CgLimitsSource::Manufacturer)
        return std::nullopt;
    // The file's constant limits against the charts' outermost ones.
    const auto most = [](const CgLimitLine& line, bool aft) {
        // Starts from the first corner rather than 0, so the minimum and maximum are those of the
        // corners themselves.
        double value = line.corners.empty() ? 0 : line.corners.front().cgMac;
        for (const CgCorner& corner : line.corners)
            value = aft ? std::max(value, corner.cgMac) : std::min(value, corner.cgMac);
        return value;
    };
    const double forward = most(inForce->forward, false);
    // The most aft value is taken over both aft lines, take-off and landing.
    const double aft = std::max(most(inForce->aftTakeoff, true), most(inForce->aftLanding, true));
    // For example, if the charts' most forward value is 17.0 and the file's forward limit is 15.5,
    // the gap of 1.5 exceeds 1 and the file's limits are returned.
    if (std::fabs(file->forward - forward) > 1 || std::fabs(file->aft - aft) > 1)
        return file;
    return std::nullopt;
}

CgSide judgeCg(double cg, const CgRange& range) {
    // Both sides are compared in tenths. A CG of 38.94 against an aft limit of 38.9 is within,
    // while 38.96 shows as 39.0 and is aft of it.
    if (tenths(cg) < tenths(range.forward))
        return CgSide::ForwardOf;
    if (tenths(cg) > tenths(range.aft))
        return CgSide::AftOf;
    return CgSide::Within;
}

FlightCgLimits flightCgLimits(const std::optional<CgLimits>& limits,
                              const std::optional<CgRange>& fileBeside,
                              const FlightCgPoints& points, double maxTakeoffKg,
                              double maxLandingKg) {
    FlightCgLimits flight;
    // Set before the early return, so it is kept even when no limits are in force.
    flight.fileBeside = fileBeside;
    if (!limits)
        return flight;
    flight.source = limits->source;
    flight.takeoff = limits->takeoffAt(points.takeoffKg);
    flight.landing = limits->landingAt(points.landingKg);
    // Only constant limits give a zero fuel range. With the charts, zeroFuel stays empty, and so
    // does its check below.
    if (limits->holdAtEveryWeight())
        flight.zeroFuel = limits->takeoffAt(points.zeroFuelKg);
    flight.takeoffCheck = check(points.takeoffCg, flight.takeoff);
    flight.landingCheck = check(points.landingCg, flight.landing);
    flight.zeroFuelCheck = check(points.zeroFuelCg, flight.zeroFuel);

    double bottom = 0, takeoffTop = 0, landingTop = 0;
    if (limits->holdAtEveryWeight()) {
        // Constant limits have no ends of their own: from a little below the
        // flight's lowest weight up to its maxima.
        const double lowest = points.zeroFuelKg > 0 ? points.zeroFuelKg : points.landingKg;
        bottom = std::max(0.0, lowest * 0.9);
        // Without a known maximum, the take-off area ends 5 % above the take-off weight, and the
        // landing area falls back to the take-off top.
        takeoffTop = maxTakeoffKg > 0 ? maxTakeoffKg : points.takeoffKg * 1.05;
        landingTop = maxLandingKg > 0 ? maxLandingKg : takeoffTop;
    } else {
        // The charts' own ends: from their lowest corner to their heaviest.
        bottom = std::min({firstWeight(limits->forward), firstWeight(limits->aftTakeoff),
                           firstWeight(limits->aftLanding)});
        // The take-off area runs to the heavier end of the forward and take-off aft lines; the
        // landing area ends with the landing aft line.
        takeoffTop = std::max(lastWeight(limits->forward), lastWeight(limits->aftTakeoff));
        landingTop = lastWeight(limits->aftLanding);
    }
    flight.takeoffArea = areaBetween(limits->forward, limits->aftTakeoff, bottom, takeoffTop);
    flight.landingArea = areaBetween(limits->forward, limits->aftLanding, bottom, landingTop);
    return flight;
}

QString cgLimitText(double cgMac) {
    return QString::fromStdString(balance::percentMacText(cgMac));
}

QString cgLimitsWarningText(const FlightCgLimits& limits, bool translated) {
    // Whole sentences, each CG beyond each of its limits, for the translation.
    struct Sentences {
        const char* forward;
        const char* aft;
    };
    // A check that is missing or within gives an empty string, so it adds nothing to the sum.
    const auto line = [&](const std::optional<CgCheck>& check, const Sentences& sentences) {
        if (!check || check->within())
            return QString();
        const bool aft = check->side == CgSide::AftOf;
        const char* sentence = aft ? sentences.aft : sentences.forward;
        // %1 is the CG and %2 the limit it passes: the aft limit for an aft CG, the forward limit
        // otherwise.
        return (translated ? QCoreApplication::translate("CgLimits", sentence)
                           : QString::fromLatin1(sentence))
                   .arg(cgLimitText(check->cg),
                        cgLimitText(aft ? check->limits.aft : check->limits.forward)) +
               u'\n';
    };
    QString text =
        line(limits.zeroFuelCheck,
             {QT_TRANSLATE_NOOP("CgLimits", "ZFW CG %1 % MAC is forward of the limit %2 % MAC"),
              QT_TRANSLATE_NOOP("CgLimits", "ZFW CG %1 % MAC is aft of the limit %2 % MAC")}) +
        line(limits.takeoffCheck,
             {QT_TRANSLATE_NOOP("CgLimits",
                                "TOW CG %1 % MAC is forward of the take-off limit %2 % MAC"),
              QT_TRANSLATE_NOOP("CgLimits",
                                "TOW CG %1 % MAC is aft of the take-off limit %2 % MAC")}) +
        line(
            limits.landingCheck,
            {QT_TRANSLATE_NOOP("CgLimits",
                               "LW CG %1 % MAC is forward of the landing limit %2 % MAC"),
             QT_TRANSLATE_NOOP("CgLimits", "LW CG %1 % MAC is aft of the landing limit %2 % MAC")});
    // Only the last line's newline is dropped, so the lines stay separated and nothing trails.
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

} // namespace fuel
