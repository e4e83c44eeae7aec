/*
 * Shows a dialog with one picture button per aircraft and a close button with id 2. A click sets
 * the session's CurrentAircraft. A left double-click on a picture also closes the dialog, because
 * eventFilter sends onCommand the button's id and then 2. runAircraftSelector runs it modally and
 * ignores its result: callers read the choice from CurrentAircraft.
 */
#include "configurator/app/aircraftselector.h"

#include "configurator/res/shellart.h"
#include "configurator/session/sessionstate.h"

#include <QMouseEvent>
#include <QPixmap>

namespace {

using ui::Kind;

// The loops address these buttons as kFirstAircraftButton plus an index, so their ids stay
// consecutive and in the same order as the images aircraftImage returns.
constexpr ui::Control kSelectorControls[] = {
    {1008, Kind::RadioPushButton, "A330-200", 4, 7, 206, 41, ui::GroupStart},
    {1009, Kind::RadioPushButton, "A330-300", 4, 52, 206, 41},
    {1010, Kind::RadioPushButton, "A340-300", 4, 97, 206, 41},
    {1011, Kind::RadioPushButton, "A340-600", 4, 142, 206, 41},
    {2, Kind::PushButton, QT_TRANSLATE_NOOP("AircraftSelector", "Select an aircraft..."), 52, 198,
     110, 18},
};
constexpr ui::DialogTemplate kSelectorTemplate{
    QT_TRANSLATE_NOOP("AircraftSelector", "Aircraft Selector"), 214, 230, kSelectorControls,
    "AircraftSelector"};

// Drawn on first use and kept for the rest of the run.
const QImage& aircraftImage(int index) {
    // A function-local static, built once on the first call. index must lie in
    // 0..kAircraftCount-1, because nothing here checks it.
    static const QImage kImages[kAircraftCount] = {
        art::selectorImage(kA330_200), art::selectorImage(kA330_300), art::selectorImage(kA340_300),
        art::selectorImage(kA340_600)};
    return kImages[index];
}

} // namespace

AircraftSelector::AircraftSelector(QWidget* parent)
    : ui::TemplateDialog(kSelectorTemplate, parent) {
    for (int i = 0; i < kAircraftCount; ++i) {
        setImage(kFirstAircraftButton + i, QPixmap::fromImage(aircraftImage(i)));
        // The filter is what routes each picture button's double-click to eventFilter below.
        control(kFirstAircraftButton + i)->installEventFilter(this);
    }
}

bool AircraftSelector::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int id = kFirstAircraftButton; id < kFirstAircraftButton + kAircraftCount; ++id) {
            if (watched == control(id)) {
                // The same order as a click followed by the close button: the aircraft is set
                // before done(2) closes the dialog. Returning true consumes the double-click.
                onCommand(id);
                onCommand(2);
                return true;
            }
        }
    }
    // Any other event goes on to the base dialog unchanged.
    return ui::TemplateDialog::eventFilter(watched, event);
}

void AircraftSelector::onCommand(int id) {
    // The button's offset becomes the aircraft code: the third button sets kFirstAircraft + 2.
    if (id >= kFirstAircraftButton && id < kFirstAircraftButton + kAircraftCount)
        CurrentAircraft = kFirstAircraft + (id - kFirstAircraftButton);
    else if (id == 2)
        done(2);
}

void runAircraftSelector(QWidget* parent) {
    AircraftSelector selector(parent);
    // The exec result is dropped; the choice, or none, is left in CurrentAircraft.
    selector.exec();
}
