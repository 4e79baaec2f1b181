// One dropdown for each question of the questionnaire. The chosen answers are saved together, with a restart.
#include "devpanel/groups/groups.h"

#include "devpanel/dev_group.h"
#include "devpanel/master_dev.h"
#include "engine/holder.h"
#include "engine/inputs.h"
#include "frame/texts/master_loc.h"
#include "stores/database_moreinfo.h"
#include "stores/database_moreinfo_options.h"
#include "stores/profile/database_profile.h"

#include <algorithm>

namespace settee {
namespace {

// Used for the captions and also for matching a saved answer to its caption, so both sides must be
// in the same language.
constexpr std::string_view str_Language_English = "English";
// Serves as the name and the caption of the first choice. It can be saved like any option, and
// Get_Saved_Option reads it back as no answer.
constexpr std::string_view no_answer = "NA";

// For a question that can be saved, names and captions run in parallel: the same index means the
// same option. A row that only shows an old answer has captions and no names. The selection is an
// index into the captions.
struct Choices {
    std::vector<std::string> names;
    std::vector<std::string> captions;
    int selected = 0;
};

// Holds the dropdown of one question and remembers whether it was changed. Nothing is written on a
// change; the group calls Try_Save on each row when the developer saves.
class Specific_MoreInfo_Dev final : public Dev_Row {
public:
    // Without a question name the row only shows an answer, and saves nothing.
    Specific_MoreInfo_Dev(engine::World& world, std::string_view caption, std::string question_name, Choices choices,
                          Action on_change)
        : Dev_Row(caption), _question_name(std::move(question_name)), _lst_str_OptionName(std::move(choices.names)),
          TMP_Dropdown_(Add_Dropdown(world)) {
        TMP_Dropdown_.Set_Options(std::move(choices.captions));
        // Set without an event and before the subscription, so that showing the saved answer
        // doesn't count as a change by the developer.
        TMP_Dropdown_.Set_Value_Silently(choices.selected);
        _on_change = TMP_Dropdown_.On_Value_Changed.Subscribe([this, on_change = std::move(on_change)] {
            // Stays set even if the developer goes back to the first choice, so that row will be
            // saved.
            _is_touched = true;
            on_change();
        });
    }

    // A dropdown holds one option, so saving an answer that nobody touched would cut a multiple choice.
    void Try_Save(Database_Profile& profile) const {
        // A nameless row is skipped, and so is an untouched row whose question already has a saved
        // answer. An untouched question without one is still saved, with "NA" if nothing else is
        // selected.
        if (_question_name.empty() ||
            (!_is_touched && profile.Get_Exists_MoreInfo_Save_ViaQuestionName(_question_name))) {
            return;
        }
        // The dropdown's index finds the name because names and captions have the same order. at()
        // throws if the index doesn't fit.
        const std::string& option = _lst_str_OptionName.at(static_cast<std::size_t>(TMP_Dropdown_.Get_Value()));
        // The one option is stored twice, as a list of one and as a single name, so that both
        // fields agree.
        profile.Save_MoreInfo_Save(Make<Info_MoreInfo_Save>(
            {.str_Question_Name = _question_name, .lststr_Option_Name = {option}, .str_Option_Name = option}));
    }

private:
    std::string _question_name;
    std::vector<std::string> _lst_str_OptionName;
    engine::Dropdown& TMP_Dropdown_;
    engine::Subscription _on_change;
    bool _is_touched = false;
};

class MoreInfo_Group final : public Dev_Group {
public:
    explicit MoreInfo_Group(engine::World& world) : Dev_Group(world, "Questionnaire") {}

private:
    // Lists saved answers whose question no longer exists first, then one row for each present
    // question.
    void Generate_Rows() override {
        _save.Set_Color(Color_Neutral);
        for (const auto& answer : Database_Profile_->Get_List_MoreInfo_Save()) {
            const std::string& question = answer->str_Question_Name;
            if (!question.empty() && !Database_MoreInfo_->Get_Info_Exists_ViaName(question)) {
                Choices choices{.captions = answer->lststr_Option_Name};
                // Keeps the first option at most, as the row can show only one: 3 saved options
                // become 1, and an empty list stays empty.
                choices.captions.resize(std::min<std::size_t>(choices.captions.size(), 1));
                // The empty question name is what makes Try_Save pass over this row.
                Add_Row("NA - No Longer Available", {}, std::move(choices));
            }
        }
        for (const auto& question : Database_MoreInfo_->Get_List_Info()) {
            if (Is_Present(question)) {
                const std::string& name = question->str_Question_Name;
                Add_Row(In_English(question->str_Description_Loc), name, Get_Choices(name));
            }
        }
    }

    void Add_Row(std::string_view caption, const std::string& question_name, Choices choices) {
        // Each row gets a callback that turns the save button to the warning colour, a sign that
        // there are unsaved changes.
        _answers.Add<Specific_MoreInfo_Dev>(Get_World(), caption, question_name, std::move(choices),
                                            [this] { _save.Set_Color(Color_Warning); });
    }

    // Builds the dropdown's content. "NA" takes index 0, so a selection of 0 means no answer, and
    // each usable option is added to both lists in step.
    [[nodiscard]] Choices Get_Choices(const std::string& question) const {
        Choices choices{{std::string(no_answer)}, {std::string(no_answer)}};
        for (const auto& option : Database_MoreInfo_Options_->Get_List_Info_ViaQuestion(question)) {
            if (Is_Usable(option)) {
                choices.names.push_back(option->str_Option_Name);
                choices.captions.push_back(In_English(option->str_Description_Loc));
            }
        }
        if (const auto option = Get_Saved_Option(question)) {
            // The saved option is found by its English caption. With captions "NA", "Cats" and
            // "Dogs", a saved "Dogs" selects index 2; an option that isn't in the list falls back
            // to 0.
            const auto found = std::ranges::find(choices.captions, In_English(option->str_Description_Loc));
            choices.selected = found == choices.captions.end() ? 0 : static_cast<int>(found - choices.captions.begin());
        }
        return choices;
    }

    // Gives null when there is no saved answer, when its list is empty or when it starts with
    // "NA". Of a multiple choice only the first option is looked up.
    [[nodiscard]] Shared<Info_MoreInfo_Options> Get_Saved_Option(const std::string& question) const {
        const auto answer = Database_Profile_->Get_MoreInfo_Save_viaQuestionName(question);
        if (!answer || answer->lststr_Option_Name.empty() || answer->lststr_Option_Name.front() == no_answer) {
            return nullptr;
        }
        return Database_MoreInfo_Options_->Get_Info_ViaQuestionAndOption(question, answer->lststr_Option_Name.front());
    }

    [[nodiscard]] std::string In_English(std::string_view key) const {
        return Master_Loc_->Get_Value(key, str_Language_English);
    }

    void Save_And_Restart() {
        // The batch is a named local so that it lasts until the end of the method and spans all
        // the saves as well as the restart request.
        const Save_Batch batch(*Database_Profile_);
        for (const auto& row : _answers.Get_Rows<Specific_MoreInfo_Dev>()) {
            row->Try_Save(*Database_Profile_);
        }
        // Must follow the loop, so that each row has had its turn to save before the app starts
        // over.
        Panel().Try_Load_Scene_Loading();
    }

    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Database_MoreInfo> Database_MoreInfo_{this};
    engine::Ref<Database_MoreInfo_Options> Database_MoreInfo_Options_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};

    Dev_Row& _answers = Add_Fold("Answers", "MoreInfo_Show_Setup");
    // Declared after the database references and the answers, which are therefore set up before
    // it. Rows recolour this button through the reference.
    Dev_Control& _save =
        Add_Button(Body().Add(), "Save and restart", "MoreInfo_SaveReload", [this] { Save_And_Restart(); });
};

} // namespace

void Add_MoreInfo_Group(engine::Holder& groups) {
    groups.Emplace<MoreInfo_Group>();
}

} // namespace settee
