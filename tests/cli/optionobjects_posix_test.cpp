// An option read that the command does not declare stops the program. A
// death test runs the program again in a child, which the Windows build's
// tests under Wine do not pass back: POSIX only.
#include "common/cli/commandsyntax.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

const cli::Option kQuietOption{"quiet", nullptr, "say less"};
const cli::Option kOtherOption{"other", nullptr, "another command's"};

const cli::CommandSyntax kSyntax{
    "tool run", "tool run [--quiet]", "", {kQuietOption}, nullptr, "0 done, 2 bad arguments",
};

TEST(OptionObjectsDeathTest, AnOptionTheCommandLacksStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const cli::ParsedLine line = cli::parse(kSyntax, {QStringLiteral("--quiet")});
    ASSERT_TRUE(line.ok());
    EXPECT_FALSE(line.declares(kOtherOption));
    EXPECT_DEATH(line.isSet(kOtherOption), "tool run reads --other, which it does not declare");
    EXPECT_DEATH(line.value(kOtherOption), "tool run reads --other");
}

} // namespace
