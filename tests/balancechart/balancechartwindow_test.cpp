#include "configurator/balancechart/dialogs/balancechartview.h"
#include "configurator/balancechart/dialogs/balancechartwindow.h"
#include "tests/balancechart/chartimage.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using namespace chart_testing;
using balancechart::BalanceChartView;
using balancechart::BalanceChartWindow;
using balancechart::Mark;

TEST(BalanceChartWindow, ShowsTheChartAtTheSizeOfTheWindow) {
    BalanceChartWindow window(QStringLiteral("Balance Chart A330-200"), sampleFlight());
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.objectName(), QStringLiteral("balanceChartWindow"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Balance Chart A330-200"));
    auto* chart = window.findChild<BalanceChartView*>(QStringLiteral("balanceChart"));
    ASSERT_NE(chart, nullptr);
    EXPECT_GE(chart->minimumWidth(), 480);
    EXPECT_GE(chart->minimumHeight(), 360);

    const QImage shown = chart->grab().toImage();
    EXPECT_GT(blobOf(shown, balancechart::markColor(Mark::Takeoff)).pixels, 20);

    const QSize before = chart->size();
    window.resize(window.size() + QSize(300, 200));
    QApplication::processEvents();
    EXPECT_EQ(chart->size(), before + QSize(300, 200));

    ChartData none;
    none.unavailable = QStringLiteral("No CG");
    window.setData(none);
    EXPECT_EQ(blobOf(chart->grab().toImage(), balancechart::markColor(Mark::Takeoff)).pixels, 0);
}

TEST(BalanceChartWindow, EscapeAndCloseButtonCloseIt) {
    BalanceChartWindow escaped(QStringLiteral("Balance Chart"), sampleFlight());
    escaped.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&escaped, &escape);
    EXPECT_FALSE(escaped.isVisible());

    BalanceChartWindow window(QStringLiteral("Balance Chart"), sampleFlight());
    window.show();
    auto* buttons = window.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    ASSERT_NE(close, nullptr);
    close->click();
    EXPECT_FALSE(window.isVisible());
}

} // namespace

namespace {

// A planner 600 pixels wide at x 100 on a screen of 1920: the chart of 700
// goes right of it; at x 1200 only its left has room; on a small screen the
// side with more room, kept on the screen.
TEST(BalanceChartWindow, OpensBesideItsOwnerOnTheSideWithRoom) {
    const QRect screen(0, 0, 1920, 1040);
    const struct {
        const char* name;
        QRect owner;
        QRect available;
        QPoint at;
    } cases[] = {
        {"right", {100, 50, 600, 700}, screen, {700, 50}},
        {"left", {1200, 50, 600, 700}, screen, {500, 50}},
        {"second screen, right", {2000, 50, 600, 700}, {1920, 0, 1920, 1040}, {2600, 50}},
        {"no room either side", {300, 900, 600, 700}, {0, 0, 1280, 1000}, {580, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(balancechart::besideFrame(c.owner, QSize(700, 700), c.available), c.at);
    }
}

} // namespace
