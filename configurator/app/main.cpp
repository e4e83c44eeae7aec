// configurator: the main menu, or one of the commands that need no display.
#include "common/language/language.h"
#include "common/platform/console.h"
#include "common/platform/display.h"
#include "common/platform/programarguments.h"
#include "common/ui/windowfont.h"
#include "configurator/app/mainmenu.h"
#include "configurator/app/shellscreenshots.h"
#include "configurator/cli/backupcommands.h"
#include "configurator/cli/fuelcommand.h"
#include "configurator/cli/keyscommand.h"
#include "configurator/cli/limitscommand.h"
#include "configurator/cli/loadsheetcommand.h"
#include "configurator/cli/pathscommand.h"
#include "configurator/cli/payloadcommand.h"
#include "configurator/cli/prefscommand.h"
#include "configurator/cli/programline.h"
#include "configurator/session/installpaths.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <memory>

namespace {

// Add a row per command; `configurator --help` lists them in this order.
const CommandEntry kCommands[] = {
    {"paths", QT_TRANSLATE_NOOP("cli", "print the resolved simulator folder and preferences path"),
     &runPathsCommand, &pathsCommandSyntax},
    {"prefs", QT_TRANSLATE_NOOP("cli", "print the preferences"), &runPrefsCommand,
     &prefsCommandSyntax},
    {"keys", QT_TRANSLATE_NOOP("cli", "print every command with its shortcut"), &runKeysCommand,
     &keysCommandSyntax},
    {"payload", QT_TRANSLATE_NOOP("cli", "show or save the payload of one aircraft"),
     &runPayloadCommand, &payloadCommandSyntax},
    {"fuel", QT_TRANSLATE_NOOP("cli", "compute a fuel plan"), &runFuelCommand, &fuelCommandSyntax},
    {"limits", QT_TRANSLATE_NOOP("cli", "show or set your own weight and CG limits of a type"),
     &runLimitsCommand, &limitsCommandSyntax},
    {"backups", QT_TRANSLATE_NOOP("cli", "list the kept versions of the files the tools replaced"),
     &runBackupsCommand, &backupsCommandSyntax},
    {"restore", QT_TRANSLATE_NOOP("cli", "put a kept version of a file, or a whole save, back"),
     &runRestoreCommand, &restoreCommandSyntax},
    {"loadsheet", QT_TRANSLATE_NOOP("cli", "write the load sheet of a flight as a PDF"),
     &runLoadSheetCommand, &loadSheetCommandSyntax, true},
};

// With no display, only a core application is built, so that the message can be translated. The
// run then ends with kExitFailed, and no window is ever opened.
int runMainMenu(int& argc, char* argv[], const ProgramRequest& request,
                const language::Choice& language, QTextStream& err) {
    if (!platform::hasDisplay()) {
        const QCoreApplication app(argc, argv);
        // Translations go in before translate below, so the message appears in the run's language.
        language::install(*QCoreApplication::instance(), language);
        err << QCoreApplication::translate(
            "cli", "configurator: no display to show the main menu on.\n"
                   "Use 'configurator --screenshots DIR' to render every window to PNG files,\n"
                   "or a command that needs no display (see --help).\n");
        return cli::kExitFailed;
    }
    // A widget application, built only after the display check has passed.
    QApplication app(argc, argv);
    language::install(app, language);
    ui::useShippedFonts();
    QApplication::setWindowIcon(configuratorIcon()); // every window of the run
    // Paths are resolved from request.fsRoot before any window opens, since the menu's tools work
    // on the simulator's files.
    resolveInstallPaths(platform::ExePathSource{request.fsRoot});
    CMainMenuDlg menu;
    // The menu runs until it is closed, and its result is ignored, so a run with a display always
    // exits with kExitOk.
    menu.exec();
    return cli::kExitOk;
}

int runScreenshots(int& argc, char* argv[], const ProgramRequest& request,
                   const language::Choice& language, QTextStream& out, QTextStream& err) {
    const QString& dir = request.screenshotFolder;
    // Pictures need no screen.
    platform::useOffscreenRendering();
    QApplication app(argc, argv);
    language::install(app, language);
    ui::useShippedFonts();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(dir)) {
        err << QCoreApplication::translate("cli", "configurator: cannot create the folder %1")
                   .arg(dir)
            << "\n";
        return cli::kExitFailed;
    }
    resolveInstallPaths(platform::ExePathSource{request.fsRoot});
    // Each written file is printed on its own line, with native separators.
    const QStringList written = saveEveryScreenshot(dir);
    for (const QString& file : written)
        out << QDir::toNativeSeparators(file) << "\n";
    // The run fails only when no file at all was written; a partial set still exits with kExitOk.
    return written.isEmpty() ? cli::kExitFailed : cli::kExitOk;
}

} // namespace

int main(int argc, char* argv[]) {
    // Names the user's data folder, where the backups are kept.
    QCoreApplication::setOrganizationName(QStringLiteral("Volaro"));
    QCoreApplication::setApplicationName(QStringLiteral("configurator"));
    platform::prepareStandardOutput();
    QTextStream out(stdout);
    QTextStream err(stderr);

    // Decided before the application object: only windows need a display.
    QStringList arguments = platform::commandLineArguments(argc, argv);
    const language::Choice language = language::takeLanguageOption(arguments);
    // A bad language option is reported before the rest of the line is parsed; no application
    // exists yet, so this text is untranslated.
    if (!language.error.isEmpty())
        return cli::badArguments(programSyntax(kCommands), language.error, err);
    // Parsing needs no application object, so the choice of application below can depend on the
    // action.
    const ProgramRequest request = parseProgramLine(arguments, kCommands);
    switch (request.action) {
    case ProgramRequest::Action::BadArguments:
    case ProgramRequest::Action::Help: {
        // Help and argument errors need translations but no display, so a core application
        // suffices.
        const QCoreApplication app(argc, argv);
        language::install(*QCoreApplication::instance(), language);
        if (request.action == ProgramRequest::Action::Help) {
            out << programHelp(kCommands);
            return cli::kExitOk;
        }
        // Read again with the translations in place: the error in the run's language.
        return cli::badArguments(programSyntax(kCommands),
                                 parseProgramLine(arguments, kCommands).error, err);
    }
    case ProgramRequest::Action::MainMenu:
        return runMainMenu(argc, argv, request, language, err);
    case ProgramRequest::Action::Screenshots:
        return runScreenshots(argc, argv, request, language, out, err);
    // Only this action reaches the code below, where request.command is dereferenced without a
    // check.
    case ProgramRequest::Action::Command:
        break;
    }
    std::unique_ptr<QCoreApplication> app;
    // A command that draws text gets an offscreen GUI application; in kCommands only loadsheet
    // sets that flag. Every other command gets a core application.
    if (request.command->drawsText) {
        platform::useOffscreenRendering();
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // The order matters: translations are installed and paths resolved before the command runs.
    language::install(*app, language);
    resolveInstallPaths(platform::ExePathSource{request.fsRoot});
    // The command's return value becomes the process exit code.
    return request.command->run(request.commandArguments, out, err);
}
