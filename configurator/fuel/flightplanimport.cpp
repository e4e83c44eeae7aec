#include "configurator/fuel/flightplanimport.h"

#include "configurator/fuel/fuelunits.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QStringList>
#include <QTimeZone>
#include <QXmlStreamReader>
#include <cmath>

namespace fuel {

namespace {

// "an" before a type code read letter by letter from a vowel sound (an A320,
// an MD11), "a" otherwise (a B738).
QString articleOf(const QString& code) {
    const bool vowelSound =
        !code.isEmpty() && QStringLiteral("AEFHILMNORSX").contains(code.front().toUpper());
    return vowelSound ? QCoreApplication::translate("FlightPlanImport", "an")
                      : QCoreApplication::translate("FlightPlanImport", "a");
}

// As many digits as the planner's fields take.
constexpr std::int32_t kLargestFigure = 99999999;

// Elements below <OFP>, as the planner documents its XML export.
struct Element {
    const char* path;
    const char* what; // for the user
};
constexpr Element kUnits{"params/units",
                         QT_TRANSLATE_NOOP("FlightPlanImport", "the unit of its weights")};
constexpr Element kAirDistance{"general/air_distance",
                               QT_TRANSLATE_NOOP("FlightPlanImport", "flying distance")};
constexpr Element kRouteDistance{"general/route_distance",
                                 QT_TRANSLATE_NOOP("FlightPlanImport", "flying distance")};
constexpr Element kAltitude{"general/initial_altitude",
                            QT_TRANSLATE_NOOP("FlightPlanImport", "cruising altitude")};
constexpr Element kCostIndex{"general/costindex",
                             QT_TRANSLATE_NOOP("FlightPlanImport", "cost index")};
constexpr Element kZfw{"weights/est_zfw",
                       QT_TRANSLATE_NOOP("FlightPlanImport", "zero fuel weight")};
constexpr Element kTaxi{"fuel/taxi", QT_TRANSLATE_NOOP("FlightPlanImport", "taxi fuel")};
constexpr Element kIcaoCode{"aircraft/icaocode",
                            QT_TRANSLATE_NOOP("FlightPlanImport", "aircraft type")};
constexpr Element kBaseType{"aircraft/base_type",
                            QT_TRANSLATE_NOOP("FlightPlanImport", "aircraft type")};
constexpr Element kName{"aircraft/name", QT_TRANSLATE_NOOP("FlightPlanImport", "aircraft name")};
// For the load sheet's header only; a plan without them is still a plan.
constexpr Element kAirline{"general/icao_airline",
                           QT_TRANSLATE_NOOP("FlightPlanImport", "airline")};
constexpr Element kFlightNumber{"general/flight_number",
                                QT_TRANSLATE_NOOP("FlightPlanImport", "flight number")};
constexpr Element kOrigin{"origin/icao_code", QT_TRANSLATE_NOOP("FlightPlanImport", "origin")};
constexpr Element kDestination{"destination/icao_code",
                               QT_TRANSLATE_NOOP("FlightPlanImport", "destination")};
constexpr Element kDeparture{"times/sched_out",
                             QT_TRANSLATE_NOOP("FlightPlanImport", "scheduled departure")};
// The plan's load and fuel; a plan without them imports all the same.
constexpr Element kPassengers{"weights/pax_count",
                              QT_TRANSLATE_NOOP("FlightPlanImport", "passengers")};
constexpr Element kOew{"weights/oew",
                       QT_TRANSLATE_NOOP("FlightPlanImport", "operating empty weight")};
constexpr Element kPlanRamp{"fuel/plan_ramp", QT_TRANSLATE_NOOP("FlightPlanImport", "block fuel")};
constexpr Element kEnrouteBurn{"fuel/enroute_burn",
                               QT_TRANSLATE_NOOP("FlightPlanImport", "trip fuel")};
constexpr Element kEstTow{"weights/est_tow",
                          QT_TRANSLATE_NOOP("FlightPlanImport", "take-off weight")};
constexpr Element kEstLdw{"weights/est_ldw",
                          QT_TRANSLATE_NOOP("FlightPlanImport", "landing weight")};

constexpr const Element* kElements[] = {
    &kUnits,       &kAirDistance, &kRouteDistance, &kAltitude,   &kCostIndex, &kZfw,
    &kTaxi,        &kIcaoCode,    &kBaseType,      &kName,       &kAirline,   &kFlightNumber,
    &kOrigin,      &kDestination, &kDeparture,     &kPassengers, &kOew,       &kPlanRamp,
    &kEnrouteBurn, &kEstTow,      &kEstLdw};

// Letters and digits only, upper case, at most `length` of them: what a
// header prints of a code, whatever the file holds.
QString code(const QString& text, int length) {
    QString kept;
    for (const QChar c : text.trimmed()) {
        if (c.unicode() < 128 && c.isLetterOrNumber() && kept.size() < length)
            kept += c.toUpper();
    }
    return kept;
}

QString tag(const Element& element) {
    QString text;
    for (const QString& name : QString::fromLatin1(element.path).split(u'/'))
        text += u'<' + name + u'>';
    return text;
}

QString named(const Element& element) {
    return QStringLiteral("%1 (%2)").arg(
        tag(element), QCoreApplication::translate("FlightPlanImport", element.what));
}

// The planner names a type by its ICAO designator.
const AircraftType* aircraftOfType(const QString& code) {
    return aircraftOfIcaoType(code.toLatin1().toStdString());
}

class PlanReader {
public:
    explicit PlanReader(QHash<QString, QString> text)
        : text_(std::move(text)) {}

    bool has(const Element& element) const {
        return !text_.value(QLatin1String(element.path)).isEmpty();
    }
    QString text(const Element& element) const { return text_.value(QLatin1String(element.path)); }

    // A whole number in [lowest, kLargestFigure]; a decimal one is rounded
    // (half up), as the planner's figures are whole.
    std::optional<std::int32_t> figure(const Element& element, std::int32_t lowest,
                                       const char* unit, QString& error) const {
        bool ok = false;
        const double value = text(element).toDouble(&ok);
        if (!ok || !std::isfinite(value)) {
            error =
                QCoreApplication::translate("FlightPlanImport", "its %1 is \"%2\", not a number")
                    .arg(named(element), text(element).left(40));
            return std::nullopt;
        }
        const double rounded = std::floor(value + 0.5);
        if (rounded < lowest || rounded > kLargestFigure) {
            error =
                QCoreApplication::translate(
                    "FlightPlanImport", "its %1 of %2%3 is outside what the fuel planner accepts "
                                        "(%4 to %5%3)")
                    .arg(named(element), text(element), QLatin1String(unit))
                    .arg(lowest)
                    .arg(kLargestFigure);
            return std::nullopt;
        }
        return static_cast<std::int32_t>(rounded);
    }

private:
    QHash<QString, QString> text_;
};

// The texts of the elements we use, the first of each; an error text when the
// file is no OFP document.
QString readElements(QIODevice& device, QHash<QString, QString>& found) {
    QXmlStreamReader xml(&device);
    QStringList path; // below the root
    bool rootSeen = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (!rootSeen) {
                rootSeen = true;
                if (xml.name() != QLatin1String("OFP"))
                    return QCoreApplication::translate(
                               "FlightPlanImport",
                               "it is not a flight plan: its first element is <%1>, "
                               "not <OFP>")
                        .arg(xml.name().toString().left(40));
                continue;
            }
            path << xml.name().toString();
            const QString key = path.join(u'/');
            bool wanted = false;
            for (const Element* element : kElements)
                wanted = wanted || key == QLatin1String(element->path);
            if (wanted && !found.contains(key)) {
                found.insert(key,
                             xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed());
                path.removeLast();
            }
        } else if (xml.isEndElement() && !path.isEmpty()) {
            path.removeLast();
        }
    }
    // Read to the end, so that a plan cut short is refused too.
    if (xml.hasError())
        return QCoreApplication::translate("FlightPlanImport",
                                           "it is not well-formed XML (line %1, column %2: %3)")
            .arg(xml.lineNumber())
            .arg(xml.columnNumber())
            .arg(xml.errorString());
    if (!rootSeen)
        return QCoreApplication::translate("FlightPlanImport", "it holds no XML element");
    return {};
}

} // namespace

std::int32_t PlanWeight::inUnit(WeightUnit unit) const {
    if (unit == this->unit)
        return asWritten;
    // The truncated figure can read back a kilogram short: show the least
    // one that Validate turns into the plan's kilograms again.
    std::int32_t shown = toDisplayUnit(kilograms, unit);
    while (toKilograms(shown, unit) < kilograms && shown < kLargestFigure)
        ++shown;
    return shown;
}

FlightPlanImport readFlightPlan(QIODevice& device, const AircraftType* chosen) {
    FlightPlanImport result;
    QHash<QString, QString> texts;
    result.error = readElements(device, texts);
    if (!result.error.isEmpty())
        return result;
    const PlanReader plan(std::move(texts));

    QStringList missing;
    if (!plan.has(kUnits))
        missing << named(kUnits);
    if (!plan.has(kAirDistance) && !plan.has(kRouteDistance))
        missing << QCoreApplication::translate("FlightPlanImport", "%1 or %2 (%3)")
                       .arg(tag(kAirDistance), tag(kRouteDistance),
                            QCoreApplication::translate("FlightPlanImport", kAirDistance.what));
    for (const Element* element : {&kAltitude, &kCostIndex, &kZfw, &kTaxi}) {
        if (!plan.has(*element))
            missing << named(*element);
    }
    if (!plan.has(kIcaoCode) && !plan.has(kBaseType))
        missing << named(kIcaoCode);
    if (!missing.isEmpty()) {
        const QString last = missing.takeLast();
        result.error = QCoreApplication::translate("FlightPlanImport", "it has no ") +
                       (missing.isEmpty()
                            ? last
                            : missing.join(QStringLiteral(", ")) +
                                  QCoreApplication::translate("FlightPlanImport", " and ") + last);
        return result;
    }

    const QString type = plan.has(kIcaoCode) ? plan.text(kIcaoCode) : plan.text(kBaseType);
    const AircraftType* planned = aircraftOfType(type);
    if (!planned && plan.has(kBaseType))
        planned = aircraftOfType(plan.text(kBaseType)); // a variant of one of ours
    if (!planned) {
        const QString name =
            plan.has(kName) ? QStringLiteral(" (%1)").arg(plan.text(kName).left(40)) : QString();
        result.error =
            QCoreApplication::translate("FlightPlanImport", "it is for %1 %2%3, which is not an %4")
                .arg(articleOf(type), type.left(40), name,
                     QString::fromStdString(aircraftNamesText()));
        return result;
    }
    if (chosen && planned != chosen) {
        result.error =
            QCoreApplication::translate("FlightPlanImport",
                                        "it is for the %1 (%2), not for the %3 chosen")
                .arg(QLatin1String(planned->designation), QLatin1String(planned->icaoType),
                     QLatin1String(chosen->designation));
        return result;
    }

    const QString units = plan.text(kUnits);
    const bool pounds = units.compare(QLatin1String("lbs"), Qt::CaseInsensitive) == 0;
    if (!pounds && units.compare(QLatin1String("kgs"), Qt::CaseInsensitive) != 0) {
        result.error =
            QCoreApplication::translate("FlightPlanImport", "its %1 is \"%2\", not kgs or lbs")
                .arg(named(kUnits), units.left(40));
        return result;
    }
    const char* weightUnit = pounds ? " lb" : " kg";

    ImportedFlight flight;
    flight.aircraft = planned;
    QString& error = result.error;
    const Element& distance = plan.has(kAirDistance) ? kAirDistance : kRouteDistance;
    const auto figure = [&](const Element& element, std::int32_t lowest, const char* unit,
                            std::int32_t& into) {
        if (!error.isEmpty())
            return;
        if (const auto value = plan.figure(element, lowest, unit, error))
            into = *value;
    };
    const auto weight = [&](const Element& element, std::int32_t lowest, PlanWeight& into) {
        into.unit = pounds ? WeightUnit::Pounds : WeightUnit::Kilograms;
        figure(element, lowest, weightUnit, into.asWritten);
        into.kilograms = pounds ? toKilograms(into.asWritten, WeightUnit::Pounds) : into.asWritten;
    };
    figure(distance, 1, " NM", flight.distance);
    figure(kAltitude, 1, " ft", flight.altitude);
    // Cost index 0 is a common choice: the longest range.
    figure(kCostIndex, 0, "", flight.costIndex);
    weight(kZfw, 1, flight.zeroFuelWeight);
    weight(kTaxi, 0, flight.taxiFuel);
    const auto optionalWeight = [&](const Element& element, std::optional<PlanWeight>& into) {
        if (!plan.has(element))
            return;
        PlanWeight value;
        weight(element, 0, value);
        if (error.isEmpty())
            into = value;
    };
    if (plan.has(kPassengers)) {
        std::int32_t passengers = 0;
        figure(kPassengers, 0, "", passengers);
        flight.passengers = passengers;
    }
    optionalWeight(kOew, flight.operatingEmptyWeight);
    optionalWeight(kPlanRamp, flight.blockFuel);
    optionalWeight(kEnrouteBurn, flight.tripFuel);
    optionalWeight(kEstTow, flight.takeoffWeight);
    optionalWeight(kEstLdw, flight.landingWeight);
    // 1 or 2 lb is no kilogram: the planner would count it as empty.
    if (error.isEmpty() && flight.zeroFuelWeight.kilograms < 1)
        error = QCoreApplication::translate("FlightPlanImport", "its %1 of %2 lb is below 1 kg")
                    .arg(named(kZfw))
                    .arg(flight.zeroFuelWeight.asWritten);
    FlightIdentity& identity = flight.identity;
    const QString number = code(plan.text(kFlightNumber), 6);
    if (!number.isEmpty())
        identity.flightNumber = code(plan.text(kAirline), 4) + number;
    identity.origin = code(plan.text(kOrigin), 4);
    identity.destination = code(plan.text(kDestination), 4);
    bool isNumber = false;
    const qint64 departure = plan.text(kDeparture).trimmed().toLongLong(&isNumber);
    // Seconds since 1970 (UTC); anything before 1990 or after 2200 is no schedule.
    if (isNumber && departure > 631152000 && departure < 7258118400)
        identity.departure = QDateTime::fromSecsSinceEpoch(departure, QTimeZone::utc());
    if (error.isEmpty())
        result.flight = flight;
    return result;
}

FlightPlanImport readFlightPlanFile(const QString& hostPath, const AircraftType* chosen) {
    QFile file(hostPath);
    if (!file.open(QIODevice::ReadOnly)) {
        FlightPlanImport result;
        result.error = QCoreApplication::translate("FlightPlanImport", "it cannot be opened: %1")
                           .arg(file.errorString());
        return result;
    }
    return readFlightPlan(file, chosen);
}

} // namespace fuel
