/*
 * Builds the main menu from a template, gives its four image buttons their pictures and sends each
 * button to a flow that calls into MenuTools, which tests can replace. The load manager and fuel
 * planner flows keep running the selector until CurrentAircraft is set, ask a load manager tool
 * whether the aircraft is installed, and reset CurrentAircraft to kNoAircraft at the end. A
 * successful load-manager save copies LastZfw into AircraftZfw, and the fuel planner later starts
 * its flight from that figure.
 */
#include "configurator/app/mainmenu.h"

#include "common/ui/messagebox.h"
#include "common/ui/writefailure.h"
#include "configurator/app/aircraftselector.h"
#include "configurator/app/fuelplannertool.h"
#include "configurator/keys/dialogs/keyassignmentstool.h"
#include "configurator/prefs/dialogs/configurationdialog.h"
#include "configurator/res/shellart.h"
#include "configurator/session/sessionstate.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>

namespace {

using ui::Kind;

// The fourth button's text repeats "Fuel Planner"; its image says Key Config.
constexpr ui::Control kControls[] = {
    {CMainMenuDlg::kConfiguration, Kind::BitmapButton,
     QT_TRANSLATE_NOOP("CMainMenuDlg", "Aircraft Configuration"), 8, 8, 303, 46},
    {CMainMenuDlg::kLoadManager, Kind::BitmapButton,
     QT_TRANSLATE_NOOP("CMainMenuDlg", "Load Manager"), 8, 57, 303, 46},
    {CMainMenuDlg::kFuelPlanner, Kind::BitmapButton,
     QT_TRANSLATE_NOOP("CMainMenuDlg", "Fuel Planner"), 8, 106, 303, 46},
    {CMainMenuDlg::kKeys, Kind::BitmapButton, QT_TRANSLATE_NOOP("CMainMenuDlg", "Fuel Planner"), 8,
     155, 303, 46},
    {2, Kind::PushButton, QT_TRANSLATE_NOOP("CMainMenuDlg", "Exit"), 261, 208, 50, 14},
};
// The constructor sets images on kConfiguration + 0..3, so the four button ids stay consecutive
// and in the order of menuImage.
constexpr ui::DialogTemplate kTemplate{QT_TRANSLATE_NOOP("CMainMenuDlg", "Volaro Config Volume 2"),
                                       319, 227, kControls, "CMainMenuDlg"};

const QImage& menuImage(int index) {
    // A function-local static, built once on the first call; index 0..3 goes unchecked.
    static const QImage kImages[] = {art::menuButtonImage(art::MenuTool::Configuration),
                                     art::menuButtonImage(art::MenuTool::LoadManager),
                                     art::menuButtonImage(art::MenuTool::FuelPlanner),
                                     art::menuButtonImage(art::MenuTool::KeyConfig)};
    return kImages[index];
}

} // namespace

QIcon configuratorIcon() {
    QIcon icon;
    // One pixmap for each listed size, so the window system can pick the closest one.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(art::programIcon(size)));
    return icon;
}

MenuTools standardTools() {
    // Aggregate initialisation follows the member order of MenuTools, so these entries must stay
    // in the same order as its fields.
    return MenuTools{
        &runConfiguration,
        &runAircraftSelector,
        [](int code) { return createLoadManagerTool(code); },
        &runFuelPlanner,
        &runKeyAssignments,
    };
}

CMainMenuDlg::CMainMenuDlg(MenuTools tools, QWidget* parent)
    : ui::TemplateDialog(kTemplate, parent)
    , tools_(std::move(tools)) {
    setWindowIcon(configuratorIcon());
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    for (int i = 0; i < 4; ++i)
        setImage(kConfiguration + i, QPixmap::fromImage(menuImage(i)));
    // Say what the image says, not the template's repeated text.
    control(kKeys)->setAccessibleName(QCoreApplication::translate("CMainMenuDlg", "Key Config"));
}

void CMainMenuDlg::onCommand(int id) {
    switch (id) {
    case kConfiguration:
        configurationFlow();
        break;
    case kLoadManager:
        loadManagerFlow();
        break;
    case kFuelPlanner:
        fuelPlannerFlow();
        break;
    case kKeys:
        tools_.keyAssignments(this);
        break;
    case 2:
        // Id 2 is the Exit button; done(2) closes the menu.
        done(2);
        break;
    default:
        break;
    }
}

void CMainMenuDlg::configurationFlow() {
    // Only an Ok from the configuration tool, which returns 1, shows the note; any other result
    // returns silently.
    if (tools_.configuration(this) != 1)
        return;
    ui::showMessage(
        this,
        QCoreApplication::translate(
            "CMainMenuDlg", "NOTE: Any change made in the configuration window will be taken "
                            "into account\n           only next time the aircraft is loaded "
                            "in Flight Simulator."),
        QCoreApplication::translate("CMainMenuDlg", "WARNING"), ui::MessageIcon::Information);
}

void CMainMenuDlg::chooseAircraft() {
    // The user leaves the selector only with an aircraft chosen.
    while (CurrentAircraft == kNoAircraft)
        tools_.selectAircraft(this);
}

void CMainMenuDlg::showNotInstalled() {
    ui::showMessage(this,
                    QCoreApplication::translate(
                        "CMainMenuDlg", "Sorry, this aircraft is not installed on your system"),
                    QCoreApplication::translate("CMainMenuDlg", "ERROR"),
                    ui::MessageIcon::Exclamation);
}

void CMainMenuDlg::loadManagerFlow() {
    chooseAircraft();
    // The code is copied here because CurrentAircraft is reset at the end of the flow.
    const std::int32_t code = CurrentAircraft;
    std::unique_ptr<LoadManagerTool> tool = tools_.loadManager(code);
    if (tool && tool->isInstalled()) {
        const int result = tool->exec(this);
        if (result == 1)
            lastSave_ = tool->save();
        // The tool is destroyed before any message box opens.
        tool.reset();
        if (result == 1 && !lastSave_.ok) {
            // The aircraft will load with its old payload: nothing to hand on.
            ui::reportWriteFailure(this, QCoreApplication::translate("CMainMenuDlg", "new payload"),
                                   lastSave_);
        } else if (result == 1) {
            // The range check keeps the AircraftZfw index valid. The copied LastZfw is what
            // sessionFlight reads as the planner's starting ZFW.
            if (code >= kFirstAircraft && code < kFirstAircraft + kAircraftCount)
                AircraftZfw[code - kFirstAircraft] = LastZfw;
            ui::showMessage(
                this,
                QCoreApplication::translate("CMainMenuDlg",
                                            "The new payload has been saved in the aircraft file "
                                            "(aircraft.cfg).\nIt will be taken into account next "
                                            "time the aircraft is loaded in FS."),
                QCoreApplication::translate("CMainMenuDlg", "WARNING"),
                ui::MessageIcon::Information);
        }
    } else {
        // Both a null tool and an aircraft that is not installed end here.
        tool.reset();
        showNotInstalled();
    }
    // The reset makes the next aircraft flow ask for an aircraft again.
    CurrentAircraft = kNoAircraft;
}

void CMainMenuDlg::fuelPlannerFlow() {
    chooseAircraft();
    bool installed = false;
    {
        // The tool is built only to ask isInstalled, and it is destroyed at the end of this block,
        // before the planner opens.
        const std::unique_ptr<LoadManagerTool> tool = tools_.loadManager(CurrentAircraft);
        installed = tool && tool->isInstalled();
    }
    if (installed)
        tools_.fuelPlanner(this);
    else
        showNotInstalled();
    CurrentAircraft = kNoAircraft;
}
