// Short messages above every screen. All are shown at once, oldest first, on a canvas outside the stack.
#pragma once

#include "engine/holder.h"

namespace settee {

class Database_Template;
class Master_Canvas;
class Specific_Toast;

class Master_Toast final : public engine::Component {
public:
    using Component::Component;

    void Enable_Initiate();
    // An empty header is left out. A toast with the same header and message as one still shown
    // replaces it.
    void Try_Add_Toast(std::string_view header, std::string_view message, bool requires_manual_close = false,
                       bool has_confetti = false);

    [[nodiscard]] std::vector<std::shared_ptr<Specific_Toast>> Get_Toasts() const;

private:
    static constexpr float flt_Duration_Max = 5;
    static constexpr int int_Canvas_Sort = 999;

    engine::Ref<Database_Template> Database_Template_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Holder _toasts{this, "toasts"};
};

} // namespace settee
