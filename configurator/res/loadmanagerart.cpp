/*
 * Paints three QImages with QPainter: a titled banner showing a night apron, an aircraft
 * silhouette and containers; a top view of a cabin; and a side view of the cargo holds. The two
 * plan views take the image size and compartment rectangles from CabinPlan or HoldPlan and draw an
 * airframe scaled around those rectangles. They end with a framed floor under each compartment, so
 * bars laid over the image later sit inside a visible frame. Shapes drawn later paint over earlier
 * ones, so wings, fins and engines come before the fuselage, and the compartments come last. The
 * helpers share the colour constants, and drawNacelle leaves its glass brush set for whatever is
 * drawn next.
 */
#include "configurator/res/loadmanagerart.h"

#include "configurator/res/artpalette.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace art {
namespace {

const QColor kSkin{0xf7, 0xf9, 0xfc};    // fuselage paint
const QColor kOutline{0x4a, 0x5a, 0x6e}; // every edge of the airframe
const QColor kWing{0xc3, 0xcd, 0xd8};    // wings and tailplane
const QColor kNacelle{0x8e, 0x9b, 0xab}; // engines
const QColor kGlass{0x1c, 0x2b, 0x3d};   // cockpit windows
const QColor kCabin{0xd9, 0x8c, 0x3a};   // edge of a cabin section (the bars are 255,200,130)
const QColor kCabinFloor{0xff, 0xee, 0xd8};
const QColor kHold{0x3c, 0x8a, 0x3c}; // edge of a cargo hold (the bars are 128,255,128)
const QColor kHoldFloor{0xdc, 0xf5, 0xdc};

// Shared background for both plan views: a pale vertical gradient with a one-pixel border.
QImage skyCanvas(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0xee, 0xf3, 0xf8));
    sky.setColorAt(1, QColor(0xd6, 0xe0, 0xeb));
    painter.fillRect(image.rect(), sky);
    painter.setPen(QColor(0xb0, 0xbd, 0xcc));
    // A 1-px pen on a QRect covers one pixel beyond right and bottom. Shrinking by one keeps the
    // border on the last column and row: for a 200×100 image, x 0..199 and y 0..99.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

// The corner radius is height / 2.5, so a 12-px-high body gets 4.8. The intake starts 1 px before
// the left edge, is 4 px wide and is inset 1.5 px at top and bottom: 9 px high for a 12-px body.
void drawNacelle(QPainter& painter, QRectF body) {
    painter.setPen(QPen(kOutline, 1));
    painter.setBrush(kNacelle);
    painter.drawRoundedRect(body, body.height() / 2.5, body.height() / 2.5);
    // Intake ring at the front.
    painter.setBrush(kGlass);
    painter.drawEllipse(QRectF(body.left() - 1, body.top() + 1.5, 4, body.height() - 3));
}

// The area of a section or hold with an edge a little outside it, so the bar
// laid on top sits inside a visible frame.
void drawCompartment(QPainter& painter, const QRect& area, const QColor& edge,
                     const QColor& floor) {
    // The frame lies 3 px outside each side: a 100×20 area gets a 106×26 rounded frame with a
    // radius of 4.
    painter.setPen(QPen(edge, 1.5));
    painter.setBrush(floor);
    painter.drawRoundedRect(QRectF(area).adjusted(-3, -3, 3, 3), 4, 4);
}

} // namespace

// A new QImage holds uninitialized pixels. The sky fill above the horizon at y 87 and the ground
// fill below it together cover the whole image before anything else is drawn.
QImage loadManagerBanner() {
    const QSize size = kLoadManagerBannerSize;
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Night sky over an apron, warm light low on the right where the
    // aircraft is loaded.
    const double horizon = 87;
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, kNight);
    sky.setColorAt(0.7, kDusk);
    sky.setColorAt(1, QColor(0x7d, 0x76, 0x86));
    painter.fillRect(QRectF(0, 0, size.width(), horizon), sky);
    // Warm light centred at x 520 on the horizon with a radius of 150. Its alpha falls from 170
    // through 50 to 0, and the fill rectangle keeps it to the sky.
    QRadialGradient glow(QPointF(520, horizon), 150);
    glow.setColorAt(0, QColor(0xf2, 0xa9, 0x50, 170));
    glow.setColorAt(0.4, QColor(0xf2, 0xa9, 0x50, 50));
    glow.setColorAt(1, QColor(0xf2, 0xa9, 0x50, 0));
    painter.fillRect(QRectF(0, 0, size.width(), horizon), glow);
    painter.fillRect(QRectF(0, horizon, size.width(), size.height() - horizon),
                     QColor(0x12, 0x1d, 0x30));
    // The lambda builds the gradient in place: dark blue fading from alpha 170 at x 0 to clear at
    // x 330.
    painter.fillRect(QRectF(0, 0, 330, size.height()), [] {
        QLinearGradient shade(0, 0, 330, 0); // keeps the title readable
        shade.setColorAt(0, QColor(0x0b, 0x1f, 0x3a, 170));
        shade.setColorAt(1, QColor(0x0b, 0x1f, 0x3a, 0));
        return shade;
    }());

    // A loaded aircraft in profile on the right, containers waiting below it.
    painter.setOpacity(0.8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xc8, 0xd8, 0xea));
    QPainterPath body;
    // Fixed pixel coordinates: the nose at x 382, the fuselage between y 24 and 45, and the fin
    // rising to y 12 between x 586 and 600.
    body.moveTo(382, 40);
    body.cubicTo(384, 30, 398, 24, 416, 24);
    body.lineTo(560, 24);
    body.lineTo(586, 12);
    body.lineTo(600, 12);
    body.lineTo(596, 30);
    body.cubicTo(588, 40, 574, 44, 556, 45);
    body.lineTo(400, 45);
    body.cubicTo(390, 45, 383, 44, 382, 40);
    painter.drawPath(body);
    // The wing and then the engine, both hanging below the fuselage line at y 45.
    painter.drawPolygon(
        QPolygonF({QPointF(470, 40), QPointF(510, 40), QPointF(528, 52), QPointF(506, 52)}));
    painter.drawRoundedRect(QRectF(452, 45, 30, 9), 4, 4);
    painter.setOpacity(1.0);
    painter.setPen(QPen(kAccent, 1.5));
    painter.setBrush(QColor(0x17, 0x33, 0x57));
    for (int i = 0; i < 4; ++i) {
        // Lower-deck container: flat top, the lower corner cut to the hull.
        const double x = 440 + i * 38;
        // Four containers, each 32 px wide at a 38-px pitch: x 440, 478, 516 and 554, so the last
        // ends at 586. The lower-left corner is cut from (x, 76) to (x + 9, 85).
        painter.drawPolygon(QPolygonF({QPointF(x, 62), QPointF(x + 32, 62), QPointF(x + 32, 85),
                                       QPointF(x + 9, 85), QPointF(x, 76)}));
    }

    painter.setPen(kTitle);
    painter.setFont(titleFont(36));
    painter.drawText(QRect(40, 16, 420, 48), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("art", "Load Manager"));
    // Accent underline, 300×3, just below the 48-px title box, which ends at y 64.
    painter.fillRect(QRect(42, 66, 300, 3), kAccent);
    QFont small = titleFont(13);
    small.setBold(false);
    painter.setFont(small);
    painter.setPen(QColor(0xc8, 0xd8, 0xea));
    // Each word is translated separately and joined with middle-dot separators.
    painter.drawText(QRect(42, 72, 420, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("art", "Passengers") + QStringLiteral(" \u00b7 ") +
                         QCoreApplication::translate("art", "Cargo") + QStringLiteral(" \u00b7 ") +
                         QCoreApplication::translate("art", "Zero Fuel Weight"));
    return image;
}

QImage cabinTopView(const CabinPlan& plan) {
    QImage image = skyCanvas(plan.size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = plan.size.width();
    // QRect::bottom() is top + height − 1, so the + 1 gives the true centre: top 20 and height 30
    // give (20 + 49 + 1) / 2 = 35.
    const double cy = (plan.business.top() + plan.business.bottom() + 1) / 2.0;
    // Half the fuselage width is half the taller compartment plus 9 px: heights 30 and 40 give 29.
    const double half = std::max(plan.business.height(), plan.economy.height()) / 2.0 + 9;
    const double nose = 3;
    const double tail = width - 3;
    const double top = cy - half;
    const double bottom = cy + half;

    // Wings behind the fuselage, swept back beyond the image edges.
    const double rootLead = plan.economy.left() + plan.economy.width() * 0.36;
    // The wing root's leading edge and its chord are each 36 % of the economy width. Economy at
    // left 200 with width 300 gives a leading edge at 308 and a chord of 108.
    const double rootChord = plan.economy.width() * 0.36;
    const double sweep = 0.75; // px back per px out
    painter.setPen(QPen(kOutline, 1));
    painter.setBrush(kWing);
    // Side −1 draws the upper wing towards y −2 and side +1 the lower one towards height + 2, so
    // the tips run past the image edge and are clipped. The tip moves back by span × 0.75 and its
    // chord is 55 % of the root chord.
    for (const int side : {-1, 1}) {
        const double edge = side < 0 ? top : bottom;
        const double out = side < 0 ? -2 : plan.size.height() + 2;
        const double span = std::abs(out - edge);
        painter.drawPolygon(
            QPolygonF({QPointF(rootLead, edge), QPointF(rootLead + span * sweep, out),
                       QPointF(rootLead + span * sweep + rootChord * 0.55, out),
                       QPointF(rootLead + rootChord, edge)}));
        // Engines hang ahead of the leading edge.
        for (int engine = 0; engine < plan.enginesPerWing; ++engine) {
            // One engine sits at 55 % of the span. Two sit at 35 % and 80 %. lead follows the
            // sweep, and the 38-px nacelle starts 26 px ahead of it, so 12 px overlap the wing.
            const double offset =
                plan.enginesPerWing == 1 ? span * 0.55 : span * (0.35 + 0.45 * engine);
            const double y = edge + side * offset;
            const double lead = rootLead + offset * sweep;
            drawNacelle(painter, QRectF(lead - 26, y - 6, 38, 12));
        }
        // Tailplane.
        const double tailRoot = tail - 95;
        // drawNacelle leaves the glass brush set; without this reset, the tailplane and the next
        // side's wing would be painted dark.
        painter.setBrush(kWing);
        // The root of the tailplane lies just inside the fuselage edge, half − 12. The tip reaches
        // 34 px beyond the edge at half + 34.
        painter.drawPolygon(QPolygonF({QPointF(tailRoot, cy + side * (half - 12)),
                                       QPointF(tailRoot + 38, cy + side * (half + 34)),
                                       QPointF(tailRoot + 58, cy + side * (half + 34)),
                                       QPointF(tailRoot + 62, cy + side * (half - 14))}));
    }

    // Fuselage.
    QPainterPath fuselage;
    // Drawn after the wings and engines so it covers their roots. The outline runs from the middle
    // of the nose along the top to a 6-px-tall blunt tail end and back along the bottom.
    fuselage.moveTo(nose, cy);
    fuselage.cubicTo(nose, top + 4, nose + 24, top, nose + 62, top);
    fuselage.lineTo(tail - 90, top);
    fuselage.cubicTo(tail - 40, top + 4, tail - 8, cy - 6, tail, cy - 3);
    fuselage.lineTo(tail, cy + 3);
    fuselage.cubicTo(tail - 8, cy + 6, tail - 40, bottom - 4, tail - 90, bottom);
    fuselage.lineTo(nose + 62, bottom);
    fuselage.cubicTo(nose + 24, bottom, nose, bottom - 4, nose, cy);
    // The fill is darker at both edges and lightest on the centre line, which gives the fuselage a
    // round look.
    QLinearGradient shade(0, top, 0, bottom);
    shade.setColorAt(0, QColor(0xdd, 0xe4, 0xec));
    shade.setColorAt(0.5, kSkin);
    shade.setColorAt(1, QColor(0xdd, 0xe4, 0xec));
    painter.setBrush(shade);
    painter.setPen(QPen(kOutline, 1.2));
    painter.drawPath(fuselage);

    // Cockpit windows.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGlass);
    QPainterPath windows;
    // Two curved strips, 7 px apart, form the windscreen just behind the nose.
    windows.moveTo(nose + 16, cy - 9);
    windows.quadTo(nose + 11, cy, nose + 16, cy + 9);
    windows.lineTo(nose + 23, cy + 10);
    windows.quadTo(nose + 19, cy, nose + 23, cy - 10);
    windows.closeSubpath();
    painter.drawPath(windows);

    // Doors: between the cockpit and business, between the classes, at the back.
    painter.setBrush(kOutline);
    // Three doors: 9 px before business, midway between the classes, and 10 px after economy. Each
    // door is a 6×3 mark on both the top and the bottom outline.
    for (const double x :
         {plan.business.left() - 9.0, (plan.business.right() + plan.economy.left()) / 2.0,
          plan.economy.right() + 10.0}) {
        painter.drawRect(QRectF(x - 3, top - 1, 6, 3));
        painter.drawRect(QRectF(x - 3, bottom - 2, 6, 3));
    }

    // Framed last, so the compartment floors sit above the fuselage and the door marks.
    drawCompartment(painter, plan.business, kCabin, kCabinFloor);
    drawCompartment(painter, plan.economy, kCabin, kCabinFloor);
    return image;
}

QImage cargoSideView(const HoldPlan& plan) {
    QImage image = skyCanvas(plan.size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = plan.size.width();
    // With both holds from y 60 to 80: the floor is at 56, the belly at 86, and the fuselage top
    // at 22.
    const double floorY = std::min(plan.forward.top(), plan.aft.top()) - 4;
    const double bottom = std::max(plan.forward.bottom(), plan.aft.bottom()) + 6;
    const double top = floorY - 34;
    const double nose = 3;
    const double tail = width - 4;

    // Fin behind the fuselage.
    painter.setPen(QPen(kOutline, 1));
    painter.setBrush(kWing);
    // The fin goes in first so the fuselage covers its root. Its tip is at y 3 whatever the plan
    // size.
    painter.drawPolygon(QPolygonF({QPointF(tail - 120, top + 2), QPointF(tail - 52, 3),
                                   QPointF(tail - 24, 3), QPointF(tail - 8, top + 10)}));

    // Fuselage: round upper nose, flat belly rising into the tail cone.
    QPainterPath fuselage;
    // Starts low on the nose, curves to the top, and narrows to an 8-px tail end at x tail. The
    // belly then curves up from 170 px before the tail.
    fuselage.moveTo(nose, bottom - 16);
    fuselage.cubicTo(nose + 2, top + 8, nose + 30, top, nose + 70, top);
    fuselage.lineTo(tail - 30, top + 4);
    fuselage.lineTo(tail, top + 12);
    fuselage.lineTo(tail, top + 20);
    fuselage.cubicTo(tail - 70, bottom - 10, tail - 130, bottom, tail - 170, bottom);
    fuselage.lineTo(nose + 60, bottom);
    fuselage.cubicTo(nose + 20, bottom, nose + 2, bottom - 6, nose, bottom - 16);
    QLinearGradient shade(0, top, 0, bottom);
    shade.setColorAt(0, kSkin);
    shade.setColorAt(1, QColor(0xd2, 0xda, 0xe4));
    painter.setBrush(shade);
    painter.setPen(QPen(kOutline, 1.2));
    painter.drawPath(fuselage);

    // Cheat line and passenger windows along the main deck.
    painter.setPen(QPen(kDusk, 2));
    // The cheat line runs 2 px above the floor from nose + 40 to 150 px before the tail.
    painter.drawLine(QPointF(nose + 40, floorY - 2), QPointF(tail - 150, floorY - 2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGlass);
    // Door x positions: 60 px behind the nose, 20 px ahead of the midpoint between the holds, and
    // 18 px past the aft hold.
    const double doors[] = {nose + 60.0, (plan.forward.right() + plan.aft.left()) / 2.0 - 20,
                            plan.aft.right() + 18.0};
    // Windows every 8 px. Any window that would start within (door − 6, door + 12) is skipped so
    // it clears the 9-px door: a door at 63 removes windows between 57 and 75.
    for (double x = nose + 74; x < tail - 160; x += 8) {
        if (std::none_of(std::begin(doors), std::end(doors),
                         [x](double door) { return x > door - 6 && x < door + 12; }))
            painter.drawRoundedRect(QRectF(x, top + 11, 3.5, 5), 1.5, 1.5);
    }
    // Cockpit window, a small quadrilateral high on the nose.
    QPainterPath cockpit;
    cockpit.moveTo(nose + 20, top + 14);
    cockpit.lineTo(nose + 38, top + 8);
    cockpit.lineTo(nose + 40, top + 15);
    cockpit.lineTo(nose + 22, top + 18);
    cockpit.closeSubpath();
    painter.drawPath(cockpit);
    // Passenger doors.
    painter.setPen(QPen(kOutline, 1));
    // Doors are outlines only, reaching from top + 7 down to 2 px above the floor.
    painter.setBrush(Qt::NoBrush);
    for (const double x : doors)
        painter.drawRoundedRect(QRectF(x, top + 7, 9, floorY - top - 9), 2, 2);

    // Wing root and engines between the holds, landing gear below.
    const double wingFront = plan.forward.right() + 8;
    const double wingBack = plan.aft.left() - 8;
    painter.setBrush(kWing);
    painter.drawRoundedRect(QRectF(wingFront, bottom - 5, wingBack - wingFront, 8), 4, 4);
    // Each next engine sits 44 px further aft and 3 px higher. A pylon runs from the nacelle up to
    // the belly, and the first engine starts 14 px ahead of the wing root.
    for (int engine = 0; engine < plan.enginesPerWing; ++engine) {
        // The outer engine of a four-engine wing sits further aft and higher.
        const double x = wingFront - 14 + engine * 44;
        const double y = bottom + 4 - engine * 3;
        painter.setPen(QPen(kOutline, 1));
        painter.setBrush(kWing);
        painter.drawLine(QPointF(x + 20, y), QPointF(x + 30, bottom));
        drawNacelle(painter, QRectF(x, y, 46, 13));
    }
    painter.setPen(QPen(kOutline, 2));
    // The main gear is 20 px aft of the wing-root midpoint and the nose gear is at nose + 50. Both
    // legs stop just above the ground line, 5 px above the image bottom.
    const double gear = (wingFront + wingBack) / 2 + 20;
    const double ground = plan.size.height() - 5;
    painter.drawLine(QPointF(gear, bottom), QPointF(gear, ground - 4));
    painter.drawLine(QPointF(nose + 50, bottom), QPointF(nose + 50, ground - 3));
    painter.setBrush(kGlass);
    painter.setPen(Qt::NoPen);
    // Two 4-px main wheels 5 px either side of the leg, and a 3-px nose wheel.
    painter.drawEllipse(QPointF(gear - 5, ground - 3), 4, 4);
    painter.drawEllipse(QPointF(gear + 5, ground - 3), 4, 4);
    painter.drawEllipse(QPointF(nose + 50, ground - 2), 3, 3);

    // Tailplane.
    painter.setPen(QPen(kOutline, 1));
    painter.setBrush(kWing);
    // Drawn after the fuselage, so the tailplane shows over the tail cone in side view.
    painter.drawPolygon(QPolygonF({QPointF(tail - 80, top + 24), QPointF(tail - 20, top + 20),
                                   QPointF(tail - 14, top + 25), QPointF(tail - 70, top + 29)}));

    // The holds are framed last, so their frames sit above the wing, engines and gear.
    drawCompartment(painter, plan.forward, kHold, kHoldFloor);
    drawCompartment(painter, plan.aft, kHold, kHoldFloor);
    return image;
}

} // namespace art
