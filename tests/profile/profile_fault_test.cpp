// Writes that cannot be done: the caller is told why, the old file stays
// whole, and nothing else is touched.
#include "common/profile/profile.h"
#include "tests/profile/unprivilegedwrite.h"
#include "tests/support/asuser.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

using testing_support::entriesIn;
using testing_support::kOldPrefs;
using testing_support::readFile;
using testing_support::runAsUnprivileged;
using testing_support::TempDir;
using testing_support::writeAsUnprivileged;
using testing_support::writeFile;

namespace {

// The folder gets every permission, so only the file's 0444 mode can stop the unprivileged write.
TEST(WriteFault, ReadOnlyFileIsReportedAndKept) {
    TempDir dir;
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    writeFile(dir.path() / "Prefs.cfg", kOldPrefs);
    std::filesystem::permissions(dir.path() / "Prefs.cfg", std::filesystem::perms(0444));
    EXPECT_EQ(writeAsUnprivileged(dir.file("Prefs.cfg")), 0);
    EXPECT_EQ(readFile(dir.path() / "Prefs.cfg"), kOldPrefs);
    // A count of one means the refusal left no temporary file in the folder.
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

// A 300-character name is longer than the 255-character name limit of common file systems, so the
// write must fail before any file is made.
TEST(WriteFault, PathTooLongIsReported) {
    TempDir dir;
    const std::string longName(300, 'n');
    const auto result = profile::writeString("Common", "A", "1", dir.file(longName));
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.reason.empty());
    // Zero entries means the failed write created nothing in the empty folder.
    EXPECT_EQ(entriesIn(dir.path()), 0u);
}

} // namespace
