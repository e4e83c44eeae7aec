/*
 * Builds the key assignments window from a template: a drop-down of the named command slots, a
 * read-only field showing the chosen slot's shortcut, and a button that runs the capture dialog
 * for that slot. Prefs.cfg is read before the shortcuts are loaded, so OK can tell whether another
 * program changed it since. On OK that change must be confirmed and every shortcut saved; only a
 * successful save lets the window close.
 */
#include "configurator/keys/dialogs/keyconfig.h"

#include "common/platform/windows1252.h"
#include "common/ui/messagebox.h"
#include "common/ui/outsidechange.h"
#include "common/ui/writefailure.h"
#include "configurator/keys/dialogs/keyassigner.h"
#include "configurator/keys/keynames.h"
#include "configurator/keys/shortcutstore.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

namespace keys {
namespace {

// Ids 1 and 2 are OK and Cancel; onCommand handles 1 itself before passing it on.
constexpr ui::Control kControls[] = {
    {CKeyConfig::kCommandList, ui::Kind::DropDownList, nullptr, 7, 7, 205, 86},
    {ui::kNoId, ui::Kind::GroupBox, QT_TRANSLATE_NOOP("CKeyConfig", "Key Assignment"), 7, 22, 205,
     73},
    {CKeyConfig::kShortcut, ui::Kind::Edit, "", 26, 40, 166, 14, ui::Centered | ui::ReadOnly},
    {CKeyConfig::kChange, ui::Kind::PushButton,
     QT_TRANSLATE_NOOP("CKeyConfig", "&Change Assignment"), 64, 69, 91, 14},
    {1, ui::Kind::DefaultButton, QT_TRANSLATE_NOOP("CKeyConfig", "OK"), 7, 103, 50, 16},
    {2, ui::Kind::PushButton, QT_TRANSLATE_NOOP("CKeyConfig", "Cancel"), 162, 103, 50, 16},
};
constexpr ui::DialogTemplate kTemplate{QT_TRANSLATE_NOOP("CKeyConfig", "Key Assignments"), 219, 126,
                                       kControls, "CKeyConfig"};

// The template's height of a drop-down list includes its open list; closed,
// it is one line high.
constexpr int kClosedListHeight = 12;

} // namespace

CKeyConfig::CKeyConfig(CommandTable& table, std::string prefsPath, QWidget* parent)
    : ui::TemplateDialog(kTemplate, parent)
    , table_(table)
    , prefsPath_(std::move(prefsPath))
    , runAssigner_([](CKeyAssigner& assigner) { assigner.exec(); }) {
    setObjectName(QStringLiteral("CKeyConfig"));
    auto* list = control<QComboBox>(kCommandList);
    // The template's 86 units are the list open. The widget keeps the open rectangle's position
    // and width but takes the closed height, or its own size hint when that is taller.
    const QRect open = unitsToPixels(7, 7, 205, 86);
    const QRect closed = unitsToPixels(7, 7, 205, kClosedListHeight);
    list->setGeometry(open.x(), open.y(), open.width(),
                      std::max(closed.height(), list->sizeHint().height()));
    // Index 0 is the prompt and carries no slot, so selectedSlot reads it as no selection.
    list->addItem(QCoreApplication::translate("CKeyConfig", "Select a command"));

    read_ = profile::readContent(prefsPath_); // before the shortcuts, so no change goes unseen
    loadShortcuts(table_, prefsPath_);
    // Slots with an empty name are left out, so a list index need not equal a slot number; each
    // item carries its slot as data.
    for (int slot = 0; slot < table_.count(); ++slot) {
        if (!table_.name(slot).empty())
            list->addItem(platform::fromWindows1252(table_.name(slot)), slot);
    }
    list->setCurrentIndex(0);
    // Open, field and list together are as high as the template says.
    const int rowHeight = std::max(1, list->view()->sizeHintForRow(0));
    // The open list shows as many rows as fit in the template's open height below the closed
    // field, and at least one.
    list->setMaxVisibleItems(std::max(1, (open.height() - list->height()) / rowHeight));
    connect(list, &QComboBox::currentIndexChanged, this, [this] { showShortcutOfSelection(); });
}

int CKeyConfig::selectedSlot() const {
    const auto* list = control<QComboBox>(kCommandList);
    // -1 for an empty list and 0 for the prompt both mean that no slot is chosen.
    if (list->currentIndex() <= 0)
        return -1;
    return list->currentData().toInt();
}

void CKeyConfig::showShortcutOfSelection() {
    const int slot = selectedSlot();
    control<QLineEdit>(kShortcut)->setText(
        slot < 0
            ? QString()
            : platform::fromWindows1252(shortcutText(table_.modifier(slot), table_.keyCode(slot))));
}

void CKeyConfig::onCommand(int id) {
    if (id == kChange) {
        const int slot = selectedSlot();
        if (slot < 0) {
            ui::showMessage(
                this, QCoreApplication::translate("CKeyConfig", "Please select a command first."),
                QCoreApplication::translate("CKeyConfig", "ERROR"), ui::MessageIcon::Error);
            return;
        }
        // The field is refreshed from the table after the capture dialog closes, whatever its
        // result, because the assigner stores into the table only on OK.
        CKeyAssigner assigner(table_, slot, this);
        runAssigner_(assigner);
        showShortcutOfSelection();
        return;
    }
    if (id == 1) {
        // Another program's change to the file is overwritten only if the user agrees.
        if (!ui::overwriteOutsideChange(this, prefsPath_, read_))
            return; // stay open; the file keeps the other program's change
        // Kept so saveResult() reports the outcome of the last attempt.
        saveResult_ = saveShortcuts(table_, prefsPath_, read_);
        if (!saveResult_.ok) {
            // Stay open: the assignments are kept, and OK can be tried again.
            ui::reportWriteFailure(
                this, QCoreApplication::translate("CKeyConfig", "key assignments"), saveResult_);
            return;
        }
    }
    // Reached for Cancel and for OK after a successful save, so the base dialog can close.
    ui::TemplateDialog::onCommand(id);
}

} // namespace keys
