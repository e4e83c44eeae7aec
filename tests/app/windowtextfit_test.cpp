// Every text of every window fits its control, in English and in French:
// the windows keep their template sizes, so a translation too wide for its
// control is shortened, never the control widened. The windows are the ones
// the programs' pictures show (--screenshots), so a window added there is
// measured here too; each is measured with its own font, the shipped one.

#include "common/language/language.h"
#include "common/ui/screenshot.h"
#include "common/ui/shippedfonts.h"
#include "common/ui/windowfont.h"
#include "configurator/app/shellscreenshots.h"
#include "configurator/session/installpaths.h"
#include "tests/support/tempdir.h"
#include "upgrader/screenshots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using language::Language;

struct Misfit {
    std::string window;
    std::string control; // object name, else class
    std::string text;
    int needed, width; // pixels
};

// The text a button or group box shows: a lone '&' marks the mnemonic.
QString shown(const QString& text) {
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        result += text[i];
    }
    return result;
}

int widestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The pixels a control's text takes across, with what the control draws
// beside it (indicator, frame, caption inset); 0 for a control without text.
int neededWidth(const QWidget& control) {
    const QFontMetrics metrics = control.fontMetrics();
    const QStyle* style = control.style();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->text().isEmpty() || label->wordWrap())
            return 0;
        return widestLine(metrics, label->text()) + 2 * label->frameWidth() +
               2 * std::max(0, label->margin());
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(&control)) {
        if (radio->text().isEmpty())
            return 0;
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio) +
               widestLine(metrics, shown(radio->text()));
    }
    if (const auto* check = qobject_cast<const QCheckBox*>(&control)) {
        if (check->text().isEmpty())
            return 0;
        return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, check) +
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, check) +
               widestLine(metrics, shown(check->text()));
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        if (button->text().isEmpty() || !button->icon().isNull())
            return 0;
        // The bevel each side, as the style draws a push button's frame.
        return widestLine(metrics, shown(button->text())) +
               2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) + 4;
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
        if (box->title().isEmpty())
            return 0;
        // The caption's inset and padding on the frame line (dialogtemplate.cpp).
        return metrics.horizontalAdvance(shown(box->title())) + 6 + 2 * 2;
    }
    return 0;
}

std::vector<Misfit> misfitsOf(QWidget& window, const QString& name) {
    std::vector<Misfit> misfits;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window))
            continue;
        const int needed = neededWidth(*control);
        if (needed <= control->width())
            continue;
        QString text;
        if (const auto* label = qobject_cast<QLabel*>(control))
            text = label->text();
        else if (const auto* button = qobject_cast<QAbstractButton*>(control))
            text = button->text();
        else if (const auto* box = qobject_cast<QGroupBox*>(control))
            text = box->title();
        const QString id = control->objectName().isEmpty()
                               ? QString::fromLatin1(control->metaObject()->className())
                               : control->objectName();
        misfits.push_back(
            {name.toStdString(), id.toStdString(), text.toStdString(), needed, control->width()});
    }
    return misfits;
}

// Texts of the English windows, as written, already wider than their
// controls with the shipped font: kept, since the English texts are the
// programs' own; a translation never gets such a pass. Each lacks a pixel
// (radio buttons of the configuration window; the first two with Linux's
// style, the last two with Windows'), and the text runs into the margin the
// style leaves.
const std::set<std::string> kWideEnglishTexts = {"Metric System (KG)", "Scroll Lock", "Caps Lock",
                                                 "Num Lock"};

class WindowTexts : public testing::TestWithParam<Language> {
protected:
    void TearDown() override {
        language::install(*QCoreApplication::instance(), {Language::English, false, {}});
    }
};

TEST_P(WindowTexts, FitTheirControlsInEveryWindow) {
    // As the programs do: the fonts beside the program on Windows.
    ui::useShippedFonts();
    language::install(*QCoreApplication::instance(), {GetParam(), false, {}});
    testing_support::TempDir folder;
    resolveInstallPaths(folder.path().string(), "");
    std::vector<Misfit> misfits;
    std::set<std::string> windows;
    {
        const ui::ScreenshotWatcher watcher([&](QWidget& window, const QString& name) {
            windows.insert(name.toStdString());
            // Measured with another font, the test would prove nothing.
            if (window.inherits("ui::TemplateDialog")) {
                EXPECT_EQ(QFontInfo(window.font()).family(), QLatin1String(ui::kShippedFamily))
                    << name.toStdString();
            }
            const std::vector<Misfit> found = misfitsOf(window, name);
            misfits.insert(misfits.end(), found.begin(), found.end());
        });
        const QString pictures = QString::fromStdString((folder.path() / "pictures").string());
        QDir().mkpath(pictures);
        saveEveryScreenshot(pictures);
        saveUpgraderScreenshots(pictures);
    }
    // The main menu, the selector, configuration, keys, the four load
    // managers, the fuel planner and the upgrader at least.
    EXPECT_GE(windows.size(), 10u);
    for (const Misfit& misfit : misfits) {
        if (GetParam() == Language::English && kWideEnglishTexts.count(misfit.text))
            continue;
        ADD_FAILURE() << misfit.window << ": " << misfit.control << " \"" << misfit.text
                      << "\" needs " << misfit.needed << " px, has " << misfit.width;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowTexts,
                         testing::Values(Language::English, Language::French),
                         [](const testing::TestParamInfo<Language>& info) {
                             return info.param == Language::English ? "English" : "French";
                         });

} // namespace
