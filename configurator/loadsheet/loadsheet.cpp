/*
 * Builds the load sheet. composeSheet copies the payload, the fuel plan, the limits and the
 * balance from the fuel model into a Flight. makeSheet turns a Flight into a title, header fields,
 * sections of rows, a chart and warning notes. sheetLines renders a Sheet as plain text lines.
 * Each of the three holds a SheetLanguage for its duration: unless French was asked for
 * explicitly, it installs a translator that answers every text with its English source. The
 * application's language-change events are suppressed while that translator is installed and
 * removed.
 */
#include "configurator/loadsheet/loadsheet.h"

#include "common/language/language.h"
#include "common/profile/profile.h"
#include "configurator/fuel/flightchart.h"
#include "configurator/fuel/fuelunits.h"
#include "configurator/load/balance.h"

#include <QCoreApplication>
#include <QTimeZone>
#include <QTranslator>

namespace loadsheet {

namespace {

class Builder {
public:
    // Keeps only the unit and its symbol; the figures passed to shown() are not converted here.
    explicit Builder(const Flight& flight)
        : unit_(flight.unit)
        , symbol_(QLatin1String(unitSymbol(flight.unit))) {}

    // A figure already in the unit.
    QString shown(std::int32_t value) const {
        return QStringLiteral("%1 %2").arg(value).arg(symbol_);
    }
    QString tank(const fuel::TankLoad& load, bool present) const {
        // An absent tank prints "---" whatever amount it holds.
        return present ? fuel::tankText(load.amount, load.fraction, unit_) : QStringLiteral("---");
    }
    // "MZFW 173000", or that it is not known.
    QString limit(const char* name, std::optional<std::int32_t> maximum) const {
        return maximum ? QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(*maximum)
                       : QCoreApplication::translate("LoadSheet", "%1 not known")
                             .arg(QLatin1String(name));
    }

    const QString& unit() const { return symbol_; }

private:
    WeightUnit unit_;
    QString symbol_;
};

QString cgText(std::optional<double> cg) {
    // Passes the optional on, so balance decides how a missing CG reads.
    return QString::fromStdString(balance::percentMacWithUnit(cg));
}

// "18.0 - 37.9", the forward and aft limits as a sheet prints them beside a CG.
QString cgRangeText(const std::optional<fuel::CgRange>& range) {
    // An absent range gives an empty string rather than a placeholder.
    if (!range)
        return {};
    return QStringLiteral("%1 - %2").arg(fuel::cgLimitText(range->forward),
                                         fuel::cgLimitText(range->aft));
}

// "TOW 18.0 - 38.1, LAW 18.0 - 39.5", or "14.0 - 39.0 at every weight".
QString cgLimitsText(const fuel::FlightCgLimits& limits) {
    // When one zero-fuel range covers every weight, it alone is printed and the take-off and
    // landing ranges are ignored.
    if (limits.zeroFuel)
        return QCoreApplication::translate("LoadSheet", "%1 at every weight")
            .arg(cgRangeText(limits.zeroFuel));
    return QStringLiteral("TOW %1, LAW %2")
        .arg(cgRangeText(limits.takeoff), cgRangeText(limits.landing));
}

// "TOW yes, LAW yes", with the zero fuel CG first where it is judged.
QString withinText(const fuel::FlightCgLimits& limits) {
    QStringList parts;
    const auto add = [&](const char* name, const std::optional<fuel::CgCheck>& check) {
        if (check)
            parts << QStringLiteral("%1 %2").arg(
                QLatin1String(name), check->within()
                                         ? QCoreApplication::translate("LoadSheet", "yes")
                                         : QCoreApplication::translate("LoadSheet", "NO"));
    };
    // The order is ZFW, TOW, LAW; a check that is absent adds nothing, and with none at all the
    // text is "---".
    add("ZFW", limits.zeroFuelCheck);
    add("TOW", limits.takeoffCheck);
    add("LAW", limits.landingCheck);
    return parts.isEmpty() ? QStringLiteral("---") : parts.join(QStringLiteral(", "));
}

QString cgSourceText(const fuel::FlightCgLimits& limits) {
    if (!limits.source)
        return QCoreApplication::translate("LoadSheet", "not known");
    switch (*limits.source) {
    case fuel::CgLimitsSource::Manufacturer:
        return QCoreApplication::translate("LoadSheet", "the manufacturer's charts, approximate");
    case fuel::CgLimitsSource::Pilot:
        return QCoreApplication::translate("LoadSheet", "entered by the pilot");
    case fuel::CgLimitsSource::AircraftFile:
        // Falls out of the switch to the final return, which also answers any value the switch
        // does not name.
        break;
    }
    return QCoreApplication::translate("LoadSheet", "the aircraft file's");
}

// The registration the aircraft file gives its first livery: letters, digits
// and dashes only, as a header prints it.
QString registrationOf(const CLoadManager& payload) {
    // With no file path there is no file to read, so the registration stays empty.
    if (payload.filePaths().empty())
        return {};
    // Read from the primary file only; characters outside the letters, digits and dash are dropped
    // rather than replaced, and at most 12 are kept: "D AIMA" gives "DAIMA".
    const std::string text =
        profile::readString("fltsim.0", "atc_id", "", 99, payload.filePaths().front());
    QString kept;
    for (const char c : text) {
        const bool keep =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
        if (keep && kept.size() < 12)
            kept += QLatin1Char(c);
    }
    return kept;
}

// Answers every text with its English source, ahead of the translations.
class SourceTexts final : public QTranslator {
public:
    QString translate(const char*, const char* sourceText, const char* = nullptr,
                      int = -1) const override {
        // The context and disambiguation are ignored, so every text, including ones with no
        // translation at all, comes back in English.
        return QString::fromUtf8(sourceText);
    }
    // Reports itself as not empty, since it loads no catalogue yet has an answer for every text.
    bool isEmpty() const override { return false; }
};

// Keeps the application from telling its windows of a language change
// while the sheet's own language is put in and taken out again: they would
// set their texts anew, and a button box its standard buttons' own.
class QuietLanguageChange final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Returning true swallows the event; only LanguageChange events sent to the application
        // object itself are stopped, and all other events pass.
        return watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange;
    }
};

void quietly(void (*change)(QTranslator*), QTranslator* translator) {
    // Lives on the stack and is removed again before it goes out of scope, so the filter is active
    // only while `change` runs.
    QuietLanguageChange quiet;
    QCoreApplication::instance()->installEventFilter(&quiet);
    change(translator);
    QCoreApplication::instance()->removeEventFilter(&quiet);
}

} // namespace

SheetLanguage::SheetLanguage() {
    // No override when French was asked for explicitly, so the sheet keeps that language; without
    // an application instance there is nothing to install into.
    if (language::frenchAskedExplicitly() || !QCoreApplication::instance())
        return;
    // Owned here, and removed from the application in the destructor before it is deleted.
    english_ = std::make_unique<SourceTexts>();
    quietly([](QTranslator* t) { QCoreApplication::installTranslator(t); }, english_.get());
}

SheetLanguage::~SheetLanguage() {
    // Removes the translator only if it was installed and the application still exists.
    if (english_ && QCoreApplication::instance())
        quietly([](QTranslator* t) { QCoreApplication::removeTranslator(t); }, english_.get());
}

Sheet composeSheet(const fuel::FlightModel& model, const QDateTime& when) {
    // Held for the whole call, so any text made while gathering the flight comes out in the
    // sheet's language; makeSheet installs its own as well.
    const SheetLanguage language;
    // Dereferenced without a check, so callers must ensure the model has a payload
    // (exportPlannedFlight returns early when it has none).
    const CLoadManager& payload = *model.payload();
    const AircraftType& type = model.aircraft();
    Flight flight;
    flight.aircraft = type.designation;
    flight.registration = registrationOf(payload);
    flight.header = model.identity();
    flight.unit = model.unit();
    flight.business = payload.business();
    flight.economy = payload.economy();
    flight.forward = payload.forward();
    flight.aft = payload.aft();
    flight.payload = payload.figures();
    // When the plan is not for this payload, a note at the end of the sheet gives both zero fuel
    // weights.
    flight.payloadGivesOtherZfw = !model.isForPayload();
    flight.input = model.input();
    flight.fuel = model.figures();
    flight.plan = model.fuelPlan();
    flight.type = &type;
    flight.summary = model.summary();
    // Left unset without a flight plan, and then makeSheet adds no "Block Fuel Source" row.
    if (model.flightPlan())
        flight.blockFromPlan = model.blockIsPlans();
    flight.when = when;
    return makeSheet(flight);
}

Sheet makeSheet(const Flight& f) {
    const SheetLanguage language;
    const Builder b(f);
    Sheet sheet;
    sheet.title =
        QCoreApplication::translate("LoadSheet", "Load Sheet %1").arg(QLatin1String(f.aircraft));
    const FlightHeader& h = f.header;
    // Blank only when both ends are missing; with one end missing it still prints, for example " -
    // LFPG".
    const QString route = h.origin.isEmpty() && h.destination.isEmpty()
                              ? QString()
                              : QStringLiteral("%1 - %2").arg(h.origin, h.destination);
    sheet.flight = {
        {QCoreApplication::translate("LoadSheet", "Flight"), h.flightNumber},
        {QCoreApplication::translate("LoadSheet", "From - To"), route},
        {QCoreApplication::translate("LoadSheet", "Date"),
         h.departure.isValid()
             ? h.departure.toTimeZone(QTimeZone::utc()).toString(QStringLiteral("yyyy-MM-dd"))
             : QString()},
        {QCoreApplication::translate("LoadSheet", "Aircraft"), QLatin1String(f.aircraft)},
        {QCoreApplication::translate("LoadSheet", "Registration"), f.registration},
    };
    const QDateTime utc = f.when.toTimeZone(QTimeZone::utc());
    sheet.header << QCoreApplication::translate("LoadSheet", "Edition: %1 UTC")
                        .arg(utc.toString(QStringLiteral("yyyy-MM-dd HH:mm")))
                 << QCoreApplication::translate("LoadSheet", "Weights in %1")
                        .arg(f.unit == WeightUnit::Pounds
                                 ? QCoreApplication::translate("LoadSheet", "pounds (lb)")
                                 : QCoreApplication::translate("LoadSheet", "kilograms (kg)"));

    const PayloadFigures& p = f.payload;
    sheet.sections.push_back(
        {QCoreApplication::translate("LoadSheet", "Load in Compartments"),
         {{QCoreApplication::translate("LoadSheet", "Business Class: %1 pax").arg(f.business),
           b.shown(p.businessWeight)},
          {QCoreApplication::translate("LoadSheet", "Economy Class: %1 pax").arg(f.economy),
           b.shown(p.economyWeight)},
          {QCoreApplication::translate("LoadSheet", "Pax Weight: %1 pax")
               .arg(f.business + f.economy),
           b.shown(p.paxWeight)},
          {QCoreApplication::translate("LoadSheet", "Forward Cargo: %1%").arg(f.forward),
           b.shown(p.forwardWeight)},
          {QCoreApplication::translate("LoadSheet", "Aft Cargo: %1%").arg(f.aft),
           b.shown(p.aftWeight)},
          {QCoreApplication::translate("LoadSheet", "Cargo Weight"), b.shown(p.cargoWeight)}}});

    const fuel::FlightLimits& limits = f.summary.limits;
    // Marks the row of the weight that limits the load; sheetLines prints it with " L".
    const auto limiting = [&](fuel::WeightLimit limit) { return limits.limitedBy == limit; };
    Section weights{QCoreApplication::translate("LoadSheet", "Weights and Limits"), {}};
    weights.rows = {
        {QCoreApplication::translate("LoadSheet", "Aircraft Weight"), b.shown(p.aircraftWeight)},
        {QCoreApplication::translate("LoadSheet", "Payload"), b.shown(p.paxWeight + p.cargoWeight)},
        {QStringLiteral("ZFW"), b.shown(f.fuel.zeroFuelWeight), b.limit("MZFW", limits.maxZeroFuel),
         limiting(fuel::WeightLimit::ZeroFuel)},
        {QStringLiteral("TOF"), b.shown(f.fuel.takeoffFuel)},
        {QStringLiteral("TOW"), b.shown(limits.takeoff), b.limit("MTOW", limits.maxTakeoff),
         limiting(fuel::WeightLimit::Takeoff)},
        {QStringLiteral("TRIP"), b.shown(f.fuel.tripFuel)},
        {QStringLiteral("LAW"), b.shown(limits.landing), b.limit("MLW", limits.maxLanding),
         limiting(fuel::WeightLimit::Landing)},
    };
    // A negative margin reads OVERLOAD in the limit column; otherwise the limiting weight's mark
    // is dereferenced, which relies on limitedBy being set whenever underload is.
    if (limits.underload) {
        weights.rows.push_back(
            {QCoreApplication::translate("LoadSheet", "UNDERLOAD"), b.shown(*limits.underload),
             *limits.underload < 0 ? QCoreApplication::translate("LoadSheet", "OVERLOAD")
                                   : QStringLiteral("L = %1").arg(
                                         QLatin1String(fuel::limitMark(*limits.limitedBy)))});
    } else {
        weights.rows.push_back(
            {QCoreApplication::translate("LoadSheet", "UNDERLOAD"), QStringLiteral("---")});
    }
    sheet.sections.push_back(weights);

    const fuel::FlightBalance& balance = f.summary.balance;
    const fuel::FlightCgLimits& cgLimits = f.summary.cgLimits;
    Section balanceRows{QCoreApplication::translate("LoadSheet", "Balance"),
                        {{QStringLiteral("MACZFW"), cgText(balance.zeroFuelCg)},
                         {QStringLiteral("MACTOW"), cgText(balance.takeoffCg)},
                         {QStringLiteral("MACLAW"), cgText(balance.landingCg)}},
                        true};
    const auto line = [&](const QString& label, const QString& value) {
        // Each row appended here is wide, so sheetLines prints it as "label: value" without
        // padding.
        balanceRows.rows.push_back({label, value, {}, false, true});
    };
    // Without a source, only two rows appear and no limits are printed.
    if (cgLimits.source) {
        line(QCoreApplication::translate("LoadSheet", "CG limits (% MAC)"), cgLimitsText(cgLimits));
        line(QCoreApplication::translate("LoadSheet", "CG within limits"), withinText(cgLimits));
        line(QCoreApplication::translate("LoadSheet", "Limits from"), cgSourceText(cgLimits));
    } else {
        line(QCoreApplication::translate("LoadSheet", "CG limits"),
             QCoreApplication::translate("LoadSheet", "not known"));
        line(QCoreApplication::translate("LoadSheet", "CG within limits"), QStringLiteral("---"));
    }
    sheet.sections.push_back(balanceRows);

    const fuel::FuelPlanInput& in = f.input;
    sheet.sections.push_back(
        {QCoreApplication::translate("LoadSheet", "Fuel Plan"),
         {{QCoreApplication::translate("LoadSheet", "Distance"),
           QStringLiteral("%1 NM").arg(in.distance)},
          {QCoreApplication::translate("LoadSheet", "Cruising Level"),
           QStringLiteral("FL%1").arg(in.altitude / 100, 3, 10, QLatin1Char('0'))},
          {QCoreApplication::translate("LoadSheet", "Cost Index"), QString::number(in.costIndex)},
          {QCoreApplication::translate("LoadSheet", "Block Fuel (FOB)"), b.shown(f.fuel.blockFuel)},
          {QCoreApplication::translate("LoadSheet", "Trip Fuel"), b.shown(f.fuel.tripFuel)},
          {QCoreApplication::translate("LoadSheet", "Route Reserve: %1%").arg(in.reservePercent),
           b.shown(f.fuel.routeReserve)},
          {QCoreApplication::translate("LoadSheet", "Final Fuel"), b.shown(f.fuel.finalFuel)},
          {QCoreApplication::translate("LoadSheet", "Taxi Fuel"), b.shown(f.fuel.taxiFuel)}},
         true});
    if (f.blockFromPlan) {
        std::vector<Row>& rows = sheet.sections.back().rows;
        // Index 4 is just after "Block Fuel (FOB)", the fourth row of the section.
        rows.insert(rows.begin() + 4,
                    {QCoreApplication::translate("LoadSheet", "Block Fuel Source"),
                     *f.blockFromPlan ? QCoreApplication::translate("LoadSheet", "from the plan")
                                      : QCoreApplication::translate("LoadSheet", "computed")});
    }

    const fuel::TankDistribution& tanks = f.plan.tanks;
    // May be null; the inner tanks then print "---", and the other tanks print a value only when
    // the type gives them a capacity above zero.
    const AircraftType* a = f.type;
    sheet.sections.push_back(
        {QCoreApplication::translate("LoadSheet", "Tanks (%1)").arg(b.unit()),
         {{QCoreApplication::translate("LoadSheet", "Inner, each (LEFT / RIGHT)"),
           b.tank(tanks.Inner, a != nullptr)},
          {QCoreApplication::translate("LoadSheet", "Outer, each"),
           b.tank(tanks.Outer, a && a->outerCapacity > 0)},
          {QCoreApplication::translate("LoadSheet", "CENTER"),
           b.tank(tanks.Center, a && a->centerCapacity > 0)},
          {QCoreApplication::translate("LoadSheet", "TRIM"),
           b.tank(tanks.Trim, a && a->trimCapacity > 0)}},
         true});

    sheet.chart = fuel::flightChart(f.summary, f.unit);

    if (limits.overZeroFuel)
        sheet.notes << QCoreApplication::translate(
            "LoadSheet", "WARNING: the zero fuel weight exceeds the maximum.");
    if (limits.overTakeoff)
        sheet.notes << QCoreApplication::translate(
            "LoadSheet", "WARNING: the take-off weight exceeds the maximum.");
    if (limits.overLanding)
        sheet.notes << QCoreApplication::translate(
            "LoadSheet", "WARNING: the landing weight exceeds the maximum.");
    if (fuel::exceedsCapacity(tanks))
        sheet.notes << QCoreApplication::translate(
            "LoadSheet", "WARNING: the block fuel exceeds what the tanks hold.");
    if (f.plan.tooShortForAltitude)
        sheet.notes << QCoreApplication::translate(
            "LoadSheet", "WARNING: the distance is too short for the "
                         "cruising altitude; this fuel plan is not valid.");
    // Each non-empty line of the warning text becomes its own note.
    const QString outside = fuel::cgLimitsWarningText(cgLimits);
    for (const QString& line : outside.split(u'\n', Qt::SkipEmptyParts))
        sheet.notes << QCoreApplication::translate("LoadSheet", "WARNING: %1.").arg(line);
    if (cgLimits.fileBeside)
        sheet.notes << QCoreApplication::translate("LoadSheet",
                                                   "The aircraft file's own CG limits, %1 %2 MAC, "
                                                   "differ from the manufacturer's used here.")
                           .arg(cgRangeText(cgLimits.fileBeside))
                           .arg(QLatin1Char('%'));
    if (!balance.unavailable.isEmpty())
        sheet.notes << QCoreApplication::translate("LoadSheet", "No take-off and landing CG: %1.")
                           .arg(balance.unavailable);
    // Both figures are in the sheet's unit: the payload's zero fuel weight as shown, and the one
    // the fuel plan used.
    if (f.payloadGivesOtherZfw)
        sheet.notes << QCoreApplication::translate(
                           "LoadSheet", "Note: the payload above gives a zero fuel weight "
                                        "of %1; the fuel plan is for %2.")
                           .arg(b.shown(f.payload.zfw), b.shown(f.fuel.zeroFuelWeight));
    return sheet;
}

QStringList sheetLines(const Sheet& sheet) {
    const SheetLanguage language;
    QStringList lines{sheet.title};
    // An empty value prints as a line of underscores, left for the user to fill in by hand.
    for (const HeaderField& field : sheet.flight)
        lines << QCoreApplication::translate("LoadSheet", "%1: %2")
                     .arg(field.label,
                          field.value.isEmpty() ? QStringLiteral("________") : field.value);
    lines << sheet.header;
    for (const Section& section : sheet.sections) {
        lines << QString() << section.heading;
        for (const Row& row : section.rows) {
            if (row.wide) {
                lines << QStringLiteral("  ") + QCoreApplication::translate("LoadSheet", "%1: %2")
                                                    .arg(row.label, row.value);
                continue;
            }
            // leftJustified pads to 30 characters but does not cut, so a longer label pushes its
            // value to the right.
            QString line = QStringLiteral("  ") + row.label.leftJustified(30) + u' ' + row.value;
            if (!row.limit.isEmpty())
                line += QStringLiteral("   ") + row.limit;
            if (row.limiting)
                line += QStringLiteral(" L");
            lines << line;
        }
    }
    if (!sheet.notes.isEmpty())
        lines << QString() << sheet.notes;
    // The last-minute-changes line is always printed, even when there are no notes.
    lines << QString()
          << QCoreApplication::translate("LoadSheet", "LMC (last-minute changes): ________");
    return lines;
}

} // namespace loadsheet
