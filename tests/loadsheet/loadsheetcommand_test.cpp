// What `loadsheet` refuses to print, and what it takes from a flight plan.
#include "tests/loadsheet/loadsheetrun.h"

#include <QFile>

namespace {

using loadsheet_test::CommandRun;
using loadsheet_test::LoadSheetCommandTest;

QString flightPlan() {
    return QStringLiteral(VOLARO_TEST_DATA_DIR "/../fuel/fixtures/ofp-a332-kgs.xml");
}

// 50 NM at 39000 ft: the planner warns the plan is not valid; no sheet shows it.
TEST_F(LoadSheetCommandTest, PlanThatIsNotValidIsRefusedWithItsWarning) {
    QStringList args = flight(pdf());
    args[3] = QStringLiteral("50");
    args[5] = QStringLiteral("39000");
    const CommandRun r = run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    EXPECT_TRUE(r.err.startsWith(QStringLiteral(
        "configurator loadsheet: The flying distance of 50 NM is too short for a cruising "
        "altitude of 39000 ft")))
        << r.err.toStdString();
    EXPECT_TRUE(
        r.err.endsWith(QStringLiteral("This fuel plan is not valid. No load sheet was written.\n")))
        << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf()));
}

// As `fuel --ofp`: the plan's ICAO type names the aircraft.
TEST_F(LoadSheetCommandTest, FlightPlanNamesTheAircraftWhenTheLineDoesNot) {
    const QStringList fromPlan{QStringLiteral("--ofp"), flightPlan(), QStringLiteral("--pdf"),
                               pdf()};
    const CommandRun r = run(fromPlan);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(pdf()));
    EXPECT_TRUE(r.out.contains(QStringLiteral("A330-200"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("146827 kg"))) << r.out.toStdString();

    // The loads are checked against that aircraft's seats.
    const CommandRun tooMany =
        run(fromPlan + QStringList{QStringLiteral("--economy"), QStringLiteral("264")});
    EXPECT_EQ(tooMany.status, 2);
    EXPECT_TRUE(tooMany.err.contains(
        QStringLiteral("--economy must be from 0 to 263 (the seats of the A330-200)")))
        << tooMany.err.toStdString();
}

// A plan giving its passengers loads them over the payload saved, for the
// sheet only; the sheet says whose block fuel it shows.
TEST_F(LoadSheetCommandTest, PlanWithItsLoadLoadsItAndSaysWhichBlock) {
    const QString plan =
        QStringLiteral(VOLARO_TEST_DATA_DIR "/../fuel/fixtures/ofp-a332-payload-kgs.xml");
    const std::string saved =
        testing_support::readFile(dir.path() / "Aircraft" / "Korvanta TEV A332GE" / "Aircraft.cfg");
    for (const bool fromPlan : {false, true}) {
        QStringList args{QStringLiteral("--ofp"), plan, QStringLiteral("--pdf"), pdf()};
        if (fromPlan)
            args << QStringLiteral("--block-from-plan");
        const CommandRun r = run(args);
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("Pax Weight: 251 pax"))) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("171025 kg")));
        EXPECT_FALSE(r.out.contains(QStringLiteral("No take-off and landing CG")));
        EXPECT_TRUE(r.out.contains(QStringLiteral("Block Fuel Source")));
        EXPECT_TRUE(r.out.contains(fromPlan ? QStringLiteral("from the plan")
                                            : QStringLiteral("computed")));
        EXPECT_EQ(r.out.contains(QStringLiteral("61450 kg")), fromPlan);
    }
    EXPECT_EQ(
        testing_support::readFile(dir.path() / "Aircraft" / "Korvanta TEV A332GE" / "Aircraft.cfg"),
        saved);
}

} // namespace
