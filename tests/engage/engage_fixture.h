// The whole app on a fake phone, with shorthands for content, answers and recorded events.
#pragma once

#include "engine/world.h"
#include "records/json.h"
#include "stores/profile/database_profile.h"
#include "support/fake_phone.h"
#include "support/views.h"

#include <gmock/gmock.h>

namespace settee {

class Engage_Fixture : public testing::Test {
protected:
    using Texts = std::vector<std::string>;

    void Start_Welcomed() {
        phone.Skip_Welcome();
        phone.Start();
    }

    // Stands in for the built-in file of that kind from the next start on.
    template <class Record> void Use_Content(const std::string& kind, const std::vector<Record>& records) {
        List<Record> list;
        std::ranges::transform(records, std::back_inserter(list), Make<Record>);
        phone.package.replaced["Files/File_" + kind + ".txt"] = To_Json(list);
    }

    [[nodiscard]] Database_Profile& Profile() const { return phone.Get<Database_Profile>(); }

    static Shared<Info_MoreInfo_Save> Answer(std::string question, Texts options) {
        return Make<Info_MoreInfo_Save>(
            {.str_Question_Name = std::move(question), .int_ID = 99, .lststr_Option_Name = std::move(options)});
    }

    // Sends a command to a component inside a screen, found by the names that its view uses.
    template <class Screen> void Click(const std::string& path, std::string_view command) const {
        dynamic_cast<engine::Component&>(fake::View(phone.Get<Screen>(), path)).Try_Canvas_Click(command);
    }

    // One property of every recorded event of that name.
    template <class T = std::string>
    [[nodiscard]] std::vector<T> Recorded(std::string_view event, const std::string& property) const {
        std::vector<T> values;
        for (const auto& recorded : phone.analytics.Named(event)) {
            values.push_back(std::get<T>(recorded.properties.at(property)));
        }
        return values;
    }

    template <class T = std::string> [[nodiscard]] T User_Property(const std::string& key) const {
        return std::get<T>(phone.analytics.user_properties.at(key));
    }

    fake::Phone phone;
};

} // namespace settee
