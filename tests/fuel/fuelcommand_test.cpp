/*
 * Runs the fuel command through testing_support::runCommand with an argument line split at spaces,
 * then checks its exit status, standard output and standard error. Each test points the install
 * paths at a fresh, empty simulator folder. No aircraft file is found there, so weight limits and
 * CG limits come from the aircraft tables alone. The cases cover the JSON and text forms of one
 * worked plan, tanks that overflow, a distance too short for the altitude, and argument errors,
 * which exit with status 2. They also cover flight plan files, whose figures must match the same
 * figures typed on the line, or fail with exit status 1.
 */
#include "configurator/cli/fuelcommand.h"
#include "configurator/session/installpaths.h"
#include "tests/support/commandrun.h"
#include "tests/support/tempdir.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTextStream>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using testing_support::CommandRun;

// QString::split keeps empty parts. The line must therefore use exactly one space between tokens,
// and no token may contain a space; a doubled space would pass an empty argument to the command.
CommandRun run(const char* line) {
    return testing_support::runCommand(runFuelCommand,
                                       QString::fromLatin1(line).split(QLatin1Char(' ')));
}

// The command reads the aircraft's file in a simulator folder; this one has
// none, so no maximum take-off weight is known.
class FuelCommand : public testing::Test {
protected:
    // The TempDir member is built before SetUp runs, so the folder already exists when the install
    // paths are resolved to it. Nothing is written into it, which keeps any aircraft file out of
    // reach.
    void SetUp() override { resolveInstallPaths(sim_.path().string(), ""); }

private:
    testing_support::TempDir sim_;
};

TEST_F(FuelCommand, JsonPlanOfTheWorkedExample) {
    // Only the four mandatory figures are given. The cost index 50, taxi 200, final 1000 and
    // reserve 5 % in the expected output are therefore the command's own defaults.
    const CommandRun r =
        run("--aircraft A330-200 --distance 3000 --altitude 35000 --zfw 170000 --json");
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.err.isEmpty());
    // One line; JSON objects are unordered, so compared as parsed.
    EXPECT_EQ(r.out.count(QLatin1Char('\n')), 1);
    EXPECT_TRUE(r.out.endsWith(QLatin1Char('\n')));
    // The figures add up as follows. Block 49495 = trip 45996 + route reserve 2299 + taxi 200 +
    // final 1000, where 2299 is consistent with 5 % of 45996 (2299.8) taken down. The two inner
    // tanks hold 24747 each, 49494 in all, which leaves remainder 1. Take-off weight is 170000 +
    // 49495 - 200 = 219295, and landing weight is 219295 - 45996 = 173299. Underload is 168000 -
    // 170000 = -2000.
    EXPECT_EQ(
        QJsonDocument::fromJson(r.out.toUtf8()),
        QJsonDocument::fromJson("{\"aircraft\":\"A330-200\",\"trip_fuel\":45996,"
                                "\"route_reserve\":2299,\"block_fuel\":49495,\"remainder\":1,"
                                "\"capacity_warning\":false,\"too_short_for_altitude\":false,"
                                "\"inner\":{\"kg\":24747,\"fraction\":0.732507},"
                                "\"outer\":{\"kg\":0,\"fraction\":0},"
                                "\"center\":{\"kg\":0,\"fraction\":0},"
                                "\"trim\":{\"kg\":0,\"fraction\":0},"
                                "\"takeoff_weight\":219295,\"landing_weight\":173299,"
                                "\"max_takeoff_weight\":null,"
                                "\"takeoff_weight_warning\":false,"
                                "\"zero_fuel_weight\":170000,"
                                // MZFW and MLW of the table: ZFW 2000 kg over.
                                "\"max_zero_fuel_weight\":168000,\"max_landing_weight\":180000,"
                                "\"zero_fuel_weight_warning\":true,"
                                "\"landing_weight_warning\":false,"
                                "\"underload\":-2000,\"limited_by\":\"zero_fuel\","
                                // The manufacturer's CG limits at the TOW and
                                // the LW, and no CG to judge.
                                "\"cg_limits_source\":\"manufacturer\","
                                "\"takeoff_cg_limits\":[19.3,37.8],"
                                "\"landing_cg_limits\":[18,39.2],\"zfw_cg_limits\":null,"
                                "\"takeoff_cg_within_limits\":null,"
                                "\"landing_cg_within_limits\":null,"
                                "\"zfw_cg_within_limits\":null,\"file_cg_limits\":null,"
                                "\"zfw_cg_mac\":null,\"takeoff_cg_mac\":null,"
                                "\"landing_cg_mac\":null,"
                                "\"cg_unavailable\":\"the aircraft is not installed\","
                                "\"zfw_from_payload\":false,\"zero_fuel_weight_below_empty\":false,"
                                "\"distance\":3000,\"altitude\":35000,\"cost_index\":50,"
                                "\"taxi_fuel\":200,\"final_fuel\":1000,\"reserve_percent\":5}\n"))
        << r.out.toStdString();
    // A parsed comparison cannot see how a number was printed. The raw text is therefore also
    // searched for the fraction exactly as written, followed by a comma.
    EXPECT_TRUE(r.out.contains(QStringLiteral("\"fraction\":0.732507,"))); // six digits
}

TEST_F(FuelCommand, MissingTankIsNullAndExcessWarns) {
    // On the A330-300, 7000 NM with 10 % reserve and 2000 kg final needs more fuel than fits. The
    // trim tank comes out full (4918 kg, fraction 1). The centre tank, which this type does not
    // have, is JSON null rather than a kg/fraction object.
    const CommandRun r = run("--aircraft A330-300 --distance 7000 --altitude 35000 --zfw 170000 "
                             "--cost-index 80 --taxi 0 --reserve 10 --final 2000 --json");
    EXPECT_EQ(r.status, 0);
    const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_TRUE(json.value(QStringLiteral("center")).isNull());
    EXPECT_EQ(json.value(QStringLiteral("capacity_warning")), QJsonValue(true));
    EXPECT_EQ(
        json.value(QStringLiteral("trim")),
        QJsonValue(QJsonObject{{QStringLiteral("kg"), 4918}, {QStringLiteral("fraction"), 1}}));

    // The text form of the same overfull plan, with the default reserve, taxi and final. The
    // missing centre tank prints as dashes in the padded table, and the capacity warning is part
    // of standard output.
    const CommandRun text =
        run("--aircraft A330-300 --distance 7000 --altitude 35000 --zfw 170000");
    EXPECT_TRUE(text.out.contains(QStringLiteral("CENTER          ---\n")));
    EXPECT_TRUE(text.out.contains(
        QStringLiteral("Warning.\nThis fuel quantity may be too low for this trip.\n")));
}

TEST_F(FuelCommand, DistanceTooShortForTheAltitudeIsFlaggedAndSaidInOneLine) {
    // Exit status 1 here means the plan is computed and printed but not valid. With --json the
    // warning goes to standard error under the command's prefix; in text mode it appears once, as
    // a line of the printed plan.
    const char* const shortHop = "--aircraft A340-600 --distance 50 --altitude 39000 --zfw 250000";
    // Printed as the planner shows it, but no plan to fly: exit 1.
    const CommandRun json = run((std::string(shortHop) + " --json").c_str());
    EXPECT_EQ(json.status, 1);
    EXPECT_TRUE(
        json.err.startsWith(QStringLiteral("configurator fuel: The flying distance of 50 NM")))
        << json.err.toStdString();
    const QJsonObject plan = QJsonDocument::fromJson(json.out.toUtf8()).object();
    // A distance this short gives a negative trip fuel, and the command reports it as computed
    // rather than refusing.
    EXPECT_EQ(plan.value(QStringLiteral("trip_fuel")).toInt(), -274);
    EXPECT_EQ(plan.value(QStringLiteral("too_short_for_altitude")), QJsonValue(true));

    const CommandRun text = run(shortHop);
    EXPECT_EQ(text.status, 1);
    EXPECT_TRUE(text.err.isEmpty()) << text.err.toStdString(); // said once, with the plan
    const QStringList lines = text.out.split(QLatin1Char('\n'));
    // Only the start and the end of the warning line are matched, because its middle carries the
    // computed climb and descent distance.
    const auto warning = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
        return line.startsWith(QStringLiteral("The flying distance of 50 NM is too short for a "
                                              "cruising altitude of 39000 ft: the climb"));
    });
    ASSERT_NE(warning, lines.end()) << text.out.toStdString();
    EXPECT_TRUE(warning->endsWith(QStringLiteral("This fuel plan is not valid.")));
}

// Text output pads each label to 16 columns ("Trip Fuel" plus 7 spaces, "FOB" plus 13). Tank rows
// show kilograms with a one-decimal percentage, and with no warning the word never appears.
TEST_F(FuelCommand, TextShowsThePlanAsThePlannerDoes) {
    const CommandRun r = run("--aircraft A330-200 --distance 3000 --altitude 35000 --zfw 170000");
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.contains(QStringLiteral("Trip Fuel       45996 kg\n")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("FOB             49495 kg\n")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("LEFT / RIGHT    24747 (73.3%) each\n")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("TRIM            0 (0.0%)\n")));
    EXPECT_FALSE(r.out.contains(QStringLiteral("Warning")));
}

// Each missing mandatory figure is named by its flag. The fourth case shows that several are
// joined by a comma and space, distance before altitude. The message ends in a newline, standard
// output stays empty, and the status is 2.
TEST_F(FuelCommand, NamesTheMissingMandatoryFigures) {
    const struct {
        const char* line;
        const char* missing;
    } cases[] = {
        {"--aircraft A330-200 --altitude 35000 --zfw 170000", "--distance"},
        {"--aircraft A330-200 --distance 3000 --zfw 170000", "--altitude"},
        {"--aircraft A330-200 --distance 3000 --altitude 35000", "--zfw"},
        {"--aircraft A330-200 --zfw 170000", "--distance, --altitude"},
    };
    for (const auto& c : cases) {
        const CommandRun r = run(c.line);
        EXPECT_EQ(r.status, 2) << c.line;
        EXPECT_EQ(r.err, QStringLiteral("All the mandatory fields must be filled. (missing: %1)\n")
                             .arg(QLatin1String(c.missing)))
            << c.line;
        EXPECT_TRUE(r.out.isEmpty()) << c.line;
    }
}

// Cost index 0 (the longest range) is planned as the tables give it.
TEST_F(FuelCommand, CostIndexZeroIsPlanned) {
    const CommandRun zero =
        run("--aircraft A330-200 --distance 3000 --altitude 35000 --zfw 170000 --cost-index 0");
    // The same flight at cost index 50. Different output proves that cost index 0 is accepted,
    // even though other figures must start at 1, and that it is actually used in the tables.
    const CommandRun fifty =
        run("--aircraft A330-200 --distance 3000 --altitude 35000 --zfw 170000 --cost-index 50");
    EXPECT_EQ(zero.status, 0) << zero.err.toStdString();
    EXPECT_TRUE(zero.out.contains(QStringLiteral("Trip Fuel"))) << zero.out.toStdString();
    EXPECT_NE(zero.out, fifty.out);
}

// Every bad argument exits with status 2 and prints the reason followed by the usage text. A flag
// at the end of the line with no value ("--zfw") counts as not a whole number.
TEST_F(FuelCommand, ExplainsBadArguments) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"--distance 3000", "--aircraft is required"},
        {"--aircraft A380 --distance 3000", "unknown aircraft 'A380'"},
        {"--aircraft A330-200 --distance 3k", "--distance needs a whole number"},
        {"--aircraft A330-200 --zfw", "--zfw needs a whole number"},
        {"--aircraft A330-200 --taxi -5", "--taxi must be from 0 to 99999999"},
        {"--aircraft A330-200 --distance 0", "--distance must be from 1 to 99999999"},
        {"--aircraft A330-200 --altitude -1", "--altitude must be from 1 to 99999999"},
        {"--aircraft A330-200 --distance 100000000", "--distance must be from 1 to 99999999"},
        // Beyond any integer, still a figure out of range, not a word.
        {"--aircraft A330-200 --distance 999999999999", "--distance must be from 1 to 99999999"},
        {"--aircraft A330-200 --unit st", "--unit must be kg or lb"},
    };
    for (const auto& c : cases) {
        const CommandRun r = run(c.line);
        EXPECT_EQ(r.status, 2) << c.line;
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.message))) << c.line << "\n"
                                                                    << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("Usage:"))) << c.line;
    }
}

// String-literal concatenation puts VOLARO_TEST_DATA_DIR into the text at compile time. Because
// run splits on spaces, that folder path must contain none.
std::string ofp(const char* fixture) {
    return std::string("--ofp " VOLARO_TEST_DATA_DIR "/fixtures/") + fixture;
}

// The output less the flight plan's own figures, which only a plan gives.
QString withoutPlanFigures(const QString& output) {
    // The command's JSON output is one object, so a leading brace tells it apart from the text
    // form.
    if (output.startsWith(u'{')) {
        QJsonObject json = QJsonDocument::fromJson(output.toUtf8()).object();
        // keys() returns a copied list, so removing entries from json inside this loop does not
        // disturb the iteration.
        for (const QString& key : json.keys()) {
            if (key.startsWith(QLatin1String("plan_")) || key == QLatin1String("block_from_plan") ||
                key == QLatin1String("zfw_from_plan_payload"))
                json.remove(key);
        }
        // Rebuilt in compact form with a trailing newline, so that it has the one-line shape the
        // command prints and can be compared with a run's output as text.
        return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)) + u'\n';
    }
    QStringList lines = output.split(u'\n');
    // Text lines that start with "Plan " carry the flight plan's own figures; a run from typed
    // figures has no such lines.
    lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("Plan ")); });
    return lines.join(u'\n');
}

TEST_F(FuelCommand, FlightPlanGivesTheFiguresTheLineWouldGive) {
    // The first case gives no --aircraft, so the type must come from the plan itself to match the
    // typed line's A330-200. The last case shows that --distance and --taxi on the line override
    // the plan's values.
    const struct {
        std::string withPlan;
        const char* sameByHand;
    } cases[] = {
        {ofp("ofp-a332-kgs.xml") + " --json",
         "--aircraft A330-200 --distance 3000 --altitude 35000 --zfw 170000 --json"},
        {"--aircraft A330-200 " + ofp("ofp-a332-kgs.xml"),
         "--aircraft A330-200 --distance 3000 --altitude 35000 --zfw 170000"},
        // 551155 lb and 661 lb, as the planner reads them typed in pounds.
        {ofp("ofp-a346-lbs.xml") + " --json",
         "--aircraft A340-600 --distance 5600 --altitude 37000 --zfw 250003 --cost-index 80 "
         "--taxi 299 --json"},
        // A figure on the line replaces the plan's.
        {ofp("ofp-a332-kgs.xml") + " --distance 5000 --taxi 0 --json",
         "--aircraft A330-200 --distance 5000 --altitude 35000 --zfw 170000 --taxi 0 --json"},
    };
    for (const auto& c : cases) {
        const CommandRun withPlan = run(c.withPlan.c_str());
        const CommandRun byHand = run(c.sameByHand);
        // Each plan run must succeed silently, and once the plan-only figures are dropped, its
        // output must equal the by-hand run character for character.
        EXPECT_EQ(withPlan.status, 0) << c.withPlan << "\n" << withPlan.err.toStdString();
        EXPECT_EQ(withoutPlanFigures(withPlan.out), byHand.out) << c.withPlan;
        EXPECT_TRUE(withPlan.err.isEmpty()) << c.withPlan;
    }
    // This also pins the block fuel to the worked example, so the two runs cannot agree on a wrong
    // figure.
    EXPECT_TRUE(run((ofp("ofp-a332-kgs.xml") + " --json").c_str())
                    .out.contains(QStringLiteral("\"block_fuel\":49495")));
}

// An unusable plan file makes the command exit with status 1 before printing anything. Standard
// error gives the command's prefix and then the reason: wrong type, a missing weight, bad XML or
// an unreadable file.
TEST_F(FuelCommand, FlightPlanThatCannotBeUsedFailsNamingWhy) {
    const struct {
        std::string line;
        const char* message;
    } cases[] = {
        {"--aircraft A330-300 " + ofp("ofp-a332-kgs.xml"),
         "it is for the A330-200 (A332), not for the A330-300 chosen"},
        {ofp("ofp-missing-zfw.xml") + " --zfw 170000",
         "it has no <weights><est_zfw> (zero fuel weight)"},
        {ofp("ofp-not-xml.txt"), "it is not well-formed XML"},
        {ofp("no-such-plan.xml"), "it cannot be opened"},
    };
    for (const auto& c : cases) {
        const CommandRun r = run(c.line.c_str());
        EXPECT_EQ(r.status, 1) << c.line;
        EXPECT_TRUE(r.out.isEmpty()) << c.line;
        EXPECT_TRUE(
            r.err.startsWith(QStringLiteral("configurator fuel: cannot use the flight plan ")))
            << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << r.err.toStdString();
    }
    // --ofp with no path after it is an argument error (status 2), not a failure to read a plan.
    const CommandRun noFile = run("--aircraft A330-200 --ofp");
    EXPECT_EQ(noFile.status, 2);
    EXPECT_TRUE(noFile.err.contains(QStringLiteral("--ofp needs a file")));
}

} // namespace
