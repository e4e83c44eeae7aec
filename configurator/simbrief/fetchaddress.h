#pragma once
// Where the latest flight plan of a SimBrief user is asked for:
// https://www.simbrief.com/api/xml.fetcher.php?username=NAME, or ?userid=ID
// for a pilot ID (digits only).

#include <QString>
#include <QUrl>

namespace simbrief {

// Replaces "https://www.simbrief.com" in the address: a mirror, or the local
// server of a test ("http://127.0.0.1:8080").
inline constexpr char kServiceVariable[] = "VOLARO_SIMBRIEF_URL";
inline constexpr char kServiceAddress[] = "https://www.simbrief.com";

// The user name or pilot ID as typed, without the blanks around it.
QString cleanPilot(const QString& typed);
// Digits only: the pilot ID SimBrief gives each account.
bool isPilotId(const QString& pilot);

// "SimBrief user NAME" or "SimBrief pilot ID 123", as messages name it.
QString pilotDescription(const QString& pilot);

struct FetchAddress {
    QUrl url;      // invalid when `error` says why
    QString error; // starts in lower case, no full stop
};

// `service`: the address of the service, empty for SimBrief's own.
FetchAddress fetchAddress(const QString& pilot, const QString& service);
// As above, the service from kServiceVariable when it is set.
FetchAddress fetchAddress(const QString& pilot);

// "www.simbrief.com", or "127.0.0.1:8080" with a port: how messages name it.
QString serverName(const QUrl& url);

} // namespace simbrief
