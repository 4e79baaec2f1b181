// Explains, test by test, why each section with a view rule is shown or hidden. The rows hold the state at the
// panel's first opening.
#include "devpanel/groups/groups.h"

#include "devpanel/dev_group.h"
#include "engine/holder.h"
#include "home/section/master_sectionview.h"
#include "stores/database_section.h"
#include "stores/database_section_view.h"

namespace settee {
namespace {

// Turns each view rule into a fold headed by its overall verdict, with a nested fold for each test
// and one for the blocking sections. Generate_Rows skips rules that are not present, Add_Rule
// finds the section and runs through the two lists of tests, and Add_Test and Add_Blockers fill
// the folds. The verdicts and current values come from Master_SectionView, so the group adds no
// logic of its own for the tests.
class SectionView_Group final : public Dev_Group {
public:
    explicit SectionView_Group(engine::World& world) : Dev_Group(world, "Section views") {}

private:
    using Rule = Master_SectionView::Rule;

    void Generate_Rows() override {
        for (const Rule& rule : Database_Section_View_->Get_List_Info()) {
            if (Is_Present(rule)) {
                Add_Rule(rule);
            }
        }
    }

    void Add_Rule(const Rule& rule) {
        const auto section = Database_Section_->Get_Info_ViaID(rule->int_Section_ID);
        // A rule may point to a section that cannot be found. The name is then empty, and the
        // title falls back to NA.
        const std::string own_name = Is_Present(section) ? section->str_Mixpanel_Name : std::string();
        Dev_Row& row = _rules.Add_Fold(Is_Present(section) ? own_name : "NA", "Extend");
        // A disabled rule shows as failed whatever its tests say, and the visibility check is then
        // not called.
        row.Show(Verdict(rule->bln_Is_Enabled && Master_SectionView_->Get_Is_Visible_Section_View(rule)));
        row.Add_Line("Id", Plain(rule->int_ID));
        row.Add_Line("Enabled", Verdict(rule->bln_Is_Enabled));
        for (const auto& test : section_view::criteria) {
            Add_Test(row, test, rule);
        }
        for (const auto& test : section_view::frequency) {
            Add_Test(row, test, rule);
        }
        Add_Blockers(row, rule, own_name);
    }

    void Add_Test(Dev_Row& row, const Section_View_Test& test, const Rule& rule) const {
        Dev_Row& fold = row.Add_Fold(test.name, "Extend");
        fold.Show(Verdict(Master_SectionView_->Get_Passed(test, rule)));
        const float current = Master_SectionView_->Get_Current(test, rule);
        // Current values arrive as float for each kind of test. Where a required value exists the
        // test is a yes or no, so 1 is shown as true and 0 as false; otherwise the number itself
        // is shown.
        fold.Add_Line("Current", test.required ? Plain(current != 0) : Plain(current));
        fold.Add_Line("Active", Plain(*rule.*test.is_on));

        // A null member pointer means that the test has no such limit, and the line is left out.
        // The field parameter is auto because the limits need not share one type.
        const auto add_limit = [&](std::string_view caption, auto field) {
            if (field) {
                fold.Add_Line(caption, Plain(*rule.*field));
            }
        };
        add_limit("Required", test.required);
        // Both kinds of lower limit share the Min caption. If a test had both, at_least would be
        // shown.
        add_limit("Min", test.at_least ? test.at_least : test.above);
        add_limit("Max", test.below);
    }

    // One line for each name, so that a name is never read as markup. The section that blocks now is red,
    // and the rule's own is green.
    void Add_Blockers(Dev_Row& row, const Rule& rule, std::string_view own_name) const {
        Dev_Row& fold = row.Add_Fold("Blocker", "Extend");
        fold.Show(Verdict(Master_SectionView_->Get_Passed_Section_View_Blocker(rule)));

        const std::string blocking = Master_SectionView_->Get_Section_Name_Blocker(rule);
        // A copy, so that dropping entries leaves the rule's own list untouched.
        std::vector<std::string> names = rule->lststr_B_Section_Mixpanel_Name;
        std::erase(names, "");
        for (const std::string& name : names) {
            // Compares addresses, not text, so that only the last line goes without a comma even
            // if a name occurs twice: A, B, A still gets two commas. This needs the loop variable
            // to be a reference.
            Dev_Row& line = fold.Add_Line(&name == &names.back() ? name : name + ",");
            // Tested before the blocking name, so a section that matches both is marked as the
            // rule's own.
            if (engine::Same_Name(name, own_name)) {
                line.Set_Color(Color_Passed);
            } else if (engine::Same_Name(name, blocking)) {
                line.Set_Color(Color_Warning);
            }
        }
    }

    engine::Ref<Master_SectionView> Master_SectionView_{this};
    engine::Ref<Database_Section> Database_Section_{this};
    engine::Ref<Database_Section_View> Database_Section_View_{this};
    Dev_Row& _rules = Add_Fold("Rules and verdicts", "SectionView_Show_Condition");
};

} // namespace

void Add_SectionView_Group(engine::Holder& groups) {
    groups.Emplace<SectionView_Group>();
}

} // namespace settee
