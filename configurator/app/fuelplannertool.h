#pragma once
// The fuel planner as the main menu runs it: the flight of `CurrentAircraft`,
// starting from its `AircraftZfw`; the result is not used.

#include "configurator/fuel/flightmodel.h"

#include <optional>

class QWidget;

// The flight the planner opens with; nothing when no aircraft is chosen.
std::optional<fuel::FlightModel> sessionFlight();

void runFuelPlanner(QWidget* parent);
