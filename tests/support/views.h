// Reaches what a view would see of a component, by the names that QML uses: `Shown<float>(screen, "bar.fill")`.
// A number picks from a list ("rows.items.0.name"). An unknown name throws.
#pragma once

#include "engine/bindable.h"

#include <algorithm>
#include <stdexcept>

namespace fake {

inline engine::Value Read_Path(engine::Value from, std::string_view path) {
    const std::string name(path.substr(0, path.find('.')));
    if (const auto* list = std::get_if<std::vector<std::shared_ptr<engine::Bindable>>>(&from)) {
        from = list->at(std::stoul(name)).get();
    } else {
        const auto& bindings = std::get<engine::Bindable*>(from)->Get_Bindings();
        const auto found = std::ranges::find(bindings, name, &engine::Binding::Get_Binding_Name);
        from = found != bindings.end() ? (*found)->Read() : throw std::logic_error("nothing is shown as " + name);
    }
    return name.size() == path.size() ? from : Read_Path(from, path.substr(name.size() + 1));
}

template <class T> [[nodiscard]] T Shown(engine::Bindable& owner, std::string_view path) {
    return std::get<T>(Read_Path(&owner, path));
}

// An element or an inner component, to report to as its control would.
[[nodiscard]] inline engine::Bindable& View(engine::Bindable& owner, std::string_view path) {
    return *Shown<engine::Bindable*>(owner, path);
}

} // namespace fake
