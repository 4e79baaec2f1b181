// Makes a row of items stop on a whole item after a swipe, and records which one came into focus.
// Drawn, together with the items, by `Carousel { element: view.carousel; holder: view.items; itemWidth: 156 }`.
#pragma once

#include "engine/holder.h"
#include "engine/inputs.h"

namespace settee {

class Master_Mixpanel;

class Specific_ScrollRect_Snap_Misc final : public engine::Component {
public:
    // The analytics names of the section and of the activity in focus.
    struct Focus {
        std::string section;
        std::string activity;
    };
    // Answers nothing for an item that is no activity.
    using Describe = std::function<std::optional<Focus>(engine::Component& item)>;

    Specific_ScrollRect_Snap_Misc(engine::World& world, const engine::Holder& items, Describe describe);

    [[nodiscard]] engine::Scroll_View& Get_Scroll_View() { return _scroll; }

    // Message: "step" with an item's width plus the spacing.
    void Receive(std::string_view message, const engine::Value& value) override;

private:
    void Start() override;
    void Update(float frame_time) override;
    void Begin_Drag();
    void Try_Start_Snap();
    void Move_To(float offset);
    void Try_Record_Mixpanel_Event();

    static constexpr float _flt_ScrollDistance_Min = 100;
    static constexpr float _flt_Duration_Lerp = 0.3f;

    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Scroll_View _scroll{this, "scroll"};
    const engine::Holder& _items;
    Describe _describe;
    // Positions are offsets from the first item, positive further on.
    float _flt_Distance_Perfect_PerOneContent = 0;
    float _flt_Pos_OnBeginDrag = 0;
    float _flt_Pos_Current = 0;
    float _flt_Pos_Destination = 0;
    float _flt_Duration_Elapsed = 0;
    bool _bln_Is_Drag_Automatic = false;
    bool _bln_Should_Record = false;
};

} // namespace settee
