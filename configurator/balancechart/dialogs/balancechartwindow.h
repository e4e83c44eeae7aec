#pragma once
// The window of the balance chart: the chart, as large as the window, and a
// Close button. Not modal: the planner stays usable beside it.

#include "configurator/balancechart/chartdata.h"

#include <QDialog>
#include <QRect>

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

    // Moves the window, not yet shown, beside `owner` on its screen.
    void placeBeside(const QWidget& owner);

private:
    BalanceChartView* chart_;
};

// Where a window whose frame has `size` goes beside the frame `owner`: to
// its right, else to its left when only there is room on the screen's
// `available` area, else on the side with the most room, kept inside the
// area; level with the owner's top.
QPoint besideFrame(const QRect& owner, QSize size, const QRect& available);

} // namespace balancechart
