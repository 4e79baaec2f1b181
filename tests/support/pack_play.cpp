/*
 * Drives a pack with the commands that a player's taps would send. Each step builds on the one
 * before: Open_Activity finds or makes a tile and clicks it, Play_Pack_To_End goes on through the
 * cards, and Finish_Pack answers the finished screen. The phone must already show its home screen.
 */
#include "support/pack_play.h"

#include "engine/holder.h"
#include "home/activity/master_activity.h"
#include "home/activity/specific_activity.h"
#include "home/master_home_screen.h"
#include "play/pack/master_pack_play.h"
#include "stores/database_activity.h"
#include "stores/database_card.h"

namespace fake {
namespace {

using namespace settee;

constexpr double past_the_input_block = 0.5;
constexpr double past_the_bar = 1.1;

struct Shelf final : engine::Component {
    using Component::Component;

    engine::Holder tiles{this, "tiles"};
};

std::shared_ptr<Specific_Activity> Tile_Of(Phone& phone, int activity_id) {
    if (auto tile = phone.Get<Master_Home_Screen>().Get_OfActivity_Specific_Activity_ViaActivityID(activity_id)) {
        return tile;
    }
    // One shelf stays in the world and is used again, so a second activity without a tab adds no
    // second shelf.
    Shelf& shelf = phone.world->Find<Shelf>() ? phone.Get<Shelf>() : phone.world->Add<Shelf>();
    phone.Get<Master_Activity>().Generate_Items(shelf.tiles,
                                                {phone.Get<Database_Activity>().Get_Info_ViaID(activity_id)}, nullptr);
    return shelf.tiles.Get_Items<Specific_Activity>().at(0);
}

} // namespace

void Open_Activity(Phone& phone, int activity_id) {
    const auto tile = Tile_Of(phone, activity_id);
    tile->Try_Canvas_Click("Activity_" + tile->Get_Info()->str_Type_Activity + "_Interact");
    phone.Wait(past_the_input_block);
}

void Play_Pack_To_End(Phone& phone, int activity_id, std::chrono::seconds played) {
    Open_Activity(phone, activity_id);
    if (phone.Top_Screen() == "Canvas_Pack_Introduction") {
        phone.Send("Start");
    }
    auto& play = phone.Get<Master_Pack_Play>();
    if (!play.Get_Is_InGame()) {
        throw std::logic_error("pack play did not open; the top screen is " + phone.Top_Screen());
    }
    // Moves only the wall clock, and only after the pack has opened, so callbacks due within that
    // time do not run here.
    phone.clock.now += played;
    // One click for each enabled card: with 3 cards, the third click passes the last.
    for (auto left = phone.Get<Database_Card>().Get_List_Info_IsEnabled_ViaActivityID(activity_id).size(); left > 0;
         --left) {
        play.Try_Canvas_Click("Card_Next");
    }
    phone.Wait(past_the_bar + past_the_input_block);
}

void Finish_Pack(Phone& phone, int activity_id, std::chrono::seconds played) {
    Play_Pack_To_End(phone, activity_id, played);
    // The last command is for the variant that asks for a few words.
    for (const char* command : {"Feedback_Positive_Start", "Feedback_Positive_Finish", "Feedback_Freeform_Skip"}) {
        // Checked again before each command, since an earlier one may have left the finished
        // screen.
        if (phone.Top_Screen() == "Canvas_Pack_Finished") {
            phone.Send(command);
        }
    }
    phone.Wait(1);
}

} // namespace fake
