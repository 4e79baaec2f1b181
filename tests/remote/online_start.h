// An online phone that starts only the persistent components, and short ways to write remote documents.
#pragma once

#include "app/scenes.h"
#include "engine/text.h"
#include "frame/startup/master_persistent_scene_loading.h"
#include "remote/database_remoteconfiguration.h"
#include "remote/master_production_build_settings.h"
#include "stores/database_threshold.h"
#include "stores/profile/database_profile.h"
#include "support/fake_phone.h"

#include <gmock/gmock.h>

namespace remote_test {

using namespace settee;

// Each value is JSON text.
using Document = std::map<std::string, std::string>;

inline std::string Quoted(const std::string& text) {
    return '"' + text + '"';
}

inline std::string Versions(const std::string& version) {
    return R"({"databaseInfoRemote_Value":[{"lststr_Value":["0.1"]},{"lststr_Value":[)" + Quoted(version) + "]}]}";
}

// An override whose effect Online_Start::Marker reads back.
inline std::string Marker_Override(int value) {
    return R"({"databaseInfoThreshold":[{"int_ID":900,"flt_Value":)" + std::to_string(value) + "}]}";
}

class Online_Start : public testing::Test {
protected:
    Online_Start() { phone.remote.reachable = true; }

    // Starts anew on the same files, with `main` and `ab` as they now stand. An empty one fails its fetch.
    void Start(double seconds = 2) {
        Publish();
        phone.New_World().Define_Scene("Services", app::Add_Persistent_Components);
        phone.world->Launch("Services");
        Loader().Enable_Initiate();
        phone.Wait(seconds);
    }

    void Publish() {
        Publish("environment_production", main);
        Publish("environment_ab", ab);
        phone.remote.fetched.clear();
    }

    // The next start is that of a newer app, which the live tier lists.
    void Update_App() {
        phone.settings.Override(R"({"version":"900.0.0"})");
        main["LIVE_App_Versions_ANDROID"] = Versions("900.0.0");
    }

    [[nodiscard]] std::optional<float> Marker() const {
        const auto record = phone.Get<Database_Threshold>().Get_Info_ViaID(900);
        return record ? std::optional(record->flt_Value) : std::nullopt;
    }

    [[nodiscard]] Master_Persistent_Scene_Loading& Loader() const {
        return phone.Get<Master_Persistent_Scene_Loading>();
    }
    [[nodiscard]] Database_RemoteConfiguration& Remote() const { return phone.Get<Database_RemoteConfiguration>(); }
    [[nodiscard]] Database_Profile& Profile() const { return phone.Get<Database_Profile>(); }

    fake::Phone phone;
    const std::string this_version = Versions(phone.settings.Get_Text("version"));
    Document main = {{"global_Remote_Configuration_Version", Quoted("1")}, {"LIVE_App_Versions_ANDROID", this_version}};
    Document ab;

private:
    void Publish(const std::string& environment, const Document& document) {
        std::vector<std::string> members;
        for (const auto& [key, value] : document) {
            members.push_back(Quoted(key) + ":" + value);
        }
        const std::string& id = phone.settings.Get_Text(environment);
        if (members.empty()) {
            phone.remote.documents.erase(id);
        } else {
            phone.remote.documents[id] = "{" + engine::Join(members, ",") + "}";
        }
    }
};

} // namespace remote_test
