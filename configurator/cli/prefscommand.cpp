/*
 * Runs "configurator prefs". It checks the line and the simulator folder, refuses a Prefs.cfg that
 * cannot be read, loads the preferences into prefs::Working, and prints each setting of
 * prefs::kSettings as JSON or as aligned text.
 */
#include "configurator/cli/prefscommand.h"

#include "common/profile/profile.h"
#include "configurator/cli/sharedoptions.h"
#include "configurator/cli/simulatorfolder.h"
#include "configurator/prefs/preferences.h"
#include "configurator/session/installpaths.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

using cli_options::kJsonOption;

const cli::CommandSyntax& prefsCommandSyntax() {
    // Static, so the byte array lives as long as the syntax that points into it through constData.
    static const QByteArray usage =
        (QStringLiteral("configurator ") + cli_options::kFsRootOption.bracketed() +
         QStringLiteral(" prefs ") + kJsonOption.bracketed())
            .toLatin1();
    static const cli::CommandSyntax syntax{
        "configurator prefs",
        usage.constData(),
        QT_TRANSLATE_NOOP(
            "cli", "Prints the preferences of section Common of Prefs.cfg as the configuration\n"
                   "window reads them (defaults applied to missing or unusable values)."),
        {kJsonOption, cli_options::kFsRootOption},
        nullptr,
        QT_TRANSLATE_NOOP("cli", "0 done, 1 the simulator folder is missing or Prefs.cfg cannot be "
                                 "read, 2 bad arguments"),
    };
    return syntax;
}

int runPrefsCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    const cli::CommandSyntax& syntax = prefsCommandSyntax();
    const cli::ParsedLine line = cli::parse(syntax, args);
    if (const auto answered = cli::answerBadOrHelp(syntax, line, out, err))
        return *answered;
    if (const auto missing = refuseMissingSimulatorFolder(syntax, err))
        return *missing;

    // The window would show the defaults; a terminal user is told why.
    if (const auto problem = profile::readProblem(PrefsPath)) {
        return cli::failure(syntax,
                            QCoreApplication::translate("cli", "cannot read %1: %2")
                                .arg(QString::fromStdString(problem->hostPath),
                                     QString::fromStdString(problem->reason)),
                            err);
    }
    // getAll fills prefs::Working, which both outputs read through each setting's member pointer.
    prefs::getAll();
    if (line.isSet(kJsonOption)) {
        QJsonObject json;
        for (const prefs::Setting& setting : prefs::kSettings)
            json.insert(QLatin1String(setting.key), prefs::Working.*setting.value);
        // QJsonObject keeps its keys sorted, so the JSON lists the settings alphabetically, while
        // the text below follows the order of kSettings.
        out << QJsonDocument(json).toJson(QJsonDocument::Indented);
        return cli::kExitOk;
    }
    // Each key is padded to 18 columns; a longer key is printed whole and pushes its value to the
    // right.
    for (const prefs::Setting& setting : prefs::kSettings)
        out << QString::fromLatin1(setting.key).leftJustified(18) << prefs::Working.*setting.value
            << "\n";
    return cli::kExitOk;
}
