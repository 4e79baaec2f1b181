// A real HTTP server on 127.0.0.1 for the tests of the network clients. It runs on the test's own
// event loop, so it serves only while the test is in Run_Until.
#pragma once

#include <QSslConfiguration>
#include <QTcpServer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace loopback {

struct Request {
    std::string method;
    std::string path;
    std::string content_type;
    std::string body;
};

struct Reply {
    enum class Delivery { Whole, Stall, Stall_Midway, Close_Midway };

    int status = 200;
    std::string body;
    // Whole lines, such as "Location: /elsewhere".
    std::vector<std::string> headers;
    Delivery delivery = Delivery::Whole;
};

class Server {
public:
    // With a certificate it speaks HTTPS.
    explicit Server(const std::optional<QSslConfiguration>& certificate = {});

    // The path starts with a slash.
    [[nodiscard]] std::string Url(const std::string& path = {}) const { return _origin + path; }
    // From now on, connections are refused.
    void Close() { _listener->close(); }

    std::function<Reply(const Request&)> answer = [](const Request&) { return Reply{}; };
    std::vector<Request> requests;

private:
    void Accept();

    std::unique_ptr<QTcpServer> _listener;
    std::string _origin;
};

// A fresh self-signed certificate for that IP address, with its key. Nobody trusts it.
[[nodiscard]] QSslConfiguration Make_Certificate(const std::string& address = "127.0.0.1");

// Runs the event loop until the condition holds, and answers whether it did in time.
[[nodiscard]] bool Run_Until(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(30));

} // namespace loopback
