/*
 * Turns the active questions into the pages of the welcome questionnaire and shows one of them at
 * a time. Questions are filtered, grouped by page number and sorted, and each group then becomes a
 * Specific_Welcome_MoreInfo. The position in the holder is the page index used for showing and
 * naming, so it need not equal the stored page number.
 */
#include "engage/welcome/welcome_pages.h"

#include "engage/questionnaire/specific_moreinfo.h"
#include "engage/welcome/specific_welcome_moreinfo.h"
#include "stores/database_moreinfo.h"
#include "stores/database_moreinfo_options.h"
#include "stores/database_template.h"
#include "stores/profile/database_profile.h"

namespace settee {

void Welcome_Pages::Generate_Welcome_MoreInfo() {
    // Removes the pages of an earlier run, so that the indexes below start from zero again.
    _pages.Clear();
    const auto* blueprint = Database_Template_->Get_Template("template_Welcome_MoreInfo");
    const auto questions_by_page = Get_Questions_By_Page();
    for (const auto& questions : questions_by_page) {
        if (const auto page = _pages.Instantiate<Specific_Welcome_MoreInfo>(blueprint)) {
            page->Set_Active(false);
            // The new page is already counted, so the third one gets index 2.
            page->Enable_Initiate(questions, _pages.Get_Count() - 1, static_cast<int>(questions_by_page.size()));
        }
    }
}

std::vector<List<Info_MoreInfo>> Welcome_Pages::Get_Questions_By_Page() const {
    std::vector<List<Info_MoreInfo>> pages;
    for (const auto& question : Database_MoreInfo_->Get_List_Info_Active_SortViaPages()) {
        if (!Get_Has_Active_MoreInfo_Options(question->str_Question_Name)) {
            continue;
        }
        // Compares with the last group only, which works because the questions arrive sorted by
        // page. Page numbers 1, 1, 3 give two groups, and the gap leaves no empty page.
        if (pages.empty() || pages.back().front()->int_Page != question->int_Page) {
            pages.emplace_back();
        }
        pages.back().push_back(question);
    }
    const auto has_widget = [this](const auto& question) {
        return Database_Template_->Get_Exists_Template(
            Specific_MoreInfo::Get_Template_ViaMoreInfoType(question->str_Type));
    };
    // A page is dropped only if none of its questions has a template; a mixed page stays.
    std::erase_if(pages, [&](const auto& questions) { return std::ranges::none_of(questions, has_widget); });
    // Sorted after grouping, so priority orders questions within a page. The one that comes first
    // also gives the page its name.
    std::ranges::for_each(pages, Database_MoreInfo::Sort_Info_ViaPriority);
    return pages;
}

bool Welcome_Pages::Get_Has_Active_MoreInfo_Options(std::string_view question_name) const {
    return !question_name.empty() &&
           std::ranges::any_of(Database_MoreInfo_Options_->Get_List_Info_ViaQuestion(question_name),
                               [](const auto& option) { return Is_Usable(option); });
}

void Welcome_Pages::Show(int page_index) {
    int index = 0;
    for (const auto& page : _pages.Get_Items()) {
        // An index outside the pages, such as -1, hides them all.
        page->Set_Active(index++ == page_index);
    }
}

void Welcome_Pages::Try_Save_All_Welcome_MoreInfo(bool is_saved) {
    // Spans all pages, each of which opens a batch of its own inside this one.
    const Save_Batch batch(*Database_Profile_);
    for (const auto& page : _pages.Get_Items<Specific_Welcome_MoreInfo>()) {
        page->Try_Save_MoreInfo(is_saved);
    }
}

std::string Welcome_Pages::Get_Question_Name(int page_index) const {
    // The index must belong to an existing page: at throws for one past the end, and also for a
    // negative one, which the cast makes very large.
    return _pages.Get_Items<Specific_Welcome_MoreInfo>().at(static_cast<std::size_t>(page_index))->Get_Question_Name();
}

} // namespace settee
