// The demo simulator folder the run script makes: its aircraft files must
// agree with the aircraft table, which the script restates by hand.
#include "common/profile/profile.h"
#include "configurator/aircraft/aircrafttable.h"
#include "configurator/aircraft/weightunit.h"
#include "tests/support/tempdir.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <set>

namespace {

namespace fs = std::filesystem;

// Neither the tools nor aircraft.cfg state a fuel density; the script's
// gallons are the table's kilograms at 6.7 lb a US gallon.
constexpr double kFuelPoundsPerGallon = 6.7;

double gallonsOf(std::int32_t kilograms) {
    return kilograms * weight::kKilogramsToPoundsOnSave / kFuelPoundsPerGallon;
}

// Capacity, the fourth field of a tank line; -1 when the tank is missing.
double tankGallons(const std::string& file, const char* tank) {
    std::string line = profile::readString("fuel", tank, profile::kUndefined, 256, file);
    if (line == profile::kUndefined)
        return -1;
    for (int field = 0; field < 3; ++field) {
        const auto comma = line.find(',');
        if (comma == std::string::npos)
            return -2;
        line.erase(0, comma + 1);
    }
    return std::stod(line);
}

class DemoSimulator : public testing::Test {
protected:
    void SetUp() override {
        QProcess script;
        script.start(QStringLiteral("bash"),
                     {QStringLiteral(VOLARO_TEST_DATA_DIR "/../../scripts/make-demo-sim.sh"),
                      QString::fromStdString(sim().string())});
        ASSERT_TRUE(script.waitForFinished(60000));
        ASSERT_EQ(script.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
    }
    fs::path sim() const { return folder_.path() / "sim"; }
    // Composed as the tools compose it, so the letter case is theirs too.
    std::string fileText(const std::string& relative) const { return sim().string() + relative; }

    testing_support::TempDir folder_;
};

TEST_F(DemoSimulator, HoldsTheVariantFoldersOfTheTableAndNoOthers) {
    std::set<std::string> expected;
    for (const AircraftType& type : kAircraftTypes) {
        for (const EngineVariant& variant : type.variants) {
            if (variant.folder)
                expected.insert(variant.folder);
        }
        for (const std::string& file : aircraftFileTexts(type)) {
            EXPECT_NE(
                profile::readString("fltsim.0", "sim", profile::kUndefined, 256, fileText(file)),
                profile::kUndefined)
                << file;
        }
    }
    std::set<std::string> made;
    for (const auto& entry : fs::directory_iterator(sim() / "Aircraft"))
        made.insert(entry.path().filename().string());
    EXPECT_EQ(made, expected);
}

TEST_F(DemoSimulator, EmptyWeightsAndTanksAreTheTables) {
    for (const AircraftType& type : kAircraftTypes) {
        // Inner and outer tanks are per wing, as in the table.
        const std::pair<const char*, std::int32_t> tanks[] = {
            {"LeftMain", type.innerCapacity}, {"RightMain", type.innerCapacity},
            {"LeftAux", type.outerCapacity},  {"RightAux", type.outerCapacity},
            {"Center1", type.centerCapacity}, {"Center2", type.trimCapacity},
        };
        for (const std::string& file : aircraftFileTexts(type)) {
            SCOPED_TRACE(file);
            EXPECT_EQ(profile::readInt("WEIGHT_AND_BALANCE", "empty_weight", -1, fileText(file)),
                      type.defaultEmptyWeightLb);
            for (const auto& [tank, kilograms] : tanks) {
                const double gallons = tankGallons(fileText(file), tank);
                if (kilograms == 0)
                    EXPECT_EQ(gallons, -1) << tank << " should be missing";
                else
                    EXPECT_NEAR(gallons, gallonsOf(kilograms), 1.0) << tank;
            }
        }
    }
}

} // namespace
