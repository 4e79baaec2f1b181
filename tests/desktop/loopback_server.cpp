#include "desktop/loopback_server.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <QThread>

#include <stdexcept>

namespace loopback {
namespace {

// Nothing until the request has arrived whole.
std::optional<Request> Parse(const QByteArray& received) {
    const auto head_end = received.indexOf("\r\n\r\n");
    if (head_end < 0) {
        return {};
    }
    const auto lines = received.left(head_end).split('\n');
    // The name must be given in lower case with its colon, because only a lowered copy of the line
    // is compared. Trimming also removes the \r that splitting at \n leaves behind.
    const auto header = [&](const QByteArray& name) {
        const auto line =
            std::ranges::find_if(lines, [&](const auto& each) { return each.toLower().startsWith(name); });
        return line == lines.end() ? QByteArray() : line->mid(name.size()).trimmed();
    };
    const QByteArray body = received.mid(head_end + 4);
    // Without the header the length reads as 0, so a GET is whole once its head is.
    if (body.size() < header("content-length:").toLongLong()) {
        return {};
    }
    const auto words = lines.first().split(' ');
    return Request{words.value(0).toStdString(), words.value(1).toStdString(), header("content-type:").toStdString(),
                   body.toStdString()};
}

void Deliver(QTcpSocket& socket, const Reply& reply) {
    using enum Reply::Delivery;
    if (reply.delivery == Stall) {
        return;
    }
    // Content-Length states the full size even when half is sent: of a ten-byte body five bytes go
    // out, and the client can tell that five are missing.
    std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " Status\r\nConnection: close\r\n" +
                       "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    for (const auto& line : reply.headers) {
        text += line + "\r\n";
    }
    text.append("\r\n").append(reply.body, 0, reply.delivery == Whole ? reply.body.size() : reply.body.size() / 2);
    socket.write(text.data(), std::ssize(text));
    if (reply.delivery != Stall_Midway) {
        socket.disconnectFromHost();
    }
}

} // namespace

Server::Server(const std::optional<QSslConfiguration>& certificate) {
    if (certificate) {
        auto secure = std::make_unique<QSslServer>();
        secure->setSslConfiguration(*certificate);
        _listener = std::move(secure);
    } else {
        _listener = std::make_unique<QTcpServer>();
    }
    if (!_listener->listen(QHostAddress::LocalHost)) {
        throw std::runtime_error("cannot listen on the loopback address");
    }
    _origin = (certificate ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(_listener->serverPort());
    // A QSslServer announces a connection only after the handshake, so a client that rejects the
    // certificate leaves no request. The callback keeps this, so the Server must stay where it was
    // built.
    QObject::connect(_listener.get(), &QTcpServer::pendingConnectionAvailable, [this] { Accept(); });
}

void Server::Accept() {
    QTcpSocket* socket = _listener->nextPendingConnection();
    QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, received = QByteArray()]() mutable {
        received += socket->readAll();
        if (const auto request = Parse(received)) {
            // Recorded before the reply, so a stalled request still shows up in requests.
            requests.push_back(*request);
            Deliver(*socket, answer(*request));
        }
    });
}

QSslConfiguration Make_Certificate(const std::string& address) {
    QProcess openssl;
    // The dash after -keyout sends the key to standard output too, so one PEM text holds both key
    // and certificate.
    openssl.start("openssl", QProcess::splitCommand(QString::fromStdString(
                                 "req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout - -days 1 "
                                 "-subj /CN=" +
                                 address + " -addext subjectAltName=IP:" + address)));
    if (!openssl.waitForFinished() || openssl.exitCode() != 0) {
        throw std::runtime_error("openssl did not make a certificate");
    }
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration configuration;
    configuration.setLocalCertificate(QSslCertificate(pem));
    configuration.setPrivateKey(QSslKey(pem, QSsl::Ec));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

bool Run_Until(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // limit of zero.
    for (const QDeadlineTimer deadline(limit); !condition(); QThread::msleep(1)) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents();
    }
    return true;
}

} // namespace loopback
