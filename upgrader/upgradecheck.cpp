/*
 * Predicts, without writing anything, what an UpgradeRun would do under a simulator root. For each
 * catalogue entry it gathers the gauge files and decides the gauge's state as the run's steps
 * would: not installed, already version 2, or a version 1 or MCDU base. The base is read from the
 * backup when one exists. It then lists the problems the run would stop on. wouldSucceed combines
 * these: no folder problem and no listed problem for any gauge.
 */
#include "upgrader/upgradecheck.h"

#include "common/platform/hostpath.h"
#include "common/profile/profile.h"
#include "upgrader/gaugefiles.h"
#include "upgrader/signature.h"
#include "upgrader/version2settings.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// The run patches from its backup once one exists: the backup holds the
// gauge as it was before any earlier attempt.
void checkBase(const std::string& base, const UpgradeEntry& entry, GaugeCheck& check) {
    // Tries the version 1 signature before the MCDU one, in the order of the run's own base check.
    if (CheckSignature(base, entry.signatureV1) == SignatureMatch) {
        check.state = GaugeState::UpgradeV1;
        check.baseKind = BaseKind::UpgradeV1;
    } else if (CheckSignature(base, entry.signatureMcdu) == SignatureMatch) {
        check.state = GaugeState::UpgradeV1;
        check.baseKind = BaseKind::McduUpgrade;
    } else {
        // A listed problem makes wouldSucceed false for the whole check.
        check.state = GaugeState::Unknown;
        check.problems.push_back(platform::displayPathText(base) +
                                 " is neither Upgrade v1 nor MCDU Upgrade: the upgrade refuses it");
    }
}

// True only when every version 2 setting reads back equal to its value; an empty settings list
// gives true.
bool hasVersion2Settings(const std::string& aircraftFile) {
    return std::all_of(
        kVersion2Settings.begin(), kVersion2Settings.end(), [&](const AircraftSetting& setting) {
            return profile::readString(setting.section, setting.key, profile::kUndefined, 100,
                                       aircraftFile) == setting.value;
        });
}

} // namespace

// With no folder problem, a check holding no gauges counts as success.
bool UpgradeCheck::wouldSucceed() const {
    return folderProblem == FolderProblem::None &&
           std::all_of(gauges.begin(), gauges.end(),
                       [](const GaugeCheck& gauge) { return gauge.problems.empty(); });
}

UpgradeCheck checkUpgrade(const std::string& root, std::span<const UpgradeEntry> catalogue) {
    UpgradeCheck result;
    // The folder problem is recorded, but every gauge is still checked, so the report covers each
    // entry either way.
    result.folderProblem = simulatorFolderProblem(root, catalogue);
    result.logFolder = installerFolder(root);
    std::error_code error;
    // The error_code overload turns a failing filesystem query into "absent" instead of an
    // exception.
    result.logFolderPresent =
        std::filesystem::is_directory(platform::hostPath(result.logFolder), error);
    for (const UpgradeEntry& entry : catalogue) {
        GaugeCheck check;
        check.entry = &entry;
        const GaugeFiles files = gaugeFiles(root, entry);
        check.gaugePath = files.gauge;
        const std::string& backup = files.backup;
        check.backupPresent = FileExists(backup);
        // Panel-only entries have no aircraft file, so their aircraft fields keep their defaults.
        if (entry.panelOnly == 0) {
            check.aircraftPath = files.aircraftFile;
            check.aircraftFilePresent = FileExists(check.aircraftPath);
            // The settings are read only when the aircraft file exists.
            check.aircraftSettingsPresent =
                check.aircraftFilePresent && hasVersion2Settings(check.aircraftPath);
        }

        if (!FileExists(check.gaugePath)) {
            check.state = GaugeState::NotInstalled;
        } else if (CheckSignature(check.gaugePath, entry.signatureV2) == SignatureMatch) {
            check.state = GaugeState::AlreadyV2;
        } else {
            checkBase(check.backupPresent ? backup : check.gaugePath, entry, check);
        }

        // Only a gauge the run would patch needs the patch program, the patch data and the
        // aircraft file. Missing and already-upgraded gauges raise no problem here.
        if (check.state == GaugeState::UpgradeV1) {
            if (!FileExists(files.patchProgram))
                check.problems.push_back("the patch program " +
                                         platform::displayPathText(files.patchProgram) +
                                         " is missing");
            // An MCDU base is patched with its own data, as the run chooses it when creating the
            // new gauge.
            const std::string& patchData =
                check.baseKind == BaseKind::McduUpgrade ? files.mcduPatchData : files.patchData;
            if (!FileExists(patchData))
                check.problems.push_back("the patch data " + platform::displayPathText(patchData) +
                                         " is missing");
            if (entry.panelOnly == 0 && !check.aircraftFilePresent)
                check.problems.push_back("the aircraft file " +
                                         platform::displayPathText(check.aircraftPath) +
                                         " is missing or cannot be read");
        }
        result.gauges.push_back(std::move(check));
    }
    return result;
}
