// The root of the panel's rows. The view sees the tree as one flat list, of which it draws only the
// part on screen.
#pragma once

#include "devpanel/rows/dev_row.h"

namespace settee {

class Dev_Row_List final : public Dev_Row, public engine::Binding {
public:
    Dev_Row_List(engine::Bindable* owner, std::string_view name) : Binding(owner, name) {}

    [[nodiscard]] engine::Value Read() override {
        Shown_Rows rows;
        Flatten(rows, 0);
        if (rows != _shown) {
            _shown_before = std::exchange(_shown, std::move(rows));
        }
        return _shown;
    }

private:
    void On_Reshaped() override { Notify_Owner(); }

    Shown_Rows _shown;
    // A list view lets go of a removed row only when it next lays itself out, so the row must outlast that.
    Shown_Rows _shown_before;
};

} // namespace settee
