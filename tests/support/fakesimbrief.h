#pragma once
// A stand-in for the SimBrief service on 127.0.0.1 (a free port): each
// request gets the answer set last, or none at all. Tests point the tools at
// it with VOLARO_SIMBRIEF_URL; nothing reaches the network.

#include "tests/support/scopedenv.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace testing_support {

struct CannedAnswer {
    int status = 200;
    QByteArray reason = "OK";
    QByteArray body;
    bool silent = false; // reads the request and never answers
};

class FakeSimbrief : public QObject {
    Q_OBJECT
public:
    FakeSimbrief();
    ~FakeSimbrief() override;

    // The answer to every request from now on.
    void setAnswer(CannedAnswer answer) { answers_ = {std::move(answer)}; }
    // The answer after those set before, each for one request; the last stays.
    void thenAnswer(CannedAnswer answer) { answers_.push_back(std::move(answer)); }
    // "http://127.0.0.1:PORT"
    QString address() const;
    // The request targets received: "/api/xml.fetcher.php?username=NAME".
    const QStringList& requests() const { return requests_; }

    // An address where nothing listens (a port just freed): connection refused.
    static QString closedAddress();

private:
    void accept();
    void read(QTcpSocket* socket);

    std::unique_ptr<QTcpServer> server_;
    std::vector<CannedAnswer> answers_{CannedAnswer{}};
    QStringList requests_;
};

// A FakeSimbrief with VOLARO_SIMBRIEF_URL naming it while it lives.
class ScopedSimbrief {
public:
    ScopedSimbrief();
    FakeSimbrief& server() { return server_; }

private:
    FakeSimbrief server_;
    ScopedEnv address_;
};

// The OFP fixtures of tests/fuel, as the service would send them.
QByteArray ofpFixtureBytes(const char* name);

} // namespace testing_support
