#include "play/finish_step.h"

#include "stores/database_ab_setup.h"

namespace settee {

Finish_Step::Finish_Step(const engine::Component* owner, std::string_view from_screen)
    : Database_AB_Setup_(owner), Master_Goal_(owner), Master_Progress_Summary_(owner), str_FromScreen(from_screen) {}

bool Finish_Step::Get_Is_AB_Finish_Flow_Applicable() const {
    return Database_AB_Setup_->Is_On("AB_Finish_Flow");
}

void Finish_Step::Try_Open_Dependencies(const Shared<Info_Activity>& /*activity*/) const {}

} // namespace settee
