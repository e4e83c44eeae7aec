#include "configurator/simbrief/dialogs/fetchprogress.h"

#include "configurator/simbrief/fetchaddress.h"

namespace simbrief {

FetchProgress::FetchProgress(const QString& pilot, const QString& server, QWidget* parent)
    : QProgressDialog(parent) {
    setObjectName(QStringLiteral("simbriefFetchProgress"));
    setWindowTitle(QStringLiteral("Fetch OFP"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setLabelText(QStringLiteral("Fetching the latest flight plan of SimBrief %1 %2\nfrom %3...")
                     .arg(isPilotId(pilot) ? QStringLiteral("pilot ID") : QStringLiteral("user"),
                          pilot, server));
    setCancelButtonText(QStringLiteral("Cancel"));
    setRange(0, 0); // no figure to show: the service does not say how long
    setMinimumDuration(0);
    setAutoClose(false);
    setAutoReset(false);
    setModal(true);
}

} // namespace simbrief
