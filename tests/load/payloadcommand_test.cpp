/*
 * Runs the payload command against a temporary install that holds only the A340-600's
 * Aircraft.cfg, with a 390220 empty weight and one First station line of 4960. It checks the
 * command's exit codes, its messages, its JSON and text output, and what --save does to the file.
 * SetUp gives each test a fresh folder, so the file starts the same every time. The race test
 * hooks the moment just before the save writes, so it can rewrite the file first. Two tests count
 * what the backup store kept.
 */
#include "configurator/cli/payloadcommand.h"

#include "common/backup/backupstore.h"
#include "common/platform/hostpath.h"
#include "configurator/session/installpaths.h"
#include "tests/support/backupfolder.h"
#include "tests/support/commandrun.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

using testing_support::CommandRun;

class PayloadCommandTest : public ::testing::Test {
protected:
    // Paths are resolved into the temporary folder before the file is written, so the command
    // finds the A340-600 there and no other type; the not-installed test relies on this.
    void SetUp() override {
        resolveInstallPaths(dir.path().string(), "");
        // The empty weight and the First station are held in pounds in the file: the command
        // reports this aircraft as 177004 kg empty, with the First station as 30 business
        // passengers.
        writeFile(a346(), "[WEIGHT_AND_BALANCE]\r\nempty_weight=390220\r\n"
                          "station_load.4=\"4960,   26.0, 0.0, 0.0, First\"\r\n");
    }
    // The folder name carries the type's code, A346RR, which the refused-save message is expected
    // to name.
    std::filesystem::path a346() const {
        return dir.path() / "Aircraft" / "Korvanta TEV A346RR" / "Aircraft.cfg";
    }
    // Runs the command function directly through the shared helper, which gathers its exit status,
    // standard output and standard error.
    CommandRun run(const QStringList& args) {
        return testing_support::runCommand(runPayloadCommand, args);
    }
    TempDir dir;
};

TEST_F(PayloadCommandTest, JsonCarriesEveryShownNumberInTheUnit) {
    // 383 economy passengers fill every seat, the aft hold goes to half, and the output is JSON in
    // pounds; business and the forward hold are left as they are.
    const CommandRun r =
        run({QStringLiteral("--aircraft"), QStringLiteral("A340-600"), QStringLiteral("--economy"),
             QStringLiteral("383"), QStringLiteral("--aft"), QStringLiteral("50"),
             QStringLiteral("--unit"), QStringLiteral("lb"), QStringLiteral("--json")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
    const QStringList keys = {QStringLiteral("aircraft"),
                              QStringLiteral("installed"),
                              QStringLiteral("business"),
                              QStringLiteral("economy"),
                              QStringLiteral("forward"),
                              QStringLiteral("aft"),
                              QStringLiteral("unit"),
                              QStringLiteral("business_weight"),
                              QStringLiteral("economy_weight"),
                              QStringLiteral("pax_weight"),
                              QStringLiteral("forward_weight"),
                              QStringLiteral("aft_weight"),
                              QStringLiteral("cargo_weight"),
                              QStringLiteral("aircraft_weight"),
                              QStringLiteral("zfw"),
                              QStringLiteral("zfw_kg"),
                              QStringLiteral("zfw_cg_mac")};
    // The size check together with the loop below means exactly these 17 keys, no more and no
    // fewer.
    EXPECT_EQ(json.keys().size(), keys.size());
    for (const QString& key : keys)
        EXPECT_TRUE(json.contains(key)) << key.toStdString();
    EXPECT_EQ(json.value(QStringLiteral("aircraft")).toString(), QStringLiteral("A340-600"));
    EXPECT_EQ(json.value(QStringLiteral("installed")).toBool(), true);
    EXPECT_EQ(json.value(QStringLiteral("business")).toInt(), 30); // read from the file
    EXPECT_EQ(json.value(QStringLiteral("economy")).toInt(), 383); // every seat
    EXPECT_EQ(json.value(QStringLiteral("unit")).toString(), QStringLiteral("lb"));
    EXPECT_EQ(json.value(QStringLiteral("aft_weight")).toInt(), 20392); // 9250 kg in lb
    // Trace: 177004 kg empty, plus 75 kg for each of the 413 passengers (30975), plus the 9250 kg
    // aft hold, gives 217229; the forward hold adds nothing.
    EXPECT_EQ(json.value(QStringLiteral("zfw_kg")).toInt(),
              177004 + 75 * (30 + 383) + 9250); // the kilograms, not the pound totals
}

TEST_F(PayloadCommandTest, TextListsTheFiguresAndSaveWritesTheFile) {
    // Business goes to 0 and the forward hold to 100 % of its 22860 kg, with text output and the
    // result written back.
    const CommandRun r =
        run({QStringLiteral("--aircraft"), QStringLiteral("a340-600"), QStringLiteral("--business"),
             QStringLiteral("0"), QStringLiteral("--forward"), QStringLiteral("100"),
             QStringLiteral("--save")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // The text row pads label, percent and kilograms into fixed columns, so this exact spacing is
    // part of what is checked.
    EXPECT_TRUE(r.out.contains(QStringLiteral("Forward Cargo    100 %      22860")))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("ZFW (kg)")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("Saved: ")));
    const std::string file = readFile(a346());
    // The First station line keeps its arm and name and only its first figure changes. Station 2,
    // absent from the file before, is written whole: the full forward hold in the file's pounds,
    // with its arm and name.
    EXPECT_NE(file.find("station_load.4=\"0,   26.0, 0.0, 0.0, First\""), std::string::npos);
    EXPECT_NE(file.find("station_load.2=\"50396,   16.0, 0.0, 0.0, Baggage\""), std::string::npos);
}

// An editor or the simulator writes the file between our read and our write.
TEST_F(PayloadCommandTest, SaveRefusesAFileChangedAfterItsRead) {
    // Holds the backups for this test, so the count below sees only what this run kept.
    testing_support::BackupFolder backups;
    // The other program's content is the file as read plus one extra line, so any write by the
    // command would show as a difference.
    const std::string theirs = readFile(a346()) + "station_load.0=\"1\"\r\n";
    // Scoped hook whose callback runs after the command has read the file and before it writes,
    // playing the other program's write.
    const BeforePayloadSave race([&] { writeFile(a346(), theirs); });
    const CommandRun r =
        run({QStringLiteral("--aircraft"), QStringLiteral("A340-600"), QStringLiteral("--economy"),
             QStringLiteral("100"), QStringLiteral("--save")});
    // A refused save means exit 1, a message naming the folder code, no "Saved:" line, the other
    // program's content left as it wrote it, and no backup.
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("was changed by another program after it was read; "
                                              "nothing was saved")))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("A346RR")));
    EXPECT_FALSE(r.out.contains(QStringLiteral("Saved: ")));
    EXPECT_EQ(readFile(a346()), theirs);
    EXPECT_TRUE(testing_support::entriesIn(backups.path()) == 0u)
        << "nothing replaced, nothing kept";
}

TEST_F(PayloadCommandTest, SaveKeepsThePreviousContentAsABackup) {
    testing_support::BackupFolder backups;
    const std::string before = readFile(a346());
    ASSERT_EQ(run({QStringLiteral("--aircraft"), QStringLiteral("A340-600"),
                   QStringLiteral("--economy"), QStringLiteral("100"), QStringLiteral("--save")})
                  .status,
              0);
    // One save gives exactly one backup, holding the file as it was before the command ran.
    const auto kept = backup::Store().list();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readFile(kept[0].file.toStdString()), before);
}

TEST_F(PayloadCommandTest, WithoutSaveTheFileIsUntouched) {
    // Without --save the command only reports, and the file's bytes stay equal.
    const std::string before = readFile(a346());
    EXPECT_EQ(run({QStringLiteral("--aircraft"), QStringLiteral("A340-600"),
                   QStringLiteral("--economy"), QStringLiteral("100")})
                  .status,
              0);
    EXPECT_EQ(readFile(a346()), before);
}

TEST_F(PayloadCommandTest, TargetZfwLoadsPassengersFirstAndSaves) {
    // 200000 kg is met with a full business cabin (36), 265 economy and 1 % in each hold. Trace:
    // 177004 + 75 × 301 = 199579, plus 228 and 185 kg of cargo, gives 199992, which is 8 kg short
    // of the target.
    const CommandRun r = run({QStringLiteral("--aircraft"), QStringLiteral("A340-600"),
                              QStringLiteral("--target-zfw"), QStringLiteral("200000"),
                              QStringLiteral("--json"), QStringLiteral("--save")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(json.value(QStringLiteral("business")).toInt(), 36);
    EXPECT_EQ(json.value(QStringLiteral("economy")).toInt(), 265);
    EXPECT_EQ(json.value(QStringLiteral("forward")).toInt(), 1);
    EXPECT_EQ(json.value(QStringLiteral("aft")).toInt(), 1);
    EXPECT_EQ(json.value(QStringLiteral("zfw_kg")).toInt(), 199992);
    const std::string file = readFile(a346());
    // The saved First station now carries the 36 passengers, in the file's pounds.
    EXPECT_NE(file.find("station_load.4=\"5952,   26.0, 0.0, 0.0, First\""), std::string::npos)
        << file;
}

// The target is typed in pounds and met in the pounds shown.
TEST_F(PayloadCommandTest, TargetZfwInPoundsWithUnitLb) {
    const CommandRun r =
        run({QStringLiteral("--aircraft"), QStringLiteral("A340-600"), QStringLiteral("--unit"),
             QStringLiteral("lb"), QStringLiteral("--target-zfw"), QStringLiteral("440000"),
             QStringLiteral("--json")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
    // The result may fall short of the target by less than one 75 kg passenger expressed in
    // pounds, and is never above it.
    const int zfw = json.value(QStringLiteral("zfw")).toInt();
    EXPECT_LE(zfw, 440000);
    EXPECT_GT(zfw, 440000 - 75 * 2.2046);
    EXPECT_LE(json.value(QStringLiteral("zfw_kg")).toInt(), 199584); // 440000 lb

    // The aircraft's own weight, as the window shows it, loads nothing.
    const CommandRun empty =
        run({QStringLiteral("--aircraft"), QStringLiteral("A340-600"), QStringLiteral("--unit"),
             QStringLiteral("lb"), QStringLiteral("--target-zfw"), QStringLiteral("390220"),
             QStringLiteral("--json")});
    // 390220 lb is the bottom of the pound range, so the command accepts it, loads nothing and
    // shows the empty weight again.
    ASSERT_EQ(empty.status, 0) << empty.err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(empty.out.toUtf8()).object().value(QStringLiteral("zfw")),
              390220);
}

TEST_F(PayloadCommandTest, NotInstalledAircraftExitsWithThree) {
    // No A330-200 is installed here, so the command ends with status 3 and prints only this exact
    // line on standard error.
    const CommandRun r = run({QStringLiteral("--aircraft"), QStringLiteral("A330-200")});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err, QStringLiteral("Sorry, this aircraft is not installed on your system\n"));
    EXPECT_TRUE(r.out.isEmpty());
}

// A file of that name that cannot be read is not "not installed".
TEST_F(PayloadCommandTest, AircraftFileThatCannotBeReadIsReported) {
    const auto file = dir.path() / "Aircraft" / "Korvanta TEV A332GE" / "Aircraft.cfg";
    // create_directories makes Aircraft.cfg itself a folder. The path then exists but cannot be
    // read as a file, which must end in status 1 with a read error naming the path.
    std::filesystem::create_directories(file);
    const CommandRun r = run({QStringLiteral("--aircraft"), QStringLiteral("A330-200")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("configurator payload: cannot read ") +
                                 platform::qtPath(file)))
        << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QStringLiteral("not installed")));
    EXPECT_TRUE(r.out.isEmpty());
}

TEST_F(PayloadCommandTest, BadArgumentsExitWithTwoAndSayWhy) {
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{}, "--aircraft is required"},
        {{QStringLiteral("--aircraft"), QStringLiteral("A350")}, "unknown aircraft 'A350'"},
        {{QStringLiteral("--aircraft")}, "--aircraft needs a value"},
        {{QStringLiteral("--aircraft"), QStringLiteral("A340-600"), QStringLiteral("--economy"),
          QStringLiteral("many")},
         "--economy needs a whole number"},
        {{QStringLiteral("--aircraft"), QStringLiteral("A340-600"), QStringLiteral("--aft")},
         "--aft needs a whole number"},
        {{QStringLiteral("--aircraft"), QStringLiteral("A340-600"), QStringLiteral("--unit"),
          QStringLiteral("st")},
         "--unit must be kg or lb"},
        {{QStringLiteral("--aircraft"), QStringLiteral("A340-600"), QStringLiteral("--fast")},
         "unknown argument '--fast'"},
        {{QStringLiteral("--aircraft"), QStringLiteral("A340-600"), QStringLiteral("--target-zfw"),
          QStringLiteral("200000"), QStringLiteral("--aft"), QStringLiteral("10")},
         "--target-zfw and --aft cannot be used together"},
        {{QStringLiteral("--aircraft"), QStringLiteral("A340-600"), QStringLiteral("--target-zfw"),
          QStringLiteral("200t")},
         "--target-zfw needs a whole number"},
        // The range starts at the empty weight the file gives.
        {{QStringLiteral("--aircraft"), QStringLiteral("A340-600"), QStringLiteral("--target-zfw"),
          QStringLiteral("177003")},
         "--target-zfw must be from 177004 to 249789 kg (what the A340-600 can weigh without "
         "fuel)"},
        {{QStringLiteral("--aircraft"), QStringLiteral("A340-600"), QStringLiteral("--target-zfw"),
          QStringLiteral("249790")},
         "--target-zfw must be from 177004 to 249789 kg"},
        {{QStringLiteral("--aircraft"), QStringLiteral("A340-600"), QStringLiteral("--target-zfw"),
          QStringLiteral("99999999999999999999")},
         "--target-zfw must be from 177004 to 249789 kg"},
        {{QStringLiteral("--aircraft"), QStringLiteral("A340-600"), QStringLiteral("--unit"),
          QStringLiteral("lb"), QStringLiteral("--target-zfw"), QStringLiteral("249789")},
         "--target-zfw must be from 390220 to 550683 lb"},
    };
    // Each case must end with status 2 and carry its message. The kg bound comes from this
    // install: 177004 + 75 × 419 seats + 22860 + 18500 kg of holds = 249789. The 20-digit figure
    // is reported as out of range, not as "not a number". In pounds, 249789 falls below the 390220
    // floor.
    for (const auto& c : cases) {
        const CommandRun r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.says;
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.says))) << r.err.toStdString();
    }
}

} // namespace
