#include "configurator/balancechart/dialogs/balancechartwindow.h"
#include "configurator/balancechart/dialogs/balancechartview.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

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

// Opened over its owner, the chart hid the figures it is drawn from.
void BalanceChartWindow::placeBeside(const QWidget& owner) {
    const QScreen* screen = owner.screen();
    if (!screen)
        return;
    // Not shown yet: the frame a window manager adds is a guess.
    const QMargins frame(8, 32, 8, 8);
    // Narrower, down to what the chart needs, where neither side has room.
    const QRect owned = owner.frameGeometry();
    const QRect area = screen->availableGeometry();
    const int room = std::max(owned.left() - area.left(), area.right() - owned.right()) -
                     frame.left() - frame.right();
    if (room < width())
        resize(std::max(room, minimumSizeHint().width()), height());
    const QPoint at =
        besideFrame(owner.frameGeometry(), size().grownBy(frame), screen->availableGeometry());
    move(at); // a top-level window's position is that of its frame
}

QPoint besideFrame(const QRect& owner, QSize size, const QRect& available) {
    const int right = owner.right() + 1;
    const int left = owner.left() - size.width();
    const int roomRight = available.right() + 1 - right;
    const int roomLeft = owner.left() - available.left();
    int x = right;
    if (roomRight < size.width())
        x = roomLeft >= size.width() || roomLeft > roomRight ? left : right;
    x = std::clamp(x, available.left(),
                   std::max(available.left(), available.right() + 1 - size.width()));
    const int y = std::clamp(owner.top(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - size.height()));
    return {x, y};
}

} // namespace balancechart
