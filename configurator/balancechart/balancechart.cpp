/*
 * Paints one balance chart in layers onto any QPainter. drawBalanceChart first gets the plot
 * rectangle and axes from scaleFor and the sorted limit lines from limitLines. It then draws, in
 * order: the paper, the envelopes and grid clipped to the plot, the axes and titles, the limits
 * caption, the limit lines with their margin labels, the fuel line and point markers with placed
 * labels, and last the unavailable note. The helpers share no state; each sets its own pen, brush
 * and font before drawing, so their call order alone decides what lies over what.
 */
#include "configurator/balancechart/balancechart.h"
#include "configurator/balancechart/charttext.h"
#include "configurator/balancechart/labelplacement.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace balancechart {

namespace {

// Dark ink on white, and every element apart by its style as much as by its
// hue: a greyscale copy of the sheet is read as often as the colour one.
const QColor kPaper(Qt::white);
const QColor kInk(0x20, 0x20, 0x20);
const QColor kGrid(0xc4, 0xc4, 0xc4);
const QColor kMinorGrid(0xe8, 0xe8, 0xe8);
const QColor kFuelLine(0x1d, 0x3c, 0x78);
const QColor kLimit(0xa8, 0x1c, 0x1c);
// The take-off area filled light with a solid edge, the landing area
// hatched with a dashed one: apart in greyscale too, where they overlap.
const QColor kEnvelopeFill(0xe4, 0xeb, 0xf4);
const QColor kEnvelopeEdge(0x5a, 0x6e, 0x8a);
const QColor kLandingHatch(0x9a, 0xa6, 0xb8);
const QColor kOutside(0xc0, 0x10, 0x10);

// One point to draw: its marker shape, position, label text, the sides its label may take in order
// of preference, and whether it lies outside its CG limits.
struct PointMark {
    Mark mark;
    ChartPoint point;
    QString name;
    std::vector<Side> order;
    bool outside = false;
};

// A text of the chart in the language of the run when the chart is for a
// window; in English for the load sheet.
QString chartText(const ChartData& data, const char* text) {
    // Translated under the "BalanceChart" context, the same context the QT_TRANSLATE_NOOP markers
    // below use; otherwise the English literal is taken as Latin-1.
    return data.translated ? QCoreApplication::translate("BalanceChart", text)
                           : QString::fromLatin1(text);
}

// Take-off usually stands alone, high up; zero fuel and landing often sit
// close together below it, the one left of the fuel line, the other right.
std::vector<PointMark> pointMarks(const ChartData& data) {
    // Entries come in the order TOW, ZFW, LW, but an absent or undrawable point is skipped, so
    // there may be fewer than three; drawPoints pairs labels with marks by this vector's index.
    std::vector<PointMark> marks;
    const auto add = [&](Mark mark, const std::optional<ChartPoint>& point, const char* name,
                         const char* outsideName, bool outside, std::vector<Side> order) {
        // The outside flag only switches the label text; the marker shape and order stay the same.
        if (point && drawable(*point))
            marks.push_back({mark, *point, chartText(data, outside ? outsideName : name),
                             std::move(order), outside});
    };
    // A point outside its CG limits says so beside its name.
    add(Mark::Takeoff, data.takeoff, "TOW", QT_TRANSLATE_NOOP("BalanceChart", "TOW outside"),
        data.takeoffOutside, {Side::Right, Side::AboveRight, Side::Left});
    add(Mark::ZeroFuel, data.zeroFuel, "ZFW", QT_TRANSLATE_NOOP("BalanceChart", "ZFW outside"),
        data.zeroFuelOutside, {Side::Left, Side::BelowLeft, Side::Below});
    add(Mark::Landing, data.landing, "LW", QT_TRANSLATE_NOOP("BalanceChart", "LW outside"),
        data.landingOutside, {Side::Right, Side::AboveRight, Side::BelowRight});
    return marks;
}

// Undrawable points are dropped, not used to break the line, so the points on either side of one
// are joined directly.
QPolygonF polyline(const ChartScale& scale, const std::vector<ChartPoint>& points) {
    QPolygonF line;
    for (const ChartPoint& point : points) {
        if (drawable(point))
            line << scale.toPixel(point);
    }
    return line;
}

// Flat caps and mitre joins give square ends and sharp corners; the fuel line swaps in round ones.
QPen pen(const QColor& color, double width) {
    return QPen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

// Markers of equal area, so no point looks weightier than another.
void drawMarker(QPainter& painter, Mark mark, QPointF centre, double radius) {
    // A paper-coloured outline, 0.35 of the radius wide, separates each marker from the lines and
    // from any marker beneath it.
    painter.setPen(pen(kPaper, radius * 0.35));
    painter.setBrush(markColor(mark));
    switch (mark) {
    case Mark::ZeroFuel:
        painter.drawEllipse(centre, radius, radius);
        break;
    case Mark::Takeoff: {
        // For equal areas with a circle of radius r, the square's side is 2 × 0.886 r = 1.772 r,
        // and its area is 3.14 r², close to π r².
        const double half = radius * 0.886;
        painter.drawRect(QRectF(centre.x() - half, centre.y() - half, 2 * half, 2 * half));
        break;
    }
    case Mark::Landing: {
        // Centred on its centroid, pointing up.
        const double r = radius * 1.555;
        const double s = r * std::sqrt(3.0) / 2;
        painter.drawPolygon(QPolygonF({QPointF(centre.x(), centre.y() - r),
                                       QPointF(centre.x() + s, centre.y() + r / 2),
                                       QPointF(centre.x() - s, centre.y() + r / 2)}));
        break;
    }
    }
}

void drawGrid(QPainter& painter, const ChartScale& scale) {
    const QRectF& plot = scale.plot;
    const double em = scale.em;
    // The minor lines fall on each whole % MAC and are drawn first, so the major tick lines drawn
    // after them cover those that coincide.
    if (scale.minorCgGrid) {
        painter.setPen(pen(kMinorGrid, 0.06 * em));
        for (double cg = std::ceil(scale.cg.low); cg <= scale.cg.high; ++cg)
            painter.drawLine(QPointF(scale.xOf(cg), plot.top()),
                             QPointF(scale.xOf(cg), plot.bottom()));
    }
    painter.setPen(pen(kGrid, 0.07 * em));
    for (double cg : scale.cg.ticks())
        painter.drawLine(QPointF(scale.xOf(cg), plot.top()), QPointF(scale.xOf(cg), plot.bottom()));
    for (double weight : scale.weight.ticks())
        painter.drawLine(QPointF(plot.left(), scale.yOf(weight)),
                         QPointF(plot.right(), scale.yOf(weight)));
}

// Frames the plot, draws outward ticks with their labels, and adds both axis titles. The space
// these need on the left and below is the margin that scaleFor reserved, using the same em
// multiples.
void drawAxes(QPainter& painter, const ChartScale& scale, const QRectF& area,
              const ChartData& data) {
    const QRectF& plot = scale.plot;
    const double em = scale.em;
    const double tick = 0.35 * em;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen(kInk, 0.1 * em));
    painter.drawRect(plot);
    painter.setFont(chartFont(em, false, *painter.device()));
    const double line = 1.2 * em;
    for (double weight : scale.weight.ticks()) {
        const double y = scale.yOf(weight);
        painter.drawLine(QPointF(plot.left() - tick, y), QPointF(plot.left(), y));
        // The label box runs from the area's left edge to 0.3 em short of the tick. Its labels are
        // right-aligned, so they end flush against the ticks whatever their width.
        const QRectF box(area.left(), y - line / 2, plot.left() - tick - 0.3 * em - area.left(),
                         line);
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, weightTickLabel(weight));
    }
    for (double cg : scale.cg.ticks()) {
        const double x = scale.xOf(cg);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + tick));
        const QRectF box(x - 3 * em, plot.bottom() + tick + 0.2 * em, 6 * em, line);
        // Shown rounded to whole % MAC.
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, QString::number(std::llround(cg)));
    }
    painter.setFont(chartFont(em, true, *painter.device()));
    // Placed below the tick, a gap, and the tick-label line; this stack is what kBottom in
    // chartscale.cpp adds up.
    const QRectF cgTitle(plot.left() - 4 * em, plot.bottom() + tick + 0.25 * em + line + 0.35 * em,
                         plot.width() + 8 * em, line);
    painter.drawText(cgTitle, Qt::AlignHCenter | Qt::AlignTop,
                     chartText(data, QT_TRANSLATE_NOOP("BalanceChart", "CG (% MAC)")));
    painter.save();
    // After translating to the left margin at the plot's mid-height and rotating by −90°, x runs
    // up the plot and y runs right. A box centred on x = 0 then centres the title on the plot's
    // height, and it reads bottom to top.
    painter.translate(area.left() + 0.25 * em, plot.center().y());
    painter.rotate(-90);
    const QRectF weightTitle(-plot.height() / 2 - 4 * em, 0, plot.height() + 8 * em, line);
    painter.drawText(weightTitle, Qt::AlignHCenter | Qt::AlignTop,
                     weightAxisTitle(data.unit, data.translated));
    painter.restore();
}

QBrush landingHatch(double em) {
    // A brush's pattern is in device pixels: drawn once at the chart's scale.
    const int step = std::max(4, static_cast<int>(std::lround(0.55 * em)));
    QImage tile(step, step, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    QPainter hatch(&tile);
    hatch.setRenderHint(QPainter::Antialiasing);
    hatch.setPen(QPen(kLandingHatch, std::max(1.0, 0.08 * em)));
    hatch.drawLine(QPointF(0, step), QPointF(step, 0));
    // The two short corner strokes add back the parts of the wide diagonal that fall beyond the
    // tile's top-left and bottom-right corners, so the stripes join without a notch where the
    // tiles meet.
    hatch.drawLine(QPointF(-1, 1), QPointF(1, -1));
    hatch.drawLine(QPointF(step - 1, step + 1), QPointF(step + 1, step - 1));
    hatch.end();
    return QBrush(tile);
}

// Both fills come before both edges, so neither area's fill covers the other's outline. The
// take-off fill lies under the landing hatch, so where the two overlap both stay visible. An area
// needs at least three drawable points to be drawn at all.
void drawEnvelopes(QPainter& painter, const ChartScale& scale, const ChartData& data) {
    const QPolygonF takeoff = polyline(scale, data.envelope);
    const QPolygonF landing = polyline(scale, data.landingEnvelope);
    if (takeoff.size() >= 3) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kEnvelopeFill);
        painter.drawPolygon(takeoff);
    }
    if (landing.size() >= 3) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(landingHatch(scale.em));
        painter.drawPolygon(landing);
    }
    if (takeoff.size() >= 3) {
        painter.setPen(pen(kEnvelopeEdge, 0.12 * scale.em));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(takeoff);
    }
    if (landing.size() >= 3) {
        QPen dashed = pen(kEnvelopeEdge, 0.12 * scale.em);
        // Dashed against the take-off area's solid edge; with the hatch, this tells the two apart
        // in greyscale.
        dashed.setDashPattern({4, 3});
        painter.setPen(dashed);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(landing);
    }
}

// Below the axis title: a swatch for each area and where the limits come from.
void drawLimitsCaption(QPainter& painter, const ChartScale& scale, const QRectF& area,
                       const ChartData& data) {
    // Returns before drawing swatches when there is no caption text. scaleFor reserves the line at
    // the bottom of the area only in that same case.
    if (data.limitsCaption.isEmpty())
        return;
    const double em = scale.em;
    const double size = captionSize(em);
    const double height = 1.2 * size;
    const double y = area.bottom() - height;
    double x = area.left() + 0.25 * em;
    painter.setFont(chartFont(size, false, *painter.device()));
    // The lambda advances the captured x past each swatch and name, so the next swatch and then
    // the caption text start where the last one ended.
    const auto swatch = [&](const QBrush& brush, bool dashed, const QString& name) {
        const QRectF box(x, y + 0.15 * size, 1.6 * size, 0.9 * size);
        painter.setPen(Qt::NoPen);
        painter.setBrush(brush);
        painter.drawRect(box);
        // Each swatch repeats its area's fill and edge style, so the legend reads the same way as
        // the plot.
        QPen edge = pen(kEnvelopeEdge, 0.1 * em);
        if (dashed)
            edge.setDashPattern({3, 2});
        painter.setPen(edge);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        x = box.right() + 0.35 * size;
        painter.setPen(kInk);
        const double width = textWidth(name, size, false) * 1.05;
        painter.drawText(QRectF(x, y, width, height), Qt::AlignLeft | Qt::AlignVCenter, name);
        x += width + 0.9 * size;
    };
    if (data.envelope.size() >= 3)
        swatch(QBrush(kEnvelopeFill), false,
               chartText(data, QT_TRANSLATE_NOOP("BalanceChart", "take-off")));
    if (data.landingEnvelope.size() >= 3)
        swatch(landingHatch(em), true,
               chartText(data, QT_TRANSLATE_NOOP("BalanceChart", "landing")));
    painter.setPen(kInk);
    // The width is kept at zero or above, for when the swatches already reach past the area's
    // right edge.
    painter.drawText(QRectF(x, y, std::max(0.0, area.right() - x), height),
                     Qt::AlignLeft | Qt::AlignVCenter, data.limitsCaption);
}

// Draws each limit weight as a dashed line across the plot, then its label in the right-hand
// margin.
void drawLimits(QPainter& painter, const ChartScale& scale, const QRectF& area,
                const std::vector<LimitLine>& limits) {
    const QRectF& plot = scale.plot;
    const double em = scale.em;
    QPen dashed = pen(kLimit, 0.14 * em);
    dashed.setDashPattern({6, 3});
    painter.setBrush(Qt::NoBrush);
    for (const LimitLine& limit : limits) {
        // On paper first: a grid line under the gaps would join the dashes.
        const double y = scale.yOf(limit.weight);
        painter.setPen(pen(kPaper, 0.14 * em));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(dashed);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    // Labels in the right margin, moved apart where two limits lie close;
    // a short leader then ties each to its line.
    const double size = 0.9 * em;
    const double height = 1.15 * size;
    std::vector<double> centres;
    for (const LimitLine& limit : limits)
        centres.push_back(scale.yOf(limit.weight));
    // limitLines sorts lowest weight first, so each centre lies higher (a smaller y) than the one
    // before. Every label is pushed up to at least one label height above the previous one. For
    // example, with a height of 12 and centres at 300 and 295, the second becomes min(295, 288) =
    // 288.
    for (std::size_t i = 1; i < centres.size(); ++i)
        centres[i] = std::min(centres[i], centres[i - 1] - height);
    // If that pushes the top label above the area, it is pinned just inside. The backward pass
    // then moves the lower labels down, so each stays a full height below the one above it.
    if (!centres.empty() && centres.back() - height / 2 < area.top()) {
        centres.back() = area.top() + height / 2;
        for (std::size_t i = centres.size() - 1; i-- > 0;)
            centres[i] = std::max(centres[i], centres[i + 1] + height);
    }
    painter.setFont(chartFont(size, true, *painter.device()));
    const double x = plot.right() + 0.45 * em;
    for (std::size_t i = 0; i < limits.size(); ++i) {
        const double y = scale.yOf(limits[i].weight);
        painter.setPen(pen(kLimit, 0.08 * em));
        // A slanted leader is drawn only when the label moved by more than half a unit; otherwise
        // the leader is a straight stub level with the line.
        if (std::abs(centres[i] - y) > 0.5)
            painter.drawLine(QPointF(plot.right(), y), QPointF(x - 0.1 * em, centres[i]));
        else
            painter.drawLine(QPointF(plot.right(), y), QPointF(x - 0.1 * em, y));
        // The box reaches to the area's right edge; scaleFor sized the right margin to the widest
        // limit label.
        const QRectF box(x, centres[i] - height / 2, area.right() - x, height);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, limits[i].label());
    }
}

// Gives one segment per consecutive pair of points, plus a closing segment when `closed` and there
// are more than two points. An empty or one-point polygon gives no segments.
std::vector<QLineF> linesOf(const QPolygonF& polygon, bool closed) {
    std::vector<QLineF> lines;
    for (int i = 1; i < polygon.size(); ++i)
        lines.emplace_back(polygon[i - 1], polygon[i]);
    if (closed && polygon.size() > 2)
        lines.emplace_back(polygon.back(), polygon.front());
    return lines;
}

// Draws the fuel line, then the point markers and their labels. Labels are positioned by
// placeLabels, which is handed the markers, the fuel and envelope edges, and the limit heights as
// the things around them.
void drawPoints(QPainter& painter, const ChartScale& scale, const ChartData& data,
                const std::vector<LimitLine>& limits) {
    const double em = scale.em;
    const QPolygonF fuel = polyline(scale, data.fuelLine);
    if (fuel.size() > 1) {
        QPen line = pen(kFuelLine, 0.2 * em);
        line.setJoinStyle(Qt::RoundJoin);
        line.setCapStyle(Qt::RoundCap);
        painter.setPen(line);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(fuel);
    }

    const std::vector<PointMark> marks = pointMarks(data);
    const double radius = 0.5 * em;
    std::vector<QRectF> markers;
    std::vector<LabelRequest> requests;
    const double size = em;
    for (const PointMark& mark : marks) {
        const QPointF at = scale.toPixel(mark.point);
        // Each marker's box is 2.6 radii square, somewhat wider than the outside ring of 2.9 radii
        // diameter.
        markers.emplace_back(at.x() - 1.3 * radius, at.y() - 1.3 * radius, 2.6 * radius,
                             2.6 * radius);
        requests.push_back(
            {at, QSizeF(textWidth(mark.name, size, true) * 1.05 + 0.4 * em, 1.1 * em), mark.order});
    }
    std::vector<QLineF> lines = linesOf(fuel, false);
    for (const auto* envelope : {&data.envelope, &data.landingEnvelope}) {
        for (const QLineF& edge : linesOf(polyline(scale, *envelope), true))
            lines.push_back(edge);
    }
    std::vector<double> limitHeights;
    for (const LimitLine& limit : limits)
        limitHeights.push_back(scale.yOf(limit.weight));
    const std::vector<QRectF> boxes =
        placeLabels(requests, scale.plot, markers, lines, limitHeights, radius * 1.6 + 0.1 * em);

    for (const PointMark& mark : marks) {
        const QPointF at = scale.toPixel(mark.point);
        // The ring is drawn before its marker, so the marker's paper outline sits over the ring
        // and not the other way round.
        if (mark.outside) {
            // A heavy ring round the marker: outside at a glance, in grey too.
            painter.setPen(pen(kOutside, 0.22 * em));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(at, 1.45 * radius, 1.45 * radius);
        }
        drawMarker(painter, mark.mark, at, radius);
    }
    // Labels are drawn only after every marker, so no marker is painted over a label.
    painter.setFont(chartFont(size, true, *painter.device()));
    for (std::size_t i = 0; i < marks.size(); ++i) {
        // A light ground keeps a label legible over a grid or limit line.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 220));
        painter.drawRoundedRect(boxes[i], 0.2 * em, 0.2 * em);
        painter.setPen(kInk);
        painter.drawText(boxes[i], Qt::AlignCenter, marks[i].name);
    }
}

// Draws nothing for an empty note. The room is the plot inset by 10 % of its width on each side
// and by 1 em top and bottom. The wrapped text's bounds, kept inside that room, get a padded
// rounded ground. The text is then drawn with the same room and flags, so it lands where it was
// measured.
void drawNote(QPainter& painter, const ChartScale& scale, const QString& note) {
    if (note.isEmpty())
        return;
    const double em = scale.em;
    painter.setFont(chartFont(em, false, *painter.device()));
    const QRectF room =
        scale.plot.adjusted(scale.plot.width() * 0.1, em, -scale.plot.width() * 0.1, -em);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    QRectF text = painter.boundingRect(room, flags, note).intersected(room);
    const QRectF box = text.adjusted(-0.6 * em, -0.4 * em, 0.6 * em, 0.4 * em);
    painter.setPen(pen(kGrid, 0.08 * em));
    painter.setBrush(kPaper);
    painter.drawRoundedRect(box, 0.3 * em, 0.3 * em);
    painter.setPen(kInk);
    painter.drawText(room, flags, note);
}

} // namespace

QColor markColor(Mark mark) {
    switch (mark) {
    case Mark::ZeroFuel:
        return {0x2e, 0x7d, 0x32};
    case Mark::Takeoff:
        return {0x6a, 0x1b, 0x9a};
    case Mark::Landing:
        return {0xb5, 0x48, 0x00};
    }
    // Reached only for a value outside the three enumerators.
    return kInk;
}

// An invalid area, or one with a non-finite size, draws nothing and leaves the painter untouched.
void drawBalanceChart(QPainter& painter, const QRectF& area, const ChartData& data) {
    if (!area.isValid() || !std::isfinite(area.width()) || !std::isfinite(area.height()))
        return;
    const ChartScale scale = scaleFor(data, area);
    const std::vector<LimitLine> limits = limitLines(data);
    // The outer save and restore hand the painter back with the caller's render hints, pen, brush
    // and font.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(area, kPaper);

    painter.save();
    // Only the envelopes and grid are clipped to the plot; the grid comes after the envelopes so
    // its lines show through the fill.
    painter.setClipRect(scale.plot);
    drawEnvelopes(painter, scale, data);
    drawGrid(painter, scale);
    painter.restore();
    drawAxes(painter, scale, area, data);
    drawLimitsCaption(painter, scale, area, data);
    drawLimits(painter, scale, area, limits);
    drawPoints(painter, scale, data, limits);
    drawNote(painter, scale, data.unavailable);
    painter.restore();
}

} // namespace balancechart
