/*
 * Exports a load sheet from the fuel planner. It stops with an error if the payload cannot be
 * read. When the payload's zero fuel weight differs from the plan's, it offers to replan with the
 * payload's figure and re-checks the result. It then composes the sheet, asks for a PDF path and
 * writes the file, reporting each outcome in a message box. attachExport connects the planner's
 * loadSheetRequested signal to this flow.
 */
#include "configurator/loadsheet/dialogs/loadsheetexport.h"

#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "configurator/fuel/dialogs/fuelplanner.h"
#include "configurator/load/loadmanager.h"
#include "configurator/loadsheet/loadsheet.h"
#include "configurator/loadsheet/loadsheetpdf.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

namespace loadsheet {

namespace {

// Where a new sheet is proposed: the user's documents, else the home folder.
QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A documents location that does not exist on disk falls back to the home folder.
    return QDir(documents).exists() ? documents : QDir::homePath();
}

} // namespace

// The payload is the one saved in the aircraft's file, in the unit shown, and
// the plan printed is made for its zero fuel weight.
void exportPlannedFlight(CFuelPlanner& planner) {
    const fuel::FlightModel& flight = planner.model();
    const CLoadManager* payload = flight.payload();
    // A null payload is the planner's sign that the aircraft's file could not be read, so no sheet
    // is possible.
    if (!payload) {
        ui::showMessage(&planner,
                        QCoreApplication::translate(
                            "LoadSheetExport", "The load sheet needs the payload of the aircraft,\n"
                                               "but its aircraft.cfg cannot be read."),
                        QCoreApplication::translate("LoadSheetExport", "ERROR"),
                        ui::MessageIcon::Error);
        return;
    }
    // Any difference leads to the question. The message shows the payload's figure and the plan's
    // figure, each in the unit displayed.
    if (payload->lastZfw() != flight.input().zeroFuelWeight) {
        const QString unit = QLatin1String(unitSymbol(flight.unit()));
        const bool replan =
            ui::askToProceed(&planner,
                             QCoreApplication::translate(
                                 "LoadSheetExport",
                                 "The payload saved for the %1 gives a zero fuel weight of %2 %4;\n"
                                 "the plan shown is for %3 %4. A load sheet is for one flight.\n\n"
                                 "Plan with the payload's zero fuel weight and print that plan?")
                                 .arg(QLatin1String(flight.aircraft().designation))
                                 .arg(payload->figures().zfw)
                                 .arg(flight.figures().zeroFuelWeight)
                                 .arg(unit),
                             QCoreApplication::translate("LoadSheetExport", "Load sheet"),
                             QCoreApplication::translate("LoadSheetExport", "Plan again"),
                             QCoreApplication::translate("LoadSheetExport", "Cancel"));
        if (!replan)
            return;
        // Replans with the payload's kilogram figure; on failure the planner has already reported
        // why, so nothing more is shown.
        if (!planner.planWithZeroFuelWeight(flight.payload()->lastZfw()))
            return; // Validate said why
        // Checked again because replanning rebuilt the model; a fault or a lost payload ends the
        // export here.
        if (flight.fault() || !flight.payload())
            return; // Validate warned
        if (const auto reason = flight.noSheetReason()) {
            ui::showMessage(&planner,
                            QCoreApplication::translate(
                                "LoadSheetExport", "No load sheet is printed for this plan:\n%1")
                                .arg(*reason),
                            QCoreApplication::translate("LoadSheetExport", "ERROR"),
                            ui::MessageIcon::Error);
            return;
        }
    }
    // The sheet is taken at this moment, in UTC, before the file dialog opens, so it is the plan
    // shown when export was chosen.
    const Sheet sheet = composeSheet(flight, QDateTime::currentDateTimeUtc());

    const QString suggestion =
        QDir(documentsFolder())
            .filePath(QStringLiteral("Load sheet %1.pdf")
                          .arg(QLatin1String(flight.aircraft().designation)));
    const QString file = ui::askForFile(
        {&planner, ui::FileDialogMode::Save,
         QCoreApplication::translate("LoadSheetExport", "Export load sheet"), suggestion,
         QCoreApplication::translate("LoadSheetExport", "PDF files (*.pdf)")});
    // An empty path means the user cancelled the file dialog; nothing is reported.
    if (file.isEmpty())
        return;
    // writePdf answers an empty string on success and an error text otherwise.
    if (const QString error = writePdf(sheet, file); !error.isEmpty()) {
        ui::showMessage(&planner,
                        QCoreApplication::translate("LoadSheetExport",
                                                    "The load sheet could not be saved to\n%1:\n%2")
                            .arg(QDir::toNativeSeparators(file), error),
                        QCoreApplication::translate("LoadSheetExport", "ERROR"),
                        ui::MessageIcon::Error);
        return;
    }
    ui::showMessage(
        &planner,
        QCoreApplication::translate("LoadSheetExport", "The load sheet was saved to\n%1")
            .arg(QDir::toNativeSeparators(file)),
        QCoreApplication::translate("LoadSheetExport", "Status"), ui::MessageIcon::Information);
}

void attachExport(CFuelPlanner& planner) {
    // The planner is also the connection's context object, so the connection ends when the planner
    // is destroyed and the captured reference is never used after that.
    QObject::connect(&planner, &CFuelPlanner::loadSheetRequested, &planner,
                     [&planner] { exportPlannedFlight(planner); });
}

} // namespace loadsheet
