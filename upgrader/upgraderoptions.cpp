/*
 * Builds the upgrader's usage and help text from the shared option definitions and decides which
 * command lines are answered as options rather than taken as a simulator folder.
 */
#include "upgrader/upgraderoptions.h"

#include <QByteArray>
#include <algorithm>

const cli::CommandSyntax& upgraderCommandSyntax() {
    // The syntax keeps only constData of this array, so both are statics built on first call, and
    // the array is built first and lives as long as the syntax.
    static const QByteArray usage =
        (QStringLiteral("upgrader SIMULATOR_FOLDER\nupgrader ") + kCheckOption.synopsis() +
         QStringLiteral(" SIMULATOR_FOLDER ") + kCheckJsonOption.bracketed() +
         QStringLiteral("\nupgrader ") + kScreenshotsOption.synopsis())
            .toLatin1();
    static const cli::CommandSyntax syntax{
        "upgrader",
        usage.constData(),
        QT_TRANSLATE_NOOP(
            "cli", "Opens the installer window, which moves the nine gauges of the package from\n"
                   "Upgrade v1 to version 2 when START is pressed. The simulator folder is every\n"
                   "argument joined by single blanks, so a folder with blanks may be given\n"
                   "unquoted; an argument that begins with \"--\" is an option. On a folder that\n"
                   "holds none of the gauges the window says so and offers End only."),
        {kCheckOption, kCheckJsonOption, kScreenshotsOption},
        "SIMULATOR_FOLDER",
        QT_TRANSLATE_NOOP("cli", "0 done, 1 failed, 2 bad arguments"),
    };
    return syntax;
}

bool isOptionLine(const QStringList& arguments) {
    // An empty argument list is no option line, so the program goes on to its window.
    if (arguments.isEmpty())
        return false;
    // A folder piece cannot begin with "--": such a word is a mistyped
    // option (--version, --bogus), refused rather than taken for a folder.
    return arguments.front() == QStringLiteral("-h") ||
           std::any_of(arguments.begin(), arguments.end(), [](const QString& argument) {
               return argument.startsWith(QStringLiteral("--"));
           });
}
