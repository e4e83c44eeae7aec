#pragma once
// A preference written by an unprivileged user, for the tests of write faults.
#include "common/profile/profile.h"
#include "tests/support/asuser.h"

#include <string>

namespace testing_support {

inline const std::string kOldPrefs = "; kept\r\n[Common]\r\nUnitSystem=0\r\n";

// 0: refused with a reason; 1: reported success; 2: refused without a reason.
inline int writeAsUnprivileged(const std::string& path) {
    return runAsUnprivileged([&] {
        const auto result = profile::writeString("Common", "UnitSystem", "1", path);
        return result.ok ? 1 : (result.reason.empty() ? 2 : 0);
    });
}

} // namespace testing_support
