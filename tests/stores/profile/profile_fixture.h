// The profile store with all that it calls, started as the loading scene starts it.
#pragma once

#include "analytics/master_mixpanel.h"
#include "app/scenes.h"
#include "records/json.h"
#include "remote/master_production_build_settings.h"
#include "stores/master_database_loader.h"
#include "stores/profile/database_profile.h"
#include "support/fake_phone.h"

#include <gmock/gmock.h>

namespace settee {

// The phone outlives each world, so tests can restart the app and find the files of the last run.
struct Profile_Fixture : testing::Test {
    static constexpr const char* file = "File_Profile.txt";

    // Analytics starts before the stores are loaded, because loading the profile already reports
    // to it. Use the reference from the latest call, as each call makes a new world.
    Database_Profile& Start() {
        app::Add_Persistent_Components(phone.New_World());
        phone.Get<Master_Production_Build_Settings>().Enable_Initiate();
        phone.Get<Master_Mixpanel>().Enable_Initiate();
        phone.Get<Master_Database_Loader>().Enable_Initiate();
        return phone.Get<Database_Profile>();
    }

    // Goes straight into the file contents, so it does not add to Writes.
    void Put_On_Disk(Info_Profile profile) {
        phone.files.contents[file] = To_Json<Info_Profile>({Make(std::move(profile))});
    }
    // Parses the text anew on each call and throws when the file is absent or unreadable.
    Info_Profile On_Disk() { return *From_Json<Info_Profile>(phone.files.contents.at(file)).value().at(0); }
    int Writes() { return phone.files.write_counts[file]; }

    // T must be the exact type that was sent, or std::get throws.
    template <class T> T User_Property(const std::string& key) {
        return std::get<T>(phone.analytics.user_properties.at(key));
    }
    template <class T> T Latest(std::string_view event, const std::string& key) {
        const auto events = phone.analytics.Named(event);
        return std::get<T>(events.at(events.size() - 1).properties.at(key));
    }

    fake::Phone phone;
};

} // namespace settee
