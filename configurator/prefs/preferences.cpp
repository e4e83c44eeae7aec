/*
 * Reads and writes the integer preferences of section Common in Prefs.cfg through the kSettings
 * table, which gives each Values member its key, fallback and range. The get operations read a
 * key, fall back when it is missing or has no number, and store the result in the global Working.
 * The set operations format Working with "%d" and commit through a WriteBatch that keeps a backup.
 * setAll puts every row into one batch that can be tied to the content the window first read.
 * Compile-time checks make the table and Values agree, and the remaining functions derive the
 * window's labels, presets and lock-key rules from these values.
 */
#include "configurator/prefs/preferences.h"

#include "common/text/leadinginteger.h"
#include "configurator/session/installpaths.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace prefs {

// Starts with every member at its row's fallback through the default member initializers of
// Values.
Values Working;

// settingOf falls back to the first row: every member needs a row of its own.
static_assert(sizeof(Values) == std::size(kSettings) * sizeof(std::int32_t));
// settingOf returns the first row that matches, so a member listed twice maps back to its earlier
// row and fails this check. Together with the size check above, this means every member has
// exactly one row.
static_assert([] {
    for (std::size_t i = 0; i < std::size(kSettings); ++i) {
        if (&settingOf(kSettings[i].value) != &kSettings[i])
            return false;
    }
    return true;
}());
// A default the window could not show would be written back unseen.
static_assert(std::ranges::all_of(kSettings, [](const Setting& setting) {
    return setting.range.contains(setting.fallback);
}));

namespace {

constexpr int kReadCapacity = 49;
constexpr std::int32_t kScanMarker = -9999;

// "%d" without its undefined behaviour on overflow: wraps at 2^32 like the
// profile's own integer read. Leaves `result` alone when there is no number.
void scanDecimal(const std::string& value, std::int32_t& result) {
    if (const auto number = text::scanDecimal(value, text::Overflow::Wraps))
        result = *number;
}

// Looks up the member's row and stores readSetting(key, fallback) into Working. The get operations
// differ only in the member they pass.
void get(std::int32_t Values::*value) {
    const Setting& setting = settingOf(value);
    Working.*value = readSetting(setting.key, setting.fallback);
}

// 0 is no lock key; the rest of the range are the three keys.
bool isLockKey(std::int32_t locker) {
    // With the range {0, 3}: a locker of 0 gives false, 2 gives true, and 5 gives false because it
    // is out of range.
    return locker != 0 && rangeOf(&Values::locker).contains(locker);
}

// 16 characters hold any int32: the longest, "-2147483648", needs 11 plus the terminator.
std::string formatted(std::int32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

// Every write of Prefs.cfg keeps its previous content as a backup.
profile::WriteResult writeKept(std::string_view key, const std::string& value) {
    // Each call makes its own batch, so every single-key write is a separate commit with its own
    // backup.
    profile::WriteBatch batch(PrefsPath);
    batch.keepBackup();
    batch.writeString(kSection, key, value);
    return batch.commit();
}

profile::WriteResult set(std::int32_t Values::*value) {
    return writeKept(settingOf(value).key, formatted(Working.*value));
}

} // namespace

std::int32_t readSetting(const char* key, std::int32_t fallback) {
    const std::string text =
        profile::readString(kSection, key, profile::kUndefined, kReadCapacity, PrefsPath);
    // A missing key comes back as the kUndefined default passed above, so it takes the fallback
    // here, the same as a stored "<UNDEFINED>".
    if (text == profile::kUndefined)
        return fallback;
    // The marker stays in place when the text has no leading number. A stored -9999 therefore
    // cannot be told apart from no number and also yields the fallback.
    std::int32_t scanned = kScanMarker;
    scanDecimal(text, scanned);
    return scanned == kScanMarker ? fallback : scanned;
}

void GetUnit() {
    get(&Values::unitSystem);
}
void GetPushbackType() {
    get(&Values::pushbackType);
}
void GetUserExperience() {
    get(&Values::userExperience);
}
void GetPanelVolume() {
    get(&Values::panelVolume);
}
void GetIRSAlignmentTime() {
    get(&Values::irsAlignmentTime);
}
void GetMCDUKeyModifier() {
    get(&Values::modifier);
}
void GetMCDUKeyLocker() {
    get(&Values::locker);
}
void GetMCDUKeyModifierAndLocker() {
    GetMCDUKeyModifier();
    GetMCDUKeyLocker();
}
void GetAutoPause() {
    get(&Values::autoPause);
}
void GetFsuipcUsage() {
    get(&Values::fsuipcUsage);
}
void GetFMGCSaveMode() {
    get(&Values::fmgcSaveMode);
}

// The calls run in kSettings order, with Modifier before Locker through the combined get.
void getAll() {
    GetUnit();
    GetPushbackType();
    GetUserExperience();
    GetPanelVolume();
    GetIRSAlignmentTime();
    GetMCDUKeyModifierAndLocker();
    GetAutoPause();
    GetFsuipcUsage();
    GetFMGCSaveMode();
}

profile::WriteResult SetUnit() {
    return set(&Values::unitSystem);
}
profile::WriteResult SetPushbackType() {
    return set(&Values::pushbackType);
}
profile::WriteResult SetUserExperience() {
    return set(&Values::userExperience);
}
profile::WriteResult SetPanelVolume() {
    return set(&Values::panelVolume);
}
profile::WriteResult SetIRSAlignmentTime() {
    return set(&Values::irsAlignmentTime);
}
profile::WriteResult SetMCDUKeyModifier() {
    return set(&Values::modifier);
}
profile::WriteResult SetMCDUKeyLocker() {
    return set(&Values::locker);
}
profile::WriteResult SetMCDUKeyModifierAndLocker() {
    // Both keys go into one batch: a single commit and a single backup. Calling SetMCDUKeyModifier
    // and then SetMCDUKeyLocker would commit twice.
    profile::WriteBatch batch(PrefsPath);
    batch.keepBackup();
    batch.writeString(kSection, "Modifier", formatted(Working.modifier));
    batch.writeString(kSection, "Locker", formatted(Working.locker));
    return batch.commit();
}
profile::WriteResult SetAutoPause() {
    return set(&Values::autoPause);
}
profile::WriteResult SetFsuipcUsage() {
    return set(&Values::fsuipcUsage);
}
profile::WriteResult SetFMGCSaveMode() {
    return set(&Values::fmgcSaveMode);
}

profile::WriteResult setAll(std::optional<profile::FileContent> expected) {
    // kSettings is in the order of the set operations.
    profile::WriteBatch batch(PrefsPath);
    batch.keepBackup();
    // The content moves into the batch, so the commit checks the file against what was read before
    // writing anything.
    if (expected)
        batch.requireContent(std::move(*expected));
    // One writeString per row in table order; nothing reaches the file until commit.
    for (const Setting& setting : kSettings)
        batch.writeString(kSection, setting.key, formatted(Working.*setting.value));
    return batch.commit();
}

profile::WriteResult requestColdAndDark() {
    // Goes through writeKept, so it commits at once and keeps a backup, independent of any setAll.
    return writeKept("ColdAndDark", "1");
}

// Thresholds, for example: 0 gives "No Sound", 32 "Low", 33 and 66 "Medium", 67 and 99 "High", 100
// or more "Maximum".
const char* volumeLabel(std::int32_t percent) {
    if (percent == 0)
        return "No Sound";
    if (percent < 33)
        return "Low";
    if (percent < 67)
        return "Medium";
    if (percent < 100)
        return "High";
    return "Maximum";
}

// 60 or less prints plain seconds ("60s"). Above that it prints minutes and two-digit seconds: 90
// gives 1 and 30, "1m30s"; 600 gives "10m00s".
std::string irsTimeLabel(std::int32_t seconds) {
    char text[32];
    if (seconds <= 60)
        std::snprintf(text, sizeof text, "%ds", seconds);
    else
        std::snprintf(text, sizeof text, "%dm%02ds", seconds / 60, seconds % 60);
    return text;
}

// The three experience levels map to the seconds that the IRS time control is preset to. Any other
// level gives -1.
std::int32_t irsPresetFor(std::int32_t userExperience) {
    switch (userExperience) {
    case 0:
        return 10;
    case 1:
        return 60;
    case 2:
        return 600;
    default:
        return -1;
    }
}

// Examples: locker 0 with modifier 0 gives modifier 3; locker 0 with modifier 2 keeps 2; locker 2
// sets locker 2 and modifier 0; locker 7 leaves both values unchanged.
void chooseLocker(Values& values, std::int32_t locker) {
    if (locker == 0) {
        values.locker = 0;
        if (values.modifier == 0)
            values.modifier = 3;
    } else if (isLockKey(locker)) {
        values.locker = locker;
        values.modifier = 0;
    }
}

bool modifiersEnabled(std::int32_t locker) {
    // Modifiers are disabled only for lock keys 1 to 3; a locker of 0 or an out-of-range value
    // leaves them usable.
    return !isLockKey(locker);
}

} // namespace prefs
