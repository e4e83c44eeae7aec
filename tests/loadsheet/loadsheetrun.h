#pragma once
// A simulator folder with one aircraft and a run of `configurator loadsheet`
// in it, for the load sheet's tests.

#include "configurator/cli/loadsheetcommand.h"
#include "configurator/session/installpaths.h"
#include "tests/support/commandrun.h"
#include "tests/support/tempdir.h"

#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>
#include <gtest/gtest.h>

namespace loadsheet_test {

using testing_support::CommandRun;

class LoadSheetCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        resolveInstallPaths(dir.path().string(), "");
        // 30 business and 200 economy passengers, the forward hold at 50 %;
        // the wing and the tanks place every centre of gravity.
        testing_support::writeFile(dir.path() / "Aircraft" / "Korvanta TEV A332GE" / "Aircraft.cfg",
                                   "[fltsim.0]\r\natc_id=F-VOLA\r\n"
                                   "[WEIGHT_AND_BALANCE]\r\n"
                                   "max_gross_weight=507063\r\n"
                                   "empty_weight=264875\r\n"
                                   "reference_datum_position=0, 0, 0\r\n"
                                   "empty_weight_CG_position=8.0, 0, 0\r\n"
                                   "station_load.2=\"20789,   16.0, 0.0, 0.0, Baggage\"\r\n"
                                   "station_load.4=\"4960,   26.0, 0.0, 0.0, First\"\r\n"
                                   "station_load.5=\"33068,  0.0, 0.0, 0.0, Coach\"\r\n"
                                   "[airplane_geometry]\r\nwing_area=3892.0\r\n"
                                   "wing_span=197.8\r\nwing_root_chord=35.0\r\n"
                                   "wing_sweep=31.5\r\nwing_pos_apex_lon=38.0\r\n"
                                   "[fuel]\r\nLeftMain=7.0, -25, 0, 11116, 0\r\n"
                                   "RightMain=7.0, 25, 0, 11116, 0\r\n"
                                   "LeftAux=-9.0, -70, 1, 966, 0\r\n"
                                   "RightAux=-9.0, 70, 1, 966, 0\r\n"
                                   "Center1=14.0, 0, 0, 11001, 0\r\n"
                                   "Center2=-88.0, 0, 8, 1649, 0\r\n");
    }
    QString pdf() const { return QString::fromStdString((dir.path() / "sheet.pdf").string()); }

    CommandRun run(const QStringList& args) {
        return testing_support::runCommand(runLoadSheetCommand, args);
    }
    QStringList flight(const QString& pdfFile) const {
        return {QStringLiteral("--aircraft"), QStringLiteral("A330-200"),
                QStringLiteral("--distance"), QStringLiteral("3000"),
                QStringLiteral("--altitude"), QStringLiteral("35000"),
                QStringLiteral("--pdf"),      pdfFile};
    }

    testing_support::TempDir dir;
};

} // namespace loadsheet_test
