/*
 * Runs the configuration dialog, which edits prefs::Working, the shared preference values, and
 * writes them to the preferences file on Ok. The window is built from a table of controls with
 * their positions; the constructor records the file's current content in read_, loads and shows
 * the values, and only then connects the two trackbars, so setting them by code does not count as
 * user movement. onCommand receives a control's id, stores the choice in Working, presets the IRS
 * time from the experience level and enables the modifier buttons according to the lock key. Ok
 * checks whether another program changed the file since read_ before writing; Cancel closes with 2
 * without writing.
 */
#include "configurator/prefs/dialogs/configurationdialog.h"

#include "common/ui/messagebox.h"
#include "common/ui/outsidechange.h"
#include "common/ui/writefailure.h"
#include "configurator/prefs/preferences.h"
#include "configurator/res/shellart.h"
#include "configurator/session/installpaths.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSlider>

namespace {

using ui::Kind;

// Within each radio group the ids are consecutive in the order of the stored values, which the
// arithmetic in showValues and onCommand relies on: kMetric + 1 is kImperial, kShift..kWindows run
// 1013..1016, and kScrollLock..kNumLock run 1017..1019 with kNoLock apart at 1020.
enum Id {
    kOk = 1,
    kCancel = 2,
    kVolumeTrackbar = 1003,
    kMetric = 1004,
    kImperial = 1005,
    kVolumeLabel = 1006,
    kBeginner = 1007,
    kIntermediate = 1008,
    kExpert = 1009,
    kShift = 1013,
    kControl = 1014,
    kControlShift = 1015,
    kWindows = 1016,
    kScrollLock = 1017,
    kCapsLock = 1018,
    kNumLock = 1019,
    kNoLock = 1020,
    kIrsLabel = 1021,
    kColdAndDark = 1022,
    kStandardPushback = 1023,
    kPpuPushback = 1024,
    kIrsTrackbar = 1025,
    kAutoPause = 1026,
    kFsuipc = 1027,
    kFmgcSaveMode = 1028, // no control in the window
    kBanner = 2000,       // no id in the template; ours to reach the image
};

// "None" leads the lock key group in tab order, so it carries GroupStart.
constexpr ui::Control kControls[] = {
    {kBanner, Kind::Bitmap, "", 7, 7, 425, 62},
    {1010, Kind::GroupBox, QT_TRANSLATE_NOOP("ConfigurationDialog", "User Experience (Realism)"), 7,
     82, 211, 52},
    {kBeginner, Kind::RadioButton, QT_TRANSLATE_NOOP("ConfigurationDialog", "Beginner"), 19, 93, 44,
     10, ui::GroupStart},
    {kIntermediate, Kind::RadioButton, QT_TRANSLATE_NOOP("ConfigurationDialog", "Intermediate"), 19,
     106, 57, 10},
    {kExpert, Kind::RadioButton, QT_TRANSLATE_NOOP("ConfigurationDialog", "Expert"), 19, 119, 37,
     10},
    {ui::kNoId, Kind::GroupBox, QT_TRANSLATE_NOOP("ConfigurationDialog", "IRS Alignment Time"), 7,
     136, 211, 31},
    {kIrsTrackbar, Kind::Trackbar, "", 15, 148, 139, 15},
    {kIrsLabel, Kind::Text, "Static", 164, 148, 45, 13, ui::Centered | ui::Border},
    {1011, Kind::GroupBox, QT_TRANSLATE_NOOP("ConfigurationDialog", "Unit System"), 7, 170, 211,
     31},
    {kMetric, Kind::RadioButton, QT_TRANSLATE_NOOP("ConfigurationDialog", "Metric System (KG)"), 19,
     182, 77, 10, ui::GroupStart},
    {kImperial, Kind::RadioButton,
     QT_TRANSLATE_NOOP("ConfigurationDialog", "Imperial System (Lbs)"), 112, 182, 85, 10},
    {ui::kNoId, Kind::GroupBox, QT_TRANSLATE_NOOP("ConfigurationDialog", "Panel Sound Volume"), 7,
     204, 211, 31},
    {kVolumeTrackbar, Kind::Trackbar, "", 15, 217, 139, 15},
    {kVolumeLabel, Kind::Text, "Static", 163, 217, 45, 13, ui::Centered | ui::Border},
    {ui::kNoId, Kind::GroupBox, QT_TRANSLATE_NOOP("ConfigurationDialog", "Network Flight"), 7, 238,
     211, 31},
    {kFsuipc, Kind::CheckBox,
     QT_TRANSLATE_NOOP("ConfigurationDialog", "Use FSUIPC for Squawk Box 3 support"), 32, 251, 147,
     10},
    {1012, Kind::GroupBox, QT_TRANSLATE_NOOP("ConfigurationDialog", "MCDU Keyboard Input"), 248, 82,
     184, 86},
    {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("ConfigurationDialog", "Key Modifiers"), 266, 94, 57,
     10},
    {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("ConfigurationDialog", "Key Locks"), 351, 95, 57, 10},
    {kShift, Kind::RadioButton, QT_TRANSLATE_NOOP("ConfigurationDialog", "Shift"), 272, 110, 31, 10,
     ui::GroupStart},
    {kControl, Kind::RadioButton, QT_TRANSLATE_NOOP("ConfigurationDialog", "Control"), 272, 124, 39,
     10},
    {kControlShift, Kind::RadioButton, QT_TRANSLATE_NOOP("ConfigurationDialog", "Control-Shift"),
     272, 138, 57, 10},
    {kWindows, Kind::RadioButton, QT_TRANSLATE_NOOP("ConfigurationDialog", "Windows"), 272, 152, 45,
     10},
    {kNoLock, Kind::RadioButton, QT_TRANSLATE_NOOP("ConfigurationDialog", "None"), 357, 110, 33, 10,
     ui::GroupStart},
    {kScrollLock, Kind::RadioButton, QT_TRANSLATE_NOOP("ConfigurationDialog", "Scroll Lock"), 357,
     124, 49, 10},
    {kCapsLock, Kind::RadioButton, QT_TRANSLATE_NOOP("ConfigurationDialog", "Caps Lock"), 357, 138,
     48, 10},
    {kNumLock, Kind::RadioButton, QT_TRANSLATE_NOOP("ConfigurationDialog", "Num Lock"), 357, 152,
     46, 10},
    {ui::kNoId, Kind::GroupBox, QT_TRANSLATE_NOOP("ConfigurationDialog", "Startup"), 249, 170, 184,
     31},
    {kColdAndDark, Kind::PushButton, QT_TRANSLATE_NOOP("ConfigurationDialog", "Cold && Dark"), 289,
     182, 108, 14},
    {ui::kNoId, Kind::GroupBox, QT_TRANSLATE_NOOP("ConfigurationDialog", "Pushback"), 250, 204, 183,
     31},
    {kStandardPushback, Kind::RadioButton, QT_TRANSLATE_NOOP("ConfigurationDialog", "Standard"),
     274, 217, 45, 10, ui::GroupStart},
    {kPpuPushback, Kind::RadioButton, QT_TRANSLATE_NOOP("ConfigurationDialog", "PPU"), 358, 217, 29,
     10},
    {ui::kNoId, Kind::GroupBox, QT_TRANSLATE_NOOP("ConfigurationDialog", "Auto-Pause"), 249, 238,
     183, 31},
    {kAutoPause, Kind::CheckBox,
     QT_TRANSLATE_NOOP("ConfigurationDialog", "Pause 20 NM before Top of Descent"), 274, 251, 133,
     10},
    {kOk, Kind::DefaultButton, QT_TRANSLATE_NOOP("ConfigurationDialog", "Ok"), 322, 272, 50, 14},
    {kCancel, Kind::PushButton, QT_TRANSLATE_NOOP("ConfigurationDialog", "Cancel"), 382, 272, 50,
     14},
};
// The window's title, its size of 439 by 293, the control table, and the name the dialog is known
// by.
constexpr ui::DialogTemplate kTemplate{QT_TRANSLATE_NOOP("ConfigurationDialog", "Configuration"),
                                       439, 293, kControls, "ConfigurationDialog"};

// The buttons whose enabled state follows the chosen lock key, through enableModifiers.
constexpr int kModifierButtons[] = {kShift, kControl, kControlShift, kWindows};

// Values the labels were last drawn for; 99999 forces the first drawing.
std::int32_t lastIrsTimeDrawn = 99999;
// These live at file scope, shared by every dialog opened in the run; showValues resets both, so
// each new dialog starts from its own values.
std::int32_t lastVolumeDrawn = 99999;

} // namespace

ConfigurationDialog::ConfigurationDialog(QWidget* parent)
    : ui::TemplateDialog(kTemplate, parent) {
    setImage(kBanner, QPixmap::fromImage(art::configurationBanner()));
    read_ = profile::readContent(PrefsPath); // before the values, so no change goes unseen
    prefs::getAll();
    showValues();
    // Connected after the values are shown, so that only the user's actions
    // count as scrolling. An action at a trackbar's end moves nothing but
    // still counts, as does releasing the thumb.
    for (int id : {kVolumeTrackbar, kIrsTrackbar}) {
        // The three signals together cover a drag, a click or key press on the track, and the
        // thumb's release.
        auto* trackbar = control<QSlider>(id);
        connect(trackbar, &QSlider::valueChanged, this, [this] { updateLabels(); });
        connect(trackbar, &QSlider::actionTriggered, this, [this] { updateLabels(); });
        connect(trackbar, &QSlider::sliderReleased, this, [this] { updateLabels(); });
    }
}

void ConfigurationDialog::showValues() {
    using prefs::rangeOf;
    using prefs::Values;
    Values& v = prefs::Working;
    // A value outside its range checks no button of its group.
    if (rangeOf(&Values::unitSystem).contains(v.unitSystem))
        setChecked(kMetric + v.unitSystem, true);
    // Any nonzero pushbackType shows as PPU; only 0 shows Standard.
    setChecked(v.pushbackType != 0 ? kPpuPushback : kStandardPushback, true);
    if (rangeOf(&Values::userExperience).contains(v.userExperience))
        setChecked(kBeginner + v.userExperience, true);

    auto* volume = control<QSlider>(kVolumeTrackbar);
    const prefs::Range volumes = rangeOf(&Values::panelVolume);
    volume->setRange(volumes.min, volumes.max);
    volume->setValue(v.panelVolume); // shown at the nearest end when outside
    // Recording the shown value first means an updateLabels call at the same position redraws
    // nothing.
    lastVolumeDrawn = v.panelVolume;
    drawVolumeLabel();

    auto* irs = control<QSlider>(kIrsTrackbar);
    const prefs::Range irsTimes = rangeOf(&Values::irsAlignmentTime);
    irs->setRange(irsTimes.min, irsTimes.max);
    irs->setValue(v.irsAlignmentTime);
    lastIrsTimeDrawn = v.irsAlignmentTime;
    drawIrsLabel();

    // No modifier shows as Control-Shift, the one a missing lock key brings.
    if (rangeOf(&Values::modifier).contains(v.modifier))
        setChecked(v.modifier == 0 ? kControlShift : kShift + v.modifier - 1, true);
    if (rangeOf(&Values::locker).contains(v.locker))
        setChecked(v.locker == 0 ? kNoLock : kScrollLock + v.locker - 1, true);
    // The shown lock key goes through the same two calls a lock button click makes in onCommand,
    // so the modifiers start greyed or enabled exactly as a click would leave them.
    prefs::chooseLocker(v, v.locker);
    enableModifiers(prefs::modifiersEnabled(v.locker));

    setChecked(kAutoPause, v.autoPause != 0);
    setChecked(kFsuipc, v.fsuipcUsage != 0);
}

void ConfigurationDialog::drawVolumeLabel() {
    control<QLabel>(kVolumeLabel)
        ->setText(QString::fromLatin1(prefs::volumeLabel(prefs::Working.panelVolume)));
}

void ConfigurationDialog::drawIrsLabel() {
    control<QLabel>(kIrsLabel)->setText(
        QString::fromStdString(prefs::irsTimeLabel(prefs::Working.irsAlignmentTime)));
}

void ConfigurationDialog::updateLabels() {
    // Both trackbars are read whichever one moved; during an action the
    // position is already the new one while the value follows.
    prefs::Working.panelVolume = control<QSlider>(kVolumeTrackbar)->sliderPosition();
    // A label is redrawn only when its trackbar's position differs from the value last drawn, so
    // repeated signals for one position cost nothing.
    if (prefs::Working.panelVolume != lastVolumeDrawn) {
        lastVolumeDrawn = prefs::Working.panelVolume;
        drawVolumeLabel();
    }
    prefs::Working.irsAlignmentTime = control<QSlider>(kIrsTrackbar)->sliderPosition();
    if (prefs::Working.irsAlignmentTime != lastIrsTimeDrawn) {
        lastIrsTimeDrawn = prefs::Working.irsAlignmentTime;
        drawIrsLabel();
    }
}

void ConfigurationDialog::presetIrsTime(int seconds) {
    prefs::Working.irsAlignmentTime = seconds;
    // The blocker keeps this setValue from reaching updateLabels through valueChanged; it is
    // released when the function returns.
    const QSignalBlocker quiet(control<QSlider>(kIrsTrackbar));
    control<QSlider>(kIrsTrackbar)->setValue(seconds);
    lastIrsTimeDrawn = seconds;
    drawIrsLabel();
}

void ConfigurationDialog::enableModifiers(bool enabled) {
    for (int id : kModifierButtons)
        control(id)->setEnabled(enabled);
}

void ConfigurationDialog::onCommand(int id) {
    prefs::Values& v = prefs::Working;
    switch (id) {
    case kMetric:
    case kImperial:
        // An id minus its group's first id gives the stored value, e.g. kImperial gives 1005 -
        // 1004 = 1.
        v.unitSystem = id - kMetric;
        break;
    case kStandardPushback:
    case kPpuPushback:
        v.pushbackType = id - kStandardPushback;
        break;
    case kBeginner:
    case kIntermediate:
    case kExpert:
        v.userExperience = id - kBeginner;
        // Choosing an experience level also moves the IRS trackbar and its label to that level's
        // preset.
        presetIrsTime(prefs::irsPresetFor(v.userExperience));
        break;
    case kShift:
    case kControl:
    case kControlShift:
    case kWindows:
        // Modifier values start at 1: kShift gives 1 and kWindows 1016 - 1013 + 1 = 4; 0 is never
        // set here.
        v.modifier = id - kShift + 1;
        break;
    case kScrollLock:
    case kCapsLock:
    case kNumLock:
    case kNoLock: {
        // None stores 0; the others count from 1, e.g. kCapsLock gives 1018 - 1017 + 1 = 2.
        const std::int32_t locker = id == kNoLock ? 0 : id - kScrollLock + 1;
        prefs::chooseLocker(v, locker);
        enableModifiers(prefs::modifiersEnabled(locker));
        break;
    }
    case kColdAndDark: {
        // Our own request is no change by another program.
        const bool unchanged = profile::readContent(PrefsPath) == read_;
        lastWrite_ = prefs::requestColdAndDark();
        // read_ follows our own write only if the file matched read_ before the request; a change
        // another program made earlier is thus still caught at Ok, while the request's own write
        // is not.
        if (lastWrite_.ok && unchanged)
            read_ = profile::readContent(PrefsPath);
        if (!lastWrite_.ok) {
            ui::reportWriteFailure(
                this, QCoreApplication::translate("ConfigurationDialog", "Cold & Dark request"),
                lastWrite_);
            // On failure only the failure report is shown, not the status message.
            break;
        }
        ui::showMessage(this,
                        QCoreApplication::translate(
                            "ConfigurationDialog",
                            "The aircraft will be Cold & Dark\nnext time you load it in FS."),
                        QCoreApplication::translate("ConfigurationDialog", "Status"),
                        ui::MessageIcon::Information);
        break;
    }
    case kAutoPause:
        // The checkbox has already changed when the command arrives, so its current state is the
        // new value.
        v.autoPause = isChecked(kAutoPause) ? 1 : 0;
        break;
    case kFsuipc:
        v.fsuipcUsage = isChecked(kFsuipc) ? 1 : 0;
        break;
    case kFmgcSaveMode:
        v.fmgcSaveMode = isChecked(kFmgcSaveMode) ? 1 : 0;
        break;
    default:
        break;
    }

    // Ok and Cancel pass through the switch's default and are handled only here.
    if (id == kOk) {
        if (!ui::overwriteOutsideChange(this, PrefsPath, read_))
            return; // stay open; the file keeps the other program's change
        // The file is written only after the outside-change check has passed or the user chose to
        // overwrite.
        lastWrite_ = prefs::setAll(read_);
        if (!lastWrite_.ok) {
            // Stay open: the choices are not lost, and Ok can be tried again.
            ui::reportWriteFailure(
                this, QCoreApplication::translate("ConfigurationDialog", "preferences"),
                lastWrite_);
            return;
        }
        // The dialog closes with its id as result: 1 for Ok, 2 for Cancel below.
        done(1);
    } else if (id == kCancel) {
        done(2);
    }
}

// Returns the value given to done: 1 after a successful Ok, 2 after Cancel.
int runConfiguration(QWidget* parent) {
    ConfigurationDialog dialog(parent);
    return dialog.exec();
}
