#include "configurator/fuel/flightbalance.h"
#include "configurator/fuel/flightlimits.h"
#include "configurator/fuel/fuelunits.h"
#include "configurator/load/loadmanager.h"
#include "configurator/session/installpaths.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

// A wing whose mean chord is its chord: rectangular (area 200 = span 20 x
// chord 10), unswept, leading edge 10 ft ahead of the datum; so a centre of
// gravity at x ft lies at (10 - x) x 10 % MAC. The empty aircraft, 100000 lb
// at 5.0 ft, is at 50 % MAC; the payload is empty.
std::string aircraftFile(const std::string& tanks) {
    return "[WEIGHT_AND_BALANCE]\r\nempty_weight=100000\r\n"
           "reference_datum_position=0, 0, 0\r\nempty_weight_CG_position=5.0, 0, 0\r\n"
           "[airplane_geometry]\r\nwing_area=200\r\nwing_span=20\r\nwing_root_chord=10\r\n"
           "wing_sweep=0\r\nwing_pos_apex_lon=10\r\n"
           "[fuel]\r\n" +
           tanks;
}

const std::string kAllTanks = "LeftMain=6.0, -10, 0, 11116, 0\r\nRightMain=6.0, 10, 0, 11116, 0\r\n"
                              "LeftAux=2.0, -30, 0, 966, 0\r\nRightAux=2.0, 30, 0, 966, 0\r\n"
                              "Center1=8.0, 0, 0, 11001, 0\r\nCenter2=-20.0, 0, 8, 1649, 0\r\n";

class FlightBalanceTest : public testing::Test {
protected:
    void SetUp() override { resolveInstallPaths(sim.path().string(), ""); }

    // The A330-200's payload as loaded from `file`, in kilograms.
    std::unique_ptr<CLoadManager> payload(const std::string& file) {
        testing_support::writeFile(sim.path() / "Aircraft" / "Korvanta TEV A332GE" / "Aircraft.cfg",
                                   file);
        auto model = createLoadManager(kA330_200);
        model->load();
        return model;
    }

    // 5000 kg in each inner tank, trip 6000, taxi 200.
    static fuel::FuelPlan plan(std::int32_t trim = 0) {
        fuel::FuelPlan plan;
        plan.tanks.Inner = {true, 5000, 0.15f};
        plan.tanks.Outer = {true, 0, 0};
        plan.tanks.Center = {true, 0, 0};
        plan.tanks.Trim = {true, trim, 0};
        plan.blockFuel = 10000 + trim;
        plan.tripFuel = 6000;
        return plan;
    }

    testing_support::TempDir sim;
};

// Take-off: 4900 kg in each inner tank (5000 less half the taxi fuel), that is
// 4900 / 0.4536 = 10802.47 lb at 6.0 ft each:
//   (100000 x 5.0 + 2 x 10802.47 x 6.0) / (100000 + 2 x 10802.47) = 5.17766 ft
//   -> (10 - 5.17766) x 10 = 48.2 % MAC.
// Landing: 10000 - 200 - 6000 = 3800 kg, 1900 kg (4188.71 lb) each inner tank:
//   (500000 + 2 x 4188.71 x 6.0) / (100000 + 2 x 4188.71) = 5.07730 ft -> 49.2 % MAC.
TEST_F(FlightBalanceTest, TanksAtTheirPositionsGiveTheTakeoffAndLandingCg) {
    const auto model = payload(aircraftFile(kAllTanks));
    fuel::FuelPlanInput input{3000, 35000, 50, model->lastZfw(), 200, 5, 1000};
    const fuel::FlightBalance balance =
        fuel::flightBalance(*model, input, plan(), model->figures().zfw, WeightUnit::Kilograms);
    ASSERT_TRUE(balance.takeoffCg) << balance.unavailable.toStdString();
    ASSERT_TRUE(balance.landingCg);
    EXPECT_NEAR(*balance.zeroFuelCg, 50.0, 1e-9);
    EXPECT_NEAR(*balance.takeoffCg, 48.2234, 1e-4);
    EXPECT_NEAR(*balance.landingCg, 49.2270, 1e-4);
    EXPECT_TRUE(balance.unavailable.isEmpty());
    // The line runs from take-off through landing down to no fuel at all.
    ASSERT_GE(balance.fuelLine.size(), 3u);
    EXPECT_NEAR(balance.fuelLine.front().cgMac, *balance.takeoffCg, 1e-9);
    EXPECT_NEAR(balance.fuelLine.back().cgMac, 50.0, 1e-9);
    EXPECT_NEAR(balance.fuelLine.back().weightKg, model->lastZfw(), 1e-9);
}

TEST_F(FlightBalanceTest, TankTheFileDoesNotPlaceOrAnotherPayloadGiveNoCg) {
    std::string noTrimTank = kAllTanks;
    noTrimTank.erase(noTrimTank.find("Center2"));
    const auto model = payload(aircraftFile(noTrimTank));
    fuel::FuelPlanInput input{3000, 35000, 50, model->lastZfw(), 200, 5, 1000};
    fuel::FlightBalance balance =
        fuel::flightBalance(*model, input, plan(1000), model->figures().zfw, WeightUnit::Kilograms);
    EXPECT_FALSE(balance.takeoffCg);
    EXPECT_FALSE(balance.landingCg);
    EXPECT_TRUE(balance.fuelLine.empty());
    EXPECT_TRUE(balance.zeroFuelCg); // the zero fuel CG needs no tank
    EXPECT_TRUE(balance.unavailable.contains(QStringLiteral("Center2")))
        << balance.unavailable.toStdString();

    // A plan for another zero fuel weight is another flight.
    const auto full = payload(aircraftFile(kAllTanks));
    input.zeroFuelWeight = full->lastZfw() + 1;
    balance =
        fuel::flightBalance(*full, input, plan(), input.zeroFuelWeight, WeightUnit::Kilograms);
    EXPECT_FALSE(balance.takeoffCg);
    EXPECT_FALSE(balance.zeroFuelCg); // that of the payload's weight, not the plan's
    EXPECT_TRUE(
        balance.unavailable.contains(QStringLiteral("the payload saved in aircraft.cfg gives")))
        << balance.unavailable.toStdString();
}

TEST(FlightBalanceTanks, TaxiComesFromTheInnerTanksAndLandingFuelFillsThemFirst) {
    const AircraftType& a332 = *aircraftNamed("A330-200");
    fuel::TankDistribution tanks;
    tanks.Inner = {true, 150, 0};
    tanks.Outer = {true, 100, 0};
    tanks.Center = {true, 500, 0};
    tanks.Trim = {true, 40, 0};
    // 400 kg: 150 from each inner tank, the last 100 from the outer ones.
    const fuel::TankFuel takeoff = fuel::takeoffTankFuel(tanks, 400);
    EXPECT_DOUBLE_EQ(takeoff.inner, 0);
    EXPECT_DOUBLE_EQ(takeoff.outer, 50);
    EXPECT_DOUBLE_EQ(takeoff.center, 500);
    EXPECT_DOUBLE_EQ(takeoff.total(), 2 * 150 + 2 * 100 + 500 + 40 - 400);

    // More than the inner tanks hold goes to the outer ones, then the centre.
    const fuel::TankFuel landing = fuel::landingTankFuel(a332, 2.0 * 33784 + 2.0 * 2935 + 10);
    EXPECT_DOUBLE_EQ(landing.inner, 33784);
    EXPECT_DOUBLE_EQ(landing.outer, 2935);
    EXPECT_DOUBLE_EQ(landing.center, 10);
    EXPECT_DOUBLE_EQ(landing.trim, 0);
}

// The A330-300's maxima: MZFW 173000 kg, MLW 185000 kg; MTOW from the file.
struct LimitCase {
    const char* name;
    WeightUnit unit;
    std::int32_t zeroFuelKg, takeoffKg, landingKg;
    bool overZeroFuel, overTakeoff, overLanding;
};

TEST(FlightLimits, EachMaximumHoldsAtItsFigureAndWarnsOneKilogramAbove) {
    const AircraftType& a333 = *aircraftNamed("A330-300");
    const double maxGrossLb = 507000; // 229975 kg
    const auto kg = WeightUnit::Kilograms;
    const auto lb = WeightUnit::Pounds;
    const LimitCase cases[] = {
        {"all at their maxima", kg, 173000, 229975, 185000, false, false, false},
        {"ZFW 1 kg above", kg, 173001, 200000, 180000, true, false, false},
        {"TOW 1 kg above", kg, 160000, 229976, 180000, false, true, false},
        {"LW 1 kg above", kg, 160000, 220000, 185001, false, false, true},
        {"all at their maxima, lb", lb, 173000, 229975, 185000, false, false, false},
        {"ZFW 1 kg above, lb", lb, 173001, 200000, 180000, true, false, false},
        {"TOW 1 kg above, lb", lb, 160000, 229976, 180000, false, true, false},
        {"LW 1 kg above, lb", lb, 160000, 220000, 185001, false, false, true},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The weights as the planner shows them in the unit.
        fuel::FlightWeights weights;
        weights.takeoff = c.unit == lb && c.takeoffKg == 229975
                              ? 507000 // the file's own pounds
                              : fuel::toDisplayUnit(c.takeoffKg, c.unit);
        weights.landing = fuel::toDisplayUnit(c.landingKg, c.unit);
        weights.maxTakeoff = fuel::fileWeightShown(maxGrossLb, c.unit);
        const fuel::FlightLimits limits =
            fuel::flightLimits(a333, fuel::toDisplayUnit(c.zeroFuelKg, c.unit), weights, c.unit);
        EXPECT_EQ(limits.overZeroFuel, c.overZeroFuel);
        EXPECT_EQ(limits.overTakeoff, c.overTakeoff);
        EXPECT_EQ(limits.overLanding, c.overLanding);
        const QString box = fuel::limitsWarningText(limits, c.unit);
        EXPECT_EQ(box.isEmpty(), !limits.anyExceeded());
        if (c.overZeroFuel) {
            // Both weights, in the unit shown.
            EXPECT_TRUE(box.contains(QStringLiteral("zero fuel weight of %1 %2")
                                         .arg(limits.zeroFuel)
                                         .arg(QLatin1String(unitSymbol(c.unit)))));
            EXPECT_TRUE(box.contains(
                QStringLiteral("maximum zero fuel weight of %1").arg(*limits.maxZeroFuel)));
        }
    }
    // Several at once: one box naming each.
    fuel::FlightWeights weights{240000, 190000, 229975, true};
    const fuel::FlightLimits all = fuel::flightLimits(a333, 175000, weights, kg);
    const QString box = fuel::limitsWarningText(all, kg);
    EXPECT_TRUE(box.contains(QStringLiteral("zero fuel weight of 175000 kg")));
    EXPECT_TRUE(box.contains(QStringLiteral("take-off weight of 240000 kg")));
    EXPECT_TRUE(box.contains(QStringLiteral("landing weight of 190000 kg")));
    EXPECT_TRUE(box.endsWith(QStringLiteral("Reduce the payload or the fuel.")));
}

struct UnderloadCase {
    const char* name;
    std::int32_t zeroFuel, takeoff, landing;
    std::int32_t underload;
    fuel::WeightLimit limit;
};

// Each case's underload and the limit it names, with the file's MTOW of
// 229975 kg, in kilograms.
void expectUnderloads(const AircraftType& type, std::initializer_list<UnderloadCase> cases) {
    for (const UnderloadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fuel::FlightWeights weights{c.takeoff, c.landing, 229975, false};
        const fuel::FlightLimits limits =
            fuel::flightLimits(type, c.zeroFuel, weights, WeightUnit::Kilograms);
        ASSERT_TRUE(limits.underload);
        EXPECT_EQ(*limits.underload, c.underload);
        EXPECT_EQ(limits.limitedBy, c.limit);
        EXPECT_EQ(limits.overZeroFuel, c.zeroFuel > type.maxZeroFuelKg);
    }
}

// The A330-200's weight variant WV020: MZFW 168000, MLW 180000 kg, with the
// file's MTOW of 229975 kg; each binds in its turn.
TEST(FlightLimits, A330_200UnderloadIsSetByItsMaximumZeroFuelAndLandingWeights) {
    const AircraftType& a332 = *aircraftNamed("A330-200");
    EXPECT_EQ(a332.maxZeroFuelKg, 168000);
    EXPECT_EQ(a332.maxLandingKg, 180000);
    expectUnderloads(
        a332,
        {
            {"zero fuel", 167000, 210000, 175000, 1000, fuel::WeightLimit::ZeroFuel},
            {"landing", 150000, 215000, 179500, 500, fuel::WeightLimit::Landing},
            {"take-off", 150000, 229000, 170000, 975, fuel::WeightLimit::Takeoff},
            {"zero fuel, an overload", 170000, 215000, 178000, -2000, fuel::WeightLimit::ZeroFuel},
        });
    // In pounds the maxima are the table's kilograms shown in pounds.
    const fuel::FlightLimits pounds =
        fuel::flightLimits(a332, 300000, {400000, 350000, std::nullopt, false}, WeightUnit::Pounds);
    EXPECT_EQ(pounds.maxZeroFuel, weight::toDisplayUnit(168000, WeightUnit::Pounds));
    EXPECT_EQ(pounds.maxLanding, weight::toDisplayUnit(180000, WeightUnit::Pounds));
}

TEST(FlightLimits, UnderloadIsTheSmallestMarginAndNamesItsLimit) {
    // Margins: MTOW 229975 - TOW, MZFW 173000 - ZFW, MLW 185000 - LW.
    expectUnderloads(
        *aircraftNamed("A330-300"),
        {
            {"take-off", 160000, 225000, 170000, 4975, fuel::WeightLimit::Takeoff},
            {"zero fuel", 172000, 200000, 180000, 1000, fuel::WeightLimit::ZeroFuel},
            {"landing", 160000, 200000, 184000, 1000, fuel::WeightLimit::Landing},
            {"an overload", 174000, 210000, 180000, -1000, fuel::WeightLimit::ZeroFuel},
        });
    // Without any maximum there is no underload to tell.
    const fuel::FlightLimits none =
        fuel::flightLimits(*aircraftNamed("A340-300"), 160000,
                           {200000, 180000, std::nullopt, false}, WeightUnit::Kilograms);
    EXPECT_FALSE(none.underload);
    EXPECT_FALSE(none.limitedBy);
}

} // namespace
