// A template with a translation context shows its caption and controls in
// the language of the run, mnemonics and "&&" as they are in English; one
// without keeps its texts as written.

#include "common/ui/dialogtemplate.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

class TemplateTestTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QLatin1String(context) != QLatin1String("TestWindow"))
            return {};
        const QString text = QString::fromUtf8(source);
        if (text == QLatin1String("Window"))
            return QStringLiteral("Fenêtre");
        if (text == QLatin1String("&Cancel"))
            return QStringLiteral("&Annuler");
        if (text == QLatin1String("Cold && Dark"))
            return QStringLiteral("Froid && sombre");
        if (text == QLatin1String("Frame"))
            return QStringLiteral("Cadre");
        return {};
    }
};

constexpr ui::Control kTranslatableControls[] = {
    {1, ui::Kind::GroupBox, QT_TRANSLATE_NOOP("TestWindow", "Frame"), 5, 5, 100, 40},
    {2, ui::Kind::PushButton, QT_TRANSLATE_NOOP("TestWindow", "&Cancel"), 10, 20, 50, 14},
    {3, ui::Kind::Text, QT_TRANSLATE_NOOP("TestWindow", "Cold && Dark"), 10, 50, 80, 10},
    {4, ui::Kind::Text, "Untranslated", 10, 62, 80, 10},
};

TEST(TemplateTranslation, ShowsTheTextsOfItsContextTranslated) {
    TemplateTestTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const ui::TemplateDialog translated(
        ui::DialogTemplate{"Window", 120, 80, kTranslatableControls, "TestWindow"});
    const ui::TemplateDialog asWritten(
        ui::DialogTemplate{"Window", 120, 80, kTranslatableControls});
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(translated.windowTitle(), QStringLiteral("Fenêtre"));
    EXPECT_EQ(translated.control<QGroupBox>(1)->title(), QStringLiteral("Cadre"));
    EXPECT_EQ(translated.control<QPushButton>(2)->text(), QStringLiteral("&Annuler"));
    EXPECT_EQ(translated.control<QLabel>(3)->text(), QStringLiteral("Froid & sombre"));
    EXPECT_EQ(translated.control<QLabel>(4)->text(), QStringLiteral("Untranslated"));

    EXPECT_EQ(asWritten.windowTitle(), QStringLiteral("Window"));
    EXPECT_EQ(asWritten.control<QPushButton>(2)->text(), QStringLiteral("&Cancel"));
    EXPECT_EQ(asWritten.control<QLabel>(3)->text(), QStringLiteral("Cold & Dark"));
}

} // namespace
