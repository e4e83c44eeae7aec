// The PDF read back as text with poppler's pdftotext (not under Wine).
#include "configurator/cli/fuelcommand.h"
#include "tests/loadsheet/loadsheetrun.h"
#include "tests/support/pdftext.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>

namespace {

using loadsheet_test::CommandRun;
using loadsheet_test::LoadSheetCommandTest;
using testing_support::hasLabelledValue;
using testing_support::pdfText;

// Every row the command prints, label and value, is on one line of the page.
TEST_F(LoadSheetCommandTest, PageCarriesEveryFigureOfTheSheet) {
    for (const char* unit : {"kg", "lb"}) {
        SCOPED_TRACE(unit);
        QStringList args = flight(pdf());
        args << QStringLiteral("--unit") << QLatin1String(unit) << QStringLiteral("--economy")
             << QStringLiteral("263") << QStringLiteral("--distance") << QStringLiteral("6900");
        const CommandRun r = run(args);
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        const QString page = pdfText(pdf());
        EXPECT_EQ(page.count(u'\f'), 1) << "one page";
        int rows = 0;
        // A row of the printed sheet: two blanks, the label, blanks, the
        // value, then the limit beside it, if any, after three blanks.
        const QRegularExpression printed(
            QStringLiteral("^  (\\S.*?)\\s{2,}(\\S.*?)(?:   (\\S.*?)( L)?)?$"));
        for (const QString& line : r.out.split(u'\n')) {
            const QRegularExpressionMatch row = printed.match(line);
            if (!row.hasMatch())
                continue;
            ++rows;
            EXPECT_TRUE(hasLabelledValue(page, row.captured(1), row.captured(2)))
                << line.toStdString() << "\n"
                << page.toStdString();
            if (!row.captured(3).isEmpty()) {
                EXPECT_TRUE(page.contains(row.captured(3))) << line.toStdString();
            }
        }
        EXPECT_GE(rows, 20);
        EXPECT_TRUE(page.contains(QStringLiteral("Load Sheet A330-200")));
        EXPECT_TRUE(page.contains(unit == std::string("kg") ? QStringLiteral("kilograms (kg)")
                                                            : QStringLiteral("pounds (lb)")));
        EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("Edition: \\d{4}-\\d\\d-\\d\\d "
                                                                    "\\d\\d:\\d\\d UTC"))));
    }
}

// Body text in the regular face and headings in bold: poppler's pdffonts
// finds both faces embedded (a sheet once carried its first face only).
TEST_F(LoadSheetCommandTest, PageEmbedsARegularAndABoldFace) {
    const CommandRun r = run(flight(pdf()));
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QProcess pdffonts;
    pdffonts.start(QStringLiteral("pdffonts"), {pdf()});
    ASSERT_TRUE(pdffonts.waitForFinished(60000))
        << "pdffonts did not run (scripts/setup.sh installs poppler-utils)";
    ASSERT_EQ(pdffonts.exitCode(), 0);
    const QString listing = QString::fromUtf8(pdffonts.readAllStandardOutput());
    // After two lines of heading: name, type, encoding, emb, sub, uni, object.
    QStringList faces;
    for (const QString& line : listing.split(u'\n', Qt::SkipEmptyParts).mid(2)) {
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(fields.size(), 8) << line.toStdString();
        EXPECT_EQ(fields[fields.size() - 5], QStringLiteral("yes"))
            << "embedded: " << line.toStdString();
        faces << fields.front().section(u'+', -1); // without a subset's tag
    }
    const auto bold = [](const QString& face) { return face.contains(QStringLiteral("Bold")); };
    EXPECT_TRUE(std::any_of(faces.begin(), faces.end(), bold)) << listing.toStdString();
    EXPECT_TRUE(std::any_of(faces.begin(), faces.end(), [&](const QString& face) {
        return !bold(face);
    })) << listing.toStdString();
}

// The page and `fuel --json` of the same flight give the same figures: the
// command takes the zero fuel weight from the payload saved in the file, as
// the sheet does, and says so.
TEST_F(LoadSheetCommandTest, PageAndFuelCommandGiveOneFlight) {
    const CommandRun sheet = run(flight(pdf()));
    ASSERT_EQ(sheet.status, 0) << sheet.err.toStdString();
    const QString page = pdfText(pdf());
    const CommandRun fuel = testing_support::runCommand(
        runFuelCommand,
        {QStringLiteral("--aircraft"), QStringLiteral("A330-200"), QStringLiteral("--distance"),
         QStringLiteral("3000"), QStringLiteral("--altitude"), QStringLiteral("35000"),
         QStringLiteral("--json")});
    ASSERT_EQ(fuel.status, 0) << fuel.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(fuel.out.toUtf8()).object();
    EXPECT_TRUE(json.value(QStringLiteral("zfw_from_payload")).toBool());
    const auto weight = [&](const char* key) {
        return QStringLiteral("%1 kg").arg(json.value(QLatin1String(key)).toInt());
    };
    const auto cg = [&](const char* key) {
        return QStringLiteral("%1 % MAC").arg(json.value(QLatin1String(key)).toDouble(), 0, 'f', 1);
    };
    const struct {
        const char* label;
        QString value;
    } rows[] = {
        {"ZFW", weight("zero_fuel_weight")},
        {"TOW", weight("takeoff_weight")},
        {"LAW", weight("landing_weight")},
        {"TRIP", weight("trip_fuel")},
        {"Block Fuel (FOB)", weight("block_fuel")},
        {"UNDERLOAD", weight("underload")},
        {"MACZFW", cg("zfw_cg_mac")},
        {"MACTOW", cg("takeoff_cg_mac")},
        {"MACLAW", cg("landing_cg_mac")},
    };
    for (const auto& row : rows) {
        EXPECT_TRUE(hasLabelledValue(page, QLatin1String(row.label), row.value))
            << row.label << " " << row.value.toStdString() << "\n"
            << page.toStdString();
    }
    EXPECT_TRUE(json.value(QStringLiteral("takeoff_cg_mac")).isDouble());
    // The A330-200's MZFW of 168000 kg sets the underload.
    EXPECT_EQ(json.value(QStringLiteral("limited_by")).toString(), QStringLiteral("zero_fuel"));
    EXPECT_TRUE(page.contains(QStringLiteral("L = ZFW")));
    // One verdict on the CGs, by the limits the JSON names.
    EXPECT_EQ(json.value(QStringLiteral("cg_limits_source")).toString(),
              QStringLiteral("manufacturer"));
    EXPECT_TRUE(page.contains(QStringLiteral("Limits from: the manufacturer's charts")));
    const auto yes = [&](const char* key) {
        return json.value(QLatin1String(key)).toBool() ? QStringLiteral("yes")
                                                       : QStringLiteral("NO");
    };
    EXPECT_TRUE(
        page.contains(QStringLiteral("CG within limits: TOW %1, LAW %2")
                          .arg(yes("takeoff_cg_within_limits"), yes("landing_cg_within_limits"))))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("F-VOLA")));

    // Text output says where the zero fuel weight came from.
    const CommandRun text = testing_support::runCommand(
        runFuelCommand,
        {QStringLiteral("--aircraft"), QStringLiteral("A330-200"), QStringLiteral("--distance"),
         QStringLiteral("3000"), QStringLiteral("--altitude"), QStringLiteral("35000")});
    EXPECT_TRUE(text.out.startsWith(
        QStringLiteral("Zero fuel weight %1, from the payload saved in aircraft.cfg\n")
            .arg(weight("zero_fuel_weight"))))
        << text.out.toStdString();
}

} // namespace
