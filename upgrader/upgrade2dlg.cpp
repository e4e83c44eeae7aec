/*
 * Builds the installer window from a control template and drives an UpgradeRun through it. The
 * window is the run's UpgradeView, so each text the run adds lands in the list and each run error
 * appears as a modal box over the window. START starts a timer whose ticks each move the run one
 * step. The run calls runComplete once every entry is visited, which stops the timer and turns the
 * button into End. Other ways of closing are refused while there is something to run; on a folder
 * with a problem the window explains it at once and lets the user leave.
 */
#include "upgrader/upgrade2dlg.h"
#include "common/platform/hostpath.h"
#include "common/ui/messagebox.h"
#include "upgrader/res/upgradericon.h"

#include <QApplication>
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>

namespace {

// clang-format off
constexpr ui::Control kControls[] = {
    {ui::kNoId, ui::Kind::Text,
     QT_TRANSLATE_NOOP("Upgrade2Dlg", "This application installs the Volaro Upgrade v2 and upgrades all the aircrafts accordingly."),
     7, 7, 415, 8, ui::Centered},
    {Upgrade2Dlg::kListId, ui::Kind::ListBox, "", 25, 20, 379, 151},
    {Upgrade2Dlg::kActionButtonId, ui::Kind::PushButton, "Button1", 176, 180, 77, 14},
};
// clang-format on
constexpr ui::DialogTemplate kTemplate{
    QT_TRANSLATE_NOOP("Upgrade2Dlg", "Volaro Upgrade v2 Installer"), 429, 201, kControls,
    "Upgrade2Dlg"};

} // namespace

// The run gets this window as its view while the window is still being built. The shown UpgradeRun
// constructor only stores that reference and calls no view method.
Upgrade2Dlg::Upgrade2Dlg(const std::string& root, std::span<const UpgradeEntry> catalogue,
                         PatchLauncher launcher, QWidget* parent)
    : ui::TemplateDialog(kTemplate, parent)
    , run_(root, catalogue, *this, std::move(launcher)) {
    setObjectName(QStringLiteral("Upgrade2Dlg"));
    setWindowIcon(upgraderIcon());
    // The timer is only set up here; OnActionButton starts it.
    timer_.setInterval(kTickMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &Upgrade2Dlg::OnTimer);
    // The list only shows progress, so nothing in it can be selected.
    list()->setSelectionMode(QAbstractItemView::NoSelection);
    // Runs last because it needs both the template's controls and run_, which exist only from here
    // on.
    OnInitDialog();
}

QListWidget* Upgrade2Dlg::list() const {
    return control<QListWidget>(kListId);
}

QPushButton* Upgrade2Dlg::actionButton() const {
    return control<QPushButton>(kActionButtonId);
}

void Upgrade2Dlg::OnInitDialog() {
    actionButton()->setText(QCoreApplication::translate("Upgrade2Dlg", "START"));
    // The introduction goes through the run so that it is also written to the log, not only shown.
    for (const RunText& line : introductionTexts())
        run_.AddText(line); // the first line empties the log of the previous start
    if (nothingToRun()) {
        // A run here would skip every gauge and call that a success. The
        // introduction still says to press START: say at once why it is not there.
        run_.AddText({QT_TRANSLATE_NOOP(
            "UpgradeRun",
            "START is not offered: there is no gauge here to upgrade, as told below.")});
        run_.AddLine(" ");
        for (const RunText& line : folderProblemTexts(run_.folderProblem(), run_.root()))
            run_.AddText(line);
        run_.AddText({QT_TRANSLATE_NOOP("UpgradeRun", "Press 'End' to exit.")});
        // With the button labelled End, OnActionButton takes the end branch because nothingToRun
        // stays true.
        actionButton()->setText(QCoreApplication::translate("Upgrade2Dlg", "End"));
    } else {
        // Only a window that can run tells of an unwritten log; on a folder problem the folder
        // texts above stand alone.
        run_.tellIfLogUnwritten();
    }
    actionButton()->setFocus();
}

// The folder problem is found once, when run_ is made, so this answer holds for the window's whole
// life.
bool Upgrade2Dlg::nothingToRun() const {
    return run_.folderProblem() != FolderProblem::None;
}

// Closes the log before the dialog ends, on every way out.
void Upgrade2Dlg::end(int result) {
    run_.closeLog();
    done(result);
}

void Upgrade2Dlg::onCommand(int id) {
    if (id == kActionButtonId)
        OnActionButton();
    else if (id == 2 && nothingToRun())
        end(QDialog::Rejected); // no run to protect: the user may leave any way
    else if (id == 2)
        refuseExit(); // Escape, the close box and the system menu
}

void Upgrade2Dlg::OnActionButton() {
    // START begins only a run that has not started and has an entry left. On the first press step
    // and entryIndex are both 0, so the timer starts. After the run entryIndex equals entryCount,
    // so the same button ends the dialog.
    if (!nothingToRun() && run_.step() == 0 && run_.entryIndex() < run_.entryCount()) {
        timer_.start();
        // The disabled button keeps a second press from restarting the timer mid-run; runComplete
        // enables it again.
        actionButton()->setEnabled(false); // until the run is complete
        return;
    }
    end(QDialog::Accepted);
}

void Upgrade2Dlg::OnTimer() {
    run_.OnTimer();
}

void Upgrade2Dlg::refuseExit() {
    ui::showMessage(
        this,
        QCoreApplication::translate(
            "Upgrade2Dlg",
            "You can not exit now before the aircraft gauge has \nbeen upgraded to version 2."),
        QCoreApplication::translate("Upgrade2Dlg", "ABORT"), ui::MessageIcon::Exclamation);
}

// Strings from the run are path text and are converted for display. Once a second line exists, the
// newest is scrolled to the top of the list.
void Upgrade2Dlg::showLine(const std::string& text) {
    QListWidget* lines = list();
    lines->addItem(platform::fromPathText(text));
    if (lines->count() >= 2)
        lines->scrollToItem(lines->item(lines->count() - 1), QAbstractItemView::PositionAtTop);
}

void Upgrade2Dlg::showError(const std::string& text, const std::string& caption) {
    ui::showMessage(this, platform::fromPathText(text), platform::fromPathText(caption),
                    ui::MessageIcon::Error);
}

// The same as showLine, but with the text in the language of the run instead of its English log
// form.
void Upgrade2Dlg::showText(const RunText& text) {
    QListWidget* lines = list();
    lines->addItem(text.shown());
    if (lines->count() >= 2)
        lines->scrollToItem(lines->item(lines->count() - 1), QAbstractItemView::PositionAtTop);
}

void Upgrade2Dlg::showErrorText(const RunText& text, const RunText& caption) {
    ui::showMessage(this, text.shown(), caption.shown(), ui::MessageIcon::Error);
}

// Called by the run's NextAircraft after the last entry, so no tick moves anything afterwards.
void Upgrade2Dlg::runComplete() {
    timer_.stop();
    actionButton()->setText(QCoreApplication::translate("Upgrade2Dlg", "End"));
    actionButton()->setEnabled(true);
}

void Upgrade2Dlg::beep() {
    QApplication::beep();
}
