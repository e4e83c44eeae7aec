/*
 * Implements `configurator paths`. It prints the simulator folder and preferences path as
 * composed, then the folder and file they resolve to on the host. A folder problem is shown beside
 * the folder rather than ending the command, so this is the one command here that still answers
 * exit 0 on a missing folder.
 */
#include "configurator/cli/pathscommand.h"

#include "common/platform/hostpath.h"
#include "configurator/cli/sharedoptions.h"
#include "configurator/cli/simulatorfolder.h"
#include "configurator/session/installpaths.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTextStream>

const cli::CommandSyntax& pathsCommandSyntax() {
    // Static because the syntax stores usage.constData(). The byte array must outlive the syntax.
    static const QByteArray usage =
        (QStringLiteral("configurator ") + cli_options::kFsRootOption.bracketed() +
         QStringLiteral(" paths"))
            .toLatin1();
    static const cli::CommandSyntax syntax{
        "configurator paths",
        usage.constData(),
        QT_TRANSLATE_NOOP(
            "cli", "Prints the simulator folder and the preferences path as the tools compose\n"
                   "them, then the folder and the preferences file they name on this system."),
        {cli_options::kFsRootOption},
        nullptr,
        QT_TRANSLATE_NOOP("cli", "0 done, 2 bad arguments"),
    };
    return syntax;
}

int runPathsCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    const cli::CommandSyntax& syntax = pathsCommandSyntax();
    const cli::ParsedLine line = cli::parse(syntax, args);
    if (const auto answered = cli::answerBadOrHelp(syntax, line, out, err))
        return *answered;
    // The one command that still answers on a missing folder: it shows where
    // the others looked.
    const std::optional<QString> problem = simulatorFolderProblem();
    // The first two lines are the raw composed values. The last two are host forms, with any
    // folder problem in parentheses after the folder.
    out << "InstallFolder: " << platform::fromPathText(InstallFolder) << "\n"
        << "PrefsPath: " << platform::fromPathText(PrefsPath) << "\n"
        << QCoreApplication::translate("cli", "Simulator folder: ") << simulatorFolderHostPath()
        << (problem ? QStringLiteral(" (%1)").arg(*problem) : QString()) << "\n"
        << QCoreApplication::translate("cli", "Preferences file: ")
        << platform::displayPath(PrefsPath) << "\n";
    return cli::kExitOk;
}
