#include "frame/toast/master_toast.h"

#include "frame/screens/canvas_generic_misc.h"
#include "frame/screens/master_canvas.h"
#include "frame/toast/specific_toast.h"
#include "stores/database_template.h"

namespace settee {

void Master_Toast::Enable_Initiate() {
    _toasts.Clear();
    if (auto* canvas = Master_Canvas_->Get_Canvas_ViaName("Canvas_Toast")) {
        canvas->Canvas_Open(int_Canvas_Sort);
    }
}

void Master_Toast::Try_Add_Toast(std::string_view header, std::string_view message, bool requires_manual_close,
                                 bool has_confetti) {
    // The same message again, as from a second press of the same row, takes the place of the one still
    // shown instead of stacking another over the screen.
    for (const auto& shown : Get_Toasts()) {
        if (shown->Get_Header() == header && shown->Get_Description() == message) {
            shown->Destroy();
        }
    }
    if (const auto toast = _toasts.Instantiate<Specific_Toast>(Database_Template_->Get_Template("template_Toast"))) {
        toast->Enable_Initiate(header, message, requires_manual_close ? std::nullopt : std::optional(flt_Duration_Max),
                               has_confetti);
    }
}

std::vector<std::shared_ptr<Specific_Toast>> Master_Toast::Get_Toasts() const {
    return _toasts.Get_Items<Specific_Toast>();
}

} // namespace settee
