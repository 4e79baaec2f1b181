// The rules that order the home screen's sections by the answers to the questionnaire.
#include "devpanel/groups/groups.h"

#include "devpanel/dev_group.h"
#include "engine/holder.h"
#include "stores/database_section_p_sort.h"

namespace settee {
namespace {

// Lays out the section order rules as folds, one for a rule, with inner folds for its own fields,
// the answers it holds and the priorities it overrides. Personalization_Group reads the sorted
// list in Generate_Rows, skips entries that Is_Present rejects and passes the rest to the row's
// constructor, which turns the values into text there and then. The row keeps no reference to the
// rule afterwards.
class Specific_Personalization_Dev final : public Dev_Row {
public:
    explicit Specific_Personalization_Dev(const Info_Section_P_Sort& rule)
        : Dev_Row("Rule " + std::to_string(rule.int_ID)) {
        Dev_Row& details = Add_Fold("Details", "Extend_ID");
        details.Add_Line("Id", Plain(rule.int_ID));
        details.Add_Line("Enabled", Plain(rule.bln_Is_Enabled));
        details.Add_Line("Priority", Plain(rule.int_Priority));

        Dev_Row& conditions = Add_Fold("Answers", "Extend_MoreInfo");
        for (const auto& answer : rule.lstinfo_MoreInfo_Save) {
            const auto& options = answer->lststr_Option_Name;
            // An answer may hold several options, but the line shows the first. The empty check
            // also keeps front() from being called on an empty list.
            conditions.Add_Line(answer->str_Question_Name, Plain(options.empty() ? "NA" : options.front()));
        }

        Dev_Row& overrides = Add_Fold("Section priorities", "Extend_Variable");
        for (const auto& priority : rule.lstinfo_Display_Priority_Overwrite) {
            overrides.Add_Line(priority->str_Value_In, Plain(priority->int_Value_Out));
        }
    }
};

class Personalization_Group final : public Dev_Group {
public:
    explicit Personalization_Group(engine::World& world) : Dev_Group(world, "Personalization") {}

private:
    void Generate_Rows() override {
        for (const auto& rule : Database_Section_P_Sort_->Get_List_Info_Sorted()) {
            if (Is_Present(rule)) {
                _rules.Add<Specific_Personalization_Dev>(*rule);
            }
        }
    }

    engine::Ref<Database_Section_P_Sort> Database_Section_P_Sort_{this};
    // Made during member initialisation, once the Dev_Group base exists, so the fold is ready
    // before Generate_Rows adds to it.
    Dev_Row& _rules = Add_Fold("Section order rules", "Personalization_Show_SectionSort");
};

} // namespace

void Add_Personalization_Group(engine::Holder& groups) {
    groups.Emplace<Personalization_Group>();
}

} // namespace settee
