#include "common/cli/commandsyntax.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

const cli::Option kNameOption{"name", "TEXT", "a name"};
const cli::Option kQuietOption{"quiet", nullptr, "say less"};

const cli::CommandSyntax kSyntax{
    "tool run", "tool run --name TEXT",
    "",         {kNameOption.withHelp(QStringLiteral("whose")), kQuietOption},
    nullptr,    "0 done, 2 bad arguments",
};

TEST(OptionObjects, AreReadThroughTheObjectsDeclared) {
    const struct {
        QStringList args;
        bool quiet, named;
        QString name;
    } cases[] = {
        {{QStringLiteral("--quiet"), QStringLiteral("--name"), QStringLiteral("x")},
         true,
         true,
         QStringLiteral("x")},
        {{}, false, false, QString()},
        // The option is there; the command says what its value must be.
        {{QStringLiteral("--name")}, false, true, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const cli::ParsedLine line = cli::parse(kSyntax, c.args);
        ASSERT_TRUE(line.ok()) << line.error().toStdString();
        EXPECT_EQ(line.isSet(kQuietOption), c.quiet);
        // Declared with its own help, read through the shared object.
        EXPECT_EQ(line.isSet(kNameOption), c.named);
        EXPECT_EQ(line.value(kNameOption), c.name);
    }
}

TEST(OptionObjects, UsagesAndHelpShowTheObjects) {
    EXPECT_EQ(cli::bracketed({kQuietOption, kNameOption}),
              QStringLiteral("[--quiet] [--name TEXT]"));
    const QString help = cli::helpText(kSyntax);
    EXPECT_TRUE(help.contains(QStringLiteral("\n  --name TEXT  whose\n"))) << help.toStdString();
    EXPECT_TRUE(help.contains(QStringLiteral("\n  --quiet      say less\n"))) << help.toStdString();
}

} // namespace
