// fuel and loadsheet with --simbrief: the plan fetched is read as --ofp reads
// a file, and a failed fetch is one line on stderr with exit status 1.
#include "configurator/cli/fuelcommand.h"
#include "configurator/cli/loadsheetcommand.h"
#include "configurator/cli/payloadcommand.h"
#include "configurator/session/installpaths.h"
#include "tests/support/a330balance.h"
#include "tests/support/backupfolder.h"
#include "tests/support/commandrun.h"
#include "tests/support/fakesimbrief.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

namespace {

using testing_support::CommandRun;

// The line is split on single blanks, so command lines here must hold no quoted arguments and no
// doubled spaces.
CommandRun fuel(const QString& line) {
    return testing_support::runCommand(runFuelCommand, line.split(QLatin1Char(' ')));
}

// Each test gets a fake SimBrief service, a folder for backups and a temporary simulator folder.
class FetchCommand : public testing::Test {
protected:
    // The install paths point at the temporary simulator folder with an empty working directory,
    // so the commands read and save their files there.
    void SetUp() override { resolveInstallPaths(sim_.path().string(), ""); }

    // Tests set the canned answers and read the received request paths through service.server().
    testing_support::ScopedSimbrief service;

    // An A330-200 whose payload can be loaded and saved.
    void installA330_200() { testing_support::installA330_200(sim_.path()); }

private:
    testing_support::BackupFolder backups_;
    testing_support::TempDir sim_;
};

// The fake service answers with the same fixture that the second run reads from disk, so the JSON
// of both runs must match exactly.
TEST_F(FetchCommand, FuelTakesTheFetchedPlanAsItTakesTheSameFile) {
    service.server().setAnswer(
        {200, "OK", testing_support::ofpFixtureBytes("ofp-a346-lbs.xml"), false});
    // "8675309" is all digits, so it is sent as a userid, as the check on the first request shows.
    const CommandRun fetched = fuel(QStringLiteral("--simbrief 8675309 --json"));
    // VOLARO_TEST_DATA_DIR is a string literal joined at compile time with the fixture path.
    const CommandRun file = fuel(
        QStringLiteral("--ofp " VOLARO_TEST_DATA_DIR "/../fuel/fixtures/ofp-a346-lbs.xml --json"));
    EXPECT_EQ(fetched.status, 0) << fetched.err.toStdString();
    EXPECT_TRUE(fetched.err.isEmpty());
    EXPECT_EQ(fetched.out, file.out);
    // A figure on the line still wins over the plan's.
    const CommandRun longer = fuel(QStringLiteral("--simbrief vlrpilot --distance 6000 --json"));
    EXPECT_TRUE(longer.out.contains(QStringLiteral("\"distance\":6000")))
        << longer.out.toStdString();
    // Only the first request is checked, because the later vlrpilot run adds a second one.
    EXPECT_EQ(service.server().requests().first(),
              QStringLiteral("/api/xml.fetcher.php?userid=8675309"));
}

// Needs installA330_200, because payload loads and saves into an installed aircraft.
TEST_F(FetchCommand, PayloadLoadsTheFetchedPlanAsItLoadsTheSameFile) {
    installA330_200();
    const QString file =
        QStringLiteral(VOLARO_TEST_DATA_DIR "/../fuel/fixtures/ofp-a332-payload-kgs.xml");
    service.server().setAnswer(
        {200, "OK", testing_support::ofpFixtureBytes("ofp-a332-payload-kgs.xml"), false});
    const CommandRun fetched = testing_support::runCommand(
        runPayloadCommand,
        {QStringLiteral("--simbrief"), QStringLiteral("vlrpilot"), QStringLiteral("--json")});
    const CommandRun read = testing_support::runCommand(
        runPayloadCommand, {QStringLiteral("--ofp"), file, QStringLiteral("--json")});
    EXPECT_EQ(fetched.status, 0) << fetched.err.toStdString();
    // 171268 is the plan_zfw that this fixture gives, so its presence shows the fetched plan was
    // read.
    EXPECT_TRUE(fetched.out.contains(QStringLiteral("\"plan_zfw\":171268")))
        << fetched.out.toStdString();
    EXPECT_EQ(fetched.out, read.out);

    // A refusal of the service changes no file.
    service.server().setAnswer(
        {400, "Bad Request", "<fetch><status>Unknown UserID</status></fetch>", false});
    const CommandRun refused = testing_support::runCommand(
        runPayloadCommand,
        {QStringLiteral("--simbrief"), QStringLiteral("nobody"), QStringLiteral("--save")});
    EXPECT_EQ(refused.status, 1);
    // A failed fetch is reported as "configurator <command>: cannot fetch the latest flight plan
    // of SimBrief user <name>:" followed by the error from readAnswer, on one line.
    EXPECT_EQ(refused.err.toStdString(),
              "configurator payload: cannot fetch the latest flight plan of SimBrief user nobody: "
              "the SimBrief service answered: Unknown UserID\n");
}

// The cases cover a refusal by the service, a plan for another aircraft and a body that is not
// XML. "42" is all digits and is named a pilot ID, while the other texts are named users.
TEST_F(FetchCommand, AFailedFetchOrAPlanThatCannotBeUsedIsOneLineAndStatus1) {
    const struct {
        const char* line;
        testing_support::CannedAnswer answer;
        const char* err;
    } cases[] = {
        {"--simbrief nobody",
         {400, "Bad Request", "<fetch><status>Unknown UserID</status></fetch>", false},
         "configurator fuel: cannot fetch the latest flight plan of SimBrief user nobody: the "
         "SimBrief service answered: Unknown UserID\n"},
        {"--simbrief 42 --aircraft A330-300",
         {200, "OK", testing_support::ofpFixtureBytes("ofp-a332-kgs.xml"), false},
         "configurator fuel: cannot use the latest flight plan of SimBrief pilot ID 42: it is for "
         "the A330-200 (A332), not for the A330-300 chosen\n"},
        {"--simbrief vlrpilot",
         {200, "OK", "this is no XML", false},
         "configurator fuel: cannot use the latest flight plan of SimBrief user vlrpilot: it is "
         "not well-formed XML (line 1, column 1: Start tag expected.)\n"},
    };
    // Each case replaces the canned answer before its run.
    for (const auto& c : cases) {
        service.server().setAnswer(c.answer);
        const CommandRun r = fuel(QString::fromLatin1(c.line));
        EXPECT_EQ(r.status, 1) << c.line;
        // A failure prints nothing on stdout, so a script reading the JSON sees no partial output.
        EXPECT_TRUE(r.out.isEmpty()) << c.line;
        EXPECT_EQ(r.err.toStdString(), c.err);
    }
}

// Giving both sources is a usage error with status 2, not the status 1 of a failed fetch.
TEST_F(FetchCommand, SimbriefAndOfpTogetherAreABadArgument) {
    const CommandRun fuelRun = fuel(QStringLiteral("--simbrief x --ofp plan.xml"));
    const CommandRun sheetRun = testing_support::runCommand(
        runLoadSheetCommand,
        QStringLiteral("--simbrief x --ofp plan.xml --pdf a.pdf").split(QLatin1Char(' ')));
    // The fuel and loadsheet commands must both refuse in the same way.
    for (const CommandRun& r : {fuelRun, sheetRun}) {
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.err.contains(QStringLiteral("--ofp and --simbrief cannot be given together")))
            << r.err.toStdString();
    }
    // No request reached the service, so the arguments are checked before any fetch is started.
    EXPECT_TRUE(service.server().requests().isEmpty());
}

} // namespace
