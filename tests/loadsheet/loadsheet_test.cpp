/*
 * Checks the load sheet three ways. First, the sheet lines built straight from a hand-filled
 * Flight. Second, the language the sheet prints in compared with the application's. Third, the
 * load-sheet command run through the shared test class, which must write exactly one PDF page,
 * print its figures as rows and leave no file when it fails. hasRow matches a printed row by
 * label, value and an optional limit column. expectOnePagePdf checks the file's structure, not its
 * text. The language test changes the installed language and installs the default again at its
 * end.
 */
#include "common/language/language.h"
#include "configurator/fuel/flightmodel.h"
#include "configurator/fuel/fuelplan.h"
#include "configurator/fuel/fuelunits.h"
#include "configurator/loadsheet/loadsheet.h"
#include "tests/loadsheet/loadsheetrun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTimeZone>
#include <QWindow>

#include <filesystem>

namespace {

using loadsheet_test::CommandRun;
using loadsheet_test::LoadSheetCommandTest;

// Flight-plan files live beside the fuel tests' data, reached one level up from this suite's data
// folder.
QString fixture(const char* name) {
    return QStringLiteral(VOLARO_TEST_DATA_DIR "/../fuel/fixtures/") + QLatin1String(name);
}

// The line of `lines` for a row: its label, then its value after the blanks,
// then the limit beside it when `limit` is given.
bool hasRow(const QStringList& lines, const QString& label, const QString& value,
            const QString& limit = {}) {
    // Any indentation is allowed, at least one blank separates label and value, and the value must
    // end the line or be followed by three blanks. With no limit given, anything may follow those
    // blanks; with a limit, exactly that limit must. For ZFW and 146827 kg, "  ZFW   146827 kg
    // MZFW ..." matches, while "  ZFW   1468270 kg" does not.
    const QRegularExpression row(
        QStringLiteral("^\\s*%1\\s+%2%3$")
            .arg(QRegularExpression::escape(label), QRegularExpression::escape(value),
                 limit.isEmpty() ? QStringLiteral("(   .*)?")
                                 : QStringLiteral("   ") + QRegularExpression::escape(limit)));
    // Returns on the first matching line, and false when none matches, an empty list included.
    for (const QString& line : lines) {
        if (row.match(line).hasMatch())
            return true;
    }
    return false;
}

// A PDF file of one page, whole: header, one page object, end marker.
void expectOnePagePdf(const QString& file) {
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << file.toStdString();
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-1.")) << bytes.left(16).toStdString();
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    // The lookahead keeps /Type /Pages, the page tree, from counting, so a single match means a
    // single page object.
    const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    // fromLatin1 maps each byte to one character, so the binary streams can be searched without
    // any decoding step.
    EXPECT_EQ(QString::fromLatin1(bytes).count(page), 1);
}

TEST(LoadSheet, FiguresAreInTheSheetsUnitAndMissingOnesShowDashes) {
    const AircraftType& a333 = *aircraftNamed("A330-300");
    // Below, only the distance, the altitude and the 170000 kg zero fuel weight of this input are
    // fed to the model; the sheet itself is in pounds.
    const fuel::FuelPlanInput input{3000, 35000, 50, 170000, 200, 5, 1000};
    loadsheet::Flight flight;
    flight.aircraft = "A330-300";
    flight.unit = WeightUnit::Pounds;
    flight.business = 2;
    flight.payload.businessWeight = 331;
    flight.payload.paxWeight = 330;
    flight.plan = fuel::PlanFuel(a333, input);
    // The plan stays in kilograms, while the model, given the same entries and set to pounds,
    // supplies the sheet's fuel figures.
    fuel::FlightModel planned(a333);
    fuel::FlightEntries entries;
    entries.distance = input.distance;
    entries.altitude = input.altitude;
    entries.zeroFuelWeight = fuel::EnteredWeight::of(input.zeroFuelWeight, WeightUnit::Kilograms);
    planned.setEntries(entries);
    planned.setUnit(WeightUnit::Pounds);
    ASSERT_TRUE(planned.plan());
    flight.fuel = planned.figures();
    // A take-off weight set directly; the sheet prints it as given, beside "MTOW not known".
    flight.summary.limits.takeoff = 400000;
    flight.input = input;
    flight.type = &a333;
    // 14:45 at UTC+1 is printed as 13:45 UTC in the edition line.
    flight.when = QDateTime(QDate(2026, 12, 10), QTime(14, 45), QTimeZone(3600));

    // Truncated as the planner's Validate writes them.
    EXPECT_EQ(flight.fuel.zeroFuelWeight, 374779);
    EXPECT_EQ(flight.fuel.taxiFuel, 440);
    EXPECT_EQ(flight.fuel.finalFuel, 2204);
    EXPECT_EQ(flight.fuel.tripFuel, fuel::toDisplayUnit(flight.plan.tripFuel, WeightUnit::Pounds));

    // The business and pax weights are printed as they stand, 331 and 330 lb, with no conversion.
    // MACZFW and CENTER, never set, show three dashes.
    QStringList lines = loadsheet::sheetLines(loadsheet::makeSheet(flight));
    const auto text = lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Edition: 2026-12-10 13:45 UTC"))) << text;
    // No flight plan: the flight is left to be written by hand.
    EXPECT_TRUE(lines.contains(QStringLiteral("Flight: ________"))) << text;
    EXPECT_TRUE(lines.contains(QStringLiteral("Aircraft: A330-300"))) << text;
    EXPECT_TRUE(lines.contains(QStringLiteral("Weights in pounds (lb)"))) << text;
    EXPECT_TRUE(hasRow(lines, QStringLiteral("Business Class: 2 pax"), QStringLiteral("331 lb")));
    EXPECT_TRUE(hasRow(lines, QStringLiteral("Pax Weight: 2 pax"), QStringLiteral("330 lb")));
    EXPECT_TRUE(hasRow(lines, QStringLiteral("ZFW"), QStringLiteral("374779 lb"),
                       QStringLiteral("MZFW not known")))
        << text;
    EXPECT_TRUE(hasRow(lines, QStringLiteral("MACZFW"), QStringLiteral("---"))) << text;
    EXPECT_TRUE(hasRow(lines, QStringLiteral("CENTER"), QStringLiteral("---"))) << text;
    EXPECT_TRUE(hasRow(lines, QStringLiteral("TOW"), QStringLiteral("400000 lb"),
                       QStringLiteral("MTOW not known")))
        << text;
    EXPECT_TRUE(hasRow(lines, QStringLiteral("Cruising Level"), QStringLiteral("FL350"))) << text;
    // No limit is flagged yet, so there is no warning line.
    EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("WARNING")));

    // Setting a CG, an exceeded take-off limit and a payload ZFW different from the plan's adds
    // three things: the MAC to one decimal, the warning, and a note giving both weights in pounds.
    flight.summary.balance.zeroFuelCg = 27.34;
    flight.summary.limits.overTakeoff = true;
    flight.payloadGivesOtherZfw = true;
    flight.payload.zfw = 300000;
    lines = loadsheet::sheetLines(loadsheet::makeSheet(flight));
    EXPECT_TRUE(hasRow(lines, QStringLiteral("MACZFW"), QStringLiteral("27.3 % MAC")));
    EXPECT_TRUE(
        lines.contains(QStringLiteral("WARNING: the take-off weight exceeds the maximum.")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Note: the payload above gives a zero fuel weight "
                                              "of 300000 lb; the fuel plan is for 374779 lb.")));
}

// Counts the language changes a window is told of.
class LanguageChanges : public QWindow {
public:
    // Cleared before each sheet is built, and read after pending events have been delivered.
    int count = 0;

protected:
    // Counts only LanguageChange and passes every event on, so the window otherwise behaves as
    // usual.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange)
            ++count;
        return QWindow::event(event);
    }
};

// Airlines print their sheets in English: a French locale alone leaves the
// sheet English, with the texts it takes from elsewhere too; French asked
// for prints it in French, abbreviations as airlines print them. The
// windows keep their language and are never told of a change.
TEST(LoadSheet, IsFrenchOnlyWhenFrenchIsAskedFor) {
    // A near-empty flight: all weights are 0 kg, the take-off is over its limit so the warning
    // appears, and a take-off CG of 30.04 must print as 30.0 % MAC.
    loadsheet::Flight flight;
    flight.aircraft = "A330-200";
    flight.summary.limits.overTakeoff = true;
    flight.summary.balance.takeoffCg = 30.04;
    LanguageChanges window;
    QCoreApplication& app = *QCoreApplication::instance();
    struct Case {
        bool asked;
        const char *title, *payload, *warning, *lmc, *elsewhere;
    };
    const Case cases[] = {
        {false, "Load Sheet A330-200", "Payload",
         "WARNING: the take-off weight exceeds the maximum.", "LMC (last-minute changes): ________",
         "ERROR"},
        {true, "Devis de masse A330-200", "Charge marchande",
         "ATTENTION : la masse au décollage dépasse le maximum.",
         "LMC (modifications de dernière minute) : ________", "ERREUR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked ? "French asked for" : "French locale");
        // The second field says whether French was asked for; with false, only the locale is
        // French and the sheet stays English.
        language::install(app, {language::Language::French, c.asked, {}});
        // Delivers the events this install posts before the count is cleared, so only events
        // caused by building the sheet are counted.
        QCoreApplication::processEvents();
        window.count = 0;
        const QStringList lines = loadsheet::sheetLines(loadsheet::makeSheet(flight));
        const auto text = lines.join(u'\n').toStdString();
        EXPECT_EQ(lines.value(0), QString::fromUtf8(c.title)) << text;
        EXPECT_TRUE(hasRow(lines, QString::fromUtf8(c.payload), QStringLiteral("0 kg"))) << text;
        EXPECT_TRUE(lines.contains(QString::fromUtf8(c.warning))) << text;
        EXPECT_TRUE(lines.contains(QString::fromUtf8(c.lmc))) << text;
        for (const char* abbreviation : {"ZFW", "TOW", "LAW"})
            EXPECT_TRUE(hasRow(lines, QLatin1String(abbreviation), QStringLiteral("0 kg"))) << text;
        EXPECT_TRUE(hasRow(lines, QStringLiteral("MACTOW"), QStringLiteral("30.0 % MAC"))) << text;
        {
            // While this object lives, translations follow the sheet's language; once its scope
            // ends they are the application's again, French in both cases.
            const loadsheet::SheetLanguage sheet;
            EXPECT_EQ(QCoreApplication::translate("CMainMenuDlg", "ERROR"),
                      QString::fromUtf8(c.elsewhere));
        }
        // The windows speak French still.
        EXPECT_EQ(QCoreApplication::translate("CMainMenuDlg", "ERROR"), QStringLiteral("ERREUR"));
        QCoreApplication::processEvents();
        // Events are flushed first, so any LanguageChange posted while the sheet was built would
        // already have arrived.
        EXPECT_EQ(window.count, 0);
    }
    // Installs the default language again so later tests start from it.
    language::install(app, {});
}

TEST_F(LoadSheetCommandTest, WritesOnePageWithThePayloadAndThePlanForItsZfw) {
    const CommandRun r = run(flight(pdf()));
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    expectOnePagePdf(pdf());
    const QStringList lines = r.out.split(u'\n');
    // 30 + 200 passengers and half the forward hold on 120147 kg.
    EXPECT_TRUE(hasRow(lines, QStringLiteral("Business Class: 30 pax"), QStringLiteral("2250 kg")));
    // Trace: 120147 + 75 × 230 passengers (17250) + 9430 kg, half of the 18860 kg forward hold,
    // gives the 146827 kg ZFW.
    EXPECT_TRUE(hasRow(lines, QStringLiteral("Forward Cargo: 50%"), QStringLiteral("9430 kg")));
    EXPECT_TRUE(hasRow(lines, QStringLiteral("ZFW"), QStringLiteral("146827 kg")));
    // Planning that same ZFW separately gives the trip and block fuel the command must print,
    // which shows the command plans for the payload's weight.
    const fuel::FuelPlan plan =
        fuel::PlanFuel(*aircraftNamed("A330-200"), {3000, 35000, 50, 146827, 200, 5, 1000});
    EXPECT_TRUE(
        hasRow(lines, QStringLiteral("Trip Fuel"), QStringLiteral("%1 kg").arg(plan.tripFuel)))
        << r.out.toStdString();
    EXPECT_TRUE(hasRow(lines, QStringLiteral("Block Fuel (FOB)"),
                       QStringLiteral("%1 kg").arg(plan.blockFuel)));
    // The last line names the written file with the platform's separators.
    EXPECT_TRUE(r.out.endsWith(QStringLiteral("Saved: %1\n").arg(QDir::toNativeSeparators(pdf()))));
}

TEST_F(LoadSheetCommandTest, FlightPlanGivesTheRouteButNotTheZeroFuelWeight) {
    QStringList args = flight(pdf());
    args.erase(args.begin() + 2, args.begin() + 6); // no --distance, no --altitude
    args << QStringLiteral("--ofp") << fixture("ofp-a332-kgs.xml");
    const CommandRun r = run(args);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(u'\n');
    // ZFW stays the payload's 146827 kg. The trip fuel still matches the plan for 3000 and 35000,
    // the figures the removed arguments gave, so the flight plan supplied them.
    EXPECT_TRUE(hasRow(lines, QStringLiteral("ZFW"), QStringLiteral("146827 kg")));
    const fuel::FuelPlan plan =
        fuel::PlanFuel(*aircraftNamed("A330-200"), {3000, 35000, 50, 146827, 200, 5, 1000});
    EXPECT_TRUE(
        hasRow(lines, QStringLiteral("Trip Fuel"), QStringLiteral("%1 kg").arg(plan.tripFuel)));
    // The flight the plan names heads the sheet.
    for (const char* header :
         {"Flight: VLR330", "From - To: LFPG - KJFK", "Date: 2026-12-13", "Registration: F-VOLA"}) {
        EXPECT_TRUE(lines.contains(QLatin1String(header))) << header << "\n" << r.out.toStdString();
    }
}

// A failure says why and leaves no file behind, not even a half one.
TEST_F(LoadSheetCommandTest, FailuresSayWhyAndLeaveNoFile) {
    // A path inside a folder that does not exist; the command must not create that folder.
    const QString missingFolder =
        QString::fromStdString((dir.path() / "no-such-folder" / "sheet.pdf").string());
    // The temporary folder itself, given as the PDF path, cannot be written as a file.
    const QString folder = QString::fromStdString(dir.path().string());
    QStringList notInstalled = flight(pdf());
    // Index 1 holds the aircraft's value, and the A340-600 is not installed here.
    notInstalled[1] = QStringLiteral("A340-600");
    QStringList noDistance = flight(pdf());
    // Drops only the first option and its value.
    noDistance.erase(noDistance.begin() + 2, noDistance.begin() + 4);
    QStringList otherPlan = flight(pdf());
    // A flight plan made for another aircraft type.
    otherPlan << QStringLiteral("--ofp") << fixture("ofp-a346-lbs.xml");
    const struct {
        const char* name;
        QStringList args;
        int status;
        const char* message;
    } cases[] = {
        {"folder missing", flight(missingFolder), 1, "could not write"},
        {"a folder", flight(folder), 1, "could not write"},
        {"not installed", notInstalled, 3, "not installed"},
        {"no distance", noDistance, 2, "All the mandatory fields must be filled."},
        {"no pdf", flight(pdf()).mid(0, 6), 2, "--pdf FILE is required"},
        {"other plan", otherPlan, 1, "not for the A330-200 chosen"},
    };
    // Each failure is checked for its status and message, and for no PDF existing afterwards.
    for (const auto& c : cases) {
        const CommandRun r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_TRUE(r.err.contains(QLatin1String(c.message)))
            << c.name << ": " << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(pdf())) << c.name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "no-such-folder"));
    // Nothing but the aircraft's folder: no temporary file was left.
    std::vector<std::string> entries;
    // Listing the temporary folder catches any file left beside the target, such as a partly
    // written temporary one.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        entries.push_back(entry.path().filename().string());
    EXPECT_EQ(entries, std::vector<std::string>{"Aircraft"});
}

} // namespace
