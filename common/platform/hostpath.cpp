/*
 * Maps Windows path text to its host path, then to a Qt string or 8-bit path text for messages.
 */
#include "common/platform/hostpath.h"

namespace platform {

QString displayPath(std::string_view windowsPath) {
    return qtPath(hostPath(windowsPath));
}

std::string displayPathText(std::string_view windowsPath) {
    return pathText(displayPath(windowsPath));
}

} // namespace platform
