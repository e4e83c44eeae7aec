/*
 * Supplies the chart's fonts, its text measurements and two of its strings. chartFont turns a size
 * in device units into points through the device's logical DPI. textWidth measures without any
 * device, so scaleFor can plan margins before painting, and the painted text matches those plans.
 */
#include "configurator/balancechart/charttext.h"
#include "common/ui/shippedfonts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <cmath>

namespace balancechart {

namespace {

// Measured large, where hinting no longer bends the advances, then scaled.
constexpr int kReferencePixels = 100;

} // namespace

QFont chartFont(double size, bool bold, const QPaintDevice& device) {
    QFont font = ui::documentFont(10, bold);
    // When the device reports no DPI, 72 is used, so a size in units equals the same size in
    // points.
    const int dpi = device.logicalDpiY() > 0 ? device.logicalDpiY() : 72;
    font.setPointSizeF(size * 72.0 / dpi);
    return font;
}

double textWidth(const QString& text, double size, bool bold) {
    QFont font = ui::documentFont(10, bold);
    font.setPixelSize(kReferencePixels);
    // Widths scale linearly from the 100-pixel measurement: a 13-unit text is 0.13 times its
    // reference advance.
    return QFontMetricsF(font).horizontalAdvance(text) * size / kReferencePixels;
}

QString weightTickLabel(double weight) {
    const double thousands = weight / 1000.0;
    // For example, 185000 gives "185", and 2500 gives "2.5".
    if (std::abs(thousands - std::round(thousands)) < 1e-6)
        return QString::number(static_cast<long long>(std::llround(thousands)));
    return QString::number(thousands, 'f', 1);
}

QString weightAxisTitle(const QString& unit, bool translated) {
    const char* title = QT_TRANSLATE_NOOP("BalanceChart", "Weight (1000 %1)");
    return (translated ? QCoreApplication::translate("BalanceChart", title)
                       : QString::fromLatin1(title))
        .arg(unit.isEmpty() ? QStringLiteral("kg") : unit);
}

} // namespace balancechart
