// Any answer of the SimBrief service (status, reason phrase, body): it gives
// the plan (200 only, the bytes as sent) or one line saying why not, never
// both and never neither; the service's message is one printable line; and a
// plan is read as "Import OFP..." reads a file, to a flight or a reason.
#include "configurator/aircraft/aircrafttable.h"
#include "configurator/fuel/flightplanimport.h"
#include "configurator/simbrief/fetchanswer.h"

#include <QBuffer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

bool isOneLine(const QString& text) {
    for (const QChar c : text) {
        if (!c.isPrint())
            return false;
    }
    return true;
}

// The statuses the service sends, and any other.
int statusOf(std::uint8_t byte) {
    switch (byte % 4) {
    case 0:
        return 200;
    case 1:
        return 400;
    case 2:
        return 500;
    }
    return 100 + byte;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const int status = statusOf(data[0]);
    // The reason phrase: up to the first NUL within 32 bytes.
    std::size_t reasonLength = 0;
    while (1 + reasonLength < size && reasonLength < 32 && data[1 + reasonLength] != 0)
        ++reasonLength;
    const QString reason =
        QString::fromLatin1(reinterpret_cast<const char*>(data + 1), qsizetype(reasonLength));
    const std::size_t bodyStart = std::min(size, 2 + reasonLength);
    const QByteArray body(reinterpret_cast<const char*>(data + bodyStart),
                          qsizetype(size - bodyStart));

    const simbrief::FetchResult result = simbrief::readAnswer(status, reason, body);
    if (result.plan.has_value() == !result.error.isEmpty())
        fail("a plan and a reason, or neither");
    if (result.plan && (status != 200 || *result.plan != body))
        fail("a plan from another status, or other bytes");
    if (!result.error.isEmpty() && (!isOneLine(result.error) || !result.error.at(0).isLower()))
        fail("the reason is not one line starting in lower case");
    const QString message = simbrief::serviceMessage(body);
    if (!isOneLine(message) || message.size() > 203)
        fail("the service's message is not one short line");
    if (!result.serviceMessage.isEmpty() && !result.error.contains(result.serviceMessage))
        fail("the service's message is not said");

    if (result.plan) {
        QByteArray bytes = *result.plan;
        for (const AircraftType* chosen :
             {static_cast<const AircraftType*>(nullptr), aircraftOfCode(kA330_200)}) {
            QBuffer device(&bytes);
            device.open(QIODevice::ReadOnly);
            const fuel::FlightPlanImport plan = fuel::readFlightPlan(device, chosen);
            if (plan.flight.has_value() == !plan.error.isEmpty())
                fail("a flight and an error, or neither");
            if (plan.flight && chosen && plan.flight->aircraft != chosen)
                fail("a flight for another aircraft than the one chosen");
        }
    }
    return 0;
}
