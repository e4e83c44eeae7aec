#include "common/ui/shippedfonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

namespace ui {

bool loadShippedFonts() {
    static const bool shipped = [] {
        bool any = false;
        const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
        for (const QString& file : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files))
            any |= QFontDatabase::addApplicationFont(folder.filePath(file)) >= 0;
        return any;
    }();
    return shipped;
}

QFont documentFont(int points, bool bold) {
    loadShippedFonts();
    const QString family = QString::fromLatin1(kShippedFamily);
    QFont font = QFontDatabase::hasFamily(family) ? QFont(family) : QGuiApplication::font();
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

} // namespace ui
