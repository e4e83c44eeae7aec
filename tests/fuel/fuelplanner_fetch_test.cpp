// "Fetch OFP...": the latest SimBrief plan fills the planner exactly as the
// same plan imported from a file does, and a fetch that fails changes nothing.
#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "configurator/aircraft/aircrafttable.h"
#include "configurator/fuel/dialogs/fuelplanner.h"
#include "configurator/simbrief/dialogs/pilotbox.h"
#include "configurator/simbrief/pilotsetting.h"
#include "tests/support/fakesimbrief.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace {

using namespace std::chrono_literals;
using P = CFuelPlanner;
using testing_support::ofpFixtureBytes;

// Every field of the flight and of the results, by control id.
std::map<int, QString> fields(const CFuelPlanner& planner) {
    std::map<int, QString> texts;
    // Walks every id from kDistance to kTrim and keeps only those that are line edits, so the map
    // holds both the flight's inputs and the results.
    for (int id = P::kDistance; id <= P::kTrim; ++id) {
        if (const auto* field = planner.control<QLineEdit>(id))
            texts[id] = field->text();
    }
    return texts;
}

class FetchOfpTest : public testing::Test {
protected:
    // dir is declared before settings, so the temporary folder exists when the INI path inside it
    // is built. flight dereferences the A330-200 table entry directly.
    FetchOfpTest()
        : settings(dir.filePath(QStringLiteral("configurator.ini")), QSettings::IniFormat)
        , flight(*aircraftOfCode(kA330_200)) {}

    std::unique_ptr<CFuelPlanner> planner() {
        auto window = std::make_unique<CFuelPlanner>(flight);
        // Every window gets the test's settings and a 300 ms wait; the "no answer in time" case
        // expects that figure in its message.
        window->setFetchSetup({&settings, 300ms});
        return window;
    }

    QTemporaryDir dir;
    QSettings settings;
    // Serves the canned answer set by each test and records the path of every request it receives.
    testing_support::ScopedSimbrief service;
    // Records message boxes instead of showing them, so a test can count them and read their
    // caption, text and owner.
    ui::MessageRecorder messages;
    fuel::FlightModel flight;
};

TEST_F(FetchOfpTest, FillsWhatImportingTheSamePlanFillsForAUserNameOrAPilotId) {
    const QString file = QStringLiteral(VOLARO_TEST_DATA_DIR "/fixtures/ofp-a332-kgs.xml");
    service.server().setAnswer({200, "OK", ofpFixtureBytes("ofp-a332-kgs.xml"), false});
    std::map<int, QString> imported;
    {
        // A separate flight model and window do the import, so the fields they fill serve as the
        // reference without touching the fixture's flight.
        fuel::FlightModel other(*aircraftOfCode(kA330_200));
        CFuelPlanner importer(other);
        ui::FileDialogRecorder chosen(file);
        importer.sendCommand(P::kImportOfp);
        imported = fields(importer);
        // Checked at once: if the import filled nothing, the comparisons below would be
        // meaningless.
        ASSERT_EQ(imported[P::kDistance], QStringLiteral("3000"));
    }
    // A name and an all-digit ID are both accepted. The requests checked further down show that
    // the name is sent as username and the digits as userid.
    for (const char* pilot : {"vlrpilot", "1234567"}) {
        simbrief::rememberPilot(settings, QString::fromLatin1(pilot));
        const auto window = planner();
        // A stale distance typed beforehand proves that the fetch overwrites the fields rather
        // than only filling empty ones.
        window->field(P::kDistance)->setText(QStringLiteral("999"));
        window->control<QPushButton>(P::kFetchOfp)->click();
        EXPECT_EQ(fields(*window), imported) << pilot;
        // Validating the fetched plan gives the worked example's trip fuel, so the fetched figures
        // are also read in kilograms.
        window->sendCommand(P::kValidate);
        EXPECT_EQ(window->field(P::kTripFuel)->text(), QStringLiteral("45996")) << pilot;
    }
    EXPECT_EQ(service.server().requests(),
              QStringList({QStringLiteral("/api/xml.fetcher.php?username=vlrpilot"),
                           QStringLiteral("/api/xml.fetcher.php?userid=1234567")}));
    // The plan's 170000 kg is above the A330-200's MZFW: Validate warns of
    // that, and nothing else is said.
    for (const ui::Message& message : messages.messages()) {
        EXPECT_EQ(message.caption, QStringLiteral("WARNING"));
        EXPECT_TRUE(message.text.contains(QStringLiteral("maximum zero fuel weight of 168000 kg")))
            << message.text.toStdString();
    }
}

TEST_F(FetchOfpTest, EveryFailureIsSaidAndChangesNoField) {
    // The same plan with its zero fuel weight replaced by a figure the planner refuses. The error
    // must quote that figure.
    QByteArray outOfRange = ofpFixtureBytes("ofp-a332-kgs.xml");
    outOfRange.replace("<est_zfw>170000</est_zfw>", "<est_zfw>123456789</est_zfw>");
    const struct {
        const char* name;
        testing_support::CannedAnswer answer;
        bool closedPort;
        const char* cause;
    } cases[] = {
        {"unknown user",
         {400, "Bad Request", "<fetch><status>Unknown UserID</status></fetch>", false},
         false,
         "cannot be fetched: the SimBrief service answered: Unknown UserID."},
        {"server error",
         {500, "Internal Server Error", "", false},
         false,
         "HTTP status 500 (Internal Server Error)"},
        {"no answer in time", {200, "OK", "", true}, false, "did not answer within 300 ms"},
        {"nobody listens", {}, true, "refused the connection"},
        {"not XML", {200, "OK", "Down for maintenance", false}, false, "it is not well-formed XML"},
        {"not a plan",
         {200, "OK", "<html><body>maintenance</body></html>", false},
         false,
         "cannot be imported: it is not a flight plan"},
        {"a plan without figures",
         {200, "OK", "<?xml version=\"1.0\"?><OFP><fetch/></OFP>", false},
         false,
         "cannot be imported: it has no "},
        {"another type",
         {200, "OK", ofpFixtureBytes("ofp-a346-lbs.xml"), false},
         false,
         "it is for the A340-600 (A346), not for the A330-200 chosen"},
        {"figure out of range", {200, "OK", outOfRange, false}, false, "123456789"},
    };
    // One remembered user and one window serve all cases. The fields are validated first, so that
    // results are shown before any failing fetch.
    simbrief::rememberPilot(settings, QStringLiteral("vlrpilot"));
    const auto window = planner();
    window->field(P::kDistance)->setText(QStringLiteral("2500"));
    window->field(P::kAltitude)->setText(QStringLiteral("35000"));
    window->field(P::kZeroFuelWeight)->setText(QStringLiteral("150000"));
    window->sendCommand(P::kValidate);
    const auto before = fields(*window);
    ASSERT_FALSE(before.at(P::kTripFuel).isEmpty());
    for (const auto& c : cases) {
        messages.clear();
        service.server().setAnswer(c.answer);
        // The override lives only for this iteration. It sends the "nobody listens" fetch to an
        // address where nothing accepts connections, and later cases reach the fake server again.
        std::optional<testing_support::ScopedEnv> closed;
        if (c.closedPort)
            closed.emplace("VOLARO_SIMBRIEF_URL",
                           testing_support::FakeSimbrief::closedAddress().toStdString());
        // After each failure the fields and the shown results must stay as they were. Exactly one
        // ERROR box, owned by the window, must name the user and the cause.
        window->sendCommand(P::kFetchOfp);
        EXPECT_EQ(fields(*window), before) << c.name;
        EXPECT_TRUE(window->resultsShown()) << c.name;
        ASSERT_EQ(messages.messages().size(), 1u) << c.name;
        const ui::Message& box = messages.messages()[0];
        EXPECT_EQ(box.caption, QStringLiteral("ERROR")) << c.name;
        EXPECT_EQ(box.owner, window.get()) << c.name;
        EXPECT_TRUE(box.text.contains(QStringLiteral("SimBrief user vlrpilot"))) << c.name;
        EXPECT_TRUE(box.text.contains(QLatin1String(c.cause)))
            << c.name << ": " << box.text.toStdString();
    }
}

TEST_F(FetchOfpTest, AsksTheUserNameWhenNoneIsRememberedAndKeepsIt) {
    service.server().setAnswer({200, "OK", ofpFixtureBytes("ofp-a332-kgs.xml"), false});
    const auto window = planner();
    {
        // An empty answer from the pilot box stands for Cancel: nothing is fetched or filled, and
        // no name is kept.
        simbrief::PilotBoxRecorder cancelled(std::nullopt);
        window->sendCommand(P::kFetchOfp);
        EXPECT_EQ(window->field(P::kDistance)->text(), QString());
    }
    // This time the box answers with a name. The fetch fills the plan and stores the name in the
    // settings.
    simbrief::PilotBoxRecorder typed(QStringLiteral("vlrpilot"));
    window->sendCommand(P::kFetchOfp);
    EXPECT_EQ(window->field(P::kDistance)->text(), QStringLiteral("3000"));
    EXPECT_EQ(simbrief::rememberedPilot(settings), QStringLiteral("vlrpilot"));
    // One request in total proves that the cancelled attempt never reached the service.
    EXPECT_EQ(service.server().requests().size(), 1);
    // Neither the cancel nor the successful fetch shows any message box.
    EXPECT_TRUE(messages.messages().empty());
}

// The bottom row: Import, Fetch, Export, Balance chart, Close, side by side.
TEST_F(FetchOfpTest, FetchSitsBesideImportAndEveryButtonOfTheRowShowsItsText) {
    const auto window = planner();
    // The buttons are listed in their on-screen order, left to right.
    const int row[] = {P::kImportOfp, P::kFetchOfp, P::kExportLoadSheet, P::kBalanceChart, 2};
    const QPushButton* left = nullptr;
    for (int id : row) {
        const auto* button = window->control<QPushButton>(id);
        ASSERT_NE(button, nullptr) << id;
        // A button must be at least 8 pixels wider than its caption, measured without the '&' that
        // marks the shortcut letter, so that no caption is clipped.
        EXPECT_GE(button->width(),
                  button->fontMetrics().horizontalAdvance(button->text().remove(QLatin1Char('&'))) +
                      8)
            << button->text().toStdString();
        // Each button after the first shares the row's top and starts right of its left
        // neighbour's right edge, so none overlaps another.
        if (left) {
            EXPECT_EQ(button->y(), left->y());
            EXPECT_GT(button->x(), left->geometry().right()) << button->text().toStdString();
        }
        left = button;
    }
}

} // namespace
