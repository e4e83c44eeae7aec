/*
 * Parses the configurator's own command line and builds its help. parseProgramLine reads the
 * program's options up to the command name and finds the command in the given table. When that
 * command declares --fs-root, it also picks --fs-root from the command's own words. The result is
 * a ProgramRequest that tells the caller to open the menu, take screenshots, run a command, print
 * help or report bad arguments.
 */
#include "configurator/cli/programline.h"

#include "common/platform/exepath.h"
#include "common/platform/programarguments.h"
#include "configurator/cli/sharedoptions.h"
#include "configurator/session/installpaths.h"

#include <QByteArray>
#include <QCoreApplication>

namespace {

const cli::Option kScreenshotsOption{
    "screenshots", "DIR",
    QT_TRANSLATE_NOOP("cli", "render every window to a PNG file in DIR (no display needed)")};

// In the language of the run: made when the help is printed.
QByteArray commandList(std::span<const CommandEntry> commands) {
    // Translated at each call, so the text follows the language active when it is built.
    QString text = QCoreApplication::translate(
                       "cli", "Commands (no display needed; 'configurator COMMAND --help' for "
                              "their options):") +
                   u'\n';
    for (const CommandEntry& command : commands)
        text += QStringLiteral("  ") + QString::fromLatin1(command.name).leftJustified(10) +
                QCoreApplication::translate("cli", command.synopsis) + u'\n';
    return text.toUtf8();
}

QByteArray programUsage() {
    const QString program =
        QStringLiteral("configurator ") + cli_options::kFsRootOption.bracketed();
    return (program + QStringLiteral(" [COMMAND [OPTIONS]]\n") + program + u' ' +
            kScreenshotsOption.synopsis())
        .toLatin1();
}

} // namespace

// The statics are built on the first call, so the commands and language of that call are kept;
// later calls return the same syntax whatever span they pass.
const cli::CommandSyntax& programSyntax(std::span<const CommandEntry> commands) {
    static const QByteArray epilogue = commandList(commands);
    static const QByteArray usage = programUsage();
    static const cli::CommandSyntax syntax{
        "configurator",
        usage.constData(),
        QT_TRANSLATE_NOOP("cli", "Without a command, opens the main menu (needs a display)."),
        {cli_options::kFsRootOption.withHelp(
             QStringLiteral(QT_TRANSLATE_NOOP(
                 "cli", "the simulator folder (else %1, else %2, else the working directory + "
                        "\\..\\..)")),
             {QString::fromStdString(platform::shellVariable(platform::kFsRootEnv)),
              QString::fromLatin1(platform::exePathStoreName())}),
         kScreenshotsOption},
        "COMMAND",
        QT_TRANSLATE_NOOP("cli", "0 done, 1 failed, 2 bad arguments, 3 aircraft not installed"),
        epilogue.constData(),
    };
    return syntax;
}

QString programHelp(std::span<const CommandEntry> commands) {
    // A copy, so the shared syntax keeps its own epilogue. The list is rebuilt in the current
    // language and lives until helpText returns.
    cli::CommandSyntax syntax = programSyntax(commands);
    const QByteArray epilogue = commandList(commands);
    syntax.epilogue = epilogue.constData();
    return cli::helpText(syntax);
}

ProgramRequest parseProgramLine(const QStringList& arguments,
                                std::span<const CommandEntry> commands) {
    ProgramRequest request;
    // Each error return marks the request BadArguments with its message and returns a copy of what
    // was gathered so far.
    const auto bad = [&](const QString& error) {
        request.action = ProgramRequest::Action::BadArguments;
        request.error = error;
        return request;
    };
    // The program's options stop at the command; the command reads the rest.
    const cli::ParsedLine line = cli::parse(programSyntax(commands), arguments, true);
    if (!line.ok())
        return bad(line.error());
    if (line.helpRequested()) {
        request.action = ProgramRequest::Action::Help;
        return request;
    }
    // An empty --fs-root is refused rather than kept as an empty path.
    if (line.isSet(cli_options::kFsRootOption)) {
        if (line.value(cli_options::kFsRootOption).isEmpty())
            return bad(QCoreApplication::translate("cli", "--fs-root needs a folder"));
        request.fsRoot = line.value(cli_options::kFsRootOption).toStdString();
    }
    const QStringList words = line.positional();
    if (line.isSet(kScreenshotsOption)) {
        request.screenshotFolder = line.value(kScreenshotsOption);
        // --screenshots runs no command, so a folder given with any positional word is refused, as
        // is an empty folder.
        if (request.screenshotFolder.isEmpty() || !words.isEmpty())
            return bad(QCoreApplication::translate("cli", "--screenshots needs one folder"));
        request.action = ProgramRequest::Action::Screenshots;
        return request;
    }
    if (words.isEmpty())
        return request; // the main menu

    // All entries are compared, so with two entries of the same name the later one is chosen.
    for (const CommandEntry& command : commands) {
        if (words[0] == QLatin1String(command.name))
            request.command = &command;
    }
    if (!request.command)
        return bad(QCoreApplication::translate("cli", "unknown command '%1'").arg(words[0]));
    request.action = ProgramRequest::Action::Command;
    // The words after the command's name go to the command unparsed.
    request.commandArguments = words.mid(1);
    // --fs-root may follow the command's name too, in a command that takes
    // it; the command itself reports whatever else is wrong with its line.
    const cli::ParsedLine own = cli::parse(request.command->syntax(), request.commandArguments);
    // Only a line the command parses cleanly is looked at here. A --fs-root after the command
    // replaces one given before it.
    if (own.ok() && own.declares(cli_options::kFsRootOption) &&
        own.isSet(cli_options::kFsRootOption)) {
        if (own.value(cli_options::kFsRootOption).isEmpty())
            return bad(QCoreApplication::translate("cli", "--fs-root needs a folder"));
        request.fsRoot = own.value(cli_options::kFsRootOption).toStdString();
    }
    return request;
}
