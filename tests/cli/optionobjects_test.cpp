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

// Help set by hand on short lines, or a last word that just overflows: the
// column breaks the lines, every one within 79 characters and none holding a
// lone word.
TEST(OptionObjects, HelpLinesBreakAtTheColumnAndNeverLeaveALoneWord) {
    const cli::Option handWrapped{"check", nullptr,
                                  "tell for each gauge what a run would do, changing nothing:\n"
                                  "no file is written, no log, no window (exit 0 when a run would\n"
                                  "succeed or has nothing to do, 1 when it would report an error\n"
                                  "or the folder holds none of the gauges)"};
    const cli::Option overflowing{"screenshots", "DIR",
                                  "render the window before START and after a run to PNG files"};
    const cli::Option fitting{"json", nullptr, "with --check: the same as JSON"};
    const cli::CommandSyntax syntax{
        "upgrader", "upgrader --check SIMULATOR_FOLDER", "", {handWrapped, overflowing, fitting},
        nullptr,    "0 done, 1 failed, 2 bad arguments",
    };
    const QString help = cli::helpText(syntax);
    EXPECT_TRUE(
        help.contains(QStringLiteral("  --json             with --check: the same as JSON\n")))
        << help.toStdString();
    EXPECT_TRUE(help.contains(QStringLiteral("would succeed or"))) << help.toStdString();
    for (const QString& line : help.split(u'\n')) {
        EXPECT_LE(line.size(), 79) << line.toStdString();
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        if (line.startsWith(QStringLiteral("     "))) {
            EXPECT_GT(words.size(), 1) << "a lone word: " << line.toStdString();
        }
    }
}

} // namespace
