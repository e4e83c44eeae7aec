/*
 * Implements the payload model of one aircraft. The constructor builds the aircraft's file paths
 * and notes whether any of them opens. load() keeps a copy of every file's content and reads the
 * empty weight and four station values from the primary file. The setters clamp the positions, and
 * refresh() turns them into the figures shown, the zero fuel weight and the centre of gravity.
 * save() writes the four stations into each readable file, refusing any file whose content differs
 * from the copy; changedFiles() and acceptChanges() compare and renew that copy.
 */
#include "configurator/load/loadmanager.h"

#include "common/platform/hostpath.h"
#include "common/text/leadinginteger.h"
#include "configurator/session/installpaths.h"
#include "configurator/session/sessionstate.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

namespace {

// A 100-character buffer: at most 98 characters of a value are kept.
constexpr int kReadCapacity = 99;

using weight::rounded;
using weight::truncated;

// The value as "%d" scans it; saturates at the int range.
std::optional<int> scanInt(std::string_view text) {
    return text::scanDecimal(text, text::Overflow::Saturates);
}

// Integer share `percent` of `maximum`, remainder dropped.
int percentOf(int percent, int maximum) {
    // Integer division drops the remainder: 37 % of 8000 gives 296000 / 100 = 2960, and 33 % of
    // 1234 gives 40722 / 100 = 407.
    return percent * maximum / 100;
}

// Directories are refused before the open test, so only a file counts; the error code is
// discarded, so a failed status check just falls through to the open test.
bool canOpenForReading(const std::string& path) {
    const std::filesystem::path file = platform::hostPath(path);
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored))
        return false;
    return std::ifstream(file, std::ios::binary).is_open();
}

// The four stations in the order Save writes them. The position is the one
// each format writes, so the centre of gravity shown is the one the
// simulator finds after OK.
struct SavedStation {
    int number;
    const char* key;
    const char* format;
    // A pointer to member, so one table drives both stationLoads() and save() and each row picks
    // its own field of StationPounds.
    int CLoadManager::StationPounds::*pounds;
    double positionFt;
};

// The station numbers are the map keys of stationLoads(); the first number each format prints is
// the weight in pounds, and positionFt repeats the position that format writes.
const SavedStation kSavedStations[] = {
    {4, "station_load.4", "\"%d,   26.0, 0.0, 0.0, First\"", &CLoadManager::StationPounds::business,
     26.0},
    {5, "station_load.5", "\"%d,  0.0, 0.0, 0.0, Coach\"", &CLoadManager::StationPounds::economy,
     0.0},
    {2, "station_load.2", "\"%d,   16.0, 0.0, 0.0, Baggage\"",
     &CLoadManager::StationPounds::forward, 16.0},
    {3, "station_load.3", "\"%d,   0.0, 0.0, 0.0, Cargo\"", &CLoadManager::StationPounds::aft, 0.0},
};

std::string formatStation(const char* format, int pounds) {
    char text[100];
    // Output longer than 99 characters would be cut off by snprintf; an int and these formats stay
    // far shorter.
    std::snprintf(text, sizeof text, format, pounds);
    return text;
}

} // namespace

CLoadManager::CLoadManager(const AircraftType& aircraft)
    : aircraft_(aircraft) {
    // The order of aircraftFileTexts is kept, so paths_.front() is the primary file that load()
    // reads.
    for (const std::string& relative : aircraftFileTexts(aircraft_))
        paths_.push_back(std::string(InstallFolder) + relative);
    // The first path that opens is enough to count the aircraft as installed; the rest are not
    // tested.
    for (const std::string& path : paths_) {
        if (canOpenForReading(path)) {
            installed_ = true;
            break;
        }
    }
}

void CLoadManager::load() {
    // One snapshot per path, in the order of paths_, so save() and changedFiles() can pair
    // read_[i] with paths_[i].
    read_.clear();
    for (const std::string& path : paths_)
        read_.push_back(profile::readContent(path));
    // front() needs paths_ to hold at least one path.
    const std::string& primary = paths_.front();
    const auto read = [&](const char* key) {
        return profile::readString(payload::kSection, key, profile::kUndefined, kReadCapacity,
                                   primary);
    };
    // A usable value is a leading number of at least 1; anything else counts
    // as missing.
    const auto usable = [](const std::string& text) -> std::optional<int> {
        const std::optional<int> number = scanInt(text);
        if (number && *number >= 1)
            return number;
        return std::nullopt;
    };

    // Three cases: a missing key gives the type's default truncated to kilograms; a usable value
    // is rounded; a value that is present but unusable (for example "0" or text) gives the default
    // rounded.
    const std::string empty = read("empty_weight");
    if (empty == profile::kUndefined) {
        emptyWeightKg_ = truncated(aircraft_.defaultEmptyWeightLb * weight::kPoundsToKilograms);
        emptyWeightLb_ = aircraft_.defaultEmptyWeightLb;
    } else if (const auto pounds = usable(empty)) {
        emptyWeightKg_ = rounded(*pounds * weight::kPoundsToKilograms);
        emptyWeightLb_ = rounded(*pounds);
    } else {
        emptyWeightKg_ = rounded(aircraft_.defaultEmptyWeightLb * weight::kPoundsToKilograms);
        emptyWeightLb_ = aircraft_.defaultEmptyWeightLb;
    }

    // Pounds go to kilograms, then to whole passengers at 75 kg each, rounded: 1500 kg gives 20.
    // setBusiness/setEconomy then clamp the result to the seats.
    const auto passengers = [&](const char* key) {
        const auto pounds = usable(read(key));
        return pounds ? rounded(*pounds * weight::kPoundsToKilograms * payload::kPassengersPerKg)
                      : 0;
    };
    // Pounds go to kilograms, then to a percentage of the hold's maximum, rounded: 2000 kg in an
    // 8000 kg hold gives 25. The setters then clamp it to 0..100.
    const auto percent = [&](const char* key, int maximum) {
        const auto pounds = usable(read(key));
        return pounds ? rounded(*pounds * payload::kCargoPercentTimesMax / maximum) : 0;
    };
    setBusiness(passengers("station_load.4"));
    setEconomy(passengers("station_load.5"));
    setForward(percent("station_load.2", aircraft_.forwardCargoMaxKg));
    setAft(percent("station_load.3", aircraft_.aftCargoMaxKg));
    // Must come before refresh(), which computes the centre of gravity from balance_.
    balance_ = balance::readBalanceFile(primary);
    refresh();
}

void CLoadManager::refresh() {
    // 1 in kilograms, the pound display factor otherwise (see setUnit).
    const double u = unitFactor_;
    PayloadFigures& f = figures_;
    const int forwardKg = percentOf(forward_, aircraft_.forwardCargoMaxKg);
    const int aftKg = percentOf(aft_, aircraft_.aftCargoMaxKg);
    // The passenger total is truncated; in pounds the two classes share it by
    // largest remainder, so that every total shown is the sum of its parts.
    f.paxWeight = truncated((business_ + economy_) * payload::kPassengerMassKg * u);
    const double classes[] = {business_ * payload::kPassengerMassKg * u,
                              economy_ * payload::kPassengerMassKg * u};
    const std::vector<std::int32_t> shares = weight::apportioned(f.paxWeight, classes);
    f.businessWeight = shares[0];
    f.economyWeight = shares[1];
    // Each hold is rounded on its own, and the cargo total is their sum, so the total always
    // equals its two parts as shown.
    f.forwardWeight = rounded(forwardKg * u);
    f.aftWeight = rounded(aftKg * u);
    f.cargoWeight = f.forwardWeight + f.aftWeight;
    f.aircraftWeight = truncated(emptyWeightKg_ * u);
    // From the kilograms, whatever the unit shown: one payload, one zero fuel
    // weight in every tool.
    lastZfw_ = truncated(static_cast<double>(business_ + economy_) * payload::kPassengerMassKg +
                         forwardKg + aftKg + emptyWeightKg_);
    f.zfw = truncated(static_cast<double>(f.aircraftWeight) + f.paxWeight + f.cargoWeight);
    // Publishes the kilogram figure to LastZfw so other windows read the same value this object
    // holds.
    LastZfw = lastZfw_;
    // Uses the pound weights Save writes rather than the figures shown, so switching the unit
    // never moves the CG.
    zfwCgPercentMac_ = balance::cgPercentMac(balance_, stationLoads());
}

CLoadManager::StationPounds CLoadManager::stationPounds() const {
    const double toLb = weight::kKilogramsToPoundsOnSave;
    // Each station is truncated to whole pounds; cargo is first truncated to whole kilograms by
    // percentOf and then converted.
    return StationPounds{
        truncated(business_ * payload::kPassengerMassKg * toLb),
        truncated(economy_ * payload::kPassengerMassKg * toLb),
        truncated(percentOf(forward_, aircraft_.forwardCargoMaxKg) * toLb),
        truncated(percentOf(aft_, aircraft_.aftCargoMaxKg) * toLb),
    };
}

std::map<int, balance::Mass> CLoadManager::stationLoads() const {
    const StationPounds pounds = stationPounds();
    std::map<int, balance::Mass> loads;
    // Filled from kSavedStations, so the map holds exactly stations 2, 3, 4 and 5.
    for (const SavedStation& station : kSavedStations)
        loads[station.number] =
            balance::Mass{static_cast<double>(pounds.*station.pounds), station.positionFt};
    return loads;
}

std::vector<profile::WriteResult> CLoadManager::save() const {
    const StationPounds pounds = stationPounds();
    std::vector<profile::WriteResult> results;
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        const std::string& path = paths_[i];
        // A file that cannot be opened now gets no result, so two paths with the second one
        // missing give one result.
        if (!canOpenForReading(path))
            continue;
        profile::WriteBatch batch(path);
        batch.keepBackup();
        // Guards only files that load() took a snapshot of; if load() never ran, the file is
        // written without the check.
        if (i < read_.size())
            batch.requireContent(read_[i]);
        for (const SavedStation& station : kSavedStations)
            batch.writeString(payload::kSection, station.key,
                              formatStation(station.format, pounds.*station.pounds));
        // Each file commits its own batch, so one failure does not stop the other files from being
        // written.
        results.push_back(batch.commit());
    }
    return results;
}

std::vector<std::string> CLoadManager::changedFiles() const {
    std::vector<std::string> changed;
    // Only the paths snapshotted by load() are compared, in the same order as paths_.
    for (std::size_t i = 0; i < read_.size(); ++i) {
        if (profile::readContent(paths_[i]) != read_[i])
            changed.push_back(profile::hostFileName(paths_[i]));
    }
    return changed;
}

void CLoadManager::acceptChanges() {
    // Renews the snapshot so the next save()'s content check passes for those files.
    for (std::size_t i = 0; i < read_.size(); ++i)
        read_[i] = profile::readContent(paths_[i]);
}

void CLoadManager::setBusiness(int passengers) {
    // std::clamp needs a lower bound no greater than the upper one, so the seat counts must not be
    // negative.
    business_ = std::clamp(passengers, 0, aircraft_.businessSeats);
}

void CLoadManager::setEconomy(int passengers) {
    economy_ = std::clamp(passengers, 0, aircraft_.economySeats);
}

void CLoadManager::setForward(int percent) {
    forward_ = std::clamp(percent, 0, 100);
}

void CLoadManager::setAft(int percent) {
    aft_ = std::clamp(percent, 0, 100);
}

void CLoadManager::setUnit(WeightUnit unit) {
    // Does not refresh; the figures keep the old unit until refresh() runs.
    unit_ = unit;
    unitFactor_ = unit == WeightUnit::Pounds ? weight::kPoundsDisplayFactor : 1.0f;
}

CA332LoadManager::CA332LoadManager()
    : CLoadManager(*aircraftOfCode(kA330_200)) {}
CA333LoadManager::CA333LoadManager()
    : CLoadManager(*aircraftOfCode(kA330_300)) {}
A343LoadManager::A343LoadManager()
    : CLoadManager(*aircraftOfCode(kA340_300)) {}
CA346LoadManager::CA346LoadManager()
    : CLoadManager(*aircraftOfCode(kA340_600)) {}

std::unique_ptr<CLoadManager> createLoadManager(int code) {
    switch (code) {
    case kA330_200:
        return std::make_unique<CA332LoadManager>();
    case kA330_300:
        return std::make_unique<CA333LoadManager>();
    case kA340_300:
        return std::make_unique<A343LoadManager>();
    case kA340_600:
        return std::make_unique<CA346LoadManager>();
    // Any other code gives null, and the caller must check for it.
    default:
        return nullptr;
    }
}
