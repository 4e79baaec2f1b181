// Item templates, and the element that holds the items made from them in drawing order.
#pragma once

#include "engine/elements.h"

namespace engine {

struct Template {
    // The QML file that draws such an item, without its ending.
    std::string view_name;
    std::function<std::shared_ptr<Component>(World&)> make;
};

class Holder : public Element {
public:
    using Element::Element;

    // Makes an item at the end and starts it. Null when there is no template, when it does not
    // make a T, or when the holder's owner is destroyed.
    template <class T> std::shared_ptr<T> Instantiate(const Template* blueprint) {
        if (!blueprint) {
            return nullptr;
        }
        auto item = std::dynamic_pointer_cast<T>(blueprint->make(Get_Owner().Get_World()));
        return item && Place(item, blueprint->view_name) ? item : nullptr;
    }

    // The same for an item that needs no template, because the screen draws it by itself.
    template <class T, class... Args> std::shared_ptr<T> Emplace(Args&&... args) {
        auto item = std::make_shared<T>(Get_Owner().Get_World(), std::forward<Args>(args)...);
        return Place(item, {}) ? item : nullptr;
    }

    // A snapshot, safe to walk while items come and go.
    template <class T = Component> [[nodiscard]] std::vector<std::shared_ptr<T>> Get_Items() const {
        std::vector<std::shared_ptr<T>> items;
        for (const auto& item : _items) {
            if (auto wanted = std::dynamic_pointer_cast<T>(item)) {
                items.push_back(std::move(wanted));
            }
        }
        return items;
    }

    [[nodiscard]] int Get_Count() const { return static_cast<int>(_items.size()); }

    // Moves one of the items; the index is limited to the list.
    void Set_Sibling_Index(const Component& item, int index);

    // Destroys every item, the last first.
    void Clear();

private:
    friend class Component;

    class Item_List final : public Binding {
    public:
        explicit Item_List(Holder* holder) : Binding(holder, "items"), _holder(*holder) {}
        [[nodiscard]] Value Read() override;

    private:
        Holder& _holder;
    };

    bool Place(const std::shared_ptr<Component>& item, std::string view_name);
    void Remove(const Component& item);
    void Publish();

    std::vector<std::shared_ptr<Component>> _items;
    Item_List _list{this};
    Property<int> _count{this, "count"};
};

} // namespace engine
