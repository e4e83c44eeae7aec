#include "configurator/simbrief/planfetch.h"

#include "tests/support/fakesimbrief.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using testing_support::CannedAnswer;
using testing_support::ScopedSimbrief;

TEST(PlanFetch, AsksByUserNameOrPilotIdAndGivesThePlanAsServed) {
    ScopedSimbrief service;
    const QByteArray plan = testing_support::ofpFixtureBytes("ofp-a332-kgs.xml");
    ASSERT_FALSE(plan.isEmpty());
    service.server().setAnswer({200, "OK", plan, false});
    for (const char* pilot : {"vlr pilot", "123456"}) {
        const simbrief::FetchResult result = simbrief::fetchPlan(QString::fromLatin1(pilot));
        ASSERT_TRUE(result.plan) << result.error.toStdString();
        EXPECT_EQ(*result.plan, plan);
    }
    EXPECT_EQ(service.server().requests(),
              QStringList({QStringLiteral("/api/xml.fetcher.php?username=vlr%20pilot"),
                           QStringLiteral("/api/xml.fetcher.php?userid=123456")}));
}

TEST(PlanFetch, EveryFailureNamesItsCause) {
    const struct {
        const char* name;
        CannedAnswer answer;
        bool closedPort;
        const char* error;
    } cases[] = {
        {"unknown user",
         {400, "Bad Request", "<OFP><fetch><status>Unknown UserID</status></fetch></OFP>", false},
         false,
         "the SimBrief service answered: Unknown UserID"},
        {"server error",
         {500, "Internal Server Error", "oops", false},
         false,
         "the SimBrief service answered with HTTP status 500 (Internal Server Error)"},
        {"no answer", {200, "OK", "", true}, false, "did not answer within 300 ms"},
        {"nobody listens", {}, true, "refused the connection"},
    };
    for (const auto& c : cases) {
        ScopedSimbrief service;
        service.server().setAnswer(c.answer);
        std::optional<testing_support::ScopedEnv> closed;
        if (c.closedPort)
            closed.emplace("VOLARO_SIMBRIEF_URL",
                           testing_support::FakeSimbrief::closedAddress().toStdString());
        const simbrief::FetchResult result = simbrief::fetchPlan(QStringLiteral("vlrpilot"), 300ms);
        EXPECT_FALSE(result.plan) << c.name;
        EXPECT_FALSE(result.cancelled) << c.name;
        EXPECT_TRUE(result.error.contains(QLatin1String(c.error)))
            << c.name << ": " << result.error.toStdString();
        EXPECT_TRUE(result.error.at(0).isLower()) << c.name;
    }
}

TEST(PlanFetch, CancelEndsAFetchThatHasNoAnswer) {
    ScopedSimbrief service;
    service.server().setAnswer({200, "OK", "", true});
    simbrief::PlanFetch fetch(QStringLiteral("vlrpilot"), 60s);
    bool finished = false;
    QObject::connect(&fetch, &simbrief::PlanFetch::finished, [&] { finished = true; });
    fetch.start();
    // Cancelled once the service has the request, as a user would.
    while (service.server().requests().isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    fetch.cancel();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(fetch.result().cancelled);
    EXPECT_FALSE(fetch.result().plan);
    EXPECT_EQ(fetch.result().error, QStringLiteral("the fetch was cancelled"));
}

TEST(PlanFetch, AServiceAddressThatIsNoWebAddressIsSaid) {
    testing_support::ScopedEnv address("VOLARO_SIMBRIEF_URL", "file:///tmp");
    const simbrief::FetchResult result = simbrief::fetchPlan(QStringLiteral("vlrpilot"));
    EXPECT_FALSE(result.plan);
    EXPECT_TRUE(result.error.contains(QStringLiteral("no http or https address")));
}

} // namespace
