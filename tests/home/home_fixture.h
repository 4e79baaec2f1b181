// A welcomed couple whose home screen has only the sections that a test gives it, over the shipped activities.
// The clock starts on Wednesday 2025-03-05 10:00; weeks begin on Monday.
#pragma once

#include "home/activity/specific_activity.h"
#include "home/master_home_screen.h"
#include "home/section/specific_section.h"
#include "records/json.h"
#include "stores/database_activity.h"
#include "stores/profile/database_profile.h"
#include "support/fake_phone.h"
#include "support/views.h"

#include <gmock/gmock.h>

namespace settee {

// GoogleTest makes a new fixture for each test, so the phone, with its clock, files and analytics,
// is never carried from one test to the next.
class Home_Fixture : public testing::Test {
protected:
    Home_Fixture() { phone.Skip_Welcome(); }

    // Its analytics name is "S" and its id, and the ids give the order.
    static Info_Section Section(int id, std::string type, std::string logic = {}, std::vector<int> activities = {}) {
        // Designated initializers must keep the order in which the record declares its fields.
        return {.int_ID = id,
                .str_Mixpanel_Name = "S" + std::to_string(id),
                .str_Name_Loc = "Section_Continue_Name",
                .bln_Is_Enabled = true,
                .str_Name_Canvas = "Canvas_Home_ThisWeek",
                .int_Display_Priority = id,
                .str_Type_Section = std::move(type),
                .str_Type_Contains = std::move(logic),
                .lstint_Specific_ActivityID = std::move(activities)};
    }
    static Info_Section Weekly(int id) {
        Info_Section section = Section(id, "Activity_Weekly", "Logic_Section_Weekly_Picks");
        section.str_RefreshRate_Name = "Weekly";
        section.bln_RefreshRate_Has_Label = true;
        return section;
    }

    // Replaces the shipped records of that kind.
    template <class Record> void Ship(std::vector<Record> records) {
        // The list takes the place of a whole packaged file, so records are not merged and a
        // second call for the same kind replaces the first. Call it before the phone starts, as
        // Start does.
        List<Record> list;
        std::ranges::transform(records, std::back_inserter(list), Make<Record>);
        phone.package.replaced["Files/File_" + std::string(Record::Kind().name) + ".txt"] = To_Json(list);
    }
    // An empty list is valid and gives a home screen without sections.
    void Start(std::vector<Info_Section> sections) {
        Ship(std::move(sections));
        phone.Start();
    }
    // Sets the clock first, so the app already starts at the new time. Go_To instead leaves the
    // app running and gives it one frame to notice the jump.
    void Start_Again(const std::string& time) {
        phone.Set_Clock(time);
        phone.Start();
    }
    void Go_To(const std::string& time) {
        phone.Set_Clock(time);
        phone.Frame();
    }

    // These getters ask the phone on each call, so nothing from before a restart is held in the
    // fixture.
    [[nodiscard]] Master_Home_Screen& Home() const { return phone.Get<Master_Home_Screen>(); }
    [[nodiscard]] Database_Profile& Profile() const { return phone.Get<Database_Profile>(); }
    [[nodiscard]] Info_Activity& Activity(int id) const { return *phone.Get<Database_Activity>().Get_Info_ViaID(id); }
    [[nodiscard]] Specific_Section& Built(int id) const {
        const auto section = Home().Get_Specific_Section_ViaSectionID(id);
        // Throwing names the absent id and fails that one test, where following a null pointer
        // would end the whole run.
        return section ? *section : throw std::logic_error("no section " + std::to_string(id) + " is built");
    }
    // False covers both a section that was not built and one that is built but inactive.
    [[nodiscard]] bool Is_Shown(int id) const {
        const auto section = Home().Get_Specific_Section_ViaSectionID(id);
        return section && section->Is_Active();
    }
    [[nodiscard]] std::vector<int> Activities(int section_id) const { return Built(section_id).Get_List_ActivityID(); }

    template <class T> [[nodiscard]] T Last_Event(std::string_view name, const std::string& key) const {
        const auto events = phone.analytics.Named(name);
        // Without such an event size() - 1 wraps round and at() throws; a missing key or another
        // type than T throws too.
        return std::get<T>(events.at(events.size() - 1).properties.at(key));
    }

    fake::Phone phone;
};

} // namespace settee
