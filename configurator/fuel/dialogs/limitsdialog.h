#pragma once
// The pilot's own limits of one type: maximum zero fuel and landing weights
// and a forward and an aft CG limit, each left empty to keep the figure in
// force beside it (the manufacturer's or the aircraft file's). OK checks and
// keeps them in the tools' settings; the planner then judges its plan anew.

#include "common/ui/dialogtemplate.h"
#include "configurator/aircraft/pilotlimits.h"
#include "configurator/fuel/flightmodel.h"

class QLineEdit;
class QSettings;

class CLimitsDialog : public ui::TemplateDialog {
    Q_OBJECT
public:
    enum : int {
        kIntro = 1100,
        kMaxZeroFuel = 1101,
        kMaxLanding = 1102,
        kCgForward = 1103,
        kCgAft = 1104,
        kZeroFuelUnit = 1105,
        kLandingUnit = 1106,
        kZeroFuelInForce = 1107,
        kLandingInForce = 1108,
        kForwardInForce = 1109,
        kAftInForce = 1110,
        kSources = 1111,
        kReset = 1112,
    };

    // For the aircraft and unit of `flight`, its files as last read; the
    // limits are read from and kept in `settings`.
    CLimitsDialog(const fuel::FlightModel& flight, QSettings& settings, QWidget* parent = nullptr);

    QLineEdit* field(int id) const;

protected:
    void onCommand(int id) override;

private:
    void showLimits(const PilotLimits& limits);
    bool keep(); // false: a figure refused, the window stays

    const fuel::FlightModel& flight_;
    QSettings& settings_;
};
