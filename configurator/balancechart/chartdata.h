#pragma once
// What the balance chart shows: plain figures, no drawing. Weights in the
// unit the flight is planned in ("kg" or "lb"), centres of gravity in % MAC.

#include <QString>
#include <optional>
#include <vector>

namespace balancechart {

struct ChartPoint {
    double weight = 0;
    double cgMac = 0;
};

struct ChartData {
    QString unit;                                         // "kg" or "lb"
    std::optional<ChartPoint> zeroFuel, takeoff, landing; // "ZFW", "TOW", "LW"
    // The CG as the fuel burns: from take-off through landing down to zero fuel.
    std::vector<ChartPoint> fuelLine;
    std::optional<double> maxZeroFuel, maxLanding, maxTakeoff; // "MZFW", "MLW", "MTOW"
    // Closed polygons: the CG limits at take-off and at landing. Empty: none
    // drawn.
    std::vector<ChartPoint> envelope, landingEnvelope;
    // Where the limits come from, below the plot; empty: no limits.
    QString limitsCaption;
    // A point outside its CG limits is marked so.
    bool zeroFuelOutside = false, takeoffOutside = false, landingOutside = false;
    // Why the points are missing; shown across the plot when not empty.
    QString unavailable;
    // The chart's own texts (titles, legend, labels) in the language of the
    // run; else in English, as the load sheet prints them.
    bool translated = false;
};

} // namespace balancechart
