#pragma once
// The boxes of a SimBrief fetch rendered to PNG files for review.

#include <QString>
#include <QStringList>

namespace simbrief {

// Returns the files written into `dir`.
QStringList saveSimbriefScreenshots(const QString& dir);

} // namespace simbrief
