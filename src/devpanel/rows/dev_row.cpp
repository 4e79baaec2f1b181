/*
 * Keeps the panel's rows as a tree: a parent shares ownership of its children, and each child
 * points back through a plain _parent. Refreshes run down the tree, while changes of shape run up
 * it through On_Reshaped. Flatten turns the opened part into a list. Whatever detaches a row must
 * also clear its _parent.
 */
#include "devpanel/rows/dev_row.h"

#include "engine/inputs.h"

namespace settee {
namespace {

// An element needs a component to belong to.
template <class Element> struct Input_Owner final : engine::Component {
    using Component::Component;

    Element element{this, "element"};
};

} // namespace

Dev_Row::Dev_Row(std::string_view caption, Dev_Status status) : Dev_Control(caption) {
    Show(std::move(status));
}

// A child may be held elsewhere and outlive this row, so its pointer back is cleared.
Dev_Row::~Dev_Row() {
    for (const auto& row : _rows) {
        row->_parent = nullptr;
    }
}

void Dev_Row::Show(Dev_Status status) {
    _value.Set(std::move(status.text));
    Set_Color(status.color);
}

void Dev_Row::Update_Visual() {
    if (_source) {
        Show(_source());
    }
    for (const auto& row : _rows) {
        row->Update_Visual();
    }
}

void Dev_Row::Adopt(std::shared_ptr<Dev_Row> row) {
    row->_parent = this;
    _rows.push_back(std::move(row));
    On_Reshaped();
}

Dev_Row& Dev_Row::Add_Live_Line(std::string_view caption, Source source) {
    Dev_Row& line = Add(caption);
    line._source = std::move(source);
    return line;
}

Dev_Row& Dev_Row::Add_Fold(std::string_view caption, std::string_view command) {
    Dev_Row& fold = Add(caption);
    fold.Make_Fold(command);
    return fold;
}

Dev_Control& Dev_Row::Add_Button(std::string_view caption, std::string_view command, Action action) {
    const auto button = std::make_shared<Dev_Control>(caption);
    button->Set_Command(command, [this, action = std::move(action)] {
        // Keeps this row alive until the action returns, as the action may remove it from its
        // parent.
        const auto alive = shared_from_this();
        action();
    });
    Shown_Rows buttons = _buttons.Get();
    buttons.push_back(button);
    _buttons.Set(std::move(buttons));
    return *button;
}

// _input holds the owner, and with it the element, so a second input on the same row takes the
// place of the first.
template <class Element>
Element& Dev_Row::Add_Input(engine::World& world, engine::Property<engine::Bindable*>& shown_as) {
    const auto owner = std::make_shared<Input_Owner<Element>>(world);
    _input = owner;
    shown_as.Set(&owner->element);
    return owner->element;
}

engine::Dropdown& Dev_Row::Add_Dropdown(engine::World& world) {
    return Add_Input<engine::Dropdown>(world, _dropdown);
}

engine::Scale& Dev_Row::Add_Slider(engine::World& world) {
    return Add_Input<engine::Scale>(world, _slider);
}

void Dev_Row::Clear_Old() {
    for (const auto& row : std::exchange(_rows, {})) {
        row->_parent = nullptr;
    }
    On_Reshaped();
}

void Dev_Row::Remove() {
    // The parent is kept in a local because the erase may release the last reference to this row;
    // nothing after it touches a member.
    if (Dev_Row* parent = std::exchange(_parent, nullptr)) {
        std::erase_if(parent->_rows, [this](const auto& row) { return row.get() == this; });
        parent->On_Reshaped();
    }
}

void Dev_Row::Make_Fold(std::string_view command) {
    _is_fold.Set(true);
    _bln_Is_Extend.Set(false);
    Set_Command(command, [this] { Toggle_Extend(); });
}

void Dev_Row::Toggle_Extend() {
    if (!_bln_Is_Extend.Get()) {
        // Runs while the fold is still closed, so rows made on demand exist before it is shown
        // open.
        On_Extend();
    }
    _bln_Is_Extend.Set(!_bln_Is_Extend.Get());
    On_Reshaped();
}

void Dev_Row::On_Reshaped() {
    _has_rows.Set(Has_Rows());
    if (_parent) {
        _parent->On_Reshaped();
    }
}

// Lists rows depth first and enters only open folds. From depth 0, an open A with child A1 and a
// closed B with child B1 give A at 0, A1 at 1 and B at 0.
void Dev_Row::Flatten(Shown_Rows& shown, int depth) const {
    for (const auto& row : _rows) {
        row->_depth.Set(depth);
        shown.push_back(row);
        if (row->_bln_Is_Extend.Get()) {
            row->Flatten(shown, depth + 1);
        }
    }
}

} // namespace settee
