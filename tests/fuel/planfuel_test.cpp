// The planner after importing a plan with its load and fuel: the plan's
// figures beside ours, the ZFW of the plan's payload once it is saved, and
// the block fuel computed or the plan's.
#include "configurator/cli/payloadcommand.h"
#include "tests/fuel/loadsheetexport.h"
#include "tests/support/backupfolder.h"
#include "tests/support/commandrun.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

using loadsheet_export::LoadSheetExportTest;
using loadsheet_export::P;

const QString kPayloadPlan =
    QStringLiteral(VOLARO_TEST_DATA_DIR "/fixtures/ofp-a332-payload-kgs.xml");

class PlannerWithAPlan : public LoadSheetExportTest {
protected:
    void import(CFuelPlanner& planner, const QString& plan) {
        ui::FileDialogRecorder files(plan);
        planner.control<QPushButton>(P::kImportOfp)->click();
    }
    testing_support::BackupFolder backups;
};

TEST_F(PlannerWithAPlan, ShowsThePlansFiguresAndTheZfwOfItsSavedPayload) {
    fuel::FlightModel flight(*aircraftOfCode(kA330_200));
    CFuelPlanner planner(flight);
    EXPECT_FALSE(planner.control(P::kBlockFromPlan)->isEnabled()); // no plan yet

    // The payload saved is not the plan's: the plan's ZFW, and no CGs.
    import(planner, kPayloadPlan);
    EXPECT_EQ(text(planner, P::kZeroFuelWeight), QStringLiteral("171268"));
    EXPECT_EQ(text(planner, P::kPlanZfw), QStringLiteral("171268"));
    EXPECT_EQ(text(planner, P::kPlanTrip), QStringLiteral("52180"));
    EXPECT_EQ(text(planner, P::kPlanBlock), QStringLiteral("61450"));
    EXPECT_EQ(text(planner, P::kPlanTakeoff), QStringLiteral("232468"));
    EXPECT_EQ(text(planner, P::kPlanLanding), QStringLiteral("180288"));
    EXPECT_TRUE(planner.control(P::kBlockFromPlan)->isEnabled());
    planner.sendCommand(P::kValidate);
    EXPECT_EQ(text(planner, P::kTakeoffCg), QStringLiteral("---"));

    // Once it is, the payload's ZFW, the plan's beside it, and every CG.
    const testing_support::CommandRun saved = testing_support::runCommand(
        runPayloadCommand, {QStringLiteral("--ofp"), kPayloadPlan, QStringLiteral("--save")});
    ASSERT_EQ(saved.status, 0) << saved.err.toStdString();
    planner.sendCommand(P::kValidate); // the plan's payload saved since the import
    EXPECT_EQ(text(planner, P::kZeroFuelWeight), QStringLiteral("171025"));
    EXPECT_EQ(text(planner, P::kPlanZfw), QStringLiteral("171268"));
    import(planner, kPayloadPlan);
    EXPECT_EQ(text(planner, P::kZeroFuelWeight), QStringLiteral("171025"));
    planner.sendCommand(P::kValidate);
    EXPECT_NE(text(planner, P::kTakeoffCg), QStringLiteral("---"));
    EXPECT_NE(text(planner, P::kLandingCg), QStringLiteral("---"));
    const QString computed = text(planner, P::kBlockFuel);
    EXPECT_NE(computed, QStringLiteral("61450"));

    // The plan's block fills the tanks and the weights follow.
    planner.setChecked(P::kBlockFromPlan, true);
    planner.sendCommand(P::kBlockFromPlan);
    EXPECT_EQ(text(planner, P::kBlockFuel), QStringLiteral("61450"));
    EXPECT_EQ(text(planner, P::kTripFuel), QStringLiteral("52180"));
    EXPECT_EQ(text(planner, P::kTakeoffWeight), QString::number(171025 + 61450 - 250));
    EXPECT_EQ(text(planner, P::kInnerLeft).section(u' ', 0, 0), QStringLiteral("30725"));
    planner.setChecked(P::kBlockComputed, true);
    planner.sendCommand(P::kBlockComputed);
    EXPECT_EQ(text(planner, P::kBlockFuel), computed);

    // In pounds the plan's figures follow the unit.
    planner.setChecked(P::kImperial, true);
    planner.sendCommand(P::kImperial);
    EXPECT_EQ(text(planner, P::kPlanBlock),
              QString::number(fuel::PlanWeight{61450, 61450, WeightUnit::Kilograms}.inUnit(
                  WeightUnit::Pounds)));
}

} // namespace
