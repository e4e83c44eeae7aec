#include "configurator/balancechart/dialogs/balancechartwindow.h"
#include "configurator/balancechart/dialogs/balancechartview.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace balancechart {

BalanceChartWindow::BalanceChartWindow(const QString& title, ChartData data, QWidget* parent)
    : QDialog(parent)
    , chart_(new BalanceChartView(std::move(data), this)) {
    setObjectName(QStringLiteral("balanceChartWindow"));
    // The planner's font and colours, not the system's default ones (Wine
    // has no "MS Shell Dlg" and falls back to a serif face).
    setAttribute(Qt::WA_WindowPropagation);
    setWindowTitle(title);
    setSizeGripEnabled(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chart_, 1);
    layout->addWidget(buttons);
    resize(sizeHint().expandedTo(QSize(720, 500)));
}

void BalanceChartWindow::setData(ChartData data) {
    chart_->setData(std::move(data));
}

} // namespace balancechart
