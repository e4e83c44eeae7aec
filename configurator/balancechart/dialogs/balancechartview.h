#pragma once
// The balance chart as a widget: fills whatever room its window gives it.

#include "configurator/balancechart/chartdata.h"

#include <QWidget>

namespace balancechart {

class BalanceChartView : public QWidget {
    Q_OBJECT
public:
    explicit BalanceChartView(ChartData data, QWidget* parent = nullptr);

    const ChartData& data() const { return data_; }
    void setData(ChartData data);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChartData data_;
};

} // namespace balancechart
