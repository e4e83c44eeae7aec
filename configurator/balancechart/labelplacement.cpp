#include "configurator/balancechart/labelplacement.h"

#include <algorithm>
#include <limits>

namespace balancechart {

namespace {

constexpr Side kAllSides[] = {Side::Right,      Side::Left,       Side::Above,     Side::Below,
                              Side::AboveRight, Side::BelowRight, Side::AboveLeft, Side::BelowLeft};

QRectF boxAt(Side side, QPointF anchor, QSizeF size, double gap) {
    const double w = size.width(), h = size.height();
    const double diagonal = gap * 0.75;
    switch (side) {
    case Side::Right:
        return {anchor.x() + gap, anchor.y() - h / 2, w, h};
    case Side::Left:
        return {anchor.x() - gap - w, anchor.y() - h / 2, w, h};
    case Side::Above:
        return {anchor.x() - w / 2, anchor.y() - gap - h, w, h};
    case Side::Below:
        return {anchor.x() - w / 2, anchor.y() + gap, w, h};
    case Side::AboveRight:
        return {anchor.x() + diagonal, anchor.y() - diagonal - h, w, h};
    case Side::BelowRight:
        return {anchor.x() + diagonal, anchor.y() + diagonal, w, h};
    case Side::AboveLeft:
        return {anchor.x() - diagonal - w, anchor.y() - diagonal - h, w, h};
    case Side::BelowLeft:
        return {anchor.x() - diagonal - w, anchor.y() + diagonal, w, h};
    }
    return {};
}

double area(const QRectF& rect) {
    return rect.isValid() ? rect.width() * rect.height() : 0;
}

bool crosses(const QLineF& line, const QRectF& box) {
    if (box.contains(line.p1()) || box.contains(line.p2()))
        return true;
    const QLineF edges[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    for (const QLineF& edge : edges) {
        if (line.intersects(edge, nullptr) == QLineF::BoundedIntersection)
            return true;
    }
    return false;
}

} // namespace

std::vector<QRectF> placeLabels(const std::vector<LabelRequest>& labels, const QRectF& bounds,
                                const std::vector<QRectF>& markers,
                                const std::vector<QLineF>& lines, const std::vector<double>& limits,
                                double gap) {
    std::vector<QRectF> placed;
    for (const LabelRequest& label : labels) {
        std::vector<Side> sides = label.order;
        for (Side side : kAllSides) {
            if (std::find(sides.begin(), sides.end(), side) == sides.end())
                sides.push_back(side);
        }
        const double size = std::max(area(QRectF(QPointF(), label.size)), 1e-9);
        double best = std::numeric_limits<double>::infinity();
        QRectF chosen;
        for (std::size_t rank = 0; rank < sides.size(); ++rank) {
            const QRectF box = boxAt(sides[rank], label.anchor, label.size, gap);
            // Covering text or a marker is worst, then standing across a limit
            // from the point, leaving the plot, standing nearer another point,
            // crossing a limit, crossing a line; among equals the label's own
            // order decides.
            double cost = rank;
            for (const QRectF& other : placed)
                cost += 1000 * area(box.intersected(other)) / size;
            for (const QRectF& marker : markers)
                cost += 1000 * area(box.intersected(marker)) / size;
            cost += 400 * (size - area(box.intersected(bounds))) / size;
            for (const QLineF& line : lines)
                cost += crosses(line, box) ? 20 : 0;
            // A label nearer another point than its own names the wrong one.
            const double own = QLineF(box.center(), label.anchor).length();
            for (const QRectF& marker : markers) {
                if (marker.contains(label.anchor))
                    continue;
                if (QLineF(box.center(), marker.center()).length() < own)
                    cost += 60;
            }
            for (double y : limits) {
                if ((box.center().y() < y) != (label.anchor.y() < y))
                    cost += 600;
                else if (box.top() < y && box.bottom() > y)
                    cost += 40;
            }
            if (cost < best) {
                best = cost;
                chosen = box;
            }
        }
        placed.push_back(chosen);
    }
    return placed;
}

} // namespace balancechart
