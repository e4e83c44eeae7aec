#include "configurator/simbrief/fetchaddress.h"

#include <gtest/gtest.h>

namespace {

using simbrief::fetchAddress;

// "  123456 " is trimmed to a userid, but "12a" is not all digits and stays a username. The "/"
// and "/sb" bases show that the path is kept and the slash is not repeated.
TEST(FetchAddress, UserNameOrPilotIdPercentEncodedOnSimbriefOrTheGivenService) {
    const struct {
        const char* pilot;
        const char* service;
        const char* url;
    } cases[] = {
        {"vlrpilot", "", "https://www.simbrief.com/api/xml.fetcher.php?username=vlrpilot"},
        {"  123456 ", "", "https://www.simbrief.com/api/xml.fetcher.php?userid=123456"},
        // Neither a blank nor '+', '&', '=' or '#' may change the query.
        {"a b+c&d=e#f", "",
         "https://www.simbrief.com/api/xml.fetcher.php?username=a%20b%2Bc%26d%3De%23f"},
        {"12a", "", "https://www.simbrief.com/api/xml.fetcher.php?username=12a"},
        {"Jos\xc3\xa9", "", "https://www.simbrief.com/api/xml.fetcher.php?username=Jos%C3%A9"},
        {"42", "http://127.0.0.1:8080/", "http://127.0.0.1:8080/api/xml.fetcher.php?userid=42"},
        {"x", "https://mirror.example/sb",
         "https://mirror.example/sb/api/xml.fetcher.php?username=x"},
    };
    for (const auto& c : cases) {
        // The pilot is read as UTF-8, so the two bytes of é become one character, which is encoded
        // back as %C3%A9. The service strings are plain ASCII.
        const simbrief::FetchAddress address =
            fetchAddress(QString::fromUtf8(c.pilot), QString::fromLatin1(c.service));
        EXPECT_TRUE(address.error.isEmpty()) << c.pilot;
        // FullyEncoded makes the comparison see the percent escapes rather than the decoded
        // characters.
        EXPECT_EQ(address.url.toString(QUrl::FullyEncoded).toStdString(), c.url) << c.pilot;
    }
}

TEST(FetchAddress, NoNameOrNoWebAddressIsRefusedWithTheReason) {
    const struct {
        const char* pilot;
        const char* service;
        const char* error;
    } cases[] = {
        {"   ", "", "no SimBrief user name or pilot ID was given"},
        {"x", "ftp://127.0.0.1",
         "the service address ftp://127.0.0.1 is no http or https address "
         "(VOLARO_SIMBRIEF_URL)"},
        {"x", "127.0.0.1:80", "is no http or https address"},
    };
    for (const auto& c : cases) {
        const simbrief::FetchAddress address =
            fetchAddress(QString::fromLatin1(c.pilot), QString::fromLatin1(c.service));
        // A refusal always comes with an invalid URL, so a caller cannot fetch by mistake.
        EXPECT_FALSE(address.url.isValid()) << c.service;
        EXPECT_TRUE(address.error.contains(QLatin1String(c.error))) << address.error.toStdString();
    }
}

} // namespace
