/*
 * Exercises the load manager window against aircraft files written into a temporary install
 * folder. Tests write an Aircraft.cfg where they need one, build a model for one aircraft and open
 * LoadManagerDialog on it. They then drive trackbars, unit radio buttons, the target field and
 * command buttons through Qt events or direct calls. Results are checked through the text, slider,
 * bar and colour of controls looked up by id, along with the global LastZfw and the files on disk.
 * SetUp points the install paths at the fixture's directory and clears LastZfw, so no test sees
 * another's files or weight. Modal runs go through execWith, and flight-plan tests swap the source
 * chooser, fetcher and file dialog for recorders.
 */
#include "configurator/load/dialogs/loadmanagerdialog.h"

#include "common/backup/backupstore.h"
#include "common/ui/coloredit.h"
#include "common/ui/filedialog.h"
#include "common/ui/fillbar.h"
#include "common/ui/messagebox.h"
#include "configurator/load/dialogs/loadmanagertool.h"
#include "configurator/load/dialogs/loadscreenshots.h"
#include "configurator/load/loadmanager.h"
#include "configurator/session/installpaths.h"
#include "configurator/session/sessionstate.h"
#include "tests/support/backupfolder.h"
#include "tests/support/tempdir.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace loadids;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

// Sends a press and then a release with sendEvent, which delivers synchronously, so the widget has
// handled the key before this returns and no event loop is needed.
void keyClick(QWidget* widget, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// `at` is in the widget's own coordinates and the global position is mapped from it. The button
// that caused the event is NoButton for a move and LeftButton otherwise. `held` gives the buttons
// down during the event: LeftButton for press and move, NoButton once released.
void mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

class LoadManagerDialogTest : public ::testing::Test {
protected:
    // Resolves the install paths to this test's temporary directory with an empty second argument.
    // LastZfw is zeroed so a test that checks it sees only what its own dialog wrote.
    void SetUp() override {
        resolveInstallPaths(dir.path().string(), "");
        LastZfw = 0;
    }

    // For folder "X" this gives <temp>/Aircraft/X/Aircraft.cfg, the file the models read and save.
    std::filesystem::path file(const char* folder) const {
        return dir.path() / "Aircraft" / folder / "Aircraft.cfg";
    }

    // Read-only fields may be labels or line edits, so the label lookup is tried first and the
    // line edit is the fallback.
    static QString text(const LoadManagerDialog& dialog, int id) {
        if (auto* label = dialog.control<QLabel>(id))
            return label->text();
        return dialog.control<QLineEdit>(id)->text();
    }
    static QSlider* slider(const LoadManagerDialog& dialog, int id) {
        return dialog.control<QSlider>(id);
    }
    // Every number the window shows, in control order, for comparisons.
    static QStringList shown(const LoadManagerDialog& dialog) {
        // Twelve values in a fixed order: counts, percents, the four load weights, the passenger
        // and cargo totals, the aircraft weight and the ZFW. Two lists are therefore equal only if
        // every field matches.
        QStringList numbers;
        for (const int id : {kBusinessPax, kEconomyPax, kForwardPercent, kAftPercent,
                             kBusinessWeight, kEconomyWeight, kForwardWeight, kAftWeight,
                             kPaxWeight, kCargoWeight, kAircraftWeight, kZfw})
            numbers << text(dialog, id);
        return numbers;
    }

    TempDir dir;
};

// A section with no payload keys leaves every trackbar and load figure at 0, so aircraft weight
// and ZFW are both 120147. Constructing the dialog alone already stores that ZFW in LastZfw.
TEST_F(LoadManagerDialogTest, AircraftWithoutPayloadKeysOpensEmptyInKilograms) {
    writeFile(file("Korvanta TEV A332GE"), "[WEIGHT_AND_BALANCE]\r\n");
    CA332LoadManager model;
    LoadManagerDialog dialog(model);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("A330-200 Load Manager"));
    EXPECT_TRUE(dialog.control<QRadioButton>(kMetric)->isChecked());
    EXPECT_FALSE(dialog.control<QRadioButton>(kImperial)->isChecked());
    for (const int id : {kBusinessTrackbar, kEconomyTrackbar, kForwardTrackbar, kAftTrackbar})
        EXPECT_EQ(slider(dialog, id)->value(), 0);
    EXPECT_EQ(
        shown(dialog),
        QStringList({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                     QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                     QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                     QStringLiteral("0"), QStringLiteral("120147"), QStringLiteral("120147")}));
    EXPECT_EQ(LastZfw, 120147);
}

// empty_weight "abc" is not a number, and the aircraft weight still shows 177004. Business load
// 99999 is clamped to the trackbar maximum of 36. Station 2's "-5" leaves the forward trackbar at
// 0. Expected ZFW: 177004 + 75 × (36 + 263) + 9250 = 208679.
TEST_F(LoadManagerDialogTest, OpensOnTheFilePositionsClampedToTheTrackbars) {
    writeFile(
        file("Korvanta TEV A346RR"),
        "[WEIGHT_AND_BALANCE]\r\nempty_weight=abc\r\nstation_load.4=\"99999, 26.0\"\r\n"
        "station_load.5=\"43485,  0.0\"\r\nstation_load.2=\"-5\"\r\nstation_load.3=\"20392\"\r\n");
    CA346LoadManager model;
    LoadManagerDialog dialog(model);
    EXPECT_EQ(slider(dialog, kBusinessTrackbar)->maximum(), 36);
    EXPECT_EQ(slider(dialog, kEconomyTrackbar)->maximum(), 383);
    EXPECT_EQ(slider(dialog, kBusinessTrackbar)->value(), 36);
    EXPECT_EQ(slider(dialog, kEconomyTrackbar)->value(), 263);
    EXPECT_EQ(slider(dialog, kForwardTrackbar)->value(), 0);
    EXPECT_EQ(slider(dialog, kAftTrackbar)->value(), 50);
    EXPECT_EQ(dialog.control<QProgressBar>(kEconomyBar)->value(), 263);
    EXPECT_EQ(text(dialog, kAircraftWeight), QStringLiteral("177004"));
    EXPECT_EQ(text(dialog, kZfw), QString::number(177004 + 75 * (36 + 263) + 9250));
}

// Every way a trackbar can move must update the window at once.
TEST_F(LoadManagerDialogTest, EveryTrackbarMoveSynchronisesAtOnce) {
    // No file is written here, so the model starts from whatever it reads for the A340-600 under
    // an empty install folder.
    CA346LoadManager model;
    LoadManagerDialog dialog(model);
    dialog.show();
    QSlider* economy = slider(dialog, kEconomyTrackbar);
    // The moves run in order on one trackbar, each starting where the last one left it. End gives
    // 383, Left 382, Home 0, and Page Up with step 10 gives 10.
    const struct {
        const char* way;
        std::function<void()> move;
        int expected;
    } moves[] = {
        {"End key", [&] { keyClick(economy, Qt::Key_End); }, 383},
        {"Left arrow", [&] { keyClick(economy, Qt::Key_Left); }, 382},
        {"Home key", [&] { keyClick(economy, Qt::Key_Home); }, 0},
        {"Page up",
         [&] {
             // The page step is set before the key, so Page Up from 0 lands on exactly 10.
             economy->setPageStep(10);
             keyClick(economy, Qt::Key_PageUp);
         },
         10},
        {"wheel, once the trackbar has the focus",
         [&] {
             // The wheel only counts once the trackbar has focus. The expected 13 means one notch
             // moved the value 3 steps from 10.
             economy->setFocus();
             const QPointF at = economy->rect().center();
             // angleDelta (0, 120) is one standard notch upward, with no pixel delta and not
             // inverted.
             QWheelEvent wheel(at, economy->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(economy, &wheel);
         },
         13},
        {"mouse drag to the right end",
         [&] {
             // Resetting to 0 puts the handle at the left end. The press lands half a handle
             // length from the left edge, on the handle. The release point is 40 px beyond the
             // right edge, so the drag clamps to the maximum.
             economy->setValue(0);
             const QRect groove = economy->rect();
             const QPoint handle(economy->style()->pixelMetric(QStyle::PM_SliderLength) / 2,
                                 groove.center().y());
             const QPoint end(groove.right() + 40, groove.center().y());
             mouse(economy, QEvent::MouseButtonPress, handle, Qt::LeftButton);
             mouse(economy, QEvent::MouseMove, end, Qt::LeftButton);
             mouse(economy, QEvent::MouseButtonRelease, end, Qt::NoButton);
         },
         383},
    };
    for (const auto& m : moves) {
        m.move();
        // ASSERT rather than EXPECT, because every later move starts from this value. One wrong
        // step would make all that follow fail for the same cause.
        ASSERT_EQ(economy->value(), m.expected) << m.way;
        EXPECT_EQ(text(dialog, kEconomyPax), QString::number(m.expected)) << m.way;
        EXPECT_EQ(dialog.control<QProgressBar>(kEconomyBar)->value(), m.expected) << m.way;
        EXPECT_EQ(text(dialog, kEconomyWeight), QString::number(75 * m.expected)) << m.way;
        // Each move must also refresh the stored ZFW at once. For example, 10 economy passengers
        // give 177003 + 750 = 177753.
        EXPECT_EQ(LastZfw, 177003 + 75 * m.expected) << m.way;
    }
    EXPECT_EQ(dialog.control<QProgressBar>(kEconomyBar)->maximum(), 383);
}

// Switching to pounds keeps counts, percents and bars as they were and converts only the weights.
// Two business passengers (150 kg) show as 330, and the aircraft as 264874. Switching back must
// restore the kilogram list exactly.
TEST_F(LoadManagerDialogTest, UnitChangeRefreshesWeightsOnly) {
    CA332LoadManager model;
    LoadManagerDialog dialog(model);
    slider(dialog, kBusinessTrackbar)->setValue(2);
    slider(dialog, kForwardTrackbar)->setValue(37);
    const QStringList kilograms = shown(dialog);

    dialog.control<QRadioButton>(kImperial)->click();
    EXPECT_EQ(text(dialog, kBusinessPax), QStringLiteral("2"));
    EXPECT_EQ(text(dialog, kForwardPercent), QStringLiteral("37"));
    EXPECT_EQ(dialog.control<QProgressBar>(kForwardBar)->value(), 37);
    EXPECT_EQ(text(dialog, kBusinessWeight), QStringLiteral("330"));
    EXPECT_EQ(text(dialog, kPaxWeight), QStringLiteral("330"));
    EXPECT_EQ(text(dialog, kAircraftWeight), QStringLiteral("264874"));

    dialog.control<QRadioButton>(kMetric)->click();
    EXPECT_EQ(shown(dialog), kilograms);
}

// Every field is a read-only CColorEdit with a fixed background colour. Text is black, except on
// the ZFW field, which is white on dark blue in a bold 9-point font.
TEST_F(LoadManagerDialogTest, FieldsCarryTheirColoursAndTheZfwItsBoldFont) {
    CA333LoadManager model;
    LoadManagerDialog dialog(model);
    const struct {
        int id;
        QColor background;
    } fields[] = {
        {kBusinessPax, {255, 255, 128}},
        {kEconomyPax, {255, 255, 128}},
        {kBusinessWeight, {255, 200, 130}},
        {kEconomyWeight, {255, 200, 130}},
        {kPaxWeight, {255, 200, 130}},
        {kForwardPercent, {192, 255, 192}},
        {kAftPercent, {192, 255, 192}},
        {kForwardWeight, {128, 255, 128}},
        {kAftWeight, {128, 255, 128}},
        {kCargoWeight, {128, 255, 128}},
        {kZfw, {0, 0, 150}},
    };
    for (const auto& f : fields) {
        const auto* field = dialog.control<CColorEdit>(f.id);
        ASSERT_NE(field, nullptr) << f.id;
        EXPECT_TRUE(field->isReadOnly()) << f.id;
        EXPECT_EQ(field->palette().color(QPalette::Base), f.background) << f.id;
        EXPECT_EQ(field->palette().color(QPalette::Text),
                  f.id == kZfw ? QColor(Qt::white) : QColor(Qt::black))
            << f.id;
    }
    const QFont zfw = dialog.control<CColorEdit>(kZfw)->font();
    EXPECT_TRUE(zfw.bold());
    EXPECT_EQ(zfw.pointSize(), 9);
    EXPECT_EQ(zfw.families().value(0), QStringLiteral("Tahoma"));
    const struct {
        int id;
        QColor fill;
    } bars[] = {{kBusinessBar, {255, 200, 130}},
                {kEconomyBar, {255, 200, 130}},
                {kForwardBar, {128, 255, 128}},
                {kAftBar, {128, 255, 128}}};
    // Cabin bars share the passenger weight colour and cargo bars the cargo weight colour, all on
    // white.
    for (const auto& b : bars) {
        const auto* bar = dialog.control<ui::FillBar>(b.id);
        ASSERT_NE(bar, nullptr) << b.id;
        EXPECT_EQ(bar->fillColor(), b.fill) << b.id;
        EXPECT_EQ(bar->backgroundColor(), QColor(Qt::white)) << b.id;
    }
}

// Cabin and cargo images differ by a pixel between aircraft, while the banner is 638 × 100 for all
// four.
TEST_F(LoadManagerDialogTest, ImagesHaveTheirPixelSizesPerAircraft) {
    const struct {
        int code;
        QSize cabin, cargo;
    } cases[] = {
        {kA330_200, {570, 126}, {570, 115}},
        {kA330_300, {570, 126}, {570, 115}},
        {kA340_300, {570, 125}, {570, 115}},
        {kA340_600, {570, 126}, {569, 115}},
    };
    for (const auto& c : cases) {
        const auto model = createLoadManager(c.code);
        LoadManagerDialog dialog(*model);
        EXPECT_EQ(dialog.control<QLabel>(kCabinImage)->pixmap().size(), c.cabin) << c.code;
        EXPECT_EQ(dialog.control<QLabel>(kCargoImage)->pixmap().size(), c.cargo) << c.code;
        EXPECT_EQ(dialog.control<QLabel>(kBanner)->pixmap().size(), QSize(638, 100));
    }
}

// Runs the tool modally and, once the window is up, does `act` on it.
int execWith(LoadManagerTool& tool, const std::function<void(LoadManagerDialog&)>& act) {
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<LoadManagerDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
    return tool.exec(nullptr);
}

// The A330-300 tool covers both the GE and RR files. Moving a trackbar and pressing button 2 must
// return 2 and leave both files byte for byte as written.
TEST_F(LoadManagerDialogTest, CancelAfterMovingTrackbarsLeavesTheFilesUntouched) {
    const std::string original = "[WEIGHT_AND_BALANCE]\r\nstation_load.4=\"1654\"\r\n";
    writeFile(file("Korvanta TEV A333GE"), original);
    writeFile(file("Korvanta TEV A333RR"), original);
    const auto tool = createLoadManagerTool(kA330_300);
    ASSERT_TRUE(tool->isInstalled());
    const int result = execWith(*tool, [](LoadManagerDialog& dialog) {
        dialog.control<QSlider>(kEconomyTrackbar)->setValue(200);
        dialog.control<QPushButton>(2)->click();
    });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(readFile(file("Korvanta TEV A333GE")), original);
    EXPECT_EQ(readFile(file("Korvanta TEV A333RR")), original);
}

// Ten business passengers are set and pounds are shown before button 1. Save must still write the
// expected station_load.4 line, so the file line is checked after a unit switch.
TEST_F(LoadManagerDialogTest, OkThenSaveWritesThePositionsLeftInTheWindow) {
    writeFile(file("Korvanta TEV A343CFM"), "[WEIGHT_AND_BALANCE]\r\n");
    const auto tool = createLoadManagerTool(kA340_300);
    const int result = execWith(*tool, [](LoadManagerDialog& dialog) {
        dialog.control<QSlider>(kBusinessTrackbar)->setValue(10);
        dialog.control<QRadioButton>(kImperial)->click();
        dialog.control<QPushButton>(1)->click();
    });
    EXPECT_EQ(result, 1);
    const profile::WriteResult saved = tool->save();
    EXPECT_TRUE(saved.ok) << saved.reason;
    EXPECT_NE(readFile(file("Korvanta TEV A343CFM"))
                  .find("station_load.4=\"1653,   26.0, 0.0, 0.0, First\""),
              std::string::npos);
}

// No A340-600 file is written in this test, so its tool reports not installed and saving fails.
// Aircraft code 0 is never installed either.
TEST_F(LoadManagerDialogTest, ToolOfAMissingAircraftIsNotInstalledAndSaveFails) {
    EXPECT_FALSE(createLoadManagerTool(kA340_600)->isInstalled());
    EXPECT_FALSE(createLoadManagerTool(0)->isInstalled());
    EXPECT_FALSE(createLoadManagerTool(kA340_600)->save().ok);
}

// A fresh edit has black text. Each colour setter goes into the palette, background as Base and
// text as Text.
TEST(ColorEdit, ColoursChangeThePalette) {
    CColorEdit edit;
    EXPECT_EQ(edit.textColor(), QColor(Qt::black));
    edit.setBackgroundColor(QColor(1, 2, 3));
    edit.setTextColor(QColor(4, 5, 6));
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(1, 2, 3));
    EXPECT_EQ(edit.palette().color(QPalette::Text), QColor(4, 5, 6));
}

// The four windows, one loaded from a flight plan, and the plan's source.
TEST_F(LoadManagerDialogTest, ScreenshotsShowEveryWindow) {
    // Six files are expected, and each must load as a non-null pixmap, so none is empty or
    // unreadable.
    TempDir shots;
    const QStringList files = saveLoadScreenshots(QString::fromStdString(shots.path().string()));
    EXPECT_EQ(files.size(), 6);
    for (const QString& name : files)
        EXPECT_FALSE(QPixmap(name).isNull()) << name.toStdString();
}

// A330-200 sized wing: MAC 23.66 ft, its leading edge 6.6 ft ahead of the
// reference point.
const char* const kGeometry = "[airplane_geometry]\r\nwing_area=3892\r\nwing_span=197.8\r\n"
                              "wing_root_chord=35.0\r\nwing_sweep=31.5\r\n"
                              "wing_pos_apex_lon=29.0\r\n";

TEST_F(LoadManagerDialogTest, CgReadoutFollowsEveryMoveAndNotTheUnit) {
    writeFile(file("Korvanta TEV A332GE"), std::string(kGeometry) +
                                               "[WEIGHT_AND_BALANCE]\r\nempty_weight=264875\r\n"
                                               "reference_datum_position=0.0, 0.0, 0.0\r\n"
                                               "empty_weight_CG_position=-3.0, 0.0, 0.0\r\n");
    CA332LoadManager model;
    LoadManagerDialog dialog(model);
    // Re-reads the model on each call, so the expected text follows the model's current load
    // rather than the state when the lambda was made.
    const auto expected = [&] {
        return QString::fromStdString(balance::percentMacText(model.zfwCgPercentMac())) +
               QStringLiteral(" % MAC");
    };
    // The comparisons below need a CG value, so the test stops if the model cannot compute one
    // from this geometry.
    ASSERT_TRUE(model.zfwCgPercentMac());
    const QString empty = text(dialog, kZfwCg);
    EXPECT_EQ(empty, expected());
    EXPECT_TRUE(empty.endsWith(QStringLiteral(" % MAC"))) << empty.toStdString();

    // Full forward cargo must move the readout away from its empty value.
    slider(dialog, kForwardTrackbar)->setValue(100);
    const QString loaded = text(dialog, kZfwCg);
    EXPECT_EQ(loaded, expected());
    EXPECT_NE(loaded, empty);

    // The unit switch changes the weights, not the centre of gravity.
    dialog.control<QRadioButton>(kImperial)->click();
    EXPECT_EQ(text(dialog, kAircraftWeight), QStringLiteral("264874"));
    EXPECT_EQ(text(dialog, kZfwCg), loaded);
}

// Without an airplane_geometry section the readout is "---", yet loading still works. 100 economy
// passengers give 120147 + 7500 = 127647.
TEST_F(LoadManagerDialogTest, CgReadoutWithoutGeometryShowsDashesAndTheRestWorks) {
    writeFile(file("Korvanta TEV A332GE"), "[WEIGHT_AND_BALANCE]\r\nempty_weight=264875\r\n"
                                           "reference_datum_position=0.0\r\n"
                                           "empty_weight_CG_position=-3.0\r\n");
    CA332LoadManager model;
    LoadManagerDialog dialog(model);
    slider(dialog, kEconomyTrackbar)->setValue(100);
    EXPECT_EQ(text(dialog, kZfwCg), QStringLiteral("---"));
    EXPECT_EQ(text(dialog, kZfw), QStringLiteral("127647"));
}

// The readout sits in free space: inside the window, clear of every control
// the template places.
TEST_F(LoadManagerDialogTest, CgReadoutOverlapsNoOtherControl) {
    writeFile(file("Korvanta TEV A332GE"), "[WEIGHT_AND_BALANCE]\r\n");
    CA332LoadManager model;
    LoadManagerDialog dialog(model);
    // The page is found through the readout's parent, and only direct children of that page are
    // compared.
    QWidget* readout = dialog.control(kZfwCg);
    QWidget* page = readout->parentWidget();
    EXPECT_TRUE(page->rect().contains(readout->geometry()));
    QWidget* label = nullptr;
    // Finds the readout's "ZFW CG" caption by its text, so it can be excluded from the overlap
    // checks and checked itself.
    for (QWidget* other : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* text = qobject_cast<QLabel*>(other);
            text && text->text() == QLatin1String("ZFW CG"))
            label = other;
    }
    ASSERT_NE(label, nullptr);
    for (QWidget* other : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Hidden children are skipped because they take no space on screen.
        if (other == readout || other == label || !other->isVisibleTo(&dialog))
            continue;
        EXPECT_FALSE(other->geometry().intersects(readout->geometry()))
            << other->metaObject()->className() << " " << other->objectName().toStdString();
        EXPECT_FALSE(other->geometry().intersects(label->geometry()))
            << other->metaObject()->className() << " " << other->objectName().toStdString();
    }
}

// Return in the target field loads the nearest payload at or below the target and leaves the
// dialog open with result 0. A target of 150000 gives 30/263 passengers and 23 % in both holds,
// for a ZFW of 149964.
TEST_F(LoadManagerDialogTest, TargetZfwLoadsOnEnterInTheUnitShown) {
    writeFile(file("Korvanta TEV A332GE"), "[WEIGHT_AND_BALANCE]\r\n");
    ui::MessageRecorder messages;
    CA332LoadManager model;
    LoadManagerDialog dialog(model);
    dialog.show();
    auto* target = dialog.control<QLineEdit>(kTargetZfw);
    target->setFocus();
    target->setText(QStringLiteral("150000"));
    keyClick(target, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible()) << "Enter in the field loads; it does not press OK";
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(slider(dialog, kBusinessTrackbar)->value(), 30);
    EXPECT_EQ(slider(dialog, kEconomyTrackbar)->value(), 263);
    EXPECT_EQ(slider(dialog, kForwardTrackbar)->value(), 23);
    EXPECT_EQ(slider(dialog, kAftTrackbar)->value(), 23);
    EXPECT_EQ(text(dialog, kEconomyPax), QStringLiteral("263"));
    EXPECT_EQ(dialog.control<QProgressBar>(kAftBar)->value(), 23);
    EXPECT_EQ(text(dialog, kZfw), QStringLiteral("149964"));
    EXPECT_EQ(LastZfw, 149964);

    // In pounds the figure typed is pounds.
    dialog.control<QRadioButton>(kImperial)->click();
    target->setText(QStringLiteral("300000"));
    dialog.control<QPushButton>(kLoadToZfw)->click();
    // A target in pounds must land at most one passenger's weight below it: above 300000 − 75 ×
    // 2.2046 ≈ 299834.7.
    EXPECT_LE(text(dialog, kZfw).toInt(), 300000);
    EXPECT_GT(text(dialog, kZfw).toInt(), 300000 - 75 * 2.2046);
    EXPECT_TRUE(messages.messages().empty());

    // The lowest is the empty aircraft as the window shows it.
    dialog.control<QSlider>(kBusinessTrackbar)->setValue(0);
    dialog.control<QSlider>(kEconomyTrackbar)->setValue(0);
    target->setText(QStringLiteral("264874"));
    keyClick(target, Qt::Key_Enter);
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(text(dialog, kAircraftWeight), QStringLiteral("264874"));
    EXPECT_EQ(text(dialog, kZfw), QStringLiteral("264874"));

    const QStringList before = shown(dialog);
    // One below the lowest, one above the highest, and an empty field. Each must give exactly one
    // error naming the range in the unit shown, and must change no number in the window.
    for (const char* typed : {"264873", "388499", ""}) {
        SCOPED_TRACE(typed);
        messages.clear();
        target->setText(QString::fromLatin1(typed));
        keyClick(target, Qt::Key_Enter);
        ASSERT_EQ(messages.messages().size(), 1u);
        const ui::Message& refusal = messages.messages()[0];
        EXPECT_EQ(refusal.caption, QStringLiteral("ERROR"));
        EXPECT_EQ(refusal.icon, ui::MessageIcon::Error);
        EXPECT_EQ(refusal.text, QStringLiteral("The target ZFW must be from 264874 to 388498 lb."));
        EXPECT_EQ(shown(dialog), before);
    }
    EXPECT_TRUE(dialog.isVisible());
}

// A target typed in one unit is the same mass after a switch, and switching
// back shows the figure typed.
TEST_F(LoadManagerDialogTest, TargetZfwFollowsTheUnitShown) {
    writeFile(file("Korvanta TEV A332GE"), "[WEIGHT_AND_BALANCE]\r\n");
    CA332LoadManager model;
    LoadManagerDialog dialog(model);
    auto* target = dialog.control<QLineEdit>(kTargetZfw);
    target->setText(QStringLiteral("170000"));
    dialog.control<QRadioButton>(kImperial)->click();
    EXPECT_EQ(target->text(), QString::number(weight::toDisplayUnit(170000, WeightUnit::Pounds)));
    dialog.control<QRadioButton>(kMetric)->click();
    EXPECT_EQ(target->text(), QStringLiteral("170000"));

    dialog.control<QRadioButton>(kImperial)->click();
    target->setText(QStringLiteral("330000"));
    dialog.control<QRadioButton>(kMetric)->click();
    EXPECT_EQ(target->text(), QString::number(weight::toKilograms(330000, WeightUnit::Pounds)));
    target->clear();
    dialog.control<QRadioButton>(kImperial)->click();
    EXPECT_EQ(target->text(), QString());
}

// The A330-300's table MZFW (173000 kg) under the ZFW caption, in the unit
// shown; the ZFW turns red above it. The A330-200's is 168000 kg, the
// A340-300 has none known.
TEST_F(LoadManagerDialogTest, MaximumZeroFuelWeightShowsAndMarksTheZfw) {
    writeFile(file("Korvanta TEV A333GE"), "[WEIGHT_AND_BALANCE]\r\nempty_weight=267000\r\n");
    CA333LoadManager model;
    LoadManagerDialog dialog(model);
    auto* zfw = dialog.control<CColorEdit>(kZfw);
    const QColor normal = zfw->backgroundColor();
    EXPECT_EQ(text(dialog, kMaxZfw), QStringLiteral("max 173000 kg"));
    for (const int id : {kBusinessTrackbar, kEconomyTrackbar, kForwardTrackbar, kAftTrackbar})
        slider(dialog, id)->setValue(slider(dialog, id)->maximum());
    ASSERT_GT(text(dialog, kZfw).toInt(), 173000);
    EXPECT_EQ(zfw->backgroundColor(), QColor(255, 190, 190));
    dialog.control<QRadioButton>(kImperial)->click();
    EXPECT_EQ(text(dialog, kMaxZfw), QStringLiteral("max 381393 lb"));
    EXPECT_EQ(zfw->backgroundColor(), QColor(255, 190, 190));
    for (const int id : {kBusinessTrackbar, kEconomyTrackbar, kForwardTrackbar, kAftTrackbar})
        slider(dialog, id)->setValue(0);
    EXPECT_EQ(zfw->backgroundColor(), normal);

    writeFile(file("Korvanta TEV A332GE"), "[WEIGHT_AND_BALANCE]\r\n");
    CA332LoadManager a332;
    LoadManagerDialog known(a332);
    EXPECT_EQ(text(known, kMaxZfw), QStringLiteral("max 168000 kg"));

    writeFile(file("Korvanta TEV A343CFM"), "[WEIGHT_AND_BALANCE]\r\n");
    // The A340-300 model has no known maximum, so its caption is empty.
    A343LoadManager other;
    LoadManagerDialog unknown(other);
    EXPECT_EQ(text(unknown, kMaxZfw), QString());
}

// The style repaints a progress bar only when its chunks would change; the
// fill bars have none, and a drag once left the business cabin white.
TEST_F(LoadManagerDialogTest, EveryPassengerCountRepaintsItsCabinBar) {
    writeFile(file("Korvanta TEV A332GE"), "[WEIGHT_AND_BALANCE]\r\n");
    CA332LoadManager model;
    LoadManagerDialog dialog(model);
    dialog.show();
    QApplication::processEvents();
    // Counts Paint events on the watched bar and returns false, so painting still happens.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            // Adds 1 only for Paint events.
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    for (const auto& [trackbar, bar] :
         {std::pair{kBusinessTrackbar, kBusinessBar}, std::pair{kEconomyTrackbar, kEconomyBar}}) {
        SCOPED_TRACE(bar);
        dialog.control(bar)->installEventFilter(&counter);
        // Every count from 1 to 15 must repaint the bar once pending events are processed.
        for (int passengers = 1; passengers <= 15; ++passengers) {
            counter.paints = 0;
            slider(dialog, trackbar)->setValue(passengers);
            QApplication::processEvents();
            EXPECT_GT(counter.paints, 0) << passengers;
        }
        dialog.control(bar)->removeEventFilter(&counter);
    }
}

// The target field, its label and its button sit in free space.
TEST_F(LoadManagerDialogTest, TargetZfwControlsOverlapNoOtherControl) {
    writeFile(file("Korvanta TEV A332GE"), "[WEIGHT_AND_BALANCE]\r\n");
    CA332LoadManager model;
    LoadManagerDialog dialog(model);
    QWidget* page = dialog.control(kTargetZfw)->parentWidget();
    std::vector<QWidget*> ours{dialog.control(kTargetZfw), dialog.control(kLoadToZfw)};
    for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* label = qobject_cast<QLabel*>(child);
            label && label->text() == QLatin1String("Target ZFW"))
            ours.push_back(child);
    }
    // Requires exactly one such label besides the two controls by id.
    ASSERT_EQ(ours.size(), 3u);
    for (QWidget* mine : ours) {
        EXPECT_TRUE(page->rect().contains(mine->geometry()));
        for (QWidget* other : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == mine || !other->isVisibleTo(&dialog))
                continue;
            EXPECT_FALSE(other->geometry().intersects(mine->geometry()))
                << mine->objectName().toStdString() << " and " << other->metaObject()->className()
                << " " << other->objectName().toStdString();
        }
    }
}

} // namespace

namespace {

// The simulator or an editor writes one of the aircraft's files while the
// window is open: OK never writes over that unseen, in any file of the row.
class LoadManagerOutsideChange : public LoadManagerDialogTest,
                                 public testing::WithParamInterface<bool> {
protected:
    testing_support::BackupFolder backups;
    ui::MessageRecorder messages;
};

// The RR file changes after the window has read it. OK must then ask once, naming only A333RR.
// Overwrite closes with 1, keeps the other program's new line and writes the payload, with one
// backup per file. Cancel keeps the window open with result 0 and writes nothing.
TEST_P(LoadManagerOutsideChange, OkAsksAndDoesWhatTheUserChose) {
    const bool overwrite = GetParam();
    const std::string original = "[WEIGHT_AND_BALANCE]\r\nstation_load.4=\"1654\"\r\n";
    writeFile(file("Korvanta TEV A333GE"), original);
    writeFile(file("Korvanta TEV A333RR"), original);
    CA333LoadManager model;
    LoadManagerDialog dialog(model);
    const std::string theirs = original + "station_load.0=\"1\"\r\n";
    writeFile(file("Korvanta TEV A333RR"), theirs);
    dialog.control<QSlider>(kEconomyTrackbar)->setValue(200);
    // The answer must be set before the command, because the question is asked inside sendCommand.
    messages.answerQuestionsWith(overwrite);
    dialog.sendCommand(1);

    ASSERT_EQ(messages.messages().size(), 1u);
    const QString text = messages.messages()[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("A333RR"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("A333GE"))) << "only the file that changed";
    if (overwrite) {
        EXPECT_EQ(dialog.result(), 1);
        for (const profile::WriteResult& saved : model.save())
            EXPECT_TRUE(saved.ok) << saved.reason;
        EXPECT_NE(readFile(file("Korvanta TEV A333RR")).find("station_load.0=\"1\""),
                  std::string::npos);
        EXPECT_NE(readFile(file("Korvanta TEV A333RR")).find("station_load.5=\"33068,"),
                  std::string::npos);
        EXPECT_EQ(backup::Store().list().size(), 2u) << "each file's previous content kept";
    } else {
        EXPECT_EQ(dialog.result(), 0) << "the window stays open";
        EXPECT_EQ(readFile(file("Korvanta TEV A333RR")), theirs);
        EXPECT_EQ(readFile(file("Korvanta TEV A333GE")), original);
    }
}

// Names the two instances after the answer given.
INSTANTIATE_TEST_SUITE_P(BothAnswers, LoadManagerOutsideChange, testing::Bool(),
                         [](const auto& info) { return info.param ? "Overwrite" : "Cancel"; });

// Plan fixtures are looked up in the fuel tests' fixture folder, relative to the test data
// directory macro.
QString planFixture(const char* name) {
    return QStringLiteral(VOLARO_TEST_DATA_DIR "/../fuel/fixtures/") + QLatin1String(name);
}

// "From flight plan...": the source chosen, then the plan's payload in the
// window with what it loaded against the plan; OK saves it as any payload.
TEST_F(LoadManagerDialogTest, FromFlightPlanFillsTheWindowAndSaysWhatItLoaded) {
    writeFile(file("Korvanta TEV A332GE"), "[WEIGHT_AND_BALANCE]\r\nempty_weight=264875\r\n");
    CA332LoadManager model;
    LoadManagerDialog dialog(model);
    std::vector<bool> offeredFetch;
    PlanSource answer = PlanSource::None;
    // Records each offer of fetching and returns whatever `answer` holds at the time, so one
    // chooser serves all three requests.
    dialog.setPlanSourceChooser([&](QWidget* owner, bool canFetch) {
        EXPECT_EQ(owner, &dialog);
        offeredFetch.push_back(canFetch);
        return answer;
    });
    ui::MessageRecorder messages;
    {
        // The recorder answers any file dialog with the fixture path and lives only in this block.
        ui::FileDialogRecorder files(planFixture("ofp-a332-payload-kgs.xml"));
        dialog.control<QPushButton>(kFromFlightPlan)->click(); // cancelled
        EXPECT_TRUE(files.requests().empty());
        answer = PlanSource::File;
        dialog.sendCommand(kFromFlightPlan);
        ASSERT_EQ(files.requests().size(), 1u);
        EXPECT_EQ(files.requests()[0].mode, ui::FileDialogMode::Open);
    }
    EXPECT_EQ(offeredFetch, std::vector<bool>({false, false}));
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(slider(dialog, kBusinessTrackbar)->value(), 30);
    EXPECT_EQ(slider(dialog, kEconomyTrackbar)->value(), 221);
    EXPECT_EQ(slider(dialog, kForwardTrackbar)->value(), 94);
    EXPECT_EQ(slider(dialog, kAftTrackbar)->value(), 94);
    EXPECT_EQ(text(dialog, kZfw), QStringLiteral("171025"));
    EXPECT_EQ(text(dialog, kPlanReport),
              QStringLiteral("Loaded 251 pax (plan 251), cargo 94 % = 32053 kg, ZFW 171025 kg "
                             "(plan 171268 kg)."));
    // The report follows the unit and what the user changes afterwards.
    dialog.setChecked(kImperial, true);
    // Checking the radio button is not enough here. The command has to be sent for the window to
    // react as it would to a click.
    dialog.sendCommand(kImperial);
    EXPECT_TRUE(text(dialog, kPlanReport).contains(QStringLiteral(" lb (plan ")));
    slider(dialog, kEconomyTrackbar)->setValue(200);
    // 30 business + 200 economy = 230, so the report follows the trackbars after loading.
    EXPECT_TRUE(text(dialog, kPlanReport).startsWith(QStringLiteral("Loaded 230 pax (plan 251)")));

    // A fetcher given: fetching is offered and loads what it fetched.
    dialog.setPlanFetcher([](QWidget*) {
        return fuel::readFlightPlanFile(planFixture("ofp-a332-payload-kgs.xml"), nullptr);
    });
    answer = PlanSource::Fetch;
    dialog.sendCommand(kFromFlightPlan);
    EXPECT_EQ(offeredFetch.back(), true);
    EXPECT_EQ(slider(dialog, kEconomyTrackbar)->value(), 221);
}

// A plan for another aircraft, one with no passenger count and one that is not XML. Each must give
// one error naming its reason and ending "Nothing was changed.", and must leave the numbers and
// report untouched.
TEST_F(LoadManagerDialogTest, FlightPlanThatCannotBeLoadedSaysWhyAndChangesNothing) {
    writeFile(file("Korvanta TEV A332GE"), "[WEIGHT_AND_BALANCE]\r\nempty_weight=264875\r\n"
                                           "station_load.5=\"33068,  0.0\"\r\n");
    const struct {
        const char* fixture;
        const char* reason;
    } cases[] = {
        {"ofp-a346-lbs.xml", "it is for the A340-600 (A346), not for the A330-200 chosen"},
        {"ofp-a332-kgs.xml", "it has no <weights><pax_count> (passengers)"},
        {"ofp-not-xml.txt", "it is not well-formed XML"},
    };
    CA332LoadManager model;
    LoadManagerDialog dialog(model);
    dialog.setPlanSourceChooser([](QWidget*, bool) { return PlanSource::File; });
    const QStringList before = shown(dialog);
    const QString report = text(dialog, kPlanReport);
    ui::MessageRecorder messages;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        messages.clear();
        ui::FileDialogRecorder files(planFixture(c.fixture));
        dialog.sendCommand(kFromFlightPlan);
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("ERROR"));
        EXPECT_TRUE(messages.messages()[0].text.contains(QLatin1String(c.reason)))
            << messages.messages()[0].text.toStdString();
        EXPECT_TRUE(messages.messages()[0].text.endsWith(QStringLiteral("Nothing was changed.")));
        EXPECT_EQ(shown(dialog), before);
        EXPECT_EQ(text(dialog, kPlanReport), report);
    }
}

// The fetch choice is enabled only when fetching is possible. Open file gives File with result 1,
// and command 2 leaves the choice as None.
TEST_F(LoadManagerDialogTest, PlanSourceOffersFetchingOnlyWhenItCan) {
    for (const bool canFetch : {false, true}) {
        PlanSourceDialog choice(canFetch);
        EXPECT_EQ(choice.control(PlanSourceDialog::kFetch)->isEnabled(), canFetch);
        choice.sendCommand(PlanSourceDialog::kOpenFile);
        EXPECT_EQ(choice.chosen(), PlanSource::File);
        EXPECT_EQ(choice.result(), 1);
    }
    PlanSourceDialog cancelled(true);
    cancelled.sendCommand(2);
    EXPECT_EQ(cancelled.chosen(), PlanSource::None);
}

} // namespace
