// The screen on which one answer of the questionnaire is changed after the welcome flow.
#pragma once

#include "engine/holder.h"
#include "records/fwd.h"

namespace settee {

class Database_MoreInfo;
class Database_Profile;
class Database_Template;
class Master_Canvas;
class Master_Loc;
class Master_Mixpanel;
class Master_Toast;
class Specific_MoreInfo;

class Master_Update_MoreInfo final : public engine::Component {
public:
    using Component::Component;

    // An empty name opens nothing; one that no question has opens the screen without a question.
    void Open_Canvas_ViaQuestionName(std::string_view question_name);
    void Try_Canvas_Click(std::string_view command) override;

private:
    void Try_Generate();
    [[nodiscard]] std::shared_ptr<Specific_MoreInfo> Get_Widget() const;
    [[nodiscard]] std::string Get_Question_Name() const;
    void Try_Interaction_Save();
    void Try_Record_Mixpanel_Save(bool has_changed);
    void Close_Canvas();

    engine::Ref<Database_MoreInfo> Database_MoreInfo_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Database_Template> Database_Template_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Toast> Master_Toast_{this};

    engine::Holder Transform_Holder_{this, "questions"};
    Shared<Info_MoreInfo> Info_MoreInfo_;
};

} // namespace settee
