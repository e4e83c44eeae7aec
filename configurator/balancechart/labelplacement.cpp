#include "configurator/balancechart/labelplacement.h"

#include <algorithm>
#include <cmath>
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

// How far `point` lies from `box` (0 inside it).
double distanceTo(const QRectF& box, QPointF point) {
    const double dx = std::max({box.left() - point.x(), 0.0, point.x() - box.right()});
    const double dy = std::max({box.top() - point.y(), 0.0, point.y() - box.bottom()});
    return std::hypot(dx, dy);
}

struct Candidate {
    QRectF box;
    double cost;
};

// Each side at the gap, then again a little farther out: between points too
// close for any side at the gap, a label still finds room of its own.
std::vector<Candidate> candidates(const LabelRequest& label, const QRectF& bounds,
                                  const std::vector<QRectF>& markers,
                                  const std::vector<QLineF>& lines,
                                  const std::vector<double>& limits, double gap) {
    std::vector<Side> sides = label.order;
    for (Side side : kAllSides) {
        if (std::find(sides.begin(), sides.end(), side) == sides.end())
            sides.push_back(side);
    }
    const double size = std::max(area(QRectF(QPointF(), label.size)), 1e-9);
    std::vector<Candidate> result;
    for (const double reach : {1.0, 2.2}) {
        for (std::size_t rank = 0; rank < sides.size(); ++rank) {
            const QRectF box = boxAt(sides[rank], label.anchor, label.size, gap * reach);
            // Covering text or a marker is worst, then standing beside
            // another point rather than its own, across a limit from the
            // point, leaving the plot, crossing a limit, crossing a line;
            // among equals the label's own order decides, then the nearer.
            double cost = rank + (reach > 1 ? 30 : 0);
            for (const QRectF& marker : markers)
                cost += 1000 * area(box.intersected(marker)) / size;
            cost += 400 * (size - area(box.intersected(bounds))) / size;
            for (const QLineF& line : lines)
                cost += crosses(line, box) ? 20 : 0;
            // A label nearer another point than its own names the wrong one.
            const double own = distanceTo(box, label.anchor);
            for (const QRectF& marker : markers) {
                if (marker.contains(label.anchor))
                    continue;
                if (distanceTo(box, marker.center()) <= own)
                    cost += 700;
            }
            for (double y : limits) {
                if ((box.center().y() < y) != (label.anchor.y() < y))
                    cost += 600;
                else if (box.top() < y && box.bottom() > y)
                    cost += 40;
            }
            result.push_back({box, cost});
        }
    }
    return result;
}

double overlapCost(const QRectF& a, const QRectF& b) {
    const double size = std::max(std::min(area(a), area(b)), 1e-9);
    return 1000 * area(a.intersected(b)) / size;
}

} // namespace

// The few labels of a chart are placed together: the best set of sides, not
// the best side of each in turn, which let the first label take the only
// room beside a point and sent the next one beside another point.
std::vector<QRectF> placeLabels(const std::vector<LabelRequest>& labels, const QRectF& bounds,
                                const std::vector<QRectF>& markers,
                                const std::vector<QLineF>& lines, const std::vector<double>& limits,
                                double gap) {
    std::vector<std::vector<Candidate>> options;
    for (const LabelRequest& label : labels)
        options.push_back(candidates(label, bounds, markers, lines, limits, gap));

    std::vector<std::size_t> choice(labels.size(), 0);
    std::vector<std::size_t> best = choice;
    double bestCost = std::numeric_limits<double>::infinity();
    // Depth first, each label against those placed before it; a branch
    // already dearer than the best set found is left.
    const auto search = [&](auto&& self, std::size_t index, double cost) -> void {
        if (cost >= bestCost)
            return;
        if (index == labels.size()) {
            bestCost = cost;
            best = choice;
            return;
        }
        for (std::size_t i = 0; i < options[index].size(); ++i) {
            double added = options[index][i].cost;
            for (std::size_t before = 0; before < index; ++before)
                added += overlapCost(options[index][i].box, options[before][choice[before]].box);
            choice[index] = i;
            self(self, index + 1, cost + added);
        }
    };
    constexpr std::size_t kSearched = 4; // labels placed together; more go one by one
    if (labels.size() <= kSearched) {
        search(search, 0, 0.0);
    } else {
        for (std::size_t index = 0; index < labels.size(); ++index) {
            double least = std::numeric_limits<double>::infinity();
            for (std::size_t i = 0; i < options[index].size(); ++i) {
                double cost = options[index][i].cost;
                for (std::size_t before = 0; before < index; ++before)
                    cost += overlapCost(options[index][i].box, options[before][best[before]].box);
                if (cost < least) {
                    least = cost;
                    best[index] = i;
                }
            }
        }
    }
    std::vector<QRectF> placed;
    for (std::size_t index = 0; index < labels.size(); ++index)
        placed.push_back(options[index][best[index]].box);
    return placed;
}

} // namespace balancechart
