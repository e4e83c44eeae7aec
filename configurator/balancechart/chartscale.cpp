/*
 * Lays out the chart's plot and axes from the data and the area alone, without a painter. scaleFor
 * derives em from the area and collects every drawable point, line and limit weight into extents.
 * It picks the weight axis for the plot's height, and then sets the left margin from the widest
 * resulting tick label. The right margin comes from the widest limit label, and the CG axis is
 * then picked for the width that remains. That order matters: the left margin depends on the
 * weight ticks, and the CG step depends on the final plot width.
 */
#include "configurator/balancechart/chartscale.h"
#include "configurator/balancechart/charttext.h"

#include <algorithm>
#include <cmath>

namespace balancechart {

namespace {

// Text size from the area: about 9 pt on a 16 x 10 cm printed chart, 13 px
// in a 640 x 400 window; never too small to read nor oversized when maximised.
double emFor(const QRectF& area) {
    // For example, a 640 × 400 area gives min(400/29, 640/44) = min(13.8, 14.5) = 13.8, which lies
    // inside the 5 to 17 clamp.
    return std::clamp(std::min(area.height() / 29.0, area.width() / 44.0), 5.0, 17.0);
}

// Margins around the plot, in em.
constexpr double kTop = 0.9;
constexpr double kTick = 0.35;
// Sums to 3.55 em: the tick, a gap, the label line, a gap, the title line, and a last gap.
constexpr double kBottom = kTick + 0.25 + 1.15 + 0.4 + 1.2 + 0.2; // ticks, labels, title
constexpr double kLeftTitle = 0.25 + 1.2 + 0.45;                  // edge, title, gap
constexpr double kLimitGap = 0.45;

// Weights shown in one chart: no less than this span (chart units), so a
// single point does not fill the height and tick labels stay whole thousands.
constexpr double kMinWeightSpan = 20000;
constexpr double kMinCgSpan = 15;
constexpr double kCgRounding = 5;

// Rounds up to 1, 2, 5 or 10 times a power of ten. For example, 8960 has magnitude 1000 and
// fraction 8.96, which gives 10000. The input must be positive; weightAxis always passes a span of
// at least 20000 divided by at most 10.
double niceStep(double raw) {
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double fraction = raw / magnitude;
    const double nice = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
    return nice * magnitude;
}

// The first value sets both bounds; later values only widen them.
struct Extent {
    double low = 0, high = 0;
    bool any = false;
    void add(double value) {
        low = any ? std::min(low, value) : value;
        high = any ? std::max(high, value) : value;
        any = true;
    }
};

void addPoint(Extent& weights, Extent& cgs, const ChartPoint& point) {
    if (!drawable(point))
        return;
    weights.add(point.weight);
    cgs.add(point.cgMac);
}

// With no weights the range is 0 to 100000. Otherwise each end gets 6 % padding, with at least
// 20000 in all. For example, weights 150000 to 230000, with a plot height of 300 and em 10, give a
// pad of 4800 and a target of 10 ticks. The step is then niceStep(8960) = 10000, and the axis runs
// from 140000 to 240000.
Axis weightAxis(const Extent& weights, double plotHeight, double em) {
    const double low = weights.any ? weights.low : 0;
    const double high = weights.any ? weights.high : 100000;
    const double span = high - low;
    double pad = span * 0.06;
    if (span + 2 * pad < kMinWeightSpan)
        pad = (kMinWeightSpan - span) / 2;
    const double target = std::clamp(std::floor(plotHeight / (2.6 * em)), 3.0, 10.0);
    Axis axis;
    axis.step = niceStep((span + 2 * pad) / target);
    axis.low = std::floor((low - pad) / axis.step) * axis.step;
    // No negative weights under a chart whose weights all are positive.
    if (low > 0 && axis.low < 0)
        axis.low = 0;
    axis.high = std::ceil((high + pad) / axis.step) * axis.step;
    return axis;
}

// With no points the range is 10 to 40. Otherwise the ends move 2 % MAC outward and round to
// fives. For example, CGs 22 to 27 give 20 to 30. That is under 15, and the points' middle (24.5)
// lies below the axis middle (25), so the low end moves first, giving 15 to 30.
Axis cgAxis(const Extent& cgs, double plotWidth, double em) {
    Axis axis;
    if (!cgs.any) {
        axis.low = 10;
        axis.high = 40;
    } else {
        axis.low = std::floor((cgs.low - 2) / kCgRounding) * kCgRounding;
        axis.high = std::ceil((cgs.high + 2) / kCgRounding) * kCgRounding;
        // Widen on the side the points lie nearer to, then on both.
        const bool lowFirst = (cgs.low + cgs.high) / 2 < (axis.low + axis.high) / 2;
        for (bool low = lowFirst; axis.high - axis.low < kMinCgSpan; low = !low)
            (low ? axis.low : axis.high) += low ? -kCgRounding : kCgRounding;
    }
    const double span = axis.high - axis.low;
    axis.step = 1;
    // Takes the first of 1, 5 and 10 that leaves 3.2 em between ticks, or stays at 10 if none
    // does.
    for (double step : {1.0, 5.0, 10.0}) {
        axis.step = step;
        if (plotWidth * step / span >= 3.2 * em)
            break;
    }
    // Still too tight, the step grows through niceStep by half again each time, as 10 → 20 → 50,
    // until the ticks fit or only two steps remain.
    while (plotWidth * axis.step / span < 3.2 * em && span / axis.step > 2)
        axis.step = niceStep(axis.step * 1.5);
    return axis;
}

} // namespace

std::vector<double> Axis::ticks() const {
    std::vector<double> values;
    if (!(step > 0) || !(high >= low))
        return values;
    // The 1e-9 tolerance keeps an end tick that sits exactly on low or high despite rounding
    // error. The count is capped at 1000.
    const double first = std::ceil(low / step - 1e-9);
    const double last = std::floor(high / step + 1e-9);
    for (double k = first; k <= last && values.size() < 1000; ++k)
        values.push_back(k * step);
    return values;
}

double ChartScale::xOf(double cgMac) const {
    return plot.left() + (cgMac - cg.low) / (cg.high - cg.low) * plot.width();
}

double ChartScale::yOf(double w) const {
    // Pixel y grows downward, so heavier weights are placed higher by subtracting from the plot's
    // bottom.
    return plot.bottom() - (w - weight.low) / (weight.high - weight.low) * plot.height();
}

bool drawableWeight(double weight) {
    return std::isfinite(weight) && std::abs(weight) <= 1e9;
}

bool drawable(ChartPoint point) {
    return drawableWeight(point.weight) && std::isfinite(point.cgMac) &&
           std::abs(point.cgMac) <= 1000;
}

QString LimitLine::label() const {
    return name + QLatin1Char(' ') + QString::number(std::llround(weight));
}

std::vector<LimitLine> limitLines(const ChartData& data) {
    std::vector<LimitLine> lines;
    const auto add = [&](const char* name, const std::optional<double>& weight) {
        if (weight && drawableWeight(*weight))
            lines.push_back({QString::fromLatin1(name), *weight});
    };
    add("MZFW", data.maxZeroFuel);
    add("MLW", data.maxLanding);
    add("MTOW", data.maxTakeoff);
    // The stable sort keeps limits of equal weight in the MZFW, MLW, MTOW order.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const LimitLine& a, const LimitLine& b) { return a.weight < b.weight; });
    return lines;
}

ChartScale scaleFor(const ChartData& data, const QRectF& area) {
    ChartScale scale;
    // An invalid area is swapped for a 1 × 1 box at its corner, so the layout is still defined.
    const QRectF box = area.isValid() ? area : QRectF(area.topLeft(), QSizeF(1, 1));
    scale.em = emFor(box);
    const double em = scale.em;

    Extent weights, cgs;
    for (const auto* point : {&data.zeroFuel, &data.takeoff, &data.landing}) {
        if (*point)
            addPoint(weights, cgs, **point);
    }
    for (const auto* line : {&data.fuelLine, &data.envelope, &data.landingEnvelope}) {
        for (const ChartPoint& point : *line)
            addPoint(weights, cgs, point);
    }
    const std::vector<LimitLine> limits = limitLines(data);
    // Limit weights widen only the weight range; they have no CG.
    for (const LimitLine& limit : limits)
        weights.add(limit.weight);

    const double top = box.top() + kTop * em;
    // The limits' caption takes a line of its own under the axis title.
    const double caption = data.limitsCaption.isEmpty() ? 0 : 1.25 * captionSize(em);
    // The bottom is kept at least one unit below the top, so the plot's height stays positive
    // however small the area is.
    const double bottom = std::max(top + 1, box.bottom() - kBottom * em - caption);
    scale.weight = weightAxis(weights, bottom - top, em);

    double labels = 0;
    for (double tick : scale.weight.ticks())
        labels = std::max(labels, textWidth(weightTickLabel(tick), em, false));
    // Made of the title, tick and gap em-margins plus the widest tick label, with 5 % slack.
    const double left = box.left() + (kLeftTitle + kTick + 0.3) * em + labels * 1.05;

    double right = em; // half of the last CG label
    for (const LimitLine& limit : limits)
        right = std::max(right, (kLimitGap + 0.3) * em + textWidth(limit.label(), 0.9 * em, true));
    right = box.right() - right * 1.05;

    scale.plot = QRectF(QPointF(left, top), QPointF(std::max(left + 1, right), bottom));
    scale.cg = cgAxis(cgs, scale.plot.width(), em);
    const double perPercent = scale.plot.width() / (scale.cg.high - scale.cg.low);
    // The minor grid needs a step above 1, at least 0.45 em per percent, and a range of at most
    // 200, which bounds how many lines drawGrid draws.
    scale.minorCgGrid =
        scale.cg.step > 1 && perPercent >= 0.45 * em && scale.cg.high - scale.cg.low <= 200;
    return scale;
}

} // namespace balancechart
