#pragma once
// Where the plot sits within the chart's area and how a weight and a CG map
// onto it. The ranges are round numbers that hold every point, line and
// limit given, with room to spare, so nothing is drawn on the frame.

#include "configurator/balancechart/chartdata.h"

#include <QPointF>
#include <QRectF>
#include <vector>

namespace balancechart {

// From `low` to `high`, a tick at every multiple of `step` between them.
struct Axis {
    double low = 0, high = 1, step = 1;
    std::vector<double> ticks() const;
};

struct ChartScale {
    QRectF plot;    // the framed plot, in the painter's coordinates
    double em = 10; // the text's size in the same units; pens and gaps follow it
    Axis weight;    // upward
    Axis cg;        // across, % MAC
    // Whether the minor 1 % MAC grid has room.
    bool minorCgGrid = false;

    double xOf(double cgMac) const;
    double yOf(double weight) const;
    QPointF toPixel(ChartPoint point) const { return {xOf(point.cgMac), yOf(point.weight)}; }
};

// Figures far outside any aircraft's (or not numbers at all) are left out:
// they would stretch the axes until nothing else can be read.
bool drawable(ChartPoint point);
bool drawableWeight(double weight);

// The limit lines given, lowest weight first.
struct LimitLine {
    QString name; // "MZFW", "MLW", "MTOW"
    double weight = 0;
    QString label() const; // "MTOW 229975"
};
std::vector<LimitLine> limitLines(const ChartData& data);

ChartScale scaleFor(const ChartData& data, const QRectF& area);

// The size of the limits' caption under the axis title, for `em`.
inline double captionSize(double em) {
    return 0.8 * em;
}

} // namespace balancechart
