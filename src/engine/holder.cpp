/*
 * Keeps items in drawing order and tells the view when the list changes. Place ties an item to
 * both the holder and the holder's owner, and an item's own Destroy comes back through Remove.
 */
#include "engine/holder.h"

#include "engine/world.h"

#include <algorithm>

namespace engine {

void Holder::Set_Sibling_Index(const Component& item, int index) {
    const auto found = std::ranges::find(_items, &item, &std::shared_ptr<Component>::get);
    if (found == _items.end()) {
        return;
    }
    auto moved = std::move(*found);
    _items.erase(found);
    // The item is already out of the list, so the count is the end position: with three items,
    // index 9 becomes 2, the last place.
    _items.insert(_items.begin() + std::clamp(index, 0, Get_Count()), std::move(moved));
    Publish();
}

void Holder::Clear() {
    while (!_items.empty()) {
        const auto item = std::move(_items.back());
        _items.pop_back();
        // Without a holder the item's Destroy skips Remove, so the list is published once, after
        // the loop.
        item->_holder = nullptr;
        item->Destroy();
    }
    Publish();
}

bool Holder::Place(const std::shared_ptr<Component>& item, std::string view_name) {
    Component& owner = Get_Owner();
    if (owner.Is_Destroyed()) {
        return false;
    }
    item->_holder = this;
    item->_view_name.Set(std::move(view_name));
    owner.Adopt(item);
    _items.push_back(item);
    Publish();
    owner.Get_World().Enter(item);
    return true;
}

void Holder::Remove(const Component& item) {
    std::erase_if(_items, [&item](const auto& held) { return held.get() == &item; });
    Publish();
}

void Holder::Publish() {
    _count.Set(Get_Count());
    // A reorder leaves the count equal, and Set alone would then notify nobody.
    Notify_Observer();
}

Value Holder::Item_List::Read() {
    return std::vector<std::shared_ptr<Bindable>>(_holder._items.begin(), _holder._items.end());
}

} // namespace engine
