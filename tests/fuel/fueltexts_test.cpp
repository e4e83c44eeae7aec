// The fuel texts in the language of the run where a window shows them, and in
// English where the load sheet prints them or the JSON output holds them,
// whatever language the run speaks.
#include "common/language/language.h"
#include "configurator/balancechart/charttext.h"
#include "configurator/fuel/flightchart.h"
#include "configurator/fuel/flightlimits.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

using language::Language;

class FuelTextsInFrench : public testing::Test {
protected:
    void SetUp() override {
        language::install(*QCoreApplication::instance(), {Language::French, false, {}});
    }
    void TearDown() override {
        language::install(*QCoreApplication::instance(), {Language::English, false, {}});
    }
};

// A flight whose take-off CG is aft of its limit and whose balance is not
// known, with the pilot's limits: every text of the chart and the warnings.
fuel::FlightSummary summaryOutside() {
    fuel::FlightSummary summary;
    summary.cgLimits.source = fuel::CgLimitsSource::Pilot;
    summary.cgLimits.takeoffCheck = fuel::CgCheck{40.1, {20.0, 38.9}, fuel::CgSide::AftOf};
    fuel::setUnavailable(summary.balance,
                         QT_TRANSLATE_NOOP("FlightBalance", "the aircraft is not installed"),
                         [](const QString& text) { return text; });
    return summary;
}

TEST_F(FuelTextsInFrench, TheSheetsAndJsonsTextsStayEnglishTheWindowsTurnFrench) {
    const fuel::FlightSummary summary = summaryOutside();
    // As the load sheet and the JSON output take them.
    EXPECT_EQ(fuel::cgLimitsWarningText(summary.cgLimits),
              QStringLiteral("TOW CG 40.1 % MAC is aft of the take-off limit 38.9 % MAC"));
    EXPECT_EQ(summary.balance.unavailable, QStringLiteral("the aircraft is not installed"));
    const balancechart::ChartData sheet = fuel::flightChart(summary, WeightUnit::Kilograms);
    EXPECT_EQ(sheet.limitsCaption, QStringLiteral("CG limits entered by the pilot"));
    EXPECT_EQ(sheet.unavailable,
              QStringLiteral("No take-off and landing CG: the aircraft is not installed"));
    EXPECT_FALSE(sheet.translated);
    EXPECT_EQ(balancechart::weightAxisTitle(sheet.unit), QStringLiteral("Weight (1000 kg)"));

    // As the planner's window and its chart show them.
    EXPECT_EQ(fuel::cgLimitsWarningText(summary.cgLimits, true),
              QStringLiteral("Centrage TOW 40.1 % MAC en arrière de la limite décollage "
                             "38.9 % MAC"));
    EXPECT_EQ(summary.balance.unavailableShown, QStringLiteral("l'avion n'est pas installé"));
    const balancechart::ChartData window = fuel::flightChart(summary, WeightUnit::Kilograms, true);
    EXPECT_EQ(window.limitsCaption, QStringLiteral("Limites de centrage saisies par le pilote"));
    EXPECT_EQ(window.unavailable, QStringLiteral("Pas de centrage au décollage ni à "
                                                 "l'atterrissage : l'avion n'est pas installé"));
    EXPECT_TRUE(window.translated);
    EXPECT_EQ(balancechart::weightAxisTitle(window.unit, true), QStringLiteral("Masse (1000 kg)"));
}

// Each maximum exceeded is one whole sentence, in both languages.
TEST_F(FuelTextsInFrench, EachMaximumExceededIsOneSentence) {
    fuel::FlightLimits limits;
    limits.zeroFuel = 170000;
    limits.maxZeroFuel = 168000;
    limits.overZeroFuel = true;
    limits.landing = 183000;
    limits.maxLanding = 182000;
    limits.overLanding = true;
    EXPECT_EQ(fuel::limitsWarningText(limits, WeightUnit::Kilograms),
              QStringLiteral("La masse sans carburant de 170000 kg dépasse\n"
                             "la masse sans carburant maximale de 168000 kg de cet avion.\n"
                             "La masse à l'atterrissage de 183000 kg dépasse\n"
                             "la masse à l'atterrissage maximale de 182000 kg de cet avion.\n"
                             "Réduisez la charge marchande ou le carburant."));
    language::install(*QCoreApplication::instance(), {Language::English, false, {}});
    EXPECT_EQ(fuel::limitsWarningText(limits, WeightUnit::Kilograms),
              QStringLiteral("The zero fuel weight of 170000 kg is above\n"
                             "the maximum zero fuel weight of 168000 kg of this aircraft.\n"
                             "The landing weight of 183000 kg is above\n"
                             "the maximum landing weight of 182000 kg of this aircraft.\n"
                             "Reduce the payload or the fuel."));
}

} // namespace
