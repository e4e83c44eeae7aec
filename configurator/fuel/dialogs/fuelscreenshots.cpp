/*
 * Renders the fuel planner, its balance chart and the limits dialog into image files with
 * ui::saveScreenshot, each window opened on a flight that is built in code. Each helper first
 * makes a FlightModel: openingFlight sets its entries and then reads the saved files. It then
 * fills the planner's fields and sends commands as the buttons would, and saves the picture. The
 * recorders are created before the planner and live until the shot is taken. saveFuelScreenshots
 * gathers the returned paths and drops empty ones, which mean that no file was written.
 */
#include "configurator/fuel/dialogs/fuelscreenshots.h"

#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "common/ui/screenshot.h"
#include "configurator/balancechart/dialogs/balancechartwindow.h"
#include "configurator/fuel/dialogs/fuelplanner.h"
#include "configurator/fuel/dialogs/limitsdialog.h"
#include "configurator/fuel/flightchart.h"
#include "configurator/load/loadmanager.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// The flight the planner opens with for `aircraft`, from a zero fuel weight
// in kilograms (0: none), as the menu gives it.
fuel::FlightModel openingFlight(std::int32_t aircraft, std::int32_t zfw) {
    // The code must name a known aircraft: the result of aircraftOfCode is dereferenced without a
    // check.
    fuel::FlightModel flight(*aircraftOfCode(aircraft));
    fuel::FlightEntries entries;
    // A zfw of 0 or below leaves the zero fuel weight unentered.
    if (zfw > 0)
        entries.zeroFuelWeight = fuel::EnteredWeight::of(zfw, WeightUnit::Kilograms);
    flight.setEntries(entries);
    flight.readSaved();
    return flight;
}

QString plannerShot(const QString& dir, const QString& name, std::int32_t aircraft,
                    std::int32_t zfw, const char* distance, const char* altitude, bool pounds) {
    fuel::FlightModel flight = openingFlight(aircraft, zfw);
    ui::MessageRecorder quiet; // a capacity warning must not block the picture
    CFuelPlanner planner(flight);
    planner.field(CFuelPlanner::kDistance)->setText(QString::fromLatin1(distance));
    planner.field(CFuelPlanner::kAltitude)->setText(QString::fromLatin1(altitude));
    // Validate runs only after both fields hold their text, so the plan shown uses the distance
    // and altitude typed here.
    planner.sendCommand(CFuelPlanner::kValidate);
    if (pounds) {
        // The unit is switched after validation, so the picture shows the validated plan converted
        // to pounds.
        planner.setChecked(CFuelPlanner::kImperial, true);
        planner.sendCommand(CFuelPlanner::kImperial);
    }
    // An empty path from here is dropped by saveFuelScreenshots.
    return ui::saveScreenshot(planner, dir, name);
}

// A flight plan as the user would download it, imported through the button;
// %1 the ICAO type, %2 the designation.
constexpr char kSamplePlan[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<OFP>
  <params><units>kgs</units></params>
  <general>
    <costindex>35</costindex>
    <initial_altitude>37000</initial_altitude>
    <route_distance>4120</route_distance>
    <air_distance>4235</air_distance>
  </general>
  <aircraft><icaocode>%1</icaocode><base_type>%1</base_type><name>%2</name></aircraft>
  <fuel><taxi>250</taxi><enroute_burn>60940</enroute_burn><plan_ramp>70120</plan_ramp></fuel>
  <weights>
    <oew>129800</oew><pax_count>265</pax_count><est_zfw>178500</est_zfw>
    <est_tow>248370</est_tow><est_ldw>187430</est_ldw>
  </weights>
</OFP>
)";

// Writes the sample plan, filled with the A340-300's ICAO type and designation, into a temporary
// folder, imports it through kImportOfp and saves the planner.
QString importShot(const QString& dir, const QString& name) {
    // QTemporaryDir deletes its folder when it is destroyed, so the import must happen before this
    // function returns.
    QTemporaryDir folder;
    const QString plan = folder.filePath(QStringLiteral("VLR340.xml"));
    const AircraftType& type = *aircraftOfCode(kA340_300);
    const QByteArray bytes = QString::fromLatin1(kSamplePlan)
                                 .arg(QLatin1String(type.icaoType), QLatin1String(type.designation))
                                 .toUtf8();
    QFile file(plan);
    // Any failure, whether the folder is invalid, the file does not open, a short write or a
    // failed flush, returns an empty path and no import shot is listed.
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes) != bytes.size() || !file.flush())
        return {};
    // Closed before kImportOfp so the planner reads the whole written file.
    file.close();
    fuel::FlightModel flight = openingFlight(kA340_300, 0);
    ui::MessageRecorder quiet;
    // Created with the plan's path and kept alive while kImportOfp runs.
    ui::FileDialogRecorder chosen(plan);
    CFuelPlanner planner(flight);
    planner.sendCommand(CFuelPlanner::kImportOfp);
    // Validation follows the import so the imported figures are what get planned.
    planner.sendCommand(CFuelPlanner::kValidate);
    return ui::saveScreenshot(planner, dir, name);
}

// The payload saved for `aircraft`, planned and charted: the planner with its
// balance, and the chart's window.
QStringList balanceShots(const QString& dir, std::int32_t aircraft) {
    // A missing or uninstalled payload gives an empty list and no balance shots.
    auto payload = createLoadManager(aircraft);
    if (!payload || !payload->isInstalled())
        return {};
    payload->load();
    // The payload's lastZfw becomes the plan's zero fuel weight, so planIsForPayload matches in
    // kilograms and the balance can be shown.
    fuel::FlightModel flight = openingFlight(aircraft, payload->lastZfw());
    ui::MessageRecorder quiet;
    CFuelPlanner planner(flight);
    planner.field(CFuelPlanner::kDistance)->setText(QStringLiteral("4000"));
    planner.field(CFuelPlanner::kAltitude)->setText(QStringLiteral("37000"));
    planner.sendCommand(CFuelPlanner::kValidate);
    QStringList written{ui::saveScreenshot(planner, dir, QStringLiteral("fuel-planner-balance"))};
    planner.sendCommand(CFuelPlanner::kBalanceChart);
    // The chart is looked up by object name among the planner's children. If kBalanceChart opened
    // none, only the planner shot is returned.
    if (auto* chart = planner.findChild<QDialog*>(QStringLiteral("balanceChartWindow")))
        written << ui::saveScreenshot(*chart, dir, QStringLiteral("balance-chart"));
    return written;
}

// The chart of an A330-300 flight with its CG limits: the payload saved,
// within them, and one loaded aft (economy full, both holds aft) on a short
// flight, its take-off CG aft of the limit; the aft one is the payload given
// to the model, nothing is written to the aircraft's files.
QStringList limitsShots(const QString& dir) {
    QStringList written;
    const AircraftType& type = *aircraftOfCode(kA330_300);
    // Each call builds its own flight and saved aircraft, so the aft loading never reaches the
    // first chart. An aircraft with no saved payload adds no file.
    const auto chartShot = [&](const QString& name, bool aft) {
        fuel::FlightModel flight(type);
        fuel::SavedAircraft saved = fuel::readSavedAircraft(type);
        if (!saved.payload)
            return;
        if (aft) {
            saved.payload->setBusiness(0);
            saved.payload->setEconomy(type.economySeats);
            saved.payload->setForward(0);
            saved.payload->setAft(100);
            // refresh comes after the four changes so lastZfw, used below as the zero fuel weight,
            // reflects the aft loading.
            saved.payload->refresh();
        }
        fuel::FlightEntries entries;
        // The short flight means less fuel is carried, and this is what leaves the aft loading's
        // take-off CG beyond the limit.
        entries.distance = aft ? 1500 : 4000;
        entries.altitude = 37000;
        entries.zeroFuelWeight =
            fuel::EnteredWeight::of(saved.payload->lastZfw(), WeightUnit::Kilograms);
        flight.setEntries(entries);
        // The altered payload only goes into the model here; nothing is saved to the aircraft's
        // files.
        flight.setSaved(std::move(saved));
        flight.plan();
        balancechart::BalanceChartWindow window(
            QCoreApplication::translate("CFuelPlanner", "Balance Chart %1")
                .arg(QLatin1String(type.designation)),
            fuel::flightChart(flight.summary(), flight.unit(), true));
        written << ui::saveScreenshot(window, dir, name);
    };
    chartShot(QStringLiteral("balance-chart-a330-300"), false);
    chartShot(QStringLiteral("balance-chart-a330-300-aft"), true);

    // The limits dialog is opened on a fresh A330-300 flight with the tools' settings; the pointer
    // that openToolSettings returns is dereferenced.
    fuel::FlightModel flight = openingFlight(kA330_300, 0);
    const auto settings = openToolSettings();
    CLimitsDialog limits(flight, *settings);
    written << ui::saveScreenshot(limits, dir, QStringLiteral("limits"));
    return written;
}

} // namespace

QStringList saveFuelScreenshots(const QString& dir) {
    QStringList written;
    // The three planner shots come first; an empty result from any of them is skipped.
    for (const QString& file : {plannerShot(dir, QStringLiteral("fuel-planner"), kA330_200, 170000,
                                            "3000", "35000", false),
                                plannerShot(dir, QStringLiteral("fuel-planner-a330-300-lb"),
                                            kA330_300, 175000, "5600", "37000", true),
                                importShot(dir, QStringLiteral("fuel-planner-after-import"))}) {
        if (!file.isEmpty())
            written << file;
    }
    for (const QString& file : balanceShots(dir, kA330_200) + limitsShots(dir)) {
        if (!file.isEmpty())
            written << file;
    }
    return written;
}
