#pragma once
// The balance chart of one flight: weight upward, CG (% MAC) across, the
// zero fuel, take-off and landing points, the CG as the fuel burns, the
// maximum weights and the CG limits at take-off and landing. Drawn once with QPainter for
// the window and for the printed load sheet alike.

#include "configurator/balancechart/chartdata.h"
#include "configurator/balancechart/chartscale.h"

#include <QColor>

class QPainter;

namespace balancechart {

// Draws the whole chart into `area` of `painter`, on any device (a screen at
// any pixel ratio, a PDF page, an image): white ground, dark ink, and every
// element told apart by line style and marker shape, so that it survives a
// greyscale printer. Text and pens scale with the area.
void drawBalanceChart(QPainter& painter, const QRectF& area, const ChartData& data);

enum class Mark { ZeroFuel, Takeoff, Landing };

// The fill of a point's marker (circle, square, triangle); nothing else in
// the chart is painted in it.
QColor markColor(Mark mark);

} // namespace balancechart
