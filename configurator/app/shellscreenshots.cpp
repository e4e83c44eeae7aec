/*
 * Renders the main menu, the aircraft selector and the 256-pixel program icon as PNG files in dir,
 * then appends every tool's own screenshot set. The list returned holds only the files actually
 * written, in this order: shell, prefs, keys, load, fuel, simbrief.
 */
#include "configurator/app/shellscreenshots.h"

#include "common/ui/screenshot.h"
#include "configurator/app/aircraftselector.h"
#include "configurator/app/mainmenu.h"
#include "configurator/fuel/dialogs/fuelscreenshots.h"
#include "configurator/keys/dialogs/keysscreenshots.h"
#include "configurator/load/dialogs/loadscreenshots.h"
#include "configurator/prefs/dialogs/prefsscreenshots.h"
#include "configurator/res/shellart.h"
#include "configurator/simbrief/dialogs/simbriefscreenshots.h"

#include <QDir>
#include <QImage>

QStringList saveShellScreenshots(const QString& dir) {
    QStringList written;
    auto keep = [&written](const QString& file) {
        // saveScreenshot gives an empty name when it writes nothing, so such a window adds no
        // entry.
        if (!file.isEmpty())
            written << file;
    };
    CMainMenuDlg menu;
    keep(ui::saveScreenshot(menu, dir, QStringLiteral("main-menu")));
    AircraftSelector selector;
    keep(ui::saveScreenshot(selector, dir, QStringLiteral("aircraft-selector")));
    const QString icon = QDir(dir).filePath(QStringLiteral("program-icon.png"));
    // The icon is listed only when QImage::save reports success.
    if (art::programIcon(256).save(icon, "PNG"))
        written << icon;
    return written;
}

QStringList saveEveryScreenshot(const QString& dir) {
    QStringList written = saveShellScreenshots(dir);
    written << savePrefsScreenshots(dir) << saveKeysScreenshots(dir) << saveLoadScreenshots(dir)
            << saveFuelScreenshots(dir) << simbrief::saveSimbriefScreenshots(dir);
    return written;
}
