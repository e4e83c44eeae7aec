#include "common/ui/screenshot.h"

#include "common/ui/dialogtemplate.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace ui {
namespace {
ScreenshotWatcher* activeScreenshotWatcher = nullptr; // test hook only
} // namespace

ScreenshotWatcher::ScreenshotWatcher(Watch watch)
    : watch_(std::move(watch))
    , previous_(activeScreenshotWatcher) {
    activeScreenshotWatcher = this;
}

ScreenshotWatcher::~ScreenshotWatcher() {
    activeScreenshotWatcher = previous_;
}

QString saveScreenshot(QWidget& window, const QString& dir, const QString& name) {
    // The whole window as its template draws it, whatever the screen.
    if (auto* dialog = qobject_cast<TemplateDialog*>(&window))
        dialog->keepTemplateSize();
    window.ensurePolished();
    window.show(); // lays out and applies styles; offscreen shows nothing
    QApplication::processEvents();
    if (activeScreenshotWatcher)
        activeScreenshotWatcher->watch_(window, name);
    const QPixmap pixmap = window.grab();
    const QString file = QDir(dir).filePath(name + QStringLiteral(".png"));
    const bool saved = pixmap.save(file, "PNG");
    window.hide();
    return saved ? file : QString();
}

} // namespace ui
