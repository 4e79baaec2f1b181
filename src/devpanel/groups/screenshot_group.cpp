// Prepares the app for store screenshots in one language. The group has commands but no rows, so the panel never
// shows it.
#include "devpanel/groups/groups.h"

#include "devpanel/dev_group.h"
#include "engage/names/master_portfolio.h"
#include "engine/holder.h"
#include "frame/texts/master_loc.h"
#include "play/pack/master_pack_play.h"

#include <array>

namespace settee {
namespace {

// Registers a command for each language in the table, named from its entry, so French gives
// Screenshot_French. The command runs Prepare, which hides the shape holder, writes the two sample
// names into the welcome inputs and then switches the language. The lambdas refer to the table
// entries, which last as long as the program.
struct Sample_Couple {
    std::string_view language;
    std::array<std::string_view, 2> names;
};

// A new entry is enough to add a command. Its language text also goes unchanged to
// Try_Set_Language, so it has to be a name that call accepts.
constexpr Sample_Couple couples[]{
    {"English", {"Emily", "Jack"}},   {"French", {"Camille", "Lucas"}}, {"German", {"Hannah", "Felix"}},
    {"Italian", {"Giulia", "Marco"}}, {"Polish", {"Zofia", "Jakub"}},   {"Portuguese", {"Beatriz", "João"}},
    {"Spanish", {"Lucía", "Pablo"}},
};

class Screenshot_Group final : public Dev_Group {
public:
    explicit Screenshot_Group(engine::World& world) : Dev_Group(world, "Screenshots") {
        for (const auto& couple : couples) {
            Add_Command("Screenshot_" + std::string(couple.language), [this, &couple] { Prepare(couple); });
        }
    }

private:
    void Prepare(const Sample_Couple& couple) {
        Master_Pack_Play_->Dev_Hide_Shape_Holder();
        // Needs at least two inputs, since 0 and 1 are indexed directly.
        const auto inputs = Master_Portfolio_->Dev_Get_List_Specific_Portfolio_Name_Welcome();
        inputs[0]->Dev_Update_Name(couple.names[0]);
        inputs[1]->Dev_Update_Name(couple.names[1]);
        Master_Loc_->Try_Set_Language(couple.language);
    }

    engine::Ref<Master_Pack_Play> Master_Pack_Play_{this};
    engine::Ref<Master_Portfolio> Master_Portfolio_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};
};

} // namespace

void Add_Screenshot_Group(engine::Holder& groups) {
    groups.Emplace<Screenshot_Group>();
}

} // namespace settee
