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
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    // A page has no pixels to hint to. Unhinted, Windows draws each face from
    // its own font file, by which the PDF writer tells faces apart; hinted, it
    // may name a family's faces alike, and a sheet came out in the face drawn
    // first only.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace ui
