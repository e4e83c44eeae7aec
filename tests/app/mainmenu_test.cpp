/*
 * Drives the configurator's main menu through its commands with fake tools that count their calls,
 * then checks the shared aircraft globals and the message boxes each command raised. The fixture
 * clears CurrentAircraft, LastZfw and AircraftZfw before each test, and fakeTools builds a
 * MenuTools whose selector, load manager factory and fuel planner all write into one Log. Later
 * tests swap single members for standardTools() ones to exercise the real selector, install check
 * and configuration window. They answer those modal windows from timers queued before the blocking
 * sendCommand call. A helper measures button brightness to check how the selector draws its
 * choice.
 */
#include "common/ui/messagebox.h"
#include "configurator/app/aircraftselector.h"
#include "configurator/app/mainmenu.h"
#include "configurator/prefs/dialogs/configurationdialog.h"
#include "configurator/session/installpaths.h"
#include "configurator/session/sessionstate.h"
#include "tests/support/tempdir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// What the fake tools saw.
struct Log {
    // Counts selector openings; fakeTools also uses it as the index into its list of choices, so a
    // test that builds several menus on one fixture must reset it.
    int selectorRuns = 0;
    std::vector<int> created; // codes given to the load manager factory
    int execs = 0;
    int saves = 0;
    int fuelPlannerRuns = 0;
    // Stays -1 until the fake fuel planner first runs.
    std::int32_t aircraftDuringFuelPlanner = -1;
    profile::WriteResult saveResult; // what every save answers
};

// Stands in for a load manager: it reports a fixed install state, and on exec returns a fixed
// dialog result after placing its weight in the global LastZfw, from which the menu takes the
// weight it remembers.
class FakeLoadManager final : public LoadManagerTool {
public:
    FakeLoadManager(Log& log, bool installed, int result, std::int32_t zfw)
        : log_(log)
        , installed_(installed)
        , result_(result)
        , zfw_(zfw) {}
    bool isInstalled() const override { return installed_; }
    int exec(QWidget*) override {
        ++log_.execs;
        // Written on every exec whatever result_ is; the cancel test shows the menu then leaves
        // the remembered weight unchanged.
        LastZfw = zfw_;
        return result_;
    }
    // Every save answers the same Log::saveResult, so a test sets it before sending the command to
    // simulate a failing write.
    profile::WriteResult save() override {
        ++log_.saves;
        return log_.saveResult;
    }

private:
    // Held by reference: the fixture's Log outlives each fake, since the menu and its tools live
    // only within one test.
    Log& log_;
    bool installed_;
    int result_;
    std::int32_t zfw_;
};

class MainMenu : public testing::Test {
protected:
    // The menu works on these globals, so each test starts from no chosen aircraft and no
    // remembered weights; otherwise a value left by one test would leak into the next.
    MainMenu() {
        CurrentAircraft = kNoAircraft;
        LastZfw = 0;
        std::fill(std::begin(AircraftZfw), std::end(AircraftZfw), 0);
    }

    // Tools that record their use; the selector picks `choices` one per run
    // (0: closed without a choice).
    MenuTools fakeTools(std::vector<std::int32_t> choices, bool installed = true, int result = 1,
                        std::int32_t zfw = 0) {
        MenuTools tools;
        tools.configuration = [this](QWidget*) { return configurationResult_; };
        // Each selector run copies the next entry of `choices` into CurrentAircraft, so {0, 0,
        // kA330_300} means two closings without a choice and then that aircraft; choices.at throws
        // std::out_of_range if the menu opens the selector more often than the list allows.
        tools.selectAircraft = [this, choices](QWidget*) {
            CurrentAircraft = choices.at(static_cast<std::size_t>(log_.selectorRuns++));
        };
        // Captures installed, result and zfw by value, so every load manager the menu asks for
        // behaves alike, and each code asked for is logged before the fake is made.
        tools.loadManager = [=, this](int code) -> std::unique_ptr<LoadManagerTool> {
            log_.created.push_back(code);
            return std::make_unique<FakeLoadManager>(log_, installed, result, zfw);
        };
        tools.fuelPlanner = [this](QWidget*) {
            ++log_.fuelPlannerRuns;
            // Records the aircraft at the moment of the call, because the menu clears
            // CurrentAircraft afterwards, as the tests' last checks show.
            log_.aircraftDuringFuelPlanner = CurrentAircraft;
        };
        tools.keyAssignments = [](QWidget*) {};
        return tools;
    }

    Log log_;
    int configurationResult_ = 1;
    ui::MessageRecorder messages_;
};

const QString kNotInstalled =
    QStringLiteral("Sorry, this aircraft is not installed on your system");

TEST_F(MainMenu, SelectorReopensUntilAnAircraftIsChosen) {
    CMainMenuDlg menu(fakeTools({0, 0, kA330_300}));
    menu.sendCommand(CMainMenuDlg::kFuelPlanner);
    EXPECT_EQ(log_.selectorRuns, 3);
    // The fuel planner command still creates one load manager for the chosen code, used only for
    // the install check.
    EXPECT_EQ(log_.created, std::vector<int>{kA330_300});
    EXPECT_EQ(log_.execs, 0); // only asked whether installed
    EXPECT_EQ(log_.fuelPlannerRuns, 1);
    EXPECT_EQ(log_.aircraftDuringFuelPlanner, kA330_300);
    EXPECT_EQ(CurrentAircraft, kNoAircraft);
    EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(MainMenu, NotInstalledAircraftIsRefusedAndTheChoiceCleared) {
    for (int button : {CMainMenuDlg::kLoadManager, CMainMenuDlg::kFuelPlanner}) {
        messages_.clear();
        CMainMenuDlg menu(fakeTools({kA340_300}, /*installed=*/false));
        menu.sendCommand(button);
        ASSERT_EQ(messages_.messages().size(), 1u) << button;
        const ui::Message& message = messages_.messages()[0];
        EXPECT_EQ(message.text, kNotInstalled);
        EXPECT_EQ(message.caption, QStringLiteral("ERROR"));
        EXPECT_EQ(message.icon, ui::MessageIcon::Exclamation);
        // The box is owned by the menu window itself.
        EXPECT_EQ(message.owner, &menu);
        EXPECT_EQ(CurrentAircraft, kNoAircraft);
        // Without this reset the second pass would ask for choices[1] of a one-element list, and
        // .at would throw.
        log_.selectorRuns = 0;
    }
    EXPECT_EQ(log_.execs, 0);
    EXPECT_EQ(log_.fuelPlannerRuns, 0);
}

TEST_F(MainMenu, LoadManagerOkSavesAndRemembersTheZeroFuelWeight) {
    // Result 1 stands for OK here and 2 for cancel in the cancel test; the fake reports a zero
    // fuel weight of 171234.
    CMainMenuDlg menu(fakeTools({kA330_300}, true, 1, 171234));
    menu.sendCommand(CMainMenuDlg::kLoadManager);
    EXPECT_EQ(log_.execs, 1);
    EXPECT_EQ(log_.saves, 1);
    // AircraftZfw is indexed by aircraft code minus kFirstAircraft; only the chosen aircraft's
    // slot changes.
    EXPECT_EQ(AircraftZfw[kA330_300 - kFirstAircraft], 171234);
    EXPECT_EQ(AircraftZfw[kA330_200 - kFirstAircraft], 0);
    ASSERT_EQ(messages_.messages().size(), 1u);
    EXPECT_EQ(messages_.messages()[0].text,
              QStringLiteral("The new payload has been saved in the aircraft file "
                             "(aircraft.cfg).\nIt will be taken into account next time the "
                             "aircraft is loaded in FS."));
    EXPECT_EQ(messages_.messages()[0].caption, QStringLiteral("WARNING"));
    EXPECT_EQ(messages_.messages()[0].icon, ui::MessageIcon::Information);
    EXPECT_EQ(CurrentAircraft, kNoAircraft);
}

TEST_F(MainMenu, FailedPayloadSaveIsReportedAndNothingIsHandedOn) {
    // A failed WriteResult carrying a file path and a reason, both of which appear in the error
    // text below.
    log_.saveResult = {false, "/sim/Aircraft/Korvanta TEV A333RR/aircraft.cfg", "Disk full"};
    CMainMenuDlg menu(fakeTools({kA330_300}, true, 1, 171234));
    menu.sendCommand(CMainMenuDlg::kLoadManager);
    EXPECT_EQ(log_.saves, 1);
    // A failed save is not remembered, so the slot keeps the fixture's zero.
    EXPECT_EQ(AircraftZfw[kA330_300 - kFirstAircraft], 0);
    ASSERT_EQ(messages_.messages().size(), 1u);
    EXPECT_EQ(messages_.messages()[0].text,
              QStringLiteral("The new payload could not be saved in the file\n"
                             "/sim/Aircraft/Korvanta TEV A333RR/aircraft.cfg\n(Disk full).\n"
                             "That file has been left as it was."));
    EXPECT_EQ(messages_.messages()[0].caption, QStringLiteral("ERROR"));
    EXPECT_EQ(messages_.messages()[0].icon, ui::MessageIcon::Error);
    EXPECT_EQ(CurrentAircraft, kNoAircraft);
}

TEST_F(MainMenu, LoadManagerCancelKeepsTheRememberedWeight) {
    // Preset so the test can see that cancelling neither saves nor overwrites it with the fake's
    // 123.
    AircraftZfw[kA340_600 - kFirstAircraft] = 200000;
    CMainMenuDlg menu(fakeTools({kA340_600}, true, 2, 123));
    menu.sendCommand(CMainMenuDlg::kLoadManager);
    EXPECT_EQ(log_.execs, 1);
    EXPECT_EQ(log_.saves, 0);
    EXPECT_EQ(AircraftZfw[kA340_600 - kFirstAircraft], 200000);
    EXPECT_TRUE(messages_.messages().empty());
    EXPECT_EQ(CurrentAircraft, kNoAircraft);
}

TEST_F(MainMenu, ConfigurationOkShowsTheNoteAndCancelShowsNothing) {
    CMainMenuDlg menu(fakeTools({}));
    // Set after building the menu: the lambda reads the member at each call, so one menu can be
    // given cancel and then OK.
    configurationResult_ = 2;
    menu.sendCommand(CMainMenuDlg::kConfiguration);
    EXPECT_TRUE(messages_.messages().empty());
    configurationResult_ = 1;
    menu.sendCommand(CMainMenuDlg::kConfiguration);
    ASSERT_EQ(messages_.messages().size(), 1u);
    EXPECT_EQ(messages_.messages()[0].text,
              QStringLiteral("NOTE: Any change made in the configuration window will be taken "
                             "into account\n           only next time the aircraft is loaded in "
                             "Flight Simulator."));
    EXPECT_EQ(messages_.messages()[0].caption, QStringLiteral("WARNING"));
    EXPECT_EQ(messages_.messages()[0].icon, ui::MessageIcon::Information);
    // Configuration never asks for an aircraft.
    EXPECT_EQ(log_.selectorRuns, 0);
}

TEST_F(MainMenu, SecondCandidateFileCountsAsInstalled) {
    // Only one aircraft folder's aircraft.cfg is written under the temporary root, so the real
    // install check accepts the A330-200 and refuses the A340-300.
    testing_support::TempDir sim;
    testing_support::writeFile(sim.path() / "Aircraft/Korvanta TEV A332RR/aircraft.cfg",
                               "[WEIGHT_AND_BALANCE]\n");
    resolveInstallPaths(sim.path().string(), "");
    MenuTools tools = fakeTools({kA330_200, kA340_300});
    // Only the factory is real; the selector stays fake and picks kA330_200, then kA340_300.
    tools.loadManager = standardTools().loadManager;
    CMainMenuDlg menu(tools);
    menu.sendCommand(CMainMenuDlg::kFuelPlanner);
    EXPECT_EQ(log_.fuelPlannerRuns, 1);
    EXPECT_TRUE(messages_.messages().empty());
    menu.sendCommand(CMainMenuDlg::kFuelPlanner); // A340-300: not installed here
    EXPECT_EQ(log_.fuelPlannerRuns, 1);
    ASSERT_EQ(messages_.messages().size(), 1u);
    EXPECT_EQ(messages_.messages()[0].text, kNotInstalled);
}

// The real selector: closing it without a choice opens it again.
TEST_F(MainMenu, RealSelectorLoopsUntilAChoiceAndDoesNotCloseOnTheChoice) {
    MenuTools tools = fakeTools({});
    tools.selectAircraft = standardTools().selectAircraft;
    int openings = 0;
    bool stillOpenAfterChoice = false;
    // Polls on zero-delay timers until the modal selector is active. The first timer is queued
    // before sendCommand, which blocks in the selector's own event loop, so the callback runs from
    // inside it. The std::function captures itself by reference so that it can reschedule.
    std::function<void()> answer = [&] {
        auto* selector = qobject_cast<AircraftSelector*>(QApplication::activeModalWidget());
        if (!selector) {
            QTimer::singleShot(0, answer);
            return;
        }
        ++openings;
        if (openings == 2) {
            // Clicking an aircraft button only marks the choice; the selector must still be
            // visible afterwards, and control 2 then ends it.
            selector->control<QAbstractButton>(1011)->click();
            stillOpenAfterChoice = selector->isVisible();
        }
        // The first opening is closed with no choice, which must make the menu open the selector
        // again.
        if (openings == 1)
            selector->close(); // the close box
        else
            selector->control<QAbstractButton>(2)->click(); // "Select an aircraft..."
        // Stops polling after the second opening so no timer is left pending once the menu
        // returns.
        if (openings < 2)
            QTimer::singleShot(0, answer);
    };
    QTimer::singleShot(0, answer);
    CMainMenuDlg menu(tools);
    menu.sendCommand(CMainMenuDlg::kFuelPlanner);
    EXPECT_EQ(openings, 2);
    EXPECT_TRUE(stillOpenAfterChoice);
    // The choice made with button 1011 reaches the factory as kA340_600.
    EXPECT_EQ(log_.created, std::vector<int>{kA340_600});
    EXPECT_EQ(CurrentAircraft, kNoAircraft);
}

// The real selector by keyboard: Down chooses the next aircraft, and Return
// then ends the selector with that choice.
TEST_F(MainMenu, RealSelectorArrowKeysChooseAndReturnGoesOn) {
    MenuTools tools = fakeTools({});
    tools.selectAircraft = standardTools().selectAircraft;
    int openings = 0;
    const auto key = [](QWidget* widget, Qt::Key pressed) {
        QKeyEvent press(QEvent::KeyPress, pressed, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
    };
    int waits = 0;
    std::function<void()> answer = [&] {
        auto* selector = qobject_cast<AircraftSelector*>(QApplication::activeModalWidget());
        // The focus arrives with the window's activation.
        if (!selector || (!selector->focusWidget() && ++waits < 200)) {
            QTimer::singleShot(5, answer);
            return;
        }
        ++openings;
        // Focus starts on the first aircraft button, 1008; Down moves focus and the check to 1009,
        // which sets CurrentAircraft to kA330_300 without closing the selector.
        EXPECT_EQ(selector->focusWidget(), selector->control(1008));
        key(selector->focusWidget(), Qt::Key_Down);
        EXPECT_EQ(selector->focusWidget(), selector->control(1009));
        EXPECT_TRUE(selector->isChecked(1009));
        EXPECT_EQ(CurrentAircraft, kA330_300);
        EXPECT_TRUE(selector->isVisible());
        key(selector->focusWidget(), Qt::Key_Return);
        // Rejecting ends the modal loop, so a failure cannot leave sendCommand blocked.
        if (selector->isVisible()) {
            ADD_FAILURE() << "Return left the selector open";
            selector->reject();
        }
    };
    QTimer::singleShot(0, answer);
    CMainMenuDlg menu(tools);
    menu.sendCommand(CMainMenuDlg::kFuelPlanner);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(log_.created, std::vector<int>{kA330_300});
}

// The real selector by mouse: a double-click on an aircraft chooses it and
// goes on, as its click and then "Select an aircraft..." would.
TEST_F(MainMenu, RealSelectorDoubleClickChoosesTheAircraftAndGoesOn) {
    MenuTools tools = fakeTools({});
    tools.selectAircraft = standardTools().selectAircraft;
    int openings = 0;
    std::function<void()> answer = [&] {
        auto* selector = qobject_cast<AircraftSelector*>(QApplication::activeModalWidget());
        if (!selector) {
            QTimer::singleShot(0, answer);
            return;
        }
        ++openings;
        // The aircraft button the test expects to produce kA340_300.
        QWidget* button = selector->control(1010);
        const QPointF at = QRectF(button->rect()).center();
        // The events of a double-click, in the order the platform sends them.
        for (const auto& [type, buttons] :
             std::initializer_list<std::pair<QEvent::Type, Qt::MouseButtons>>{
                 {QEvent::MouseButtonPress, Qt::LeftButton},
                 {QEvent::MouseButtonRelease, Qt::NoButton},
                 {QEvent::MouseButtonDblClick, Qt::LeftButton},
                 {QEvent::MouseButtonRelease, Qt::NoButton}}) {
            // Each event goes straight to the button at its centre, with local and global
            // positions naming the same spot.
            QMouseEvent event(type, at, button->mapToGlobal(at), Qt::LeftButton, buttons,
                              Qt::NoModifier);
            QApplication::sendEvent(button, &event);
        }
        if (selector->isVisible()) {
            ADD_FAILURE() << "the double-click left the selector open";
            selector->reject();
        }
    };
    QTimer::singleShot(0, answer);
    CMainMenuDlg menu(tools);
    menu.sendCommand(CMainMenuDlg::kLoadManager);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(log_.created, std::vector<int>{kA340_300});
    // Unlike the fuel planner command, the load manager command runs the dialog once after the
    // choice.
    EXPECT_EQ(log_.execs, 1);
}

// Mean lightness of the middle of a button as drawn: its image, not its frame.
double middleLightness(QAbstractButton* button) {
    // grab() renders the widget as drawn, so the result reflects its pressed or released look.
    const QImage picture = button->grab().toImage();
    // The central half in each direction leaves out the frame: an 80 x 24 image gives x 20..59 and
    // y 6..17, 480 pixels. Since right() and bottom() are inclusive, the loops visit exactly width
    // times height pixels.
    const QRect middle(picture.width() / 4, picture.height() / 4, picture.width() / 2,
                       picture.height() / 2);
    double sum = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x)
            sum += QColor(picture.pixel(x, y)).lightnessF();
    // Mean QColor lightness, from 0 for black to 1 for white.
    return sum / (middle.width() * middle.height());
}

// The chosen aircraft's button looks pressed, so the user sees what
// "Select an aircraft..." will open; the others look as before.
TEST_F(MainMenu, SelectorShowsTheChosenAircraftPressed) {
    AircraftSelector selector;
    double released[4];
    for (int i = 0; i < 4; ++i)
        released[i] = middleLightness(selector.control<QAbstractButton>(1008 + i));
    // Choosing 1011 after 1009 also checks that the earlier choice returns exactly to its released
    // look.
    for (const int chosen : {1009, 1011}) {
        selector.control<QAbstractButton>(chosen)->click();
        for (int i = 0; i < 4; ++i) {
            const double now = middleLightness(selector.control<QAbstractButton>(1008 + i));
            // The chosen button must be over 10 % darker; each other button must match its
            // baseline to within EXPECT_DOUBLE_EQ's few ulps.
            if (1008 + i == chosen)
                EXPECT_LT(now, released[i] * 0.9) << chosen;
            else
                EXPECT_DOUBLE_EQ(now, released[i]) << chosen << " " << 1008 + i;
        }
    }
}

// The real configuration window through the menu: Ok writes and the note follows.
TEST_F(MainMenu, RealConfigurationOkWritesThePreferencesBeforeTheNote) {
    testing_support::TempDir sim;
    // The preferences folder must exist under the temporary root for the real window to write
    // Prefs.cfg into it.
    std::filesystem::create_directories(sim.path() / "Korvanta/Volaro");
    resolveInstallPaths(sim.path().string(), "");
    MenuTools tools = fakeTools({});
    tools.configuration = standardTools().configuration;
    CMainMenuDlg menu(tools);
    QTimer::singleShot(0, [] {
        auto* window = qobject_cast<ConfigurationDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        // Clicks control 1009 and then control 1 on the real window; the checks below expect
        // UserExperience=2 and IRSAlignmentTime=600 in the written file.
        window->control<QAbstractButton>(1009)->click();
        window->control<QAbstractButton>(1)->click();
    });
    menu.sendCommand(CMainMenuDlg::kConfiguration);
    // Read once sendCommand has returned; the note must then be the only message.
    const std::string written = testing_support::readFile(sim.path() / "Korvanta/Volaro/Prefs.cfg");
    EXPECT_NE(written.find("UserExperience=2"), std::string::npos);
    EXPECT_NE(written.find("IRSAlignmentTime=600"), std::string::npos);
    ASSERT_EQ(messages_.messages().size(), 1u);
    EXPECT_EQ(messages_.messages()[0].caption, QStringLiteral("WARNING"));
}

TEST_F(MainMenu, ExitAndCloseBoxEndTheMenu) {
    CMainMenuDlg menu(fakeTools({}));
    // The menu is the timer's context object, so the call is dropped if the menu goes first;
    // button 2 and the close box must each end exec with 2.
    QTimer::singleShot(0, &menu, [&] { menu.control<QAbstractButton>(2)->click(); });
    EXPECT_EQ(menu.exec(), 2);
    QTimer::singleShot(0, &menu, [&] { menu.close(); });
    EXPECT_EQ(menu.exec(), 2);
}

} // namespace
