/*
 * Implements the "configurator keys" command, which prints the key assignments that Prefs.cfg
 * holds, either as a readable sheet or as JSON. runKeysCommand parses the arguments and may force
 * the keyboard layout used to name keys. It then checks that the simulator folder exists and that
 * Prefs.cfg can be read. After that it loads the shortcuts into a fresh CommandTable and hands the
 * table to printSheet or printJson. The layout is forced before anything is printed, and
 * printSheet reads it back through keys::tableLayout for its header.
 */
#include "configurator/cli/keyscommand.h"

#include "common/platform/hostpath.h"
#include "common/platform/windows1252.h"
#include "common/profile/profile.h"
#include "configurator/cli/sharedoptions.h"
#include "configurator/cli/simulatorfolder.h"
#include "configurator/keys/commandtable.h"
#include "configurator/keys/keynames.h"
#include "configurator/keys/shortcutstore.h"
#include "configurator/session/installpaths.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

using cli_options::kJsonOption;

namespace {

// Only "en" and "fr" are accepted; runKeysCommand answers any other value, including an empty one,
// as bad arguments.
const cli::Option kLayoutOption{
    "layout", "en|fr",
    QT_TRANSLATE_NOOP("cli", "name the keys as this keyboard layout does (else the one in force)")};

// The shortcut text comes as Windows-1252 bytes and is converted to a QString, so key names
// outside ASCII print correctly.
QString shortcutOf(const keys::CommandTable& table, int slot) {
    return platform::fromWindows1252(keys::shortcutText(table.modifier(slot), table.keyCode(slot)));
}

// Writes one object per named slot, from 0 to kNamedCount - 1, carrying the raw modifier and key
// code beside the readable shortcut, so a script gets both forms.
void printJson(const keys::CommandTable& table, QTextStream& out) {
    QJsonArray commands;
    for (int slot = 0; slot < keys::CommandTable::kNamedCount; ++slot) {
        commands.append(QJsonObject{
            {QStringLiteral("slot"), slot},
            {QStringLiteral("name"), platform::fromWindows1252(table.name(slot))},
            {QStringLiteral("modifier"), table.modifier(slot)},
            {QStringLiteral("key"), table.keyCode(slot)},
            {QStringLiteral("shortcut"), shortcutOf(table, slot)},
        });
    }
    out << QJsonDocument(commands).toJson(QJsonDocument::Indented);
}

// The header names the layout in force and the Prefs.cfg path. Each row is the slot, zero-padded
// to two digits, then the name padded to 50 columns, then the shortcut; slot 7 starts with "07  ".
void printSheet(const keys::CommandTable& table, QTextStream& out) {
    out << (keys::tableLayout() == keys::Layout::French
                ? QCoreApplication::translate("cli",
                                              "Key assignments from %1 (French keyboard layout)")
                : QCoreApplication::translate("cli",
                                              "Key assignments from %1 (English keyboard layout)"))
               .arg(platform::displayPath(PrefsPath))
        << "\n\n";
    for (int slot = 0; slot < keys::CommandTable::kNamedCount; ++slot) {
        out << QStringLiteral("%1  ").arg(slot, 2, 10, QLatin1Char('0'))
            << platform::fromWindows1252(table.name(slot)).leftJustified(50) << "  "
            << shortcutOf(table, slot) << "\n";
    }
}

} // namespace

// The syntax keeps usage.constData() as a raw pointer, so usage is a function-local static as
// well: built once, it stays valid for as long as the syntax does.
const cli::CommandSyntax& keysCommandSyntax() {
    static const QByteArray usage =
        (QStringLiteral("configurator ") + cli_options::kFsRootOption.bracketed() +
         QStringLiteral(" keys ") + cli::bracketed({kJsonOption, kLayoutOption}))
            .toLatin1();
    static const cli::CommandSyntax syntax{
        "configurator keys",
        usage.constData(),
        QT_TRANSLATE_NOOP("cli",
                          "Prints every command of the key assignments with its shortcut, as the\n"
                          "key assignments window loads them from Prefs.cfg: a cheat sheet."),
        {kJsonOption, kLayoutOption, cli_options::kFsRootOption},
        nullptr,
        QT_TRANSLATE_NOOP("cli", "0 done, 1 the simulator folder is missing or Prefs.cfg cannot be "
                                 "read, 2 bad arguments"),
    };
    return syntax;
}

int runKeysCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    const cli::CommandSyntax& syntax = keysCommandSyntax();
    const cli::ParsedLine line = cli::parse(syntax, args);
    // A value here means parsing failed or help was asked for, and it is already the exit code to
    // return.
    if (const auto answered = cli::answerBadOrHelp(syntax, line, out, err))
        return *answered;
    if (line.isSet(kLayoutOption)) {
        const QString value = line.value(kLayoutOption);
        if (value == QStringLiteral("en")) {
            keys::forceLayout(keys::Layout::English);
        } else if (value == QStringLiteral("fr")) {
            keys::forceLayout(keys::Layout::French);
        } else {
            return cli::badArguments(
                syntax,
                QCoreApplication::translate("cli", "--layout needs 'en' or 'fr'") +
                    (value.isEmpty() ? QString()
                                     : QCoreApplication::translate("cli", ", not '%1'").arg(value)),
                err);
        }
    }
    // This check comes after argument checking, so bad arguments still give exit code 2 even when
    // the folder is missing.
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
    // A table of its own, as a fresh run's key dialog would load it.
    keys::CommandTable table;
    // Fills the table from PrefsPath; the readProblem check above has already turned an unreadable
    // file into exit code 1.
    keys::loadShortcuts(table, PrefsPath);
    if (line.isSet(kJsonOption))
        printJson(table, out);
    else
        printSheet(table, out);
    return cli::kExitOk;
}
