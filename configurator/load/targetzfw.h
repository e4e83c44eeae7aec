#pragma once
// Loading an aircraft to a zero fuel weight instead of position by position.
//
// Passengers come first, seated business class first (up to its seats, the
// rest in economy): as many as the target holds. Then both cargo holds at
// one percent p. Of the payloads whose ZFW (lastZfw(), whole kilograms,
// whatever unit is shown) is not above the target, the one chosen has the
// largest; the last few passengers (as many as weigh one percent of both
// holds) may give way to cargo for it, and of two with that ZFW the one with
// more passengers wins.

#include "configurator/aircraft/weightunit.h"

class CLoadManager;

// Zero fuel weights in one unit, both ends included.
struct ZfwRange {
    int lowest;  // nothing loaded: the empty aircraft's ZFW as shown
    int highest; // every seat taken and both holds full
};

// What the loaded `model` can weigh without fuel, as figures typed in `unit`:
// from the empty aircraft's ZFW the window shows in `unit` (its weight
// truncated there) to the last figure whose zfwKgOfTyped() is within the full
// load in kilograms.
ZfwRange reachableZfw(const CLoadManager& model, WeightUnit unit = WeightUnit::Kilograms);

// A zero fuel weight typed in `unit` as whole kilograms, truncated, the way
// every tool takes a typed weight (the pound factor of the display).
int zfwKgOfTyped(int typed, WeightUnit unit);

// Sets the four positions of the loaded `model` for `targetKg` and refreshes
// it. False, the model untouched, for a target outside reachableZfw() in the
// unit the model shows, in kilograms. The lowest loads nothing.
bool loadToTargetZfw(CLoadManager& model, int targetKg);

// A given number of passengers, seated business class first, then both holds
// at one percent p so that the ZFW in kilograms comes closest to `targetKg`
// without going above it: a flight plan's load. When the passengers alone
// weigh more than the target, loadToTargetZfw decides. False, the model
// untouched, for more passengers than seats or a target it cannot reach.
bool loadPassengersToZfw(CLoadManager& model, int passengers, int targetKg);
