#include "configurator/balancechart/balancechart.h"
#include "tests/balancechart/chartimage.h"

#include <QImage>
#include <QtMath>
#include <cmath>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

using namespace chart_testing;
using balancechart::Mark;
using balancechart::scaleFor;

struct Canvas {
    const char* name;
    QSize size;
    double pixelRatio;
    QRectF area; // empty: the whole image
};

// The screen at two pixel ratios, and a chart placed within a larger page.
const Canvas kCanvases[] = {
    {"window", {640, 400}, 1, {}},
    {"window at 2x", {640, 400}, 2, {}},
    {"small window", {480, 360}, 1, {}},
    {"box on a page", {595, 842}, 1, {68, 300, 460, 280}},
};

TEST(BalanceChart, MarkersSitWhereTheAxesPutThem) {
    const ChartData data = sampleFlight();
    for (const Canvas& canvas : kCanvases) {
        SCOPED_TRACE(canvas.name);
        const QImage image = render(data, canvas.size, canvas.pixelRatio, canvas.area);
        const QRectF area = canvas.area.isEmpty() ? QRectF(QPointF(), canvas.size) : canvas.area;
        const auto scale = scaleFor(data, area);
        const std::pair<Mark, ChartPoint> points[] = {{Mark::ZeroFuel, *data.zeroFuel},
                                                      {Mark::Takeoff, *data.takeoff},
                                                      {Mark::Landing, *data.landing}};
        for (const auto& [mark, point] : points) {
            const Blob blob = blobOf(image, balancechart::markColor(mark));
            const QPointF expected = scale.toPixel(point) * canvas.pixelRatio;
            EXPECT_GT(blob.pixels, 20 * canvas.pixelRatio * canvas.pixelRatio);
            EXPECT_NEAR(blob.centre.x(), expected.x(), canvas.pixelRatio);
            EXPECT_NEAR(blob.centre.y(), expected.y(), canvas.pixelRatio);
        }
    }
}

TEST(BalanceChart, UnusableFiguresDrawTheFrameAndNoMarker) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    ChartData empty;
    empty.unavailable = QStringLiteral("No CG: the payload is not the plan's.");
    ChartData notNumbers = empty;
    notNumbers.zeroFuel = ChartPoint{nan, 30};
    notNumbers.takeoff = ChartPoint{219000, inf};
    notNumbers.landing = ChartPoint{1e300, 30};
    notNumbers.fuelLine = {{nan, nan}, {inf, -inf}};
    notNumbers.envelope = {{nan, 20}, {180000, nan}, {0, 0}};
    notNumbers.maxTakeoff = inf;
    notNumbers.maxLanding = nan;
    ChartData limitsOnly = empty;
    limitsOnly.unit = QStringLiteral("lb");
    limitsOnly.maxZeroFuel = 370378;
    limitsOnly.maxTakeoff = 507063;
    const std::pair<const char*, ChartData> cases[] = {
        {"nothing", empty}, {"not numbers", notNumbers}, {"limits only", limitsOnly}};
    for (const auto& [name, data] : cases) {
        SCOPED_TRACE(name);
        const auto scale = scaleFor(data, QRectF(0, 0, 640, 400));
        for (double value : {scale.plot.left(), scale.plot.right(), scale.plot.top(),
                             scale.plot.bottom(), scale.weight.low, scale.weight.high,
                             scale.weight.step, scale.cg.low, scale.cg.high, scale.cg.step})
            ASSERT_TRUE(std::isfinite(value));
        EXPECT_GT(scale.weight.high, scale.weight.low);
        EXPECT_GT(scale.cg.high, scale.cg.low);

        const QImage image = render(data, {640, 400});
        for (Mark mark : {Mark::ZeroFuel, Mark::Takeoff, Mark::Landing})
            EXPECT_EQ(blobOf(image, balancechart::markColor(mark)).pixels, 0);
        // The frame's left edge (a thin antialiased line: the darkest pixel
        // of the three across it), and the note in the middle of the plot.
        const int edgeY = qRound(scale.plot.center().y());
        int darkest = 255;
        for (int x = qFloor(scale.plot.left()) - 1; x <= qCeil(scale.plot.left()) + 1; ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, edgeY)));
        EXPECT_LT(darkest, 100);
        int ink = 0;
        const QRect middle =
            QRectF(scale.plot.center() - QPointF(150, 12), QSizeF(300, 24)).toAlignedRect();
        for (int y = middle.top(); y <= middle.bottom(); ++y) {
            for (int x = middle.left(); x <= middle.right(); ++x)
                ink += qGray(image.pixel(x, y)) < 128;
        }
        EXPECT_GT(ink, 50) << "the reason is shown";
    }
}

TEST(BalanceChart, AreasWithoutRoomPaintNothingOrStayFinite) {
    const ChartData data = sampleFlight();
    for (const QRectF& area : {QRectF(0, 0, 0, 0), QRectF(10, 10, -5, 20)}) {
        QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::gray);
        QPainter painter(&image);
        balancechart::drawBalanceChart(painter, area, data);
        painter.end();
        EXPECT_EQ(image.pixel(10, 20), QColor(Qt::gray).rgb());
    }
    const auto tiny = scaleFor(data, QRectF(0, 0, 3, 2));
    EXPECT_TRUE(std::isfinite(tiny.toPixel(*data.takeoff).x()));
    EXPECT_TRUE(std::isfinite(tiny.toPixel(*data.takeoff).y()));
    render(data, {3, 2}); // must not fail
}

// Darkest grey within `radius` device pixels of `at`.
int darkestNear(const QImage& grey, QPointF at, int radius) {
    int darkest = 255;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p(qRound(at.x()) + dx, qRound(at.y()) + dy);
            if (grey.rect().contains(p))
                darkest = std::min(darkest, qGray(grey.pixel(p)));
        }
    }
    return darkest;
}

TEST(BalanceChart, GreyscaleKeepsEveryLineAndMarkerOffThePaper) {
    const ChartData data = sampleFlight();
    for (double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage grey =
            render(data, {640, 400}, ratio).convertToFormat(QImage::Format_Grayscale8);
        const auto scale = scaleFor(data, QRectF(0, 0, 640, 400));
        const auto device = [&](ChartPoint point) { return scale.toPixel(point) * ratio; };
        // Paper, between the grid lines, well away from any drawing.
        EXPECT_EQ(qGray(grey.pixel(device({225000, 22.5}).toPoint())), 255);
        for (const ChartPoint& point : {*data.zeroFuel, *data.takeoff, *data.landing})
            EXPECT_LT(qGray(grey.pixel(device(point).toPoint())), 140);
        // The fuel line between two of its points.
        EXPECT_LT(darkestNear(grey, device({212000, 29.05}), 1), 110);
        // Each limit line, over a stretch longer than one dash and its gap.
        for (double limit : {*data.maxZeroFuel, *data.maxLanding, *data.maxTakeoff}) {
            int dark = 0;
            for (double cg = 21; cg < 24; cg += 0.05)
                dark += darkestNear(grey, device({limit, cg}), 1) < 140;
            EXPECT_GT(dark, 10) << limit;
        }
    }
}

} // namespace
