// The base of the widgets that show one question of the questionnaire. A tap saves nothing: the
// welcome page or the update screen that holds the widget decides when to.
#pragma once

#include "frame/texts/specific_loc.h"
#include "records/fwd.h"

namespace settee {

class Database_MoreInfo_Options;
class Database_Profile;
class Master_Loc;
class Master_Mixpanel;

class Specific_MoreInfo : public engine::Component {
public:
    using Names = std::vector<std::string>;

    using Component::Component;

    // "NA", which is no template, for a type that has no widget.
    [[nodiscard]] static std::string_view Get_Template_ViaMoreInfoType(std::string_view type);

    // Starts with nothing selected, and hides the widget unless the question is usable.
    // `on_selection` hears of every change of the selection.
    void Enable_Initiate(const Shared<Info_MoreInfo>& question, std::function<void()> on_selection = {});
    // Selects the answer that the profile holds.
    void Try_Update_Options_Default_Selections();
    // Saves the selection, or with false that the question was skipped.
    void Try_Save(bool is_saved);

    [[nodiscard]] bool Get_Has_Selected() const { return !Get_Option_Selected().empty(); }
    // Option names, in the order they were picked.
    [[nodiscard]] virtual Names Get_Option_Selected() const = 0;

protected:
    virtual void Enable_Initiate_Specific() {}
    // Puts the widget's own texts into the present language.
    virtual void Update_Visual() = 0;
    virtual void Select_Saved(const Names& saved) = 0;
    // What is saved for a question without an answer.
    [[nodiscard]] virtual Names Get_No_Answer() const = 0;

    void Notify_Selection() const;
    [[nodiscard]] const Info_MoreInfo& Get_Question() const { return *Info_MoreInfo_; }
    // In display order.
    [[nodiscard]] const List<Info_MoreInfo_Options>& Get_Usable_Options() const { return _usable_options; }

    engine::Ref<Master_Loc> Master_Loc_{this};

private:
    void Try_Record_MoreInfo_Mixpanel(const Names& answer);
    void Record_Multiple_Choice(const std::string& key, const Names& answer);

    engine::Ref<Database_MoreInfo_Options> Database_MoreInfo_Options_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};

    Specific_Loc Specific_Loc_Description_{this, "question"};
    Shared<Info_MoreInfo> Info_MoreInfo_;
    List<Info_MoreInfo_Options> _usable_options;
    std::function<void()> _on_selection;
};

} // namespace settee
