/*
 * Runs HTTP requests on a worker thread and hands the answers back to the thread that owns the
 * Qt_Http. Send files the callback under a number and posts the request to the Worker, which
 * checks the address and leaves the reply to a Transfer. The answer, a response or a failure, is
 * posted back with the number, which finds the callback again. Callbacks still open when the
 * Qt_Http is destroyed are not called.
 */
#include "platform/desktop/qt_http.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace platform::desktop {
namespace {

constexpr int most_redirects = 5;
constexpr qint64 chunk_size = 64 << 10;

QUrl To_Url(std::string_view text) {
    return {QString::fromUtf8(text.data(), std::ssize(text)), QUrl::StrictMode};
}

// A host name other than localhost makes a null QHostAddress and so counts as remote, even if it
// would resolve to this machine.
bool Is_Loopback(const QUrl& url) {
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

bool Is_Allowed(const QUrl& url) {
    return url.isValid() && (url.scheme() == "https" || (url.scheme() == "http" && Is_Loopback(url)));
}

// A running link that has just a loopback or link-local address does not count.
bool Is_Connected(const QNetworkInterface& link) {
    return link.flags().testFlag(QNetworkInterface::IsRunning) &&
           std::ranges::any_of(link.addressEntries(), [](const auto& entry) { return entry.ip().isGlobal(); });
}

// Follows one reply to its end, within the limits. It lives as long as the reply.
class Transfer final : public QObject {
public:
    Transfer(QNetworkReply* reply, std::chrono::milliseconds time_limit, Http::Done done)
        : QObject(reply), _reply(*reply), _done(std::move(done)) {
        connect(reply, &QNetworkReply::readyRead, this, &Transfer::Read);
        connect(reply, &QNetworkReply::redirected, this, &Transfer::Redirect);
        connect(reply, &QNetworkReply::finished, this, &Transfer::Finish);
        // The timer has this object as its context, so it is dropped if the reply is deleted
        // first.
        QTimer::singleShot(time_limit, this, [this] { Give_Up("the time limit passed"); });
    }

private:
    // In chunks, because a small compressed body can unpack to any size.
    void Read() {
        while (_reply.isOpen()) {
            const QByteArray chunk = _reply.read(chunk_size);
            if (chunk.isEmpty()) {
                return;
            }
            _body.append(chunk.begin(), chunk.end());
            // Checked after each chunk, so the body passes the 16 MiB limit by at most 64 KiB.
            // Give_Up closes the reply, which ends the loop.
            if (_body.size() > Qt_Http::largest_body) {
                Give_Up("the answer is too large");
            }
        }
    }

    // Under the policy set for a GET, the reply waits for redirectAllowed before it goes on. Plain
    // HTTP is refused here even on loopback, unlike for the first address.
    void Redirect(const QUrl& target) {
        if (target.scheme() == "https") {
            Q_EMIT _reply.redirectAllowed();
        } else {
            Give_Up("redirected to an address that is not HTTPS");
        }
    }

    void Finish() {
        Read();
        const int status = _reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Qt counts an error status as an error, and keeps the status 200 of a body that was cut short.
        if (_reply.error() == QNetworkReply::NoError || status >= 400) {
            Answer({.status = status, .body = std::move(_body)});
        } else {
            // The error's own text would quote the address.
            const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(_reply.error());
            Answer({.failure = name ? name : "network error"});
        }
    }

    // Answer comes first: abort can emit finished and so run Finish, which then finds `_done`
    // empty and reports nothing more.
    void Give_Up(const char* reason) {
        Answer({.failure = reason});
        _reply.abort();
        _reply.close();
    }

    void Answer(const Http_Response& response) {
        if (const auto done = std::exchange(_done, nullptr)) {
            done(response);
            _reply.deleteLater();
        }
    }

    QNetworkReply& _reply;
    Http::Done _done;
    std::string _body;
};

} // namespace

class Qt_Http::Worker final : public QObject {
public:
    void Send(const QUrl& url, const std::optional<QByteArray>& body, std::chrono::milliseconds time_limit, Done done) {
        if (!Is_Allowed(url)) {
            done({.failure = "the address is neither HTTPS nor on this machine"});
            return;
        }
        // Made on the first request because that runs on the worker thread, and the manager must
        // be used on the thread it belongs to. A constructor would run on the caller's.
        if (!_network) {
            _network = new QNetworkAccessManager(this);
        }
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::UserAgentHeader, "Settee");
        request.setMaximumRedirectsAllowed(most_redirects);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             body ? QNetworkRequest::ManualRedirectPolicy
                                  : QNetworkRequest::UserVerifiedRedirectPolicy);
        if (body) {
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        }
        new Transfer(body ? _network->post(request, *body) : _network->get(request), time_limit, std::move(done));
    }

private:
    QNetworkAccessManager* _network = nullptr;
};

// Waiting here, before the members are destroyed, keeps the worker thread from using them
// afterwards.
Qt_Http::~Qt_Http() {
    _thread.quit();
    _thread.wait();
}

void Qt_Http::Get(std::string_view url, Done done) {
    Send(url, std::nullopt, std::move(done));
}

void Qt_Http::Post(std::string_view url, std::string_view body, Done done) {
    Send(url, QByteArray(body.data(), std::ssize(body)), std::move(done));
}

bool Qt_Http::Has_Route_To(std::string_view url) {
    const QUrl address = To_Url(url);
    return Is_Allowed(address) &&
           (Is_Loopback(address) || std::ranges::any_of(QNetworkInterface::allInterfaces(), Is_Connected));
}

void Qt_Http::Send(std::string_view url, std::optional<QByteArray> body, Done done) {
    if (!_worker) {
        _worker = new Worker;
        _worker->moveToThread(&_thread);
        QObject::connect(&_thread, &QThread::finished, _worker, &QObject::deleteLater);
        _thread.start();
    }
    const int number = ++_last_number;
    _open.emplace(number, std::move(done));

    const auto hand_back = [this, number](const Http_Response& response) {
        // Called on the worker thread, so this is queued to the thread of `_main_loop`. The entry
        // leaves the map before its callback runs, which may therefore send another request.
        QMetaObject::invokeMethod(&_main_loop, [this, number, response] { _open.extract(number).mapped()(response); });
    };
    QMetaObject::invokeMethod(_worker, [this, address = To_Url(url), body = std::move(body), hand_back] {
        _worker->Send(address, body, _time_limit, hand_back);
    });
}

} // namespace platform::desktop
