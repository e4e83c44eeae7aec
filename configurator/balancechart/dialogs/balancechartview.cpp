#include "configurator/balancechart/dialogs/balancechartview.h"
#include "configurator/balancechart/balancechart.h"

#include <QPainter>

namespace balancechart {

BalanceChartView::BalanceChartView(ChartData data, QWidget* parent)
    : QWidget(parent)
    , data_(std::move(data)) {
    setObjectName(QStringLiteral("balanceChart"));
    setMinimumSize(480, 360);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The chart paints every pixel itself, on white in any colour scheme.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BalanceChartView::setData(ChartData data) {
    data_ = std::move(data);
    update();
}

void BalanceChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawBalanceChart(painter, QRectF(rect()), data_);
}

} // namespace balancechart
