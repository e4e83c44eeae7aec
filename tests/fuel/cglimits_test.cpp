// The CG limits of each type and the verdict on each CG: the manufacturer's
// lines, the aircraft file's own limits, the pilot's, and what `fuel` and
// `limits` say of them.
#include "configurator/aircraft/pilotlimits.h"
#include "configurator/cli/fuelcommand.h"
#include "configurator/cli/limitscommand.h"
#include "configurator/fuel/cglimits.h"
#include "configurator/fuel/flightmodel.h"
#include "configurator/session/installpaths.h"
#include "tests/support/a330balance.h"
#include "tests/support/commandrun.h"
#include "tests/support/scopedenv.h"
#include "tests/support/tempdir.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

using testing_support::CommandRun;

const AircraftType& typeNamed(const char* name) {
    return *aircraftNamed(name);
}

fuel::CgLimits manufacturers(const char* type) {
    return *fuel::cgLimitsInForce(typeNamed(type), {}, std::nullopt);
}

TEST(CgLimits, ManufacturersLinesInterpolateBetweenCornersAndHoldBeyondThem) {
    const struct {
        const char* name;
        const char* type;
        fuel::CgLimitLine fuel::CgLimits::*line;
        double weightKg, expected;
    } cases[] = {
        {"forward below the first corner", "A330-200", &fuel::CgLimits::forward, 150000, 18.0},
        {"forward at a corner", "A330-200", &fuel::CgLimits::forward, 230900, 21.0},
        {"forward half way", "A330-200", &fuel::CgLimits::forward, 220450, 19.5},
        {"forward beyond the last corner", "A330-200", &fuel::CgLimits::forward, 250000, 21.4},
        {"aft take-off half way", "A330-200", &fuel::CgLimits::aftTakeoff, 149000, 35.15},
        {"aft take-off past its peak", "A330-200", &fuel::CgLimits::aftTakeoff, 205000,
         38.9 - 26000.0 / 51900 * 1.4},
        {"aft landing below its first corner", "A330-200", &fuel::CgLimits::aftLanding, 130000,
         39.5},
        {"A330-300 forward", "A330-300", &fuel::CgLimits::forward, 220000,
         15.0 + 10000.0 / 20900 * 3},
        {"A330-300 aft take-off", "A330-300", &fuel::CgLimits::aftTakeoff, 158500, 34.9},
        {"A330-300 aft landing at MLW", "A330-300", &fuel::CgLimits::aftLanding, 185000, 40.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fuel::CgLimits limits = manufacturers(c.type);
        EXPECT_EQ(limits.source, fuel::CgLimitsSource::Manufacturer);
        EXPECT_NEAR((limits.*c.line).at(c.weightKg), c.expected, 1e-9);
    }
    // The A340 types have none in the table.
    EXPECT_FALSE(fuel::cgLimitsInForce(typeNamed("A340-300"), {}, std::nullopt));
    EXPECT_FALSE(fuel::cgLimitsInForce(typeNamed("A340-600"), {}, std::nullopt));
}

// A CG at its limit (as shown, to a tenth) is within it; a tenth beyond is
// not. The limit is the line's at the flight's own weight.
TEST(CgLimits, TakeoffAndLandingCgAtEachLimitAndATenthBeyond) {
    const fuel::CgLimits a333 = manufacturers("A330-300");
    const struct {
        const char* name;
        bool takeoff;
        double weightKg, cg;
        fuel::CgSide side;
        const char* limitShown; // the limit the CG is judged by
    } cases[] = {
        // TOW 220000 kg: forward 16.435 (16.4), aft 38.998 (39.0).
        {"take-off at the forward limit", true, 220000, 16.4, fuel::CgSide::Within, "16.4"},
        {"take-off a tenth forward of it", true, 220000, 16.3, fuel::CgSide::ForwardOf, "16.4"},
        {"take-off at the aft limit", true, 220000, 39.0, fuel::CgSide::Within, "39.0"},
        {"take-off a tenth aft of it", true, 220000, 39.1, fuel::CgSide::AftOf, "39.0"},
        // TOW 158500 kg: aft 34.9, half way between two corners.
        {"take-off at a mid-line aft limit", true, 158500, 34.9, fuel::CgSide::Within, "34.9"},
        {"take-off a tenth aft of that", true, 158500, 35.0, fuel::CgSide::AftOf, "34.9"},
        // LW 180000 kg: forward 15.0, aft 40.327 (40.3).
        {"landing at the forward limit", false, 180000, 15.0, fuel::CgSide::Within, "15.0"},
        {"landing a tenth forward of it", false, 180000, 14.9, fuel::CgSide::ForwardOf, "15.0"},
        {"landing at the aft limit", false, 180000, 40.3, fuel::CgSide::Within, "40.3"},
        {"landing a tenth aft of it", false, 180000, 40.4, fuel::CgSide::AftOf, "40.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fuel::FlightCgPoints points;
        points.zeroFuelKg = 150000;
        points.takeoffKg = c.takeoff ? c.weightKg : 230000;
        points.landingKg = c.takeoff ? 160000 : c.weightKg;
        (c.takeoff ? points.takeoffCg : points.landingCg) = c.cg;
        const fuel::FlightCgLimits flight = fuel::flightCgLimits(a333, std::nullopt, points, 0, 0);
        const auto& check = c.takeoff ? flight.takeoffCheck : flight.landingCheck;
        ASSERT_TRUE(check);
        EXPECT_EQ(check->side, c.side);
        const double limit =
            c.side == fuel::CgSide::ForwardOf || QByteArray(c.name).contains("forward")
                ? check->limits.forward
                : check->limits.aft;
        EXPECT_EQ(fuel::cgLimitText(limit), QLatin1String(c.limitShown));
        // The manufacturer's charts give no zero fuel limit: drawn, not judged.
        EXPECT_FALSE(flight.zeroFuelCheck);
        const QString warning = fuel::cgLimitsWarningText(flight);
        if (c.side == fuel::CgSide::AftOf) {
            EXPECT_EQ(warning,
                      QStringLiteral("%1 CG %2 % MAC is aft of the %3 limit %4 % MAC")
                          .arg(c.takeoff ? QStringLiteral("TOW") : QStringLiteral("LW"),
                               fuel::cgLimitText(c.cg),
                               c.takeoff ? QStringLiteral("take-off") : QStringLiteral("landing"),
                               QLatin1String(c.limitShown)));
        } else if (c.side == fuel::CgSide::Within) {
            EXPECT_TRUE(warning.isEmpty()) << warning.toStdString();
        }
    }
}

// A flight in a simulator folder of its own, the pilot's limits in a
// settings file of its own.
class CgLimitsFlight : public testing::Test {
protected:
    void SetUp() override { resolveInstallPaths(sim_.path().string(), ""); }

    // The primary aircraft.cfg of `type` with its payload aft of the empty
    // weight's CG by `emptyCg` feet; `limits` lines as given.
    void install(const char* type, const std::string& limits, double emptyCg = 8.0) {
        std::string path = aircraftFileTexts(typeNamed(type)).front();
        std::replace(path.begin(), path.end(), '\\', '/');
        path.erase(0, 1);
        testing_support::writeFile(
            sim_.path() / path,
            "[WEIGHT_AND_BALANCE]\r\nmax_gross_weight=507000\r\nempty_weight=" +
                std::to_string(typeNamed(type).defaultEmptyWeightLb) +
                "\r\nreference_datum_position=0, 0, 0\r\nempty_weight_CG_position=" +
                std::to_string(emptyCg) + ", 0, 0\r\n" + limits +
                "station_load.2=\"20789,   16.0, 0.0, 0.0, Baggage\"\r\n"
                "station_load.3=\"9000,   0.0, 0.0, 0.0, Cargo\"\r\n"
                "station_load.4=\"4960,   26.0, 0.0, 0.0, First\"\r\n"
                "station_load.5=\"41336,  0.0, 0.0, 0.0, Coach\"\r\n" +
                std::string(testing_support::kA330WingAndTanks));
    }

    static QJsonObject fuelJson(const char* type, const char* unit = "kg",
                                const char* distance = "4000") {
        const CommandRun run = testing_support::runCommand(
            runFuelCommand,
            {QStringLiteral("--aircraft"), QLatin1String(type), QStringLiteral("--distance"),
             QLatin1String(distance), QStringLiteral("--altitude"), QStringLiteral("37000"),
             QStringLiteral("--unit"), QLatin1String(unit), QStringLiteral("--json")});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        return QJsonDocument::fromJson(run.out.toUtf8()).object();
    }

    static CommandRun limits(const QString& line) {
        return testing_support::runCommand(runLimitsCommand, line.split(u' '));
    }

    static QJsonValue value(const QJsonObject& json, const char* key) {
        return json.value(QLatin1String(key));
    }

    testing_support::TempDir sim_;
    testing_support::TempDir settingsFolder_;
    testing_support::ScopedEnv settings_{"VOLARO_SETTINGS_FILE",
                                         (settingsFolder_.path() / "settings.ini").string()};
};

constexpr char kFileLimits[] = "CG_forward_limit=0.14\r\nCG_aft_limit=0.39\r\n";

// The simulator's own limits judge every CG, the zero fuel one too; a file
// without them gives no verdict, and says so with a null source.
TEST_F(CgLimitsFlight, FileLimitsJudgeEveryCgAndAFileWithoutThemGivesNull) {
    install("A340-300", kFileLimits);
    const QJsonObject judged = fuelJson("A340-300");
    EXPECT_EQ(value(judged, "cg_limits_source"), QJsonValue(QStringLiteral("aircraft file")));
    const QJsonArray fileRange{14, 39};
    for (const char* key : {"takeoff_cg_limits", "landing_cg_limits", "zfw_cg_limits"})
        EXPECT_EQ(value(judged, key), QJsonValue(fileRange)) << key;
    for (const char* key :
         {"takeoff_cg_within_limits", "landing_cg_within_limits", "zfw_cg_within_limits"})
        EXPECT_EQ(value(judged, key), QJsonValue(true)) << key;
    EXPECT_TRUE(value(judged, "file_cg_limits").isNull()); // in force, not beside

    install("A340-300", "");
    const QJsonObject none = fuelJson("A340-300");
    for (const char* key :
         {"cg_limits_source", "takeoff_cg_limits", "landing_cg_limits", "zfw_cg_limits",
          "takeoff_cg_within_limits", "landing_cg_within_limits", "zfw_cg_within_limits"})
        EXPECT_TRUE(value(none, key).isNull()) << key;
    EXPECT_TRUE(value(none, "takeoff_cg_mac").isDouble()); // a CG, only no limits

    // Where the table has the manufacturer's, those hold; the file's are
    // shown beside them when they differ by more than 1 % MAC.
    install("A330-300", kFileLimits);
    const QJsonObject a333 = fuelJson("A330-300");
    EXPECT_EQ(value(a333, "cg_limits_source"), QJsonValue(QStringLiteral("manufacturer")));
    EXPECT_EQ(value(a333, "file_cg_limits"), QJsonValue(fileRange));
    EXPECT_TRUE(value(a333, "zfw_cg_within_limits").isNull());
    // Within 1 % MAC of the charts' most forward (15.0) and most aft (40.6).
    install("A330-300", "CG_forward_limit=0.15\r\nCG_aft_limit=0.40\r\n");
    EXPECT_TRUE(value(fuelJson("A330-300"), "file_cg_limits").isNull());
}

// One flight in kilograms and in pounds: the limits are found at its
// kilograms either way, and the verdicts agree; the model and the command too.
TEST_F(CgLimitsFlight, LimitsAndVerdictsAreTheSameInKilogramsAndPounds) {
    // The empty weight far aft: take-off CG aft of the limit on a short flight.
    for (const double emptyCg : {8.0, -6.0}) {
        SCOPED_TRACE(emptyCg);
        install("A330-300", kFileLimits, emptyCg);
        fuel::FlightModel flight(typeNamed("A330-300"));
        flight.readSaved();
        fuel::FlightEntries entries;
        entries.distance = 1500;
        entries.altitude = 37000;
        entries.zeroFuelWeight =
            fuel::EnteredWeight::of(flight.payload()->lastZfw(), WeightUnit::Kilograms);
        flight.setEntries(entries);
        ASSERT_TRUE(flight.plan());
        const fuel::FlightCgLimits inKg = flight.summary().cgLimits;
        ASSERT_TRUE(inKg.takeoffCheck && inKg.landingCheck);
        flight.setUnit(WeightUnit::Pounds);
        const fuel::FlightCgLimits inLb = flight.summary().cgLimits;
        ASSERT_TRUE(inLb.takeoffCheck && inLb.landingCheck);
        EXPECT_EQ(inLb.takeoffCheck->side, inKg.takeoffCheck->side);
        EXPECT_EQ(inLb.landingCheck->side, inKg.landingCheck->side);
        EXPECT_DOUBLE_EQ(inLb.takeoff->aft, inKg.takeoff->aft);
        EXPECT_DOUBLE_EQ(inLb.landing->aft, inKg.landing->aft);
        EXPECT_EQ(inKg.takeoffCheck->within(), emptyCg > 0);

        const QJsonObject kg = fuelJson("A330-300", "kg", "1500");
        const QJsonObject lb = fuelJson("A330-300", "lb", "1500");
        for (const char* key : {"takeoff_cg_limits", "landing_cg_limits",
                                "takeoff_cg_within_limits", "landing_cg_within_limits"}) {
            EXPECT_EQ(value(kg, key), value(lb, key)) << key;
        }
        EXPECT_EQ(value(kg, "takeoff_cg_within_limits"), QJsonValue(inKg.takeoffCheck->within()));
        EXPECT_EQ(value(kg, "takeoff_cg_limits"),
                  QJsonValue(QJsonArray{*balance::roundedToTenth(inKg.takeoff->forward),
                                        *balance::roundedToTenth(inKg.takeoff->aft)}));
    }
}

TEST_F(CgLimitsFlight, PilotsLimitsReplaceTheTablesAndResetBringsThemBack) {
    install("A330-300", kFileLimits);
    install("A340-300", kFileLimits);
    CommandRun set =
        limits(QStringLiteral("--aircraft A330-300 --mzfw 170000 --mlw 182000 --cg-forward 20 "
                              "--cg-aft 30.04"));
    ASSERT_EQ(set.status, 0) << set.err.toStdString();
    EXPECT_TRUE(set.out.contains(QStringLiteral("MZFW            170000 kg (yours)")))
        << set.out.toStdString();
    QJsonObject json = fuelJson("A330-300");
    EXPECT_EQ(value(json, "max_zero_fuel_weight"), QJsonValue(170000));
    EXPECT_EQ(value(json, "max_landing_weight"), QJsonValue(182000));
    EXPECT_EQ(value(json, "cg_limits_source"), QJsonValue(QStringLiteral("pilot")));
    EXPECT_EQ(value(json, "takeoff_cg_limits"), QJsonValue(QJsonArray{20, 30}));
    EXPECT_EQ(value(json, "zfw_cg_limits"), QJsonValue(QJsonArray{20, 30}));

    // Only the figures given change; the others are kept.
    ASSERT_EQ(limits(QStringLiteral("--aircraft A330-300 --mlw 183000")).status, 0);
    json = fuelJson("A330-300");
    EXPECT_EQ(value(json, "max_zero_fuel_weight"), QJsonValue(170000));
    EXPECT_EQ(value(json, "max_landing_weight"), QJsonValue(183000));

    // In pounds, shown again as given.
    ASSERT_EQ(limits(QStringLiteral("--aircraft A340-300 --mzfw 390000 --unit lb")).status, 0);
    const CommandRun shown = limits(QStringLiteral("--aircraft A340-300 --unit lb --json"));
    EXPECT_EQ(value(QJsonDocument::fromJson(shown.out.toUtf8()).object(), "max_zero_fuel_weight"),
              QJsonValue(390000));

    const CommandRun reset = limits(QStringLiteral("--aircraft A330-300 --reset --json"));
    ASSERT_EQ(reset.status, 0) << reset.err.toStdString();
    const QJsonObject back = QJsonDocument::fromJson(reset.out.toUtf8()).object();
    EXPECT_EQ(value(back, "max_zero_fuel_weight_source"),
              QJsonValue(QStringLiteral("manufacturer")));
    json = fuelJson("A330-300");
    EXPECT_EQ(value(json, "max_zero_fuel_weight"), QJsonValue(173000));
    EXPECT_EQ(value(json, "cg_limits_source"), QJsonValue(QStringLiteral("manufacturer")));
    // The other type's are its own.
    EXPECT_EQ(value(fuelJson("A340-300"), "max_zero_fuel_weight").toInt(),
              weight::toKilograms(390000, WeightUnit::Pounds));
}

TEST_F(CgLimitsFlight, BadLimitsAreRefusedWithTheRangeAndNothingIsKept) {
    install("A330-200", kFileLimits);
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"--mzfw 180000", "--mzfw must be from 1 to 179999 kg (below the MLW of 180000 kg)"},
        {"--mlw 240000",
         "--mlw must be from 1 to 229975 kg (at most the MTOW of 229975 kg in aircraft.cfg)"},
        {"--mlw 160000", "--mlw must be from 168001 to 229975 kg (above the MZFW of 168000 kg)"},
        {"--mzfw 170000 --mlw 170000",
         "--mzfw must be from 1 to 169999 kg (below the MLW of 170000 kg)"},
        {"--cg-forward 30 --cg-aft 20",
         "--cg-forward must be from 0 to 19.9 (% MAC, forward of the aft limit of 20.0)"},
        {"--cg-forward 10 --cg-aft 101", "--cg-aft must be from 0 to 100 (% MAC)"},
        {"--cg-forward 20", "--cg-forward and --cg-aft go together"},
        {"--mzfw 0", "--mzfw must be from 1 to 99999999"},
        {"--reset --mzfw 1000", "--reset takes no figures"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const CommandRun run =
            limits(QStringLiteral("--aircraft A330-200 ") + QLatin1String(c.line));
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.contains(QLatin1String(c.error))) << run.err.toStdString();
    }
    const auto settings = openToolSettings();
    EXPECT_FALSE(PilotLimitsStore(*settings).read(typeNamed("A330-200")).any());
}

} // namespace
