// Permission bits on POSIX: a folder that refuses new files, a file that can
// be written but not read, and modes that survive a replacement.
#include "common/profile/profile.h"
#include "tests/profile/unprivilegedwrite.h"
#include "tests/support/asuser.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using testing_support::entriesIn;
using testing_support::kOldPrefs;
using testing_support::readFile;
using testing_support::runAsUnprivileged;
using testing_support::TempDir;
using testing_support::writeAsUnprivileged;
using testing_support::writeFile;

namespace {

// The file's own mode (0666) would allow writing, but the folder's mode (0555) allows no new entry
// in it, and the write is still expected to be refused with a reason (0) and leave the old text.
TEST(WriteFault, ReadOnlyFolderIsReportedAndKept) {
    TempDir dir;
    writeFile(dir.path() / "Prefs.cfg", kOldPrefs);
    ::chmod(dir.file("Prefs.cfg").c_str(), 0666);
    ::chmod(dir.path().c_str(), 0555);
    EXPECT_EQ(writeAsUnprivileged(dir.file("Prefs.cfg")), 0);
    EXPECT_EQ(readFile(dir.path() / "Prefs.cfg"), kOldPrefs);
    // One entry means the refused write left no extra file beside Prefs.cfg.
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

// Here the folder is fully open but the file is write-only (0222), and the write is still expected
// to be refused with a reason.
TEST(WriteFault, UnreadableFileIsNeverReplaced) {
    TempDir dir;
    ::chmod(dir.path().c_str(), 0777);
    writeFile(dir.path() / "Prefs.cfg", kOldPrefs);
    ::chmod(dir.file("Prefs.cfg").c_str(), 0222);
    EXPECT_EQ(writeAsUnprivileged(dir.file("Prefs.cfg")), 0);
    ::chmod(dir.file("Prefs.cfg").c_str(), 0644);
    // The mode is set back to 0644 first, because readFile could not read a 0222 file.
    EXPECT_EQ(readFile(dir.path() / "Prefs.cfg"), kOldPrefs);
}

// The file is set to 0640 first, so a replaced file carrying the umask's default mode would fail
// this test.
TEST(WriteString, KeepsPermissionsOfTheOldFile) {
    TempDir dir;
    writeFile(dir.path() / "p.cfg", "[W]\nk=1\n");
    ::chmod(dir.file("p.cfg").c_str(), 0640);
    ASSERT_TRUE(profile::writeString("W", "k", "2", dir.file("p.cfg")));
    struct stat info;
    ASSERT_EQ(::stat(dir.file("p.cfg").c_str(), &info), 0);
    // Masking with 0777 drops the file-type, setuid, setgid and sticky bits, so only the
    // permission bits are compared.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

} // namespace
