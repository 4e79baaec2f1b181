// The one shape of everything in the developer panel: a caption with a value, then buttons, perhaps a
// dropdown or a slider, and rows inside it that may fold away. DevRow.qml draws them all.
#pragma once

#include "devpanel/rows/dev_control.h"
#include "devpanel/rows/dev_status.h"

namespace engine {
class Component;
class Dropdown;
class Scale;
class World;
} // namespace engine

namespace settee {

class Dev_Row : public Dev_Control {
public:
    using Source = std::function<Dev_Status()>;
    using Shown_Rows = std::vector<std::shared_ptr<engine::Bindable>>;

    explicit Dev_Row(std::string_view caption = {}, Dev_Status status = {});
    ~Dev_Row() override;

    // The colour goes to the value, or to the caption while there is no value.
    void Show(Dev_Status status);
    // Reads every live line in and below this row again. Other rows keep what they were made with.
    virtual void Update_Visual();

    template <class Row = Dev_Row, class... Args> Row& Add(Args&&... args) {
        const auto row = std::make_shared<Row>(std::forward<Args>(args)...);
        Adopt(row);
        return *row;
    }
    void Adopt(std::shared_ptr<Dev_Row> row);
    Dev_Row& Add_Line(std::string_view caption, Dev_Status status = {}) { return Add(caption, std::move(status)); }
    // It is filled by the next Update_Visual.
    Dev_Row& Add_Live_Line(std::string_view caption, Source source);
    // It starts closed.
    Dev_Row& Add_Fold(std::string_view caption, std::string_view command);
    // The action may remove this row.
    Dev_Control& Add_Button(std::string_view caption, std::string_view command, Action action);
    // A row has at most one of these two.
    engine::Dropdown& Add_Dropdown(engine::World& world);
    engine::Scale& Add_Slider(engine::World& world);

    // The rows directly inside. A snapshot, safe to walk while rows come and go.
    template <class Row> [[nodiscard]] std::vector<std::shared_ptr<Row>> Get_Rows() const {
        std::vector<std::shared_ptr<Row>> rows;
        for (const auto& row : _rows) {
            if (auto wanted = std::dynamic_pointer_cast<Row>(row)) {
                rows.push_back(std::move(wanted));
            }
        }
        return rows;
    }
    [[nodiscard]] bool Has_Rows() const { return !_rows.empty(); }
    // Removes the rows inside.
    void Clear_Old();
    // Takes this row out of the panel.
    void Remove();

    // From now on a tap on the row opens and closes it. It starts closed.
    void Make_Fold(std::string_view command);
    void Toggle_Extend();

protected:
    // Runs before a fold opens, for rows that make their lines only when someone looks.
    virtual void On_Extend() {}
    // Runs when a row in or below this one came, went, opened or closed.
    virtual void On_Reshaped();
    // Appends the rows inside that no closed fold hides, top to bottom.
    void Flatten(Shown_Rows& shown, int depth) const;

private:
    template <class Element> Element& Add_Input(engine::World& world, engine::Property<engine::Bindable*>& shown_as);

    engine::Property<std::string> _value{this, "value"};
    engine::Property<int> _depth{this, "depth"};
    engine::Property<bool> _has_rows{this, "hasRows"};
    engine::Property<bool> _is_fold{this, "fold"};
    engine::Property<bool> _bln_Is_Extend{this, "extended", true};
    engine::Property<Shown_Rows> _buttons{this, "buttons"};
    engine::Property<engine::Bindable*> _dropdown{this, "dropdown"};
    engine::Property<engine::Bindable*> _slider{this, "slider"};

    Source _source;
    std::shared_ptr<engine::Component> _input;
    Dev_Row* _parent = nullptr;
    std::vector<std::shared_ptr<Dev_Row>> _rows;
};

} // namespace settee
