#include "configurator/simbrief/pilotsetting.h"

#include "configurator/simbrief/fetchaddress.h"

#include <QSettings>

namespace simbrief {

namespace {
const QString kPilotKey = QStringLiteral("SimBrief/pilot");
}

QString rememberedPilot(const QSettings& settings) {
    return cleanPilot(settings.value(kPilotKey).toString());
}

bool rememberPilot(QSettings& settings, const QString& pilot) {
    settings.setValue(kPilotKey, cleanPilot(pilot));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace simbrief
