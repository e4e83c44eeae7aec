// An option read that the command does not declare stops the program. A
// death test runs the program again in a child, which the Windows build's
// tests under Wine do not pass back: POSIX only.
#include "common/cli/commandsyntax.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

const cli::Option kLoneOption{"quiet", nullptr, "say less"};
const cli::Option kUndeclaredOption{"other", nullptr, "another command's"};

const cli::CommandSyntax kLoneSyntax{
    "tool run", "tool run [--quiet]", "", {kLoneOption}, nullptr, "0 done, 2 bad arguments",
};

TEST(OptionObjectsDeathTest, AnOptionTheCommandLacksStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const cli::ParsedLine line = cli::parse(kLoneSyntax, {QStringLiteral("--quiet")});
    ASSERT_TRUE(line.ok());
    EXPECT_FALSE(line.declares(kUndeclaredOption));
    EXPECT_DEATH(line.isSet(kUndeclaredOption),
                 "tool run reads --other, which it does not declare");
    EXPECT_DEATH(line.value(kUndeclaredOption), "tool run reads --other");
}

} // namespace
