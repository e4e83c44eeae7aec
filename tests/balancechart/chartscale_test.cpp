#include "configurator/balancechart/chartscale.h"
#include "tests/balancechart/chartimage.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace chart_testing;
using balancechart::Axis;
using balancechart::scaleFor;

bool onStep(double value, double step) {
    return std::abs(value / step - std::round(value / step)) < 1e-9;
}

struct ScaleCase {
    const char* name;
    ChartData data;
};

std::vector<ScaleCase> scaleCases() {
    std::vector<ScaleCase> cases;
    cases.push_back({"sample flight", sampleFlight()});

    ChartData overweight = sampleFlight();
    overweight.takeoff = ChartPoint{241000, 27.2};
    overweight.fuelLine.front() = *overweight.takeoff;
    cases.push_back({"take-off above MTOW", overweight});

    ChartData pounds;
    pounds.unit = QStringLiteral("lb");
    pounds.zeroFuel = ChartPoint{352000, 24.0};
    pounds.takeoff = ChartPoint{483000, 26.5};
    pounds.landing = ChartPoint{381000, 25.1};
    pounds.maxZeroFuel = 370378;
    pounds.maxLanding = 396832;
    pounds.maxTakeoff = 507063;
    cases.push_back({"pounds", pounds});

    ChartData aft;
    aft.zeroFuel = ChartPoint{150000, 41.9};
    aft.maxTakeoff = 230000;
    cases.push_back({"one aft point, one limit", aft});

    ChartData envelope = sampleFlight();
    envelope.envelope = {{120000, 14}, {230000, 20}, {230000, 37}, {120000, 42}};
    cases.push_back({"envelope wider than the points", envelope});

    ChartData single;
    single.landing = ChartPoint{175000, 30};
    cases.push_back({"single point", single});

    ChartData limits;
    limits.maxZeroFuel = 168000;
    limits.maxTakeoff = 229975;
    cases.push_back({"limits only", limits});
    return cases;
}

TEST(BalanceChartScale, RangesAreRoundAndHoldEveryPointAndLimitInsideTheFrame) {
    for (const ScaleCase& test : scaleCases()) {
        for (const QRectF& area :
             {QRectF(0, 0, 640, 400), QRectF(68, 300, 460, 280), QRectF(0, 0, 1280, 900)}) {
            SCOPED_TRACE(test.name);
            SCOPED_TRACE(area.width());
            const auto scale = scaleFor(test.data, area);
            EXPECT_TRUE(area.contains(scale.plot));
            EXPECT_GT(scale.plot.width(), area.width() / 2);
            EXPECT_GT(scale.plot.height(), area.height() / 2);

            EXPECT_TRUE(onStep(scale.weight.low, scale.weight.step)) << scale.weight.low;
            EXPECT_TRUE(onStep(scale.weight.high, scale.weight.step)) << scale.weight.high;
            EXPECT_TRUE(onStep(scale.weight.step, 1000)) << scale.weight.step;
            EXPECT_TRUE(onStep(scale.cg.low, 5)) << scale.cg.low;
            EXPECT_TRUE(onStep(scale.cg.high, 5)) << scale.cg.high;
            EXPECT_GE(scale.cg.high - scale.cg.low, 15);
            for (const Axis& axis : {scale.weight, scale.cg}) {
                EXPECT_GE(axis.ticks().size(), 3u);
                EXPECT_LE(axis.ticks().size(), 20u);
            }

            // Inside with room: nothing of the data lies on the frame.
            const QRectF inside = scale.plot.adjusted(1, 1, -1, -1);
            std::vector<ChartPoint> points = test.data.fuelLine;
            points.insert(points.end(), test.data.envelope.begin(), test.data.envelope.end());
            for (const auto& point : {test.data.zeroFuel, test.data.takeoff, test.data.landing}) {
                if (point)
                    points.push_back(*point);
            }
            for (const ChartPoint& point : points)
                EXPECT_TRUE(inside.contains(scale.toPixel(point)))
                    << point.weight << " @ " << point.cgMac;
            for (const auto& limit : balancechart::limitLines(test.data)) {
                EXPECT_GT(scale.yOf(limit.weight), inside.top()) << limit.label().toStdString();
                EXPECT_LT(scale.yOf(limit.weight), inside.bottom()) << limit.label().toStdString();
            }
        }
    }
}

TEST(BalanceChartScale, HeavierIsHigherAndAftIsRight) {
    const auto scale = scaleFor(sampleFlight(), QRectF(0, 0, 640, 400));
    EXPECT_LT(scale.yOf(219000), scale.yOf(170000));
    EXPECT_GT(scale.xOf(30.5), scale.xOf(28.9));
    // Linear: equal steps of weight or CG are equal steps on the page.
    EXPECT_NEAR(scale.yOf(170000) - scale.yOf(180000), scale.yOf(210000) - scale.yOf(220000), 1e-9);
    EXPECT_NEAR(scale.xOf(21) - scale.xOf(20), scale.xOf(34) - scale.xOf(33), 1e-9);
    // The axis ends are the frame's edges.
    EXPECT_NEAR(scale.xOf(scale.cg.low), scale.plot.left(), 1e-9);
    EXPECT_NEAR(scale.xOf(scale.cg.high), scale.plot.right(), 1e-9);
    EXPECT_NEAR(scale.yOf(scale.weight.low), scale.plot.bottom(), 1e-9);
    EXPECT_NEAR(scale.yOf(scale.weight.high), scale.plot.top(), 1e-9);
}

TEST(BalanceChartScale, LimitLabelsCarryTheirWeight) {
    const auto limits = balancechart::limitLines(sampleFlight());
    ASSERT_EQ(limits.size(), 3u);
    EXPECT_EQ(limits[0].label(), QStringLiteral("MZFW 168000"));
    EXPECT_EQ(limits[1].label(), QStringLiteral("MLW 180000"));
    EXPECT_EQ(limits[2].label(), QStringLiteral("MTOW 229975"));
}

} // namespace
