#include "upgrader/simulatorfolder.h"

#include "common/platform/hostpath.h"
#include "upgrader/gaugefiles.h"
#include "upgrader/signature.h"

#include <QtGlobal>
#include <algorithm>
#include <filesystem>
#include <system_error>

FolderProblem simulatorFolderProblem(const std::string& root,
                                     std::span<const UpgradeEntry> catalogue) {
    if (root.empty())
        return FolderProblem::NoFolderGiven;
    std::error_code error;
    if (!std::filesystem::is_directory(platform::hostPath(root), error))
        return FolderProblem::FolderMissing;
    const bool anyGauge =
        std::any_of(catalogue.begin(), catalogue.end(), [&](const UpgradeEntry& entry) {
            return FileExists(gaugeFiles(root, entry).gauge);
        });
    return anyGauge ? FolderProblem::None : FolderProblem::NoGaugeFound;
}

std::vector<RunText> folderProblemTexts(FolderProblem problem, const std::string& root) {
    const std::string folder = platform::displayPathText(root);
    const RunText startWithFolder{QT_TRANSLATE_NOOP(
        "UpgradeRun", "Start the upgrader with the simulator folder as its argument.")};
    switch (problem) {
    case FolderProblem::None:
        break;
    case FolderProblem::NoFolderGiven:
        return {{QT_TRANSLATE_NOOP("UpgradeRun",
                                   "No simulator folder was given on the command line: the gauges "
                                   "were looked for at the root of the current drive.")},
                startWithFolder};
    case FolderProblem::FolderMissing:
        return {
            {QT_TRANSLATE_NOOP("UpgradeRun", "The simulator folder %1 does not exist."), {folder}},
            startWithFolder};
    case FolderProblem::NoGaugeFound:
        return {
            {QT_TRANSLATE_NOOP("UpgradeRun", "No gauge of the package was found in %1."), {folder}},
            {QT_TRANSLATE_NOOP("UpgradeRun",
                               "Nothing can be upgraded there: start the upgrader with the "
                               "simulator folder the package is installed in.")}};
    }
    return {};
}

std::vector<std::string> folderProblemLines(FolderProblem problem, const std::string& root) {
    return englishLines(folderProblemTexts(problem, root));
}
