#include "common/ui/windowfont.h"
#include "common/ui/shippedfonts.h"

#include <QApplication>
#include <QFontDatabase>

namespace ui {

void useShippedFonts() {
    const bool shipped = loadShippedFonts();
    const QFont system = QApplication::font();
    // Only where fonts are shipped: elsewhere a font configuration matches
    // generic names such as "Sans Serif", which no font is called.
    if (!shipped || QFontDatabase::hasFamily(system.family()))
        return;
    QFont font(QString::fromLatin1(kShippedFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(system.pointSizeF());
    // QApplication's, not QGuiApplication's: it also replaces the fonts the
    // platform gives single classes, such as the message boxes' text.
    QApplication::setFont(font);
}

} // namespace ui
