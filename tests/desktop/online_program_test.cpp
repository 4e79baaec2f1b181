// The shipped program, in real time, against a server that holds the example documents.
#include "desktop/loopback_server.h"
#include "engine/text.h"
#include "platform/desktop/posix/data_folder.h"
#include "records/info_ab_participant.h"
#include "records/info_ab_setup.h"
#include "records/info_card.h"
#include "records/info_profile.h"
#include "records/json.h"
#include "support/temporary_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gmock/gmock.h>

#include <fstream>

namespace {

using namespace settee;
using loopback::Reply;
using testing::HasSubstr;
using testing::Not;

// Starts the program as a child process whose settings point at the loopback server. GET requests
// are answered from the example folder, POST requests are kept as analytics batches, and the tests
// then read the files that the program left in its data folder.
class OnlineProgram : public testing::Test {
protected:
    OnlineProgram() {
        server.answer = [this](const auto& request) { return Answer(request); };
    }

    void Start() {
        const auto settings = temporary.Path() / "settings.json";
        // The temporary stream closes at the end of this statement, so the settings are fully
        // written before the program starts.
        std::ofstream(settings) << R"({"remote_url":")" << server.Url() << R"(","analytics_url":")"
                                << server.Url("/events") << R"(","token_production":"secret-token"})";
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // A test must leave the desktop that it runs on alone.
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationDirPath() + "/settee",
                      {"--data", data.c_str(), "--settings", settings.c_str()});
    }

    // Without an id the first record is taken, else the first whose int_ID matches. If none does,
    // the index equals the size and at() throws, which fails the test.
    template <class Record> Shared<Record> Saved(const std::string& file, std::optional<int> id = {}) const {
        const auto records = From_Json<Record>(platform::desktop::Read_File(data / file).text).value();
        const auto found = std::ranges::find_if(records, [&](const auto& each) { return !id || each->int_ID == id; });
        return records.at(found - records.begin());
    }

    fake::Temporary_Folder temporary;
    const std::filesystem::path data = temporary.Path() / "data";
    // What has been delivered, by the event's name; profile messages are under the empty name.
    std::map<QString, QJsonObject> delivered;
    std::vector<std::string> bodies;
    // Changes the documents as they are served.
    std::function<std::string(const std::string&)> edit = [](const std::string& document) { return document; };
    loopback::Server server;
    // Declared last and so destroyed first: QProcess kills a program that still runs, before its
    // server and folder go away.
    QProcess program;

private:
    // A later message of the same name replaces the earlier one in delivered, while bodies keeps
    // the raw text of each batch. A path is appended to the example folder as it stands, and a
    // file that cannot be opened becomes a 404.
    Reply Answer(const loopback::Request& request) {
        if (request.method == "POST") {
            bodies.push_back(request.body);
            const auto body = QJsonDocument::fromJson(QByteArray::fromStdString(request.body));
            for (const QJsonValue message : body["batch"].toArray()) {
                delivered[message["name"].toString()] = message.toObject();
            }
            return {};
        }
        QFile document(QString::fromStdString(SETTEE_EXAMPLES + request.path));
        return document.open(QIODevice::ReadOnly) ? Reply{.body = edit(document.readAll().toStdString())}
                                                  : Reply{.status = 404};
    }
};

TEST_F(OnlineProgram, TakesAnOverrideJoinsATestAndDeliversItsEvents) {
    Start();
    const auto has_delivered = [&] {
        return delivered.contains("AB_Participant_Assigned") && delivered.contains("Application_Launch");
    };
    // A program that exits ends the wait at once instead of using up the minute. The result can be
    // ignored because the assertion below checks the events again and prints the log.
    std::ignore = loopback::Run_Until([&] { return has_delivered() || program.state() == QProcess::NotRunning; },
                                      std::chrono::seconds(60));
    program.kill();
    program.waitForFinished();
    // Read once into a string, since reading drains the process's buffer and two checks need the
    // text.
    const std::string log = program.readAllStandardError().toStdString();
    ASSERT_TRUE(has_delivered()) << log;
    EXPECT_THAT(log, Not(HasSubstr("secret-token")));
    EXPECT_FALSE(delivered.contains("Loading_Timeout"));

    EXPECT_EQ(Saved<Info_Card>("File_Card.txt", 10101)->str_Main_Description_Loc, "Card_10101_Teapot");

    const auto participation = Saved<Info_Profile>("File_Profile.txt")->lstinfo_AB_Participant.at(0);
    const std::string& group = participation->str_Group_Name;
    EXPECT_EQ(participation->str_RemoteConfiguration_Last_Update_Version, "a1");
    // The program picks the group itself, so either outcome is right as long as the saved setting
    // is on for Short and off for another group.
    EXPECT_EQ(Saved<Info_AB_Setup>("File_AB_Setup.txt", 1)->bln_Value, group == "Short");

    const QJsonObject& assigned = delivered["AB_Participant_Assigned"];
    EXPECT_EQ(assigned["token"].toString().toStdString(), "secret-token");
    EXPECT_EQ(assigned["properties"]["Group_Name"].toString().toStdString(), group);
}

TEST_F(OnlineProgram, ALoneSurrogateInATestsNameReachesNoFileAndNoBatchAsInvalidUtf8) {
    // The test's name and the keys of its groups' settings, which both turn the setting on.
    edit = [](const std::string& document) {
        return engine::Fill(document, {{R"("Flow")", R"("Flow\udc00")"},
                                       {R"("Flow_)", R"("Flow\udc00_)"},
                                       {R"("bln_Value": false)", R"("bln_Value": true)"}});
    };
    Start();
    std::ignore = loopback::Run_Until(
        [&] { return delivered.contains("AB_Participant_Assigned") || program.state() == QProcess::NotRunning; },
        std::chrono::seconds(60));
    program.kill();
    program.waitForFinished();
    ASSERT_TRUE(delivered.contains("AB_Participant_Assigned")) << program.readAllStandardError().toStdString();

    const QJsonObject& assigned = delivered["AB_Participant_Assigned"];
    EXPECT_EQ(assigned["properties"]["AB_Name"].toString().toStdString(), "Flow\uFFFD");
    // The name and the keys read alike, so the group's settings are found.
    EXPECT_TRUE(Saved<Info_AB_Setup>("File_AB_Setup.txt", 1)->bln_Value);
    const auto is_utf8 = [](const std::string& text) { return engine::Valid_Utf8(text) == text; };
    // The raw batches are checked, not the parsed ones, as parsing could hide bad bytes.
    EXPECT_TRUE(std::ranges::all_of(bodies, is_utf8));
    for (const char* file : {"analytics_user.json", "analytics_queue.jsonl", "File_AB.txt", "File_Profile.txt"}) {
        const auto saved = platform::desktop::Read_File(data / file);
        // How far the program got before the kill can vary, so a file it has not written yet
        // passes.
        EXPECT_TRUE(saved.status == platform::Read_Result::Status::Missing || is_utf8(saved.text)) << file;
    }
}

} // namespace
