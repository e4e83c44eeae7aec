/*
 * Tests the take-off and landing weights from `fuel::flightWeights`, which works from a ZFW, a
 * taxi figure and a plan's trip and block fuel in the unit shown, and an optional maximum gross
 * weight in pounds. It also tests the warning text built from `flightLimits`, and how
 * `maxGrossWeightLb` reads `max_gross_weight` from an aircraft's Aircraft.cfg. The last test
 * checks that the `fuel` command reports that maximum and the over-weight warning in its JSON and
 * its text output. The maximum is first turned into the unit shown and then compared, so the check
 * passes at the limit and warns one unit above it.
 */
#include "configurator/cli/fuelcommand.h"
#include "configurator/fuel/flightlimits.h"
#include "configurator/fuel/fuelunits.h"
#include "configurator/fuel/takeoffweight.h"
#include "configurator/session/installpaths.h"
#include "configurator/session/sessionstate.h"
#include "tests/support/tempdir.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

using testing_support::TempDir;
using testing_support::writeFile;

// Sets only trip and block, leaving every other `FuelPlan` field at its default, so the weights
// below depend on these two figures alone.
fuel::FuelPlan planOf(std::int32_t trip, std::int32_t block) {
    fuel::FuelPlan plan;
    plan.tripFuel = trip;
    plan.blockFuel = block;
    return plan;
}

TEST(FlightWeights, TakeoffIsZfwPlusBlockLessTaxiAndLandingLessTrip) {
    // The first worked example: 170000 kg, taxi 200 kg, trip 45996 kg, FOB 49495 kg.
    const auto kg =
        fuel::flightWeights(170000, 200, planOf(45996, 49495), WeightUnit::Kilograms, std::nullopt);
    // 170000 + 49495 - 200 = 219295 at take-off.
    EXPECT_EQ(kg.takeoff, 219295);
    // 219295 - 45996 = 173299 at landing.
    EXPECT_EQ(kg.landing, 173299);
    // No maximum was passed (`std::nullopt`), so there is no limit to report and no warning.
    EXPECT_FALSE(kg.maxTakeoff);
    EXPECT_FALSE(kg.overMaximum);
    // In pounds from the fields as shown: 374779 + 109115 - 440, less 101402.
    const auto lb =
        fuel::flightWeights(374779, 440, planOf(45996, 49495), WeightUnit::Pounds, std::nullopt);
    EXPECT_EQ(lb.takeoff, 483454);
    EXPECT_EQ(lb.landing, 382052);
}

// max_gross_weight 507063 lb: 230004 kg (x 0.4536 = 230003.78, rounded as
// the load manager reads pounds), 507063 lb as written.
struct TakeoffLimitCase {
    const char* name;
    // The unit that the ZFW and taxi figures are typed in, and the unit that the maximum is turned
    // into before the comparison.
    WeightUnit unitFactor;
    std::int32_t zfw; // typed, in the unit
    bool warning;
};

// Prints only the case name, so gtest failure messages name the case rather than dumping the
// struct's bytes.
void PrintTo(const TakeoffLimitCase& c, std::ostream* os) {
    *os << c.name;
}

// Taxi 200 kg / 441 lb; FOB 50000 kg, shown 110229 lb.
const TakeoffLimitCase kLimitCases[] = {
    {"kilogramsAtTheLimit", WeightUnit::Kilograms, 230004 - 50000 + 200, false},
    {"oneKilogramAbove", WeightUnit::Kilograms, 230005 - 50000 + 200, true},
    {"poundsAtTheLimit", WeightUnit::Pounds, 507063 - 110229 + 441, false},
    {"onePoundAbove", WeightUnit::Pounds, 507064 - 110229 + 441, true},
};

class TakeoffLimit : public testing::TestWithParam<TakeoffLimitCase> {};

TEST_P(TakeoffLimit, WarnsOnlyAboveTheMaximumInTheUnitShown) {
    const TakeoffLimitCase& c = GetParam();
    const bool pounds = c.unitFactor == WeightUnit::Pounds;
    const auto weights =
        fuel::flightWeights(c.zfw, pounds ? 441 : 200, planOf(40000, 50000), c.unitFactor, 507063);
    ASSERT_TRUE(weights.maxTakeoff);
    EXPECT_EQ(*weights.maxTakeoff, pounds ? 507063 : 230004);
    // The ZFWs are built so the take-off weight lands exactly on the maximum, or one unit above it
    // for the warning cases.
    EXPECT_EQ(weights.takeoff, *weights.maxTakeoff + (c.warning ? 1 : 0));
    EXPECT_EQ(weights.overMaximum, c.warning);
}

// The name generator uses each case's name, so the test names read for example
// `Cases/TakeoffLimit.onePoundAbove`.
INSTANTIATE_TEST_SUITE_P(Cases, TakeoffLimit, testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FlightWeights, WarningNamesBothWeightsInTheUnitShown) {
    const auto weights =
        fuel::flightWeights(200000, 0, planOf(40000, 50000), WeightUnit::Pounds, 300000);
    // 200000 lb + 110229 lb (the 50000 kg block shown in pounds) - 0 taxi = 310229 lb, which is
    // over the 300000 lb maximum.
    const QString text = fuel::limitsWarningText(
        fuel::flightLimits(*aircraftNamed("A330-200"), 200000, weights, WeightUnit::Pounds),
        WeightUnit::Pounds);
    EXPECT_TRUE(text.contains(QStringLiteral("take-off weight of 310229 lb")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("maximum take-off weight of 300000 lb")));
}

class MaxGrossWeight : public testing::Test {
protected:
    // Points the install paths at an empty temporary folder, so only the files that `aircraftFile`
    // writes are there to be read.
    void SetUp() override { resolveInstallPaths(dir.path().string(), ""); }
    // Writes a fresh Aircraft.cfg with a `[WEIGHT_AND_BALANCE]` header and CRLF line ends,
    // followed by the given lines.
    void aircraftFile(const char* folder, const std::string& weightAndBalance) {
        writeFile(dir.path() / "Aircraft" / folder / "Aircraft.cfg",
                  "[WEIGHT_AND_BALANCE]\r\n" + weightAndBalance);
    }
    TempDir dir;
};

TEST_F(MaxGrossWeight, IsReadFromThePrimaryFileAndIsNothingWhenUnusable) {
    // A trailing `; lb` comment and a decimal `.0` must still read as 507063.
    aircraftFile("Korvanta TEV A332GE", "max_gross_weight = 507063.0 ; lb\r\n");
    aircraftFile("Korvanta TEV A333RR", "max_gross_weight = 507000\r\n"); // not the primary
    // A figure that is not a number, or one that is zero, gives no maximum rather than a limit.
    aircraftFile("Korvanta TEV A343CFM", "max_gross_weight = heavy\r\n");
    aircraftFile("Korvanta TEV A346RR", "max_gross_weight = 0\r\n");
    EXPECT_EQ(fuel::maxGrossWeightLb(kA330_200), 507063.0);
    EXPECT_EQ(fuel::maxGrossWeightLb(kA330_300), std::nullopt);
    EXPECT_EQ(fuel::maxGrossWeightLb(kA340_300), std::nullopt);
    EXPECT_EQ(fuel::maxGrossWeightLb(kA340_600), std::nullopt);
}

TEST_F(MaxGrossWeight, FuelCommandChecksTheInstalledAircraft) {
    // The value is quoted and has no spaces around the `=`, so the reader must accept both forms.
    aircraftFile("Korvanta TEV A332GE", "max_gross_weight=\"440000\"\r\n"); // 199584 kg
    // Splits the line on single spaces, expects exit status 0, flushes `out` so `text` holds
    // everything written, and returns only stdout. Anything written to `err` is discarded.
    const auto run = [](const char* line) {
        QString text, errors;
        QTextStream out(&text), err(&errors);
        EXPECT_EQ(runFuelCommand(QString::fromLatin1(line).split(QLatin1Char(' ')), out, err), 0);
        out.flush();
        return text;
    };
    const QJsonObject json =
        QJsonDocument::fromJson(run("--aircraft A330-200 --distance 3000 --altitude 35000 "
                                    "--zfw 170000 --json")
                                    .toUtf8())
            .object();
    // 170000 + 49495 - 200: the same worked example as above, now with the fuel computed by the
    // command.
    EXPECT_EQ(json.value(QStringLiteral("takeoff_weight")), QJsonValue(219295));
    EXPECT_EQ(json.value(QStringLiteral("max_takeoff_weight")), QJsonValue(199584));
    // 219295 kg is over the 199584 kg maximum, so the warning flag is set.
    EXPECT_EQ(json.value(QStringLiteral("takeoff_weight_warning")), QJsonValue(true));

    const QString text = run("--aircraft A330-200 --distance 3000 --altitude 35000 --zfw 170000");
    EXPECT_TRUE(text.contains(QStringLiteral("TOW             219295 kg\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("LW              173299 kg\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Max TOW         199584 kg\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("The take-off weight of 219295 kg is above\n")));
}

} // namespace
