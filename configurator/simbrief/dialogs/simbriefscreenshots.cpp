#include "configurator/simbrief/dialogs/simbriefscreenshots.h"

#include "common/ui/screenshot.h"
#include "configurator/simbrief/dialogs/fetchprogress.h"
#include "configurator/simbrief/dialogs/pilotbox.h"

namespace simbrief {

QStringList saveSimbriefScreenshots(const QString& dir) {
    QStringList written;
    PilotBox box(QStringLiteral("vlrpilot"));
    written << ui::saveScreenshot(box, dir, QStringLiteral("simbrief-user"));
    FetchProgress progress(QStringLiteral("vlrpilot"), QStringLiteral("www.simbrief.com"));
    written << ui::saveScreenshot(progress, dir, QStringLiteral("simbrief-fetch-progress"));
    written.removeAll(QString());
    return written;
}

} // namespace simbrief
