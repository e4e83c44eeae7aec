#include "common/ui/messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

// The note after the configuration window's Ok: its first line is wider than
// half of the offscreen platform's 800 px screen, where Qt would wrap it.
const QString kNote =
    QStringLiteral("NOTE: Any change made in the configuration window will be taken into account\n"
                   "           only next time the aircraft is loaded in Flight Simulator.");

TEST(MessageBox, KeepsEveryLineOfTheTextWhole) {
    for (const QString& text : {kNote, QStringLiteral("Please select a command first.")}) {
        ui::MessageBox box(ui::MessageIcon::Information, QStringLiteral("WARNING"), text, nullptr);
        box.show();
        QApplication::processEvents();
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(QString(label->text()).replace(QChar::Nbsp, u' '), text);
        const QFontMetrics metrics(label->font());
        const QStringList lines = text.split(QLatin1Char('\n'));
        EXPECT_LT(label->height(), (lines.size() + 1) * metrics.lineSpacing())
            << text.toStdString();
        for (const QString& line : lines)
            EXPECT_GE(label->width(), metrics.horizontalAdvance(line)) << line.toStdString();
        EXPECT_LE(box.width(), box.screen()->availableGeometry().width());
    }
}

TEST(MessageBox, WrapsOnlyALineWiderThanTheScreen) {
    const QString wide = QStringLiteral("word ").repeated(400);
    ui::MessageBox box(ui::MessageIcon::Error, QStringLiteral("ERROR"), wide, nullptr);
    box.show();
    QApplication::processEvents();
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    EXPECT_GT(label->height(), 2 * QFontMetrics(label->font()).lineSpacing());
    EXPECT_LE(box.width(), box.screen()->availableGeometry().width());
}

// Windows names a font of its own for message boxes, which a bare Wine prefix
// lacks: the box is set in the windows' face all the same.
TEST(MessageBox, IsSetInTheWindowsFace) {
    const QFont windows = QApplication::font();
    struct Restore {
        QFont font;
        ~Restore() { QApplication::setFont(font); } // also drops the class fonts
    } restore{windows};
    const QFont serif(QStringLiteral("DejaVu Serif"), 15);
    for (const char* boxClass : {"QMessageBox", "QMessageBoxLabel", "QPushButton"})
        QApplication::setFont(serif, boxClass);
    ui::MessageBox box(ui::MessageIcon::Information, QStringLiteral("NOTE"), kNote, nullptr);
    box.show();
    QApplication::processEvents();
    QLabel* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    QList<QWidget*> texts{label};
    for (QAbstractButton* button : box.buttons())
        texts << button;
    for (const QWidget* text : texts) {
        EXPECT_EQ(text->font().family(), windows.family()) << text->metaObject()->className();
        EXPECT_EQ(text->font().pointSizeF(), windows.pointSizeF());
    }
}

} // namespace
