/*
 * Checks the Qt HTTP client against loopback servers: what counts as an answer, what counts as a
 * failure, and which addresses, certificates and redirects it accepts. Send makes one request with
 * a fresh client and waits for its answer. Certificate tests go through Trusted, which changes the
 * default TLS settings of the whole process; the fixture puts them back when it is destroyed.
 */
#include "platform/desktop/qt_http.h"

#include "desktop/loopback_server.h"

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;
using loopback::Reply;
using loopback::Request;
using platform::Http_Response;
using platform::desktop::Qt_Http;
using testing::HasSubstr;

Reply Redirect_To(const std::string& url) {
    return {.status = 302, .headers = {"Location: " + url}};
}

class QtHttp : public testing::Test {
protected:
    ~QtHttp() override { QSslConfiguration::setDefaultConfiguration(_usual_trust); }

    static QSslConfiguration Trusted(const QSslConfiguration& certificate) {
        auto trust = QSslConfiguration::defaultConfiguration();
        // Replaces the list of authorities rather than adding to it, so only the latest
        // certificate passed here is trusted.
        trust.setCaCertificates({certificate.localCertificate()});
        QSslConfiguration::setDefaultConfiguration(trust);
        return certificate;
    }

    static Http_Response Send(const std::string& url, const std::optional<std::string>& body = {},
                              std::chrono::milliseconds time_limit = 20s) {
        // The client outlives the wait, and its 20 seconds run out before Run_Until's 30, so a
        // timeout comes back as a response.
        Qt_Http http(time_limit);
        std::vector<Http_Response> answers;
        const auto keep = [&](const Http_Response& response) { answers.push_back(response); };
        // An empty string still makes a POST; only an absent body makes a GET.
        body ? http.Post(url, *body, keep) : http.Get(url, keep);
        EXPECT_TRUE(answers.empty()) << "answered before the call returned";
        EXPECT_TRUE(loopback::Run_Until([&] { return !answers.empty(); }));
        return answers.at(0);
    }

    loopback::Server server;

private:
    QSslConfiguration _usual_trust = QSslConfiguration::defaultConfiguration();
};

TEST_F(QtHttp, PostsJsonAndHandsBackAnyStatusWithItsBody) {
    for (const int status : {200, 400, 401, 500}) {
        server.answer = [=](const Request& request) { return Reply{status, "got " + request.body}; };
        const auto response = Send(server.Url("/events"), R"({"name":"Zoë"})");
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, R"(got {"name":"Zoë"})");
        EXPECT_EQ(server.requests.back().content_type, "application/json");
    }
}

TEST_F(QtHttp, AnAnswerThatNeverCompletesIsAFailure) {
    using enum Reply::Delivery;
    for (const auto delivery : {Stall, Stall_Midway, Close_Midway}) {
        // The time limit ends the two stalls. Close_Midway fails because five of the ten promised
        // bytes arrived.
        server.answer = [=](const Request&) { return Reply{.body = "0123456789", .delivery = delivery}; };
        const auto response = Send(server.Url("/"), {}, 300ms);
        EXPECT_EQ(response.status, 0);
        EXPECT_NE(response.failure, "");
    }
    server.Close();
    // The failure is compared whole, so the address with its path cannot be part of it.
    EXPECT_EQ(Send(server.Url("/secret")).failure, "ConnectionRefusedError");
}

TEST_F(QtHttp, TakesSixteenMebibytesAndNoMoreHoweverWellTheyCompress) {
    std::string body(Qt_Http::largest_body, ' ');
    server.answer = [&](const Request&) { return Reply{.body = body}; };
    EXPECT_EQ(Send(server.Url("/")).body.size(), body.size());

    body += ' ';
    EXPECT_THAT(Send(server.Url("/")).failure, HasSubstr("too large"));

    // qCompress puts four bytes of its own before the stream.
    const std::string packed = qCompress(QByteArray::fromStdString(body)).mid(4).toStdString();
    // A run of spaces packs into a small stream, so Content-Length stays low and the limit has to
    // hold for the unpacked bytes.
    server.answer = [&](const Request&) { return Reply{.body = packed, .headers = {"Content-Encoding: deflate"}}; };
    EXPECT_EQ(Send(server.Url("/")).status, 0);
}

TEST_F(QtHttp, SpeaksOnlyToATrustedCertificateOfTheRightName) {
    const loopback::Server stranger(loopback::Make_Certificate());
    const loopback::Server misnamed(Trusted(loopback::Make_Certificate("192.0.2.1")));
    for (const auto* bad : {&stranger, &misnamed}) {
        EXPECT_EQ(Send(bad->Url("/"), "{}").failure, "SslHandshakeFailedError");
        EXPECT_TRUE(bad->requests.empty());
    }
    const loopback::Server good(Trusted(loopback::Make_Certificate()));
    EXPECT_EQ(Send(good.Url("/")).status, 200);
}

TEST_F(QtHttp, FollowsRedirectsOnlyToHttpsAndNeverForAPost) {
    loopback::Server secure(Trusted(loopback::Make_Certificate()));
    secure.answer = [&](const Request& request) {
        const std::map<std::string, Reply> replies = {{"/moved", Redirect_To("/here")},
                                                      {"/here", {.body = "found"}},
                                                      {"/plain", Redirect_To(server.Url("/"))},
                                                      {"/circle", Redirect_To("/circle")}};
        return replies.at(request.path);
    };
    EXPECT_EQ(Send(secure.Url("/moved")).body, "found");
    // The POST hands back the 302 itself and goes no further.
    EXPECT_EQ(Send(secure.Url("/moved"), "{}").status, 302);
    EXPECT_FALSE(Send(secure.Url("/circle")).Is_Success());
    // Other tests reach this plain loopback server directly, but a redirect from HTTPS to it is
    // refused.
    EXPECT_THAT(Send(secure.Url("/plain")).failure, HasSubstr("not HTTPS"));
    EXPECT_TRUE(server.requests.empty());
}

TEST_F(QtHttp, RefusesEveryOtherKindOfAddress) {
    // The second only begins like the loopback address, and in the third localhost is a user name
    // before the real host, example.org.
    for (const char* url : {"http://example.org/", "http://127.0.0.1.example.org/", "http://localhost@example.org/",
                            "file:///etc/hostname", "data:,{}", ""}) {
        EXPECT_THAT(Send(url).failure, HasSubstr("neither HTTPS")) << url;
    }
}

TEST_F(QtHttp, DropsOpenRequestsWhenDestroyed) {
    server.answer = [](const Request&) { return Reply{.delivery = Reply::Delivery::Stall}; };
    bool answered = false;
    {
        Qt_Http http;
        http.Get(server.Url("/"), [&](const Http_Response&) { answered = true; });
        // Waits until the server has the request, so that the client is destroyed with one truly
        // open.
        ASSERT_TRUE(loopback::Run_Until([&] { return !server.requests.empty(); }));
    }
    EXPECT_FALSE(loopback::Run_Until([&] { return answered; }, 50ms));
}

} // namespace
