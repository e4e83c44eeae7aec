#pragma once
// The wing and tanks of an A330-200 as the demo simulator folder places them
// (feet from the datum), for tests that want every centre of gravity: the
// sections after [WEIGHT_AND_BALANCE], whose reference_datum_position and
// empty_weight_CG_position the test writes itself.

#include "tests/support/tempdir.h"

#include <filesystem>
#include <string>

namespace testing_support {

inline constexpr char kA330WingAndTanks[] = "[airplane_geometry]\r\nwing_area=3892.0\r\n"
                                            "wing_span=197.8\r\nwing_root_chord=35.0\r\n"
                                            "wing_sweep=31.5\r\nwing_pos_apex_lon=38.0\r\n"
                                            "[fuel]\r\nLeftMain=7.0, -25, 0, 11116, 0\r\n"
                                            "RightMain=7.0, 25, 0, 11116, 0\r\n"
                                            "LeftAux=-9.0, -70, 1, 966, 0\r\n"
                                            "RightAux=-9.0, 70, 1, 966, 0\r\n"
                                            "Center1=14.0, 0, 0, 11001, 0\r\n"
                                            "Center2=-88.0, 0, 8, 1649, 0\r\n";

// Both engine variants of an installed A330-200 (264875 lb empty: 120147 kg)
// below the simulator folder `sim`, with its wing and tanks, so that every
// centre of gravity is given.
inline void installA330_200(const std::filesystem::path& sim) {
    for (const char* variant : {"Korvanta TEV A332GE", "Korvanta TEV A332RR"})
        writeFile(sim / "Aircraft" / variant / "Aircraft.cfg",
                  "[WEIGHT_AND_BALANCE]\r\nmax_gross_weight=529109\r\nempty_weight=264875\r\n"
                  "reference_datum_position=0, 0, 0\r\nempty_weight_CG_position=8.0, 0, 0\r\n" +
                      std::string(kA330WingAndTanks));
}

} // namespace testing_support
