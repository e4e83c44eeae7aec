// Every figure the tools accept, at the ends of its range and at random
// across it: a plan is refused, or marked not valid with its reason, or its
// figures are non-negative and add up (TOW = ZFW + block - taxi,
// LW = TOW - trip), alike in the model, the planner, `fuel --json` and
// `loadsheet`.
#include "configurator/cli/fuelcommand.h"
#include "configurator/cli/loadsheetcommand.h"
#include "tests/fuel/loadsheetexport.h"
#include "tests/support/commandrun.h"
#include "tests/support/pdftext.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <random>

namespace loadsheet_export {
namespace {

using testing_support::CommandRun;

// The top of every accepted range, as the refusal messages state (0 to 99999999). Both the ends
// sweep and the random draws use it as their high value.
constexpr std::int32_t kLargest = 99999999;

// One set of entries, as typed on the command line. The zero fuel weight is left out of line()
// because the load sheet run passes none and takes the payload's weight instead.
struct Flight {
    const AircraftType* aircraft;
    WeightUnit unit;
    std::int32_t distance, altitude, zfw, taxi, final, reserve;

    // These are the arguments that both the fuel and the loadsheet commands take, so a flight runs
    // the same way through each.
    QStringList line() const {
        const auto n = [](std::int32_t value) { return QString::number(value); };
        return {QStringLiteral("--aircraft"), QLatin1String(aircraft->designation),
                QStringLiteral("--distance"), n(distance),
                QStringLiteral("--altitude"), n(altitude),
                QStringLiteral("--taxi"),     n(taxi),
                QStringLiteral("--final"),    n(final),
                QStringLiteral("--reserve"),  n(reserve),
                QStringLiteral("--unit"),     QLatin1String(unitSymbol(unit))};
    }
    // Used in SCOPED_TRACE, so a failing case prints the full command that reproduces it.
    std::string name() const {
        return line().join(u' ').toStdString() + " --zfw " + std::to_string(zfw);
    }
};

// Builds the model as the tools would. The unit is set first and each weight is entered in the
// flight's unit, then readSaved is called last.
fuel::FlightModel modelOf(const Flight& f) {
    fuel::FlightModel model(*f.aircraft);
    model.setUnit(f.unit);
    fuel::FlightEntries entries;
    entries.distance = f.distance;
    entries.altitude = f.altitude;
    entries.reservePercent = f.reserve;
    entries.zeroFuelWeight = fuel::EnteredWeight::of(f.zfw, f.unit);
    entries.taxiFuel = fuel::EnteredWeight::of(f.taxi, f.unit);
    entries.finalFuel = fuel::EnteredWeight::of(f.final, f.unit);
    model.setEntries(entries);
    model.readSaved();
    return model;
}

// The figures of a plan to fly: none below zero, and the weights add up.
void expectSoundFigures(const fuel::FlightModel& model) {
    const fuel::FlightFigures& f = model.figures();
    const fuel::FlightWeights& w = model.summary().weights;
    // Derived weights are checked alongside the entered and computed fuel figures.
    for (const std::int32_t figure : {f.zeroFuelWeight, f.taxiFuel, f.tripFuel, f.routeReserve,
                                      f.finalFuel, f.blockFuel, w.takeoff, w.landing})
        EXPECT_GE(figure, 0);
    // Widening to 64 bits makes a sum that passes the 32-bit maximum show up as a mismatch rather
    // than wrap. For example, ZFW 170000, block 20000 and taxi 200 must give TOW 189800.
    EXPECT_EQ(std::int64_t{w.takeoff}, std::int64_t{f.zeroFuelWeight} + f.blockFuel - f.taxiFuel);
    EXPECT_EQ(std::int64_t{w.landing}, std::int64_t{w.takeoff} - f.tripFuel);
    EXPECT_EQ(std::int64_t{f.blockFuel},
              std::int64_t{f.tripFuel} + f.routeReserve + f.finalFuel + f.taxiFuel);
}

// `fuel --json` for `flight`: refused as the model refuses it (a figure that
// comes to nothing, or a plan not valid with its reason), else the model's
// figures.
void expectCommandAsModel(const Flight& flight, const fuel::FlightModel& model) {
    const CommandRun run = testing_support::runCommand(
        runFuelCommand,
        flight.line() + QStringList{QStringLiteral("--zfw"), QString::number(flight.zfw),
                                    QStringLiteral("--json")});
    // A model that cannot plan at all must make the command exit with status 2 and the mandatory
    // fields message.
    if (!model.planned()) {
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.contains(QStringLiteral("All the mandatory fields must be filled.")))
            << run.err.toStdString();
        return;
    }
    const auto fault = model.faultText();
    // A fault gives status 1, otherwise 0. Only the fault text's first line is required to appear
    // in the error output.
    ASSERT_EQ(run.status, fault ? 1 : 0) << run.err.toStdString();
    if (fault) {
        EXPECT_TRUE(run.err.contains(fault->section(u'\n', 0, 0))) << run.err.toStdString();
        return;
    }
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
    // A missing key reads as -1, which can never match a figure already checked to be
    // non-negative.
    const auto n = [&json](const char* key) { return json.value(QLatin1String(key)).toInt(-1); };
    const fuel::FlightFigures& f = model.figures();
    EXPECT_EQ(n("zero_fuel_weight"), f.zeroFuelWeight);
    EXPECT_EQ(n("trip_fuel"), f.tripFuel);
    EXPECT_EQ(n("route_reserve"), f.routeReserve);
    EXPECT_EQ(n("block_fuel"), f.blockFuel);
    EXPECT_EQ(n("takeoff_weight"), model.summary().weights.takeoff);
    EXPECT_EQ(n("landing_weight"), model.summary().weights.landing);
}

// Installs every type, so any aircraft drawn below is available.
class FlightRangesTest : public LoadSheetExportTest {
protected:
    void SetUp() override {
        LoadSheetExportTest::SetUp();
        installEveryType();
    }
};

// One type and unit a test, so that each stays short under Wine.
class RangeEndsTest : public FlightRangesTest,
                      public testing::WithParamInterface<std::pair<const char*, WeightUnit>> {};

TEST_P(RangeEndsTest, GiveSoundFiguresOrAReason) {
    const auto [type, unit] = GetParam();
    // The 64 values cover every pattern of six bits. Bit i puts figure i at kLargest, otherwise at
    // its low end: 1 for distance, altitude and ZFW, 0 for taxi, final and reserve. For example,
    // ends = 5 sets distance and ZFW to 99999999.
    for (int ends = 0; ends < 64; ++ends) {
        const auto end = [ends](int bit, std::int32_t low) {
            return ends & (1 << bit) ? kLargest : low;
        };
        const Flight flight{aircraftNamed(type), unit,      end(0, 1), end(1, 1),
                            end(2, 1),           end(3, 0), end(4, 0), end(5, 0)};
        SCOPED_TRACE(flight.name());
        fuel::FlightModel model = modelOf(flight);
        // Only a plan free of faults must have sound figures, but every flight must give the same
        // answer through the command as through the model.
        if (model.plan() && !model.fault())
            expectSoundFigures(model);
        expectCommandAsModel(flight, model);
    }
}

// Four runs, one for each type and unit pair.
INSTANTIATE_TEST_SUITE_P(TwoTypesBothUnits, RangeEndsTest,
                         testing::Values(std::pair{"A330-200", WeightUnit::Kilograms},
                                         std::pair{"A330-200", WeightUnit::Pounds},
                                         std::pair{"A340-600", WeightUnit::Kilograms},
                                         std::pair{"A340-600", WeightUnit::Pounds}));

// The sheet of a flight at the ends of distance and altitude: written only for
// a plan to fly, its lines the model's figures.
TEST_F(FlightRangesTest, TheSheetIsWrittenOnlyForAPlanToFly) {
    // One PDF path is reused. It is removed before each run, so if a refused run leaves no file,
    // nothing was written.
    const QString pdf = QString::fromStdString((sim.path() / "ends.pdf").string());
    for (const WeightUnit unit : {WeightUnit::Kilograms, WeightUnit::Pounds}) {
        for (const std::int32_t distance : {1, 3000, kLargest}) {
            for (const std::int32_t altitude : {1, 35000, 350000, kLargest}) {
                const Flight flight{
                    aircraftNamed("A330-200"), unit, distance, altitude, 0, 200, 1000, 5};
                SCOPED_TRACE(flight.name());
                // The sheet's zero fuel weight is the payload's, in kilograms.
                fuel::FlightModel model = modelOf(flight);
                fuel::FlightEntries entries = model.entries();
                // The loadsheet command gets no --zfw, so the model is given the payload's weight
                // in kilograms to match what the sheet prints.
                entries.zeroFuelWeight =
                    fuel::EnteredWeight::of(model.payload()->lastZfw(), WeightUnit::Kilograms);
                model.setEntries(entries);
                ASSERT_TRUE(model.plan());
                QFile::remove(pdf);
                const CommandRun run = testing_support::runCommand(
                    runLoadSheetCommand, flight.line() + QStringList{QStringLiteral("--pdf"), pdf});
                // When the model names a reason for no sheet, the command must exit with status 1,
                // print that reason's first line and write no file.
                if (const auto reason = model.noSheetReason()) {
                    EXPECT_EQ(run.status, 1);
                    EXPECT_TRUE(run.err.contains(reason->section(u'\n', 0, 0)))
                        << run.err.toStdString();
                    EXPECT_FALSE(QFile::exists(pdf));
                    continue;
                }
                ASSERT_EQ(run.status, 0) << run.err.toStdString();
                expectSoundFigures(model);
                const QString symbol = QLatin1String(unitSymbol(unit));
                // Each label must appear in the command's output with the model's figure followed
                // by the unit symbol.
                for (const auto& [label, figure] :
                     {std::pair{"TOW", model.summary().weights.takeoff},
                      std::pair{"LAW", model.summary().weights.landing},
                      std::pair{"Block Fuel (FOB)", model.figures().blockFuel}}) {
                    EXPECT_TRUE(testing_support::hasLabelledValue(
                        run.out, QLatin1String(label),
                        QStringLiteral("%1 %2").arg(figure).arg(symbol)))
                        << label << "\n"
                        << run.out.toStdString();
                }
            }
        }
    }
}

// The planner shows what the model gives at the ends, or says why not.
TEST_F(FlightRangesTest, ThePlannerAtTheEndsShowsTheModelsFigures) {
    CurrentAircraft = kA330_200;
    for (const char* distance : {"1", "99999999"}) {
        for (const char* altitude : {"1", "99999999"}) {
            SCOPED_TRACE(std::string(distance) + " NM, " + altitude + " ft");
            // Cleared on each pass, so the first message belongs to this pass's Validate.
            messages.clear();
            fuel::FlightModel opened = *sessionFlight();
            CFuelPlanner planner(opened);
            type(planner, P::kDistance, distance);
            type(planner, P::kAltitude, altitude);
            // Taxi fuel at the top of its range, together with each distance and altitude end.
            type(planner, P::kTaxiFuel, "99999999");
            planner.sendCommand(P::kValidate);
            ASSERT_TRUE(planner.resultsShown());
            const fuel::FlightModel& model = planner.model();
            // A fault must be the first message the planner shows.
            if (const auto fault = model.faultText()) {
                ASSERT_FALSE(messages.messages().empty());
                EXPECT_EQ(messages.messages()[0].text, *fault);
                continue;
            }
            expectSoundFigures(model);
            EXPECT_EQ(text(planner, P::kTakeoffWeight).toInt(), model.summary().weights.takeoff);
            EXPECT_EQ(text(planner, P::kBlockFuel).toInt(), model.figures().blockFuel);
        }
    }
}

// Flights drawn across every accepted range (the ends often, else spread over
// the orders of magnitude), every type, both units.
class RandomFlightsTest : public FlightRangesTest, public testing::WithParamInterface<int> {};

// 160 flights in four runs of 40, each from a seed of its own.
TEST_P(RandomFlightsTest, GiveSoundFiguresOrAReason) {
    // A fixed seed plus the parameter gives four distinct sequences that can be replayed exactly.
    std::mt19937 draw(20261213 + GetParam());
    // One draw in ten gives `low` and one gives kLargest. Otherwise, a power of ten from 10 to
    // 10^8 is picked and capped at kLargest, and the value is drawn evenly between `low` and that
    // cap. For example, three digits gives a value from low to 1000.
    const auto figure = [&draw](std::int32_t low) {
        std::uniform_int_distribution<int> kind(0, 9);
        const int k = kind(draw);
        if (k == 0)
            return low;
        if (k == 1)
            return kLargest;
        std::uniform_int_distribution<int> digits(1, 8);
        std::int32_t top = 1;
        for (int d = digits(draw); d > 0; --d)
            top *= 10;
        return std::uniform_int_distribution<std::int32_t>(low, std::min(top, kLargest))(draw);
    };
    for (int i = 0; i < 40; ++i) {
        // Braced initialisation evaluates its items left to right, so each seed draws the same
        // flight every time. The type is one of the first four entries of kAircraftTypes, and
        // three reserves in four are 5.
        const Flight flight{&kAircraftTypes[std::uniform_int_distribution<int>(0, 3)(draw)],
                            std::uniform_int_distribution<int>(0, 1)(draw) ? WeightUnit::Pounds
                                                                           : WeightUnit::Kilograms,
                            figure(1),
                            figure(1),
                            figure(1),
                            figure(0),
                            figure(0),
                            std::uniform_int_distribution<int>(0, 3)(draw) ? 5 : figure(0)};
        SCOPED_TRACE(flight.name());
        fuel::FlightModel model = modelOf(flight);
        if (model.plan() && !model.fault())
            expectSoundFigures(model);
        expectCommandAsModel(flight, model);
    }
}

// Parameters 0 to 3, one for each seed.
INSTANTIATE_TEST_SUITE_P(FourSeeds, RandomFlightsTest, testing::Range(0, 4));

} // namespace
} // namespace loadsheet_export
