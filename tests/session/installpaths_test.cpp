/*
 * Checks that resolveInstallPaths fills the global buffers InstallFolder and PrefsPath. It takes
 * the folder from a stored executable path, or else from the working directory plus "\..\..". The
 * stored value is used exactly as given: no trailing backslash is trimmed and an empty value is
 * kept. In every case, PrefsPath is InstallFolder followed by "\Korvanta\Volaro\Prefs.cfg". A
 * working directory that is too long falls back to the relative form ".\..\..". The host tests set
 * the value through environment variables held by ScopedEnv.
 */
#include "configurator/session/installpaths.h"
#include "tests/support/scopedenv.h"

#include <gtest/gtest.h>

using testing_support::ScopedEnv;

namespace {

// An exePath of nullopt means there is no stored value, so workingDirectory is used. Otherwise
// workingDirectory is ignored.
struct PathCase {
    const char* name;
    std::optional<std::string> exePath;
    std::string workingDirectory;
    std::string installFolder;
    std::string prefsPath;
};

// This lets gtest print a case by its name in failure messages instead of dumping its bytes.
void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

// At the boundary, 493 'w' characters plus "\..\.." make a 499-character folder, which is kept.
// 494 characters make 500, and the case expects ".\..\.." instead.
const PathCase kCases[] = {
    {"registryValueUsedAsStored", "C:\\Games\\FS9", "C:\\x", "C:\\Games\\FS9",
     "C:\\Games\\FS9\\Korvanta\\Volaro\\Prefs.cfg"},
    {"trailingBackslashGivesTwo", "C:\\FS9\\", "C:\\x", "C:\\FS9\\",
     "C:\\FS9\\\\Korvanta\\Volaro\\Prefs.cfg"},
    {"emptyValueIsNotAFailure", "", "C:\\x", "", "\\Korvanta\\Volaro\\Prefs.cfg"},
    {"noValueFallsBackToWorkingDirectory", std::nullopt, "D:\\Sim\\Korvanta\\Volaro",
     "D:\\Sim\\Korvanta\\Volaro\\..\\..",
     "D:\\Sim\\Korvanta\\Volaro\\..\\..\\Korvanta\\Volaro\\Prefs.cfg"},
    {"longestWorkingDirectoryThatFits", std::nullopt, std::string(493, 'w'),
     std::string(493, 'w') + "\\..\\..",
     std::string(493, 'w') + "\\..\\..\\Korvanta\\Volaro\\Prefs.cfg"},
    {"tooLongWorkingDirectoryUsesRelativeForm", std::nullopt, std::string(494, 'w'), ".\\..\\..",
     ".\\..\\..\\Korvanta\\Volaro\\Prefs.cfg"},
};

class ResolveInstallPaths : public testing::TestWithParam<PathCase> {};

TEST_P(ResolveInstallPaths, FillsBothBuffers) {
    const PathCase& c = GetParam();
    // Each case overwrites both global buffers, so the cases do not depend on their order.
    resolveInstallPaths(c.exePath, c.workingDirectory);
    EXPECT_EQ(std::string(InstallFolder), c.installFolder);
    EXPECT_EQ(std::string(PrefsPath), c.prefsPath);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResolveInstallPaths, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A stored value of 500 characters or more does not fit: the read fails and
// the working directory is used.
TEST(ResolveInstallPathsFromHost, OverlongValueFallsBackToWorkingDirectory) {
    const ScopedEnv env(platform::kFsRootEnv, std::string(500, 'r'));
    const ScopedEnv prefix("WINEPREFIX", "/nonexistent");
    resolveInstallPaths(platform::ExePathSource{});
    EXPECT_EQ(std::string(InstallFolder), platform::currentDirectory() + "\\..\\..");
}

// The environment value is used even when it is a POSIX path: the Windows-style suffix is appended
// to "/srv/fs9" unchanged.
TEST(ResolveInstallPathsFromHost, EnvironmentValueUsed) {
    const ScopedEnv env(platform::kFsRootEnv, "/srv/fs9");
    resolveInstallPaths(platform::ExePathSource{});
    EXPECT_EQ(std::string(PrefsPath), "/srv/fs9\\Korvanta\\Volaro\\Prefs.cfg");
}

} // namespace
