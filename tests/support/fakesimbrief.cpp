#include "tests/support/fakesimbrief.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

namespace testing_support {

FakeSimbrief::FakeSimbrief()
    : server_(std::make_unique<QTcpServer>()) {
    server_->listen(QHostAddress::LocalHost, 0);
    connect(server_.get(), &QTcpServer::newConnection, this, &FakeSimbrief::accept);
}

FakeSimbrief::~FakeSimbrief() = default;

QString FakeSimbrief::address() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(server_->serverPort());
}

QString FakeSimbrief::closedAddress() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    const quint16 port = server.serverPort();
    server.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

void FakeSimbrief::accept() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        socket->setParent(server_.get()); // a silent answer keeps it open until the end
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        read(socket);
    }
}

void FakeSimbrief::read(QTcpSocket* socket) {
    // A GET has no body: the request ends with its blank line.
    const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n") || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);
    const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
    requests_ << QString::fromLatin1(line.value(1));
    const CannedAnswer answer = answers_.front();
    if (answers_.size() > 1)
        answers_.erase(answers_.begin());
    if (answer.silent)
        return;
    QByteArray reply =
        "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + answer.reason +
        "\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(answer.body.size()) +
        "\r\nConnection: close\r\n\r\n" + answer.body;
    socket->write(reply);
    socket->disconnectFromHost();
}

ScopedSimbrief::ScopedSimbrief()
    : address_("VOLARO_SIMBRIEF_URL", server_.address().toStdString()) {}

QByteArray ofpFixtureBytes(const char* name) {
    QFile file(QStringLiteral(VOLARO_TEST_SOURCE_DIR "/fuel/fixtures/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace testing_support
