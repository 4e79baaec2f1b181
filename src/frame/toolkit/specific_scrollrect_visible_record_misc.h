// Watches a tab's scroll view and records, once each, the sections and score blocks that came into sight.
// It draws nothing: it measures the tab's `Scroller`, its `ItemSlot`s and its `SeenBlock`s.
#pragma once

#include "engine/holder.h"
#include "engine/inputs.h"

#include <set>

namespace settee {

class Master_Mixpanel;
class Specific_Progression_Object;

class Specific_ScrollRect_Visible_Record_Misc final : public engine::Component {
public:
    // "<screen>-<section>", or nothing for a section that does not count yet.
    using Section_Namer = std::function<std::optional<std::string>(engine::Component& section)>;

    // `on_moved` is called whenever the view moves and is not at its top.
    Specific_ScrollRect_Visible_Record_Misc(engine::World& world, engine::Scroll_View& scroll,
                                            std::function<void()> on_moved = {});

    // What is watched must belong to the same owner.
    void Watch_Sections(const engine::Holder& sections, Section_Namer name_of);
    void Watch(Specific_Progression_Object& object) { _objects.push_back(&object); }

    void Try_Capture_Objects();

private:
    void Start() override;
    void Canvas_OnValue_Change();
    [[nodiscard]] bool Get_Is_Newly_Visible(engine::Component& object, const engine::Rect& viewport) const;
    void Try_Record_Mixpanel_Section_Saw(std::string_view name);

    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Scroll_View& _scroll;
    std::function<void()> _on_moved;
    const engine::Holder* _sections = nullptr;
    Section_Namer _name_of;
    std::vector<Specific_Progression_Object*> _objects;
    std::set<std::weak_ptr<engine::Component>, std::owner_less<>> _lst_obj_VisibleObjects;
};

} // namespace settee
