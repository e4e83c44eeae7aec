#include "configurator/simbrief/planfetch.h"

#include "configurator/simbrief/fetchaddress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace simbrief {

namespace {

// The system's proxy settings for this fetch alone, leaving the process's
// default to whoever else uses the network.
class SystemProxies : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        return systemProxyForQuery(query);
    }
};

QString networkFailure(QNetworkReply::NetworkError error, const QString& server,
                       const QString& detail) {
    switch (error) {
    case QNetworkReply::HostNotFoundError:
        return QCoreApplication::translate("simbrief",
                                           "the server %1 was not found (no network, or its name "
                                           "cannot be resolved)")
            .arg(server);
    case QNetworkReply::ConnectionRefusedError:
        return QCoreApplication::translate("simbrief", "the server %1 refused the connection")
            .arg(server);
    case QNetworkReply::RemoteHostClosedError:
        return QCoreApplication::translate("simbrief",
                                           "the server %1 closed the connection before it answered")
            .arg(server);
    case QNetworkReply::SslHandshakeFailedError:
        return QCoreApplication::translate("simbrief",
                                           "no secure connection to %1 could be made (%2)")
            .arg(server, detail);
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return QCoreApplication::translate("simbrief",
                                           "the proxy of this system did not reach %1 (%2)")
            .arg(server, detail);
    default:
        break;
    }
    return QCoreApplication::translate("simbrief", "the server %1 cannot be reached (%2)")
        .arg(server, detail);
}

} // namespace

struct PlanFetch::Network {
    QNetworkAccessManager manager;
    QNetworkReply* reply = nullptr; // owned by the manager
    QTimer limit;
};

PlanFetch::PlanFetch(const QString& pilot, std::chrono::milliseconds timeLimit, QObject* parent)
    : QObject(parent)
    , pilot_(pilot)
    , timeLimit_(timeLimit) {}

PlanFetch::~PlanFetch() {
    if (network_ && network_->reply) {
        network_->reply->disconnect(this);
        network_->reply->abort();
    }
}

void PlanFetch::start() {
    if (network_ || finished_)
        return;
    const FetchAddress address = fetchAddress(pilot_);
    server_ = serverName(address.url);
    if (!address.url.isValid()) {
        // Said after start() returns, as every other end of a fetch.
        QTimer::singleShot(0, this, [this, error = address.error] {
            finish({{}, error, false, {}});
        });
        return;
    }
    network_ = std::make_unique<Network>();
    network_->manager.setProxyFactory(new SystemProxies);
    QNetworkRequest request(address.url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    network_->reply = network_->manager.get(request);
    QNetworkReply* reply = network_->reply;
    connect(reply, &QNetworkReply::finished, this, &PlanFetch::replyFinished);
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64) {
        if (received > kLargestAnswer && !tooLarge_) {
            tooLarge_ = true;
            reply->abort();
        }
    });
    network_->limit.setSingleShot(true);
    connect(&network_->limit, &QTimer::timeout, this, [this] {
        timedOut_ = true;
        network_->reply->abort();
    });
    network_->limit.start(timeLimit_);
}

void PlanFetch::cancel() {
    if (finished_)
        return;
    cancelled_ = true;
    if (network_ && network_->reply)
        network_->reply->abort();
    else
        finish({{}, QCoreApplication::translate("simbrief", "the fetch was cancelled"), true, {}});
}

void PlanFetch::replyFinished() {
    QNetworkReply* reply = network_->reply;
    network_->limit.stop();
    network_->reply = nullptr;
    reply->deleteLater();
    if (cancelled_)
        return finish(
            {{}, QCoreApplication::translate("simbrief", "the fetch was cancelled"), true, {}});
    if (timedOut_)
        return finish(
            {{},
             QCoreApplication::translate("simbrief", "the server %1 did not answer within %2")
                 .arg(server_, timeLimitText(timeLimit_)),
             false,
             {}});
    if (tooLarge_)
        return finish({{},
                       QCoreApplication::translate(
                           "simbrief", "the answer of %1 is larger than %2 MB, which no "
                                       "flight plan is")
                           .arg(server_)
                           .arg(kLargestAnswer / (1024 * 1024)),
                       false,
                       {}});
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && reply->error() != QNetworkReply::OperationCanceledError) {
        const QString reason =
            reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return finish(readAnswer(status.toInt(), reason, reply->readAll()));
    }
    finish({{}, networkFailure(reply->error(), server_, reply->errorString()), false, {}});
}

void PlanFetch::finish(FetchResult result) {
    if (finished_)
        return;
    finished_ = true;
    result_ = std::move(result);
    Q_EMIT finished();
}

FetchResult fetchPlan(const QString& pilot, std::chrono::milliseconds timeLimit) {
    PlanFetch fetch(pilot, timeLimit);
    QEventLoop loop;
    QObject::connect(&fetch, &PlanFetch::finished, &loop, &QEventLoop::quit);
    fetch.start();
    if (!fetch.isFinished())
        loop.exec();
    return fetch.result();
}

QString timeLimitText(std::chrono::milliseconds timeLimit) {
    const auto ms = timeLimit.count();
    return ms % 1000 == 0 ? QStringLiteral("%1 s").arg(ms / 1000) : QStringLiteral("%1 ms").arg(ms);
}

} // namespace simbrief
