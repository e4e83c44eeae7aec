/*
 * Opens the key assignments dialog modally on the shared command table and the Prefs path.
 */
#include "configurator/keys/dialogs/keyassignmentstool.h"

#include "configurator/keys/dialogs/keyconfig.h"
#include "configurator/session/installpaths.h"

void runKeyAssignments(QWidget* parent) {
    keys::CKeyConfig dialog(keys::commandTable(), PrefsPath, parent);
    dialog.exec();
}
