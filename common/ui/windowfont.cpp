#include "common/ui/windowfont.h"
#include "common/ui/shippedfonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

namespace ui {

void useShippedFonts() {
    const bool shipped = loadShippedFonts();
    const QFont system = QApplication::font();
    // Only where fonts are shipped: elsewhere a font configuration matches
    // generic names such as "Sans Serif", which no font is called. A family
    // the system names but draws in another face (a bare Wine prefix: the
    // message boxes came out in a serif) is missing too.
    const bool drawn =
        QFontDatabase::hasFamily(system.family()) &&
        QFontInfo(system).family().compare(system.family(), Qt::CaseInsensitive) == 0;
    if (!shipped || drawn)
        return;
    QFont font(QString::fromLatin1(kShippedFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(system.pointSizeF());
    // QApplication's, not QGuiApplication's: it also replaces the fonts the
    // platform gives single classes, such as the message boxes' text.
    QApplication::setFont(font);
}

} // namespace ui
