#include "configurator/simbrief/fetchaddress.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace simbrief {

QString cleanPilot(const QString& typed) {
    return typed.trimmed();
}

bool isPilotId(const QString& pilot) {
    if (pilot.isEmpty())
        return false;
    for (const QChar c : pilot) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString pilotDescription(const QString& pilot) {
    return isPilotId(pilot)
               ? QCoreApplication::translate("simbrief", "SimBrief pilot ID %1").arg(pilot)
               : QCoreApplication::translate("simbrief", "SimBrief user %1").arg(pilot);
}

FetchAddress fetchAddress(const QString& pilot, const QString& service) {
    const QString name = cleanPilot(pilot);
    if (name.isEmpty())
        return {
            {},
            QCoreApplication::translate("simbrief", "no SimBrief user name or pilot ID was given")};
    QString base = service.trimmed();
    if (base.isEmpty())
        base = QString::fromLatin1(kServiceAddress);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QUrl url(base + QStringLiteral("/api/xml.fetcher.php"), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {{},
                QCoreApplication::translate(
                    "simbrief", "the service address %1 is no http or https address (%2)")
                    .arg(base, QLatin1String(kServiceVariable))};
    // Every byte but letters, digits and -._~ encoded: a '+' or '&' in a name
    // must reach the service as itself.
    const QByteArray value = QUrl::toPercentEncoding(name);
    const QLatin1String key =
        isPilotId(name) ? QLatin1String("userid=") : QLatin1String("username=");
    url.setQuery(key + QString::fromLatin1(value), QUrl::StrictMode);
    return {url, {}};
}

FetchAddress fetchAddress(const QString& pilot) {
    return fetchAddress(pilot, qEnvironmentVariable(kServiceVariable));
}

QString serverName(const QUrl& url) {
    const QString host = url.host();
    return url.port() >= 0 ? QStringLiteral("%1:%2").arg(host).arg(url.port()) : host;
}

} // namespace simbrief
