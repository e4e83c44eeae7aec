#pragma once
// Beside which side of its marker each point's label goes: the sides of the
// labels together that overlap no other label or marker, keep each label
// nearer its own point than any other, stay in the plot and cross no line,
// each label's own order deciding among equals; else those that do the least
// of that, a label going a little farther out when no side is free. A
// label never goes across a limit line from its point: "ZFW" under the MZFW
// line would read as a zero fuel weight within the limit.

#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <vector>

namespace balancechart {

enum class Side { Right, Left, Above, Below, AboveRight, BelowRight, AboveLeft, BelowLeft };

struct LabelRequest {
    QPointF anchor;          // the marker's centre
    QSizeF size;             // of the label's box
    std::vector<Side> order; // the sides this label prefers, best first
};

// The labels' boxes, in the order asked, each `gap` clear of its anchor.
// `markers` and `lines` are what the labels should not cover; `limits` are
// the heights of the horizontal lines a label keeps on its point's side of.
std::vector<QRectF> placeLabels(const std::vector<LabelRequest>& labels, const QRectF& bounds,
                                const std::vector<QRectF>& markers,
                                const std::vector<QLineF>& lines, const std::vector<double>& limits,
                                double gap);

} // namespace balancechart
