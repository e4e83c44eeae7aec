/*
 * Runs "configurator restore", putting back either one kept version of a single file or every file
 * of one numbered save from the backup store. runRestoreCommand checks the arguments, then the
 * simulator folder, and hands over to restoreOneFile or restoreWholeSave. Those two ask
 * backup::restore or backup::restoreSave to do the writing and report each outcome on the output
 * streams. Version and save numbers count from 1. A restore keeps what it replaced, so its report
 * gives the number under which that content can be put back.
 */
#include "common/backup/backupstore.h"
#include "configurator/cli/backupcommands.h"
#include "configurator/cli/backuptext.h"
#include "configurator/cli/sharedoptions.h"
#include "configurator/cli/simulatorfolder.h"
#include "configurator/session/installpaths.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTextStream>
#include <algorithm>

using backup_text::bytes;
using backup_text::native;
using backup_text::shownTime;

namespace {

const cli::Option kRestoreVersionOption{
    "version", "N", QT_TRANSLATE_NOOP("cli", "the version to put back (1, the newest)")};
const cli::Option kRestoreSaveOption{
    "save", "N",
    QT_TRANSLATE_NOOP("cli",
                      "put back every file of save N, as 'configurator backups' numbers them")};

// A number option from 1: nothing when not given, 0 when unusable.
std::optional<int> numberFromOne(const cli::ParsedLine& line, const cli::Option& option) {
    if (!line.isSet(option))
        return std::nullopt;
    bool ok = false;
    const int number = line.value(option).toInt(&ok);
    // "--version 3" gives 3; "--version 0", "-2" or "x" give 0, which the caller refuses, so 0
    // never reaches a restore.
    return ok && number >= 1 ? number : 0;
}

// Version `version`'s number among the versions of its file (1 the newest).
int versionNumber(const std::vector<backup::Version>& all, const backup::Version& version) {
    // Counts only the versions of the same source, in the order of `all`, and stops at the
    // matching file: with entries a1, b1, a2 for sources a and b, a2 is number 2. A version not
    // found gives 0.
    int number = 0;
    for (const backup::Version& other : all) {
        if (other.source == version.source) {
            ++number;
            if (other.file == version.file)
                return number;
        }
    }
    return 0;
}

// `number` is at least 1 here, since the caller passes --version or 1. Version N is read at index
// N-1 of the store's list for the file.
int restoreOneFile(const cli::CommandSyntax& syntax, const QString& file, int number,
                   QTextStream& out, QTextStream& err) {
    const backup::Store store;
    const std::vector<backup::Version> versions = store.versions(file);
    if (versions.empty()) {
        return cli::failure(syntax,
                            QCoreApplication::translate(
                                "cli", "no backups of %1 in %2 (see 'configurator backups')")
                                .arg(native(file), native(store.folder())),
                            err);
    }
    // A number past the count is refused with the count: a file with 2 versions and --version 5
    // gets "has 2 kept version(s); there is no version 5".
    if (number > static_cast<int>(versions.size())) {
        return cli::failure(
            syntax,
            QCoreApplication::translate("cli", "%1 has %2 kept version(s); there is no version %3")
                .arg(native(versions.front().source))
                .arg(versions.size())
                .arg(number),
            err);
    }
    const backup::Version& version = versions[static_cast<std::size_t>(number - 1)];
    const QString what = QCoreApplication::translate("cli", "version %1 (kept %2, %3)")
                             .arg(number)
                             .arg(shownTime(version.time), bytes(version.size));
    const backup::RestoreResult result = backup::restore(store, version);
    if (!result.ok) {
        return cli::failure(
            syntax,
            QCoreApplication::translate("cli", "could not restore %1 to %2: %3; the file has been "
                                               "left as it was")
                .arg(native(version.source), what, result.reason),
            err);
    }
    // A version equal to the current content writes nothing and still exits 0.
    if (!result.changed) {
        out << QCoreApplication::translate("cli", "%1 already holds %2; nothing was changed.")
                   .arg(native(version.source), what)
            << "\n";
        return cli::kExitOk;
    }
    out << QCoreApplication::translate("cli", "Restored %1 to %2.")
               .arg(native(version.source), what)
        << "\n";
    // With the replaced content kept as version 1, a plain restore of the same file puts it back.
    if (result.keptCurrent)
        out << QCoreApplication::translate(
                   "cli", "The content it replaced is now version 1: 'configurator restore %1' "
                          "undoes this.")
                   .arg(native(version.source))
            << "\n";
    return cli::kExitOk;
}

// Every file of one save back at once, or none when one of them cannot be.
int restoreWholeSave(const cli::CommandSyntax& syntax, int number, QTextStream& out,
                     QTextStream& err) {
    const backup::Store store;
    const std::vector<backup::Version> all = store.list();
    std::vector<backup::Version> versions;
    // The save's files are picked from the full listing by save number; the full list stays for
    // the version numbers reported below.
    std::copy_if(all.begin(), all.end(), std::back_inserter(versions),
                 [&](const backup::Version& version) { return version.save == number; });
    if (versions.empty()) {
        return cli::failure(syntax,
                            QCoreApplication::translate(
                                "cli", "there is no save %1 in %2 (see 'configurator backups')")
                                .arg(number)
                                .arg(native(store.folder())),
                            err);
    }
    // A refusal of the save as a whole ends the run before any file is reported.
    const backup::SaveRestoreResult result = backup::restoreSave(store, versions);
    if (!result.refused.isEmpty()) {
        return cli::failure(
            syntax,
            QCoreApplication::translate("cli", "could not restore save %1: %2; every file has been "
                                               "left as it was")
                .arg(number)
                .arg(result.refused),
            err);
    }

    int status = cli::kExitOk;
    bool changed = false;
    QString keptFile;
    // The earliest time among the save's files is shown as the save's time.
    const auto began = std::min_element(
        versions.begin(), versions.end(),
        [](const backup::Version& a, const backup::Version& b) { return a.time < b.time; });
    out << QCoreApplication::translate("cli", "Save %1, kept %2:")
               .arg(number)
               .arg(shownTime(began->time))
        << "\n";
    for (std::size_t i = 0; i < versions.size(); ++i) {
        const backup::Version& version = versions[i];
        // result.files is read at the same index as versions.
        const backup::RestoreResult& file = result.files[i];
        const QString what = QCoreApplication::translate("cli", "version %1, %2")
                                 .arg(versionNumber(all, version))
                                 .arg(bytes(version.size));
        // A file that fails does not stop the others: its error goes to err, the status becomes
        // kExitFailed and the loop goes on.
        if (!file.ok) {
            err << syntax.program << ": "
                << QCoreApplication::translate(
                       "cli", "could not restore %1 (%2): %3; that file has been left as it was")
                       .arg(native(version.source), what, file.reason)
                << "\n";
            status = cli::kExitFailed;
            continue;
        }
        out << "  "
            << (file.changed
                    ? QCoreApplication::translate("cli", "restored %1 (%2)")
                    : QCoreApplication::translate("cli", "unchanged %1 (it already holds %2)"))
                   .arg(native(version.source), what)
            << "\n";
        // keptFile takes the first file that reports one; it is used below to find the save the
        // replaced contents now form.
        changed = changed || file.changed;
        if (keptFile.isEmpty())
            keptFile = file.keptFile;
    }
    // When nothing changed and nothing failed, there is nothing to undo and no save number to
    // give.
    if (!changed && status == cli::kExitOk) {
        out << QCoreApplication::translate("cli", "Nothing was changed.") << "\n";
        return status;
    }
    // The number the contents replaced have now, as 'backups' lists them.
    for (const backup::Version& version : store.list()) {
        // The store is listed again because the restore has just added the kept contents. Each
        // entry whose file matches keptFile prints its save number.
        if (!keptFile.isEmpty() && version.file == keptFile) {
            out << QCoreApplication::translate(
                       "cli",
                       "The contents it replaced are now save %1: 'configurator restore --save "
                       "%1' undoes this.")
                       .arg(version.save)
                << "\n";
        }
    }
    return status;
}

} // namespace

const cli::CommandSyntax& restoreCommandSyntax() {
    static const QByteArray usage =
        (QStringLiteral("configurator restore FILE ") + kRestoreVersionOption.bracketed() +
         QStringLiteral("\nconfigurator restore ") + kRestoreSaveOption.synopsis())
            .toLatin1();
    static const cli::CommandSyntax syntax{
        "configurator restore",
        usage.constData(),
        QT_TRANSLATE_NOOP(
            "cli",
            "Puts a kept version of FILE back in one replacement of the file, after keeping\n"
            "its current content as the newest version (so a restore can be undone too).\n"
            "FILE is the file as 'configurator backups' names it, its path on this system\n"
            "(for example .../Korvanta/Volaro/Prefs.cfg); version 1 is the newest.\n"
            "With --save, every file of that save is put back at once (a payload save of\n"
            "the A330-200 writes both engine variants), or none when one of them cannot\n"
            "be; what they held is kept as one save again."),
        {kRestoreVersionOption, kRestoreSaveOption, cli_options::kFsRootOption},
        "FILE",
        QT_TRANSLATE_NOOP(
            "cli",
            "0 done, 1 no such version or save, a file could not be written or the simulator "
            "folder is missing, 2 bad arguments"),
    };
    return syntax;
}

int runRestoreCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    const cli::CommandSyntax& syntax = restoreCommandSyntax();
    const cli::ParsedLine line = cli::parse(syntax, args);
    if (const auto answered = cli::answerBadOrHelp(syntax, line, out, err))
        return *answered;
    const QStringList files = line.positional();
    const std::optional<int> version = numberFromOne(line, kRestoreVersionOption);
    const std::optional<int> save = numberFromOne(line, kRestoreSaveOption);
    // An optional holding 0 equals 0, while an option not given holds nothing and passes.
    if (version == 0)
        return cli::badArguments(
            syntax, QCoreApplication::translate("cli", "--version needs a number from 1"), err);
    if (save == 0)
        return cli::badArguments(
            syntax, QCoreApplication::translate("cli", "--save needs a number from 1"), err);
    // --save excludes FILE and --version: "restore --save 2 Prefs.cfg" is refused.
    if (save && (!files.isEmpty() || version))
        return cli::badArguments(
            syntax,
            QCoreApplication::translate(
                "cli", "--save puts back whole saves: give it no FILE or --version"),
            err);
    // Without --save, exactly one non-empty FILE is needed.
    if (!save && (files.size() != 1 || files.front().isEmpty()))
        return cli::badArguments(
            syntax, QCoreApplication::translate("cli", "name one FILE to restore"), err);
    // The folder is checked only after the arguments, so a bad line always gets status 2.
    if (const auto missing = refuseMissingSimulatorFolder(syntax, err))
        return *missing;

    if (save)
        return restoreWholeSave(syntax, *save, out, err);
    // Without --version, version 1, the newest, is put back.
    return restoreOneFile(syntax, files.front(), version.value_or(1), out, err);
}
