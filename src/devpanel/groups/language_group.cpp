// Lists the enabled languages and switches between them.
#include "devpanel/groups/groups.h"

#include "devpanel/dev_group.h"
#include "engine/holder.h"
#include "frame/texts/master_loc.h"
#include "stores/database_language.h"
#include "stores/profile/database_profile.h"

#include <algorithm>

namespace settee {
namespace {

// Ties a language's English name to its button. The button belongs to the row that made it.
struct Specific_Language_Dev {
    std::string language;
    Dev_Control* button;
};

// Start must run before Generate_Rows, because it creates the row that the language buttons are
// added to.
class Language_Group final : public Dev_Group {
public:
    explicit Language_Group(engine::World& world) : Dev_Group(world, "Language") {}

    // The profile's language decides which button is marked, so a language set elsewhere is also
    // picked up at the next refresh.
    void Update_Visual() override {
        Dev_Group::Update_Visual();
        for (const auto& row : _lst_Specific_Language_Dev) {
            row.button->Set_Chosen(Is_Current(row));
        }
    }

private:
    void Start() override {
        Dev_Row& current = Body().Add_Live_Line("Current", [this] { return Plain(Database_Profile_->Get_Language()); });
        Add_Button(current, "Next language", "Language_Next", [this] { Switch_To_Next(); });
        _choices = &Add_Fold("Languages", "Language_Show_Setup").Add();
    }

    void Generate_Rows() override {
        for (const auto& info : Database_Language_->Get_List_Info()) {
            if (Is_Usable(info)) {
                const std::string& language = info->str_Name_English;
                // The action keeps its own copy of the name, so it doesn't depend on the record
                // after the loop.
                auto& button = _choices->Add_Button(language, "Op", [this, language] { Switch_To(language); });
                _lst_Specific_Language_Dev.push_back({language, &button});
            }
        }
    }

    void Switch_To(const std::string& language) {
        Master_Loc_->Try_Set_Language(language);
        // Comes after the language is set, since the marks are worked out from the current
        // language.
        Update_Visual();
    }

    // A current language that is not listed counts as the first.
    void Switch_To_Next() {
        const auto& rows = _lst_Specific_Language_Dev;
        // Also protects the remainder below from a division by zero.
        if (!rows.empty()) {
            const auto current = std::ranges::find_if(rows, [this](const auto& row) { return Is_Current(row); });
            const auto index = static_cast<std::size_t>(current == rows.end() ? 0 : current - rows.begin());
            // Wraps round at the end. With 3 languages, index 2 leads to (2 + 1) % 3 = 0, the
            // first one. An unlisted current language has index 0 and so leads to the second; a
            // single language leads back to itself.
            Switch_To(rows[(index + 1) % rows.size()].language);
        }
    }

    [[nodiscard]] bool Is_Current(const Specific_Language_Dev& row) const {
        return engine::Same_Name(row.language, Database_Profile_->Get_Language());
    }

    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Database_Language> Database_Language_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    // Null until Start has run.
    Dev_Row* _choices = nullptr;
    std::vector<Specific_Language_Dev> _lst_Specific_Language_Dev;
};

} // namespace

void Add_Language_Group(engine::Holder& groups) {
    groups.Emplace<Language_Group>();
}

} // namespace settee
