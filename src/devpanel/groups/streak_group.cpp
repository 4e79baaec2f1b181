// Edits the profile's runs of logged days. The set of the last row counts as the current streak.
#include "devpanel/groups/groups.h"

#include "devpanel/dev_group.h"
#include "engine/holder.h"
#include "frame/clock/master_timer.h"
#include "progress/streak/master_streak.h"
#include "stores/profile/database_profile.h"

namespace settee {
namespace {

enum class End { First, Last };

// One run of logged days. It shares its Info_LstStr with the profile's list, so adding or removing
// a date changes the profile's data directly, and _on_edit then has it saved and the group
// redrawn.
class Specific_Streak_Set_Dev final : public Dev_Row {
public:
    // `on_edit` runs after every change to the profile.
    Specific_Streak_Set_Dev(engine::Component* owner, Shared<Info_LstStr> set, Action on_edit)
        : Dev_Row("Days in set"), Database_Profile_(owner), Master_Timer_(owner), Info_LstStr_(std::move(set)),
          _on_edit(std::move(on_edit)) {
        Make_Fold("Extend_Streak");
        _controls.Add_Button("− Day", "Subtract", [this] { Subtract_Day(End::Last); });
        _controls.Add_Button("+ Day", "Add", [this] { Add_Day(End::Last); });
        _controls.Add_Button("Delete", "Delete", [this] { Delete(); });
    }

    [[nodiscard]] int Get_Day_Count() const { return static_cast<int>(Info_LstStr_->lststr_Value.size()); }

    void Update_Visual() override {
        Show(Plain(Get_Day_Count()));
        // The date lines are rebuilt from the set at each refresh, so the old ones have to go
        // first or every date would be listed twice.
        _dates.Clear_Old();
        for (const std::string& date : Info_LstStr_->lststr_Value) {
            _dates.Add_Line(date);
        }
    }

    void Add_Day(End end) {
        auto& dates = Info_LstStr_->lststr_Value;
        const bool at_first = end == End::First;
        // A copy, because the insert below may move the vector's strings. For a set that runs from
        // the 5th to the 7th, End::First puts the 4th in front and End::Last appends the 8th. An
        // empty set has no neighbour, so the current time stands in for it.
        const std::string neighbour =
            dates.empty() ? Master_Timer_->Get_Now_withTime(true) : (at_first ? dates.front() : dates.back());
        dates.insert(at_first ? dates.begin() : dates.end(),
                     Master_Timer::Try_Manipulate_Add_Days(neighbour, at_first ? -1.0f : 1.0f));
        _on_edit();
    }

    // Never empties the set.
    void Subtract_Day(End end) {
        // A set with one date is left as it is, and as nothing changed, _on_edit does not run
        // either.
        if (auto& dates = Info_LstStr_->lststr_Value; dates.size() > 1) {
            dates.erase(end == End::First ? dates.begin() : dates.end() - 1);
            _on_edit();
        }
    }

private:
    void Delete() {
        std::erase(Database_Profile_->Get_List_Date_Logged(), Info_LstStr_);
        Remove();
        _on_edit();
    }

    engine::Ref<Database_Profile> Database_Profile_;
    engine::Ref<Master_Timer> Master_Timer_;
    Shared<Info_LstStr> Info_LstStr_;
    Action _on_edit;
    // Both child rows are made by member initializers, so they exist before the constructor body
    // adds buttons to _controls. Their order here is their order on screen.
    Dev_Row& _controls = Add();
    Dev_Row& _dates = Add_Fold("Dates", "Extend_Streak_Set_Dates");
};

class Streak_Group final : public Dev_Group {
public:
    explicit Streak_Group(engine::World& world) : Dev_Group(world, "Streak") {
        using Set = Specific_Streak_Set_Dev;
        Add_Edit("− Last day", "Streak_Current_Subtract", &Set::Subtract_Day, End::Last);
        Add_Edit("+ Last day", "Streak_Current_Add", &Set::Add_Day, End::Last);
        Add_Edit("− First day", "Streak_Current_Subtract_First", &Set::Subtract_Day, End::First);
        Add_Edit("+ First day", "Streak_Current_Add_First", &Set::Add_Day, End::First);
        Add_Button(_tmp_Streak_Sets_Count, "New set", "Streak_Set_New", [this] { Start_New_Set(); });
    }

private:
    // Keeps the order of the profile's list, so the last row stands for the last set, which the
    // current streak buttons edit.
    void Generate_Rows() override {
        for (const auto& set : Database_Profile_->Get_List_Date_Logged()) {
            Add_Row(set);
        }
    }

    void Add_Row(const Shared<Info_LstStr>& set) {
        _sets.Add<Specific_Streak_Set_Dev>(this, set, [this] { Commit(); });
    }

    // The row is looked up at each press, so the button follows whichever set is last at that time
    // and does nothing when there are no sets. The member pointer selects adding or subtracting,
    // and `end` the side of the run. The vector of shared pointers keeps the row alive during the
    // edit.
    void Add_Edit(std::string_view caption, std::string_view command, void (Specific_Streak_Set_Dev::*edit)(End),
                  End end) {
        Add_Button(_tmp_Streak_Current, caption, command, [this, edit, end] {
            if (const auto rows = Get_Sets(); !rows.empty()) {
                (*rows.back().*edit)(end);
            }
        });
    }

    // The set enters the profile and gets its row before Commit, so the save includes it and the
    // refreshed count covers it. It starts with one date, the current time.
    void Start_New_Set() {
        const auto set = Make<Info_LstStr>({.lststr_Value = {Master_Timer_->Get_Now_withTime(true)}});
        Database_Profile_->Get_List_Date_Logged().push_back(set);
        Add_Row(set);
        Commit();
    }

    // Passed to every row as its _on_edit, so all edits take the same path: save, refresh the
    // group's lines, then update the streak display.
    void Commit() {
        Database_Profile_->Try_Save_File();
        Body().Update_Visual();
        Master_Streak_->Dev_Update_Visual();
    }

    [[nodiscard]] std::vector<std::shared_ptr<Specific_Streak_Set_Dev>> Get_Sets() const {
        return _sets.Get_Rows<Specific_Streak_Set_Dev>();
    }

    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Master_Timer> Master_Timer_{this};
    engine::Ref<Master_Streak> Master_Streak_{this};

    // Sets of 3 and then 5 days show 5; no sets show 0. Add_Live_Line only stores the function, so
    // it may use _sets although that member is initialized later.
    Dev_Row& _tmp_Streak_Current = Body().Add_Live_Line("Current streak", [this] {
        const auto rows = Get_Sets();
        return Plain(rows.empty() ? 0 : rows.back()->Get_Day_Count());
    });
    Dev_Row& _tmp_Streak_Sets_Count =
        Body().Add_Live_Line("Number of sets", [this] { return Plain(static_cast<int>(Get_Sets().size())); });
    Dev_Row& _sets = Add_Fold("Sets", "Streak_Show_Sets");
};

} // namespace

void Add_Streak_Group(engine::Holder& groups) {
    groups.Emplace<Streak_Group>();
}

} // namespace settee
