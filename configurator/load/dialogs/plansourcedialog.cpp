/*
 * Builds the small window that asks where a flight plan comes from. A fixed control template lays
 * out the text and buttons, the caller decides whether fetching is enabled, and a press on either
 * source button records the choice and closes the window with 1.
 */
#include "configurator/load/dialogs/plansourcedialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

using ui::Kind;

// Positions and sizes are in template units. The Cancel button carries id 2, which onCommand
// leaves to the base class.
constexpr ui::Control kControls[] = {
    {ui::kNoId, Kind::Text,
     QT_TRANSLATE_NOOP("PlanSourceDialog",
                       "Load the passengers and cargo of a SimBrief flight plan (OFP) into the "
                       "aircraft."),
     7, 7, 186, 18},
    {PlanSourceDialog::kFetch, Kind::PushButton,
     QT_TRANSLATE_NOOP("PlanSourceDialog", "&Fetch from SimBrief"), 7, 30, 90, 14},
    {PlanSourceDialog::kFetchNote, Kind::Text, "", 102, 33, 91, 10},
    {PlanSourceDialog::kOpenFile, Kind::DefaultButton,
     QT_TRANSLATE_NOOP("PlanSourceDialog", "&Open a file..."), 7, 48, 90, 14},
    {2, Kind::PushButton, QT_TRANSLATE_NOOP("PlanSourceDialog", "Cancel"), 143, 70, 50, 14},
};

constexpr ui::DialogTemplate kTemplate{QT_TRANSLATE_NOOP("PlanSourceDialog", "From Flight Plan"),
                                       200, 91, kControls, "PlanSourceDialog"};

} // namespace

PlanSourceDialog::PlanSourceDialog(bool canFetch, QWidget* parent)
    : ui::TemplateDialog(kTemplate, parent) {
    setObjectName(QStringLiteral("PlanSourceDialog"));
    // Wrapping lets the long first line fit its 186-unit width over two rows.
    for (QLabel* label : findChildren<QLabel*>())
        label->setWordWrap(true);
    control(kFetch)->setEnabled(canFetch);
    // The note stays empty when fetching is possible and explains the disabled button otherwise.
    control<QLabel>(kFetchNote)
        ->setText(canFetch ? QString()
                           : QCoreApplication::translate("PlanSourceDialog",
                                                         "not available in this version"));
    // Open a file is the default button and gets focus, so Enter opens a file even when fetching
    // is enabled.
    control<QPushButton>(kOpenFile)->setFocus();
}

void PlanSourceDialog::onCommand(int id) {
    if (id == kFetch || id == kOpenFile) {
        // chosen_ is set before done(1) so the caller can read it once exec returns 1; every other
        // id, including Cancel, goes to the base class.
        chosen_ = id == kFetch ? PlanSource::Fetch : PlanSource::File;
        done(1);
        return;
    }
    ui::TemplateDialog::onCommand(id);
}
