/*
 * Checks fetchPlanInteractively, which leads from a pilot name to a fetched plan through dialogs.
 * If no name is remembered, or when PilotChoice::Ask is given, the name box is shown with the
 * remembered name. The trimmed answer is stored in the QSettings given. The fetch then runs behind
 * a progress box with a time limit. A failure or a cancel ends in one ERROR box from
 * ui::MessageRecorder. A refusal of the user by the service instead asks, with two choices,
 * whether to type another name. PilotBoxRecorder replays a typed answer and records the text each
 * name box was opened with.
 */
#include "common/ui/messagebox.h"
#include "configurator/simbrief/dialogs/fetchprogress.h"
#include "configurator/simbrief/dialogs/interactivefetch.h"
#include "configurator/simbrief/dialogs/pilotbox.h"
#include "configurator/simbrief/dialogs/simbriefscreenshots.h"
#include "configurator/simbrief/pilotsetting.h"
#include "tests/support/fakesimbrief.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using simbrief::PilotBoxRecorder;

class InteractiveFetch : public testing::Test {
protected:
    // The settings are an INI file in a fresh temporary folder, so each test starts with no
    // remembered pilot. By default the service answers with a minimal plan.
    InteractiveFetch()
        : settings(dir.filePath(QStringLiteral("configurator.ini")), QSettings::IniFormat) {
        service.server().setAnswer({200, "OK", "<OFP/>", false});
    }

    std::optional<simbrief::FetchedPlan>
    fetch(simbrief::PilotChoice choice = simbrief::PilotChoice::Remembered) {
        // The 300 ms limit is the one the time-limit case expects to see named in its error box.
        return simbrief::fetchPlanInteractively(&owner, {&settings, 300ms}, choice);
    }

    // dir is declared before settings, so it is built first; settings' initializer depends on that
    // when it calls dir.filePath.
    QTemporaryDir dir;
    QSettings settings;
    testing_support::ScopedSimbrief service;
    ui::MessageRecorder messages;
    QWidget owner;
};

// The three fetches run in order: the first asks and stores "vlrpilot", the second uses the stored
// name without asking, and the third asks because of Ask and stores "123456". This makes three
// requests in all.
TEST_F(InteractiveFetch, AsksTheNameOnceAndRemembersItInTheToolsSettings) {
    {
        PilotBoxRecorder typed(QStringLiteral(" vlrpilot "));
        const auto plan = fetch();
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->plan, QByteArray("<OFP/>"));
        EXPECT_EQ(plan->pilot, QStringLiteral("vlrpilot"));
        // A single empty string means the box was shown once, with nothing filled in, because no
        // name was remembered.
        EXPECT_EQ(typed.shown(), std::vector<QString>{QString()});
    }
    EXPECT_EQ(simbrief::rememberedPilot(settings), QStringLiteral("vlrpilot"));
    {
        // Had the box been shown, "other" would have replaced the name, so an empty shown() proves
        // the stored name was used.
        PilotBoxRecorder notAsked(QStringLiteral("other"));
        ASSERT_TRUE(fetch());
        EXPECT_TRUE(notAsked.shown().empty());
    }
    {
        // Asked again on request, showing the name remembered.
        PilotBoxRecorder changed(QStringLiteral("123456"));
        ASSERT_TRUE(fetch(simbrief::PilotChoice::Ask));
        EXPECT_EQ(changed.shown(), std::vector<QString>{QStringLiteral("vlrpilot")});
    }
    EXPECT_EQ(simbrief::rememberedPilot(settings), QStringLiteral("123456"));
    EXPECT_EQ(service.server().requests().size(), 3);
    EXPECT_EQ(service.server().requests().last(),
              QStringLiteral("/api/xml.fetcher.php?userid=123456"));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(InteractiveFetch, CancelOfTheNameBoxFetchesNothingAndSaysNothing) {
    // nullopt stands for the user cancelling the name box.
    PilotBoxRecorder cancelled(std::nullopt);
    EXPECT_FALSE(fetch());
    EXPECT_TRUE(service.server().requests().isEmpty());
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_TRUE(simbrief::rememberedPilot(settings).isEmpty());
}

// The case whose fourth answer field is true expects the 300 ms limit from fetch() to be named as
// the cause.
TEST_F(InteractiveFetch, AFailureIsAnErrorBoxNamingTheCause) {
    simbrief::rememberPilot(settings, QStringLiteral("vlrpilot"));
    const struct {
        const char* name;
        testing_support::CannedAnswer answer;
        const char* cause;
    } cases[] = {
        {"server error", {503, "Service Unavailable", "", false}, "HTTP status 503"},
        {"time limit", {200, "OK", "", true}, "did not answer within 300 ms"},
    };
    for (const auto& c : cases) {
        // Messages are cleared before each case, so the count of one applies to that case alone.
        messages.clear();
        service.server().setAnswer(c.answer);
        EXPECT_FALSE(fetch()) << c.name;
        ASSERT_EQ(messages.messages().size(), 1u) << c.name;
        const ui::Message& box = messages.messages()[0];
        EXPECT_EQ(box.caption, QStringLiteral("ERROR"));
        EXPECT_EQ(box.owner, &owner);
        EXPECT_TRUE(box.text.startsWith(QStringLiteral(
            "The latest flight plan of SimBrief user vlrpilot\ncannot be fetched: ")));
        EXPECT_TRUE(box.text.contains(QLatin1String(c.cause))) << box.text.toStdString();
        // No choices means a plain error box, with no offer to retry.
        EXPECT_TRUE(box.choices.isEmpty());
    }
}

// The first request is refused and the next one is answered. Accepting the question reopens the
// name box prefilled with "nobody", and the new name is then fetched and stored. The question is
// the only message, so a successful retry shows no further box.
TEST_F(InteractiveFetch, TheServiceRefusingTheUserOffersToChangeTheName) {
    simbrief::rememberPilot(settings, QStringLiteral("nobody"));
    service.server().setAnswer(
        {400, "Bad Request", "<fetch><status>Unknown UserID</status></fetch>", false});
    service.server().thenAnswer({200, "OK", "<OFP/>", false});
    messages.answerQuestionsWith(true);
    PilotBoxRecorder typed(QStringLiteral("vlrpilot"));
    const auto plan = fetch();
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->pilot, QStringLiteral("vlrpilot"));
    EXPECT_EQ(simbrief::rememberedPilot(settings), QStringLiteral("vlrpilot"));
    ASSERT_EQ(messages.messages().size(), 1u);
    const ui::Message& first = messages.messages()[0];
    EXPECT_TRUE(
        first.text.contains(QStringLiteral("the SimBrief service answered: Unknown UserID")))
        << first.text.toStdString();
    EXPECT_EQ(first.choices.size(), 2);
    EXPECT_EQ(typed.shown().front(), QStringLiteral("nobody"));
    EXPECT_EQ(service.server().requests().first(),
              QStringLiteral("/api/xml.fetcher.php?username=nobody"));
    EXPECT_EQ(service.server().requests().at(1),
              QStringLiteral("/api/xml.fetcher.php?username=vlrpilot"));
}

// Cancel, or Escape and the close box, which end the box another way.
TEST_F(InteractiveFetch, CancelInTheProgressBoxEndsTheFetch) {
    simbrief::rememberPilot(settings, QStringLiteral("vlrpilot"));
    service.server().setAnswer({200, "OK", "", true});
    // The cancel is made both by the box's button and by reject(), which is what QDialog runs on
    // Escape and on the close box.
    for (const bool escape : {false, true}) {
        messages.clear();
        bool sawBox = false;
        // Pressed once the box is up and the service has the request.
        std::function<void()> press = [&] {
            auto* box = qobject_cast<simbrief::FetchProgress*>(QApplication::activeModalWidget());
            if (!box || service.server().requests().isEmpty()) {
                QTimer::singleShot(10, press);
                return;
            }
            sawBox = true;
            EXPECT_TRUE(box->labelText().contains(QStringLiteral("SimBrief user vlrpilot")));
            if (escape)
                box->reject();
            else
                box->findChild<QPushButton*>()->click();
        };
        // A zero timer runs press from inside the modal event loop that fetchPlanInteractively
        // starts.
        QTimer::singleShot(0, press);
        // A 60 s limit is far longer than the polling takes, so only the cancel can end this
        // fetch.
        const auto plan = simbrief::fetchPlanInteractively(&owner, {&settings, 60s});
        EXPECT_TRUE(sawBox) << escape;
        EXPECT_FALSE(plan) << escape;
        ASSERT_EQ(messages.messages().size(), 1u) << escape;
        // Even a cancel is reported, with exactly one box whose text says the fetch was cancelled.
        EXPECT_TRUE(messages.messages()[0].text.contains(QStringLiteral("the fetch was cancelled")))
            << messages.messages()[0].text.toStdString();
    }
}

TEST_F(InteractiveFetch, ScreenshotsShowTheNameBoxAndTheProgressBox) {
    // The screenshots are written into the test's temporary folder, and their paths come back in
    // the order the boxes appear: the name box first, then the progress box.
    const QStringList files = simbrief::saveSimbriefScreenshots(dir.path());
    ASSERT_EQ(files.size(), 2);
    EXPECT_TRUE(files[0].endsWith(QStringLiteral("simbrief-user.png")));
    EXPECT_TRUE(files[1].endsWith(QStringLiteral("simbrief-fetch-progress.png")));
}

} // namespace
