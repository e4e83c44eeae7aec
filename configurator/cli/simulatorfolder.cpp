/*
 * Checks the simulator folder held in InstallFolder and turns any problem with it into a command
 * failure. simulatorFolderProblem names what is wrong, and refuseMissingSimulatorFolder reports
 * that problem through cli::failure with the calling command's syntax.
 */
#include "configurator/cli/simulatorfolder.h"

#include "common/platform/hostpath.h"
#include "configurator/session/installpaths.h"

#include <QCoreApplication>
#include <filesystem>
#include <system_error>

QString simulatorFolderHostPath() {
    return platform::displayPath(InstallFolder);
}

std::optional<QString> simulatorFolderProblem() {
    // An empty InstallFolder is caught here, before hostPath is asked to convert it.
    if (InstallFolder[0] == '\0')
        return QCoreApplication::translate("cli", "is not set");
    const std::filesystem::path folder = platform::hostPath(InstallFolder);
    // The error_code overloads do not throw; a folder that cannot be examined fails both tests and
    // is reported as not existing.
    std::error_code error;
    if (std::filesystem::is_directory(folder, error))
        return std::nullopt;
    if (std::filesystem::exists(folder, error))
        return QCoreApplication::translate("cli", "is not a folder");
    return QCoreApplication::translate("cli", "does not exist");
}

std::optional<int> refuseMissingSimulatorFolder(const cli::CommandSyntax& syntax,
                                                QTextStream& err) {
    const std::optional<QString> problem = simulatorFolderProblem();
    if (!problem)
        return std::nullopt;
    // An unset folder gets its own message, which points at --fs-root, instead of a sentence built
    // around an empty path.
    if (InstallFolder[0] == '\0')
        return cli::failure(
            syntax,
            QCoreApplication::translate("cli", "no simulator folder is set (give --fs-root DIR)"),
            err);
    return cli::failure(syntax,
                        QCoreApplication::translate("cli", "the simulator folder %1 %2")
                            .arg(simulatorFolderHostPath(), *problem),
                        err);
}
