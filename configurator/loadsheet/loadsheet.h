#pragma once
// The load sheet of one flight, as airlines print it: which flight, what was
// loaded per compartment, the weights with their limits and the underload,
// the centres of gravity, the fuel plan and its tanks, the balance chart and
// room for last-minute changes. Every text of the printed page is built
// here, in one unit; the PDF only draws it.

#include "configurator/aircraft/weightunit.h"
#include "configurator/balancechart/chartdata.h"
#include "configurator/fuel/flightmodel.h"
#include "configurator/fuel/flightplanimport.h"
#include "configurator/fuel/flightsummary.h"
#include "configurator/fuel/fuelplan.h"
#include "configurator/load/loadmanager.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QTranslator;

namespace loadsheet {

struct Row {
    QString label;
    QString value;         // with its unit: "45996 kg", "24747 (73.3%)"
    QString limit = {};    // the maximum beside it, "MZFW 173000"; may be empty
    bool limiting = false; // the limit that sets the underload
    bool wide = false;     // "label: value" across the column, as a line of text
};

struct Section {
    QString heading;
    std::vector<Row> rows;
    bool right = false; // printed in the page's right-hand column
};

// A line of the sheet's header; an empty value is a line to write on.
struct HeaderField {
    QString label;
    QString value;
};

struct Sheet {
    QString title;
    std::vector<HeaderField> flight; // flight, from, to, date, aircraft, registration
    QStringList header;              // edition time, unit
    std::vector<Section> sections;
    balancechart::ChartData chart;
    QStringList notes; // warnings, one line each
};

// The flight a sheet is for, as a flight plan names it; empty fields are
// left to be written by hand (the date of printing is not the flight's).
using FlightHeader = fuel::FlightIdentity;

// Everything a sheet shows.
struct Flight {
    const char* aircraft = ""; // "A330-200"
    QString registration;      // the aircraft file's atc_id
    FlightHeader header;
    WeightUnit unit = WeightUnit::Kilograms;
    // The payload as the load manager shows it, in the sheet's unit.
    int business = 0, economy = 0; // passengers
    int forward = 0, aft = 0;      // percent of the hold
    PayloadFigures payload;
    bool payloadGivesOtherZfw = false;  // the plan is for another ZFW than the payload's
    fuel::FuelPlanInput input;          // kg; distance, altitude, cost index, reserve
    fuel::FlightFigures fuel;           // in the sheet's unit
    fuel::FuelPlan plan;                // kg, for the tanks and the warnings
    const AircraftType* type = nullptr; // which tanks exist
    fuel::FlightSummary summary;        // weights, limits and CGs in the sheet's unit
    // With a flight plan: whether the block fuel is the plan's or ours.
    std::optional<bool> blockFromPlan;
    QDateTime when; // printed in UTC
};

// While one lives, every text of a sheet, ours and those it takes from the
// fuel plan and the chart, comes out in the sheet's language: English, as
// airlines print their sheets, unless French was asked for explicitly
// (--lang fr, VOLARO_LANG=fr), whatever language the windows speak. The
// functions below and writePdf hold one; the windows are not told.
class SheetLanguage {
public:
    SheetLanguage();
    ~SheetLanguage();
    SheetLanguage(const SheetLanguage&) = delete;
    SheetLanguage& operator=(const SheetLanguage&) = delete;

private:
    std::unique_ptr<QTranslator> english_; // null: the run's own language
};

// The sheet of one flight, as the command and the planner print it: the
// figures of `flight` (planned, with the payload saved for its aircraft) in
// its unit, edited at `when`.
Sheet composeSheet(const fuel::FlightModel& flight, const QDateTime& when);

Sheet makeSheet(const Flight& flight);

// The whole sheet as plain lines (label and value separated by blanks), as a
// reader of the PDF's text sees it; for the command's output and tests.
QStringList sheetLines(const Sheet& sheet);

} // namespace loadsheet
