/*
 * Tests the planner's load sheet export on the fixture's A330-200. A click on the button validates
 * a plan that is not validated yet, asks where to save and writes a one-page PDF, then reports the
 * saved path. A missing field, a cancelled dialog and an unwritable path each leave no file, and
 * each shows a matching message or none. A plan made for another ZFW is planned again with the
 * payload's ZFW only when the user agrees, and a refused plan stops before the dialog.
 * FileDialogRecorder gives the dialog's answer and records each request.
 */
#include "tests/fuel/loadsheetexport.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

#include <filesystem>

namespace {

using loadsheet_export::LoadSheetExportTest;
using loadsheet_export::P;

TEST_F(LoadSheetExportTest, ValidatesThenWritesTheSheetWhereTheUserSays) {
    fuel::FlightModel opened = *sessionFlight();
    CFuelPlanner planner(opened);
    loadsheet::attachExport(planner);
    type(planner, P::kDistance, "3000");
    type(planner, P::kAltitude, "35000"); // not validated yet
    ui::FileDialogRecorder files(sheet());
    // A real button click, so the button's own link to the export is exercised, not only
    // sendCommand.
    planner.control<QPushButton>(P::kExportLoadSheet)->click();
    // Block fuel is filled only once a plan has been computed, which shows the export validated
    // first.
    EXPECT_FALSE(text(planner, P::kBlockFuel).isEmpty()) << "Validate ran first";
    ASSERT_EQ(files.requests().size(), 1u);
    EXPECT_EQ(files.requests()[0].owner, &planner);
    EXPECT_EQ(files.requests()[0].mode, ui::FileDialogMode::Save);
    // The suggested file name carries the aircraft's designation.
    EXPECT_TRUE(files.requests()[0].suggestion.endsWith(QStringLiteral("Load sheet A330-200.pdf")));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("Status"));
    EXPECT_EQ(messages.messages()[0].text,
              QStringLiteral("The load sheet was saved to\n") + QDir::toNativeSeparators(sheet()));
    QFile pdf(sheet());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-1."));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    // The patterns with a trailing newline or space match a page object but not "/Type /Pages", so
    // the count is the number of pages.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1);
}

TEST_F(LoadSheetExportTest, NothingIsWrittenWithoutAPlanOrAFileAndAFailureSaysWhy) {
    // With no stored ZFW the planner opens with the ZFW field empty, along with distance and
    // altitude.
    AircraftZfw[kA330_200 - kFirstAircraft] = 0;
    fuel::FlightModel opened = *sessionFlight();
    CFuelPlanner planner(opened);
    loadsheet::attachExport(planner);
    ui::FileDialogRecorder files(sheet());
    planner.sendCommand(P::kExportLoadSheet); // no distance, altitude, ZFW
    // The export is refused before any save dialog is opened.
    EXPECT_TRUE(files.requests().empty());
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text,
              QStringLiteral("All the mandatory fields must be filled."));

    messages.clear();
    type(planner, P::kZeroFuelWeight, "135147");
    type(planner, P::kDistance, "3000");
    type(planner, P::kAltitude, "35000");
    // An empty answer is a cancelled dialog: the dialog is asked once, and neither a file nor a
    // message follows.
    files.setAnswer(QString()); // the user cancels
    planner.sendCommand(P::kExportLoadSheet);
    EXPECT_EQ(files.requests().size(), 1u);
    EXPECT_TRUE(messages.messages().empty());

    // The folder does not exist, so the write must fail.
    const QString unwritable =
        QString::fromStdString((sim.path() / "no-such-folder" / "sheet.pdf").string());
    files.setAnswer(unwritable);
    planner.sendCommand(P::kExportLoadSheet);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("ERROR"));
    EXPECT_TRUE(messages.messages()[0].text.startsWith(
        QStringLiteral("The load sheet could not be saved to\n") +
        QDir::toNativeSeparators(unwritable)));
    // The failed export creates no folder on the way.
    EXPECT_FALSE(std::filesystem::exists(sim.path() / "no-such-folder"));
    EXPECT_FALSE(QFile::exists(sheet()));
}

// A sheet is for one flight: a plan made for another zero fuel weight than
// the payload's is planned again with the payload's, if the user agrees; a
// plan that is not valid is not printed.
TEST_F(LoadSheetExportTest, SheetIsForThePayloadsZeroFuelWeightAndAValidPlan) {
    fuel::FlightModel opened = *sessionFlight();
    CFuelPlanner planner(opened);
    loadsheet::attachExport(planner);
    type(planner, P::kDistance, "3000");
    type(planner, P::kAltitude, "35000");
    // 150000 differs from the payload's 135147, which starts the question below.
    type(planner, P::kZeroFuelWeight, "150000");
    planner.sendCommand(P::kValidate);
    ui::FileDialogRecorder files(sheet());

    // Answering no shows only the question, which names the payload's 135147 kg. No dialog opens
    // and the typed ZFW stays.
    messages.answerQuestionsWith(false);
    planner.sendCommand(P::kExportLoadSheet);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.messages()[0].text.contains(QStringLiteral("135147 kg")))
        << messages.messages()[0].text.toStdString();
    EXPECT_TRUE(files.requests().empty());
    EXPECT_EQ(text(planner, P::kZeroFuelWeight), QStringLiteral("150000"));

    messages.clear();
    // Answering yes puts the payload's ZFW in the field, shows a new plan and saves it.
    messages.answerQuestionsWith(true);
    planner.sendCommand(P::kExportLoadSheet);
    EXPECT_EQ(files.requests().size(), 1u);
    EXPECT_EQ(text(planner, P::kZeroFuelWeight), QStringLiteral("135147"));
    EXPECT_TRUE(planner.resultsShown());
    EXPECT_TRUE(QFile::exists(sheet()));
    // Removed so that the final check can tell whether the refused plan wrote anything.
    QFile::remove(sheet());

    messages.clear();
    // 50 NM at 39000 ft is refused. The request count stays at the single request of the accepted
    // export above, so no dialog opened.
    type(planner, P::kDistance, "50");
    type(planner, P::kAltitude, "39000");
    planner.sendCommand(P::kExportLoadSheet);
    ASSERT_FALSE(messages.messages().empty());
    EXPECT_TRUE(messages.messages().back().text.startsWith(
        QStringLiteral("No load sheet is printed for this plan:\nThe flying distance of 50 NM")))
        << messages.messages().back().text.toStdString();
    EXPECT_EQ(files.requests().size(), 1u);
    EXPECT_FALSE(QFile::exists(sheet()));
}

} // namespace
