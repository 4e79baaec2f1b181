// Maya and Tom on their home screen, and short ways to read what a play saved and reported.
#pragma once

#include "progress/achievement/master_achievement.h"
#include "records/info_activity_feedback_save.h"
#include "records/info_activity_save.h"
#include "stores/profile/database_profile.h"
#include "support/pack_play.h"

#include <gmock/gmock.h>

// SetUp skips the welcome before it starts the app, so a test class that overrides it must call
// this one first. The helpers keep nothing between calls: they ask the phone anew and so read the
// state after the latest step of a test.
class Play_Test : public testing::Test {
protected:
    void SetUp() override {
        phone.Skip_Welcome();
        phone.Start();
    }

    [[nodiscard]] settee::Database_Profile& Profile() const { return phone.Get<settee::Database_Profile>(); }
    // Throws instead of handing back null, so a test that expects a save stops here. The reference
    // relies on the profile still holding that save.
    [[nodiscard]] settee::Info_Activity_Save& Save(int activity_id) const {
        const auto save = Profile().Get_Activity_Save_ViaID(activity_id);
        return save ? *save : throw std::logic_error("the activity has no save");
    }
    // An empty optional means that no feedback was saved, which a plain 0 could not tell apart
    // from a rating of 0.
    [[nodiscard]] std::optional<float> Rating(int activity_id, int daily_id = 0) const {
        const auto saved = Profile().Get_Activity_Feedback_Save_ViaActivityIDAndDailyID(activity_id, daily_id);
        return saved ? std::optional(saved->flt_Numeric_Sentiment) : std::nullopt;
    }
    [[nodiscard]] float Achieved(std::string_view trigger) const {
        return phone.Get<settee::Master_Achievement>().Get_Amount_Current_ViaTrigger(trigger);
    }

    // One property of every event of that name, in order.
    template <class T>
    [[nodiscard]] std::vector<T> Reported(std::string_view event, const std::string& property) const {
        std::vector<T> values;
        for (const auto& recorded : phone.analytics.Named(event)) {
            // T must be the exact type recorded: std::get throws for any other, even int for
            // float, and at() throws when the property is absent.
            values.push_back(std::get<T>(recorded.properties.at(property)));
        }
        return values;
    }
    [[nodiscard]] float User_Count(const std::string& property) const {
        return std::get<float>(phone.analytics.user_properties.at(property));
    }

    fake::Phone phone;
};
