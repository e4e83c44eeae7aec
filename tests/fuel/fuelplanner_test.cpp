/*
 * Drives the fuel planner window directly. Tests pick an aircraft and its remembered zero fuel
 * weight in the session globals, open a CFuelPlanner on a copy of the session's flight model, type
 * into fields by control id and send commands. They then read back field texts, plus the message
 * boxes that ui::MessageRecorder captures instead of showing. The fixture's TearDown resets those
 * globals, since tests change them. Some tests write an Aircraft.cfg into a temporary simulator
 * folder for a take-off maximum, tank layout and saved payload, then point the install paths back
 * to none. FuelPlannerLimitsTest adds CG limits and a private settings file for the Limits window.
 */
#include "common/ui/coloredit.h"
#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "configurator/aircraft/pilotlimits.h"
#include "configurator/app/fuelplannertool.h"
#include "configurator/fuel/dialogs/fuelplanner.h"
#include "configurator/fuel/dialogs/fuelscreenshots.h"
#include "configurator/fuel/dialogs/limitsdialog.h"
#include "configurator/fuel/fuelunits.h"
#include "configurator/load/balance.h"
#include "configurator/load/loadmanager.h"
#include "configurator/res/shellart.h"
#include "configurator/session/installpaths.h"
#include "configurator/session/sessionstate.h"
#include "tests/support/scopedenv.h"
#include "tests/support/tempdir.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace {

using P = CFuelPlanner;

class FuelPlannerTest : public testing::Test {
protected:
    void SetUp() override {}
    void TearDown() override {
        // The session globals outlive a test, so the chosen aircraft and every remembered zero
        // fuel weight are cleared for the next one.
        CurrentAircraft = kNoAircraft;
        for (std::int32_t& zfw : AircraftZfw)
            zfw = 0;
    }

    static void choose(std::int32_t aircraft, std::int32_t rememberedZfw = 0) {
        CurrentAircraft = aircraft;
        // The slot is the aircraft code less kFirstAircraft, so aircraft must be a real aircraft
        // code. A rememberedZfw of 0 leaves the planner's ZFW field empty, as
        // OpensWithDefaultsInKilograms shows.
        AircraftZfw[aircraft - kFirstAircraft] = rememberedZfw;
    }

    static std::string text(const CFuelPlanner& planner, int id) {
        // Labels are tried first. Any other id must have a line edit behind field(), since its
        // result is used without a check.
        if (auto* label = planner.control<QLabel>(id))
            return label->text().toStdString();
        return planner.field(id)->text().toStdString();
    }

    static void type(CFuelPlanner& planner, int id, const char* value) {
        planner.field(id)->setText(QString::fromLatin1(value));
    }

    // Every text of the window by control id.
    static std::map<int, std::string> snapshot(const CFuelPlanner& planner) {
        std::map<int, std::string> texts;
        for (int id = P::kDistance; id <= P::kTrim; ++id) {
            // Only ids backed by an edit or a label are kept, so text() is never reached for an id
            // with neither.
            if (planner.control<QLineEdit>(id) || planner.control<QLabel>(id))
                texts[id] = text(planner, id);
        }
        return texts;
    }

    // The first worked example: A330-200, 3000 NM, 35000 ft, 170000 kg.
    static void planExample(CFuelPlanner& planner) {
        // The ZFW is not typed here: it is whatever the chosen aircraft remembered. 170000 kg
        // gives trip fuel 45996, and 160000 kg gives 45750.
        type(planner, P::kDistance, "3000");
        type(planner, P::kAltitude, "35000");
        planner.sendCommand(P::kValidate);
    }

    ui::MessageRecorder messages;
};

TEST_F(FuelPlannerTest, OpensWithDefaultsInKilograms) {
    choose(kA330_300);
    // A copy of the session's flight, so the window works on its own model.
    fuel::FlightModel opened = *sessionFlight();
    CFuelPlanner planner(opened);
    EXPECT_EQ(planner.windowTitle(), QStringLiteral("Fuel Planner"));
    EXPECT_EQ(text(planner, P::kCostIndex), "50");
    EXPECT_EQ(text(planner, P::kZeroFuelWeight), "");
    EXPECT_EQ(text(planner, P::kTaxiFuel), "200");
    EXPECT_EQ(text(planner, P::kRouteReserve), "5");
    EXPECT_EQ(text(planner, P::kFinalFuel), "1000");
    // Before any Validate, every result field and the two mandatory flight figures are empty.
    for (int id : {P::kDistance, P::kAltitude, P::kTripFuel, P::kBlockFuel, P::kInnerLeft,
                   P::kCenter, P::kTrim})
        EXPECT_EQ(text(planner, id), "") << id;
    EXPECT_TRUE(planner.isChecked(P::kMetric));
    EXPECT_FALSE(planner.isChecked(P::kImperial));
    EXPECT_EQ(planner.unit(), WeightUnit::Kilograms);
    EXPECT_EQ(text(planner, P::kZfwUnit), "kg");
    EXPECT_EQ(text(planner, P::kCostIndexUnit), "kg/min");
    EXPECT_TRUE(planner.control<QPushButton>(P::kValidate)->isDefault());
    EXPECT_TRUE(planner.field(P::kTripFuel)->isReadOnly());
    // Read-only result fields are also left out of the Tab order, so Tab moves only between
    // inputs.
    EXPECT_FALSE(planner.field(P::kTripFuel)->focusPolicy() & Qt::TabFocus);

    // Outer tanks are yellow, inner orange, centre and trim green, all in black text; the block
    // fuel is white on dark blue.
    const struct {
        int id;
        QColor background, text;
    } colors[] = {
        {P::kOuterLeft, {255, 255, 128}, Qt::black}, {P::kOuterRight, {255, 255, 128}, Qt::black},
        {P::kInnerLeft, {255, 200, 130}, Qt::black}, {P::kInnerRight, {255, 200, 130}, Qt::black},
        {P::kCenter, {192, 255, 192}, Qt::black},    {P::kTrim, {192, 255, 192}, Qt::black},
        {P::kBlockFuel, {0, 0, 150}, Qt::white},
    };
    for (const auto& c : colors) {
        const auto* field = planner.control<CColorEdit>(c.id);
        ASSERT_NE(field, nullptr) << c.id;
        EXPECT_EQ(field->backgroundColor(), c.background) << c.id;
        EXPECT_EQ(field->textColor(), c.text) << c.id;
        EXPECT_TRUE(field->isReadOnly()) << c.id;
        // Tank and block figures are centred, unlike the right-aligned inputs.
        EXPECT_EQ(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << c.id;
    }
}

TEST_F(FuelPlannerTest, BannerNamesTheChosenAircraftAndTheCaptionStays) {
    const auto banner = [](const CFuelPlanner& planner) {
        // Compared as images, because pixmaps themselves cannot be compared for equal content.
        return planner.control<QLabel>(P::kBanner)->pixmap().toImage();
    };
    choose(kA330_200);
    fuel::FlightModel a330Flight = *sessionFlight();
    CFuelPlanner a330(a330Flight);
    choose(kA340_600);
    fuel::FlightModel a340Flight = *sessionFlight();
    CFuelPlanner a340(a340Flight);
    EXPECT_EQ(banner(a330), QPixmap::fromImage(art::fuelPlannerBanner(kA330_200)).toImage());
    EXPECT_NE(banner(a330), banner(a340));
    // The banner changes with the aircraft, but the caption stays the same.
    EXPECT_EQ(a340.windowTitle(), QStringLiteral("Fuel Planner"));
}

TEST_F(FuelPlannerTest, StartsWithTheZeroFuelWeightTheLoadManagerConfirmed) {
    choose(kA330_300, 170000);
    // A different figure stored for another aircraft proves that the planner reads only the chosen
    // aircraft's slot.
    AircraftZfw[kA330_200 - kFirstAircraft] = 150000; // another aircraft's
    fuel::FlightModel opened = *sessionFlight();
    CFuelPlanner planner(opened);
    EXPECT_EQ(text(planner, P::kZeroFuelWeight), "170000");
}

TEST_F(FuelPlannerTest, InputFieldsTakeDigitsOnly) {
    choose(kA330_200);
    fuel::FlightModel opened = *sessionFlight();
    CFuelPlanner planner(opened);
    QLineEdit* distance = planner.field(P::kDistance);
    // Each character is sent as its own key press. Only digits are accepted, so "12a-3 .4" leaves
    // "1234".
    for (QChar c : QStringLiteral("12a-3 .4")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(distance, &press);
    }
    EXPECT_EQ(distance->text(), QStringLiteral("1234"));
    // Typed inputs are right-aligned.
    EXPECT_EQ(distance->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(FuelPlannerTest, WorkedExampleFillsEveryResultField) {
    choose(kA330_200, 170000);
    fuel::FlightModel opened = *sessionFlight();
    CFuelPlanner planner(opened);
    planExample(planner);
    // 170000 kg is above the A330-200's MZFW of 168000 kg: one WARNING.
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("WARNING"));
    EXPECT_TRUE(messages.messages()[0].text.contains(
        QStringLiteral("zero fuel weight of 170000 kg is above\nthe maximum zero fuel weight of "
                       "168000 kg")))
        << messages.messages()[0].text.toStdString();
    // The example's figures, as in the command's output: tanks show kilograms and a one-decimal
    // percentage, and empty tanks show "0 (0.0%)".
    EXPECT_EQ(text(planner, P::kTripFuel), "45996");
    EXPECT_EQ(text(planner, P::kBlockFuel), "49495");
    EXPECT_EQ(text(planner, P::kInnerLeft), "24747 (73.3%)");
    EXPECT_EQ(text(planner, P::kInnerRight), "24747 (73.3%)");
    for (int id : {P::kOuterLeft, P::kOuterRight, P::kCenter, P::kTrim})
        EXPECT_EQ(text(planner, id), "0 (0.0%)") << id;
}

TEST_F(FuelPlannerTest, EnterInAFieldValidates) {
    choose(kA330_200, 170000);
    fuel::FlightModel opened = *sessionFlight();
    CFuelPlanner planner(opened);
    // Shown as a live window. The trip fuel appearing proves that Return in a field runs Validate.
    planner.show();
    type(planner, P::kDistance, "3000");
    type(planner, P::kAltitude, "35000");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(planner.field(P::kAltitude), &enter);
    EXPECT_EQ(text(planner, P::kTripFuel), "45996");
}

// An edit clears the results, which no longer belong to the figures; the
// refused Validate then changes nothing.
TEST_F(FuelPlannerTest, MissingMandatoryFigureRefusesAndChangesNothing) {
    const struct {
        const char* name;
        int id;
        const char* value;
    } cases[] = {
        {"distance empty", P::kDistance, ""},
        {"altitude empty", P::kAltitude, ""},
        {"altitude zero", P::kAltitude, "0"},
        {"cost index empty", P::kCostIndex, ""},
        {"zero fuel weight empty", P::kZeroFuelWeight, ""},
    };
    // Each case starts from a computed plan and then edits one input. The edit alone must empty
    // the results.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        choose(kA330_200, 170000);
        fuel::FlightModel opened = *sessionFlight();
        CFuelPlanner planner(opened);
        planExample(planner);
        type(planner, c.id, c.value);
        EXPECT_EQ(text(planner, P::kTripFuel), "");
        EXPECT_EQ(text(planner, P::kInnerLeft), "");
        EXPECT_FALSE(planner.resultsShown());
        // Taken after the edit, so the check below shows that the refused Validate changes nothing
        // at all.
        const auto before = snapshot(planner);
        messages.clear();
        planner.sendCommand(P::kValidate);
        ASSERT_EQ(messages.messages().size(), 1u);
        const ui::Message& m = messages.messages()[0];
        // The message is exact, with an ERROR caption, the error icon and the planner as its
        // owner. Altitude 0 counts as missing, just like an empty field.
        EXPECT_EQ(m.text, QStringLiteral("All the mandatory fields must be filled."));
        EXPECT_EQ(m.caption, QStringLiteral("ERROR"));
        EXPECT_EQ(m.icon, ui::MessageIcon::Error);
        EXPECT_EQ(m.owner, &planner);
        EXPECT_EQ(snapshot(planner), before);
    }
}

TEST_F(FuelPlannerTest, OneOrTwoPoundsOfZeroFuelWeightCountAsEmpty) {
    choose(kA330_200);
    fuel::FlightModel opened = *sessionFlight();
    CFuelPlanner planner(opened);
    planner.sendCommand(P::kImperial);
    type(planner, P::kDistance, "3000");
    type(planner, P::kAltitude, "35000");
    // 2 lb is under one kilogram, so the zero fuel weight counts as empty and Validate is refused.
    type(planner, P::kZeroFuelWeight, "2");
    planner.sendCommand(P::kValidate);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("ERROR"));
    EXPECT_EQ(text(planner, P::kTripFuel), "");
}

// The unit shows the figures: back in kilograms every figure entered or
// computed is the one it was, however often the unit is switched.
TEST_F(FuelPlannerTest, PoundsAndBackShowTheSameFiguresAndReRenderTheTanks) {
    choose(kA330_200, 170000);
    fuel::FlightModel opened = *sessionFlight();
    CFuelPlanner planner(opened);
    planExample(planner);

    // Clicking Imperial re-renders every weight, typed or computed, in pounds; the tanks keep
    // their one-decimal percentages.
    planner.control<QRadioButton>(P::kImperial)->click();
    EXPECT_EQ(planner.unit(), WeightUnit::Pounds);
    EXPECT_EQ(text(planner, P::kZeroFuelWeight), "374779");
    EXPECT_EQ(text(planner, P::kTaxiFuel), "440");
    EXPECT_EQ(text(planner, P::kFinalFuel), "2204");
    EXPECT_EQ(text(planner, P::kTripFuel), "101402");
    EXPECT_EQ(text(planner, P::kBlockFuel), "109115");
    EXPECT_EQ(text(planner, P::kInnerLeft), "54556 (73.3%)");
    EXPECT_EQ(text(planner, P::kInnerRight), "54556 (73.3%)");
    EXPECT_EQ(text(planner, P::kOuterLeft), "0 (0.0%)");
    for (int id : {P::kZfwUnit, P::kTaxiUnit, P::kTripUnit, P::kFinalUnit, P::kBlockUnit})
        EXPECT_EQ(text(planner, id), "lb") << id;
    // The cost index unit also changes with the weight unit.
    EXPECT_EQ(text(planner, P::kCostIndexUnit), "100lb/h");
    // Untouched by the unit.
    EXPECT_EQ(text(planner, P::kDistance), "3000");
    EXPECT_EQ(text(planner, P::kAltitude), "35000");
    EXPECT_EQ(text(planner, P::kCostIndex), "50");
    EXPECT_EQ(text(planner, P::kRouteReserve), "5");

    // Four round trips must leave the pound figures exact, so no rounding accumulates from switch
    // to switch.
    for (int trip = 0; trip < 4; ++trip) {
        planner.control<QRadioButton>(P::kMetric)->click();
        planner.control<QRadioButton>(P::kImperial)->click();
    }
    EXPECT_EQ(text(planner, P::kZeroFuelWeight), "374779");
    EXPECT_EQ(text(planner, P::kBlockFuel), "109115");
    planner.control<QRadioButton>(P::kMetric)->click();
    EXPECT_EQ(planner.unit(), WeightUnit::Kilograms);
    EXPECT_EQ(text(planner, P::kZeroFuelWeight), "170000");
    EXPECT_EQ(text(planner, P::kTaxiFuel), "200");
    EXPECT_EQ(text(planner, P::kFinalFuel), "1000");
    EXPECT_EQ(text(planner, P::kTripFuel), "45996");
    EXPECT_EQ(text(planner, P::kBlockFuel), "49495");
    EXPECT_EQ(text(planner, P::kInnerLeft), "24747 (73.3%)");
    // A new Validate back in kilograms reproduces the same block fuel.
    planner.sendCommand(P::kValidate);
    EXPECT_EQ(text(planner, P::kBlockFuel), "49495");
    EXPECT_EQ(text(planner, P::kZfwUnit), "kg");
    EXPECT_EQ(text(planner, P::kCostIndexUnit), "kg/min");
}

TEST_F(FuelPlannerTest, PoundsTypedAreReadAsKilograms) {
    choose(kA330_200);
    fuel::FlightModel opened = *sessionFlight();
    CFuelPlanner planner(opened);
    planner.sendCommand(P::kImperial);
    type(planner, P::kDistance, "3000");
    type(planner, P::kAltitude, "35000");
    type(planner, P::kZeroFuelWeight, "374786"); // 170000 kg and a few grams
    type(planner, P::kTaxiFuel, "441");          // 200 kg
    type(planner, P::kFinalFuel, "2205");        // 1000 kg
    planner.sendCommand(P::kValidate);
    // After switching back to kilograms the inner tanks match the worked example. The pounds typed
    // were therefore turned into its kilograms before planning.
    planner.sendCommand(P::kMetric);
    EXPECT_EQ(text(planner, P::kInnerLeft), "24747 (73.3%)");
}

TEST_F(FuelPlannerTest, AircraftWithoutCentreTankShowsDashesAcrossUnitSwitches) {
    choose(kA330_300, 170000);
    fuel::FlightModel opened = *sessionFlight();
    CFuelPlanner planner(opened);
    // Switching units before any plan leaves the result fields empty; no "---" or zero appears.
    planner.sendCommand(P::kImperial); // before any plan: no results
    EXPECT_EQ(text(planner, P::kInnerLeft), "");
    EXPECT_EQ(text(planner, P::kTrim), "");
    EXPECT_EQ(text(planner, P::kCenter), "");
    planner.sendCommand(P::kMetric);
    planExample(planner);
    // The A330-300 has no centre tank. Once a plan is shown, that field reads "---" and keeps it
    // across unit switches.
    EXPECT_EQ(text(planner, P::kCenter), "---");
    EXPECT_EQ(text(planner, P::kTrim), "0 (0.0%)");
    planner.sendCommand(P::kImperial);
    EXPECT_EQ(text(planner, P::kCenter), "---");
    planner.sendCommand(P::kMetric);
    EXPECT_EQ(text(planner, P::kCenter), "---");
}

TEST_F(FuelPlannerTest, ClickingTheUnitInForceChangesNothing) {
    choose(kA330_200, 170000);
    fuel::FlightModel opened = *sessionFlight();
    CFuelPlanner planner(opened);
    planExample(planner);
    type(planner, P::kTripFuel, "123"); // would be converted by a real switch
    const auto before = snapshot(planner);
    // Metric is already in force, so the click must not re-render anything, not even the text
    // typed into a result field.
    planner.control<QRadioButton>(P::kMetric)->click();
    EXPECT_EQ(snapshot(planner), before);
    EXPECT_TRUE(planner.isChecked(P::kMetric));
}

TEST_F(FuelPlannerTest, NoReserveTaxiOrFinalGivesTheTripFuelAsFob) {
    choose(kA340_600, 250000);
    fuel::FlightModel opened = *sessionFlight();
    CFuelPlanner planner(opened);
    type(planner, P::kDistance, "4200");
    type(planner, P::kAltitude, "37000");
    // Taxi and final fuel are not mandatory: left empty, they count as none.
    type(planner, P::kTaxiFuel, "");
    type(planner, P::kFinalFuel, "");
    type(planner, P::kRouteReserve, "0");
    planner.sendCommand(P::kValidate);
    EXPECT_FALSE(text(planner, P::kTripFuel).empty());
    // With reserve 0 as well, the block fuel is the trip fuel alone.
    EXPECT_EQ(text(planner, P::kBlockFuel), text(planner, P::kTripFuel));
}

TEST_F(FuelPlannerTest, FuelBeyondTheTanksWarnsAfterShowingThePlan) {
    choose(kA330_300, 170000);
    fuel::FlightModel opened = *sessionFlight();
    CFuelPlanner planner(opened);
    type(planner, P::kDistance, "7000");
    type(planner, P::kAltitude, "35000");
    planner.sendCommand(P::kValidate);
    // Tanks overflow. The plan is shown with every tank present full, and then one information
    // box, captioned "Fuel Capacity Warning", states how many kilograms do not fit.
    ASSERT_EQ(messages.messages().size(), 1u);
    const ui::Message& m = messages.messages()[0];
    EXPECT_TRUE(m.text.startsWith(
        QStringLiteral("Warning.\nThis fuel quantity may be too low for this trip.")))
        << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral(" kg do not fit in the tanks)")))
        << m.text.toStdString();
    EXPECT_EQ(m.caption, QStringLiteral("Fuel Capacity Warning"));
    EXPECT_EQ(m.icon, ui::MessageIcon::Information);
    EXPECT_EQ(m.owner, &planner);
    EXPECT_EQ(text(planner, P::kInnerLeft), "33571 (100.0%)");
    EXPECT_EQ(text(planner, P::kOuterLeft), "2965 (100.0%)");
    EXPECT_EQ(text(planner, P::kCenter), "---");
    EXPECT_EQ(text(planner, P::kTrim), "4918 (100.0%)");
}

TEST_F(FuelPlannerTest, DistanceTooShortForTheAltitudeWarnsAfterShowingTheFigures) {
    choose(kA340_600, 250000);
    fuel::FlightModel opened = *sessionFlight();
    CFuelPlanner planner(opened);
    type(planner, P::kDistance, "50");
    type(planner, P::kAltitude, "39000");
    planner.sendCommand(P::kValidate);
    // The negative trip fuel is shown in its field before the warning is given.
    EXPECT_EQ(text(planner, P::kTripFuel), "-274");
    ASSERT_EQ(messages.messages().size(), 1u);
    const ui::Message& m = messages.messages()[0];
    EXPECT_EQ(m.caption, QStringLiteral("WARNING"));
    EXPECT_EQ(m.icon, ui::MessageIcon::Exclamation);
    EXPECT_EQ(m.owner, &planner);
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("The flying distance of 50 NM is too short\n"
                                                 "for a cruising altitude of 39000 ft:\n"
                                                 "the climb and the descent alone take about ")))
        << m.text.toStdString();
    EXPECT_TRUE(m.text.endsWith(QStringLiteral(" NM.\nThis fuel plan is not valid.")));

    // A distance the climb and descent fit in plans without a word.
    messages.clear();
    // At 600 NM the climb and descent fit, so Validate shows no message.
    type(planner, P::kDistance, "600");
    planner.sendCommand(P::kValidate);
    EXPECT_TRUE(messages.messages().empty());
}

QString ofpFixture(const char* name) {
    return QStringLiteral(VOLARO_TEST_DATA_DIR "/fixtures/") + QLatin1String(name);
}

// The plan's figures land in the fields in the unit shown, so that Validate
// computes the plan the command line computes from the same file.
TEST_F(FuelPlannerTest, ImportedPlanFillsTheFlightAndValidatesToItsKilograms) {
    // The kilograms column lists, in order, distance, altitude, cost index, zfw, taxi, reserve
    // percent and final fuel, as fuel::PlanFuel receives them.
    struct Fields {
        const char *distance, *costIndex, *zfw, *taxi;
    };
    const struct {
        std::int32_t aircraft;
        const char* fixture;
        bool pounds;
        Fields shown;
        fuel::FuelPlanInput kilograms;
    } cases[] = {
        {kA330_200,
         "ofp-a332-kgs.xml",
         false,
         {"3000", "50", "170000", "200"},
         {3000, 35000, 50, 170000, 200, 5, 1000}},
        // The final fuel, not in the plan, stays the 1000 kg of the default.
        {kA330_200,
         "ofp-a332-kgs.xml",
         true,
         {"3000", "50", "374780", "441"},
         {3000, 35000, 50, 170000, 200, 5, 1000}},
        {kA340_600,
         "ofp-a346-lbs.xml",
         false,
         {"5600", "80", "250003", "299"},
         {5600, 37000, 80, 250003, 299, 5, 1000}},
        {kA340_600,
         "ofp-a346-lbs.xml",
         true,
         {"5600", "80", "551155", "661"},
         {5600, 37000, 80, 250003, 299, 5, 1000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + (c.pounds ? " in lb" : " in kg"));
        messages.clear();
        choose(c.aircraft);
        fuel::FlightModel opened = *sessionFlight();
        CFuelPlanner planner(opened);
        // Checking the button and sending its command together reproduce a click on Imperial.
        if (c.pounds) {
            planner.setChecked(P::kImperial, true);
            planner.sendCommand(P::kImperial);
        }
        // The recorder answers the file dialog with the fixture's path and keeps each request, so
        // the owner, mode and filter can be checked.
        ui::FileDialogRecorder files(ofpFixture(c.fixture));
        planner.control<QPushButton>(P::kImportOfp)->click();
        ASSERT_EQ(files.requests().size(), 1u);
        EXPECT_EQ(files.requests()[0].owner, &planner);
        EXPECT_EQ(files.requests()[0].mode, ui::FileDialogMode::Open);
        EXPECT_TRUE(files.requests()[0].filter.contains(QStringLiteral("*.xml")));
        EXPECT_EQ(text(planner, P::kDistance), c.shown.distance);
        EXPECT_EQ(text(planner, P::kCostIndex), c.shown.costIndex);
        EXPECT_EQ(text(planner, P::kZeroFuelWeight), c.shown.zfw);
        EXPECT_EQ(text(planner, P::kTaxiFuel), c.shown.taxi);
        // The route reserve is not in the plan, so it stays at the window's 5 %.
        EXPECT_EQ(text(planner, P::kRouteReserve), "5"); // not in the plan: left alone

        planner.sendCommand(P::kValidate);
        // The expected block fuel comes from fuel::PlanFuel on the kilogram figures, converted to
        // the unit shown. The window and the library must therefore agree.
        const fuel::FuelPlan expected = fuel::PlanFuel(*aircraftOfCode(c.aircraft), c.kilograms);
        EXPECT_EQ(text(planner, P::kBlockFuel),
                  std::to_string(fuel::toDisplayUnit(expected.blockFuel, planner.unit())));
        // The A330-200 plan's 170000 kg is above its MZFW of 168000 kg.
        if (c.aircraft == kA330_200) {
            ASSERT_EQ(messages.messages().size(), 1u);
            EXPECT_TRUE(messages.messages()[0].text.contains(
                QStringLiteral("the maximum zero fuel weight of %1")
                    .arg(fuel::toDisplayUnit(168000, planner.unit()))));
        } else {
            EXPECT_TRUE(messages.messages().empty());
        }
    }
}

// The results of the previous plan never stay beside the imported figures.
TEST_F(FuelPlannerTest, ImportClearsTheResultsOfThePreviousPlan) {
    choose(kA330_200, 160000);
    fuel::FlightModel opened = *sessionFlight();
    CFuelPlanner planner(opened);
    planExample(planner);
    // A remembered 160000 kg gives this trip fuel, which differs from the imported plan's 45996.
    ASSERT_EQ(text(planner, P::kTripFuel), "45750"); // for 160000 kg
    ui::FileDialogRecorder files(ofpFixture("ofp-a332-kgs.xml"));
    planner.control<QPushButton>(P::kImportOfp)->click();
    // The import replaces the inputs and clears every result, including the take-off and landing
    // weights.
    EXPECT_FALSE(planner.resultsShown());
    for (int id :
         {P::kTripFuel, P::kBlockFuel, P::kInnerLeft, P::kTakeoffWeight, P::kLandingWeight})
        EXPECT_EQ(text(planner, id), "") << id;
    planner.sendCommand(P::kValidate);
    EXPECT_TRUE(planner.resultsShown());
    EXPECT_EQ(text(planner, P::kTripFuel), "45996");
}

TEST_F(FuelPlannerTest, PlanThatCannotBeImportedChangesNoFieldAndSaysWhy) {
    const struct {
        const char* fixture;
        const char* reason;
    } cases[] = {
        {"ofp-a346-lbs.xml", "it is for the A340-600 (A346), not for the A330-200 chosen"},
        {"ofp-missing-zfw.xml", "it has no <weights><est_zfw> (zero fuel weight)"},
        {"ofp-not-xml.txt", "it is not well-formed XML"},
    };
    choose(kA330_200, 150000);
    fuel::FlightModel opened = *sessionFlight();
    CFuelPlanner planner(opened);
    planExample(planner);
    // Typing after Validate clears the results. The snapshot then holds a hand-typed distance that
    // a failed import must not overwrite.
    type(planner, P::kDistance, "2500");
    const auto before = snapshot(planner);
    for (const auto& c : cases) {
        messages.clear();
        ui::FileDialogRecorder files(ofpFixture(c.fixture));
        planner.sendCommand(P::kImportOfp);
        EXPECT_EQ(snapshot(planner), before) << c.fixture;
        ASSERT_EQ(messages.messages().size(), 1u) << c.fixture;
        const ui::Message& message = messages.messages()[0];
        EXPECT_EQ(message.caption, QStringLiteral("ERROR"));
        EXPECT_EQ(message.icon, ui::MessageIcon::Error);
        EXPECT_EQ(message.owner, &planner);
        EXPECT_TRUE(message.text.contains(QLatin1String(c.reason))) << message.text.toStdString();
        // Every refusal states its reason and ends by saying that no field was changed.
        EXPECT_TRUE(message.text.endsWith(QStringLiteral("No field was changed.")));
    }
    messages.clear();
    // A recorder without a path answers the dialog as if the user cancelled. That is one request,
    // with no change and no message.
    ui::FileDialogRecorder cancelled; // the user closes the dialog
    planner.sendCommand(P::kImportOfp);
    EXPECT_EQ(cancelled.requests().size(), 1u);
    EXPECT_EQ(snapshot(planner), before);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(FuelPlannerTest, MenuRunsThePlannerModallyUntilClose) {
    choose(kA340_300);
    // Runs once runFuelPlanner has entered its modal loop, which is what makes the planner the
    // active modal widget. A failing ASSERT here leaves only the lambda.
    QTimer::singleShot(0, [] {
        auto* planner = qobject_cast<CFuelPlanner*>(QApplication::activeModalWidget());
        ASSERT_NE(planner, nullptr);
        planner->reject(); // Escape or the close box
    });
    // Returns only after the planner is closed. Afterwards no modal widget remains.
    runFuelPlanner(nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(FuelPlannerTest, ScreenshotsShowComputedPlansAndLeaveTheSessionAlone) {
    choose(kA340_600, 123456);
    testing_support::TempDir dir;
    const QStringList files = saveFuelScreenshots(QString::fromStdString(dir.path().string()));
    // No aircraft installed: no balance charts, the Limits window all the same.
    ASSERT_EQ(files.size(), 4);
    // The third file is the planner after an import, and the last is the Limits window.
    EXPECT_TRUE(files[2].endsWith(QStringLiteral("fuel-planner-after-import.png")));
    EXPECT_TRUE(files.last().endsWith(QStringLiteral("limits.png")));
    for (const QString& file : files)
        EXPECT_TRUE(std::filesystem::file_size(file.toStdString()) > 1000);
    // Taking screenshots must restore the chosen aircraft and the remembered ZFWs, including the
    // untouched zero of another aircraft.
    EXPECT_EQ(CurrentAircraft, kA340_600);
    EXPECT_EQ(AircraftZfw[kA340_600 - kFirstAircraft], 123456);
    EXPECT_EQ(AircraftZfw[kA330_200 - kFirstAircraft], 0);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(FuelPlannerTest, TakeoffAndLandingWeightsShowAndFollowTheUnit) {
    choose(kA330_200, 170000);
    fuel::FlightModel opened = *sessionFlight();
    CFuelPlanner planner(opened);
    EXPECT_EQ(text(planner, P::kTakeoffWeight), "");
    EXPECT_TRUE(planner.field(P::kTakeoffWeight)->isReadOnly());
    planExample(planner);
    EXPECT_EQ(text(planner, P::kTakeoffWeight), "219295"); // 170000 + 49495 - 200
    EXPECT_EQ(text(planner, P::kLandingWeight), "173299"); // less the trip 45996
    EXPECT_EQ(text(planner, P::kTakeoffUnit), "kg");
    planner.control<QRadioButton>(P::kImperial)->click();
    // Both weights follow the unit switch, like the other weight fields.
    EXPECT_EQ(text(planner, P::kTakeoffWeight), "483454");
    EXPECT_EQ(text(planner, P::kLandingWeight), "382052");
    EXPECT_EQ(text(planner, P::kTakeoffUnit), "lb");            // no aircraft.cfg: no MTOW
    EXPECT_EQ(text(planner, P::kLandingUnit), "max 396825 lb"); // the table's 180000 kg
    // The MZFW of 168000 kg is the table's too: the one WARNING is of it.
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_FALSE(messages.messages()[0].text.contains(QStringLiteral("take-off weight")));
}

TEST_F(FuelPlannerTest, TakeoffWeightAboveTheMaximumWarnsAfterTheCapacityWarning) {
    testing_support::TempDir sim;
    resolveInstallPaths(sim.path().string(), "");
    // max_gross_weight is read as pounds: the 440000 here becomes the 199584 kg maximum shown
    // below. CRLF line ends are used throughout.
    testing_support::writeFile(sim.path() / "Aircraft" / "Korvanta TEV A333GE" / "Aircraft.cfg",
                               "[WEIGHT_AND_BALANCE]\r\nmax_gross_weight=440000\r\n");
    choose(kA330_300, 170000);
    fuel::FlightModel opened = *sessionFlight();
    CFuelPlanner planner(opened);
    type(planner, P::kDistance, "7000");
    type(planner, P::kAltitude, "35000");
    planner.sendCommand(P::kValidate);
    EXPECT_EQ(text(planner, P::kTakeoffUnit), "max 199584 kg"); // 440000 lb
    // Both warnings apply: the capacity box comes first, then the take-off weight WARNING.
    ASSERT_EQ(messages.messages().size(), 2u);
    EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("Fuel Capacity Warning"));
    const ui::Message& m = messages.messages()[1];
    EXPECT_EQ(m.caption, QStringLiteral("WARNING"));
    EXPECT_EQ(m.icon, ui::MessageIcon::Exclamation);
    EXPECT_EQ(m.owner, &planner);
    const QString tow = QString::fromStdString(text(planner, P::kTakeoffWeight));
    EXPECT_TRUE(m.text.contains(QStringLiteral("take-off weight of %1 kg").arg(tow)))
        << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral("maximum take-off weight of 199584 kg")));

    messages.clear();
    planner.control<QRadioButton>(P::kImperial)->click();
    // In pounds, the maximum shows as the file's own 440000.
    EXPECT_EQ(text(planner, P::kTakeoffUnit), "max 440000 lb");
    planner.sendCommand(P::kValidate);
    ASSERT_EQ(messages.messages().size(), 2u);
    EXPECT_TRUE(messages.messages()[1].text.contains(
        QStringLiteral("maximum take-off weight of 440000 lb")));

    // Within the maximum: no word about it.
    messages.clear();
    planner.control<QRadioButton>(P::kMetric)->click();
    // At 1000 NM the take-off weight is under its maximum and the fuel fits, so Validate shows no
    // message at all.
    type(planner, P::kDistance, "1000");
    planner.sendCommand(P::kValidate);
    EXPECT_TRUE(messages.messages().empty());
    // Points the install paths back to none, so later tests find no aircraft file.
    resolveInstallPaths(std::string(), "");
}

// An installed A330-300 (MZFW 173000 kg, MLW 185000 kg) whose file places
// its wing and tanks, with 305 economy passengers saved: ZFW 144586 kg. The
// empty weight's CG (feet from the datum) and more [WEIGHT_AND_BALANCE] keys
// are the test's.
void writeA330_300(const testing_support::TempDir& sim, const char* emptyCg,
                   const char* moreKeys = "") {
    // moreKeys lands inside [WEIGHT_AND_BALANCE], before the station load, and emptyCg becomes the
    // first coordinate of empty_weight_CG_position.
    testing_support::writeFile(
        sim.path() / "Aircraft" / "Korvanta TEV A333GE" / "Aircraft.cfg",
        std::string("[WEIGHT_AND_BALANCE]\r\nmax_gross_weight=507000\r\nempty_weight=267000\r\n"
                    "reference_datum_position=0, 0, 0\r\nempty_weight_CG_position=") +
            emptyCg + ", 0, 0\r\n" + moreKeys +
            "station_load.5=\"50424,  0.0, 0.0, 0.0, Coach\"\r\n"
            "[airplane_geometry]\r\nwing_area=3892.0\r\nwing_span=197.8\r\n"
            "wing_root_chord=35.0\r\nwing_sweep=31.5\r\nwing_pos_apex_lon=37.5\r\n"
            "[fuel]\r\nLeftMain=6.5, -25, 0, 11046, 0\r\nRightMain=6.5, 25, 0, 11046, 0\r\n"
            "LeftAux=-9.5, -70, 1, 976, 0\r\nRightAux=-9.5, 70, 1, 976, 0\r\n"
            "Center2=-96.0, 0, 8, 1618, 0\r\n");
}

// The A330-300 above, validated.
TEST_F(FuelPlannerTest, ValidateShowsTheBalanceOfThePayloadsFlightAndItsChart) {
    testing_support::TempDir sim;
    resolveInstallPaths(sim.path().string(), "");
    writeA330_300(sim, "7.5");
    // The load manager reads the payload saved in the file. Its last zero fuel weight becomes the
    // remembered one, so the planner opens on that very flight.
    auto payload = createLoadManager(kA330_300);
    payload->load();
    const std::int32_t zfw = payload->lastZfw();
    choose(kA330_300, zfw);
    fuel::FlightModel opened = *sessionFlight();
    CFuelPlanner planner(opened);
    type(planner, P::kDistance, "4000");
    type(planner, P::kAltitude, "37000");
    planner.sendCommand(P::kValidate);
    // This flight stays within every limit, so no box appears.
    EXPECT_TRUE(messages.messages().empty());
    for (int id : {P::kZfwCg, P::kTakeoffCg, P::kLandingCg}) {
        const QString cg = QString::fromStdString(text(planner, id));
        // Each CG is shown in % MAC with exactly one decimal.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d$")).match(cg).hasMatch())
            << id << ": " << cg.toStdString();
    }
    // The planner's ZFW CG is the load manager's own figure, formatted the same way.
    EXPECT_EQ(text(planner, P::kZfwCg), balance::percentMacText(payload->zfwCgPercentMac()));
    // One flight: the window's weights give its underload.
    const fuel::FlightLimits& limits = planner.summary().limits;
    ASSERT_TRUE(limits.underload);
    EXPECT_EQ(text(planner, P::kUnderload), std::to_string(*limits.underload));
    // The underload is the smallest margin below the three maxima: MTOW 229975 kg from the file's
    // 507000 lb, MZFW 173000 kg and MLW 185000 kg.
    EXPECT_EQ(*limits.underload,
              std::min({229975 - std::stoi(text(planner, P::kTakeoffWeight)), 173000 - zfw,
                        185000 - std::stoi(text(planner, P::kLandingWeight))}));
    EXPECT_TRUE(planner.control<QLabel>(P::kUnderloadLimit)
                    ->text()
                    .startsWith(QStringLiteral("kg, limited\nby ")));

    // Its chart, in a window beside the planner; a changed figure closes it.
    planner.control<QPushButton>(P::kBalanceChart)->click();
    auto* chart = planner.findChild<QDialog*>(QStringLiteral("balanceChartWindow"));
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    type(planner, P::kDistance, "4100");
    // Queued events run before the lookup, so the chart's closing, started by the edit, has taken
    // effect.
    QApplication::processEvents();
    EXPECT_EQ(planner.findChild<QDialog*>(QStringLiteral("balanceChartWindow")), nullptr);

    // Another zero fuel weight is another flight: no take-off and landing CG.
    type(planner, P::kZeroFuelWeight, "150000");
    planner.sendCommand(P::kValidate);
    EXPECT_EQ(text(planner, P::kZfwCg), "---");
    EXPECT_EQ(text(planner, P::kTakeoffCg), "---");
    EXPECT_EQ(text(planner, P::kLandingCg), "---");
    EXPECT_TRUE(planner.control<QLabel>(P::kBalanceNote)
                    ->text()
                    .contains(QStringLiteral("the payload saved in aircraft.cfg gives")));

    // Above the maximum zero fuel and landing weights: one box names both.
    messages.clear();
    // 184000 kg is above the MZFW, and 2000 NM lands above the MLW. A single box must name both.
    type(planner, P::kZeroFuelWeight, "184000");
    type(planner, P::kDistance, "2000");
    planner.sendCommand(P::kValidate);
    ASSERT_EQ(messages.messages().size(), 1u);
    const QString box = messages.messages()[0].text;
    EXPECT_TRUE(box.contains(QStringLiteral("zero fuel weight of 184000 kg"))) << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("maximum landing weight of 185000 kg")))
        << box.toStdString();
    EXPECT_EQ(text(planner, P::kUnderload), "-11000"); // 173000 - 184000
    EXPECT_TRUE(
        planner.control<QLabel>(P::kUnderloadLimit)->text().contains(QStringLiteral("overload")));
    resolveInstallPaths(std::string(), "");
}

// A weight field above its maximum gets this light red background.
bool markedOver(const CFuelPlanner& planner, int id) {
    return planner.field(id)->palette().color(QPalette::Base) == QColor(255, 190, 190);
}

// The A330-300's table maxima (MZFW 173000 kg, MLW 185000 kg) under their
// weights, in the unit shown; each weight red while above its maximum.
TEST_F(FuelPlannerTest, ZeroFuelAndLandingMaximaShowAndMarkTheirWeights) {
    choose(kA330_300, 172000);
    fuel::FlightModel opened = *sessionFlight();
    CFuelPlanner planner(opened);
    // The table's MZFW and MLW appear under their weights before any Validate and follow the unit.
    EXPECT_EQ(text(planner, P::kZeroFuelMax), "max 173000 kg");
    EXPECT_EQ(text(planner, P::kLandingUnit), "max 185000 kg");
    planner.control<QRadioButton>(P::kImperial)->click();
    EXPECT_EQ(text(planner, P::kZeroFuelMax), "max 381393 lb");
    EXPECT_EQ(text(planner, P::kLandingUnit), "max 407848 lb");
    // Before a Validate the underload label holds only the unit.
    EXPECT_EQ(text(planner, P::kUnderloadLimit), "lb"); // before any Validate
    planner.control<QRadioButton>(P::kMetric)->click();
    EXPECT_EQ(text(planner, P::kUnderloadLimit), "kg");

    // 172000 kg with 40% reserve lands above the MLW: an overload named by it.
    type(planner, P::kDistance, "3000");
    type(planner, P::kAltitude, "35000");
    // 40 % reserve lands 172000 kg of ZFW with enough fuel left to exceed the 185000 kg MLW. The
    // label then names the MLW as the limit of the overload.
    type(planner, P::kRouteReserve, "40");
    planner.sendCommand(P::kValidate);
    ASSERT_TRUE(planner.resultsShown());
    ASSERT_TRUE(planner.summary().limits.overLanding);
    EXPECT_GT(std::stoi(text(planner, P::kLandingWeight)), 185000);
    EXPECT_TRUE(markedOver(planner, P::kLandingWeight));
    EXPECT_FALSE(markedOver(planner, P::kZeroFuelWeight));
    EXPECT_EQ(text(planner, P::kUnderloadLimit), "kg, an overload\nby MLW");
    planner.control<QRadioButton>(P::kImperial)->click();
    EXPECT_TRUE(markedOver(planner, P::kLandingWeight));
    EXPECT_EQ(text(planner, P::kUnderloadLimit), "lb, an overload\nby MLW");
    planner.control<QRadioButton>(P::kMetric)->click();

    // Above the MZFW: the typed figure turns red at Validate, not before,
    // and back at the next edit.
    type(planner, P::kZeroFuelWeight, "175000");
    type(planner, P::kDistance, "500");
    type(planner, P::kRouteReserve, "5");
    // Typing above the MZFW does not mark the field; only Validate does.
    EXPECT_FALSE(markedOver(planner, P::kZeroFuelWeight));
    planner.sendCommand(P::kValidate);
    EXPECT_TRUE(markedOver(planner, P::kZeroFuelWeight));
    EXPECT_FALSE(markedOver(planner, P::kLandingWeight));
    EXPECT_EQ(text(planner, P::kUnderloadLimit), "kg, an overload\nby MZFW");
    planner.control<QRadioButton>(P::kImperial)->click();
    EXPECT_TRUE(markedOver(planner, P::kZeroFuelWeight));
    // Any edit removes the red, and the label goes back to the bare unit, because the results no
    // longer hold.
    type(planner, P::kZeroFuelWeight, "300000");
    EXPECT_FALSE(markedOver(planner, P::kZeroFuelWeight));
    EXPECT_EQ(text(planner, P::kUnderloadLimit), "lb");
}

} // namespace

namespace {

// An A330-300 loaded far aft on a short flight: its take-off CG lies aft of
// the manufacturer's take-off limit at its weight. The window marks it,
// names the limit, warns once; the pilot's own limits, entered in the Limits
// window, then judge it anew.
class FuelPlannerLimitsTest : public FuelPlannerTest {
protected:
    // The empty weight's CG sits at 2.0 ft, far aft of the 7.5 used above, and the file carries
    // its own CG limits. The session remembers the payload's ZFW, so the planner opens on the
    // saved load.
    void SetUp() override {
        resolveInstallPaths(sim.path().string(), "");
        writeA330_300(sim, "2.0", "CG_forward_limit=0.14\r\nCG_aft_limit=0.39\r\n");
        auto payload = createLoadManager(kA330_300);
        payload->load();
        choose(kA330_300, payload->lastZfw());
    }
    // The base TearDown clears the session globals; the install paths are then pointed back to
    // none.
    void TearDown() override {
        FuelPlannerTest::TearDown();
        resolveInstallPaths(std::string(), "");
    }

    static bool marked(const CFuelPlanner& planner, int id) {
        return planner.field(id)->palette().color(QPalette::Base) == QColor(255, 190, 190);
    }

    testing_support::TempDir sim;
    testing_support::TempDir settingsFolder;
    // Members are built in declared order, so the folder exists before the variable points the
    // settings file into it. Pilot limits are stored there, away from any real settings.
    testing_support::ScopedEnv settings{"VOLARO_SETTINGS_FILE",
                                        (settingsFolder.path() / "settings.ini").string()};
};

TEST_F(FuelPlannerLimitsTest, ACgOutsideItsLimitIsMarkedNamedAndWarnedOf) {
    fuel::FlightModel opened = *sessionFlight();
    CFuelPlanner planner(opened);
    // A short flight with this aft load puts the take-off CG aft of the manufacturer's take-off
    // limit at that weight.
    type(planner, P::kDistance, "1500");
    type(planner, P::kAltitude, "37000");
    planner.sendCommand(P::kValidate);
    const fuel::FlightCgLimits& limits = planner.summary().cgLimits;
    ASSERT_TRUE(limits.takeoffCheck);
    ASSERT_EQ(limits.takeoffCheck->side, fuel::CgSide::AftOf);
    // The expected line combines the CG shown in the window with the limit's own text form, so the
    // test does not depend on how either figure is rounded.
    const QString line = QStringLiteral("TOW CG %1 % MAC is aft of the take-off limit %2 % MAC")
                             .arg(QString::fromStdString(text(planner, P::kTakeoffCg)),
                                  fuel::cgLimitText(limits.takeoff->aft));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("WARNING"));
    EXPECT_TRUE(messages.messages()[0].text.contains(line))
        << messages.messages()[0].text.toStdString();
    EXPECT_TRUE(marked(planner, P::kTakeoffCg));
    // The landing CG is marked only if its own check fails, and the ZFW CG is never marked without
    // a limit to check it against.
    EXPECT_EQ(marked(planner, P::kLandingCg), !limits.landingCheck->within());
    EXPECT_FALSE(marked(planner, P::kZfwCg)); // the charts give no zero fuel limit
    const QString note = planner.control<QLabel>(P::kBalanceNote)->text();
    EXPECT_TRUE(note.contains(line)) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("the manufacturer's charts"))) << note.toStdString();

    // Limits...: the pilot's own, wide enough for this flight.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CLimitsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->field(CLimitsDialog::kCgForward)->setText(QStringLiteral("10"));
        dialog->field(CLimitsDialog::kCgAft)->setText(QStringLiteral("60.5"));
        dialog->sendCommand(1);
    });
    messages.clear();
    // Accepting the dialog makes the planner judge the shown plan again. With the wider limits,
    // nothing is warned of or marked.
    planner.control<QPushButton>(P::kLimits)->click();
    EXPECT_TRUE(messages.messages().empty());
    ASSERT_TRUE(planner.resultsShown());
    EXPECT_EQ(planner.summary().cgLimits.source, fuel::CgLimitsSource::Pilot);
    EXPECT_FALSE(marked(planner, P::kTakeoffCg));
    EXPECT_TRUE(
        planner.control<QLabel>(P::kBalanceNote)->text().contains(QStringLiteral("Limits: yours")));
    ASSERT_TRUE(planner.summary().cgLimits.zeroFuelCheck); // constant limits judge it too
    EXPECT_DOUBLE_EQ(planner.summary().cgLimits.takeoff->aft, 60.5);
}

TEST_F(FuelPlannerLimitsTest, LimitsWindowRefusesWithTheRangeAndResetForgetsThem) {
    fuel::FlightModel flight = *sessionFlight();
    flight.readSaved();
    // The dialog reads and writes pilot limits through these settings, which are held in the
    // test's private file.
    const auto settings = openToolSettings();
    CLimitsDialog dialog(flight, *settings);
    // No pilot limit is stored yet, so the manufacturer's MZFW is the one in force.
    EXPECT_EQ(dialog.control<QLabel>(CLimitsDialog::kZeroFuelInForce)->text(),
              QStringLiteral("manufacturer's: 173000 kg"));
    EXPECT_TRUE(dialog.control<QLabel>(CLimitsDialog::kSources)
                    ->text()
                    .contains(QStringLiteral("not for real-world operation")));
    // Each refused entry names its allowed range. The MZFW must stay below the MLW, the MLW at
    // most the file's MTOW, and the CG limits come as a pair, so an aft limit alone is refused.
    const struct {
        int id;
        const char* value;
        const char* message;
    } refused[] = {
        {CLimitsDialog::kMaxZeroFuel, "190000",
         "The MZFW must be from 1 to 184999 kg (below the MLW of 185000 kg)."},
        {CLimitsDialog::kMaxLanding, "240000",
         "The MLW must be from 1 to 229975 kg (at most the MTOW of 229975 kg in aircraft.cfg)."},
        {CLimitsDialog::kCgAft, "20",
         "The forward CG limit must be from 0 to 100 % MAC (give both CG limits or neither)."},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.message);
        // Reset before each entry, so only one field differs from the defaults.
        dialog.sendCommand(CLimitsDialog::kReset);
        dialog.field(r.id)->setText(QLatin1String(r.value));
        messages.clear();
        dialog.sendCommand(1);
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].text.toStdString(), r.message);
        EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("ERROR"));
        // A refused entry keeps the dialog open and stores nothing for the aircraft.
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_FALSE(PilotLimitsStore(*settings).read(flight.aircraft()).any());
    }
    dialog.sendCommand(CLimitsDialog::kReset);
    dialog.field(CLimitsDialog::kMaxZeroFuel)->setText(QStringLiteral("170000"));
    dialog.sendCommand(1);
    EXPECT_EQ(dialog.result(), 1);
    // An accepted MZFW is stored for this aircraft.
    EXPECT_EQ(PilotLimitsStore(*settings).read(flight.aircraft()).maxZeroFuel->value, 170000);

    CLimitsDialog again(flight, *settings);
    // A new dialog shows the stored figure. Reset followed by accept removes every stored limit.
    EXPECT_EQ(again.field(CLimitsDialog::kMaxZeroFuel)->text(), QStringLiteral("170000"));
    again.sendCommand(CLimitsDialog::kReset);
    again.sendCommand(1);
    EXPECT_FALSE(PilotLimitsStore(*settings).read(flight.aircraft()).any());
}

} // namespace
