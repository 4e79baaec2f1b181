/*
 * Lets a swiped row glide to the start of an item. The start of a drag stores the offset and stops
 * any running glide; its end picks the destination, and the frame updates move there. Only a glide
 * that arrives is reported to analytics, and only if the swipe was long enough. The view must
 * first send its step, or no snap starts.
 */
#include "frame/toolkit/specific_scrollrect_snap_misc.h"

#include "analytics/master_mixpanel.h"

#include <algorithm>
#include <cmath>

namespace settee {

Specific_ScrollRect_Snap_Misc::Specific_ScrollRect_Snap_Misc(engine::World& world, const engine::Holder& items,
                                                             Describe describe)
    : Component(world), _items(items), _describe(std::move(describe)) {}

void Specific_ScrollRect_Snap_Misc::Start() {
    Listen(_scroll.On_Begin_Drag, [this] { Begin_Drag(); });
    Listen(_scroll.On_End_Drag, [this] { Try_Start_Snap(); });
}

void Specific_ScrollRect_Snap_Misc::Receive(std::string_view message, const engine::Value& value) {
    if (message == "step") {
        _flt_Distance_Perfect_PerOneContent = engine::As_Float(value);
    }
}

void Specific_ScrollRect_Snap_Misc::Begin_Drag() {
    _bln_Is_Drag_Automatic = false;
    _flt_Pos_OnBeginDrag = _scroll.Get_Offset();
    // The glide's clock is reset here only, so each glide needs a drag start before it.
    _flt_Duration_Elapsed = 0;
}

void Specific_ScrollRect_Snap_Misc::Try_Start_Snap() {
    const float step = _flt_Distance_Perfect_PerOneContent;
    const float begin = _flt_Pos_OnBeginDrag;
    const float released = _scroll.Get_Offset();
    // Where several items fit side by side, the view ends before the last one reaches its start.
    const float end = std::min(step * static_cast<float>(_items.Get_Count() - 1), _scroll.Get_Range());
    // Without a step there is nothing to divide by. A release before the first item or at the end
    // is left where it is.
    if (step <= 0 || released < 0 || released >= end) {
        return;
    }
    _bln_Should_Record = std::abs(released - begin) >= _flt_ScrollDistance_Min;
    // A short drag returns to the item it began at; a long one always leaves it. With a step of
    // 300 and a start at 0, a release at 60 goes back to 0. A release at 120 also rounds to slot
    // 0, so it is pushed on to slot 1, offset 300.
    float target = std::nearbyint((_bln_Should_Record ? released : begin) / step);
    if (_bln_Should_Record && target == std::nearbyint(begin / step)) {
        target += released > begin ? 1.0f : -1.0f;
    }
    _flt_Pos_Destination = target * step;
    _bln_Is_Drag_Automatic = true;
    Move_To(released);
}

void Specific_ScrollRect_Snap_Misc::Update(float frame_time) {
    if (!_bln_Is_Drag_Automatic) {
        return;
    }
    const float share = std::min(_flt_Duration_Elapsed / _flt_Duration_Lerp, 1.0f);
    // The share applies to the distance still left, not to the whole way, and grows to 1 after 0.3
    // seconds. Within 1 unit the glide ends exactly on its destination.
    const float next = _flt_Pos_Current + (_flt_Pos_Destination - _flt_Pos_Current) * share;
    _flt_Duration_Elapsed += frame_time;
    _bln_Is_Drag_Automatic = std::abs(next - _flt_Pos_Destination) > 1;
    Move_To(_bln_Is_Drag_Automatic ? next : _flt_Pos_Destination);
    if (!_bln_Is_Drag_Automatic) {
        Try_Record_Mixpanel_Event();
    }
}

void Specific_ScrollRect_Snap_Misc::Move_To(float offset) {
    // The position is kept unclamped, as the destination may lie beyond the scroll range. The view
    // stops at its end while the glide still reaches the item's slot.
    _flt_Pos_Current = offset;
    _scroll.Set_Offset(std::clamp(offset, 0.0f, _scroll.Get_Range()));
}

void Specific_ScrollRect_Snap_Misc::Try_Record_Mixpanel_Event() {
    const auto items = _items.Get_Items();
    if (!_bln_Should_Record || items.empty() || !_describe) {
        return;
    }
    // The slot comes from the destination, not from the view's clamped offset. It is capped below
    // because items may have been removed since the release.
    const auto slot = static_cast<std::size_t>(std::lround(_flt_Pos_Destination / _flt_Distance_Perfect_PerOneContent));
    if (const auto focus = _describe(*items[std::min(slot, items.size() - 1)])) {
        Master_Mixpanel_->Record_Event_Section_Scroll(
            {focus->section, focus->activity, _flt_Pos_Destination < _flt_Pos_OnBeginDrag ? "Left" : "Right"});
    }
}

} // namespace settee
