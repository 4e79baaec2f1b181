// The language screen: one row for each language on offer. A tap previews the screen's own texts
// in that language; only "Save" switches the app.
#pragma once

#include "engine/holder.h"
#include "engine/text.h"
#include "frame/texts/specific_loc.h"
#include "records/fwd.h"

namespace settee {

class Database_Language;
class Database_Profile;
class Database_Template;
class Master_Canvas;
class Master_Mixpanel;

class Master_Language final : public engine::Component {
public:
    using Component::Component;

    void Open_Canvas();
    void Try_Canvas_Click(std::string_view command) override;
    void Set_Selected(std::string_view language);

private:
    void Start() override;
    void Generate_Language(const Shared<Info_Language>& language);
    void Close_Canvas();

    engine::Ref<Database_Language> Database_Language_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Database_Template> Database_Template_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};

    engine::Holder Transform_Holder_{this, "rows"};
    Specific_Loc _header{this, "header", "Language_Header"_loc};
    Specific_Loc _description{this, "description", "Language_Description"_loc};
    Specific_Loc _save{this, "save", "Common_Save"_loc};
    std::string _str_Language_Selected;
};

} // namespace settee
