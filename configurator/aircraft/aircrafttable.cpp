#include "configurator/aircraft/aircrafttable.h"

#include "common/text/caseinsensitive.h"

#include <QtGlobal>

namespace {

// clang-format off
// CG limits in % MAC read off the take-off and landing CG lines of the
// manufacturer's "A330 Airplane Characteristics for Airport Planning (AC)",
// Rev. 20, Jan 01/12, section 7-4-1 "Landing Gear Loading on Pavement" (about
// +/-0.3 % MAC; the charts end near 119 t, which is no corner of the
// envelope), with the CG at the maximum ramp weight exactly as section 7-3-0
// states it. Planning charts, not the flight manual; no zero fuel limits.

// A330-200, the 230/233 t group: figure 7-4-1-991-003-A01; the points at
// 230.9 t and 233.9 t from figure 7-3-0-991-002-A01.
constexpr CgCorner kA330_200Forward[] = {{210000, 18.0}, {230900, 21.0}, {233900, 21.4}};
constexpr CgCorner kA330_200AftTakeoff[] = {
    {119000, 31.4}, {179000, 38.9}, {230900, 37.5}, {233900, 37.4}};
constexpr CgCorner kA330_200AftLanding[] = {{165000, 39.5}, {180000, 38.9}};
constexpr TableCgLimits kA330_200CgLimits{kA330_200Forward, kA330_200AftTakeoff,
                                          kA330_200AftLanding};

// A330-300, the 230 t group: figure 7-4-1-991-012-A01; the point at 230.9 t
// from figure 7-3-0-991-005-A01.
constexpr CgCorner kA330_300Forward[] = {{210000, 15.0}, {230900, 18.0}};
constexpr CgCorner kA330_300AftTakeoff[] = {{119000, 30.2}, {198000, 39.6}, {230900, 38.7}};
constexpr CgCorner kA330_300AftLanding[] = {{174000, 40.6}, {185000, 40.1}};
constexpr TableCgLimits kA330_300CgLimits{kA330_300Forward, kA330_300AftTakeoff,
                                          kA330_300AftLanding};
// clang-format on

} // namespace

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
     // was found (see below the table). Weight variant WV020 (MTW 230900 kg,
     // MTOW 230 t, the nearest to the demo file's max_gross_weight of 507000 lb,
     // 229975 kg): the manufacturer's "A330 Airplane Characteristics for
     // Airport Planning (AC)", Rev. 20, Jan 01/12, section 2-1-1, pages 3 and 4.
     168000, 180000, &kA330_200CgLimits},
    {kA330_300, "A330-300", "A333", "CA333LoadManager",
     {{{"GE", "Korvanta TEV A333GE"}, {"RR", "Korvanta TEV A333RR"}}},
     2, QT_TRANSLATE_NOOP("art", "Twin-engine, stretched cabin"), 104,
     30, 305, 267000, 22860, 18500,
     267000.0f, 52595, 35044, 0.494f, 3.7f, FuelTables::A330,
     33571, 2965, 0, 4918,
     // Weight variant WV020 (MTW 230900 kg, MTOW 230 t, the nearest to the
     // demo file's max_gross_weight of 507000 lb, 229975 kg): MZFW 173 t,
     // MLW 185 t. The manufacturer's "A330 Airplane Characteristics for
     // Airport Planning (AC)", Rev. 20, Jan 01/12, section 2-1-1, page 2.
     173000, 185000, &kA330_300CgLimits},
    {kA340_300, "A340-300", "A343", "A343LoadManager",
     {{{"CFM", "Korvanta TEV A343CFM"}, {nullptr, nullptr}}},
     4, QT_TRANSLATE_NOOP("art", "Four-engine, long range"), 104,
     30, 305, 286150, 22860, 18500,
     286150.0f, 49524, 5610, 1.066583f, 0.99763f, FuelTables::A340_300,
     34411, 2935, 34125, 5012,
     0, 0, nullptr},
    {kA340_600, "A340-600", "A346", "CA346LoadManager",
     {{{"RR", "Korvanta TEV A346RR"}, {nullptr, nullptr}}},
     4, QT_TRANSLATE_NOOP("art", "Four-engine, ultra long range"), 118,
     36, 383, 390220, 22860, 18500,
     390220.0f, 70200, 242157, 0.73f, 1.80667f, FuelTables::A340_600,
     27959, 19707, 44216, 6726,
     0, 0, nullptr},
}};
// The A340-300 and A340-600 have no limits here: no public weight variant
// near their files' maximum take-off weights (275.8 t and 380 t) was found,
// nor their CG envelope; the pilot may enter them (pilotlimits.h).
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
