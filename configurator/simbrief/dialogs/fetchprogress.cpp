/*
 * Sets up a modal progress box with no known end for a flight-plan fetch. Its label names the
 * pilot ID or the user, chosen by isPilotId, and the server. The box only shows and reports
 * Cancel; whoever shows it must close it with done() when the fetch ends.
 */
#include "configurator/simbrief/dialogs/fetchprogress.h"

#include "configurator/simbrief/fetchaddress.h"

#include <QCoreApplication>

namespace simbrief {

FetchProgress::FetchProgress(const QString& pilot, const QString& server, QWidget* parent)
    : QProgressDialog(parent) {
    setObjectName(QStringLiteral("simbriefFetchProgress"));
    setWindowTitle(QCoreApplication::translate("FetchProgress", "Fetch OFP"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setLabelText((isPilotId(pilot)
                      ? QCoreApplication::translate(
                            "FetchProgress",
                            "Fetching the latest flight plan of SimBrief pilot ID %1\nfrom %2...")
                      : QCoreApplication::translate(
                            "FetchProgress",
                            "Fetching the latest flight plan of SimBrief user %1\nfrom %2..."))
                     .arg(pilot, server));
    setCancelButtonText(QCoreApplication::translate("FetchProgress", "Cancel"));
    // A range of 0 to 0 makes Qt show a busy indicator instead of a percentage.
    setRange(0, 0); // no figure to show: the service does not say how long
    setMinimumDuration(0);
    // With auto close and auto reset both off, the box never closes on its own, because no value
    // ever reaches the maximum.
    setAutoClose(false);
    setAutoReset(false);
    setModal(true);
}

} // namespace simbrief
