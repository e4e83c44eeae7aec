// The exported page read back with pdftotext (not under Wine).
#include "configurator/load/loadmanager.h"
#include "tests/fuel/loadsheetexport.h"
#include "tests/support/pdftext.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <map>

namespace {

using loadsheet_export::LoadSheetExportTest;
using loadsheet_export::P;
using testing_support::hasLabelledValue;
using testing_support::labelledNumber;
using testing_support::pdfText;

// What the planner shows is what the paper says, in either unit, and every
// total on the paper is the sum of the parts printed above it.
TEST_F(LoadSheetExportTest, SheetShowsTheFiguresOfTheWindowAndAddsUp) {
    // The same checks run once per unit. Pounds are chosen by checking kImperial and then sending
    // its command, as a click would.
    for (const bool pounds : {false, true}) {
        SCOPED_TRACE(pounds ? "lb" : "kg");
        // Each pass copies the session flight into its own planner, so the kg pass leaves no state
        // for the lb pass.
        fuel::FlightModel opened = *sessionFlight();
        CFuelPlanner planner(opened);
        loadsheet::attachExport(planner);
        type(planner, P::kDistance, "6200");
        type(planner, P::kAltitude, "37000");
        type(planner, P::kTaxiFuel, "250");
        if (pounds) {
            planner.setChecked(P::kImperial, true);
            planner.sendCommand(P::kImperial);
        }
        planner.sendCommand(P::kValidate);
        // Snapshots every line edit whose id lies between kDistance and kTrim; ids that are not
        // line edits are skipped. This relies on those ids being contiguous.
        const auto shown = [&planner] {
            std::map<int, QString> texts;
            for (int id = P::kDistance; id <= P::kTrim; ++id) {
                if (planner.control<QLineEdit>(id))
                    texts[id] = planner.field(id)->text();
            }
            return texts;
        };
        const auto before = shown();
        // Any save dialog the export opens is answered with sheet().
        ui::FileDialogRecorder files(sheet());
        planner.sendCommand(P::kExportLoadSheet);
        EXPECT_EQ(shown(), before); // the export changes nothing on screen
        const QString page = pdfText(sheet());
        const QString unit = pounds ? QStringLiteral(" lb") : QStringLiteral(" kg");
        // Each row pairs a printed label with the field that must show the same text. The tank
        // rows carry no unit because their field text, such as "24747 (73.3%)", is printed as it
        // stands.
        const struct {
            const char* label;
            int field;
            bool withUnit;
        } rows[] = {
            {"ZFW", P::kZeroFuelWeight, true},
            {"Taxi Fuel", P::kTaxiFuel, true},
            {"Trip Fuel", P::kTripFuel, true},
            {"Final Fuel", P::kFinalFuel, true},
            {"Block Fuel (FOB)", P::kBlockFuel, true},
            {"Inner, each (LEFT / RIGHT)", P::kInnerLeft, false},
            {"Outer, each", P::kOuterLeft, false},
            {"CENTER", P::kCenter, false},
            {"TRIM", P::kTrim, false},
            {"TOW", P::kTakeoffWeight, true},
            {"LAW", P::kLandingWeight, true},
            {"UNDERLOAD", P::kUnderload, true},
        };
        for (const auto& row : rows) {
            // For example, a ZFW field reading "135147" in the kg pass must appear on the page as
            // "135147 kg" after the "ZFW" label.
            const QString value = text(planner, row.field) + (row.withUnit ? unit : QString());
            EXPECT_TRUE(hasLabelledValue(page, QLatin1String(row.label), value))
                << row.label << " " << value.toStdString() << "\n"
                << page.toStdString();
        }
        // "max 229975 kg" below the take-off weight.
        const QString maximum = planner.control<QLabel>(P::kTakeoffUnit)->text().mid(4);
        // mid(4) drops "max " and chopped(3) drops the unit, so "max 229975 kg" leads to the page
        // needing "MTOW 229975".
        EXPECT_TRUE(page.contains(QStringLiteral("MTOW ") + maximum.chopped(3)))
            << maximum.toStdString();
        // The centres of gravity the window shows, one flight.
        for (const auto& [label, id] :
             {std::pair{"MACZFW", P::kZfwCg}, std::pair{"MACTOW", P::kTakeoffCg},
              std::pair{"MACLAW", P::kLandingCg}}) {
            // Each centre of gravity is printed with " % MAC" appended to the window's text.
            EXPECT_TRUE(hasLabelledValue(page, QLatin1String(label),
                                         text(planner, id) + QStringLiteral(" % MAC")))
                << label << " " << text(planner, id).toStdString();
            // The window must also show a real figure rather than "---", so the match above is not
            // made on an empty placeholder.
            EXPECT_NE(text(planner, id), QStringLiteral("---")) << label;
        }
        // The payload as the load manager shows it in that unit.
        CLoadManager payload(*aircraftOfCode(kA330_200));
        payload.load();
        payload.setUnit(pounds ? WeightUnit::Pounds : WeightUnit::Kilograms);
        payload.refresh();
        EXPECT_TRUE(hasLabelledValue(page, QStringLiteral("Economy Class: 200 pax"),
                                     QString::number(payload.figures().economyWeight) + unit));
        for (const auto& [label, figure] :
             {std::pair{"Aircraft Weight", payload.figures().aircraftWeight},
              std::pair{"Pax Weight: 200 pax", payload.figures().paxWeight},
              std::pair{"ZFW", payload.figures().zfw}})
            EXPECT_EQ(labelledNumber(page, QLatin1String(label)), figure) << label;

        // Reads the number printed after a label, so the sums below check the page against itself.
        const auto n = [&page](const char* label) {
            return labelledNumber(page, QLatin1String(label));
        };
        EXPECT_EQ(n("Pax Weight: 200 pax"),
                  n("Business Class: 0 pax") + n("Economy Class: 200 pax"));
        EXPECT_EQ(n("Cargo Weight"), n("Forward Cargo: 0%") + n("Aft Cargo: 0%"));
        EXPECT_EQ(n("ZFW"), n("Aircraft Weight") + n("Pax Weight: 200 pax") + n("Cargo Weight"));
        EXPECT_EQ(n("Payload"), n("Pax Weight: 200 pax") + n("Cargo Weight"));
        // Take-off fuel is the block fuel less the fuel burnt on the taxi.
        EXPECT_EQ(n("TOF"), n("Block Fuel (FOB)") - n("Taxi Fuel"));
        // The block fuel is trip fuel plus the 5% route reserve plus final fuel plus taxi fuel.
        EXPECT_EQ(n("Block Fuel (FOB)"),
                  n("Trip Fuel") + n("Route Reserve: 5%") + n("Final Fuel") + n("Taxi Fuel"));
        EXPECT_EQ(n("TOW"), n("ZFW") + n("TOF"));
        EXPECT_EQ(n("TRIP"), n("Trip Fuel"));
        // The landing weight is the take-off weight less the trip fuel.
        EXPECT_EQ(n("LAW"), n("TOW") - n("TRIP"));
        // pdftotext ends every page with a form feed, so exactly one form feed means the sheet
        // fits on one page.
        EXPECT_EQ(page.count(u'\f'), 1);
    }
}

} // namespace
