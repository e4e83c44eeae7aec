#pragma once
// A fetch as a window runs it: the user name or pilot ID asked when none is
// remembered, the progress box with Cancel while the window's event loop
// goes on, and a failure box naming the cause.

#include "configurator/simbrief/planfetch.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

class QSettings;
class QWidget;

namespace simbrief {

struct FetchSetup {
    // Where the user name is remembered; null: the tools' own settings (the
    // application's organisation and name). Tests give an INI file.
    QSettings* settings = nullptr;
    std::chrono::milliseconds timeLimit = kTimeLimit;
};

enum class PilotChoice {
    Remembered, // ask only when none is remembered
    Ask,        // ask, showing the one remembered to be changed
};

struct FetchedPlan {
    QByteArray plan; // the OFP's XML
    QString pilot;   // whose it is, for messages about its content
};

// The plan, or nothing after the user was told why (or cancelled the box
// that asks the name). Where the service refuses the user, the failure box
// offers to change the name and fetch again.
std::optional<FetchedPlan> fetchPlanInteractively(QWidget* parent, const FetchSetup& setup,
                                                  PilotChoice choice = PilotChoice::Remembered);

} // namespace simbrief
