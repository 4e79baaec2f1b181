/*
 * Tests the analytics client with a fake disk, a clock moved by hand and an HTTP object that holds
 * a request open until the test answers it. Events and user properties go into a queue, which is
 * saved to a file and sent in batches by Flush or by a tick once enough time has passed. Start
 * replaces the client but keeps files, clock and HTTP object, which shows what survives a kill.
 * Sent reads the latest posted body, so something must have been posted before it is called.
 */
#include "platform/analytics_client/analytics_client.h"

#include "engine/text.h"
#include "platform/analytics_client/uploader.h"
#include "platform/json.h"
#include "support/fake_services.h"

namespace {

using namespace std::chrono_literals;
using platform::Analytics_Client;
using platform::Message_Queue;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr auto queue_file = "analytics_queue.jsonl";
// The body matters as well as the status: a 200 with an HTML page counts as a failure further
// down.
const platform::Http_Response accepted{.status = 200, .body = "{}"};

// Holds each request until the test answers it.
class Held_Http final : public platform::Http {
public:
    void Get(std::string_view, Done) override { ADD_FAILURE(); }
    // Keeps one callback, so a second post before the answer would replace the first. The body is
    // copied because a view need not outlive the call.
    void Post(std::string_view, std::string_view body, Done done) override {
        bodies.emplace_back(body);
        _done = std::move(done);
    }
    // Empties _done before the callback runs, because an accepted batch may post the next one from
    // inside it. Clearing _done afterwards would wipe out that new request. A request must be open
    // when this is called.
    void Answer(const platform::Http_Response& response) { std::exchange(_done, {})(response); }
    [[nodiscard]] bool Is_Open() const { return _done != nullptr; }

    std::vector<std::string> bodies;

private:
    Done _done;
};

class Analytics_Client_Test : public testing::Test {
protected:
    Analytics_Client_Test() { Start(); }

    // Kills the running client: what it would save on its way out is lost.
    void Start(const std::string& url = "https://example.org/in") {
        // The copy is taken before the old client is destroyed and put back before the new one
        // reads it, so anything its destructor writes is undone. Whatever a test expects to
        // survive must have been written earlier.
        const auto on_disk = files.contents;
        client.reset();
        files.contents = on_disk;
        client.emplace(url, files, http, log,
                       platform::Analytics_Time{
                           .steady = [this] { return platform::Analytics_Time::Instant(elapsed); },
                           .utc = [this] { return std::chrono::sys_seconds(1'741'168'800s) + elapsed; },
                       });
        client->Set_Token("secret");
    }

    // Moves the clock in one jump and ticks once, so the client sees the end of the span but no
    // moment within it.
    void Pass(std::chrono::milliseconds time) {
        elapsed += time;
        client->Tick();
    }

    // One member of each message in the latest batch; "-" where it is missing.
    [[nodiscard]] std::vector<std::string> Sent(const char* member) const {
        const auto document = platform::Parse_Json(http.bodies.back());
        std::vector<std::string> texts;
        for (const auto& message : document["batch"].GetArray()) {
            texts.push_back(message.HasMember(member) ? platform::Json_Text(message[member]) : "-");
        }
        return texts;
    }

    // Tracks and delivers one event, and gives the batch as it was sent.
    std::string Deliver(std::string_view event, platform::Analytics_Properties properties = {}) {
        // Needs no request to be open and the whole queue to fit into one batch. Otherwise the
        // accepted answer would post another batch, and the last body would be that one.
        client->Track(event, std::move(properties));
        client->Flush();
        http.Answer(accepted);
        return http.bodies.back();
    }

    fake::Files files;
    fake::Log log;
    Held_Http http;
    std::chrono::milliseconds elapsed{};
    // Must stay below the members it is given: they are then built before it and destroyed after
    // it, so it can still use them while it shuts down.
    std::optional<Analytics_Client> client;
};

TEST_F(Analytics_Client_Test, Sends_The_Documented_Form) {
    client->Identify("couple");
    // The event sets "Clash" too, and its own value must win over this one. The expected text also
    // fixes that keys are sorted, that 3.0f stays apart from 3, that 0.1f is written as 0.1, and
    // that NaN becomes null.
    client->Register("Clash", std::string("super"));
    client->Register("U_MI_Is_10+ years", true);
    const auto body = Deliver("Pack_Rating", {{"Clash", std::string("own \"é\"\n")},
                                              {"Int", 3},
                                              {"Float", 3.0f},
                                              {"Tenth", 0.1f},
                                              {"Wild", std::nanf("")},
                                              {"Ints", std::vector{1, -2}},
                                              {"Texts", std::vector<std::string>{"a", ""}}});
    const auto id = Sent("id").at(0);
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(body, R"({"batch":[{"type":"event","id":")" + id +
                        R"(","time":1741168800000,"token":"secret","distinct_id":"couple","name":"Pack_Rating",)"
                        R"("properties":{"Clash":"own \"é\"\n","Float":3.0,"Int":3,"Ints":[1,-2],"Tenth":0.1,)"
                        R"("Texts":["a",""],"U_MI_Is_10+ years":true,"Wild":null}}]})");
}

TEST_F(Analytics_Client_Test, A_Timer_Gives_One_Duration_From_Its_Last_Start) {
    client->Start_Timer("Close");
    client->Start_Timer("Cleared");
    Pass(4s);
    // Restarted at 4 s and tracked at 5.5 s, so the duration is 1.5 and not 5.5. The first "Close"
    // uses the timer up, and the second carries no duration.
    client->Start_Timer("Close");
    client->Clear_Timer("Cleared");
    Pass(1500ms);
    EXPECT_THAT(Deliver("Close"), HasSubstr(R"({"$duration":1.5})"));
    EXPECT_THAT(Deliver("Close"), Not(HasSubstr("$duration")));
    EXPECT_THAT(Deliver("Cleared"), Not(HasSubstr("$duration")));
}

TEST_F(Analytics_Client_Test, Messages_Keep_Their_Order_Token_And_Super_Properties) {
    client->Register("Language", std::string("Polish"));
    // The two values of "Count" merge into one profile message with the last value. "Late" gets
    // its own message because the event "Before" lies between them, so five calls give four
    // messages. Each keeps the token and super properties of the moment it was made.
    client->Set_User_Property("Count", 1.0f);
    client->Set_User_Property("Count", 2.0f);
    client->Track("Before", {});
    client->Set_User_Property("Late", true);
    client->Set_Token("developer");
    client->Unregister("Language");
    const auto body = Deliver("After");
    EXPECT_THAT(Sent("type"), ElementsAre("profile", "event", "profile", "event"));
    EXPECT_THAT(Sent("token"), ElementsAre("secret", "secret", "secret", "developer"));
    EXPECT_THAT(body, HasSubstr(R"("properties":{"Count":2.0})"));
    EXPECT_THAT(body, HasSubstr(R"("Before","properties":{"Language":"Polish"})"));
    EXPECT_THAT(body, HasSubstr(R"("After","properties":{})"));
}

TEST_F(Analytics_Client_Test, The_Identity_And_Every_Kind_Of_Super_Property_Survive_A_Kill) {
    client->Identify("couple");
    for (const auto& [key, value] : platform::Analytics_Properties{{"a", std::string("1")},
                                                                   {"b", 1},
                                                                   {"c", 1.0f},
                                                                   {"d", true},
                                                                   {"e", std::vector<std::string>{"1"}},
                                                                   {"f", std::vector{1}},
                                                                   {"g", 0.3f},
                                                                   {"gone", 1}}) {
        client->Register(key, value);
    }
    client->Tick();
    // The tick before has already saved "gone", so the next one must write its removal, or it
    // would come back after the kill.
    client->Unregister("gone");
    client->Tick();
    Start();
    EXPECT_THAT(Deliver("Open"), HasSubstr(R"({"a":"1","b":1,"c":1.0,"d":true,"e":["1"],"f":[1],"g":0.3})"));
    EXPECT_THAT(Sent("distinct_id"), ElementsAre("couple"));
}

TEST_F(Analytics_Client_Test, A_Batch_Cut_Short_By_A_Kill_Is_Sent_Again_With_The_Same_Ids) {
    client->Track("Same", {});
    client->Track("Same", {});
    // No tick comes between Flush and the kill, so Flush itself must have the queue on disk by the
    // time the batch is out.
    client->Flush();
    EXPECT_NE(Sent("id").at(0), Sent("id").at(1));
    Start();
    // This answers the request of the client that is gone. It must not touch the new client, which
    // still has to send both messages again.
    http.Answer(accepted);

    client->Tick();
    EXPECT_THAT(http.bodies, ElementsAre(http.bodies.front(), http.bodies.front()));
    http.Answer(accepted);
    client->Tick();
    Start();
    Pass(1h);
    EXPECT_EQ(http.bodies.size(), 2);
}

TEST_F(Analytics_Client_Test, A_Frame_Full_Of_Changes_Costs_One_Write_For_Each_File) {
    for (int index = 0; index < 60; ++index) {
        client->Register(std::to_string(index), index);
        client->Set_User_Property(std::to_string(index), index);
        client->Track("Seen", {});
    }
    EXPECT_TRUE(files.write_counts.empty());
    client->Tick();
    // Setting the same value again and removing an unknown key change nothing, so this tick must
    // not write: the counts stay at 1.
    client->Register("7", 7);
    client->Unregister("absent");
    client->Tick();
    EXPECT_THAT(files.write_counts, ElementsAre(testing::Pair(queue_file, 1), testing::Pair("analytics_user.json", 1)));
}

TEST_F(Analytics_Client_Test, Gathers_For_Ten_Seconds_Then_Sends_Batch_After_Batch) {
    client->Track("First", {});
    Pass(9s);
    // With "First" this makes 60 messages, sent as 50 and 10. They do not restart the ten seconds,
    // which run from the first one. The second batch follows from the answer itself, without a
    // tick.
    for (int index = 0; index < 59; ++index) {
        client->Track("Later", {});
    }
    client->Tick();
    EXPECT_TRUE(http.bodies.empty());
    Pass(1s);
    client->Flush();
    ASSERT_EQ(http.bodies.size(), 1);
    EXPECT_EQ(Sent("name").size(), 50);
    http.Answer({.status = 204});
    EXPECT_EQ(Sent("name").size(), 10);
    http.Answer(accepted);
    EXPECT_FALSE(http.Is_Open());
}

TEST_F(Analytics_Client_Test, Backs_Off_After_Failures_And_Loses_Nothing) {
    const std::vector<platform::Http_Response> failures = {
        {.failure = "refused"}, {.status = 500}, {.status = 400}, {.status = 200, .body = "<html>Sign in</html>"}};
    client->Track("Kept", {});
    client->Flush();
    const auto on_disk = files.contents;
    // The wait doubles from 5 s up to 320 s and then stays at 600 s, as 640 would exceed the
    // limit. Each round checks that nothing is sent 1 ms early. The first answer is failures[1],
    // since one body has been posted by then.
    for (const auto wait : {5s, 10s, 20s, 40s, 80s, 160s, 320s, 600s, 600s}) {
        http.Answer(failures[http.bodies.size() % failures.size()]);
        Pass(wait - 1ms);
        EXPECT_FALSE(http.Is_Open());
        Pass(1ms);
        ASSERT_TRUE(http.Is_Open());
    }
    EXPECT_THAT(http.bodies, testing::Each(http.bodies.front()));
    EXPECT_EQ(files.contents, on_disk);
    EXPECT_THAT(log.lines, ElementsAre(Not(HasSubstr("secret"))));

    http.Answer(failures[0]);
    // Flush does not wait for the back-off: the answer on the next line needs an open request.
    client->Flush();
    http.Answer(accepted);
    client->Track("Next", {});
    client->Flush();
    http.Answer(failures[0]);
    Pass(5s);
    EXPECT_TRUE(http.Is_Open()) << "a success starts the back-off anew";
}

TEST_F(Analytics_Client_Test, A_Full_Queue_Drops_The_Oldest_Even_While_They_Are_Under_Way) {
    const auto track = [this](std::string_view name, std::size_t bytes) {
        client->Track(name, {{"Text", std::string(bytes, 'x')}});
    };
    // Two such messages take four fifths of the limit and a third exceeds it. Adding "3" therefore
    // drops "1", though it is being sent, and adding "4" drops "2". The two that are too large are
    // refused without pushing anything out, and share one log line.
    constexpr auto large = Message_Queue::max_bytes * 2 / 5;
    track("1", large);
    client->Flush();
    for (const auto* name : {"2", "3", "4"}) {
        track(name, large);
    }
    track("Too large", Message_Queue::max_bytes);
    track("Too large as well", Message_Queue::max_bytes);
    client->Tick();
    EXPECT_LE(files.contents[queue_file].size(), Message_Queue::max_bytes);
    // The accepted batch held only "1", which has left the queue already, so the answer must not
    // remove "3" in its place.
    http.Answer(accepted);
    EXPECT_THAT(Sent("name"), ElementsAre("3", "4"));
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("larger than the whole queue")));
}

TEST_F(Analytics_Client_Test, A_Lone_Surrogate_Is_Written_As_Valid_Utf8_And_Nothing_Is_Lost_With_It) {
    // Valid_Utf8 gives back mended text, so text that comes back unchanged was valid before.
    const auto is_utf8 = [](const std::string& text) { return engine::Valid_Utf8(text) == text; };
    // The escape reads as the three bytes of a surrogate, which no UTF-8 may hold.
    files.contents["analytics_user.json"] = R"({"distinct_id":"couple","super_properties":{"Saved":"A\udc00"}})";
    // A line is sent as it was saved, so its escapes must be mended too; a pair and an escaped backslash are sound.
    files.contents[queue_file] = R"({"name":"Queued\udc00","properties":{"Pair":"\ud83d\udc9e","Not":"\\udc00"}})"
                                 "\n";
    Start();
    const std::string surrogate = "\xED\xB0\x80";
    client->Register("Test", std::vector<std::string>{"Flow" + surrogate});
    // These 16, the saved line and "After" make the 18 messages counted below.
    for (int index = 0; index < 16; ++index) {
        client->Track(std::to_string(index), {{"AB_Name", "Flow" + surrogate}});
    }
    client->Tick();
    EXPECT_TRUE(is_utf8(files.contents["analytics_user.json"]));
    EXPECT_TRUE(is_utf8(files.contents[queue_file]));

    Start();
    // Bytes that begin no character are replaced one by one; an escaped surrogate stood for one character.
    const std::string replaced = "\uFFFD\uFFFD\uFFFD";
    const std::string body = Deliver("After");
    EXPECT_TRUE(is_utf8(body));
    EXPECT_EQ(Sent("name").size(), 18);
    EXPECT_EQ(Sent("name").front(), "Queued\uFFFD");
    EXPECT_THAT(body, HasSubstr(R"({"Pair":"\ud83d\udc9e","Not":"\\udc00"})"));
    EXPECT_THAT(body, HasSubstr(R"("AB_Name":"Flow)" + replaced + R"(","Saved":"A)" + "\uFFFD" + R"(","Test":["Flow)" +
                                replaced + R"("]})"));
}

TEST_F(Analytics_Client_Test, Carries_On_With_Damaged_Files_Or_A_Failing_Disk) {
    // Only the first line is a whole message. The others are cut off, a bare number, and an object
    // followed by zero bytes; they must be skipped without losing "Old".
    files.contents[queue_file] = "{\"name\":\"Old\"}\n{\"name\":\"To\n7\n{}" + std::string(3, '\0') + "\n";
    for (const auto* damaged : {"{\"distinct_id\":", "[]", R"({"distinct_id":1,"super_properties":[]})"}) {
        files.contents["analytics_user.json"] = damaged;
        Start();
    }
    files.writes_fail = true;
    // Sending must work from memory while writes fail. The single log line at the end covers the
    // failures of both deliveries.
    Deliver("New");
    EXPECT_THAT(Sent("name"), ElementsAre("Old", "New"));
    Deliver("Newer");
    EXPECT_EQ(log.lines.size(), 1);
}

TEST_F(Analytics_Client_Test, Super_Properties_Are_Lost_Only_With_A_File_That_Holds_None) {
    EXPECT_FALSE(client->Has_Lost_Super_Properties()) << "a first start";
    // What counts is whether the file yields an object under "super_properties"; an empty one will
    // do, and a missing identity does not matter. A high surrogate without its other half makes
    // the whole file unreadable.
    const std::pair<const char*, bool> cases[] = {
        {R"({"distinct_id":"couple","super_properties":{}})", false},
        {R"({"super_properties":{"U_Language":"Polish"}})", false},
        {"", true},
        {R"("\ud800x")", true},
        {R"({"distinct_id":"couple","super_properties":{"Key":"\ud800x"}})", true},
        {R"({"distinct_id":"couple","super_properties":[]})", true},
        {R"({"distinct_id":"couple"})", true},
    };
    for (const auto& [saved, is_lost] : cases) {
        files.contents["analytics_user.json"] = saved;
        Start();
        EXPECT_EQ(client->Has_Lost_Super_Properties(), is_lost) << saved;
    }
}

TEST_F(Analytics_Client_Test, Without_An_Address_Nothing_Is_Queued_But_Super_Properties_Are_Kept) {
    Start("");
    client->Register("Version", 1);
    client->Set_User_Property("Version", 1);
    client->Track("Private", {});
    client->Flush();
    Pass(1h);
    EXPECT_TRUE(http.bodies.empty());
    EXPECT_FALSE(files.Exists(queue_file));

    // "Version" must have been saved by the earlier client to appear here, while "Private" must
    // not turn up in the batch.
    Start();
    EXPECT_THAT(Deliver("Open"), HasSubstr(R"({"Version":1})"));
    EXPECT_THAT(Sent("name"), ElementsAre("Open"));
}

} // namespace
