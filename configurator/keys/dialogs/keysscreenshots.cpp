/*
 * Renders three windows to PNG files in `dir` and returns the paths that were written: the key
 * assignments window, the capture dialog after a simulated Shift+Ctrl+F5 press, and the question
 * asked when a shortcut is already taken. A screenshot that yields no file name is left out of the
 * list.
 */
#include "configurator/keys/dialogs/keysscreenshots.h"

#include "common/ui/messagebox.h"
#include "common/ui/screenshot.h"
#include "configurator/keys/dialogs/keyassigner.h"
#include "configurator/keys/dialogs/keycapturefield.h"
#include "configurator/keys/dialogs/keyconfig.h"
#include "configurator/session/installpaths.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

QStringList saveKeysScreenshots(const QString& dir) {
    // A table of its own: rendering must not change the run's shortcuts.
    keys::CommandTable table;
    QStringList written;

    keys::CKeyConfig config(table, PrefsPath);
    // List index 44 is slot 43 only while every slot before it has a name, because index 0 is the
    // prompt.
    config.control<QComboBox>(keys::CKeyConfig::kCommandList)->setCurrentIndex(44); // slot 43
    if (const QString file = ui::saveScreenshot(config, dir, QStringLiteral("key-assignments"));
        !file.isEmpty())
        written << file;

    keys::CKeyAssigner assigner(table, 43);
    // Sent straight to the capture field, so it goes through the field's own key handling without
    // needing focus.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F5, Qt::ShiftModifier | Qt::ControlModifier);
    QApplication::sendEvent(assigner.captureField(), &press);
    if (const QString file = ui::saveScreenshot(assigner, dir, QStringLiteral("key-assignment"));
        !file.isEmpty())
        written << file;

    // CTRL + I, the INIT key's, chosen for AP1.
    constexpr int kAp1 = 38;
    // Slot 3's shortcut is offered to AP1, so the question names every other slot that holds it.
    const std::int32_t modifier = table.modifier(3), keyCode = table.keyCode(3);
    const keys::DuplicateQuestion question = keys::duplicateShortcutQuestion(
        table, kAp1, modifier, keyCode, table.slotsWithShortcut(modifier, keyCode, kAp1));
    ui::QuestionBox box(question.caption, question.text, question.replace, question.keepBoth,
                        &assigner);
    if (const QString file = ui::saveScreenshot(box, dir, QStringLiteral("key-duplicate-question"));
        !file.isEmpty())
        written << file;
    return written;
}
