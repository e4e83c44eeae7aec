/*
 * Reads flight plans whose root element is OFP into an ImportedFlight, from fixture files or from
 * text held in memory, and checks what each plan gives or why it is refused. planText builds one
 * small kilogram plan for the A330-200 and swaps whole elements to make each variant; readText
 * passes that text to readFlightPlan, with or without a chosen aircraft type. Every refusal leaves
 * `flight` empty and puts its reason in `error`, so a failing assertion can print that reason.
 */
#include "configurator/fuel/flightplanimport.h"
#include "configurator/fuel/fuelunits.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <string>

namespace {

// VOLARO_TEST_DATA_DIR must expand to a string literal, because the compiler joins it to the
// literal that follows.
QString fixture(const char* name) {
    return QStringLiteral(VOLARO_TEST_DATA_DIR "/fixtures/") + QLatin1String(name);
}

// A null `chosen` passes no aircraft, and the plan's own type is then taken. The QByteArray and
// the QBuffer reading it stay alive until readFlightPlan returns, since the result is returned by
// value.
fuel::FlightPlanImport readText(const char* xml, const char* chosen = "A330-200") {
    QByteArray bytes(xml);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return fuel::readFlightPlan(buffer, chosen ? aircraftNamed(chosen) : nullptr);
}

// A whole plan in kilograms for the A330-200, with elements replaced
// (element name, what replaces it and its content).
std::string planText(std::initializer_list<std::pair<std::string, std::string>> changes = {}) {
    // The air distance of 3000 sits beside a route distance of 2950 so the tests can tell which
    // one is read. No flight number, airports or times are given, which is why the bare plan's
    // header comes out empty.
    std::string xml = "<OFP><params><units>kgs</units></params>"
                      "<general><costindex>50</costindex><initial_altitude>35000</initial_altitude>"
                      "<air_distance>3000</air_distance><route_distance>2950</route_distance>"
                      "</general><aircraft><icaocode>A332</icaocode></aircraft>"
                      "<fuel><taxi>200</taxi></fuel><weights><est_zfw>170000</est_zfw></weights>"
                      "</OFP>";
    // Changes apply in order to the text already changed, so a later change can target an element
    // that an earlier one put in. An empty replacement deletes the element: {"fuel", ""} removes
    // `<fuel><taxi>200</taxi></fuel>` entirely.
    for (const auto& [element, replacement] : changes) {
        const std::string close = "</" + element + ">";
        const auto from = xml.find("<" + element + ">");
        // The first closing tag after the opening one ends the element, so the element must not
        // contain another element of its own name. `to` points one past that closing tag, so the
        // tags are replaced together with the content.
        const auto to = xml.find(close, from) + close.size();
        xml.replace(from, to - from, replacement);
    }
    return xml;
}

TEST(FlightPlanImport, PlanInKilogramsGivesItsFigures) {
    const fuel::FlightPlanImport plan =
        fuel::readFlightPlanFile(fixture("ofp-a332-kgs.xml"), aircraftNamed("A330-200"));
    ASSERT_TRUE(plan.flight) << plan.error.toStdString();
    const fuel::ImportedFlight& f = *plan.flight;
    EXPECT_STREQ(f.aircraft->designation, "A330-200");
    // The air distance of the flight, not the route's nor the alternate's.
    EXPECT_EQ(f.distance, 3000);
    EXPECT_EQ(f.altitude, 35000);
    EXPECT_EQ(f.costIndex, 50);
    EXPECT_EQ(f.zeroFuelWeight.kilograms, 170000);
    EXPECT_EQ(f.taxiFuel.kilograms, 200); // not the alternate's <fuel><taxi>
    EXPECT_EQ(f.zeroFuelWeight.unit, WeightUnit::Kilograms);
    // The load sheet's header: the flight's airports, not the alternate's.
    EXPECT_EQ(f.identity.flightNumber, QStringLiteral("VLR330"));
    EXPECT_EQ(f.identity.origin, QStringLiteral("LFPG"));
    EXPECT_EQ(f.identity.destination, QStringLiteral("KJFK"));
    EXPECT_EQ(f.identity.departure.toUTC().toString(Qt::ISODate),
              QStringLiteral("2026-12-13T10:20:00Z"));
}

// A plan without them, or with what no header should print, is a plan all
// the same; the header keeps letters and digits only.
TEST(FlightPlanImport, HeaderFiguresAreOptionalAndKeptToCodes) {
    // The base plan has no header elements, yet it still gives a flight.
    const auto bare = readText(planText().c_str());
    ASSERT_TRUE(bare.flight) << bare.error.toStdString();
    EXPECT_TRUE(bare.flight->identity.flightNumber.isEmpty());
    EXPECT_TRUE(bare.flight->identity.origin.isEmpty());
    EXPECT_FALSE(bare.flight->identity.departure.isValid());

    // The replaced general element carries an airline code with a space, lower case and an escaped
    // '<', and a flight number with a '%' and ten digits. The origin carries a newline and a
    // semicolon, and sched_out is not a time. The expected values show which characters the header
    // keeps.
    const auto odd =
        readText(planText({{"general", "<general><costindex>50</costindex>"
                                       "<initial_altitude>35000</initial_altitude>"
                                       "<air_distance>3000</air_distance><icao_airline>v l&lt;r"
                                       "</icao_airline><flight_number>12%34567890</flight_number>"
                                       "</general><origin><icao_code>lfpg\n;rm</icao_code></origin>"
                                       "<times><sched_out>soon</sched_out></times>"}})
                     .c_str());
    ASSERT_TRUE(odd.flight) << odd.error.toStdString();
    // Only letters and digits survive, upper-cased, and just the first six of the ten digits
    // remain.
    EXPECT_EQ(odd.flight->identity.flightNumber, QStringLiteral("VLR123456"));
    // The letters after the newline are not kept in the origin.
    EXPECT_EQ(odd.flight->identity.origin, QStringLiteral("LFPG"));
    EXPECT_FALSE(odd.flight->identity.departure.isValid());
}

TEST(FlightPlanImport, PlanInPoundsBecomesKilogramsAsTypedPoundsDo) {
    // No aircraft chosen: the plan's own type is taken.
    const fuel::FlightPlanImport plan =
        fuel::readFlightPlanFile(fixture("ofp-a346-lbs.xml"), nullptr);
    ASSERT_TRUE(plan.flight) << plan.error.toStdString();
    const fuel::ImportedFlight& f = *plan.flight;
    EXPECT_STREQ(f.aircraft->designation, "A340-600");
    EXPECT_EQ(f.distance, 5600);
    // The cost index is not a weight, so a pound plan leaves it as written.
    EXPECT_EQ(f.costIndex, 80); // never converted
    // `asWritten` holds the plan's own pounds, while `kilograms` holds them converted the way
    // typed pounds are converted.
    EXPECT_EQ(f.zeroFuelWeight.asWritten, 551155);
    EXPECT_EQ(f.zeroFuelWeight.kilograms, 250003);
    EXPECT_EQ(f.taxiFuel.kilograms, 299);
}

// Whatever the plan's unit and the field's, Validate reads the plan's kilograms.
TEST(FlightPlanImport, WeightForAFieldReadsBackAsThePlansKilograms) {
    // `unitFactor` is the unit of the field the weight is shown in. `shown` is what inUnit must
    // give for that unit.
    const struct {
        fuel::PlanWeight weight;
        WeightUnit unitFactor;
        std::int32_t shown;
    } cases[] = {
        {{170000, 170000, WeightUnit::Kilograms}, WeightUnit::Kilograms, 170000},
        {{170000, 170000, WeightUnit::Kilograms},
         WeightUnit::Pounds,
         374780}, // 374779 lb reads 169999 kg
        {{250003, 551155, WeightUnit::Pounds}, WeightUnit::Pounds, 551155}, // as the plan writes it
        {{250003, 551155, WeightUnit::Pounds}, WeightUnit::Kilograms, 250003},
        {{0, 0, WeightUnit::Kilograms}, WeightUnit::Pounds, 0},
    };
    // Each case must show a value that toKilograms turns back into exactly the plan's kilograms.
    // For 170000 kg shown in pounds, this means 374780 rather than 374779, which would read back
    // as 169999.
    for (const auto& c : cases) {
        const std::int32_t shown = c.weight.inUnit(c.unitFactor);
        EXPECT_EQ(shown, c.shown) << c.weight.kilograms;
        EXPECT_EQ(fuel::toKilograms(shown, c.unitFactor), c.weight.kilograms);
    }
}

TEST(FlightPlanImport, RouteDistanceServesWhenThereIsNoAirDistanceAndDecimalsRound) {
    // With air_distance removed, the distance comes from route_distance.
    const fuel::FlightPlanImport plan = readText(planText({{"air_distance", ""}}).c_str());
    ASSERT_TRUE(plan.flight) << plan.error.toStdString();
    EXPECT_EQ(plan.flight->distance, 2950);

    // The spaces around the figure are ignored, and 170000.5 rounds up to 170001.
    const fuel::FlightPlanImport decimal =
        readText(planText({{"est_zfw", "<est_zfw> 170000.5 </est_zfw>"}}).c_str());
    ASSERT_TRUE(decimal.flight) << decimal.error.toStdString();
    EXPECT_EQ(decimal.flight->zeroFuelWeight.kilograms, 170001);
}

// Every refusal names what is wrong, so the user can mend the plan.
TEST(FlightPlanImport, PlansThatCannotBeUsedAreRefusedNamingWhy) {
    // `error` holds a fragment of the expected message, not all of it, so each case pins only the
    // part that names the fault. A null `chosen` means the plan's own type is tried.
    const struct {
        const char* name;
        std::string xml;
        const char* chosen;
        const char* error;
    } cases[] = {
        {"another type", planText({{"icaocode", "<icaocode>A346</icaocode>"}}), "A330-200",
         "it is for the A340-600 (A346), not for the A330-200 chosen"},
        {"not one of ours",
         planText({{"icaocode", "<icaocode>B738</icaocode><name>737-800</name>"}}), nullptr,
         "it is for a B738 (737-800), which is not an A330-200, A330-300"},
        {"not one of ours, read with an", planText({{"icaocode", "<icaocode>A320</icaocode>"}}),
         nullptr, "it is for an A320, which is not an A330-200"},
        {"no taxi fuel", planText({{"fuel", ""}}), "A330-200",
         "it has no <fuel><taxi> (taxi fuel)"},
        {"no distance", planText({{"general", "<general><costindex>50</costindex></general>"}}),
         "A330-200",
         "it has no <general><air_distance> or <general><route_distance> (flying distance) and "
         "<general><initial_altitude> (cruising altitude)"},
        {"empty element", planText({{"est_zfw", "<est_zfw/>"}}), "A330-200",
         "it has no <weights><est_zfw> (zero fuel weight)"},
        {"unknown unit", planText({{"units", "<units>tonnes</units>"}}), "A330-200",
         "its <params><units> (the unit of its weights) is \"tonnes\", not kgs or lbs"},
        {"negative cost index", planText({{"costindex", "<costindex>-1</costindex>"}}), "A330-200",
         "its <general><costindex> (cost index) of -1 is outside what the fuel planner accepts "
         "(0 to 99999999)"},
        {"altitude too high",
         planText({{"initial_altitude", "<initial_altitude>123456789</initial_altitude>"}}),
         "A330-200", "(cruising altitude) of 123456789 ft is outside"},
        {"negative taxi", planText({{"taxi", "<taxi>-5</taxi>"}}), "A330-200",
         "(taxi fuel) of -5 kg is outside what the fuel planner accepts (0 to 99999999 kg)"},
        {"not a number", planText({{"air_distance", "<air_distance>far</air_distance>"}}),
         "A330-200", "its <general><air_distance> (flying distance) is \"far\", not a number"},
        {"a pound is no kilogram",
         planText({{"units", "<units>LBS</units>"}, {"est_zfw", "<est_zfw>2</est_zfw>"}}),
         "A330-200", "(zero fuel weight) of 2 lb is below 1 kg"},
        {"other root", "<html><body>OFP</body></html>", "A330-200",
         "it is not a flight plan: its first element is <html>, not <OFP>"},
        {"cut short", planText().substr(0, planText().size() - 16), // no </weights></OFP>
         "A330-200", "it is not well-formed XML (line 1, column"},
        {"empty file", "", "A330-200", "it is not well-formed XML"},
    };
    // Each refused plan must leave `flight` empty and name its fault in `error`.
    for (const auto& c : cases) {
        const fuel::FlightPlanImport plan = readText(c.xml.c_str(), c.chosen);
        EXPECT_FALSE(plan.flight) << c.name;
        EXPECT_TRUE(plan.error.contains(QLatin1String(c.error)))
            << c.name << ": " << plan.error.toStdString();
    }
}

// Each error here comes from a file rather than from text: one that is not XML, one without the
// zero fuel weight, one for another type, and one that does not exist. The missing file's message
// is checked only up to the reason that follows "it cannot be opened: ".
TEST(FlightPlanImport, FilesThatAreNoPlanOrLackTheWeightAreRefused) {
    const auto* a330 = aircraftNamed("A330-200");
    EXPECT_TRUE(fuel::readFlightPlanFile(fixture("ofp-not-xml.txt"), a330)
                    .error.startsWith(QStringLiteral("it is not well-formed XML (line 1, column")));
    EXPECT_EQ(fuel::readFlightPlanFile(fixture("ofp-missing-zfw.xml"), a330).error,
              QStringLiteral("it has no <weights><est_zfw> (zero fuel weight)"));
    EXPECT_EQ(fuel::readFlightPlanFile(fixture("ofp-a346-lbs.xml"), a330).error,
              QStringLiteral("it is for the A340-600 (A346), not for the A330-200 chosen"));
    EXPECT_TRUE(fuel::readFlightPlanFile(fixture("no-such-plan.xml"), a330)
                    .error.startsWith(QStringLiteral("it cannot be opened: ")));
}

// Cost index 0 (the longest range) is a cost index like any other.
TEST(FlightPlanImport, CostIndexZeroIsTaken) {
    // The accepted range runs from 0 inclusive, so a cost index of 0 is taken, not read as absent.
    const fuel::FlightPlanImport plan =
        readText(planText({{"costindex", "<costindex>0</costindex>"}}).c_str());
    ASSERT_TRUE(plan.flight) << plan.error.toStdString();
    EXPECT_EQ(plan.flight->costIndex, 0);
}

} // namespace
