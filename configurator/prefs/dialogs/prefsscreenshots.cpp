/*
 * Passes a freshly built configuration window to ui::saveScreenshot under the name "configuration"
 * and returns a list holding the path it gave back, or an empty list when that path is empty.
 */
#include "configurator/prefs/dialogs/prefsscreenshots.h"

#include "common/ui/screenshot.h"
#include "configurator/prefs/dialogs/configurationdialog.h"

QStringList savePrefsScreenshots(const QString& dir) {
    QStringList written;
    ConfigurationDialog dialog;
    const QString file = ui::saveScreenshot(dialog, dir, QStringLiteral("configuration"));
    if (!file.isEmpty())
        written << file;
    return written;
}
