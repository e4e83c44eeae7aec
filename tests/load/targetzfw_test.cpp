#include "configurator/load/targetzfw.h"

#include "configurator/load/loadmanager.h"
#include "configurator/session/installpaths.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using testing_support::TempDir;
using testing_support::writeFile;

class TargetZfwTest : public ::testing::Test {
protected:
    void SetUp() override {
        resolveInstallPaths(dir.path().string(), "");
        // No keys: the A330-200 weighs its default 120147 kg empty.
        writeFile(dir.path() / "Aircraft" / "Korvanta TEV A332GE" / "Aircraft.cfg",
                  "[WEIGHT_AND_BALANCE]\r\n");
        // An unusable empty weight: the A340-600 weighs 177004 kg.
        writeFile(dir.path() / "Aircraft" / "Korvanta TEV A346RR" / "Aircraft.cfg",
                  "[WEIGHT_AND_BALANCE]\r\nempty_weight=abc\r\n");
    }

    static std::unique_ptr<CLoadManager> loaded(int code) {
        auto model = createLoadManager(code);
        model->load();
        return model;
    }

    TempDir dir;
};

TEST_F(TargetZfwTest, RangeRunsFromEmptyToEverySeatAndBothHoldsFull) {
    const struct {
        int code;
        int lowest, highest;
    } cases[] = {
        {kA330_200, 120147, 120147 + 75 * (30 + 263) + 18860 + 15240},
        {kA340_600, 177004, 177004 + 75 * (36 + 383) + 22860 + 18500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto model = loaded(c.code);
        const ZfwRange kg = reachableZfw(*model);
        EXPECT_EQ(kg.lowest, c.lowest);
        EXPECT_EQ(kg.highest, c.highest);
        // In pounds: every figure up to the highest, and none above it, turns
        // into kilograms the aircraft can weigh (the lowest: see below).
        const ZfwRange lb = reachableZfw(*model, WeightUnit::Pounds);
        EXPECT_LE(zfwKgOfTyped(lb.highest, WeightUnit::Pounds), c.highest);
        EXPECT_GT(zfwKgOfTyped(lb.highest + 1, WeightUnit::Pounds), c.highest);
    }
}

// The demo folder's empty weights (pounds): the lowest target is the ZFW the
// window shows with nothing loaded, and loading to it shows that figure.
TEST_F(TargetZfwTest, LowestTargetIsTheEmptyAircraftAsShownInEitherUnit) {
    const struct {
        int code;
        const char* folder;
        int emptyLb;
    } types[] = {
        {kA330_200, "Korvanta TEV A332GE", 264875},
        {kA330_300, "Korvanta TEV A333GE", 267000},
        {kA340_300, "Korvanta TEV A343CFM", 286150},
        {kA340_600, "Korvanta TEV A346RR", 390220},
    };
    for (const auto& t : types) {
        writeFile(dir.path() / "Aircraft" / t.folder / "Aircraft.cfg",
                  "[WEIGHT_AND_BALANCE]\r\nempty_weight=" + std::to_string(t.emptyLb) + "\r\n");
        for (const WeightUnit unit : {WeightUnit::Kilograms, WeightUnit::Pounds}) {
            SCOPED_TRACE(std::string(t.folder) + (unit == WeightUnit::Pounds ? ", in lb" : ""));
            const auto model = loaded(t.code);
            model->setUnit(unit);
            model->refresh();
            const int shown = model->figures().zfw;
            EXPECT_EQ(model->figures().aircraftWeight, shown);
            const ZfwRange range = reachableZfw(*model, unit);
            EXPECT_EQ(range.lowest, shown);
            model->setEconomy(40);
            ASSERT_TRUE(loadToTargetZfw(*model, zfwKgOfTyped(range.lowest, unit)));
            EXPECT_EQ(model->economy(), 0);
            EXPECT_EQ(model->figures().zfw, shown);
            EXPECT_EQ(model->lastZfw(), model->emptyWeightKg());
            EXPECT_FALSE(loadToTargetZfw(*model, zfwKgOfTyped(range.lowest, unit) - 1));
        }
    }
}

TEST_F(TargetZfwTest, TypedPoundsBecomeKilogramsTruncated) {
    EXPECT_EQ(zfwKgOfTyped(150000, WeightUnit::Kilograms), 150000);
    EXPECT_EQ(zfwKgOfTyped(390220, WeightUnit::Pounds), 177003); // 177003.79
    EXPECT_EQ(zfwKgOfTyped(390221, WeightUnit::Pounds), 177004);
}

// Passengers first, business class first, then both holds at one percent;
// the last few passengers give way to cargo only to come closer; of equal
// weights the one with more passengers.
TEST_F(TargetZfwTest, LoadsTheClosestZfwNotAboveTheTarget) {
    const struct {
        const char* name;
        int code, target;
        int business, economy, percent, zfw;
    } cases[] = {
        {"the empty weight", kA330_200, 120147, 0, 0, 0, 120147},
        {"ten passengers, all in business", kA330_200, 120147 + 750, 10, 0, 0, 120897},
        {"50 passengers weigh as 11 % cargo: passengers win", kA330_200, 123897, 30, 20, 0, 123897},
        // A full cabin, then the holds; the last few passengers would not
        // come closer with cargo.
        {"in the middle", kA330_200, 150000, 30, 263, 23, 149964},
        {"a full cabin before cargo", kA330_200, 165000, 30, 263, 67, 164968},
        {"a kilogram below the maximum: one passenger less", kA330_200, 176221, 30, 262, 100,
         176147},
        {"the maximum", kA330_200, 176222, 30, 263, 100, 176222},
        {"another aircraft", kA340_600, 200000, 36, 265, 1, 199992},
    };
    for (const auto& c : cases) {
        // lastZfw() is the kilograms whatever the unit shown.
        for (const WeightUnit unit : {WeightUnit::Kilograms, WeightUnit::Pounds}) {
            SCOPED_TRACE(std::string(c.name) + (unit == WeightUnit::Pounds ? ", in lb" : ""));
            const auto model = loaded(c.code);
            model->setUnit(unit);
            model->setEconomy(99); // what was there before plays no part
            ASSERT_TRUE(loadToTargetZfw(*model, c.target));
            EXPECT_EQ(model->business(), c.business);
            EXPECT_EQ(model->economy(), c.economy);
            EXPECT_EQ(model->forward(), c.percent);
            EXPECT_EQ(model->aft(), c.percent);
            EXPECT_EQ(model->lastZfw(), c.zfw);
        }
    }
}

TEST_F(TargetZfwTest, NeverAboveTheTargetAndWithinOnePassengerOfIt) {
    for (const int code : {kA330_200, kA340_600}) {
        const auto model = loaded(code);
        const ZfwRange range = reachableZfw(*model);
        for (int target = range.lowest; target <= range.highest; target += 97) {
            SCOPED_TRACE(std::to_string(code) + ": " + std::to_string(target));
            ASSERT_TRUE(loadToTargetZfw(*model, target));
            EXPECT_LE(model->lastZfw(), target);
            EXPECT_LT(target - model->lastZfw(), 75);
            if (model->economy() > 0) {
                EXPECT_EQ(model->business(), model->aircraft().businessSeats);
            }
            EXPECT_EQ(model->forward(), model->aft());
        }
    }
}

TEST_F(TargetZfwTest, TargetOutsideTheRangeIsRefusedAndChangesNothing) {
    const auto model = loaded(kA330_200);
    model->setBusiness(5);
    model->setEconomy(6);
    model->setForward(7);
    model->setAft(8);
    model->refresh();
    const int zfw = model->lastZfw();
    for (const int target : {120146, 176223, 0, -1}) {
        SCOPED_TRACE(target);
        EXPECT_FALSE(loadToTargetZfw(*model, target));
        EXPECT_EQ(model->business(), 5);
        EXPECT_EQ(model->economy(), 6);
        EXPECT_EQ(model->forward(), 7);
        EXPECT_EQ(model->aft(), 8);
        EXPECT_EQ(model->lastZfw(), zfw);
    }
}

} // namespace
