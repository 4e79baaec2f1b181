// A section that shows one item for each of its activities, in the holder `activities`.
// The weekly, welcome, question-of-the-day and goal kinds derive from it.
#pragma once

#include "engine/holder.h"
#include "frame/toolkit/specific_scrollrect_snap_misc.h"
#include "home/section/specific_section.h"

namespace settee {

class Master_Activity;
class Master_Section;

class Specific_Section_Activity : public Specific_Section {
public:
    using Specific_Section::Specific_Section;

    [[nodiscard]] std::vector<std::shared_ptr<Specific_Activity>> Get_List_Specific_Activity() const final;
    void Try_OfActivity_Update_Description() final;
    void Dev_Force_Refresh_Activity() final;

protected:
    void Try_Enable_Section_Specific() override { Try_Populate_Section_Default(); }
    void Set_Is_Legit_Content_Specific() final;
    void Try_Populate_Section_ViaRefresh() final;
    void Try_Populate_Section_Default();

private:
    void Generate_Activities();
    [[nodiscard]] Specific_ScrollRect_Snap_Misc::Describe Make_Describer() const;

    engine::Ref<Master_Activity> Master_Activity_{this};
    engine::Ref<Master_Section> Master_Section_{this};
    engine::Holder Transform_Activity_Holder_{this, "activities"};
    engine::Child<Specific_ScrollRect_Snap_Misc> _carousel{this, "carousel", Transform_Activity_Holder_,
                                                           Make_Describer()};
};

// The packs that were left half-way. Its content logic does all the work.
class Specific_Section_Activity_Continue final : public Specific_Section_Activity {
public:
    using Specific_Section_Activity::Specific_Section_Activity;
};

// The week's picks. It counts and reports each new week.
class Specific_Section_Activity_Weekly final : public Specific_Section_Activity {
public:
    using Specific_Section_Activity::Specific_Section_Activity;

    void Dev_Force_Refresh_Section_Weekly() override;

private:
    void Enable_Initiate_Specific() override;
    void Try_Record_Event_Section_Refresh_Specific() override;
};

} // namespace settee
