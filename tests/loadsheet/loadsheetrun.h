#pragma once
// A simulator folder with one aircraft and a run of `configurator loadsheet`
// in it, for the load sheet's tests.

#include "configurator/cli/loadsheetcommand.h"
#include "configurator/session/installpaths.h"
#include "tests/support/a330balance.h"
#include "tests/support/commandrun.h"
#include "tests/support/tempdir.h"

#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>
#include <gtest/gtest.h>

#include <string>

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
                                   "station_load.5=\"33068,  0.0, 0.0, 0.0, Coach\"\r\n" +
                                       std::string(testing_support::kA330WingAndTanks));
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
