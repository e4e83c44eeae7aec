#pragma once
// The chart's texts: the load sheet's family, sized in the painter's own
// units so that the chart reads alike on a screen, an image and a PDF page.

#include <QFont>
#include <QString>

class QPaintDevice;

namespace balancechart {

// The family at `size` units of `device` (its logical dots).
QFont chartFont(double size, bool bold, const QPaintDevice& device);

// The width of `text` at `size` units: the same on every device, so the
// layout can be planned before there is a painter.
double textWidth(const QString& text, double size, bool bold);

// Weight ticks in thousands ("180" under "Weight (1000 kg)"): six-digit
// labels crowd the axis and are misread by a power of ten more often.
QString weightTickLabel(double weight);
// In the language of the run when `translated`, else in English.
QString weightAxisTitle(const QString& unit, bool translated = false);

} // namespace balancechart
