// One flight, every place that shows it: the flight model, the planner
// window, the load manager, `fuel --json`, `payload --json`, `loadsheet` and
// the sheet the planner exports. Each quantity has one figure in either
// unit, each sheet's parts add up to its totals, and a plan that is no plan
// gives the same reason wherever it is told.
#include "configurator/cli/fuelcommand.h"
#include "configurator/cli/loadsheetcommand.h"
#include "configurator/cli/payloadcommand.h"
#include "configurator/load/loadmanager.h"
#include "tests/fuel/loadsheetexport.h"
#include "tests/support/commandrun.h"
#include "tests/support/pdftext.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <map>
#include <set>
#include <tuple>

namespace loadsheet_export {
namespace {

using testing_support::CommandRun;
using testing_support::labelledNumber;
using testing_support::pdfText;

// A tank's "24747 (73.3%)" after `label`, or empty.
QString sheetTank(const QString& page, const QString& label) {
    // The label must begin a line or follow two or more spaces, so it is not found inside a longer
    // text. It is escaped because labels such as "Inner, each (LEFT / RIGHT)" hold parentheses.
    // The capture is digits, a space, and a percentage with one decimal in parentheses.
    const QRegularExpression row(QStringLiteral("(?:^|\\s{2,})%1\\s+(\\d+ \\(\\d+\\.\\d%\\))")
                                     .arg(QRegularExpression::escape(label)),
                                 QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = row.match(page);
    // An empty result, passed to leading(), counts as 0.
    return match.hasMatch() ? match.captured(1) : QString();
}

int leading(const QString& text) {
    // The first space-separated word as an int: "24747 (73.3%)" gives 24747. Empty or non-numeric
    // text gives 0, since QString::toInt returns 0 on failure.
    return text.section(u' ', 0, 0).toInt();
}

// One flight to be given to the planner and to the commands. unit is the text passed to --unit,
// and distance and altitude are passed as typed.
struct FlightCase {
    const char* name;
    std::int32_t aircraft;
    const char* unit;
    const char* distance;
    const char* altitude;
    const char* taxi; // typed in the unit; nullptr: the default
};

// The two pound flights are the types whose figures used to part in pounds.
const FlightCase kFlights[] = {
    {"A330-200 kg", kA330_200, "kg", "3000", "35000", nullptr},
    {"A330-300 lb", kA330_300, "lb", "5600", "37000", "441"},
    {"A340-300 kg", kA340_300, "kg", "4500", "39000", "250"},
    {"A340-600 lb", kA340_600, "lb", "6000", "37000", "2000"},
};

// Adds a table of quantity, then place, then figure, which each test fills from every place and
// checks once at the end.
class OneFlightTest : public LoadSheetExportTest {
protected:
    // Each quantity with the figures the places gave it.
    std::map<std::string, std::map<std::string, int>> figures;
    void seen(const std::string& quantity, const std::string& place, int figure) {
        figures[quantity][place] = figure;
    }
    // A std::set of a quantity's figures has one element only when every place agrees. If two
    // places gave 135147 and one gave 135148, the set would hold two and the message would list
    // each place=figure.
    void expectOneFigureEach() {
        for (const auto& [quantity, places] : figures) {
            std::set<int> distinct;
            std::string all;
            for (const auto& [place, figure] : places) {
                distinct.insert(figure);
                all += place + "=" + std::to_string(figure) + " ";
            }
            EXPECT_EQ(distinct.size(), 1u) << quantity << ": " << all;
        }
    }
};

TEST_F(OneFlightTest, EveryPlaceShowsOneFigurePerQuantityAndEverySheetAddsUp) {
    // Every type in kFlights needs its aircraft.cfg; figures is cleared for each flight so that
    // flights do not mix.
    installEveryType();
    for (const FlightCase& c : kFlights) {
        SCOPED_TRACE(c.name);
        figures.clear();
        const bool pounds = QLatin1String(c.unit) == QLatin1String("lb");
        const AircraftType& aircraft = *aircraftOfCode(c.aircraft);
        const QString designation = QLatin1String(aircraft.designation);

        // The load manager, closed with OK: the planner starts from its ZFW.
        CLoadManager payload(aircraft);
        // Without the file there is no payload, so the flight stops here with the expected path.
        ASSERT_TRUE(payload.isInstalled()) << payload.filePaths().front();
        payload.load();
        payload.setUnit(pounds ? WeightUnit::Pounds : WeightUnit::Kilograms);
        payload.refresh();
        // A reference into the load manager, read after refresh() has computed the figures in the
        // flight's unit.
        const PayloadFigures& p = payload.figures();
        CurrentAircraft = c.aircraft;
        // The planner built next from sessionFlight() opens with this ZFW.
        AircraftZfw[c.aircraft - kFirstAircraft] = payload.lastZfw();

        // The planner, its plan exported.
        fuel::FlightModel opened = *sessionFlight();
        CFuelPlanner planner(opened);
        loadsheet::attachExport(planner);
        // The unit is switched before any field is typed, so the pound flights' taxi, such as
        // "441", is read in lb.
        if (pounds) {
            planner.setChecked(P::kImperial, true);
            planner.sendCommand(P::kImperial);
        }
        type(planner, P::kDistance, c.distance);
        type(planner, P::kAltitude, c.altitude);
        // With no taxi the planner keeps its default, and the commands get no --taxi, so both use
        // the same default.
        if (c.taxi)
            type(planner, P::kTaxiFuel, c.taxi);
        planner.sendCommand(P::kValidate);
        // A plan that is not shown would not be exported, so the test stops there instead.
        ASSERT_TRUE(planner.resultsShown());
        const QString exported = QString::fromStdString((sim.path() / "exported.pdf").string());
        {
            // The recorder answers only this export's dialog and is gone before the commands run.
            ui::FileDialogRecorder files(exported);
            planner.sendCommand(P::kExportLoadSheet);
        }
        const QString exportedPage = pdfText(exported);

        // The commands, for the same flight.
        QStringList flight{QStringLiteral("--aircraft"), designation,
                           QStringLiteral("--distance"), QLatin1String(c.distance),
                           QStringLiteral("--altitude"), QLatin1String(c.altitude),
                           QStringLiteral("--unit"),     QLatin1String(c.unit)};
        if (c.taxi)
            flight << QStringLiteral("--taxi") << QLatin1String(c.taxi);
        const CommandRun fuelRun = testing_support::runCommand(
            runFuelCommand, flight + QStringList{QStringLiteral("--json")});
        ASSERT_EQ(fuelRun.status, 0) << fuelRun.err.toStdString();
        // A key missing from the JSON reads as -1 through the json lambda, a figure no other place
        // gives, so it shows up in expectOneFigureEach.
        const QJsonObject fuelJson = QJsonDocument::fromJson(fuelRun.out.toUtf8()).object();
        const CommandRun payloadRun = testing_support::runCommand(
            runPayloadCommand, {QStringLiteral("--aircraft"), designation, QStringLiteral("--unit"),
                                QLatin1String(c.unit), QStringLiteral("--json")});
        ASSERT_EQ(payloadRun.status, 0) << payloadRun.err.toStdString();
        const QJsonObject payloadJson = QJsonDocument::fromJson(payloadRun.out.toUtf8()).object();
        const QString printed = QString::fromStdString((sim.path() / "printed.pdf").string());
        // The loadsheet command writes printed.pdf, and its standard output is checked as a third
        // sheet, "lines".
        const CommandRun sheetRun = testing_support::runCommand(
            runLoadSheetCommand, flight + QStringList{QStringLiteral("--pdf"), printed});
        ASSERT_EQ(sheetRun.status, 0) << sheetRun.err.toStdString();
        const QString printedPage = pdfText(printed);

        const fuel::FlightModel& model = planner.model();
        const fuel::FlightFigures& f = model.figures();
        const fuel::FlightLimits& limits = model.summary().limits;
        // Plain toInt on the field text, which would give 0 for tank text such as "24747 (73.3%)";
        // tanks use leading() instead.
        const auto field = [&planner](int id) { return planner.field(id)->text().toInt(); };
        const auto json = [](const QJsonObject& o, const char* key) {
            return o.value(QLatin1String(key)).toInt(-1);
        };
        // All three sheets are read the same way: the planner's export, the command's PDF and the
        // command's text lines.
        const std::map<std::string, QString> sheets{
            {"exported", exportedPage}, {"printed", printedPage}, {"lines", sheetRun.out}};
        // The labels carry the load manager's counts, for example 0 business and 200 economy give
        // "Pax Weight: 200 pax".
        const QString pax =
            QStringLiteral("Pax Weight: %1 pax").arg(payload.business() + payload.economy());
        const QString business = QStringLiteral("Business Class: %1 pax").arg(payload.business());
        const QString economy = QStringLiteral("Economy Class: %1 pax").arg(payload.economy());
        const QString forward = QStringLiteral("Forward Cargo: %1%").arg(payload.forward());
        const QString aft = QStringLiteral("Aft Cargo: %1%").arg(payload.aft());
        const QString reserve = QStringLiteral("Route Reserve: 5%");

        // ZFW comes from five places before the sheets add three more.
        seen("ZFW", "model", f.zeroFuelWeight);
        seen("ZFW", "planner", field(P::kZeroFuelWeight));
        seen("ZFW", "load manager", p.zfw);
        seen("ZFW", "fuel", json(fuelJson, "zero_fuel_weight"));
        seen("ZFW", "payload", json(payloadJson, "zfw"));
        // The payload's parts, in the load manager and in `payload --json`.
        const struct {
            const char* quantity;
            int PayloadFigures::*figure;
            const char* key;
        } parts[] = {
            {"aircraft", &PayloadFigures::aircraftWeight, "aircraft_weight"},
            {"business", &PayloadFigures::businessWeight, "business_weight"},
            {"economy", &PayloadFigures::economyWeight, "economy_weight"},
            {"pax", &PayloadFigures::paxWeight, "pax_weight"},
            {"forward", &PayloadFigures::forwardWeight, "forward_weight"},
            {"aft", &PayloadFigures::aftWeight, "aft_weight"},
            {"cargo", &PayloadFigures::cargoWeight, "cargo_weight"},
        };
        for (const auto& part : parts) {
            // Reads the member that part.figure points at from the load manager's figures.
            seen(part.quantity, "load manager", p.*part.figure);
            seen(part.quantity, "payload", json(payloadJson, part.key));
        }
        seen("taxi", "model", f.taxiFuel);
        seen("taxi", "planner", field(P::kTaxiFuel));
        seen("final", "model", f.finalFuel);
        seen("final", "planner", field(P::kFinalFuel));
        seen("trip", "model", f.tripFuel);
        seen("trip", "planner", field(P::kTripFuel));
        seen("trip", "fuel", json(fuelJson, "trip_fuel"));
        seen("reserve", "model", f.routeReserve);
        seen("reserve", "fuel", json(fuelJson, "route_reserve"));
        seen("FOB", "model", f.blockFuel);
        seen("FOB", "planner", field(P::kBlockFuel));
        seen("FOB", "fuel", json(fuelJson, "block_fuel"));
        seen("TOW", "model", limits.takeoff);
        seen("TOW", "planner", field(P::kTakeoffWeight));
        seen("TOW", "fuel", json(fuelJson, "takeoff_weight"));
        seen("LAW", "model", limits.landing);
        seen("LAW", "planner", field(P::kLandingWeight));
        seen("LAW", "fuel", json(fuelJson, "landing_weight"));
        // Underload comes only from the planner, the fuel command and the sheets.
        seen("underload", "planner", field(P::kUnderload));
        seen("underload", "fuel", json(fuelJson, "underload"));
        // The planner shows the inner tank as "24747 (73.3%)", so only its leading number is
        // compared.
        seen("inner", "planner", leading(planner.field(P::kInnerLeft)->text()));
        // The JSON's "inner" is an object keyed by unit name; only the flight's unit is read, and
        // a missing key gives 0.
        seen("inner", "fuel",
             fuelJson.value(QStringLiteral("inner"))
                 .toObject()
                 .value(QLatin1String(c.unit))
                 .toInt());
        // Each sheet becomes one more place for every quantity, and its own totals must add up.
        for (const auto& [name, page] : sheets) {
            SCOPED_TRACE(name);
            const auto n = [&page](const QString& label) { return labelledNumber(page, label); };
            // Records the number after the label under this sheet's name.
            const auto on = [&](const char* quantity, const QString& label) {
                seen(quantity, name, n(label));
            };
            on("ZFW", QStringLiteral("ZFW"));
            on("aircraft", QStringLiteral("Aircraft Weight"));
            on("business", business);
            on("economy", economy);
            on("pax", pax);
            on("forward", forward);
            on("aft", aft);
            on("cargo", QStringLiteral("Cargo Weight"));
            on("taxi", QStringLiteral("Taxi Fuel"));
            on("final", QStringLiteral("Final Fuel"));
            on("trip", QStringLiteral("Trip Fuel"));
            on("trip", QStringLiteral("TRIP"));
            on("reserve", reserve);
            on("FOB", QStringLiteral("Block Fuel (FOB)"));
            on("TOW", QStringLiteral("TOW"));
            on("LAW", QStringLiteral("LAW"));
            on("underload", QStringLiteral("UNDERLOAD"));
            // Compares the number first, then the whole text, so that the percentage must also
            // match the window's.
            seen("inner", name,
                 leading(sheetTank(page, QStringLiteral("Inner, each (LEFT / RIGHT)"))));
            EXPECT_EQ(sheetTank(page, QStringLiteral("Inner, each (LEFT / RIGHT)")),
                      planner.field(P::kInnerLeft)->text());

            EXPECT_EQ(n(pax), n(business) + n(economy));
            EXPECT_EQ(n(QStringLiteral("Cargo Weight")), n(forward) + n(aft));
            EXPECT_EQ(n(QStringLiteral("Payload")), n(pax) + n(QStringLiteral("Cargo Weight")));
            EXPECT_EQ(n(QStringLiteral("ZFW")),
                      n(QStringLiteral("Aircraft Weight")) + n(QStringLiteral("Payload")));
            // Block fuel is trip fuel plus the 5% reserve plus final fuel plus taxi fuel, as in
            // the window.
            EXPECT_EQ(n(QStringLiteral("Block Fuel (FOB)")),
                      n(QStringLiteral("Trip Fuel")) + n(reserve) +
                          n(QStringLiteral("Final Fuel")) + n(QStringLiteral("Taxi Fuel")));
            EXPECT_EQ(n(QStringLiteral("TOF")),
                      n(QStringLiteral("Block Fuel (FOB)")) - n(QStringLiteral("Taxi Fuel")));
            EXPECT_EQ(n(QStringLiteral("TOW")),
                      n(QStringLiteral("ZFW")) + n(QStringLiteral("TOF")));
            EXPECT_EQ(n(QStringLiteral("LAW")),
                      n(QStringLiteral("TOW")) - n(QStringLiteral("TRIP")));
        }
        // One source of the CG limits and one verdict on each CG everywhere:
        // the manufacturer's for the A330 types, none for the A340 types,
        // whose files here give none.
        const fuel::FlightCgLimits& cgLimits = model.summary().cgLimits;
        // Compared below with the source of the limits, or expected to be null when there is none.
        const QJsonValue source = fuelJson.value(QStringLiteral("cg_limits_source"));
        QStringList within;
        // The source is optional. When it is set, the JSON names it by cgLimitsSourceKey and both
        // checks must exist, and each adds "TOW yes" or "LAW NO" to the verdicts.
        if (cgLimits.source) {
            EXPECT_EQ(source.toString(), QLatin1String(fuel::cgLimitsSourceKey(*cgLimits.source)));
            for (const auto& [key, check, name] :
                 {std::tuple{"takeoff_cg_within_limits", &cgLimits.takeoffCheck, "TOW"},
                  std::tuple{"landing_cg_within_limits", &cgLimits.landingCheck, "LAW"}}) {
                // A check missing here would make the dereference below undefined, so the flight
                // stops.
                ASSERT_TRUE(*check) << key;
                EXPECT_EQ(fuelJson.value(QLatin1String(key)), QJsonValue((*check)->within()));
                // For example, within limits at take-off and outside them at landing gives "TOW
                // yes, LAW NO" after the join.
                within << QStringLiteral("%1 %2").arg(QLatin1String(name),
                                                      (*check)->within() ? QStringLiteral("yes")
                                                                         : QStringLiteral("NO"));
            }
        } else {
            // With no source the JSON leaves the source, each verdict and the take-off limits
            // null.
            EXPECT_TRUE(source.isNull());
            for (const char* key : {"takeoff_cg_within_limits", "landing_cg_within_limits",
                                    "zfw_cg_within_limits", "takeoff_cg_limits"})
                EXPECT_TRUE(fuelJson.value(QLatin1String(key)).isNull()) << key;
        }
        // The model has a source exactly when the aircraft type carries CG limits.
        EXPECT_EQ(aircraft.cgLimits != nullptr, cgLimits.source.has_value());
        for (const auto& [name, page] : sheets) {
            SCOPED_TRACE(name);
            // Every sheet must show "CG within limits:" followed by the same verdicts as the JSON,
            // or "---" when there are none.
            const QString expected =
                within.isEmpty() ? QStringLiteral("---") : within.join(QStringLiteral(", "));
            const QRegularExpression verdict(QStringLiteral("CG within limits:\\s+%1")
                                                 .arg(QRegularExpression::escape(expected)));
            EXPECT_TRUE(verdict.match(page).hasMatch()) << page.toStdString();
        }
        // Runs after every place has been recorded for this flight.
        expectOneFigureEach();
        if (c.taxi) {
            EXPECT_EQ(figures["taxi"]["printed"], QByteArray(c.taxi).toInt()); // as typed
        }
    }
}

// A zero fuel weight no float holds to the kilogram (over 2^24 kg), typed in
// pounds: the window and the command still agree on every weight.
TEST_F(OneFlightTest, AZeroFuelWeightBeyondAFloatsKilogramsKeepsOneFigure) {
    installEveryType();
    // The same ZFW is entered in pounds both times; the kg pass switches the window to metric
    // afterwards, and the command gets the kg figure.
    for (const char* unit : {"lb", "kg"}) {
        SCOPED_TRACE(unit);
        figures.clear();
        // No export is attached; only the window and the fuel command are compared.
        CurrentAircraft = kA330_200;
        fuel::FlightModel opened = *sessionFlight();
        CFuelPlanner planner(opened);
        // Imperial is set before typing, so 40000001 is read as pounds.
        planner.setChecked(P::kImperial, true);
        planner.sendCommand(P::kImperial);
        type(planner, P::kZeroFuelWeight, "40000001"); // 18144000 kg and more
        type(planner, P::kDistance, "99999");
        type(planner, P::kAltitude, "35000");
        // The switch converts the typed pound figures, and the window must still agree with the
        // command given 18144000 kg.
        if (QLatin1String(unit) == QLatin1String("kg")) {
            planner.setChecked(P::kMetric, true);
            planner.sendCommand(P::kMetric);
        }
        planner.sendCommand(P::kValidate);
        ASSERT_TRUE(planner.resultsShown());
        EXPECT_FALSE(planner.model().fault());
        // 1 << 24 is 16777216, the point above which a float no longer holds every whole number.
        EXPECT_GT(planner.model().input().zeroFuelWeight, 1 << 24);
        const CommandRun run = testing_support::runCommand(
            runFuelCommand,
            {QStringLiteral("--aircraft"), QStringLiteral("A330-200"), QStringLiteral("--distance"),
             QStringLiteral("99999"), QStringLiteral("--altitude"), QStringLiteral("35000"),
             QStringLiteral("--zfw"),
             QLatin1String(QLatin1String(unit) == QLatin1String("lb") ? "40000001" : "18144000"),
             QStringLiteral("--unit"), QLatin1String(unit), QStringLiteral("--json")});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
        const auto field = [&planner](int id) { return planner.field(id)->text().toInt(); };
        // Four weights, each recorded from the window's field and from the command's JSON.
        for (const auto& [name, id, key] :
             {std::tuple{"ZFW", P::kZeroFuelWeight, "zero_fuel_weight"},
              std::tuple{"FOB", P::kBlockFuel, "block_fuel"},
              std::tuple{"TOW", P::kTakeoffWeight, "takeoff_weight"},
              std::tuple{"LAW", P::kLandingWeight, "landing_weight"}}) {
            seen(name, "planner", field(id));
            seen(name, "fuel", json.value(QLatin1String(key)).toInt(-1));
        }
        expectOneFigureEach();
        // TOW = ZFW + FOB - taxi must hold in the window's own figures at this size too.
        EXPECT_EQ(field(P::kTakeoffWeight),
                  field(P::kZeroFuelWeight) + field(P::kBlockFuel) - field(P::kTaxiFuel));
    }
}

// A trip fuel below zero (a zero fuel weight of 1 kg over 50 NM at 1000 ft)
// is named as such wherever the plan is refused, never as a distance too
// short for the altitude.
TEST_F(OneFlightTest, ATripFuelBelowZeroIsSaidAsSuchEverywhere) {
    installEveryType();
    CurrentAircraft = kA330_200;
    fuel::FlightModel opened = *sessionFlight();
    CFuelPlanner planner(opened);
    loadsheet::attachExport(planner);
    type(planner, P::kZeroFuelWeight, "1");
    type(planner, P::kDistance, "50");
    type(planner, P::kAltitude, "1000");
    planner.sendCommand(P::kValidate);
    // The model must have refused for a negative trip fuel, and the reason is built from the trip
    // fuel it computed.
    ASSERT_EQ(planner.model().fault(), fuel::PlanFault::NegativeTripFuel);
    const QString reason = QStringLiteral("The trip fuel comes out at %1 kg, below zero.")
                               .arg(planner.model().fuelPlan().tripFuel);
    // Validating shows one message, which opens with the reason.
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.messages()[0].text.startsWith(reason))
        << messages.messages()[0].text.toStdString();
    messages.clear();
    // The export repeats the same reason and does not use the wording for a distance too short for
    // the altitude.
    planner.sendCommand(P::kExportLoadSheet);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.messages()[0].text.contains(reason));
    EXPECT_FALSE(messages.messages()[0].text.contains(QStringLiteral("too short")));

    // The same flight for the fuel command, given in its default unit, with no --unit.
    const QStringList line{QStringLiteral("--aircraft"), QStringLiteral("A330-200"),
                           QStringLiteral("--distance"), QStringLiteral("50"),
                           QStringLiteral("--altitude"), QStringLiteral("1000"),
                           QStringLiteral("--zfw"),      QStringLiteral("1")};
    const CommandRun text = testing_support::runCommand(runFuelCommand, line);
    // The text run fails with status 1 and prints the reason on standard output.
    EXPECT_EQ(text.status, 1);
    EXPECT_TRUE(text.out.contains(reason)) << text.out.toStdString();
    const CommandRun json =
        testing_support::runCommand(runFuelCommand, line + QStringList{QStringLiteral("--json")});
    EXPECT_EQ(json.status, 1);
    // With --json the run also fails, and the reason goes to standard error.
    EXPECT_TRUE(json.err.contains(reason)) << json.err.toStdString();
}

} // namespace
} // namespace loadsheet_export
