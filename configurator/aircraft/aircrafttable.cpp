#include "configurator/aircraft/aircrafttable.h"

#include "common/text/caseinsensitive.h"

#include <QtGlobal>

// clang-format off
const std::array<AircraftType, kAircraftCount> kAircraftTypes = {{
    {kA330_200, "A330-200", "A332", "CA332LoadManager",
     {{{"GE", "Korvanta TEV A332GE"}, {"RR", "Korvanta TEV A332RR"}}},
     2, QT_TRANSLATE_NOOP("art", "Twin-engine, long range"), 92,
     // seats: business economy; empty weight (lb); holds (kg): forward aft
     30, 263, 264875, 18860, 15240,
     // reference empty (lb), climb and descent weight offsets (kg), FuelFactor, CruiseFactor
     267000.0f, 52595, 35044, 0.5618f, 3.9714f, FuelTables::A330,
     // tanks (kg): inner, outer (each wing), center, trim
     33784, 2935, 33434, 5012,
     // maximum zero fuel and landing weights (kg), 0 where no public source
     // was found (see below the table)
     0, 0},
    {kA330_300, "A330-300", "A333", "CA333LoadManager",
     {{{"GE", "Korvanta TEV A333GE"}, {"RR", "Korvanta TEV A333RR"}}},
     2, QT_TRANSLATE_NOOP("art", "Twin-engine, stretched cabin"), 104,
     30, 305, 267000, 22860, 18500,
     267000.0f, 52595, 35044, 0.494f, 3.7f, FuelTables::A330,
     33571, 2965, 0, 4918,
     // Weight variant WV020 (MTOW 230 t, the nearest to the demo file's
     // max_gross_weight of 507000 lb, 229975 kg): MZFW 173 t, MLW 185 t.
     // The manufacturer's "ATA03 - Available A330 Family Weight Variants", May 2024,
     // pp. 3-4, and "A330 Aircraft Characteristics - Airport and Maintenance
     // Planning", section 2-1-1, as tabulated in the public repository
     // LevyHsu/MSFS-A330-343-RR-WV081 (research/wv081-vs-stock/
     // a330-300-weight-variants.csv: "WV020,230,185,173,230.9").
     173000, 185000},
    {kA340_300, "A340-300", "A343", "A343LoadManager",
     {{{"CFM", "Korvanta TEV A343CFM"}, {nullptr, nullptr}}},
     4, QT_TRANSLATE_NOOP("art", "Four-engine, long range"), 104,
     30, 305, 286150, 22860, 18500,
     286150.0f, 49524, 5610, 1.066583f, 0.99763f, FuelTables::A340_300,
     34411, 2935, 34125, 5012,
     0, 0},
    {kA340_600, "A340-600", "A346", "CA346LoadManager",
     {{{"RR", "Korvanta TEV A346RR"}, {nullptr, nullptr}}},
     4, QT_TRANSLATE_NOOP("art", "Four-engine, ultra long range"), 118,
     36, 383, 390220, 22860, 18500,
     390220.0f, 70200, 242157, 0.73f, 1.80667f, FuelTables::A340_600,
     27959, 19707, 44216, 6726,
     0, 0},
}};
// The A330-200, A340-300 and A340-600 have no limits here: the public copies
// of the manufacturer's airport planning documents and type certificate data
// sheets at hand showed their covers only, not the weight variant tables.
// clang-format on

const AircraftType* aircraftOfCode(std::int32_t code) {
    for (const AircraftType& type : kAircraftTypes) {
        if (type.code == code)
            return &type;
    }
    return nullptr;
}

const AircraftType* aircraftNamed(std::string_view name) {
    for (const AircraftType& type : kAircraftTypes) {
        if (text::equalsIgnoringCase(type.designation, name))
            return &type;
    }
    return nullptr;
}

const AircraftType* aircraftOfIcaoType(std::string_view icao) {
    for (const AircraftType& type : kAircraftTypes) {
        if (text::equalsIgnoringCase(type.icaoType, icao))
            return &type;
    }
    return nullptr;
}

std::string aircraftNamesText() {
    std::string names;
    for (std::size_t i = 0; i < kAircraftTypes.size(); ++i) {
        if (i > 0)
            names += i + 1 == kAircraftTypes.size() ? " or " : ", ";
        names += kAircraftTypes[i].designation;
    }
    return names;
}

std::vector<std::string> aircraftFileTexts(const AircraftType& type) {
    std::vector<std::string> files;
    for (const EngineVariant& variant : type.variants) {
        if (variant.folder)
            files.push_back(std::string("\\Aircraft\\") + variant.folder + "\\Aircraft.cfg");
    }
    return files;
}
