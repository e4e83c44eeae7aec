/*
 * Checks readAnswer and serviceMessage, which turn a SimBrief HTTP answer into a FetchResult. A
 * plan is returned only for status 200, and its body is kept byte for byte. Otherwise, the error
 * is the text of a status element inside a fetch element, wherever that sits, with runs of
 * whitespace collapsed to one space. When there is no such text, or the XML is broken, the error
 * gives the HTTP status. The reason phrase follows in parentheses only when it is not empty. An
 * overlong service message is cut.
 */
#include "configurator/simbrief/fetchanswer.h"

#include <gtest/gtest.h>

namespace {

// The case with an empty reason shows that the parentheses are left out entirely. A status element
// under any other parent is ignored.
TEST(FetchAnswer, ThePlanOnlyFromStatus200AndTheServiceMessageAsItGivesIt) {
    const struct {
        const char* name;
        int status;
        const char* reason;
        QByteArray body;
        bool plan;
        const char* error;
    } cases[] = {
        {"plan", 200, "OK", "<OFP/>", true, ""},
        {"unknown user", 400, "Bad Request",
         "<?xml version=\"1.0\"?><fetch><status>Unknown UserID</status></fetch>", false,
         "the SimBrief service answered: Unknown UserID"},
        {"message inside the plan's root, on one line", 400, "Bad Request",
         "<OFP><fetch><userid/><status>Error:\n  No flight plan\tfound</status></fetch></OFP>",
         false, "the SimBrief service answered: Error: No flight plan found"},
        {"400 without a message", 400, "Bad Request", "<html>nope</html>", false,
         "the SimBrief service answered with HTTP status 400 (Bad Request)"},
        {"a <status> outside <fetch> is not the service's message", 400, "",
         "<x><status>a</status></x>", false, "the SimBrief service answered with HTTP status 400"},
        {"server error", 500, "Internal Server Error", "", false,
         "the SimBrief service answered with HTTP status 500 (Internal Server Error)"},
        {"broken XML", 400, "Bad Request", "<fetch><status>Unknown", false,
         "the SimBrief service answered with HTTP status 400 (Bad Request)"},
    };
    for (const auto& c : cases) {
        const simbrief::FetchResult result =
            simbrief::readAnswer(c.status, QString::fromLatin1(c.reason), c.body);
        // With a 200 answer the plan is present and there is no error text; with any other answer
        // the reverse holds.
        EXPECT_EQ(result.plan.has_value(), c.plan) << c.name;
        if (c.plan) {
            EXPECT_EQ(*result.plan, c.body) << c.name;
        }
        EXPECT_EQ(result.error.toStdString(), c.error) << c.name;
        // readAnswer never marks a result as cancelled; only the interactive fetch can do that.
        EXPECT_FALSE(result.cancelled);
    }
}

// 5000 'x' characters are cut to 200 and followed by "...", which makes 203. The "\r\n" lies
// beyond the cut, so no line break reaches the message.
TEST(FetchAnswer, AnOverlongMessageIsCutAndStaysOneLine) {
    const QByteArray body = "<fetch><status>" + QByteArray(5000, 'x') + "\r\n</status></fetch>";
    const QString message = simbrief::serviceMessage(body);
    EXPECT_EQ(message.size(), 203);
    EXPECT_TRUE(message.endsWith(QStringLiteral("...")));
}

} // namespace
