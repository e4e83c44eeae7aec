/*
 * Carries out the upgrade as a step machine fed by the window's timer. Each OnTimer runs the step
 * numbered by step_ for the entry at entryIndex_. Steps move on by incrementing step_, by jumping
 * to step 9 to close an entry, or by parking at StepFailed. An entry ends through closeEntry or
 * FatalError, which both call NextAircraft; after the last entry it reports completion and tells
 * the view. Each text goes through AddText, shown in the view's language and logged in English.
 * ReportError adds an ERROR log line and a modal box, and ticks are ignored while it is open.
 */
#include "upgrader/upgraderun.h"

#include "common/platform/fileops.h"
#include "common/platform/hostpath.h"
#include "upgrader/signature.h"
#include "upgrader/version2settings.h"

#include <algorithm>
#include <optional>

namespace {

// Separators: equals signs close a skipped or finished entry, hyphens close a failed one.
const std::string kEquals(32, '=');
const std::string kHyphens(32, '-');
// ReportError cuts its "ERROR: " log line to one less than this, 499 characters.
constexpr std::size_t kErrorCapacity = 500;

} // namespace

std::vector<RunText> introductionTexts() {
    static const std::string rule(103, '-');
    return {
        {QT_TRANSLATE_NOOP("UpgradeRun", "This application will upgrade your Volaro aircrafts "
                                         "from Upgrade Version 1 to Version 2.")},
        {QT_TRANSLATE_NOOP("UpgradeRun", "This is for Upgrade V1 users ONLY, you MUST have the "
                                         "Upgrade Version 1 installed.")},
        {QT_TRANSLATE_NOOP("UpgradeRun",
                           "Don't be surprised if you see DOS windows appear and disappear.")},
        {" "},
        {"%1", {rule}},
        {QT_TRANSLATE_NOOP("UpgradeRun", "Press 'START' to begin...")},
    };
}

std::vector<std::string> introductionLines() {
    return englishLines(introductionTexts());
}

// An update with no writes counts as ok.
bool AircraftFileUpdate::ok() const {
    return std::all_of(writes.begin(), writes.end(),
                       [](const profile::WriteResult& write) { return write.ok; });
}

// The longest root that still leaves every path short enough. Each path is built below an empty
// root to get the part the root is added to. For example, if the longest such path is 60
// characters, the longest root is 259 - 60 = 199.
std::size_t maxRootLength(std::span<const UpgradeEntry> catalogue) {
    // Every path below an empty root, which is what the root adds to.
    std::size_t longest = installLogPath("").size();
    for (const UpgradeEntry& entry : catalogue) {
        const GaugeFiles files = gaugeFiles("", entry);
        for (const std::string* path :
             {&files.gauge, &files.backup, &files.patchProgram, &files.patchData,
              &files.mcduPatchData, &files.aircraftFile, &files.aircraftBackup})
            longest = std::max(longest, path->size());
    }
    // Gives zero instead of wrapping round when a path alone already needs 259 characters or more.
    return kPathCapacity - 1 > longest ? kPathCapacity - 1 - longest : 0;
}

// folderProblem_ is declared before log_, so it is set before the log is made and can tell the log
// whether it may make its folder.
UpgradeRun::UpgradeRun(std::string root, std::span<const UpgradeEntry> catalogue, UpgradeView& view,
                       PatchLauncher launcher)
    : root_(std::move(root))
    , catalogue_(catalogue)
    , view_(view)
    , launcher_(std::move(launcher))
    , folderProblem_(simulatorFolderProblem(root_, catalogue))
    , log_(root_, folderProblem_ == FolderProblem::None)
    , entryCount_(static_cast<int>(catalogue.size())) {}

// Wrapping the text as the argument of "%1" keeps it out of translation.
void UpgradeRun::AddLine(std::string_view text) {
    AddText({"%1", {std::string(text)}});
}

void UpgradeRun::AddText(const RunText& text) {
    view_.showText(text);
    log_.WriteLog(text.english());
}

void UpgradeRun::tellIfLogUnwritten() {
    if (log_.isOpen() || folderProblem_ != FolderProblem::None)
        return;
    view_.showText({QT_TRANSLATE_NOOP("UpgradeRun", "The install log %1 could not be written: %2."),
                    {platform::displayPathText(log_.path()), log_.openProblem()}});
}

void UpgradeRun::ReportError(const RunText& text, const RunText& caption) {
    std::string line = "ERROR: " + text.english();
    // Only shortens: a 600-character line is cut to 499, and a 40-character line stays as it is.
    line.resize(std::min(line.size(), kErrorCapacity - 1));
    log_.WriteLog(line);
    // The box's own event loop goes on delivering ticks; they must not move
    // the run on behind it.
    ++openErrorBoxes_;
    view_.showErrorText(text, caption);
    --openErrorBoxes_;
}

void UpgradeRun::OnTimer() {
    // Ticks after the last entry, before the view stops the timer, do nothing.
    if (entryIndex_ >= entryCount_)
        return; // complete: no entry left to step
    if (openErrorBoxes_ > 0)
        return; // the user reads an error first
    // step_ moves on before the step runs, so a step can overwrite it. It may jump to 9, park at
    // StepFailed, or be rewound to 0 by NextAircraft. For example, a missing gauge at step 0 sets
    // 9, and the next tick runs closeEntry.
    const int step = step_;
    step_ = step + 1;
    switch (step) {
    case 0:
        locateGauge();
        break;
    case 1:
        checkAlreadyUpgraded();
        break;
    case 2:
        lookForBackup();
        break;
    case 3:
        checkBase();
        break;
    case 4:
        makeBackup();
        break;
    case 5:
        createNewGauge();
        break;
    case 6:
        verifyNewGauge();
        break;
    case 7:
        // Step 7 only logs; there is no panel work.
        AddText({QT_TRANSLATE_NOOP("UpgradeRun", "No panel update needed.")});
        break;
    case 8:
        updateAircraft();
        break;
    case 9:
        closeEntry();
        break;
    default:
        break; // a failed entry: nothing until FatalError moves on
    }
}

void UpgradeRun::locateGauge() {
    files_ = gaugeFiles(root_, entry());
    gaugeExists_ = FileExists(files_.gauge);
    // Adds 1 for a found gauge, 0 otherwise; completionReport uses the total.
    gaugesFound_ += gaugeExists_;
    // Reset for each entry because closeEntry reads it.
    alreadyInstalled_ = false;
    if (!gaugeExists_) {
        AddText({QT_TRANSLATE_NOOP("UpgradeRun", "%1 gauge not installed, skipping"),
                 {entry().gaugeName}});
        AddLine(kEquals);
        // gaugeExists_ is false, so closeEntry adds no success line and only moves on.
        step_ = 9;
    }
}

void UpgradeRun::checkAlreadyUpgraded() {
    if (CheckSignature(files_.gauge, entry().signatureV2) == SignatureMatch) {
        // Skips the patching steps. closeEntry then logs both the already-installed line and the
        // success line, since the gauge exists.
        alreadyInstalled_ = true;
        step_ = 9;
    }
}

void UpgradeRun::lookForBackup() {
    AddText({QT_TRANSLATE_NOOP("UpgradeRun", "- Starting Update of the %1 gauge -"),
             {entry().displayName}});
    AddText({QT_TRANSLATE_NOOP("UpgradeRun", "Checking the existence of the gauge backup...")});
    backupPresent_ = FileExists(files_.backup);
    // checkBase reads baseIsBackup_. makeBackup reads backupPresent_ and sets it after copying.
    baseIsBackup_ = backupPresent_;
    if (backupPresent_)
        AddText({QT_TRANSLATE_NOOP("UpgradeRun", "Upgrade v1 gauge file %1 already backup"),
                 {platform::displayPathText(files_.backup)}});
    else
        AddText({QT_TRANSLATE_NOOP("UpgradeRun", "Upgrade v1 backup gauge file not found")});
}

void UpgradeRun::checkBase() {
    const std::string& base = baseIsBackup_ ? files_.backup : files_.gauge;
    AddText({QT_TRANSLATE_NOOP("UpgradeRun", "Checking the signature of the base gauge...")});
    AddLine(platform::displayPathText(base));
    switch (CheckSignature(base, entry().signatureV1)) {
    case SignatureMatch:
        AddText({QT_TRANSLATE_NOOP("UpgradeRun", "Valid (Upgrade v1)")});
        baseKind_ = BaseKind::UpgradeV1;
        return;
    case SignatureNotFound:
        return; // carries on with the BaseKind of an earlier entry
    case SignatureMismatch:
        break;
    }
    // Reached only on a version 1 signature mismatch.
    switch (CheckSignature(base, entry().signatureMcdu)) {
    case SignatureMatch:
        AddText({QT_TRANSLATE_NOOP("UpgradeRun", "Valid (MCDU Upgrade)")});
        baseKind_ = BaseKind::McduUpgrade;
        return;
    case SignatureNotFound:
        step_ = StepFailed;
        ReportError(
            {QT_TRANSLATE_NOOP("UpgradeRun", "The %1 gauge was not found..."), {entry().gaugeName}},
            {QT_TRANSLATE_NOOP("UpgradeRun", "Failure")});
        break;
    case SignatureMismatch:
        step_ = StepFailed;
        ReportError({QT_TRANSLATE_NOOP(
                         "UpgradeRun",
                         "The %1 gauge is not the right one.\nPlease install Upgrade v1 first."),
                     {entry().gaugeName}},
                    {QT_TRANSLATE_NOOP("UpgradeRun", "Failure")});
        break;
    }
    // Both failing cases end the entry here; the matching cases returned above.
    FatalError();
}

void UpgradeRun::makeBackup() {
    // An existing backup is never replaced, so it keeps the gauge as it was before any earlier
    // attempt.
    if (backupPresent_)
        return;
    AddText({QT_TRANSLATE_NOOP("UpgradeRun", "Creating backup gauge...")});
    AddText({QT_TRANSLATE_NOOP("UpgradeRun", "Copying %1 to %2"),
             {platform::displayPathText(files_.gauge), platform::displayPathText(files_.backup)}});
    if (platform::copyFileNoOverwrite(files_.gauge, files_.backup)) {
        backupPresent_ = true;
        return;
    }
    step_ = StepFailed;
    ReportError({QT_TRANSLATE_NOOP("UpgradeRun", "Error in copying the backup gauge file")},
                {QT_TRANSLATE_NOOP("UpgradeRun", "Failure")});
    FatalError();
}

void UpgradeRun::createNewGauge() {
    AddText({QT_TRANSLATE_NOOP("UpgradeRun", "Creating the new gauge...")});
    PatchLaunch launch;
    launch.program = files_.patchProgram;
    launch.backupPath = files_.backup;
    // Uses the base kind set by checkBase, which may still be that of an earlier entry.
    launch.patchDataPath =
        baseKind_ == BaseKind::McduUpgrade ? files_.mcduPatchData : files_.patchData;
    launch.gaugePath = files_.gauge;

    // A program that rewrote the gauge and then ended with -1 must not leave
    // its half-made gauge behind: remember the gauge to tell.
    const std::optional<std::string> before = FileSignature(files_.gauge);
    // Only -1 counts as a failed launch; any other result is taken as done and left to
    // verifyNewGauge.
    if (launcher_(launch) != -1) {
        AddText({QT_TRANSLATE_NOOP("UpgradeRun", "Done.")});
        return;
    }
    step_ = StepFailed;
    ReportError({QT_TRANSLATE_NOOP("UpgradeRun", "Error in launching the patching program...")},
                {QT_TRANSLATE_NOOP("UpgradeRun", "Failure")});
    // Compares the gauge's signature with the one taken before the launch. If the gauge vanished,
    // after is empty and the backup is put back without deleting anything. If the signature is
    // unchanged, the files are left alone.
    const std::optional<std::string> after = FileSignature(files_.gauge);
    if (after != before)
        putBackupBack(after.has_value());
    FatalError();
}

void UpgradeRun::verifyNewGauge() {
    AddText({QT_TRANSLATE_NOOP("UpgradeRun", "Checking the signature of the generated gauge...")});
    AddLine(platform::displayPathText(files_.gauge));
    const SignatureResult result = CheckSignature(files_.gauge, entry().signatureV2);
    if (result == SignatureMatch) {
        AddText({QT_TRANSLATE_NOOP("UpgradeRun", "Successful.")});
        return;
    }
    step_ = StepFailed;
    if (result == SignatureMismatch)
        ReportError(
            {QT_TRANSLATE_NOOP("UpgradeRun",
                               "The new gauge generation was not successful.\nCheck failed...")},
            {QT_TRANSLATE_NOOP("UpgradeRun", "Failure")});
    else
        ReportError(
            {QT_TRANSLATE_NOOP("UpgradeRun",
                               "The new gauge file could not be found.\nGeneration failed...")},
            {QT_TRANSLATE_NOOP("UpgradeRun", "File not found")});
    // Only a mismatch leaves a generated gauge to delete; when none was found, the backup is just
    // put back.
    putBackupBack(result == SignatureMismatch);
    FatalError();
}

void UpgradeRun::putBackupBack(bool faultyGaugePresent) {
    // Deleting the faulty gauge is only safe with a backup to put in its
    // place: a patch program may have removed the backup, and the gauge may
    // then still be the only copy of the original.
    if (faultyGaugePresent && FileExists(files_.backup)) {
        if (platform::deleteFile(files_.gauge))
            AddText({QT_TRANSLATE_NOOP("UpgradeRun", "Faulty generated gauge deleted.")});
        else
            ReportError({QT_TRANSLATE_NOOP("UpgradeRun",
                                           "The faulty generated gauge could not be deleted")},
                        {QT_TRANSLATE_NOOP("UpgradeRun", "Error")});
    }
    // The restore is attempted even when the deletion failed, and it reports its own failure.
    AddText({QT_TRANSLATE_NOOP("UpgradeRun", "Restoring the backup gauge...")});
    if (platform::renameNoReplace(files_.backup, files_.gauge))
        AddText({QT_TRANSLATE_NOOP("UpgradeRun", "Gauge restore completed.")});
    else
        ReportError({QT_TRANSLATE_NOOP("UpgradeRun", "The backup gauge could not be restored")},
                    {QT_TRANSLATE_NOOP("UpgradeRun", "Error")});
}

void UpgradeRun::updateAircraft() {
    // Panel-only entries have no aircraft file to update.
    if (entry().panelOnly != 0)
        return;
    AddText({QT_TRANSLATE_NOOP("UpgradeRun", "Updating aircraft.cfg...")});
    const std::string& backup = files_.aircraftBackup;
    const std::string& aircraftFile = files_.aircraftFile;
    AddLine(platform::displayPathText(aircraftFile));
    // FatalError moves the run on: it must be called once for this entry, and
    // later failures here only report.
    bool entryFailed = false;
    // An aircraft backup from an earlier attempt is kept as it is.
    if (!FileExists(backup)) {
        AddText({QT_TRANSLATE_NOOP(
            "UpgradeRun",
            "Creating a backup copy of the aircraft.cfg file named aircraft.upg1...")});
        if (!platform::copyFileNoOverwrite(aircraftFile, backup)) {
            step_ = StepFailed;
            ReportError(
                {QT_TRANSLATE_NOOP("UpgradeRun", "Error in copying the backup aircraft file")},
                {QT_TRANSLATE_NOOP("UpgradeRun", "Failure")});
            FatalError();
            entryFailed = true;
        }
    }
    // Writing the settings would create an aircraft.cfg holding only them,
    // which the simulator would take for a broken aircraft.
    if (!FileExists(aircraftFile)) {
        if (!entryFailed) {
            step_ = StepFailed;
            ReportError(
                {QT_TRANSLATE_NOOP("UpgradeRun",
                                   "The aircraft file could not be updated: %1 (it is missing or "
                                   "cannot be read)"),
                 {platform::displayPathText(aircraftFile)}},
                {QT_TRANSLATE_NOOP("UpgradeRun", "ERROR")});
            FatalError();
        }
        // The settings are not written into a missing file.
        return;
    }
    const AircraftFileUpdate update = UpdateAircraftFile(aircraftFile);
    // When the backup copy already failed, FatalError has run for this entry, so a failed write is
    // only reported inside UpdateAircraftFile.
    if (!update.ok() && !entryFailed) { // an aircraft left without its two settings
        step_ = StepFailed;
        FatalError();
    }
}

// Writes every setting even after one fails; the first failed write gives the reason that is
// reported.
AircraftFileUpdate UpgradeRun::UpdateAircraftFile(const std::string& aircraftFile) {
    AircraftFileUpdate update;
    for (const AircraftSetting& setting : kVersion2Settings)
        update.writes.push_back(
            profile::writeString(setting.section, setting.key, setting.value, aircraftFile));
    if (update.ok()) {
        AddText({QT_TRANSLATE_NOOP("UpgradeRun", "Aircraft updated (ADF2 added).")});
        return update;
    }
    // ok() being false means at least one failed write exists for find_if to find.
    const profile::WriteResult& failed =
        *std::find_if(update.writes.begin(), update.writes.end(),
                      [](const profile::WriteResult& write) { return !write.ok; });
    // The log holds path text, like every path the run shows.
    const std::string reason = platform::pathText(
        QString::fromUtf8(failed.reason.data(), static_cast<qsizetype>(failed.reason.size())));
    ReportError({QT_TRANSLATE_NOOP("UpgradeRun", "The aircraft file could not be updated: %1 (%2)"),
                 {platform::displayPathText(aircraftFile), reason}},
                {QT_TRANSLATE_NOOP("UpgradeRun", "ERROR")});
    return update;
}

// An upgraded gauge and an already-version-2 gauge both get the success line; a skipped gauge gets
// neither line.
void UpgradeRun::closeEntry() {
    if (alreadyInstalled_)
        AddText({QT_TRANSLATE_NOOP("UpgradeRun", "Upgrade v2 already installed.")});
    if (gaugeExists_) {
        AddText({QT_TRANSLATE_NOOP("UpgradeRun", "%1 successfully upgraded in v2."),
                 {entry().displayName}});
        AddLine(kEquals);
    }
    if (NextAircraft())
        completionReport();
}

void UpgradeRun::FatalError() {
    // One failed entry marks the whole run as failed for completionReport.
    success_ = false;
    AddText({QT_TRANSLATE_NOOP("UpgradeRun", "Fatal error for %1"), {entry().gaugeName}});
    AddLine(kHyphens);
    if (NextAircraft())
        completionReport();
}

bool UpgradeRun::NextAircraft() {
    ++entryIndex_;
    // Not the last entry: step_ goes back to 0 for the next one. With nine entries, closing the
    // entry at index 8 makes the index 9, equal to the count, so the run ends.
    if (entryIndex_ != entryCount_) {
        step_ = 0;
        return false;
    }
    view_.runComplete();
    return true;
}

void UpgradeRun::completionReport() {
    view_.beep();
    AddLine(" ");
    // A successful run that found no gauge skipped every entry, so it reports the folder problem
    // instead of success.
    if (success_ && gaugesFound_ == 0) {
        // The gauges went away after the window opened: nothing was upgraded.
        for (const RunText& line : folderProblemTexts(FolderProblem::NoGaugeFound, root_))
            AddText(line);
    } else if (success_) {
        AddText({QT_TRANSLATE_NOOP("UpgradeRun",
                                   "Installation of Upgrade v2 successfully completed !!")});
    } else {
        AddText({QT_TRANSLATE_NOOP("UpgradeRun", "Errors occured, please see the log file: %1"),
                 {installLogName()}});
        // After pointing to the log, says when that log could not be written.
        tellIfLogUnwritten();
    }
    AddText({QT_TRANSLATE_NOOP("UpgradeRun", "Press 'End' to exit.")});
}
