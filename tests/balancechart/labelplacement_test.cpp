#include "configurator/balancechart/labelplacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using balancechart::LabelRequest;
using balancechart::placeLabels;
using balancechart::Side;

QRectF markerAt(QPointF at) {
    return {at.x() - 6, at.y() - 6, 12, 12};
}

double distance(const QRectF& box, QPointF point) {
    const double dx = std::max({box.left() - point.x(), 0.0, point.x() - box.right()});
    const double dy = std::max({box.top() - point.y(), 0.0, point.y() - box.bottom()});
    return std::hypot(dx, dy);
}

struct PlacementCase {
    const char* name;
    std::vector<QPointF> anchors;
};

TEST(BalanceChartLabels, LabelsOfClosePointsCoverNothingAndStandBesideTheirOwnPoint) {
    const QRectF plot(60, 10, 500, 320);
    const PlacementCase cases[] = {
        {"zero fuel and landing close", {{300, 60}, {330, 250}, {318, 236}}},
        {"all three close", {{300, 200}, {306, 212}, {296, 222}}},
        {"on one line", {{300, 200}, {300, 214}, {300, 228}}},
        {"at the right edge", {{556, 100}, {554, 116}, {552, 132}}},
        {"near the lower left corner", {{84, 306}, {90, 298}, {82, 290}}},
        {"landing just right of zero fuel", {{300, 60}, {300, 200}, {318, 196}}},
        {"landing just above zero fuel", {{300, 60}, {304, 200}, {300, 186}}},
    };
    for (const PlacementCase& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<LabelRequest> labels;
        std::vector<QRectF> markers;
        for (const QPointF& anchor : test.anchors) {
            labels.push_back({anchor, QSizeF(36, 16), {Side::Right, Side::Left}});
            markers.push_back(markerAt(anchor));
        }
        const std::vector<QRectF> boxes = placeLabels(labels, plot, markers, {}, {}, 8);
        ASSERT_EQ(boxes.size(), labels.size());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_TRUE(plot.contains(boxes[i])) << i;
            EXPECT_EQ(boxes[i].size(), labels[i].size);
            for (std::size_t j = 0; j < boxes.size(); ++j) {
                EXPECT_FALSE(boxes[i].intersects(markers[j])) << i << " covers marker " << j;
                if (j != i) {
                    EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " covers label " << j;
                    // Each label beside its own point, not another's.
                    EXPECT_LT(distance(boxes[i], test.anchors[i]),
                              distance(boxes[i], test.anchors[j]))
                        << i << " stands beside point " << j;
                }
            }
        }
    }
}

TEST(BalanceChartLabels, ALabelTakesItsFirstSideUnlessALineOrALimitIsThere) {
    const QRectF plot(0, 0, 400, 300);
    const LabelRequest label{{200, 150}, QSizeF(30, 14), {Side::Left, Side::Right}};
    const QRectF free = placeLabels({label}, plot, {}, {}, {}, 8).front();
    EXPECT_LT(free.right(), 200);
    const QLineF leftward(QPointF(100, 152), QPointF(190, 150));
    const QRectF moved = placeLabels({label}, plot, {}, {leftward}, {}, 8).front();
    EXPECT_GT(moved.left(), 200);
    // Just above a limit, a label that would rather go below stays above it.
    const LabelRequest above{{200, 150}, QSizeF(30, 14), {Side::Below, Side::BelowLeft}};
    EXPECT_GT(placeLabels({above}, plot, {}, {}, {}, 8).front().top(), 150);
    EXPECT_LT(placeLabels({above}, plot, {}, {}, {156}, 8).front().center().y(), 156);
}

} // namespace
