// The record viewer: lists the live records of one kind, and copies the text of that kind's file.
#include "devpanel/groups/groups.h"

#include "devpanel/dev_group.h"
#include "devpanel/groups/specific_data_actual.h"
#include "engine/holder.h"
#include "frame/toast/master_toast.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "stores/master_database_loader.h"
#include "stores/master_json.h"
#include "stores/profile/database_profile.h"
#include "stores/store.h"

namespace settee {
namespace {

// The kind is the key for finding the records, while the label is only the caption of the button.
struct Specific_Data_Option {
    std::string_view kind;
    // Falls back to the member above, which must therefore be declared first. {"AB"} gets the
    // label "AB", and an entry with two strings keeps its own label.
    std::string_view label = kind;
};

// Shared by the table and Get_Source, so the entry and the comparison that singles it out can't
// drift apart.
constexpr std::string_view profile_kind = "Profile";

// The table lives as long as the program. The buttons' actions, the button map and the active
// choice all hold addresses of its entries, so it must not become a temporary or a local list.
constexpr Specific_Data_Option options[]{{"AB"},
                                         {"AB_Setup"},
                                         {"Achievement"},
                                         {"Activity"},
                                         {"Card"},
                                         {"Daily"},
                                         {"GameSprite"},
                                         {"Goal"},
                                         {"Label"},
                                         {"Language"},
                                         {"MoreInfo"},
                                         {"MoreInfo_Options"},
                                         {"Notification"},
                                         {profile_kind},
                                         {"Refresh_Calendar", "Refresh_Calenda"},
                                         {"Refresh_Rate"},
                                         {"Score"},
                                         {"Score_Card"},
                                         {"Score_Feedback"},
                                         {"Section"},
                                         {"Section_P_Sort"},
                                         {"Section_View"},
                                         {"Stat"},
                                         {"Threshold"}};

// Choosing a kind runs Display, which remembers the choice and refills the record list. The copy
// button later works from that remembered choice and not from the rows on screen.
class Data_Group final : public Dev_Group {
public:
    explicit Data_Group(engine::World& world) : Dev_Group(world, "Records") {
        Add_Button(_copy, "Copy the file", "Data_Copy", [this] { Try_Data_Copy(); });
    }

private:
    // What both actions need to know about a kind: Display uses the records, and Try_Data_Copy
    // uses the file name.
    struct Source {
        List_Ref records;
        std::string file_name;
    };

    void Generate_Rows() override {
        for (const auto& option : options) {
            // Capturing the option by reference is sound because it refers to an entry of the
            // static table, not to a copy made by the loop.
            auto& button = _options.Add_Button(option.label, "Display", [this, &option] { Display(option); });
            _buttons.emplace(&option, &button);
        }
    }

    // The profile is served by its own database, and all other kinds by a store that the loader
    // finds by name.
    [[nodiscard]] Source Get_Source(std::string_view kind) const {
        if (kind == profile_kind) {
            return {List_Ref(Database_Profile_->Get_List_Info()), Database_Profile::Get_FileName()};
        }
        // The result is dereferenced directly, so each kind in the table, apart from the profile,
        // must be one that the loader knows.
        Store& store = *Master_Database_Loader_->Find_Store(kind);
        return {store.Get_Records(), store.Get_FileName()};
    }

    // Marks the chosen button, then rebuilds the record rows from scratch. Choosing the same kind
    // again therefore refreshes the list.
    void Display(const Specific_Data_Option& chosen) {
        Specific_Data_Option_Active_ = &chosen;
        for (const auto& [option, button] : _buttons) {
            // Compares addresses, not names, so exactly one button ends up marked.
            button->Set_Chosen(option == &chosen);
        }
        // Without this the rows of the previous kind would stay above the new ones.
        _records.Clear_Old();
        const List_Ref records = Get_Source(chosen.kind).records;
        const std::string decimal_separator = Get_Platform().device.Get_Decimal_Separator();
        for (std::size_t i = 0; i < records.Size(); ++i) {
            // Empty records get no row but still count in the total below: 5 records with 1 empty
            // give 4 rows and a shown count of 5.
            if (const Record_Ref record = records[i]) {
                _records.Add<Specific_Data_Actual>(record, decimal_separator);
            }
        }
        _records.Show(Plain(std::to_string(records.Size())));
    }

    void Try_Data_Copy() {
        // Nothing is chosen until the first press on a kind, and the active pointer is null until
        // then.
        if (!Specific_Data_Option_Active_) {
            Toast("failed", "select a database option first");
            return;
        }
        const std::string text =
            Master_JSON_->Try_Get_Raw_Text_Read(Get_Source(Specific_Data_Option_Active_->kind).file_name);
        if (text.empty()) {
            Toast("copy", "FAILED");
        } else {
            Toast("COPIED", "success");
        }
        if (!Get_Platform().device.Copy_To_Clipboard(text)) {
            Toast("copy", "FAILED");
        }
    }

    void Toast(std::string_view header, std::string_view text) const { Master_Toast_->Try_Add_Toast(header, text); }

    engine::Ref<Master_Database_Loader> Master_Database_Loader_{this};
    engine::Ref<Master_JSON> Master_JSON_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Master_Toast> Master_Toast_{this};

    // These three references are set up in the order of declaration, which adds the kinds first,
    // then the copy row, then the records. The constructor's body can use _copy because members
    // are ready before it runs.
    Dev_Row& _options = Add_Fold("Kinds", "Data_Show_Option").Add();
    Dev_Row& _copy = Body().Add();
    Dev_Row& _records = Add_Fold("Records of the kind", "Data_Show_Actual");
    // Keyed by the address of the table entry. The buttons belong to the rows that made them.
    std::map<const Specific_Data_Option*, Dev_Control*> _buttons;
    const Specific_Data_Option* Specific_Data_Option_Active_ = nullptr;
};

} // namespace

void Add_Data_Group(engine::Holder& groups) {
    groups.Emplace<Data_Group>();
}

} // namespace settee
