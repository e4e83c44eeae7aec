#include "configurator/cli/backuptext.h"
#include "common/backup/backupstore.h"

#include <QCoreApplication>
#include <QDir>

namespace backup_text {

QString shownTime(const QDateTime& time) {
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QStringLiteral(" UTC");
}

QString native(const QString& path) {
    return QDir::toNativeSeparators(backup::spelledAsOnDisk(path));
}

QString bytes(qint64 size) {
    return size == 1 ? QCoreApplication::translate("cli", "1 byte")
                     : QCoreApplication::translate("cli", "%1 bytes").arg(size);
}

} // namespace backup_text
