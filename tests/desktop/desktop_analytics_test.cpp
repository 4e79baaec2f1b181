/*
 * Runs the analytics client over real HTTP against loopback servers and compares its queue file
 * with what those servers receive. Each start builds a new instance over the same data folder, so
 * events that one instance saved wait there for the next. Sending makes headway only inside
 * Run_Until, which turns the event loop.
 */
#include "platform/desktop/desktop_analytics.h"

#include "desktop/loopback_server.h"
#include "platform/desktop/posix/data_folder.h"
#include "platform/desktop/qt_http.h"
#include "support/fake_services.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;
using namespace platform::desktop;
using loopback::Reply;
using loopback::Run_Until;
using testing::HasSubstr;
using testing::Not;

class Desktop_Analytics_Test : public testing::Test {
protected:
    platform::Analytics& Start(const std::string& url, platform::Http& over) {
        analytics.reset();
        auto& client = analytics.emplace(url, folder, over, log).Get_Client();
        client.Set_Token("secret");
        return client;
    }

    [[nodiscard]] std::string Queue_On_Disk() const { return folder.Read("analytics_queue.jsonl").text; }

    fake::Temporary_Folder temporary;
    fake::Log log;
    Data_Folder folder{temporary.Path(), log};
    loopback::Server server;
    Qt_Http http;
    Qt_Http impatient_http{300ms};
    // Declared last and so destroyed first, while the folder, log and HTTP clients it was given
    // still exist.
    std::optional<Desktop_Analytics> analytics;
};

TEST_F(Desktop_Analytics_Test, An_Event_Reaches_The_Disk_Unasked_And_Leaves_It_Once_Delivered) {
    auto& client = Start(server.Url("/events"), http);
    client.Track("Zoë", {{"Index", 2}});
    ASSERT_TRUE(Run_Until([&] { return !Queue_On_Disk().empty(); }));
    const auto line = Queue_On_Disk();

    client.Flush();
    ASSERT_TRUE(Run_Until([&] { return Queue_On_Disk().empty(); }));
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests[0].method + " " + server.requests[0].path, "POST /events");
    // The file's last character, its line end, is cut off before the line is wrapped: {"a":1} must
    // arrive as {"batch":[{"a":1}]}.
    EXPECT_EQ(server.requests[0].body, R"({"batch":[)" + line.substr(0, line.size() - 1) + "]}");
}

TEST_F(Desktop_Analytics_Test, No_Kind_Of_Failure_Touches_The_Queue_And_A_Later_Run_Delivers_It) {
    Start(server.Url("/"), http).Track("Kept", {});
    // No event loop runs between Track and this reset, so the event must be on disk by the time
    // the destructor is done.
    analytics.reset();
    const auto queue = Queue_On_Disk();
    ASSERT_THAT(queue, HasSubstr("Kept"));

    loopback::Server closed;
    closed.Close();
    loopback::Server untrusted(loopback::Make_Certificate());
    loopback::Server failing;
    // The first two replies are never served, since no request gets through. The huge body is
    // valid JSON two bytes over the limit, so its size is what must fail it.
    const std::vector<std::pair<std::string, Reply>> cases = {
        {closed.Url("/"), {}},
        {untrusted.Url("/"), {}},
        {failing.Url("/stall"), {.delivery = Reply::Delivery::Stall}},
        {failing.Url("/error"), {.status = 500, .body = "{}"}},
        {failing.Url("/redirect"), {.status = 307, .headers = {"Location: " + server.Url("/")}}},
        {failing.Url("/huge"), {.body = "{}" + std::string(Qt_Http::largest_body, ' ')}},
        {failing.Url("/page"), {.body = "<html></html>"}},
    };
    for (const auto& [url, reply] : cases) {
        SCOPED_TRACE(url);
        failing.answer = [answer = reply](const loopback::Request&) { return answer; };
        log.lines.clear();
        Start(url, url.ends_with("stall") ? impatient_http : http).Flush();
        ASSERT_TRUE(Run_Until([&] { return !log.lines.empty(); }));
        analytics.reset();
        // One matcher in ElementsAre means exactly one log line for each failure, and the token
        // must not be in it.
        EXPECT_THAT(log.lines, testing::ElementsAre(Not(HasSubstr("secret"))));
        EXPECT_EQ(Queue_On_Disk(), queue);
    }
    EXPECT_TRUE(server.requests.empty() && untrusted.requests.empty());

    // No Flush this time: a start that finds a filled queue sends it by itself. The batch must
    // equal the first one that the failing server read, so the failures left it unchanged.
    Start(server.Url("/"), http);
    ASSERT_TRUE(Run_Until([&] { return Queue_On_Disk().empty(); }));
    EXPECT_EQ(server.requests.at(0).body, failing.requests.at(0).body);
}

} // namespace
