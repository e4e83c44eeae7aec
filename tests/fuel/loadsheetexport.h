/*
 * Fixture for the load sheet export tests. SetUp points the install paths at a temporary simulator
 * folder and writes an A330-200 aircraft.cfg there with a weight and balance section, one coach
 * station and the shared wing and tank lines. It then makes that aircraft current with a stored
 * ZFW, and TearDown clears both globals again. A test builds its planner from sessionFlight()
 * after SetUp, so the planner opens on that aircraft and ZFW. The helpers set and read planner
 * fields by id, and the MessageRecorder member collects every message box for the tests to check.
 */
#pragma once
// The fuel planner of an installed A330-200 whose aircraft.cfg holds a
// payload, for the tests of its load sheet export.

#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "configurator/app/fuelplannertool.h"
#include "configurator/fuel/dialogs/fuelplanner.h"
#include "configurator/loadsheet/dialogs/loadsheetexport.h"
#include "configurator/session/installpaths.h"
#include "configurator/session/sessionstate.h"
#include "tests/support/a330balance.h"
#include "tests/support/tempdir.h"

#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace loadsheet_export {

using P = CFuelPlanner;

class LoadSheetExportTest : public testing::Test {
protected:
    void SetUp() override {
        // Every aircraft file written below, and every file the code under test reads, then lies
        // inside the temporary folder.
        resolveInstallPaths(sim.path().string(), "");
        // 200 economy passengers on 264875 lb; the aircraft may take 507063 lb.
        // Its wing and tanks place every centre of gravity.
        testing_support::writeFile(sim.path() / "Aircraft" / "Korvanta TEV A332GE" / "Aircraft.cfg",
                                   "[WEIGHT_AND_BALANCE]\r\nmax_gross_weight=507063\r\n"
                                   "empty_weight=264875\r\n"
                                   "reference_datum_position=0, 0, 0\r\n"
                                   "empty_weight_CG_position=8.0, 0, 0\r\n"
                                   "station_load.5=\"33068,  0.0, 0.0, 0.0, Coach\"\r\n" +
                                       std::string(testing_support::kA330WingAndTanks));
        // The slot is indexed from kFirstAircraft. The planner opened from sessionFlight() takes
        // its starting zero fuel weight from here.
        CurrentAircraft = kA330_200;
        AircraftZfw[kA330_200 - kFirstAircraft] = 135147; // the payload's
    }
    void TearDown() override {
        // Reset so that no later test inherits this aircraft or its ZFW.
        CurrentAircraft = kNoAircraft;
        AircraftZfw[kA330_200 - kFirstAircraft] = 0;
    }
    // Every type installed with a payload, its wing and its tanks.
    void installEveryType() {
        for (const AircraftType& type : kAircraftTypes) {
            // The first of the type's file texts gives the aircraft.cfg path; only the front entry
            // is written.
            std::string path = aircraftFileTexts(type).front();
            std::replace(path.begin(), path.end(), '\\', '/');
            // std::filesystem's operator/ replaces the left side when the right side is rooted, so
            // the leading slashes are dropped to keep the file below sim.path().
            path.erase(0, path.find_first_not_of('/')); // below the simulator folder
            // All the types get the same stations and maximum weight; only the empty weight
            // differs, taken from each type's default.
            testing_support::writeFile(sim.path() / path,
                                       "[WEIGHT_AND_BALANCE]\r\nmax_gross_weight=837756\r\n"
                                       "empty_weight=" +
                                           std::to_string(type.defaultEmptyWeightLb) +
                                           "\r\nreference_datum_position=0, 0, 0\r\n"
                                           "empty_weight_CG_position=8.0, 0, 0\r\n"
                                           "station_load.2=\"20789,   16.0, 0.0, 0.0, Baggage\"\r\n"
                                           "station_load.3=\"9000,   0.0, 0.0, 0.0, Cargo\"\r\n"
                                           "station_load.4=\"4960,   26.0, 0.0, 0.0, First\"\r\n"
                                           "station_load.5=\"41336,  0.0, 0.0, 0.0, Coach\"\r\n" +
                                           std::string(testing_support::kA330WingAndTanks));
        }
    }

    QString sheet() const { return QString::fromStdString((sim.path() / "sheet.pdf").string()); }
    // Only sets the text. The planner reads it on the next command it is sent, such as kValidate
    // or kExportLoadSheet.
    static void type(CFuelPlanner& planner, int id, const char* value) {
        planner.field(id)->setText(QString::fromLatin1(value));
    }
    static QString text(const CFuelPlanner& planner, int id) { return planner.field(id)->text(); }

    testing_support::TempDir sim;
    ui::MessageRecorder messages;
};

} // namespace loadsheet_export
