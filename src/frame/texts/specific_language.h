// One row of the language screen. It takes taps during the input block too.
#pragma once

#include "engine/elements.h"
#include "records/fwd.h"

namespace settee {

class Master_Language;

// The row shows its mark but does not decide on it: a tap goes to Master_Language, which then sets
// the mark on each row.
class Specific_Language final : public engine::Component {
public:
    using Component::Component;

    // Must run before a tap or a selection, as both read the name through Info_Language_.
    void Enable_Initiate(Shared<Info_Language> language);
    void Try_Canvas_Click(std::string_view command) override;

    [[nodiscard]] const Shared<Info_Language>& Get_Info() const { return Info_Language_; }
    // Changes the mark alone; the name that "Save" applies is kept in Master_Language.
    void Set_Is_Selected(bool selected) { _bln_Is_Selected.Set(selected); }
    [[nodiscard]] bool Get_Is_Selected() const { return _bln_Is_Selected.Get(); }

private:
    engine::Ref<Master_Language> Master_Language_{this};

    engine::Text _tmp_Language_Native{this, "nativeName"};
    engine::Text _tmp_Language_English{this, "englishName"};
    engine::Property<bool> _bln_Is_Selected{this, "selected"};
    Shared<Info_Language> Info_Language_;
};

} // namespace settee
