#pragma once
// A sample flight and what the chart tests read back from the pixels.

#include "configurator/balancechart/balancechart.h"

#include <QImage>
#include <QPainter>
#include <optional>

namespace chart_testing {

using balancechart::ChartData;
using balancechart::ChartPoint;

// An A330-200 in kilograms, its zero fuel weight above the maximum.
inline ChartData sampleFlight() {
    ChartData data;
    data.unit = QStringLiteral("kg");
    data.zeroFuel = ChartPoint{170000, 30.5};
    data.takeoff = ChartPoint{219000, 28.9};
    data.landing = ChartPoint{175000, 30.1};
    data.fuelLine = {
        {219000, 28.9}, {205000, 29.2}, {190000, 29.8}, {175000, 30.1}, {170000, 30.5}};
    data.maxZeroFuel = 168000;
    data.maxLanding = 180000;
    data.maxTakeoff = 229975;
    return data;
}

// `size` in device-independent pixels; the chart fills `area` (all of the
// image when empty), the rest stays grey.
inline QImage render(const ChartData& data, QSize size, double pixelRatio = 1, QRectF area = {}) {
    QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::gray);
    QPainter painter(&image);
    balancechart::drawBalanceChart(painter, area.isEmpty() ? QRectF(QPointF(), size) : area, data);
    return image;
}

struct Blob {
    int pixels = 0;
    QPointF centre; // device pixels, at the pixels' centres
};

// The pixels painted exactly in `color`.
inline Blob blobOf(const QImage& image, const QColor& color) {
    Blob blob;
    double x = 0, y = 0;
    const QRgb wanted = color.rgb();
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            if (image.pixel(column, row) == wanted) {
                ++blob.pixels;
                x += column + 0.5;
                y += row + 0.5;
            }
        }
    }
    if (blob.pixels > 0)
        blob.centre = QPointF(x / blob.pixels, y / blob.pixels);
    return blob;
}

} // namespace chart_testing
