#pragma once
// Renders a window to a PNG file without showing it on a screen, so the look
// can be reviewed from files on a machine without a display.

#include <QString>

#include <functional>

class QWidget;

namespace ui {

// Writes `dir`/`name`.png; returns the file written, or an empty string on failure.
QString saveScreenshot(QWidget& window, const QString& dir, const QString& name);

// While one exists, saveScreenshot hands it every window it pictures, laid
// out as pictured, before the picture is taken (innermost wins): a test sees
// every window the pictures show, also the ones added later.
class ScreenshotWatcher {
public:
    using Watch = std::function<void(QWidget& window, const QString& name)>;
    explicit ScreenshotWatcher(Watch watch);
    ~ScreenshotWatcher();
    ScreenshotWatcher(const ScreenshotWatcher&) = delete;
    ScreenshotWatcher& operator=(const ScreenshotWatcher&) = delete;

private:
    friend QString saveScreenshot(QWidget&, const QString&, const QString&);
    Watch watch_;
    ScreenshotWatcher* previous_ = nullptr;
};

} // namespace ui
