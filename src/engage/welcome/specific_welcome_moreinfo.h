// One page of the welcome questionnaire: its questions, a node for each page with its own lit, and
// a Next button that works once any question has an answer.
#pragma once

#include "engine/holder.h"
#include "records/fwd.h"

namespace settee {

class Database_Profile;
class Database_Template;
class Master_Canvas;
class Master_Welcome;

class Specific_Welcome_MoreInfo final : public engine::Component {
public:
    using Component::Component;

    // Takes at least one question, all usable and in display order.
    void Enable_Initiate(const List<Info_MoreInfo>& questions, int page_index, int page_count);
    void Try_Canvas_Click(std::string_view command) override;
    // Saves the page's answers, or with false that its questions were skipped.
    void Try_Save_MoreInfo(bool is_saved);

    // That of the first question.
    [[nodiscard]] const std::string& Get_Question_Name() const { return _str_Question_Name; }

private:
    void Update_Visual_Progression_Bar(int page_count);
    void Update_Visual_Blocker();

    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Database_Template> Database_Template_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Welcome> Master_Welcome_{this};

    engine::Holder _questions{this, "questions"};
    engine::Holder _nodes{this, "nodes"};
    engine::Element _obj_MoreInfo_Button_Blocker{this, "blocker"};
    engine::Property<int> _int_page_index{this, "pageIndex"};
    std::string _str_Question_Name;
};

} // namespace settee
