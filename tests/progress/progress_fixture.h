// The whole app for a couple past the welcome flow, on Wednesday 5 March 2025. Weeks turn on Mondays.
#pragma once

#include "home/master_home_screen.h"
#include "progress/achievement/master_achievement.h"
#include "stores/database_activity.h"
#include "stores/profile/profile_fixture.h"
#include "support/views.h"

namespace settee {

struct Progress_Fixture : Profile_Fixture {
    static constexpr int pack = 101;

    void Launch(Info_Profile profile = {}) {
        profile.int_ID = 1;
        profile.bln_Has_Passed_Welcome = true;
        profile.str_Language_Pref = "English";
        Put_On_Disk(std::move(profile));
        phone.Start();
    }
    void Launch_On(const std::string& time) {
        phone.Set_Clock(time);
        phone.Start();
    }

    // Replaces the built-in records of that kind, before the first launch.
    template <class Record> void Ship(const std::string& file_name, const std::vector<Record>& records) {
        List<Record> list;
        for (const Record& record : records) {
            list.push_back(Make(record));
        }
        phone.package.replaced["Files/" + file_name] = To_Json(list);
    }

    [[nodiscard]] Shared<Info_Activity> Activity(int id) const {
        return phone.Get<Database_Activity>().Get_Info_ViaID(id);
    }
    // Reports a finished activity to the weekly goal, as the play screens do.
    void Count(int id = pack, int times = 1) {
        auto& profile = phone.Get<Database_Profile>();
        if (!profile.Get_Exists_Activity_Save_ViaID(id)) {
            profile.Try_Add_Activity_Save(
                Make<Info_Activity_Save>({.int_ActivityID = id, .int_Last_Known_Applicable_ID = id}));
        }
        while (times-- > 0) {
            phone.Get<Master_Home_Screen>().Try_OfActivity_Update_Goal(Activity(id));
        }
    }

    [[nodiscard]] Master_Achievement& Achievements() const { return phone.Get<Master_Achievement>(); }
    [[nodiscard]] std::size_t Events(std::string_view name) const { return phone.analytics.Named(name).size(); }
};

} // namespace settee
