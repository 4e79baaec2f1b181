/*
 * Compares the places of sections and score blocks with the scroll view's own on each move away
 * from the top, and reports those that overlap it. What has been seen is remembered by object
 * identity, so a section that is rebuilt counts as new. A capture can also be asked for directly,
 * which skips the test for the top.
 */
#include "frame/toolkit/specific_scrollrect_visible_record_misc.h"

#include "analytics/master_mixpanel.h"
#include "frame/toolkit/specific_progression_object.h"

namespace settee {

Specific_ScrollRect_Visible_Record_Misc::Specific_ScrollRect_Visible_Record_Misc(engine::World& world,
                                                                                 engine::Scroll_View& scroll,
                                                                                 std::function<void()> on_moved)
    : Component(world), _scroll(scroll), _on_moved(std::move(on_moved)) {}

void Specific_ScrollRect_Visible_Record_Misc::Start() {
    Listen(_scroll.On_Moved, [this] { Canvas_OnValue_Change(); });
}

void Specific_ScrollRect_Visible_Record_Misc::Watch_Sections(const engine::Holder& sections, Section_Namer name_of) {
    // Only the address is kept, so the holder must live as long as it is watched. The namer is
    // called without a check and must not be empty.
    _sections = &sections;
    _name_of = std::move(name_of);
}

void Specific_ScrollRect_Visible_Record_Misc::Canvas_OnValue_Change() {
    if (_scroll.Is_At_Top()) {
        return;
    }
    Try_Capture_Objects();
    if (_on_moved) {
        _on_moved();
    }
}

void Specific_ScrollRect_Visible_Record_Misc::Try_Capture_Objects() {
    // Without a measured viewport nothing is marked as seen, so a later call can still report it.
    const auto viewport = Measure(_scroll);
    if (!viewport) {
        return;
    }
    // Sections are rebuilt now and then, and a weak pointer would keep the memory of the old ones.
    std::erase_if(_lst_obj_VisibleObjects, [](const auto& seen) { return seen.expired(); });
    if (_sections) {
        for (const auto& section : _sections->Get_Items()) {
            // The namer is asked only about sections that are in sight and not yet seen. If it
            // answers nothing, the section is not marked and is asked about again at the next
            // capture. An empty name does mark it, but records nothing.
            if (const auto name = Get_Is_Newly_Visible(*section, *viewport) ? _name_of(*section) : std::nullopt) {
                _lst_obj_VisibleObjects.insert(section);
                Try_Record_Mixpanel_Section_Saw(*name);
            }
        }
    }
    for (Specific_Progression_Object* object : _objects) {
        if (Get_Is_Newly_Visible(*object, *viewport)) {
            _lst_obj_VisibleObjects.insert(object->weak_from_this());
            if (object->Get_Is_Active()) {
                Try_Record_Mixpanel_Section_Saw("Score-" + object->Get_Name());
            }
        }
    }
}

bool Specific_ScrollRect_Visible_Record_Misc::Get_Is_Newly_Visible(engine::Component& object,
                                                                   const engine::Rect& viewport) const {
    // The set orders weak pointers by owner, which works without locking them and stays stable
    // when an object dies. This lookup also comes first to spare known objects the measuring.
    if (_lst_obj_VisibleObjects.contains(object.weak_from_this())) {
        return false;
    }
    const auto place = Measure(object);
    return place && place->Overlaps(viewport);
}

void Specific_ScrollRect_Visible_Record_Misc::Try_Record_Mixpanel_Section_Saw(std::string_view name) {
    if (!name.empty()) {
        Master_Mixpanel_->Set_User_Section_Saw_Ever(name, true);
        Master_Mixpanel_->Set_User_Section_Saw_Session(name, true);
    }
}

} // namespace settee
