#pragma once
// The SimBrief user name or pilot ID, remembered per user in the tools' own
// settings (QSettings: the registry on Windows, ~/.config/Volaro on Linux),
// never in the simulator's files.

#include <QString>

class QSettings;

namespace simbrief {

// Empty when none was remembered.
QString rememberedPilot(const QSettings& settings);
// False when the settings cannot be written (the user is told, the fetch goes on).
bool rememberPilot(QSettings& settings, const QString& pilot);

} // namespace simbrief
