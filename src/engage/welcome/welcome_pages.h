// The pages of the welcome questionnaire, made from the questions that can be answered.
#pragma once

#include "engine/holder.h"
#include "records/fwd.h"

namespace settee {

class Database_MoreInfo;
class Database_MoreInfo_Options;
class Database_Profile;
class Database_Template;

class Welcome_Pages final : public engine::Component {
public:
    using Component::Component;

    // Replaces all pages with unanswered ones.
    void Generate_Welcome_MoreInfo();
    // Hides all the others; an index without a page hides every one.
    void Show(int page_index);
    void Try_Save_All_Welcome_MoreInfo(bool is_saved);

    [[nodiscard]] int Get_Page_Count_Welcome_MoreInfo() const { return _pages.Get_Count(); }
    [[nodiscard]] std::string Get_Question_Name(int page_index) const;

private:
    [[nodiscard]] std::vector<List<Info_MoreInfo>> Get_Questions_By_Page() const;
    [[nodiscard]] bool Get_Has_Active_MoreInfo_Options(std::string_view question_name) const;

    engine::Ref<Database_MoreInfo> Database_MoreInfo_{this};
    engine::Ref<Database_MoreInfo_Options> Database_MoreInfo_Options_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Database_Template> Database_Template_{this};
    engine::Holder _pages{this, "pages"};
};

} // namespace settee
