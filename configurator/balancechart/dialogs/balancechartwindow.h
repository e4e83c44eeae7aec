#pragma once
// The window of the balance chart: the chart, as large as the window, and a
// Close button. Not modal: the planner stays usable beside it.

#include "configurator/balancechart/chartdata.h"

#include <QDialog>

namespace balancechart {

class BalanceChartView;

class BalanceChartWindow : public QDialog {
    Q_OBJECT
public:
    // `title`: the window's, e.g. "Balance Chart A330-200".
    BalanceChartWindow(const QString& title, ChartData data, QWidget* parent = nullptr);

    BalanceChartView* chart() const { return chart_; }
    // A new plan of the same flight: the open window follows it.
    void setData(ChartData data);

private:
    BalanceChartView* chart_;
};

} // namespace balancechart
