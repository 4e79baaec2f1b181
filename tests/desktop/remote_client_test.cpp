/*
 * Checks the remote client over the real Qt HTTP client and a loopback server. Fetch scripts one
 * reply, asks for the environment env and waits for the response, whose origin tells a fetched
 * document from a fallback.
 */
#include "platform/remote_client.h"

#include "desktop/loopback_server.h"
#include "platform/desktop/qt_http.h"
#include "support/fake_services.h"

#include <gtest/gtest.h>

namespace {

using loopback::Reply;
using platform::Remote_Response;
using platform::desktop::Qt_Http;

class RemoteClient : public testing::Test {
protected:
    platform::Remote_Client Client_For(std::string url) { return {std::move(url), http, Qt_Http::Has_Route_To, log}; }

    Remote_Response Fetch(std::string url, const Reply& reply) {
        server.answer = [reply](const auto&) { return reply; };
        std::optional<Remote_Response> answer;
        // Kept in a local so that the client lives until the answer is in.
        auto client = Client_For(std::move(url));
        client.Fetch("env", "user", [&](const Remote_Response& response) { answer = response; });
        EXPECT_TRUE(loopback::Run_Until([&] { return answer.has_value(); }));
        return answer.value();
    }

    loopback::Server server;
    fake::Log log;
    Qt_Http http;
};

TEST_F(RemoteClient, FetchesTheEnvironmentsFile) {
    // A slash at the end of the address must not double the one before the file name.
    for (const char* folder : {"/config", "/config/"}) {
        const auto response = Fetch(server.Url(folder), {.body = R"({"key":true})"});
        EXPECT_EQ(response.origin, Remote_Response::Origin::Remote);
        EXPECT_EQ(response.document, R"({"key":true})");
        EXPECT_EQ(server.requests.back().path, "/config/env.json");
    }
}

TEST_F(RemoteClient, AnythingButAWholeJsonObjectIsALoggedFailure) {
    // The last body is cut to its first half, {}, which is a valid object, so only the incomplete
    // transfer can make it fail.
    const Reply replies[] = {{.status = 500, .body = "{}"},
                             {.body = "<html>Sign in to this network</html>"},
                             {.body = "[]"},
                             {.body = R"({"key":)"},
                             {.body = "{}  ", .delivery = Reply::Delivery::Close_Midway}};
    for (const Reply& reply : replies) {
        EXPECT_EQ(Fetch(server.Url(), reply).origin, Remote_Response::Origin::Default) << reply.body;
    }
    // The log is not cleared between the replies, so the total must come to one line per reply.
    EXPECT_EQ(log.lines.size(), std::size(replies));
}

TEST_F(RemoteClient, IsOfflineWithoutAnAddressThatItMayUse) {
    // The first entry is spelt out as a pair to give the list its type, which the braces after it
    // convert to.
    for (const auto& [url, is_online] : {std::pair(server.Url(), true), {"", false}, {"http://example.org", false}}) {
        auto client = Client_For(url);
        client.Initialize();
        EXPECT_EQ(client.Is_Reachable(), is_online) << url;
        EXPECT_EQ(client.Is_Initialized(), is_online) << url;
    }
}

} // namespace
