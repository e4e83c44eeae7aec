// A flight plan's payload and fuel: read from the plan, loaded into the
// aircraft, saved, and taken up again by `fuel` (the sheet: tests/loadsheet).
#include "configurator/cli/fuelcommand.h"
#include "configurator/cli/payloadcommand.h"
#include "configurator/fuel/flightmodel.h"
#include "configurator/fuel/flightplanimport.h"
#include "configurator/fuel/planpayload.h"
#include "configurator/load/loadmanager.h"
#include "configurator/load/targetzfw.h"
#include "configurator/session/installpaths.h"
#include "tests/support/a330balance.h"
#include "tests/support/backupfolder.h"
#include "tests/support/commandrun.h"
#include "tests/support/tempdir.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::CommandRun;

// Joins the fixtures folder and the file name. It does not check that the file exists.
QString planFixture(const char* name) {
    return QStringLiteral(VOLARO_TEST_DATA_DIR "/fixtures/") + QLatin1String(name);
}

// The kilogram plan that carries a payload. Most PlanLoad tests import it.
const QString kPlan = planFixture("ofp-a332-payload-kgs.xml");

// On failure it records a non-fatal failure and returns a default `ImportedFlight`, so the caller
// goes on with every optional figure empty.
fuel::ImportedFlight importedFrom(const QString& file) {
    const fuel::FlightPlanImport plan = fuel::readFlightPlanFile(file, nullptr);
    EXPECT_TRUE(plan.flight) << plan.error.toStdString();
    return plan.flight.value_or(fuel::ImportedFlight{});
}

// Both fixtures describe the same flight. `asWritten` holds each figure in the plan's own unit,
// while `kilograms` holds the converted value.
TEST(PlanLoadImport, ReadsThePlansLoadAndFuelInItsUnit) {
    for (const char* name : {"ofp-a332-payload-kgs.xml", "ofp-a332-payload-lbs.xml"}) {
        SCOPED_TRACE(name);
        const fuel::ImportedFlight flight = importedFrom(planFixture(name));
        // The unit is taken from the ZFW as read, so each expected figure follows that plan's
        // units.
        const bool pounds = flight.zeroFuelWeight.unit == WeightUnit::Pounds;
        // Stops the case before the dereferences below if any figure is missing.
        ASSERT_TRUE(flight.passengers && flight.operatingEmptyWeight && flight.blockFuel &&
                    flight.tripFuel && flight.takeoffWeight && flight.landingWeight);
        EXPECT_EQ(*flight.passengers, 251);
        EXPECT_EQ(flight.blockFuel->asWritten, pounds ? 135474 : 61450);
        // The kilogram value must equal `weight::toKilograms` of the figure as written, not some
        // other rounding of it.
        EXPECT_EQ(flight.blockFuel->kilograms,
                  pounds ? weight::toKilograms(135474, WeightUnit::Pounds) : 61450);
        EXPECT_EQ(flight.tripFuel->asWritten, pounds ? 115036 : 52180);
        EXPECT_EQ(flight.takeoffWeight->asWritten, pounds ? 512500 : 232468);
        EXPECT_EQ(flight.landingWeight->asWritten, pounds ? 397468 : 180288);
        EXPECT_EQ(flight.operatingEmptyWeight->asWritten, pounds ? 264113 : 119800);
    }
    // A plan without them still imports.
    const fuel::ImportedFlight old = importedFrom(planFixture("ofp-a346-lbs.xml"));
    // This older plan lacks the payload elements. It must still import (`importedFrom` expects a
    // flight), with these optionals left empty.
    EXPECT_FALSE(old.passengers || old.blockFuel || old.takeoffWeight);
}

// Each case puts one bad element into an otherwise fixed plan. The plan must then come back with
// no flight and an error that names the element and its meaning.
TEST(PlanLoadImport, AFigureOutOfRangeRefusesThePlan) {
    const struct {
        const char* element;
        const char* text;
        const char* said;
    } cases[] = {
        {"pax_count", "-3", "<weights><pax_count> (passengers) of -3 is outside"},
        {"est_tow", "lots", "<weights><est_tow> (take-off weight) is \"lots\", not a number"},
        {"oew", "123456789", "<weights><oew> (operating empty weight) of 123456789 kg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        // Everything but the placeholder is the same in every case, so each refusal comes from the
        // one substituted element.
        QByteArray xml = QByteArrayLiteral(
            "<OFP><params><units>kgs</units></params><general><costindex>40</costindex>"
            "<initial_altitude>36000</initial_altitude><air_distance>3600</air_distance>"
            "</general><aircraft><icaocode>A332</icaocode></aircraft><fuel><taxi>250</taxi>"
            "</fuel><weights><est_zfw>171268</est_zfw><X>Y</X></weights></OFP>");
        // For example, the first case turns `<X>Y</X>` into `<pax_count>-3</pax_count>`.
        xml.replace("<X>Y</X>",
                    QByteArray("<") + c.element + ">" + c.text + "</" + c.element + ">");
        // Reads from memory through `QBuffer`. The buffer must be opened read-only before
        // `readFlightPlan` reads it.
        QBuffer device(&xml);
        device.open(QIODevice::ReadOnly);
        const fuel::FlightPlanImport plan = fuel::readFlightPlan(device, nullptr);
        EXPECT_FALSE(plan.flight);
        // Only a prefix of the message is matched, so the wording after it may change.
        EXPECT_TRUE(plan.error.contains(QLatin1String(c.said))) << plan.error.toStdString();
    }
}

// An installed A330-200 whose every centre of gravity is given.
class PlanLoad : public testing::Test {
protected:
    // Each test gets its own simulator folder with the A330-200 installed, so files saved in one
    // test cannot reach another.
    void SetUp() override {
        resolveInstallPaths(sim_.path().string(), "");
        testing_support::installA330_200(sim_.path());
    }
    // The primary A330-200 Aircraft.cfg as text. Comparing it before and after a run shows whether
    // a command wrote to it.
    std::string primary() const {
        return testing_support::readFile(sim_.path() / "Aircraft" / "Korvanta TEV A332GE" /
                                         "Aircraft.cfg");
    }
    // Output that is not JSON gives an empty object, so each `value()` lookup then returns
    // undefined and the comparisons fail.
    static QJsonObject json(const CommandRun& run) {
        return QJsonDocument::fromJson(run.out.toUtf8()).object();
    }
    static CommandRun payload(QStringList args) {
        return testing_support::runCommand(runPayloadCommand, args);
    }
    static CommandRun fuelOf(QStringList args) {
        return testing_support::runCommand(runFuelCommand, args);
    }
    testing_support::BackupFolder backups_;
    testing_support::TempDir sim_;
};

// Business class is filled first, then economy (30 + 221 = 251). Both holds then take the same
// percent, and never more than the plan's ZFW allows.
TEST_F(PlanLoad, SeatsThePlansPassengersThenCargoUpToItsZfw) {
    const struct {
        const char* name;
        int passengers, zfwKg;
        int business, economy, percent; // expected
    } cases[] = {
        // 120147 + 251 x 75 = 138972; 94 % of both holds (32053 kg) is the
        // last percent within 171268.
        {"passengers then cargo", 251, 171268, 30, 221, 94},
        {"cargo on a plan to the kilogram", 251, 171025, 30, 221, 94},
        {"business class first", 20, 121647, 20, 0, 0},
        {"full holds stop below the plan", 293, 200000, 30, 263, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CLoadManager model(*aircraftOfCode(kA330_200));
        model.load();
        fuel::ImportedFlight flight;
        flight.passengers = c.passengers;
        flight.zeroFuelWeight = {c.zfwKg, c.zfwKg, WeightUnit::Kilograms};
        // An empty result means the payload was loaded. Otherwise it holds the error text.
        ASSERT_FALSE(fuel::loadPlanPayload(model, flight));
        EXPECT_EQ(model.business(), c.business);
        EXPECT_EQ(model.economy(), c.economy);
        EXPECT_EQ(model.forward(), c.percent);
        EXPECT_EQ(model.aft(), c.percent);
        // The whole-percent step may leave the loaded ZFW below the plan's, but never above it.
        EXPECT_LE(model.lastZfw(), c.zfwKg);
        EXPECT_TRUE(fuel::holdsPlanPayload(model, flight));
    }
    // Passengers alone above the plan's ZFW: the target-ZFW rule decides.
    CLoadManager model(*aircraftOfCode(kA330_200));
    model.load();
    // Copied after `load()`, so both models start from the same state.
    CLoadManager byTarget = model;
    fuel::ImportedFlight heavy;
    heavy.passengers = 251;
    // 251 passengers already give 138972 kg, more than 130000, so no cargo can be added. The
    // result must then match loading by `loadToTargetZfw`.
    heavy.zeroFuelWeight = {130000, 130000, WeightUnit::Kilograms};
    ASSERT_FALSE(fuel::loadPlanPayload(model, heavy));
    ASSERT_TRUE(loadToTargetZfw(byTarget, 130000));
    EXPECT_EQ(model.lastZfw(), byTarget.lastZfw());
    EXPECT_EQ(model.economy(), byTarget.economy());
}

// Each refusal must leave the model as it was and must report that it does not hold the plan.
TEST_F(PlanLoad, APlanThatCannotBeLoadedChangesNothing) {
    const struct {
        const char* name;
        std::optional<std::int32_t> passengers;
        int zfwKg;
        const char* said;
    } cases[] = {
        {"no passenger count", std::nullopt, 171268, "it has no <weights><pax_count>"},
        {"more passengers than seats", 294, 171268, "294 is more than the 293 seats"},
        {"below the empty weight", 100, 110000, "is below the empty weight of the A330-200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CLoadManager model(*aircraftOfCode(kA330_200));
        model.load();
        // A non-default economy count that any partial load would overwrite.
        model.setEconomy(12);
        model.refresh();
        fuel::ImportedFlight flight;
        flight.passengers = c.passengers;
        flight.zeroFuelWeight = {c.zfwKg, c.zfwKg, WeightUnit::Kilograms};
        const auto error = fuel::loadPlanPayload(model, flight);
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->contains(QLatin1String(c.said))) << error->toStdString();
        EXPECT_EQ(model.economy(), 12);
        EXPECT_EQ(model.forward(), 0);
        // The model was never loaded with this plan, so it must not count as holding it.
        EXPECT_FALSE(fuel::holdsPlanPayload(model, flight));
    }
}

// The order matters: `fuel` runs before and after `payload --save` in the same simulator folder,
// and only the saved payload supplies the ZFW and the CGs.
TEST_F(PlanLoad, SavedPlanPayloadGivesFuelItsZfwAndEveryCg) {
    const CommandRun before = fuelOf({QStringLiteral("--ofp"), kPlan, QStringLiteral("--json")});
    ASSERT_EQ(before.status, 0) << before.err.toStdString();
    EXPECT_TRUE(json(before).value(QStringLiteral("takeoff_cg_mac")).isNull());
    EXPECT_EQ(json(before).value(QStringLiteral("zfw_from_plan_payload")), QJsonValue(false));

    const CommandRun loaded = payload(
        {QStringLiteral("--ofp"), kPlan, QStringLiteral("--save"), QStringLiteral("--json")});
    ASSERT_EQ(loaded.status, 0) << loaded.err.toStdString();
    const QJsonObject load = json(loaded);
    EXPECT_EQ(load.value(QStringLiteral("passengers")), QJsonValue(251));
    EXPECT_EQ(load.value(QStringLiteral("plan_passengers")), QJsonValue(251));
    // 171025 kg is what the cargo step reached under the plan's 171268 kg.
    EXPECT_EQ(load.value(QStringLiteral("zfw")), QJsonValue(171025));
    EXPECT_EQ(load.value(QStringLiteral("plan_zfw")), QJsonValue(171268));
    EXPECT_TRUE(load.value(QStringLiteral("plan_oew")).isNull()); // within a tonne

    const CommandRun after = fuelOf({QStringLiteral("--ofp"), kPlan, QStringLiteral("--json")});
    ASSERT_EQ(after.status, 0) << after.err.toStdString();
    const QJsonObject flight = json(after);
    EXPECT_FALSE(flight.value(QStringLiteral("takeoff_cg_mac")).isNull());
    EXPECT_FALSE(flight.value(QStringLiteral("landing_cg_mac")).isNull());
    EXPECT_EQ(flight.value(QStringLiteral("zero_fuel_weight")), QJsonValue(171025));
    EXPECT_EQ(flight.value(QStringLiteral("plan_zero_fuel_weight")), QJsonValue(171268));
    // Marks that the ZFW came from the saved payload. The plan's own ZFW stays beside it.
    EXPECT_EQ(flight.value(QStringLiteral("zfw_from_plan_payload")), QJsonValue(true));
    EXPECT_EQ(flight.value(QStringLiteral("plan_block_fuel")), QJsonValue(61450));
    EXPECT_EQ(flight.value(QStringLiteral("plan_takeoff_weight")), QJsonValue(232468));

    // A ZFW given on the line still wins.
    const CommandRun typed = fuelOf({QStringLiteral("--ofp"), kPlan, QStringLiteral("--zfw"),
                                     QStringLiteral("171268"), QStringLiteral("--json")});
    // A typed ZFW replaces the saved payload's. With it, no take-off CG is reported.
    EXPECT_EQ(json(typed).value(QStringLiteral("zero_fuel_weight")), QJsonValue(171268));
    EXPECT_TRUE(json(typed).value(QStringLiteral("takeoff_cg_mac")).isNull());
}

// The same flight planned in pounds loads the same payload, and is told in
// the unit asked for.
TEST_F(PlanLoad, APlanInPoundsLoadsAsItsKilograms) {
    // One parsed load per fixture, kilograms first, compared key by key below.
    QJsonObject loads[2];
    int i = 0;
    for (const char* name : {"ofp-a332-payload-kgs.xml", "ofp-a332-payload-lbs.xml"}) {
        const CommandRun r =
            payload({QStringLiteral("--ofp"), planFixture(name), QStringLiteral("--json")});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        loads[i++] = json(r);
    }
    // The pound plan must seat and load exactly what the kilogram plan does, down to the ZFW in
    // kilograms.
    for (const char* key : {"business", "economy", "forward", "aft", "zfw_kg"})
        EXPECT_EQ(loads[0].value(QLatin1String(key)), loads[1].value(QLatin1String(key))) << key;
    EXPECT_EQ(loads[1].value(QStringLiteral("plan_zfw")), QJsonValue(171268));
    const CommandRun pounds =
        payload({QStringLiteral("--ofp"), planFixture("ofp-a332-payload-lbs.xml"),
                 QStringLiteral("--unit"), QStringLiteral("lb"), QStringLiteral("--json")});
    // Asked for in pounds, the plan's ZFW is given as the plan wrote it, not converted back from
    // 171268 kg.
    EXPECT_EQ(json(pounds).value(QStringLiteral("plan_zfw")), QJsonValue(377577)); // as written
}

// `--aft 10` replaces only the plan's aft cargo. Forward keeps the plan's 94 %. There is no
// `--save`, so only the output is checked.
TEST_F(PlanLoad, FiguresOnTheLineWinOverThePlans) {
    const CommandRun r =
        payload({QStringLiteral("--ofp"), kPlan, QStringLiteral("--aft"), QStringLiteral("10")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Forward Cargo     94 %"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Aft Cargo         10 %")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("Passengers: 251 (the plan: 251)")));
}

TEST_F(PlanLoad, BlockFromThePlanFillsTheTanksWithIt) {
    for (const char* name : {"ofp-a332-payload-kgs.xml", "ofp-a332-payload-lbs.xml"}) {
        SCOPED_TRACE(name);
        const CommandRun r =
            fuelOf({QStringLiteral("--ofp"), planFixture(name), QStringLiteral("--block-from-plan"),
                    QStringLiteral("--json")});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        const QJsonObject plan = json(r);
        const fuel::ImportedFlight flight = importedFrom(planFixture(name));
        // Inner and outer tanks come in pairs, so each appears twice. Adding the centre, the trim
        // and the remainder gives the whole block in kilograms.
        const int tanks = 2 * plan[QStringLiteral("inner")][QStringLiteral("kg")].toInt() +
                          2 * plan[QStringLiteral("outer")][QStringLiteral("kg")].toInt() +
                          plan[QStringLiteral("center")][QStringLiteral("kg")].toInt() +
                          plan[QStringLiteral("trim")][QStringLiteral("kg")].toInt() +
                          plan[QStringLiteral("remainder")].toInt();
        EXPECT_EQ(tanks, flight.blockFuel->kilograms);
        // Compared in kilograms, since no `--unit` is passed. For the pound plan this is the
        // converted 135474 lb.
        const int block = flight.blockFuel->inUnit(WeightUnit::Kilograms);
        EXPECT_EQ(plan.value(QStringLiteral("block_fuel")), QJsonValue(block));
        EXPECT_EQ(plan.value(QStringLiteral("block_from_plan")), QJsonValue(true));
        EXPECT_EQ(plan.value(QStringLiteral("trip_fuel")),
                  QJsonValue(flight.tripFuel->inUnit(WeightUnit::Kilograms)));
        // Take-off weight: ZFW and block less taxi.
        EXPECT_EQ(plan.value(QStringLiteral("takeoff_weight")).toInt(),
                  plan.value(QStringLiteral("zero_fuel_weight")).toInt() + block -
                      plan.value(QStringLiteral("taxi_fuel")).toInt());
    }
}

TEST_F(PlanLoad, EveryFailureIsOneLineAndChangesNoFile) {
    // Read once, before any case runs, so every case must leave the file exactly as it was
    // installed.
    const std::string file = primary();
    const struct {
        const char* name;
        bool fuel; // else payload
        QStringList args;
        int status;
        const char* said;
    } cases[] = {
        {"plan without passengers",
         false,
         {QStringLiteral("--ofp"), planFixture("ofp-a332-kgs.xml"), QStringLiteral("--save")},
         1,
         "it has no <weights><pax_count>"},
        {"plan for another type",
         false,
         {QStringLiteral("--ofp"), planFixture("ofp-a346-lbs.xml"), QStringLiteral("--aircraft"),
          QStringLiteral("A330-200"), QStringLiteral("--save")},
         1,
         "not for the A330-200 chosen"},
        {"not a plan",
         false,
         {QStringLiteral("--ofp"), planFixture("ofp-not-xml.txt"), QStringLiteral("--save")},
         1,
         "not well-formed XML"},
        {"block from a plan without one",
         true,
         {QStringLiteral("--ofp"), planFixture("ofp-a332-kgs.xml"),
          QStringLiteral("--block-from-plan")},
         1,
         "it has no <fuel><plan_ramp>"},
        {"block from no plan",
         true,
         {QStringLiteral("--aircraft"), QStringLiteral("A330-200"), QStringLiteral("--distance"),
          QStringLiteral("100"), QStringLiteral("--altitude"), QStringLiteral("9000"),
          QStringLiteral("--block-from-plan")},
         2,
         "--block-from-plan needs a flight plan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // `c.fuel` chooses the `fuel` command. Otherwise the `payload` command runs.
        const CommandRun r = c.fuel ? fuelOf(c.args) : payload(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(r.err.contains(QLatin1String(c.said))) << r.err.toStdString();
        // Only status 1 failures must be a single line. The status 2 usage error is checked just
        // for its message.
        if (c.status == 1) {
            EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
        }
        // A failure writes nothing to stdout, not even partial JSON.
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_EQ(primary(), file);
    }
}

} // namespace
