/*
 * Runs a flight-plan fetch for a window. It asks for the user name when needed, shows the progress
 * box while the fetch runs, and tells the user why a fetch failed. fetchWithProgress ties one
 * PlanFetch to one FetchProgress through signals: Cancel cancels the fetch, and finishing closes
 * the box. fetchPlanInteractively loops around it, asking again only after the service has refused
 * the name and the user has chosen to change it.
 */
#include "configurator/simbrief/dialogs/interactivefetch.h"

#include "common/ui/messagebox.h"
#include "configurator/simbrief/dialogs/fetchprogress.h"
#include "configurator/simbrief/dialogs/pilotbox.h"
#include "configurator/simbrief/fetchaddress.h"
#include "configurator/simbrief/pilotsetting.h"

#include <QCoreApplication>
#include <QSettings>
#include <memory>

namespace simbrief {

namespace {

// One fetch under the progress box; its modal loop keeps the window's events
// going, and Cancel ends the fetch at once.
FetchResult fetchWithProgress(QWidget* parent, const QString& pilot,
                              std::chrono::milliseconds timeLimit) {
    PlanFetch fetch(pilot, timeLimit);
    const FetchAddress address = fetchAddress(pilot);
    FetchProgress progress(pilot, serverName(address.url), parent);
    // Both connections are made before start(), so a fetch that finishes or is cancelled at any
    // moment reaches the other side.
    QObject::connect(&progress, &QProgressDialog::canceled, &fetch, &PlanFetch::cancel);
    QObject::connect(&fetch, &PlanFetch::finished, &progress, [&progress] { progress.done(0); });
    fetch.start();
    // A fetch that already finished inside start() would emit no further signal to close the box,
    // so the box is shown only while the fetch is still running.
    if (!fetch.isFinished())
        progress.exec();
    // Closed some other way than Cancel (Escape, the close box): a cancel too.
    if (!fetch.isFinished())
        fetch.cancel();
    // Read only after the fetch has finished or been cancelled, so the result is final.
    return fetch.result();
}

} // namespace

std::optional<FetchedPlan> fetchPlanInteractively(QWidget* parent, const FetchSetup& setup,
                                                  PilotChoice choice) {
    // Temporary settings, owned here and kept alive until the function returns, for when the
    // caller gives none.
    std::unique_ptr<QSettings> own;
    QSettings* settings = setup.settings;
    if (!settings) {
        own = std::make_unique<QSettings>();
        settings = own.get();
    }
    QString pilot = rememberedPilot(*settings);
    bool ask = pilot.isEmpty() || choice == PilotChoice::Ask;
    for (;;) {
        if (ask) {
            const std::optional<QString> typed = askForPilot(parent, pilot);
            // A name that is empty after cleanPilot counts as cancelling, the same as closing the
            // name box.
            if (!typed || cleanPilot(*typed).isEmpty())
                return std::nullopt;
            pilot = cleanPilot(*typed);
            // Failing to store the name only warns; the fetch still goes ahead with it.
            if (!rememberPilot(*settings, pilot))
                ui::showMessage(parent,
                                QCoreApplication::translate(
                                    "SimBriefFetch", "The SimBrief user name cannot be remembered "
                                                     "in\n%1\nIt is used for this fetch only.")
                                    .arg(settings->fileName()),
                                QCoreApplication::translate("SimBriefFetch", "WARNING"),
                                ui::MessageIcon::Exclamation);
        }
        const FetchResult result = fetchWithProgress(parent, pilot, setup.timeLimit);
        if (result.plan)
            return FetchedPlan{*result.plan, pilot};
        const QString text =
            QCoreApplication::translate("SimBriefFetch",
                                        "The latest flight plan of %1\ncannot be fetched: %2.\n"
                                        "Nothing was changed.")
                .arg(pilotDescription(pilot), result.error);
        // Without a message from the service the failure is not about the name, so asking again
        // would not help; the error is shown and the function gives up.
        if (result.serviceMessage.isEmpty()) {
            ui::showMessage(parent, text, QCoreApplication::translate("SimBriefFetch", "ERROR"),
                            ui::MessageIcon::Error);
            return std::nullopt;
        }
        // Refused by the service: most often a name typed wrong.
        if (!ui::askToProceed(parent,
                              text + QCoreApplication::translate(
                                         "SimBriefFetch", "\n\nChange the SimBrief user name or "
                                                          "pilot ID and fetch again?"),
                              QCoreApplication::translate("SimBriefFetch", "ERROR"),
                              QCoreApplication::translate("SimBriefFetch", "&Change..."),
                              QCoreApplication::translate("SimBriefFetch", "Close")))
            return std::nullopt;
        // Asks again on the next pass, with the name that failed as the starting text, so the user
        // can correct it.
        ask = true;
    }
}

} // namespace simbrief
